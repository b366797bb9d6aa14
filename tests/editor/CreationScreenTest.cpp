/*
 * Tests the card editor screen as the Navigator shows it, on the built disc's catalogue that
 * EditorFixture loads, with dialogs answered from the test environment's scripted lists. Each test
 * starts a card with beginCard, may add clip art with addArt, then calls openEditor, which records
 * every percent the progress display emits while the screen loads. The tests then click, press
 * keys or call the editor, and check the model, the current screen and the questions put to the
 * dialogs. Scripted answers in messageAnswers or fileAnswers must be in place before the click
 * that asks.
 */
#include "screens/editor/CreationScreen.h"
#include "card/AppModel.h"
#include "card/CardReader.h"
#include "core/AppState.h"
#include "core/Texts.h"
#include "screens/editor/ArtView.h"
#include "screens/editor/CardCanvas.h"
#include "screens/editor/HoleOverlay.h"
#include "screens/editor/LoadingPanel.h"
#include "screens/editor/TaskPanel.h"
#include "screens/text/TextScreen.h"
#include "shell/Navigator.h"
#include "shell/PictureButton.h"
#include "shell/ProgressDisplay.h"
#include "tests/common/AccessibleControls.h"
#include "tests/common/TestSupport.h"
#include "tests/editor/EditorFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

// The editor on the built disc.
class CreationScreenTest : public EditorFixture {
protected:
    // Clip art of the style on the card, with the given index.
    void addArt(qint16 index, const QRect& twips) {
        // The index is wrapped onto the style's art names, so with four names index 9 takes the
        // second one (9 % 4 = 1).
        const QStringList art = Model().dataManager->TheSelectedArt();
        // The twips rectangle's left, top, width and height are passed through unchanged;
        // ObjectsAreRenumberedInStackingOrder compares the views to the same rectangles.
        Model().pictureObjects->Add(index, PictureObject::ArtObject, 0, 0, 1200, 900, false, 0,
                                    twips.x(), twips.y(), 0, twips.width(), twips.height(), nullptr,
                                    0, nullptr, art.at(index % art.size()), 0, 12);
    }

    // Shows the editor, noting every progress value it shows.
    CreationScreen* openEditor() {
        // The editor is fetched before it is shown, so the connection below exists before loading
        // emits its first percent.
        auto* editor =
            qobject_cast<CreationScreen*>(Navigator::instance().screen(CreationScreenId));
        // Cleared so that a second openEditor in the same test starts its list afresh.
        progress.clear();
        // Should screen() hand back the same editor on a later call, one more connection records
        // each value once more in a row, which progressSteps folds into one.
        QObject::connect(editor->progressDisplay(), &ProgressDisplay::percentShown,
                         [this](int percent) { progress.push_back(percent); });
        ShowScreen(CreationScreenId);
        return editor;
    }

    // The progress values without repeats.
    std::vector<int> progressSteps() const {
        // Only runs are folded: 1, 1, 40, 40, 60 gives 1, 40, 60, but 40, 60, 40 keeps all three.
        std::vector<int> steps;
        for (int percent : progress) {
            if (steps.empty() || steps.back() != percent) {
                steps.push_back(percent);
            }
        }
        return steps;
    }

    // Every percent shown since the last openEditor, in the order emitted.
    std::vector<int> progress;
};

TEST_F(CreationScreenTest, LoadingShowsItsProgressInSteps) {
    struct Case {
        int objects;
        std::vector<int> steps;
    };
    // The lists are exact; with objects, more steps appear between 1 and 96.
    const Case cases[] = {
        {0, {1, 40, 60, 96, 98}},
        {4, {1, 10, 15, 24, 42, 60, 78, 96, 98}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.objects);
        // Each pass leaves the editor first, so that it loads again from another screen as in
        // SetUp.
        ShowScreen(WelcomeScreenId);
        beginCard(0);
        for (int i = 0; i < c.objects; ++i) {
            // Objects sit 600 twips apart and are 900 wide, so neighbours overlap: the first spans
            // 300 to 1200, the second 900 to 1800.
            addArt(static_cast<qint16>(i), QRect(300 + 600 * i, 300, 900, 600));
        }
        CreationScreen* editor = openEditor();
        EXPECT_EQ(progressSteps(), c.steps);
        // After loading, the editor is no longer busy, its card and Save button show, the loading
        // panel is hidden and the navigator's progress owner is cleared.
        EXPECT_FALSE(editor->state().mbBusy);
        EXPECT_TRUE(editor->ImageSaveButton->isVisible());
        EXPECT_TRUE(editor->canvas().isVisible());
        EXPECT_FALSE(editor->loadingPanel().isVisible());
        EXPECT_EQ(Navigator::instance().ProgressOwner, nullptr);
    }
}

