/*
 * Runs the card editor window and serves as the CardEditor its pieces use. It makes the tool, file
 * and Done buttons, the card area and the helpers, and hands selection calls to ArtMgr, drags to
 * DragController and palette work to Palettes. Load copies the catalogue's current choice into st,
 * sizes the card area and photo hole from the frame layout, and shows the loading panel. loadCard
 * then runs EditorLoader and either shows the card or leaves after a delay through the single-shot
 * tmrCtrlV. Most commands check st.mbBusy first and set it while they run, and the ones that can
 * fail run inside HandlerGuard. Going to the main menu or exiting asks about unsaved work first.
 */
#include "screens/editor/CreationScreen.h"

#include "card/AppModel.h"
#include "card/CardWriter.h"
#include "card/FrameLayout.h"
#include "core/AppState.h"
#include "core/Texts.h"
#include "core/Twips.h"
#include "platform/Dialogs.h"
#include "printing/PrintState.h"
#include "screens/editor/ArtMgr.h"
#include "screens/editor/ArtPlacer.h"
#include "screens/editor/ArtView.h"
#include "screens/editor/CardCanvas.h"
#include "screens/editor/ClipArtBrowser.h"
#include "screens/editor/DragController.h"
#include "screens/editor/EditorArt.h"
#include "screens/editor/EditorLoader.h"
#include "screens/editor/HoleOverlay.h"
#include "screens/editor/LoadingPanel.h"
#include "screens/editor/Palettes.h"
#include "screens/editor/PhotoComposer.h"
#include "screens/editor/PhotoInsertion.h"
#include "screens/editor/PhotoTools.h"
#include "screens/editor/PhotoUndo.h"
#include "screens/editor/PrintPreparation.h"
#include "screens/editor/RecoveryLink.h"
#include "screens/editor/StylePalette.h"
#include "screens/editor/TaskPanel.h"
#include "screens/editor/TextTask.h"
#include "screens/editor/UndoDispatch.h"
#include "shell/BusyCursor.h"
#include "shell/HandlerGuard.h"
#include "shell/Navigator.h"
#include "shell/PictureButton.h"
#include "shell/ProgressDisplay.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>
#include <cmath>

namespace {

constexpr int helpContext = 131171;
// Also given to the palettes along with the Done button.
constexpr int fileButtonTop = 6180;

const QString lineBreak = QStringLiteral("\r\n");

PictureButton* pictureButton(QWidget* parent, const QString& name, const QRect& twips) {
    auto* button = new PictureButton(parent);
    button->setObjectName(name);
    button->setGeometry(Twips::rect(twips.x(), twips.y(), twips.width(), twips.height()));
    return button;
}

PictureButton* toolButton(QWidget* parent, const QString& name, EditorArt::Tool tool, int left,
                          int tooltipText) {
    // Tool buttons share a top of 120 twips and a 675 × 645 size. Their pictures are made at the
    // window's device pixel ratio, and each tooltip gets a space on each side.
    PictureButton* button = pictureButton(parent, name, QRect(left, 120, 675, 645));
    const qreal ratio = parent->devicePixelRatioF();
    button->setPictures(EditorArt::toolButton(tool, false, ratio),
                        EditorArt::toolButton(tool, true, ratio));
    button->setToolTip(QLatin1Char(' ') + Texts::at(tooltipText) + QLatin1Char(' '));
    return button;
}

PictureButton* fileButton(QWidget* parent, const QString& name, int cell, int left,
                          const QString& accessibleName) {
    // File buttons share a top and a 1050 × 630 size, each with its own cell number.
    PictureButton* button = pictureButton(parent, name, QRect(left, fileButtonTop, 1050, 630));
    button->setCell(cell);
    button->setAccessibleName(accessibleName);
    return button;
}

void letEventsRun() {
    QCoreApplication::processEvents();
}

} // namespace

