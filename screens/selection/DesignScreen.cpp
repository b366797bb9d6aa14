/*
 * Shows the screen where the user picks an occasion, a card style and one of six frame thumbnails,
 * and then hands over to the editor. A change of occasion fills the style list and chooses a row.
 * chooseStyleRow sets the catalogue's style, and showStyleFrames loads the style's pictures into
 * the thumbnails through LoadTemplatePictures, which asks for the disc when a file is missing. If
 * the user gives up, the previous row and thumbnails come back; if this happens during Load,
 * bugOutTimer sends the user to the welcome screen. The frame is chosen by clicking a thumbnail.
 * OK and a double-click confirm the frame change and open the editor, and cancel restores the
 * values recorded on entry from the editor.
 */
#include "screens/selection/DesignScreen.h"

#include "card/AppModel.h"
#include "core/AppState.h"
#include "core/Media.h"
#include "core/Texts.h"
#include "core/Twips.h"
#include "core/WaitForImage.h"
#include "platform/Dialogs.h"
#include "platform/widgets/ImagingView.h"
#include "screens/selection/FrameChange.h"
#include "screens/selection/FrameHighlight.h"
#include "screens/selection/PicturePanel.h"
#include "screens/selection/SelectionBackdrops.h"
#include "screens/selection/SelectionFonts.h"
#include "screens/selection/StyleColumn.h"
#include "shell/BusyCursor.h"
#include "shell/BusyScope.h"
#include "shell/HandlerGuard.h"
#include "shell/Navigator.h"
#include "shell/OccasionCombo.h"
#include "shell/PictureButton.h"
#include "shell/Pressable.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <algorithm>
#include <stdexcept>

namespace {

// A rectangle in twips; the twips helper turns it into pixels.
struct Place {
    int left, top, width, height; // twips
};

// The thumbnails by frame index: landscape picture cards, the landscape blank card, portrait
// picture cards, the portrait blank card.
constexpr Place thumbnailPlaces[DesignScreen::FrameCount] = {
    {2370, 2070, 2190, 1080}, {4275, 4605, 2190, 1080}, {6990, 2040, 2190, 1080},
    {4860, 2040, 1080, 2190}, {2700, 3480, 1080, 2190}, {7560, 3480, 1080, 2190},
};

// The style list column.
constexpr Place occasionsHeading{StyleListLayout::RowLeft, 150, 2000, 330};
// The combo's closed size; the dropped list is widened separately in Load.
constexpr Place occasionList{StyleListLayout::RowLeft, 480, 1950, 360};
// Load moves the second occasion heading down to this top.
constexpr int stylesHeadingTop = 960;
constexpr int headingHeight = 330;

constexpr Place headTextPlace{2790, 210, 6180, 690};
constexpr Place pictureCardsHeading{2370, 1620, 3570, 330};
constexpr Place blankCardsHeading{6990, 1620, 2190, 330};

constexpr int buttonTop = 6180;
constexpr int buttonWidth = 1050;
constexpr int buttonHeight = 630;
constexpr int helpLeft = 2600;
constexpr int okLeft = 6200;
constexpr int cancelLeft = 7700;
// The cells passed to PictureButton::setCell. Load sets them first, and ok and cancel set them
// again when pressed.
constexpr int helpCell = 0;
constexpr int okCell = 1;
constexpr int cancelCell = 24;

// Unlike the places, this is in pixels; it is the minimum width of the combo's popup view.
constexpr int droppedListWidth = 172; // pixels
// The wait between a double-click on a frame and opening the editor.
constexpr int editorDelayMs = 500;
// A short single-shot delay, so the welcome screen is shown only after the current handler, such
// as Load, has returned.
constexpr int bugOutMs = 50;

// Captions the text table has no number for.
const char* const occasionsCaption = "Occasions";
const char* const pictureCardsCaption = "Picture cards";
const char* const blankCardsCaption = "Blank cards";

QRect twips(const Place& place) {
    return Twips::rect(place.left, place.top, place.width, place.height);
}

// The label is a child of parent, so Qt deletes it with the screen; its background stays
// see-through over the painted backdrop.
QLabel* heading(const QString& text, const Place& place, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setGeometry(twips(place));
    label->setAttribute(Qt::WA_TranslucentBackground);
    return label;
}

} // namespace

