/*
 * Tests the welcome screen as the Navigator shows it: its layout and caption, accessible names and
 * roles, keyboard focus, the About panel, and where each button leads. The fixture registers the
 * welcome screen and plain TargetScreen objects under the occasion and creation ids. It points the
 * application drive at a temporary folder, counts calls of the end handler, and restores the saved
 * application state afterwards. Dialogs are recorded by the test environment, so tests read what
 * was asked and set answers in advance.
 */
#include "screens/welcome/WelcomeScreen.h"
#include "core/AppState.h"
#include "core/Texts.h"
#include "core/Twips.h"
#include "shell/Navigator.h"
#include "shell/PictureButton.h"
#include "tests/common/AccessibleControls.h"
#include "tests/common/TestSupport.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

// Stands for the screens the welcome screen leads to.
class TargetScreen : public Screen {
public:
    // Tests only read the id back through screenId().
    explicit TargetScreen(int id) : Screen(id, 9510, 6825, 0) {}
};

class WelcomeScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The copy is restored in TearDown because tests change ApplicationDrive and
        // CurrentCardFile.
        saved = App();
        App().ApplicationDrive = env.path(QStringLiteral("disc"));
        Navigator& navigator = Navigator::instance();
        navigator.reset();
        navigator.registerScreen(WelcomeScreenId, [] { return new WelcomeScreen; });
        for (int id : {OccasionScreenId, CreationScreenId}) {
            // id is captured by value, so each factory builds a screen with its own id.
            navigator.registerScreen(id, [id] { return new TargetScreen(id); });
        }
        // Counting end-handler calls replaces ending the program; the Exit test reads ends.
        navigator.setEndHandler([this] { ++ends; });
    }
    void TearDown() override {
        Navigator::instance().reset();
        App() = saved;
    }

    WelcomeScreen* show() {
        ShowScreen(WelcomeScreenId);
        // qobject_cast gives nullptr when the current screen is not a WelcomeScreen.
        return qobject_cast<WelcomeScreen*>(Navigator::instance().CurrentScreen.data());
    }
    static int currentId() { return Navigator::instance().CurrentScreen->screenId(); }

    TestEnvironment env;
    AppState saved;
    int ends = 0;
};

} // namespace

TEST_F(WelcomeScreenTest, LaysOutItsControlsAndCaption) {
    WelcomeScreen* welcome = show();
    ASSERT_NE(welcome, nullptr);
    EXPECT_EQ(welcome->windowTitle(), Texts::at(2001) + QStringLiteral("Main Menu"));
    EXPECT_EQ(welcome->size(), Twips::size(7305, 5025));
    EXPECT_EQ(welcome->ImageExitButton->cell(), 50);
    EXPECT_EQ(welcome->ImageAboutButton->cell(), 5);
    // About mirrors Exit: as far from the left side as Exit's right edge is from the right side.
    EXPECT_EQ(welcome->ImageAboutButton->x(),
              welcome->width() - welcome->ImageExitButton->geometry().right() - 1);
    EXPECT_FALSE(welcome->Picture1->isVisible());
    // A negative x keeps the please-wait picture off the visible area until it is needed.
    EXPECT_LT(welcome->PicturePleaseWait->x(), 0);
}

TEST_F(WelcomeScreenTest, ScreenReadersFindEveryControlByItsNameAndRole) {
    WelcomeScreen* welcome = show();
    const QAccessibleInterface* window = QAccessible::queryAccessibleInterface(welcome);
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(window->text(QAccessible::Name), Texts::at(2001) + QStringLiteral("Main Menu"));
    const QVector<AccessibleControl> menu = {
        {QStringLiteral("Create a New Picture Card"), QAccessible::Button},
        {QStringLiteral("Open an Existing Picture Card"), QAccessible::Button},
        {QStringLiteral("See What You Can Do!"), QAccessible::Button},
        {QStringLiteral("About"), QAccessible::Button},
        {QStringLiteral("Exit"), QAccessible::Button},
        // The default button that Enter presses to close the About panel.
        {QStringLiteral("Close About"), QAccessible::Button},
    };
    // Unordered, because this test checks names and roles only; tab order has its own test.
    EXPECT_THAT(accessibleControls(welcome), ::testing::UnorderedElementsAreArray(menu));
    EXPECT_THAT(accessibilityProblems(welcome), ::testing::IsEmpty());

    QVector<AccessibleControl> withAbout = menu;
    // Opening About adds one more button, the panel itself.
    withAbout.append({QStringLiteral("Tessaly"), QAccessible::Button});
    QTest::mouseClick(welcome->ImageAboutButton, Qt::LeftButton);
    EXPECT_THAT(accessibleControls(welcome), ::testing::UnorderedElementsAreArray(withAbout));
    EXPECT_THAT(accessibilityProblems(welcome), ::testing::IsEmpty());
    EXPECT_EQ(
        QAccessible::queryAccessibleInterface(welcome->Picture1)->text(QAccessible::Description),
        QStringLiteral(
            "Picture cards for every occasion.\nMade with love for families everywhere."));
}