// Each helper takes what it needs from those made before it: Palettes takes the loading panel,
// DragController the selection and placer, and PhotoTools the browser from Palettes and the Done
// button. PhotoInsertion gets a callback that makes the editor leave after LeaveAfterDiscPromptMs.
CreationScreen::CreationScreen()
    : Screen(CreationScreenId, WindowWidth, WindowHeight, 101),
      CommandDelete(
          toolButton(this, QStringLiteral("CommandDelete"), EditorArt::Tool::Delete, 6420, 142)),
      CommandUndo(
          toolButton(this, QStringLiteral("CommandUndo"), EditorArt::Tool::Undo, 7200, 143)),
      CommandHelp(
          toolButton(this, QStringLiteral("CommandHelp"), EditorArt::Tool::Help, 7980, 154)),
      CommandExit(
          toolButton(this, QStringLiteral("CommandExit"), EditorArt::Tool::Exit, 8760, 155)),
      ImageSaveButton(
          fileButton(this, QStringLiteral("ImageSaveButton"), 4, 2640, QStringLiteral("Save"))),
      ImagePrintButton(
          fileButton(this, QStringLiteral("ImagePrintButton"), 28, 4095, QStringLiteral("Print"))),
      ImageMainMenuButton(fileButton(this, QStringLiteral("ImageMainMenuButton"), 25, 5520,
                                     QStringLiteral("Main Menu"))),
      imgDoneButton(
          fileButton(this, QStringLiteral("imgDoneButton"), 51, 0, QStringLiteral("Done"))),
      LEADTemplate(new CardCanvas(this)), taskPanel(new TaskPanel(this)),
      picAni(new LoadingPanel(this)), paletteSet(new Palettes(*this, this, *picAni)),
      selection(new ArtMgr(*this)), placer(new ArtPlacer(*this)),
      dragger(new DragController(*this, *selection, *placer)),
      undoDispatch(new UndoDispatch(*this)), textTask(new TextTask(*this, this)),
      composer(new PhotoComposer(*this)),
      insertion(new PhotoInsertion(*this, *this, *taskPanel, *picAni,
                                   [this] { leaveLater(EditorLoader::LeaveAfterDiscPromptMs); })),
      tools(new PhotoTools(*this, this, *taskPanel, paletteSet->browser(), imgDoneButton)),
      picCoverAll(new QLabel(this)), printer(new PrintPreparation(*this, *this, *picCoverAll)),
      ImageStarBar(new QWidget(this)) {
    buildControls();
    // When photo undo records are restored, their value is also shown in the photo tools' box.
    registerPhotoRestores(*undoDispatch, *this,
                          [this](int box, int value) { tools->showValue(box, value); });
    // The recovery link reads the card's selection, and it may act only while no mouse button is
    // down and nothing is being dragged.
    recoveryLink = new RecoveryLink([this] { return cardSelection(); },
                                    [this] { return !st.mbMouseDown && DragSource() == nullptr; });
}

CreationScreen::~CreationScreen() {
    // The helpers are deleted in the reverse order of their making, with the recovery link first.
    delete recoveryLink;
    delete printer;
    delete tools;
    delete insertion;
    delete composer;
    delete textTask;
    delete undoDispatch;
    delete dragger;
    delete placer;
    delete selection;
}