// Every widget is made hidden here. Load sets fonts, texts and button places, and Display shows
// the thumbnails and the combo.
DesignScreen::DesignScreen() : Screen(DesignScreenId, 9510, 6825, 200) {
    occasionHeadings.append(heading(QString::fromLatin1(occasionsCaption), occasionsHeading, this));
    comboOccasions = new QComboBox(this);
    comboOccasions->setObjectName(QStringLiteral("ComboOccasions"));
    comboOccasions->setGeometry(twips(occasionList));
    comboOccasions->setFont(SelectionFonts::occasionList());
    comboOccasions->hide();
    // currentIndexChanged also fires when code sets the index, as the revert in occasionChanged
    // does, so that handler can run again inside itself.
    connect(comboOccasions, &QComboBox::currentIndexChanged, this, &DesignScreen::occasionChanged);
    // Screen readers name the list by its heading.
    occasionHeadings[0]->setBuddy(comboOccasions);
    // The order of occasionHeadings matters: [0] is the occasions caption, [1] is the style
    // heading, which Load moves and fills, and [2] is the style column's second-page heading.
    occasionHeadings.append(
        heading(QString(), {StyleListLayout::RowLeft, 0, 2000, headingHeight}, this));

    styles = new StyleColumn(this);
    occasionHeadings.append(styles->secondPageHeading());
    connect(styles, &StyleColumn::rowPressed, this, &DesignScreen::styleRowPressed);
    connect(styles, &StyleColumn::nextPageClicked, this, &DesignScreen::nextPage);
    connect(styles, &StyleColumn::previousPageClicked, this, &DesignScreen::previousPage);

    // A thumbnail's position in thumbnails is its frame index. eventFilter and chooseFrame both
    // rely on this.
    for (int frame = 0; frame < FrameCount; ++frame) {
        auto* view = new ImagingView(this);
        Pressable::expose(view, QAccessible::Button, [this, frame] { frameClicked(frame); });
        view->setObjectName(QStringLiteral("LeadDesignTemplate%1").arg(frame));
        view->setAccessibleName(QStringLiteral("Frame %1").arg(frame + 1));
        view->setGeometry(twips(thumbnailPlaces[frame]));
        view->control().setDisplayFit(ImagingControl::DisplayFit::Stretch);
        view->setCursor(Qt::PointingHandCursor);
        // Mouse clicks on the thumbnail reach frameClicked and frameDoubleClicked through this
        // screen's eventFilter.
        view->installEventFilter(this);
        view->hide();
        thumbnails.append(view);
    }
    highlight = new FrameHighlight(this);
    highlight->setObjectName(QStringLiteral("ShapeHiLite"));
    highlight->hide();

    // Load later takes the underline off these fonts.
    groupHeadings.append(heading(QString::fromLatin1(blankCardsCaption), blankCardsHeading, this));
    groupHeadings.append(
        heading(QString::fromLatin1(pictureCardsCaption), pictureCardsHeading, this));
    for (QLabel* group : std::as_const(groupHeadings)) {
        group->setAlignment(Qt::AlignCenter);
        group->setFont(SelectionFonts::styleLabels(true));
    }
    headText = heading(QString(), headTextPlace, this);
    headText->setObjectName(QStringLiteral("LabelHeadText"));
    headText->setWordWrap(true);
    headText->setAlignment(Qt::AlignCenter);

    helpButton = new PictureButton(this);
    helpButton->setObjectName(QStringLiteral("ImageHelpButton"));
    okButton = new PictureButton(this);
    okButton->setObjectName(QStringLiteral("ImageOKButton"));
    cancelButton = new PictureButton(this);
    cancelButton->setObjectName(QStringLiteral("ImageCancelButton"));
    connect(helpButton, &PictureButton::clicked, this, &DesignScreen::showHelp);
    connect(okButton, &PictureButton::clicked, this, &DesignScreen::ok);
    connect(cancelButton, &PictureButton::clicked, this, &DesignScreen::cancel);

    // Holds a snapshot of the thumbnail area, laid over it while the thumbnails reload.
    freezeCover = new QLabel(this);
    freezeCover->setObjectName(QStringLiteral("Picture1"));
    freezeCover->hide();

    editorTimer = new QTimer(this);
    editorTimer->setObjectName(QStringLiteral("Timer1"));
    editorTimer->setSingleShot(true);
    editorTimer->setInterval(editorDelayMs);
    connect(editorTimer, &QTimer::timeout, this, &DesignScreen::openEditorAfterDoubleClick);
    bugOutTimer = new QTimer(this);
    bugOutTimer->setObjectName(QStringLiteral("tmrBugOut"));
    bugOutTimer->setSingleShot(true);
    bugOutTimer->setInterval(bugOutMs);
    connect(bugOutTimer, &QTimer::timeout, this, &DesignScreen::bugOut);
}