TEST_F(WelcomeScreenTest, ScreenReadersPressItsPictureButtonsAsAClickWould) {
    WelcomeScreen* welcome = show();
    ASSERT_TRUE(pressAccessible(welcome, QStringLiteral("About")));
    EXPECT_TRUE(welcome->Picture1->isVisible());
    // Pressing the panel's own button closes it.
    ASSERT_TRUE(pressAccessible(welcome, QStringLiteral("Tessaly")));
    EXPECT_FALSE(welcome->Picture1->isVisible());
    ASSERT_TRUE(pressAccessible(welcome, QStringLiteral("Create a New Picture Card")));
    EXPECT_EQ(currentId(), OccasionScreenId);
}

TEST_F(WelcomeScreenTest, TabGoesRoundTheMenuAndSpacePressesTheFocusedButton) {
    WelcomeScreen* welcome = show();
    // Tab order puts Exit before About, unlike the accessible list.
    EXPECT_EQ(tabChain(welcome), QStringList({QStringLiteral("Create a New Picture Card"),
                                              QStringLiteral("Open an Existing Picture Card"),
                                              QStringLiteral("See What You Can Do!"),
                                              QStringLiteral("Exit"), QStringLiteral("About")}));

    // About opened from the keyboard keeps Tab on its panel, which covers the menu, until Space
    // or Enter closes it.
    welcome->ImageAboutButton->setFocus(Qt::TabFocusReason);
    // Space on the focused About button opens the panel.
    typeKey(welcome, Qt::Key_Space);
    ASSERT_TRUE(welcome->Picture1->isVisible());
    for (int i = 0; i < 3; ++i) {
        typeKey(welcome, Qt::Key_Tab);
        // Each Tab keeps focus on the panel, so the hidden menu cannot be reached.
        EXPECT_EQ(QApplication::focusWidget(), welcome->Picture1);
    }
    typeKey(welcome, Qt::Key_Return);
    EXPECT_FALSE(welcome->Picture1->isVisible());
    // Closing the panel returns focus to the About button that opened it.
    EXPECT_EQ(QApplication::focusWidget(), welcome->ImageAboutButton);

    welcome->CreateNewCard->setFocus(Qt::TabFocusReason);
    typeKey(welcome, Qt::Key_Space);
    EXPECT_EQ(currentId(), OccasionScreenId);
}

TEST_F(WelcomeScreenTest, CreateNewCardGoesToTheOccasionScreen) {
    WelcomeScreen* welcome = show();
    QTest::mouseClick(welcome->CreateNewCard, Qt::LeftButton);
    EXPECT_EQ(currentId(), OccasionScreenId);
}

TEST_F(WelcomeScreenTest, ProblemOfACommandLineCardIsShownOnceAndForgotten) {
    App().CurrentCardFile = env.path(QStringLiteral("notacard.ocd"));
    // The property is set on the registered screen before it is shown; with 4 the message is the
    // not-a-card text.
    Navigator::instance().screen(WelcomeScreenId)->setProperty("miLoadProblems", 4);
    WelcomeScreen* welcome = show();
    EXPECT_EQ(env.dialogs.messages(),
              QStringList{QStringLiteral("This file is not a VARNO Picture Card.")});
    // Button set 0 is a plain OK box.
    EXPECT_EQ(env.dialogs.asked[0].buttons, 0);
    // Both the file name and the problem count are cleared, so the message does not appear again.
    EXPECT_EQ(App().CurrentCardFile, QString());
    EXPECT_EQ(welcome->loadProblems(), 0);
}

TEST_F(WelcomeScreenTest, CancelledOpenChangesNothingAndButtonsWorkAgain) {
    WelcomeScreen* welcome = show();
    QTest::mouseClick(welcome->OpenCard, Qt::LeftButton);
    // With no file answer set, the open dialog returns nothing and the screen does not change.
    ASSERT_EQ(env.dialogs.asked.size(), 1u);
    EXPECT_EQ(env.dialogs.asked[0].kind, QStringLiteral("open"));
    EXPECT_EQ(currentId(), WelcomeScreenId);
    // Not busy after the cancel, so the buttons respond again.
    EXPECT_FALSE(welcome->isBusy());
    QTest::mouseClick(welcome->CreateNewCard, Qt::LeftButton);
    EXPECT_EQ(currentId(), OccasionScreenId);
}