void CreationScreen::buildControls() {
    // An undo of a text edit is handed back to the text task.
    undoDispatch->setRestore(Undo::TextEdited,
                             [this](const Undo& record) { textTask->restoreEdited(record); });
    CommandDelete->setAccessibleName(QStringLiteral("Delete"));
    CommandUndo->setAccessibleName(QStringLiteral("Undo"));
    CommandHelp->setAccessibleName(QStringLiteral("Help"));
    CommandExit->setAccessibleName(QStringLiteral("Exit"));
    imgDoneButton->hide();
    picCoverAll->setObjectName(QStringLiteral("picCoverAll"));
    picCoverAll->hide();

    ImageStarBar->setObjectName(QStringLiteral("ImageStarBar"));
    // The stars are painted with the background; the bar only takes drops.
    ImageStarBar->setGeometry(EditorArt::starBarArea);

    // When the interface is enlarged, the card area draws the composed photo at the requested
    // scale.
    LEADTemplate->sharpCard().setPhoto([this](qreal scale) { return composer->shownAt(scale); });
    const EditorArt::Pointer photoPointer = EditorArt::photoPointer(devicePixelRatioF());
    LEADTemplate->lblInvisible()->setCursor(
        QCursor(photoPointer.picture, photoPointer.hotSpot.x(), photoPointer.hotSpot.y()));
    // Moves without a pressed button still reach mouseMoveEvent, which tells the dragger.
    setMouseTracking(true);

    // The window, the star bar and every button, plus the palettes' own targets, are registered
    // with the dragger as restoring drop targets.
    for (QWidget* control :
         {static_cast<QWidget*>(this), ImageStarBar, static_cast<QWidget*>(CommandDelete),
          static_cast<QWidget*>(CommandUndo), static_cast<QWidget*>(CommandHelp),
          static_cast<QWidget*>(CommandExit), static_cast<QWidget*>(ImageSaveButton),
          static_cast<QWidget*>(ImagePrintButton), static_cast<QWidget*>(ImageMainMenuButton),
          static_cast<QWidget*>(imgDoneButton)}) {
        dragger->addRestoringTarget(control);
    }
    for (QWidget* control : paletteSet->restoringDropTargets()) {
        dragger->addRestoringTarget(control);
    }

    // A press on these first finishes a palette item's pending drag.
    for (PictureButton* button : {CommandDelete, CommandUndo, CommandHelp, CommandExit,
                                  ImageSaveButton, ImagePrintButton, ImageMainMenuButton}) {
        connect(button, &PictureButton::pressedChanged, this, [this](bool down) {
            if (down) {
                FinishPendingPaletteDrag();
            }
        });
    }
    connect(taskPanel, &TaskPanel::taskClicked, this, &CreationScreen::taskClicked);
    connect(CommandDelete, &PictureButton::clicked, this, &CreationScreen::deleteClicked);
    connect(CommandUndo, &PictureButton::clicked, this, &CreationScreen::undo);
    connect(CommandExit, &PictureButton::clicked, this, &CreationScreen::exitProgram);
    connect(CommandHelp, &PictureButton::clicked, this, [this] {
        // Help is refused while busy, and the selection is dropped before the help opens.
        if (!st.mbBusy) {
            DeselectArt();
            Dialogs::current().showHelp(App().ApplicationDrive + QStringLiteral("/Quillon.hlp"),
                                        helpContext);
        }
    });
    connect(ImageSaveButton, &PictureButton::clicked, this, &CreationScreen::save);
    connect(ImagePrintButton, &PictureButton::clicked, this, [this] {
        // A failure must not leave the window hidden under its still picture.
        HandlerGuard::inProgramBox()
            .onError([this] {
                // On an error, the cover is hidden, Tab is unlocked and the busy cursor is turned
                // off.
                picCoverAll->hide();
                st.mbTabLocked = false;
                BusyCursorOff();
            })
            .run([this] { printer->ImagePrintButtonClick(); });
    });
    connect(ImageMainMenuButton, &PictureButton::clicked, this, &CreationScreen::mainMenu);
    paletteSet->setDoneButton(imgDoneButton, fileButtonTop);
    connect(imgDoneButton, &PictureButton::clicked, this, [this] {
        // Done goes to the open browser, otherwise to the open photo tools, and otherwise does
        // nothing.
        if (paletteSet->browserOpen()) {
            paletteSet->Done();
        } else if (tools->isOpen()) {
            HandlerGuard::inProgramBox().run([this] { tools->Done(); });
        }
    });

    // The window sees these keys before any control does.
    auto* tab = new QShortcut(QKeySequence(Qt::Key_Tab), this);
    connect(tab, &QShortcut::activated, this, &CreationScreen::tabPressed);
    auto* del = new QShortcut(QKeySequence(Qt::Key_Delete), this);
    // The Delete key acts as the Delete button does.
    connect(del, &QShortcut::activated, this, &CreationScreen::deleteClicked);
    // Tab belongs to the card's objects here, so Ctrl+Tab walks the controls (Shift+Tab still
    // walks them backwards).
    auto* nextControl = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Tab), this);
    // Moves focus to the next control in the window's tab order.
    connect(nextControl, &QShortcut::activated, this, [this] { focusNextPrevChild(true); });

    tmrCtrlV.setSingleShot(true);
    connect(&tmrCtrlV, &QTimer::timeout, this, [this] {
        // The leave is dropped if mbLeaveEditor was cleared before the timer ran out.
        if (st.mbLeaveEditor) {
            ShowScreen(WelcomeScreenId);
        }
    });
}

