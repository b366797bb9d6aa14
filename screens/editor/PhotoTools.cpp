/*
 * Builds the photo editing panel: five icon rows with labels, brightness and contrast boxes with
 * up and down arrows, zoom and turn buttons, and a Cancel beside the shared Done. It turns the
 * panel's actions into changes of the model's photo state. `ShowPhotoTools` takes a copy of the
 * photo state and marks the undo count. Each change then adds an undo record holding the old
 * values, marks the card changed, updates the state and recomposes the photo through the composer.
 * `Cancel` restores the copy and drops the records added since the mark; `Done` keeps them and
 * resets the mark. All positions are in twips.
 */
#include "screens/editor/PhotoTools.h"

#include "card/AppModel.h"
#include "card/PhotoGeometry.h"
#include "card/Undo.h"
#include "core/Texts.h"
#include "core/Twips.h"
#include "platform/Dialogs.h"
#include "screens/editor/AdjustBox.h"
#include "screens/editor/CardEditor.h"
#include "screens/editor/ClipArtBrowser.h"
#include "screens/editor/EditorState.h"
#include "screens/editor/PhotoComposer.h"
#include "screens/editor/PhotoToolArt.h"
#include "screens/editor/TaskPanel.h"
#include "shell/PictureButton.h"

#include <QLabel>
#include <cmath>

namespace {

// Icon rows start at 900 twips and are 1200 apart, so row 2 starts at 3300.
constexpr int iconLeft = 30;
constexpr int iconSide = 600;
constexpr int rowTop = 900;
constexpr int rowStep = 1200;
constexpr int labelGap = 60;
constexpr int labelHeight = 300;
constexpr int firstLabelWidth = 1065;
constexpr int labelShift = 90;
constexpr int boxDrop = 60;
constexpr int boxWidth = 420;
constexpr int boxHeight = 330;
constexpr int arrowWidth = 240;
constexpr int buttonSide = 480;
constexpr int buttonGap = 90;
constexpr int doneLeft = -100;
constexpr int doneTop = 6000;
constexpr int doneCell = 51;
constexpr int cancelCell = 52;
constexpr int hundredths = 100;

const QString lineBreak = QStringLiteral("\r\n");

PhotoManager& photoState() {
    return *Model().photoManager;
}

// Example: row 3 starts at 900 + 3 × 1200 = 4500 twips.
int iconTop(int row) {
    return rowTop + row * rowStep;
}

void place(QWidget* control, int left, int top, int width, int height) {
    control->setGeometry(Twips::rect(left, top, width, height));
}

// The name serves as both object name and accessible name. The normal and pressed faces are
// painted at the window's device ratio, and the button stays hidden until the panel shows it.
PictureButton* faceButton(QWidget* window, const QString& name, PhotoToolArt::Face face,
                          const QSize& twips) {
    auto* button = new PictureButton(window);
    button->setObjectName(name);
    button->setAccessibleName(name);
    const QSize size = Twips::size(twips.width(), twips.height());
    const qreal ratio = window->devicePixelRatioF();
    button->setPictures(PhotoToolArt::buttonFace(face, false, size, ratio),
                        PhotoToolArt::buttonFace(face, true, size, ratio));
    button->hide();
    return button;
}

} // namespace

PhotoTools::PhotoTools(CardEditor& editor, QWidget* window, TaskPanel& tasks,
                       ClipArtBrowser& browser, PictureButton* done)
    : editor(editor), tasks(tasks), browser(browser), imgDoneButton(done) {
    build(window);
    layOut();
}