TEST_F(WelcomeScreenTest, OpeningAFileThatIsNotACardShowsTheMessageAndStays) {
    WelcomeScreen* welcome = show();
    // writeFile returns the path; the file has the card extension but plain text content.
    env.dialogs.fileAnswers = {env.writeFile(QStringLiteral("letter.ocd"), "Dear Grandma,\r\n")};
    QTest::mouseClick(welcome->OpenCard, Qt::LeftButton);
    EXPECT_EQ(env.dialogs.messages(),
              QStringList{QStringLiteral("This file is not a VARNO Picture Card.")});
    EXPECT_EQ(currentId(), WelcomeScreenId);
    EXPECT_FALSE(welcome->isBusy());
}

TEST_F(WelcomeScreenTest, ExitIsIgnoredWhileAboutIsShownAndNoGoesOn) {
    WelcomeScreen* welcome = show();
    QTest::mouseClick(welcome->ImageAboutButton, Qt::LeftButton);
    ASSERT_TRUE(welcome->Picture1->isVisible());
    EXPECT_TRUE(welcome->VersionNumber->isVisible());
    EXPECT_EQ(welcome->VersionNumber->text(), QStringLiteral("Version 1.0"));
    // While About is shown, Exit asks nothing.
    QTest::mouseClick(welcome->ImageExitButton, Qt::LeftButton);
    EXPECT_TRUE(env.dialogs.asked.empty());

    QTest::mouseClick(welcome->Picture1, Qt::LeftButton);
    EXPECT_FALSE(welcome->Picture1->isVisible());
    // The answer 7 to the quit question leaves ends at 0, while 6 below makes the end handler run.
    env.dialogs.messageAnswers = {7};
    QTest::mouseClick(welcome->ImageExitButton, Qt::LeftButton);
    ASSERT_EQ(env.dialogs.asked.size(), 1u);
    EXPECT_EQ(env.dialogs.asked[0].text,
              QStringLiteral("Would you like to quit this application?"));
    // Button set 4, the Yes/No set of the message box tests.
    EXPECT_EQ(env.dialogs.asked[0].buttons, 4);
    EXPECT_EQ(ends, 0);

    env.dialogs.messageAnswers = {6};
    QTest::mouseClick(welcome->ImageExitButton, Qt::LeftButton);
    EXPECT_EQ(ends, 1);
}

TEST_F(WelcomeScreenTest, EnterClosesTheAboutPanel) {
    WelcomeScreen* welcome = show();
    QTest::mouseClick(welcome->ImageAboutButton, Qt::LeftButton);
    QTest::keyClick(welcome, Qt::Key_Return);
    EXPECT_FALSE(welcome->Picture1->isVisible());
}

TEST_F(WelcomeScreenTest, DemonstrationRunsAndBlocksUntilItEnds) {
    const QString marker = env.path(QStringLiteral("demo-ran"));
    // A shell script in the disc's demonstration folder that creates the marker file when run.
    const QString script = env.writeFile(QStringLiteral("disc/What you can do/vimble"),
                                         "#!/bin/sh\ntouch '" + marker.toUtf8() + "'\n");
    // Owner execute permission is needed for the script to start.
    QFile::setPermissions(script, QFile::permissions(script) | QFileDevice::ExeOwner);
    WelcomeScreen* welcome = show();
    QTest::mouseClick(welcome->SeeWhatYouCanDo, Qt::LeftButton);
    // The click returns only after the program has ended; the please-wait picture stays a moment.
    EXPECT_TRUE(QFile::exists(marker));
    // After the run, the picture sits at (2670, 2610) twips instead of off screen.
    EXPECT_EQ(welcome->PicturePleaseWait->pos(), Twips::point(2670, 2610));
    EXPECT_TRUE(env.dialogs.asked.empty());
    // A second click while the picture shows does nothing.
    QFile::remove(marker);
    QTest::mouseClick(welcome->SeeWhatYouCanDo, Qt::LeftButton);
    // No marker appears, so the second click did not run the script.
    EXPECT_FALSE(QFile::exists(marker));
}

TEST_F(WelcomeScreenTest, MissingDemonstrationReportsASystemError) {
    WelcomeScreen* welcome = show();
    // No script exists under the disc folder, so starting it fails and the message names
    // WaitForProcessToEnd.
    QTest::mouseClick(welcome->SeeWhatYouCanDo, Qt::LeftButton);
    ASSERT_EQ(env.dialogs.asked.size(), 1u);
    EXPECT_EQ(
        env.dialogs.asked[0].text,
        QStringLiteral("There has been a critical system error. Utilities:WaitForProcessToEnd"));
    EXPECT_EQ(env.dialogs.asked[0].caption, QStringLiteral("System Error"));
}