ProgressDisplay* CreationScreen::progressDisplay() {
    return picAni->progress();
}

void CreationScreen::Load() {
    // Busy for the whole load; loadCard clears the flag once the card is shown.
    st.mbBusy = true;
    st.miPendingOccArt = st.miPendingStyleArt = -1;
    DataManager& catalogue = *Model().dataManager;
    // The card's occasion, style and template are kept in st: cardSelection reports them, and
    // changeFrame puts them back into the catalogue.
    st.msOccasionName = catalogue.CurrentOccasionName();
    st.msOccasionID = catalogue.CurrentOccasionID();
    st.msStyleName = catalogue.CurrentStyleName();
    st.msStyleID = catalogue.CurrentStyleID();
    st.msTemplate = QString::number(catalogue.TheTemplate());
    Printing().CardSnapshot = QImage();
    recoveryLink->attach();

    picAni->setMessage(Texts::at(135));
    picAni->hide();
    taskPanel->setTexts();
    ShowFileButtons(false);

    const FrameLayout* layout = FrameLayout::of(catalogue.TheTemplateID());
    // Without a layout for the template, the designed card area is used and the hole keeps st's
    // current values.
    LEADTemplate->setTwipsRect(layout ? layout->cardArea : FrameLayout::designedCardArea());
    if (layout) {
        st.mlHoleLeft = layout->hole.x();
        st.mlHoleTop = layout->hole.y();
        st.mlHoleWidth = layout->hole.width();
        st.mlHoleHeight = layout->hole.height();
    }
    // A photo manager is made on first use, so the caption below and later tasks can read it.
    if (!Model().photoManager) {
        Model().photoManager = std::make_shared<PhotoManager>();
    }
    // Caption 0 reads one text when no photo is in process and another when one is.
    taskPanel->setCaption(0, Texts::at(Model().photoManager->PhotoInProcess.isEmpty() ? 140 : 141));
    LEADTemplate->lblInvisible()->setTwipsRect(
        QRect(st.mlHoleLeft, st.mlHoleTop, st.mlHoleWidth, st.mlHoleHeight));
    // The card stays hidden and unselected until loadCard shows it.
    LEADTemplate->hide();
    DeselectArt();

    // This load shows no Cancel button; the panel starts at 1 and is centred in the window.
    picAni->setCancelShown(false);
    Navigator::instance().ProgressOwner = this;
    ShowProgress(1);
    picAni->setMessage(Texts::at(153));
    picAni->setCutAboveCancel(true);
    picAni->centreIn(QRect(0, 0, WindowWidth, WindowHeight));
    picAni->show();
    // Events run both before and after showing, so the panel and the window are drawn before the
    // card starts to load.
    letEventsRun();
    show();
    BusyCursorOn();
    letEventsRun();
    loadCard();
}

void CreationScreen::loadCard() {
    const int leaveAfter = EditorLoader(*this, *paletteSet, *insertion).loadCard();
    // A non-negative result is a delay in milliseconds, after which the editor leaves; otherwise
    // the card is shown.
    if (leaveAfter >= 0) {
        picAni->hide();
        leaveLater(leaveAfter);
        return;
    }
    // Tab is locked while the text controls are adjusted and the card is shown.
    st.mbTabLocked = true;
    for (ArtView* view : LEADTemplate->arts()) {
        // Each text control other than 0 takes its object's Width and Height and loses its border.
        if (view->index() > 0 && view->pictureType() == PictureObject::TextObject) {
            const PictureObjects::Pointer object =
                Model().pictureObjects->Item(PictureObjects::KeyOf(view->index()));
            view->moveTo(view->twipsLeft(), view->twipsTop(), object->Width, object->Height);
            view->setBorderVisible(false);
        }
    }
    taskPanel->setCaption(0, Texts::at(Model().photoManager->PhotoInProcess.isEmpty() ? 140 : 141));
    DeselectArt();
    LEADTemplate->show();
    letEventsRun();
    st.mbTabLocked = false;
    picAni->hide();
    // Every object is redrawn, then every control touching the whole card except control 0, each
    // with its own Repaint. The second rectangle, all -1, adds only the point (-1, -1).
    LEADTemplate->RepaintAllArt(*Model().pictureObjects);
    letEventsRun();
    LEADTemplate->RepaintArtInRects({0, 0, LEADTemplate->cardWidth(), LEADTemplate->cardHeight()},
                                    {-1, -1, -1, -1}, false, 0);
    repaint();
    Navigator::instance().ProgressOwner = nullptr;
    // The file buttons appear only once the card is fully shown.
    ShowFileButtons(true);
    BusyCursorOff();
    st.mbBusy = false;
    recoveryLink->keepIfUnsaved();
}