void PhotoTools::build(QWidget* window) {
    const qreal ratio = window->devicePixelRatioF();
    const QString labels[] = {Texts::at(111), Texts::at(112), Texts::at(113), Texts::at(114),
                              QStringLiteral("Move:")};
    for (int row = 0; row < 5; ++row) {
        imgEditIcon[row] = new QLabel(window);
        imgEditIcon[row]->setPixmap(
            PhotoToolArt::rowIcon(row, Twips::size(iconSide, iconSide), ratio));
        imgEditIcon[row]->hide();
        lblEdit[row] = new QLabel(labels[row], window);
        // Every label takes the first label's font, so all rows match.
        lblEdit[row]->setFont(lblEdit[0]->font());
        lblEdit[row]->hide();
    }
    const QSize arrowHalf(arrowWidth, boxHeight / 2);
    const QString names[] = {QStringLiteral("Brightness"), QStringLiteral("Contrast")};
    for (int box = 0; box < 2; ++box) {
        txtAdjust[box] = new AdjustBox(window);
        txtAdjust[box]->setAccessibleName(names[box]);
        txtAdjust[box]->hide();
        // Each arrow is half a box high, so an up and a down button stack beside the box.
        upButton[box] = faceButton(window, names[box] + QStringLiteral(" up"),
                                   PhotoToolArt::Face::Up, arrowHalf);
        downButton[box] = faceButton(window, names[box] + QStringLiteral(" down"),
                                     PhotoToolArt::Face::Down, arrowHalf);
        // Typing and the arrows both end in `boxChanged`, since the arrows only rewrite the box's
        // text.
        connect(txtAdjust[box], &QLineEdit::textChanged, this, [this, box] { boxChanged(box); });
        connect(upButton[box], &PictureButton::clicked, this, [this, box] { arrow(box, 1); });
        connect(downButton[box], &PictureButton::clicked, this, [this, box] { arrow(box, -1); });
    }
    const QSize square(buttonSide, buttonSide);
    CommandZoom = faceButton(window, QStringLiteral("Zoom in"), PhotoToolArt::Face::ZoomIn, square);
    CommandUnZoom =
        faceButton(window, QStringLiteral("Zoom out"), PhotoToolArt::Face::ZoomOut, square);
    cmdRotate[0] = faceButton(window, QStringLiteral("Rotate clockwise"),
                              PhotoToolArt::Face::TurnClockwise, square);
    cmdRotate[1] = faceButton(window, QStringLiteral("Rotate anticlockwise"),
                              PhotoToolArt::Face::TurnAnticlockwise, square);
    connect(CommandZoom, &PictureButton::clicked, this, &PhotoTools::ZoomIn);
    connect(CommandUnZoom, &PictureButton::clicked, this, &PhotoTools::ZoomOut);
    connect(cmdRotate[0], &PictureButton::clicked, this, [this] { Turn(true); });
    connect(cmdRotate[1], &PictureButton::clicked, this, [this] { Turn(false); });

    imgCancelButton = new PictureButton(window);
    imgCancelButton->setObjectName(QStringLiteral("imgCancelButton"));
    imgCancelButton->setAccessibleName(QStringLiteral("Cancel"));
    imgCancelButton->setCell(cancelCell);
    // Its box is narrower than Done's; its face is too, and keeps Done's height.
    imgCancelButton->setCutAtRight(true);
    imgCancelButton->hide();
    connect(imgCancelButton, &PictureButton::clicked, this, &PhotoTools::Cancel);
}

// Worked layout: labels start at 30 + 600 + 60 = 690; the first is 975 wide; the boxes start at
// 690 − 90 + 1065 = 1665. The arrows start at 2085, and the button pair ends at 2325. That puts
// the second button at 1845 and the first at 1275. The zoom pair sits at 3360 (row 2 plus 60) and
// the turn pair at 4500.
void PhotoTools::layOut() {
    const int labelLeft = iconLeft + iconSide + labelGap;
    for (int row = 0; row < 5; ++row) {
        place(imgEditIcon[row], iconLeft, iconTop(row), iconSide, iconSide);
        // Every label keeps clear of its icon; the first one ends where the boxes start.
        const int width = row == 0 ? firstLabelWidth - labelShift
                                   : Twips::fromPixels(lblEdit[row]->sizeHint().width());
        place(lblEdit[row], labelLeft, iconTop(row) + (iconSide - labelHeight) / 2, width,
              labelHeight);
    }
    const int boxLeft = labelLeft - labelShift + firstLabelWidth;
    for (int box = 0; box < 2; ++box) {
        const int top = iconTop(box) + boxDrop;
        place(txtAdjust[box], boxLeft, top, boxWidth, boxHeight);
        place(upButton[box], boxLeft + boxWidth, top, arrowWidth, boxHeight / 2);
        place(downButton[box], boxLeft + boxWidth, top + boxHeight / 2, arrowWidth, boxHeight / 2);
    }
    const int pairRight = boxLeft + boxWidth + arrowWidth;
    const int secondLeft = pairRight - buttonSide;
    const int firstLeft = secondLeft - buttonGap - buttonSide;
    place(CommandZoom, firstLeft, iconTop(2) + boxDrop, buttonSide, buttonSide);
    place(CommandUnZoom, secondLeft, iconTop(2) + boxDrop, buttonSide, buttonSide);
    place(cmdRotate[0], firstLeft, iconTop(3), buttonSide, buttonSide);
    place(cmdRotate[1], secondLeft, iconTop(3), buttonSide, buttonSide);
}

bool PhotoTools::isOpen() const {
    // The first icon's visibility stands for the whole panel.
    return imgEditIcon[0]->isVisible();
}

bool PhotoTools::cancelShown() const {
    return imgCancelButton->isVisible();
}