QWidget* DesignScreen::picSelect() const {
    return styles->picSelect();
}

QWidget* DesignScreen::PictureMoreStyles() const {
    return styles->PictureMoreStyles();
}

QWidget* DesignScreen::ShapeHiLite() const {
    return highlight;
}

// Every catalogue access goes through this method. With no data manager it throws, and the
// caller's guard handles the error.
DataManager& DesignScreen::catalogue() const {
    if (!Model().dataManager) {
        throw std::runtime_error("The catalogue is not open.");
    }
    return *Model().dataManager;
}

// The whole load runs under a BusyScope on loadingFlag, and showStyleFrames uses isLoading to tell
// this phase from later style changes.
void DesignScreen::Load() {
    HandlerGuard::inProgramBox(QStringLiteral("Design Screen Form_load")).run([this] {
        BusyScope loadingScope({loadingFlag()});
        freezeCover->hide();
        for (QLabel* label : std::as_const(occasionHeadings)) {
            label->setFont(SelectionFonts::styleLabels(true));
        }
        occasionHeadings[1]->move(occasionHeadings[1]->x(), Twips::toPixels(stylesHeadingTop));
        occasionHeadings[2]->move(occasionHeadings[2]->x(), 0);
        occasionHeadings[1]->setText(Texts::at(231));
        occasionHeadings[2]->setText(Texts::at(231));
        for (QLabel* group : std::as_const(groupHeadings)) {
            QFont plain = group->font();
            plain.setUnderline(false);
            group->setFont(plain);
        }

        helpButton->setGeometry(Twips::rect(helpLeft, buttonTop, buttonWidth, buttonHeight));
        okButton->setGeometry(Twips::rect(okLeft, buttonTop, buttonWidth, buttonHeight));
        cancelButton->setGeometry(Twips::rect(cancelLeft, buttonTop, buttonWidth, buttonHeight));

        headText->setFont(SelectionFonts::ui());
        headText->setText(Texts::at(201));

        styles->prepare();

        cancelButton->setCell(cancelCell);
        okButton->setCell(okCell);
        helpButton->setCell(helpCell);

        // From the editor, the entry occasion, style and frame are recorded, so that cancel can
        // restore them and markChangedSelection can compare against them.
        if (comingFromCreation) {
            entryOccasionId = catalogue().CurrentOccasionID();
            entryStyleId = catalogue().CurrentStyleID();
            entryFrame = catalogue().TheTemplate();
        } else {
            chooseFrame(0);
        }

        highlight->hide();
        SetUpOccasionCombo(comboOccasions, catalogue());
        // The timer runs only if showStyleFrames found nothing to show while loading; the rest of
        // the setup is then skipped.
        if (bugOutTimer->isActive()) {
            return;
        }

        // Filling the combo may have moved the style away from the one the editor had, so that
        // style is set again and its row chosen.
        if (comingFromCreation) {
            if (catalogue().CurrentStyleID() != entryStyleId) {
                catalogue().setCurrentStyleID(entryStyleId);
            }
            chooseStyleRow(catalogue().CurrentStyleIndex());
            if (bugOutTimer->isActive()) {
                return;
            }
        }

        comboOccasions->view()->setMinimumWidth(droppedListWidth);
        QCoreApplication::processEvents();
        freezeCover->hide();
    });
}