CardSelection CreationScreen::cardSelection() const {
    return {st.msOccasionName, st.msOccasionID, st.msStyleName, st.msStyleID, st.msTemplate};
}

void CreationScreen::leaveLater(int milliseconds) {
    // The timer checks this flag, so clearing it before the delay ends keeps the editor open.
    st.mbLeaveEditor = true;
    tmrCtrlV.start(milliseconds);
}

void CreationScreen::Display() {
    paletteSet->styles().showItems();
    st.mbTabLocked = false;
}

void CreationScreen::NoteChange() {
    Model().dataManager->setSavedSinceChange(false);
    st.mUndos.MakeRoomForChange(st.miUndoMark);
}

void CreationScreen::SetMouseDown(int source) {
    // Any source other than NoPress counts as a button held down.
    st.mbMouseDown = source != EditorState::NoPress;
    st.miMouseDownSource = static_cast<qint16>(source);
}

void CreationScreen::ShowTaskButtons(bool visible) {
    taskPanel->ShowTaskButtons(visible);
}

void CreationScreen::ReturnToTasks() {
    // Nothing happens when the task buttons are already showing.
    if (taskPanel->tasksVisible()) {
        return;
    }
    tools->ShowPhotoToolControls(false);
    paletteSet->browser().setShown(false);
    imgDoneButton->hide();
    ShowTaskButtons(true);
    taskPanel->setHeading(Texts::at(102));
}

void CreationScreen::ShowMoreClipArt() {
    // Nothing happens when the browser is already open. The heading is painted before the browser
    // opens.
    if (paletteSet->browserOpen()) {
        return;
    }
    tools->ShowPhotoToolControls(false);
    ShowTaskButtons(false);
    taskPanel->setHeading(Texts::at(138));
    repaint();
    paletteSet->OpenBrowser();
}

void CreationScreen::ShowFileButtons(bool visible) {
    ImagePrintButton->setVisible(visible);
    ImageSaveButton->setVisible(visible);
    ImageMainMenuButton->setVisible(visible);
}

void CreationScreen::SetHeading(const QString& heading) {
    taskPanel->setHeading(heading);
}

void CreationScreen::CloseToolPanel() {
    // Busy is cleared before ReturnToTasks, and the clip-art loading flag after it.
    picAni->hide();
    Navigator::instance().ProgressOwner = nullptr;
    st.mbBusy = false;
    ReturnToTasks();
    st.mbLoadingClipArt = false;
}

void CreationScreen::PressTaskButton(int task) {
    taskClicked(task);
}

QString CreationScreen::NoPictureMessage() const {
    // Texts 126 and 127, an empty line, then text 128, joined by CR LF.
    return Texts::at(126) + lineBreak + Texts::at(127) + lineBreak + lineBreak + Texts::at(128);
}