TEST_F(CreationScreenTest, ObjectsAreRenumberedInStackingOrder) {
    beginCard(0);
    // Indices 5, 0 and 9 are given out of order; after loading they must read 1, 2 and 3 in the
    // order added.
    addArt(5, QRect(100, 200, 900, 600));
    addArt(0, QRect(1000, 700, 800, 800));
    // Values like 2015 and 1007 would change if the view's rectangle were rebuilt from whole
    // pixels, which the comparison below would catch.
    addArt(9, QRect(2015, 1007, 1210, 905));
    const std::vector<QRect> rects = {
        {100, 200, 900, 600}, {1000, 700, 800, 800}, {2015, 1007, 1210, 905}};
    CreationScreen* editor = openEditor();
    const PictureObjects& objects = *Model().pictureObjects;
    ASSERT_EQ(objects.Count(), 3);
    EXPECT_EQ(editor->canvas().highestArtIndex(), 3);
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(objects.Item(n)->Index, n);
        // Lookup by the key for n must give the same object as position n.
        EXPECT_EQ(objects.Item(PictureObjects::KeyOf(static_cast<qint16>(n))), objects.Item(n));
        ArtView* view = editor->canvas().LEADArt(n);
        ASSERT_NE(view, nullptr);
        // The rectangle is kept to the twip, though the screen shows whole pixels.
        EXPECT_EQ(view->twipsRect(), rects[n - 1]);
        EXPECT_TRUE(view->isVisible());
        EXPECT_GT(view->control().BitmapWidth(), 0);
    }
    // Loading the card records nothing to undo.
    EXPECT_EQ(editor->state().mUndos.Count(), 0);
}

TEST_F(CreationScreenTest, CardAreaAndHoleFollowTheFramesLayout) {
    struct Case {
        const char* code;
        QRect area;
        QRect hole;
    };
    // The disc's frames are 465 x 233 and 167 x 340 pixels: a portrait card is a little lower.
    const Case cases[] = {
        {"F1", {2400, 1100, 6975, 3495}, {735, 675, 3210, 2030}},
        {"F2", {2400, 1100, 6975, 3495}, {660, 585, 2325, 2175}},
        {"F3", {2400, 1100, 6975, 3495}, {0, 0, 0, 0}},
        {"F5", {3200, 870, 2500, 5090}, {525, 525, 1470, 2325}},
        {"F6", {3200, 870, 2500, 5090}, {450, 465, 1605, 1740}},
        {"F7", {3200, 870, 2500, 5090}, {0, 0, 0, 0}},
    };
    // The frame number also indexes the cases, and the code check stops a pass at once if the
    // catalogue lists its frames in another order.
    for (int frame = 0; frame < 6; ++frame) {
        ShowScreen(WelcomeScreenId);
        beginCard(frame);
        const QString code = Model().dataManager->TheTemplateID().left(2);
        const Case& c = cases[frame];
        SCOPED_TRACE(code.toStdString());
        ASSERT_EQ(code, QString::fromUtf8(c.code));
        CreationScreen* editor = openEditor();
        // The landscape area of 6975 by 3495 twips is 465 by 233 pixels at 15 twips each.
        EXPECT_EQ(editor->canvas().twipsRect(), c.area);
        const EditorState& st = editor->state();
        EXPECT_EQ(QRect(st.mlHoleLeft, st.mlHoleTop, st.mlHoleWidth, st.mlHoleHeight), c.hole);
        // The overlay over the hole takes the same twips rectangle as the hole in the editor's
        // state; frames F3 and F7 have an empty hole.
        EXPECT_EQ(editor->canvas().lblInvisible()->twipsRect(), c.hole);
        // A card without a photo does not take the pointer over its hole.
        EXPECT_FALSE(editor->canvas().lblInvisible()->isVisible());
    }
}