// The highlight follows the catalogue's frame, which may have been changed elsewhere since the
// last Load.
void DesignScreen::Display() {
    for (ImagingView* view : std::as_const(thumbnails)) {
        view->show();
    }
    comboOccasions->show();
    HandlerGuard::inProgramBox().run([this] { chooseFrame(catalogue().TheTemplate()); });
}

// --- The occasion and the style list -----------------------------------------------------

void DesignScreen::occasionChanged(int position) {
    // A position of -1 means the combo has no current item.
    if (position < 0) {
        return;
    }
    // If anything fails, reverting is set back to false, so that a fault part-way through a revert
    // cannot leave later occasion changes skipping their frames.
    HandlerGuard::inProgramBox().onError([this] { reverting = false; }).run([this, position] {
        styles->hideBadge();
        styles->showSecondPage(false, 0);
        repaint();

        // Read before the occasion changes, because that change can alter the style index.
        const int rememberedStyle = catalogue().CurrentStyleIndex();
        catalogue().setCurrentOccasionIndex(position);
        styles->FillStyleList(catalogue().TheSelectedStyles());
        // During a revert this handler runs again through setCurrentIndex. Setting selectedRow to
        // 0 there keeps the inner run from starting a second revert.
        if (reverting) {
            selectedRow = 0;
        } else {
            // Setting -1 first means chooseStyleRow never skips the row just because it equals the
            // old selection.
            selectedRow = -1;
            chooseStyleRow(catalogue().CurrentStyleIndex());
        }

        // The user gave up loading the new occasion's frames: back to the occasion before.
        if (selectedRow < 0 && previousOccasionPosition >= 0) {
            reverting = true;
            catalogue().setCurrentOccasionIndex(previousOccasionPosition);
            comboOccasions->setCurrentIndex(previousOccasionPosition);
            catalogue().setCurrentStyleIndex(rememberedStyle);
            // No row is marked yet, so that the remembered one gets its badge.
            selectedRow = -1;
            chooseStyleRow(rememberedStyle);
            reverting = false;
        }
        // Remembered so that the next failed change can return to this occasion.
        previousOccasionPosition = comboOccasions->currentIndex();
    });
}

void DesignScreen::styleRowPressed(int row) {
    // Rows outside the list are ignored.
    if (row < 0 || row >= styles->count()) {
        return;
    }
    HandlerGuard::inProgramBox().run([this, row] { chooseStyleRow(row); });
}

void DesignScreen::chooseStyleRow(int row) {
    // choosingStyle blocks re-entry while pictures load (the load processes events), and choosing
    // the same row again does nothing.
    if (choosingStyle || row == selectedRow) {
        return;
    }
    // The combo stays disabled while frames load, so the occasion cannot change in the middle of a
    // load.
    comboOccasions->setEnabled(false);
    BusyScope busy({busyFlag(), choosingStyle});
    const int previousRow = selectedRow;
    selectedRow = row;
    styles->hideBadge();

    bool leaving = false;
    try {
        catalogue().setCurrentStyleIndex(row);
        styles->showSecondPage(StyleListLayout::onSecondPage(row), StyleColumn::SecondPageTop);
        styles->HighlightStyle(row);
        if (!reverting) {
            // While reverting, the thumbnails were already put back by the failed load, so the
            // frames are not loaded again.
            leaving = !showStyleFrames(previousRow);
        }
    } catch (...) {
        // A catalogue fault must not leave the screen refusing every button.
        freezeCover->hide();
        BusyCursorOff();
        comboOccasions->setEnabled(true);
        throw;
    }
    // When the screen is leaving for the welcome screen, the combo stays disabled.
    if (!leaving) {
        comboOccasions->setEnabled(true);
    }
}