// This method and the selection and drag methods below hand each call straight to ArtMgr,
// DragController or Palettes.
ArtView* CreationScreen::SelectedArt() const {
    return selection->SelectedArt();
}
void CreationScreen::SelectArt(int index) {
    selection->SelectArt(index);
}
void CreationScreen::DeselectArt() {
    selection->DeselectArt();
}
void CreationScreen::ShowThumbs(bool visible) {
    selection->ShowThumbs(visible);
}
void CreationScreen::PositionThumbs() {
    selection->PositionThumbs();
}
bool CreationScreen::PointInSelectedArt(int index, double x, double y) const {
    return selection->PointInSelectedArt(index, x, y);
}
void CreationScreen::DeleteSelectedArt(bool recordUndo) {
    selection->DeleteSelectedArt(recordUndo);
}
void CreationScreen::BeginDrag(QWidget* source, QPoint global) {
    dragger->BeginDrag(source, global);
}
void CreationScreen::DragMove(QPoint global) {
    dragger->DragMove(global);
}
void CreationScreen::Drop(QPoint global) {
    dragger->Drop(global);
}
void CreationScreen::DropOn(QWidget* target, QPoint twips) {
    dragger->DropOn(target, twips);
}
QWidget* CreationScreen::DragSource() const {
    return dragger->DragSource();
}
void CreationScreen::EndDrag() {
    dragger->EndDrag();
}
void CreationScreen::FinishPendingPaletteDrag() {
    paletteSet->FinishPendingPaletteDrag();
}
void CreationScreen::EndPaletteDrag(QWidget* source) {
    paletteSet->EndPaletteDrag(source);
}
QString CreationScreen::ArtSourcePath(const PaletteItem& item) const {
    return paletteSet->ArtSourcePath(item);
}

void CreationScreen::taskClicked(int task) {
    // Commands are refused while another one runs; the busy flag and busy cursor cover the task.
    if (st.mbBusy) {
        return;
    }
    st.mbBusy = true;
    BusyCursorOn();
    const ArtView* selected = SelectedArt();
    // The selected text object's index is taken before the selection is dropped, so the text task
    // can edit that object. It is -1 when nothing is selected or the selection is art.
    const int selectedText =
        selected && selected->pictureType() == PictureObject::TextObject ? selected->index() : -1;
    DeselectArt();
    switch (task) {
    case 0:
    case 1:
        HandlerGuard::inProgramBox().run([this, task] { photoTask(task); });
        break;
    case 2:
        HandlerGuard::inProgramBox().run(
            [this, selectedText] { textTask->AddOrEditText(selectedText); });
        break;
    case 3:
        // The clip-art loading flag is set only for the call that opens the browser.
        st.mbLoadingClipArt = true;
        ShowMoreClipArt();
        st.mbLoadingClipArt = false;
        break;
    case 4:
        // Task 4 leaves for the design screen and returns before the busy flag and cursor below
        // are reset.
        changeFrame();
        return;
    default:
        break;
    }
    st.mbBusy = false;
    BusyCursorOff();
}

void CreationScreen::photoTask(int task) {
    // A frame without a photo hole gets a message instead of a photo task.
    if (st.mlHoleWidth == 0) {
        Dialogs::current().messageBox(Texts::at(125), Dialogs::Ok, QString());
        return;
    }
    if (task == 0) {
        // Task 0 inserts a photo, redraws the objects over it and marks the card unsaved.
        insertion->InsertPicture();
        LEADTemplate->RepaintAllArt(*Model().pictureObjects);
        Model().dataManager->setSavedSinceChange(false);
        return;
    }
    if (Model().photoManager->PhotoInProcess.trimmed().isEmpty()) {
        if (Dialogs::current().messageBox(NoPictureMessage(), Dialogs::YesNo, QString()) !=
            Dialogs::AnswerYes) {
            return;
        }
        // Task 1 without a photo offers to insert one first. Busy is cleared so the nested
        // taskClicked(0) is not refused, and the tools open only if a photo resulted.
        st.mbBusy = false;
        taskClicked(0);
        if (Model().photoManager->PhotoInProcess.trimmed().isEmpty()) {
            return;
        }
    }
    ShowPhotoTools();
}

void CreationScreen::ShowPhotoTools() {
    tools->ShowPhotoTools();
}

void CreationScreen::changeFrame() {
    DataManager& catalogue = *Model().dataManager;
    // The catalogue gets back the card's own occasion, style and template, which the browser may
    // have changed, and the design screen is told it is being reached from here.
    catalogue.setCurrentOccasionID(st.msOccasionID);
    catalogue.setCurrentStyleID(st.msStyleID);
    catalogue.setTheTemplate(st.msTemplate.toInt());
    if (Screen* design = Navigator::instance().screen(DesignScreenId)) {
        design->setProperty("ComingFromCreation", true);
    }
    ShowScreen(DesignScreenId);
}

