/*
 * Checks Navigator, a single instance that builds registered screens by id, makes one current,
 * shows it and unloads the one before. RecordingScreen writes its loads, displays and destruction
 * to eventLog so the order of these steps can be compared. The fixture registers it for ids 1 to
 * 7, with an end handler that only counts. Further tests cover the quit question, the Escape key
 * and the progress bar owned by a screen.
 */
#include "shell/Navigator.h"
#include "core/Texts.h"
#include "core/Twips.h"
#include "shell/BusyCursor.h"
#include "shell/ProgressDisplay.h"
#include "shell/Screen.h"
#include "tests/common/TestSupport.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QStringList eventLog;

class RecordingScreen : public Screen {
public:
    // The caption test expects this screen to be 9510 by 6825 twips and to have a title ending in
    // Texts::at(400).
    explicit RecordingScreen(int id)
        : Screen(id, 9510, 6825, 400), progress(new ProgressDisplay(this)) {
        progress->setGeometry(Twips::rect(300, 300, 3030, 345));
    }
    ~RecordingScreen() override { eventLog << QStringLiteral("destroyed %1").arg(screenId()); }

    // Logs whether the previous screen is still visible at this point. The tests expect it hidden,
    // and not yet destroyed.
    void Display() override {
        // Whatever screen was current before must be hidden but not yet unloaded.
        const Screen* previous = Navigator::instance().PreviousScreen;
        eventLog << QStringLiteral("display %1 previous %2")
                        .arg(screenId())
                        .arg(previous == nullptr     ? QStringLiteral("none")
                             : previous->isVisible() ? QStringLiteral("visible")
                                                     : QStringLiteral("hidden"));
    }
    ProgressDisplay* progressDisplay() override { return progress; }

    using Screen::setBusy;
    using Screen::setLoading;
    // Counts the CancelRequested calls made by Escape. The using lines above make setBusy and
    // setLoading public so the Escape test can call them.
    int cancels = 0;

protected:
    // Logs visibility during Load. The expected "visible 0" shows that each screen loads before it
    // is shown.
    void Load() override {
        eventLog << QStringLiteral("load %1 visible %2").arg(screenId()).arg(isVisible());
    }
    void CancelRequested() override { ++cancels; }

private:
    ProgressDisplay* progress;
};

class NavigatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        eventLog.clear();
        Navigator& navigator = Navigator::instance();
        navigator.reset();
        // Only ids 1 to 7 exist, so ShowScreen(11) reaches no registered screen.
        for (int id = 1; id <= 7; ++id) {
            navigator.registerScreen(id, [id] { return new RecordingScreen(id); });
        }
        navigator.setEndHandler([this] { ++ends; });
    }
    void TearDown() override {
        Navigator::instance().reset();
        BusyCursorOff();
    }

    static RecordingScreen* current() {
        // The cast holds because every registered factory builds a RecordingScreen.
        return static_cast<RecordingScreen*>(Navigator::instance().CurrentScreen.data());
    }
    static void flushDeletes() {
        // Unloaded screens are deleted through posted deferred-delete events. Delivering them here
        // makes the destroyed entries appear and the QPointers go null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    TestEnvironment env;
    int ends = 0;
};

} // namespace

TEST_F(NavigatorTest, ShowScreenShowsTheNewScreenAndUnloadsTheOld) {
    ShowScreen(2);
    QPointer<Screen> welcome = Navigator::instance().CurrentScreen;
    ASSERT_TRUE(welcome);
    EXPECT_TRUE(welcome->isVisible());
    EXPECT_TRUE(welcome->isEnabled());
    ShowScreen(3);
    flushDeletes();
    EXPECT_TRUE(welcome.isNull());
    EXPECT_EQ(current()->screenId(), 3);
    EXPECT_TRUE(current()->isVisible());
    EXPECT_TRUE(Navigator::instance().PreviousScreen.isNull());
    EXPECT_FALSE(BusyCursorShown());
    // Screen 3 is loaded before screen 2 is destroyed, and neither screen logs a display.
    EXPECT_EQ(eventLog,
              (QStringList{QStringLiteral("load 2 visible 0"), QStringLiteral("load 3 visible 0"),
                           QStringLiteral("destroyed 2")}));
}