TEST_F(CreationScreenTest, PictureTasksOnAFrameWithoutHoleSaySo) {
    // Frame 2 is F3, which the previous test shows has an empty hole.
    beginCard(2);
    CreationScreen* editor = openEditor();
    for (int task : {0, 1}) {
        // Each of the two picture tasks puts up one message with text 125.
        QTest::mouseClick(editor->tasks().CommandToDo(task), Qt::LeftButton);
    }
    ASSERT_EQ(env.dialogs.asked.size(), 2u);
    for (const auto& asked : env.dialogs.asked) {
        EXPECT_EQ(asked.text, Texts::at(125));
    }
    // Nothing changed, so the card still counts as saved, and the editor is not left busy.
    EXPECT_TRUE(Model().dataManager->SavedSinceChange());
    EXPECT_FALSE(editor->state().mbBusy);
}

TEST_F(CreationScreenTest, ChangeFrameTakesTheCardBackToTheStyleScreen) {
    beginCard(1);
    CreationScreen* editor = openEditor();
    // The template is changed behind the editor's back, so the check below shows the task restores
    // the frame the editor opened with.
    Model().dataManager->setTheTemplate(4);
    QTest::mouseClick(editor->tasks().CommandToDo(4), Qt::LeftButton);
    Screen* current = Navigator::instance().CurrentScreen;
    ASSERT_EQ(current->screenId(), DesignScreenId);
    // The style screen is told where it was reached from through a property.
    EXPECT_TRUE(current->property("ComingFromCreation").toBool());
    // The frame the editor was opened with.
    EXPECT_EQ(Model().dataManager->TheTemplate(), 1);
}

TEST_F(CreationScreenTest, MainMenuAsksAboutUnsavedWorkAndCancelStays) {
    beginCard(0);
    CreationScreen* editor = openEditor();
    // Marked unsaved so that the Main Menu button asks at all.
    Model().dataManager->setSavedSinceChange(false);
    // With answer 2 the editor stays on screen; the second click below, answered 7, leaves for the
    // welcome screen.
    env.dialogs.messageAnswers = {2};
    QTest::mouseClick(editor->ImageMainMenuButton, Qt::LeftButton);
    ASSERT_EQ(env.dialogs.asked.size(), 1u);
    EXPECT_EQ(env.dialogs.asked[0].text,
              QStringLiteral("You have not saved your work.\r\nDo you want to save it now?"));
    EXPECT_EQ(env.dialogs.asked[0].caption, QStringLiteral("Return to Main Menu"));
    EXPECT_EQ(Navigator::instance().CurrentScreen->screenId(), CreationScreenId);

    env.dialogs.messageAnswers = {7};
    QTest::mouseClick(editor->ImageMainMenuButton, Qt::LeftButton);
    EXPECT_EQ(Navigator::instance().CurrentScreen->screenId(), WelcomeScreenId);
}

TEST_F(CreationScreenTest, SaveWritesTheCardThatReadsBackTheSame) {
    beginCard(3);
    addArt(0, QRect(100, 200, 900, 600));
    addArt(1, QRect(400, 2015, 1000, 700));
    CreationScreen* editor = openEditor();
    // The save dialog's answer is a file in the test's own folder.
    const QString copy = env.path(QStringLiteral("copy.ocd"));
    env.dialogs.fileAnswers = {copy};
    QTest::mouseClick(editor->ImageSaveButton, Qt::LeftButton);
    ASSERT_TRUE(QFile::exists(copy));
    EXPECT_EQ(App().CurrentCardFile, copy);
    EXPECT_TRUE(Model().dataManager->SavedSinceChange());
    // Reading back uses CurrentCardFile, which now names the copy; the header reader returns 0
    // here.
    ASSERT_EQ(ReadCardHeader(), 0);
    ASSERT_TRUE(ReadCardObjects());
    ASSERT_EQ(Model().pictureObjects->Count(), 2);
    // The second object's odd top of 2015 twips survives the round trip unchanged.
    EXPECT_EQ(Model().pictureObjects->Item(2)->Top, 2015);
    EXPECT_EQ(Model().dataManager->TheTemplate(), 3);
}

TEST_F(CreationScreenTest, ExitAsksAndEndsOnYes) {
    beginCard(0);
    CreationScreen* editor = openEditor();
    // Answer 7 leaves the program running; answer 6 ends it once through the fixture's end
    // handler.
    env.dialogs.messageAnswers = {7};
    QTest::mouseClick(editor->CommandExit, Qt::LeftButton);
    EXPECT_EQ(ends, 0);
    env.dialogs.messageAnswers = {6};
    QTest::mouseClick(editor->CommandExit, Qt::LeftButton);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(env.dialogs.asked.back().text, Texts::at(136));
    EXPECT_EQ(env.dialogs.asked.back().caption, Texts::at(137));
}