bool PhotoTools::typingInBox() const {
    return txtAdjust[0]->hasFocus() || txtAdjust[1]->hasFocus();
}

void PhotoTools::ShowPhotoTools() {
    // Returning here keeps the start copy and the undo mark from being overwritten while the panel
    // is open.
    if (isOpen()) {
        return;
    }
    browser.ClearMoreClipArt();
    editor.ShowTaskButtons(false);
    EditorState& st = editor.state();
    st.mPhotoAtEditStart = photoState().CopyOfMe();
    // Records present at this point belong to earlier work; `Cancel` removes only those added
    // after the mark.
    st.miUndoMark = static_cast<qint16>(st.mUndos.Count());
    ShowPhotoToolControls(true);
    tasks.setHeading(Texts::at(139));
    // `ShowPhotoToolControls` hides Cancel, and Cancel is placed from Done's size, so these two
    // calls must follow it in this order.
    ShowDoneButton();
    ShowCancelButton();
    // Writing the stored values fires `boxChanged`, but it finds them equal to the settings and
    // adds no record.
    showValue(0, photoState().Brightness);
    showValue(1, photoState().Contrast);
    for (int box = 0; box < 2; ++box) {
        txtAdjust[box]->show();
        upButton[box]->show();
        downButton[box]->show();
    }
}

void PhotoTools::ShowPhotoToolControls(bool visible) {
    // Only rows 0 to 3 are switched here; the move row is left as it is. Cancel is hidden in both
    // cases.
    for (int row = 0; row < 4; ++row) {
        imgEditIcon[row]->setVisible(visible);
        lblEdit[row]->setVisible(visible);
    }
    for (QWidget* control :
         {static_cast<QWidget*>(CommandZoom), static_cast<QWidget*>(CommandUnZoom),
          static_cast<QWidget*>(cmdRotate[0]), static_cast<QWidget*>(cmdRotate[1]),
          static_cast<QWidget*>(imgDoneButton)}) {
        control->setVisible(visible);
    }
    for (int box = 0; box < 2; ++box) {
        txtAdjust[box]->setVisible(visible);
        upButton[box]->setVisible(visible);
        downButton[box]->setVisible(visible);
    }
    imgCancelButton->hide();
}

void PhotoTools::ShowDoneButton() {
    imgDoneButton->setCell(doneCell);
    // Done stands at 100 twips left of the window's edge and 6000 down.
    imgDoneButton->move(Twips::point(doneLeft, doneTop));
    imgDoneButton->show();
    imgDoneButton->raise();
}

void PhotoTools::ShowCancelButton() {
    const int doneWidth = Twips::fromPixels(imgDoneButton->width());
    // Cancel starts 150 twips before Done's right edge, is 13/16 of Done's width and has Done's
    // height. Example: Done 1600 twips wide gives left 1350 and width 1300.
    place(imgCancelButton, doneLeft + doneWidth - 150, doneTop, doneWidth * 13 / 16,
          Twips::fromPixels(imgDoneButton->height()));
    imgCancelButton->show();
    imgCancelButton->raise();
}

void PhotoTools::showValue(int box, int value) {
    txtAdjust[box]->setText(QString::number(value));
}

void PhotoTools::recordPhotoChange() {
    // The history keeps photo records without trimming, but the card has changed all the same.
    Model().dataManager->setSavedSinceChange(false);
}

void PhotoTools::boxChanged(int box) {
    const QString text = txtAdjust[box]->text().trimmed();
    // A box that is empty or holds only a minus sign is ignored, so starting to type a negative
    // number changes nothing yet.
    if (text.isEmpty() || text == QStringLiteral("-")) {
        return;
    }
    const double value = AdjustBox::valueOf(text);
    PhotoManager& photo = photoState();
    qint16& setting = box == 0 ? photo.Brightness : photo.Contrast;
    if (value == setting) {
        return;
    }
    // The record keeps the old setting. The new value is rounded to a whole number, and the zoom
    // is rebuilt before composing.
    editor.state().mUndos.Add(box == 0 ? Undo::BrightnessChanged : Undo::ContrastChanged, 0,
                              setting, 0, 0, 0, nullptr, QString(), QString());
    recordPhotoChange();
    setting = static_cast<qint16>(std::nearbyint(value));
    editor.photo().ApplyPhotoAdjustments(false);
}

void PhotoTools::arrow(int box, int delta) {
    const double value = AdjustBox::valueOf(txtAdjust[box]->text());
    // Up does nothing above 8 and down nothing below −8, so the arrows reach 9 and −9. The value
    // is cut to a whole number first; for example 2.7 plus one gives 3.
    if ((delta < 0 && value < -8) || (delta > 0 && value > 8)) {
        return;
    }
    txtAdjust[box]->setText(QString::number(static_cast<int>(value) + delta));
}