// Returns false only when nothing could be loaded during Load; otherwise the thumbnails show
// either the new style or, if the user gave up, the previous one.
bool DesignScreen::showStyleFrames(int previousRow) {
    // During Load the screen is not shown yet, so there is nothing to freeze.
    if (!isLoading()) {
        FreezeTemplateArea();
    }
    // Taken before loading, so that giving up can restore exactly what was shown.
    QStringList shownPaths;
    for (ImagingView* view : std::as_const(thumbnails)) {
        shownPaths.append(view->control().BitmapDataPath());
    }
    if (!LoadTemplatePictures()) {
        if (isLoading()) {
            // Nothing to show yet: the screen goes back to the welcome screen.
            bugOutTimer->start();
            BusyCursorOn();
            return false;
        }
        // Given up: the previous style stays chosen, with its own frames.
        catalogue().setCurrentStyleIndex(previousRow);
        putThumbnailsBack(shownPaths);
        if (previousRow >= 0) {
            styles->showSecondPage(StyleListLayout::onSecondPage(previousRow),
                                   StyleColumn::SecondPageTop);
            styles->HighlightStyle(previousRow);
        } else {
            styles->hideBadge();
        }
        selectedRow = previousRow;
    }
    // While loading, the thumbnails stay hidden and Display shows them later.
    if (isVisible()) {
        showThumbnails();
        highlight->show();
        BusyCursorOff();
    }
    freezeCover->hide();
    return true;
}

void DesignScreen::nextPage() {
    // Paging is ignored while busy, and on the first page when there are no more styles.
    if (!styles->hasMoreStyles() || isBusy()) {
        return;
    }
    styles->hideBadge();
    styles->showSecondPage(true, StyleColumn::PagedSecondPageTop);
    // The badge comes back only if the chosen row lies on the page now shown.
    if (selectedRow >= 0 && StyleListLayout::onSecondPage(selectedRow)) {
        styles->HighlightStyle(selectedRow);
    }
}

void DesignScreen::previousPage() {
    if (isBusy()) {
        return;
    }
    styles->hideBadge();
    styles->showSecondPage(false, 0);
    if (selectedRow >= 0 && !StyleListLayout::onSecondPage(selectedRow)) {
        styles->HighlightStyle(selectedRow);
    }
}

// --- The thumbnails ----------------------------------------------------------------------

bool DesignScreen::LoadTemplatePictures() {
    BusyCursorOn();
    for (ImagingView* view : std::as_const(thumbnails)) {
        view->hide();
    }
    const QStringList paths = catalogue().TheSelectedTemplates();
    for (int frame = 0; frame < FrameCount; ++frame) {
        const QString path = frame < paths.size() ? paths[frame] : QString();
        ImagingControl& control = thumbnails[frame]->control();
        // Repeats for one frame until its path is set, the file turns out to be present but
        // unshowable, or the user gives up.
        while (control.BitmapDataPath() != path) {
            try {
                control.setBitmapDataPath(path);
                if (!path.isEmpty()) {
                    WaitForImage(control);
                }
                break;
            } catch (const ImagingError&) {
            }
            const int found = CheckForFile(path, false);
            if (isVisible()) {
                raise();
            }
            // A file that is there but cannot be shown is left out.
            if (found == FileFound) {
                break;
            }
            // Any answer other than 2 tries the same path again.
            if (Dialogs::current().messageBox(InsertCDMessage(), 1, QString()) == 2) {
                return false;
            }
        }
        // Lets the screen repaint between frames.
        QCoreApplication::processEvents();
    }
    return true;
}