TEST_F(CreationScreenTest, ACancelledPhotoSearchLeavesForTheWelcomeScreen) {
    // The card names a photo file that does not exist, so opening it raises the photo question.
    const QString card = env.writeFile(
        QStringLiteral("lost.ocd"),
        "[Varno Tessaly Picture]\r\nFileType = Varno Tessaly Picture\r\nOccasion = Birthday,BDAY"
        "\r\nStyle = Balloons,1001\r\nTemplate = 0\r\nPhoto = /no/such/photo.jpg\r\n");
    App().CurrentCardFile = card;
    ASSERT_EQ(ReadCardHeader(), 0);
    ASSERT_TRUE(ReadCardObjects());
    // The property makes the editor take its photo settings from the card just read.
    Navigator::instance().screen(CreationScreenId)->setProperty("GetPhotoStuffFromFile", true);
    // The scripted answer 2 to the photo question sets mbLeaveEditor.
    env.dialogs.messageAnswers = {2};
    CreationScreen* editor = openEditor();
    EXPECT_TRUE(editor->state().mbLeaveEditor);
    // The editor leaves later, from the event loop, so the test waits up to two seconds for the
    // welcome screen.
    EXPECT_TRUE(QTest::qWaitFor(
        [] { return Navigator::instance().CurrentScreen->screenId() == WelcomeScreenId; }, 2000));
}

} // namespace

namespace {

TEST_F(CreationScreenTest, ScreenReadersFindEveryControlByNameAndRole) {
    beginCard(0);
    addArt(0, QRect(300, 300, 900, 600));
    CreationScreen* editor = openEditor();
    const QVector<AccessibleControl> controls = accessibleControls(editor);
    // True when some accessible control has exactly this name and role.
    const auto has = [&controls](const QString& name, QAccessible::Role role) {
        return std::any_of(controls.begin(), controls.end(), [&](const AccessibleControl& c) {
            return c.name == name && c.role == role;
        });
    };
    // All twelve buttons must be found by their visible names with the Button role.
    for (const char* button :
         {"Delete", "Undo", "Help", "Exit", "Save", "Print", "Main Menu", "Add Picture...",
          "Edit Picture...", "Add/Edit Text...", "Add More Clip Art...", "Change Frame..."}) {
        EXPECT_TRUE(has(QString::fromUtf8(button), QAccessible::Button)) << button;
    }
    // Clip art on the card and in the palette is named by the art.
    const QString onCard = editor->canvas().LEADArt(1)->accessibleName();
    EXPECT_FALSE(onCard.isEmpty());
    EXPECT_TRUE(has(onCard, QAccessible::Graphic));
    // accessibilityProblems must report nothing for the whole editor.
    EXPECT_THAT(accessibilityProblems(editor), ::testing::IsEmpty());

    // Pressed as a screen reader does, the Undo button says there is nothing to undo.
    ASSERT_TRUE(pressAccessible(editor, QStringLiteral("Undo")));
    ASSERT_EQ(env.dialogs.asked.size(), 1u);
    EXPECT_EQ(env.dialogs.asked[0].text, Texts::at(123));
}

} // namespace

namespace {

// Fills the text dialog the editor opens next, as a person would, and presses OK; it looks for
// the dialog each time the event loop turns, since the dialog runs its own.
void answerTextDialog(const QString& font, const QString& text) {
    // A zero-interval timer fires every time an event loop turns, the dialog's own loop included,
    // so it finds the dialog while the click that opened it is still running.
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, font, text] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<TextScreen*>(window);
            if (dialog != nullptr && dialog->isVisible()) {
                // It stops and frees itself on the first visible dialog, so later dialogs are left
                // alone.
                poll->stop();
                poll->deleteLater();
                const int chosen = dialog->ComboFont->findText(font);
                dialog->ComboFont->setCurrentIndex(chosen);
                // setCurrentIndex does not emit activated, which Qt sends only for a user's
                // choice, so it is sent here for the dialog to react as to a person.
                Q_EMIT dialog->ComboFont->activated(chosen);
                dialog->shownBox()->setPlainText(text);
                QTest::mouseClick(dialog->ImageOKButton, Qt::LeftButton);
                return;
            }
        }
    });
    poll->start(0);
}