void CreationScreen::save() {
    if (st.mbBusy) {
        return;
    }
    // Tab is locked and the selection dropped while the card is written.
    st.mbTabLocked = true;
    BusyCursorOn();
    DeselectArt();
    SaveCard(false, cardSelection());
    BusyCursorOff();
    st.mbTabLocked = false;
}

bool CreationScreen::settleUnsavedWork(int captionText) {
    // Yes saves and returns the save's result, No leaves without saving, and Cancel stays. The
    // card is redrawn after the box in every case.
    const int answer = Dialogs::current().messageBox(Texts::at(120) + lineBreak + Texts::at(121),
                                                     Dialogs::YesNoCancel, Texts::at(captionText));
    LEADTemplate->RepaintAllArt(*Model().pictureObjects);
    letEventsRun();
    repaint();
    if (answer == Dialogs::AnswerCancel) {
        return false;
    }
    return answer != Dialogs::AnswerYes || SaveCard(false, cardSelection());
}

void CreationScreen::mainMenu() {
    if (st.mbBusy) {
        return;
    }
    DeselectArt();
    // Unsaved work is settled first; a cancel or a failed save keeps the editor open.
    if (!Model().dataManager->SavedSinceChange() && !settleUnsavedWork(122)) {
        return;
    }
    DeselectArt();
    recoveryLink->closed();
    ShowScreen(WelcomeScreenId);
}

void CreationScreen::exitProgram() {
    if (st.mbBusy) {
        return;
    }
    BusyCursorOn();
    DeselectArt();
    bool leave = false;
    // A saved card only asks to confirm leaving, while unsaved work asks whether to save.
    if (Model().dataManager->SavedSinceChange()) {
        leave = Dialogs::current().messageBox(Texts::at(136), Dialogs::YesNoExclamation,
                                              Texts::at(137)) == Dialogs::AnswerYes;
        if (leave) {
            repaint();
        }
    } else {
        leave = settleUnsavedWork(137);
    }
    if (!leave) {
        BusyCursorOff();
        return;
    }
    recoveryLink->closed();
    ShowScreen(EndProgramId);
}

void CreationScreen::undo() {
    HandlerGuard::inProgramBox().run([this] { undoDispatch->CommandUndoClick(); });
}

void CreationScreen::deleteClicked() {
    // Whether a photo-tool box is being typed in is passed along to the delete command.
    HandlerGuard::inProgramBox().run(
        [this] { selection->CommandDeleteClick(tools->typingInBox()); });
}

void CreationScreen::tabPressed() {
    // Tab moves the selection to the next object.
    HandlerGuard::inProgramBox().run([this] { selection->SelectNextArt(); });
}

void CreationScreen::CancelRequested() {
    // Cancel is ignored while busy, except while clip art is loading. The photo tools take it when
    // their Cancel shows, and the palettes' Escape takes it otherwise. During a clip-art load both
    // flags are set, so it goes to the palettes.
    if (st.mbBusy && !st.mbLoadingClipArt) {
        return;
    }
    if (tools->cancelShown() && !st.mbLoadingClipArt) {
        HandlerGuard::inProgramBox().run([this] { tools->Cancel(); });
        return;
    }
    paletteSet->Escape();
}

void CreationScreen::paintEvent(QPaintEvent*) {
    const qreal ratio = devicePixelRatioF();
    // The background is rebuilt only when it is missing or was drawn for another device pixel
    // ratio.
    if (backgroundPicture.isNull() || backgroundPicture.devicePixelRatio() != ratio) {
        backgroundPicture = EditorArt::background(size(), ratio);
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, backgroundPicture);
}

void CreationScreen::mousePressEvent(QMouseEvent* event) {
    // A press on the window first finishes a palette item's pending drag.
    FinishPendingPaletteDrag();
    Screen::mousePressEvent(event);
}

void CreationScreen::mouseMoveEvent(QMouseEvent* event) {
    // The dragger hears of every move over the background before the base class handles it.
    dragger->backgroundMoved();
    Screen::mouseMoveEvent(event);
}