TEST_F(NavigatorTest, DisplayRunsForStyleAndEditorAfterOldIsHiddenBeforeItIsUnloaded) {
    ShowScreen(3);
    ShowScreen(4);
    ShowScreen(5);
    ShowScreen(6);
    flushDeletes();
    const QStringList displays = eventLog.filter(QStringLiteral("display"));
    // Screens 3 and 6 never log a display; only 4 and 5 do.
    EXPECT_EQ(displays, (QStringList{QStringLiteral("display 4 previous hidden"),
                                     QStringLiteral("display 5 previous hidden")}));
    // Display of 4 comes before screen 3 is destroyed.
    EXPECT_LT(eventLog.indexOf(QStringLiteral("display 4 previous hidden")),
              eventLog.indexOf(QStringLiteral("destroyed 3")));
}

TEST_F(NavigatorTest, EveryEntryStartsFromTheLoadHandler) {
    ShowScreen(2);
    ShowScreen(3);
    // Coming back to 2 builds and loads a new instance.
    ShowScreen(2);
    flushDeletes();
    EXPECT_EQ(eventLog.filter(QStringLiteral("load 2")).size(), 2);
}

TEST_F(NavigatorTest, CaptionIsPreparedBehindTheProgramTitle) {
    ShowScreen(3);
    EXPECT_EQ(current()->windowTitle(), Texts::at(2001) + Texts::at(400));
    EXPECT_FALSE(current()->windowIcon().isNull());
    EXPECT_EQ(current()->size(), Twips::size(9510, 6825));
}

TEST_F(NavigatorTest, ShowScreenElevenEndsWithoutAsking) {
    ShowScreen(4);
    QPointer<Screen> style = Navigator::instance().CurrentScreen;
    ShowScreen(11);
    flushDeletes();
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(style.isNull());
    EXPECT_TRUE(env.dialogs.asked.empty());
}

TEST_F(NavigatorTest, ClosingByTheUserAsksAndNoKeepsEverything) {
    ShowScreen(5);
    // Answer 7 keeps the screen open without ending the program; answer 6 below ends it once.
    env.dialogs.messageAnswers = {7};
    current()->close();
    EXPECT_TRUE(current()->isVisible());
    EXPECT_EQ(ends, 0);
    ASSERT_EQ(env.dialogs.asked.size(), 1u);
    EXPECT_EQ(env.dialogs.asked[0].text,
              QStringLiteral("Are you sure you want to quit the application?"));
    EXPECT_EQ(env.dialogs.asked[0].buttons, 52);
    EXPECT_EQ(env.dialogs.asked[0].caption, QStringLiteral("Exit"));

    env.dialogs.messageAnswers = {6};
    current()->close();
    EXPECT_EQ(ends, 1);
}

TEST_F(NavigatorTest, EscapeIsCancelExceptWhileLoadingOrBusy) {
    ShowScreen(3);
    RecordingScreen* screen = current();
    // The first Escape cancels once. The presses made while busy and while loading add nothing.
    QTest::keyClick(screen, Qt::Key_Escape);
    EXPECT_EQ(screen->cancels, 1);
    screen->setBusy(true);
    QTest::keyClick(screen, Qt::Key_Escape);
    screen->setBusy(false);
    screen->setLoading(true);
    QTest::keyClick(screen, Qt::Key_Escape);
    EXPECT_EQ(screen->cancels, 1);
}

TEST_F(NavigatorTest, ShowProgressDrawsOnTheOwnerOnly) {
    ShowProgress(50); // no owner: nothing happens
    ShowScreen(5);
    RecordingScreen* screen = current();
    ProgressDisplay* progress = screen->progressDisplay();
    Navigator::instance().ProgressOwner = screen;
    // 150 is shown as 100%, and the filled part spans the bar's width in twips less 30. For the
    // 3030 twip bar that is about 3000 at full and half of it at 50, with the text centred to
    // within half a twip.
    ShowProgress(150);
    EXPECT_EQ(progress->text(), QStringLiteral("100%"));
    EXPECT_EQ(progress->innerWidthTwips(), Twips::fromPixels(progress->width()) - 30);
    ShowProgress(50);
    EXPECT_EQ(progress->innerWidthTwips(), (Twips::fromPixels(progress->width()) - 30) / 2);
    const int textWidth =
        Twips::fromPixels(progress->fontMetrics().horizontalAdvance(QStringLiteral("50%")));
    EXPECT_NEAR(progress->textLeftTwips(), (Twips::fromPixels(progress->width()) - textWidth) / 2.0,
                0.5);
}