TEST_F(CreationScreenTest, ATypedTextIsSavedAndOpensAgainTheSame) {
    beginCard(0);
    CreationScreen* editor = openEditor();
    // Answering is set up before the click, since the click does not return until the dialog
    // closes; the newline makes the text two lines.
    answerTextDialog(QStringLiteral("Times New Roman"),
                     QStringLiteral("Joyeux No\u00EBl, Zo\u00EB\n\u0421 \u0434\u043D\u0451\u043C "
                                    "& Mutlu Y\u0131llar"));
    // Task 2 opens the text dialog.
    QTest::mouseClick(editor->tasks().CommandToDo(2), Qt::LeftButton);
    ASSERT_EQ(Model().pictureObjects->Count(), 1);
    const PictureObject typed = *Model().pictureObjects->Item(1);
    ASSERT_EQ(typed.PictureType, PictureObject::TextObject);
    ASSERT_EQ(typed.Text->Count(), 2);
    EXPECT_EQ(typed.FontName(), QStringLiteral("Times New Roman"));
    // The painted text is kept to compare, pixel for pixel, with the card opened again.
    const QImage shown = editor->canvas().LEADArt(1)->control().image();
    ASSERT_FALSE(shown.isNull());

    const QString file = env.path(QStringLiteral("greeting.ocd"));
    env.dialogs.fileAnswers = {file};
    QTest::mouseClick(editor->ImageSaveButton, Qt::LeftButton);
    QFile saved(file);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // Letters beyond Windows-1252 make the card a UTF-8 file.
    EXPECT_TRUE(saved.readAll().contains(QStringLiteral("Mutlu Y\u0131llar").toUtf8()));

    ShowScreen(WelcomeScreenId);
    ASSERT_EQ(ReadCardHeader(), 0);
    ASSERT_TRUE(ReadCardObjects());
    // The card read back is shown through the same path as one opened from a file.
    Navigator::instance().screen(CreationScreenId)->setProperty("GetPhotoStuffFromFile", true);
    CreationScreen* reopened = openEditor();
    ASSERT_EQ(Model().pictureObjects->Count(), 1);
    const PictureObject read = *Model().pictureObjects->Item(1);
    EXPECT_EQ(read.Text->toList(), typed.Text->toList());
    EXPECT_EQ(read.FontName(), typed.FontName());
    EXPECT_EQ(QRect(read.Left, read.Top, read.Width, read.Height),
              QRect(typed.Left, typed.Top, typed.Width, typed.Height));
    EXPECT_EQ(reopened->canvas().LEADArt(1)->control().image(), shown);
}

TEST_F(CreationScreenTest, TheKeysTabDeleteAndEnterReachTheWindowFromAnyControl) {
    beginCard(0);
    addArt(0, QRect(300, 300, 900, 600));
    addArt(1, QRect(1500, 300, 900, 600));
    CreationScreen* editor = openEditor();
    // The editor gets the keyboard so typeKey reaches it.
    giveKeyboardTo(editor);
    // The window's keys stay its own while a control has the focus.
    editor->ImagePrintButton->setFocus(Qt::TabFocusReason);
    // With the first art selected, Tab selects the second while the focus stays on the Print
    // button.
    editor->SelectArt(1);
    typeKey(editor, Qt::Key_Tab);
    ASSERT_NE(editor->SelectedArt(), nullptr);
    EXPECT_EQ(editor->SelectedArt()->index(), 2);
    EXPECT_EQ(QApplication::focusWidget(), editor->ImagePrintButton);

    // Return neither changes screen nor asks anything.
    typeKey(editor, Qt::Key_Return);
    EXPECT_EQ(Navigator::instance().CurrentScreen->screenId(), CreationScreenId);
    EXPECT_TRUE(env.dialogs.asked.empty());

    // Delete removes the selected art, leaving one, and clears the selection.
    typeKey(editor, Qt::Key_Delete);
    EXPECT_EQ(Model().pictureObjects->Count(), 1);
    EXPECT_EQ(editor->SelectedArt(), nullptr);

    // Ctrl+Tab walks the controls instead, and Space presses the focused one.
    editor->ImageMainMenuButton->setFocus(Qt::TabFocusReason);
    // Shift+Tab from Main Menu reaches Print, and Ctrl+Tab goes forward back to Main Menu.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), editor->ImagePrintButton);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(QApplication::focusWidget(), editor->ImageMainMenuButton);
    // Space presses the focused Main Menu button, which asks one question with caption 122.
    typeKey(editor, Qt::Key_Space);
    ASSERT_EQ(env.dialogs.asked.size(), 1u);
    EXPECT_EQ(env.dialogs.asked[0].caption, Texts::at(122));
}

} // namespace
