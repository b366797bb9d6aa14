/*
 * Carries out the editor's Print button. It refuses while the editor is busy and locks tab moves.
 * It then checks for a print destination and settles a missing photo. Under a busy cursor it
 * repaints the art, lets pending events run, and covers the window with a still picture of itself.
 * Finally it hands the card snapshot and set-up values to the shared print state and shows the
 * print introduction. Each exit that gives up after the lock unlocks tab moves again; the paths
 * that go on to print leave them locked.
 */
#include "screens/editor/PrintPreparation.h"

#include "card/AppModel.h"
#include "core/Texts.h"
#include "platform/Dialogs.h"
#include "platform/PixelOperations.h"
#include "printing/PrintState.h"
#include "printing/PrinterAlignment.h"
#include "screens/editor/CardCanvas.h"
#include "screens/editor/CardEditor.h"
#include "screens/editor/EditorState.h"
#include "screens/editor/PhotoComposer.h"
#include "shell/BusyCursor.h"
#include "shell/Navigator.h"

#include <QCoreApplication>
#include <QLabel>
#include <QWidget>

namespace {

constexpr int noPrinterText = 609;
constexpr int addPictureTask = 0;
// A quarter turn counter-clockwise, hundredths of a degree.
constexpr int quarterTurnBack = -9000;

void letEventsRun() {
    QCoreApplication::processEvents();
}

} // namespace

PrintPreparation::PrintPreparation(CardEditor& editor, QWidget& window, QLabel& cover)
    : editor(editor), window(window), cover(cover) {}

void PrintPreparation::ImagePrintButtonClick() {
    EditorState& st = editor.state();
    if (st.mbBusy) {
        return;
    }
    st.mbTabLocked = true;
    editor.DeselectArt();
    if (!PrinterAlignment::AnyDestination()) {
        Dialogs::current().messageBox(Texts::at(noPrinterText), Dialogs::Ok, QString());
        st.mbTabLocked = false;
        return;
    }
    if (!settleMissingPhoto()) {
        return;
    }
    BusyCursorOn();
    editor.canvas().RepaintAllArt(*Model().pictureObjects);
    // Lets the repaint reach the screen before coverWindow grabs the window, so the cover shows
    // the repainted art.
    letEventsRun();
    coverWindow();
    Printing().CardSnapshot = cardSnapshot();
    Printing().setup = setupValues();
    ShowScreen(PrintIntroScreenId);
    BusyCursorOff();
}

bool PrintPreparation::settleMissingPhoto() {
    EditorState& st = editor.state();
    // No question is asked when a photo is in process or when the card has no hole (hole width 0).
    if (!Model().photoManager->PhotoInProcess.trimmed().isEmpty() || st.mlHoleWidth == 0) {
        return true;
    }
    const int answer =
        Dialogs::current().messageBox(editor.NoPictureMessage(), Dialogs::YesNoCancel, QString());
    if (answer == Dialogs::AnswerCancel) {
        st.mbTabLocked = false;
        return false;
    }
    if (answer == Dialogs::AnswerYes) {
        st.mbTabLocked = false;
        editor.PressTaskButton(addPictureTask);
        return false;
    }
    // Answering No means printing without a photo. The window is repainted at once, before it is
    // grabbed for the cover.
    window.repaint();
    return true;
}

void PrintPreparation::coverWindow() {
    cover.setGeometry(window.rect());
    cover.setPixmap(window.grab());
    cover.raise();
    cover.show();
}

QImage PrintPreparation::cardSnapshot() const {
    QImage card = editor.canvas().grab().toImage();
    // With a ratio of 1, the snapshot's size is its pixel size, whatever the screen's scale.
    card.setDevicePixelRatio(1);
    // A square card counts as landscape and is returned unturned.
    if (card.width() >= card.height()) {
        return card;
    }
    // The turn is 90 degrees counter-clockwise, so a 300 x 500 portrait comes back as 500 x 300.
    return PixelOperations::rotated(card, quarterTurnBack, true, Qt::black);
}

PrintSetup PrintPreparation::setupValues() const {
    const CardCanvas& card = editor.canvas();
    PhotoComposer& photo = editor.photo();
    PrintSetup setup;
    setup.PrintTemplateFile = card.control().BitmapDataPath();
    setup.ScreenCardWidth = card.cardWidth();
    setup.ScreenCardHeight = card.cardHeight();
    // The hole sizes are filled only for a card with a hole; otherwise they keep PrintSetup's
    // defaults.
    if (editor.state().mlHoleWidth != 0) {
        const QRect hole = photo.frameHole();
        setup.ScreenHoleWidth = hole.width();
        setup.ScreenHoleHeight = hole.height();
    }
    // Values of an earlier Print never carry over: a card the editor shows without a photo
    // prints without one.
    if (photo.showsPhoto()) {
        const QSize shown = photo.shownSize();
        setup.ScreenPhotoWidth = shown.width();
        setup.ScreenPhotoHeight = shown.height();
    }
    return setup;
}