void PhotoTools::ZoomIn() {
    // Clicks past the zoom limits do nothing and add no record.
    if (photoState().ZoomFactor < PhotoGeometry::MaxZoomFactor) {
        zoomBy(1);
    }
}

void PhotoTools::ZoomOut() {
    if (photoState().ZoomFactor > PhotoGeometry::MinZoomFactor) {
        zoomBy(-1);
    }
}

void PhotoTools::zoomBy(int delta) {
    EditorState& st = editor.state();
    // `TemplateCombine` handles pending events, so a second click could arrive while a zoom is
    // still being composed; the busy flag drops it.
    if (st.mbBusy) {
        return;
    }
    st.mbBusy = true;
    PhotoManager& photo = photoState();
    st.mUndos.Add(Undo::PhotoZoomed, 0, photo.ZoomFactor, photo.ViewableBitmapLeft,
                  photo.ViewableBitmapTop, 0, nullptr, QString(), QString());
    recordPhotoChange();
    // The shown size is taken before the zoom changes, because re-centring needs the old and new
    // sizes.
    const QSize oldShown = editor.photo().shownSize();
    photo.ZoomFactor = static_cast<qint16>(photo.ZoomFactor + delta);
    ZoomAroundCentre(oldShown);
    // Reuses the zoomed copy that `ZoomAroundCentre` just built.
    editor.photo().ApplyPhotoAdjustments(true);
    st.mbBusy = false;
}

void PhotoTools::ZoomAroundCentre(QSize oldShown) {
    PhotoComposer& composer = editor.photo();
    PhotoManager& photo = photoState();
    // The zoomed copy is rebuilt first, so `shownSize` and the later composition agree with the
    // new factor.
    composer.ZoomPhoto();
    const QPoint offsets = PhotoGeometry::zoomedAroundCentre(
        QPoint(photo.ViewableBitmapLeft, photo.ViewableBitmapTop), composer.HoleRect().size(),
        oldShown, composer.shownSize());
    photo.ViewableBitmapLeft = static_cast<qint16>(offsets.x());
    photo.ViewableBitmapTop = static_cast<qint16>(offsets.y());
}

void PhotoTools::Turn(bool clockwise) {
    PhotoComposer& composer = editor.photo();
    PhotoManager& photo = photoState();
    editor.state().mUndos.Add(Undo::PhotoTurned, 0, photo.RotationFactor, photo.ViewableBitmapLeft,
                              photo.ViewableBitmapTop, 0, nullptr, QString(), QString());
    recordPhotoChange();
    // The offsets are computed from the shown size before the rotation changes, and the rotation
    // then moves by 90° either way.
    const QPoint offsets =
        PhotoGeometry::turnedOffsets(QPoint(photo.ViewableBitmapLeft, photo.ViewableBitmapTop),
                                     composer.HoleRect().size(), composer.shownSize(), clockwise);
    photo.ViewableBitmapLeft = static_cast<qint16>(offsets.x());
    photo.ViewableBitmapTop = static_cast<qint16>(offsets.y());
    photo.RotationFactor = PhotoManager::TurnedRotation(photo.RotationFactor, clockwise ? 90 : -90);
    composer.ApplyPhotoAdjustments(false);
}

void PhotoTools::Done() {
    EditorState& st = editor.state();
    editor.DeselectArt();
    editor.CloseToolPanel();
    browser.ClearMoreClipArt();
    // The records are kept; the pending art choices and the undo mark are reset.
    st.miPendingOccArt = st.miPendingStyleArt = -1;
    st.miUndoMark = 0;
}

void PhotoTools::Cancel() {
    EditorState& st = editor.state();
    // The user is asked only when records were added since the panel opened; answering No keeps
    // the panel open.
    if (st.mUndos.Count() > st.miUndoMark &&
        Dialogs::current().messageBox(Texts::at(150) + lineBreak + Texts::at(151), Dialogs::YesNo,
                                      QString()) != Dialogs::AnswerYes) {
        return;
    }
    if (st.mPhotoAtEditStart) {
        *Model().photoManager = *st.mPhotoAtEditStart;
    }
    editor.photo().ApplyPhotoAdjustments(false);
    editor.ReturnToTasks();
    // Drops exactly the records added since the mark; for example, a count of 7 with mark 4
    // removes the 3 newest.
    st.mUndos.RemoveNewest(st.mUndos.Count() - st.miUndoMark);
    st.miUndoMark = 0;
}