// paths must hold FrameCount entries. The list showStyleFrames collects has one per thumbnail, so
// it does.
void DesignScreen::putThumbnailsBack(const QStringList& paths) {
    for (int frame = 0; frame < FrameCount; ++frame) {
        ImagingControl& control = thumbnails[frame]->control();
        if (control.BitmapDataPath() == paths[frame]) {
            continue;
        }
        try {
            control.setBitmapDataPath(paths[frame]);
        } catch (const ImagingError&) {
            // Shown before, so this is rare; the thumbnail then stays empty.
        }
    }
}

void DesignScreen::showThumbnails() {
    for (ImagingView* view : std::as_const(thumbnails)) {
        view->show();
        // Processing events after each one lets the thumbnails appear one at a time.
        QCoreApplication::processEvents();
    }
}

void DesignScreen::FreezeTemplateArea() {
    const Place& first = thumbnailPlaces[0];
    const Place& lowest = thumbnailPlaces[1];
    const Place& right = thumbnailPlaces[2];
    // With the places above, this is left 2310, top 1980, width 6930 and height 3735 twips. That
    // covers all six thumbnails with a 60-twip margin on the left, right and top.
    const QRect area =
        Twips::rect(first.left - 60, right.top - 60, right.left + right.width + 120 - first.left,
                    lowest.top + lowest.height + 120 - first.top);
    freezeCover->setGeometry(area);
    freezeCover->setPixmap(grab(area));
    freezeCover->raise();
    freezeCover->show();
}

// --- Frames and the buttons --------------------------------------------------------------

void DesignScreen::chooseFrame(int frame) {
    // Out-of-range frames are ignored.
    if (frame < 0 || frame >= FrameCount) {
        return;
    }
    const Place& place = thumbnailPlaces[frame];
    // The box is 15 twips larger on each side and 30 more below. For frame 0 that gives 2355,
    // 2055, 2220 and 1125.
    highlight->setGeometry(
        Twips::rect(place.left - 15, place.top - 15, place.width + 30, place.height + 45));
    highlight->show();
    catalogue().setTheTemplate(frame);
}

bool DesignScreen::eventFilter(QObject* watched, QEvent* event) {
    const auto found = std::find(thumbnails.cbegin(), thumbnails.cend(), watched);
    if (found == thumbnails.cend()) {
        return Screen::eventFilter(watched, event);
    }
    const int frame = static_cast<int>(found - thumbnails.cbegin());
    // The filter sees every event of the thumbnails, not only the mouse's.
    const auto* mouse = dynamic_cast<QMouseEvent*>(event);
    if (mouse == nullptr) {
        return Screen::eventFilter(watched, event);
    }
    // A click counts only if it is released inside the thumbnail, so dragging off cancels it.
    if (event->type() == QEvent::MouseButtonRelease && mouse->button() == Qt::LeftButton &&
        thumbnails[frame]->rect().contains(mouse->position().toPoint())) {
        frameClicked(frame);
        return true;
    }
    if (event->type() == QEvent::MouseButtonDblClick && mouse->button() == Qt::LeftButton) {
        frameDoubleClicked(frame);
        return true;
    }
    return Screen::eventFilter(watched, event);
}

void DesignScreen::frameClicked(int frame) {
    HandlerGuard::inProgramBox().run([this, frame] { chooseFrame(frame); });
}

// Asks only when the user came from the editor, the frame changed and there is a photo or art that
// the change would affect. Any answer other than 6 puts back the entry frame and returns false.
bool DesignScreen::ConfirmFrameChange() {
    if (!comingFromCreation) {
        return true;
    }
    const int newFrame = catalogue().TheTemplate();
    const std::shared_ptr<PhotoManager> photo = Model().photoManager;
    const std::shared_ptr<PictureObjects> objects = Model().pictureObjects;
    const bool hasPhoto = photo && !photo->PhotoInProcess.trimmed().isEmpty();
    const bool hasArt = objects && objects->Count() > 0;
    if (newFrame == entryFrame || !(hasPhoto || hasArt)) {
        return true;
    }
    const FrameChange::Consequences consequences =
        FrameChange::between(entryFrame, newFrame, hasPhoto, hasArt);
    if (!consequences.any()) {
        return true;
    }
    BusyCursorOff();
    if (Dialogs::current().messageBox(FrameChange::warning(consequences), 4, QString()) != 6) {
        chooseFrame(entryFrame);
        return false;
    }
    FrameChange::apply(consequences, newFrame, photo.get(), *objects);
    return true;
}

void DesignScreen::markChangedSelection() {
    if (!comingFromCreation) {
        return;
    }
    DataManager& data = catalogue();
    // Any difference from the entry values marks the card as changed since it was saved.
    if (data.CurrentOccasionID() != entryOccasionId || data.CurrentStyleID() != entryStyleId ||
        data.TheTemplate() != entryFrame) {
        data.setSavedSinceChange(false);
    }
}

void DesignScreen::ok() {
    if (isBusy()) {
        return;
    }
    HandlerGuard::inProgramBox().run([this] {
        // The flags and the disabled combo stay raised only when keepRaised is reached. If the
        // frame change is refused, the scope ends and the screen works again.
        BusyScope busy({busyFlag()}, {comboOccasions});
        okButton->setCell(okCell);
        QCoreApplication::processEvents();
        if (!ConfirmFrameChange()) {
            return;
        }
        markChangedSelection();
        ShowScreen(CreationScreenId);
        // The editor has taken over.
        busy.keepRaised();
    });
}

void DesignScreen::frameDoubleClicked(int frame) {
    HandlerGuard::inProgramBox().onError(BusyCursorOff).run([this, frame] {
        // The cursor is turned on again after the confirmation, because ConfirmFrameChange turns
        // it off before its dialog.
        BusyCursorOn();
        chooseFrame(frame);
        if (!ConfirmFrameChange()) {
            return;
        }
        markChangedSelection();
        BusyCursorOn();
        // The editor opens after editorDelayMs, from openEditorAfterDoubleClick.
        editorTimer->start();
    });
}

void DesignScreen::openEditorAfterDoubleClick() {
    editorTimer->stop();
    QCoreApplication::processEvents();
    // The user may have left the screen in the meantime.
    if (Navigator::instance().CurrentScreen == this) {
        ShowScreen(CreationScreenId);
    }
}

void DesignScreen::CancelRequested() {
    cancel();
}

void DesignScreen::cancel() {
    if (isBusy()) {
        return;
    }
    HandlerGuard::inProgramBox().run([this] {
        BusyScope busy({busyFlag()}, {comboOccasions});
        cancelButton->setCell(cancelCell);
        QCoreApplication::processEvents();
        // From the editor, the entry occasion, style and frame are put back before returning
        // there; otherwise the user goes back to the occasion screen.
        if (comingFromCreation) {
            DataManager& data = catalogue();
            data.setCurrentOccasionID(entryOccasionId);
            data.setCurrentStyleID(entryStyleId);
            data.setTheTemplate(entryFrame);
            ShowScreen(CreationScreenId);
        } else {
            ShowScreen(OccasionScreenId);
        }
        // The next screen has taken over.
        busy.keepRaised();
    });
}

void DesignScreen::showHelp() {
    if (isBusy()) {
        return;
    }
    // The help file is looked for on the application drive.
    Dialogs::current().showHelp(App().ApplicationDrive + QStringLiteral("/Quillon.hlp"),
                                HelpContext);
}

void DesignScreen::bugOut() {
    bugOutTimer->stop();
    QCoreApplication::processEvents();
    // Hidden before the welcome screen is shown, so this screen does not stay visible behind it.
    hide();
    ShowScreen(WelcomeScreenId);
}

void DesignScreen::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The backdrop is drawn at the screen's current size on every paint.
    painter.drawPixmap(0, 0, SelectionBackdrops::designScreen(size()));
}
