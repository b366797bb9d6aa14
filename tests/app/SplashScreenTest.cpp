/*
 * Checks SplashScreen, a frameless picture with a version label that waits for a click, Return,
 * Space or Escape. It then hands over once to the welcome screen, or to the creation screen when
 * App().CurrentCardFile names a card that loads. The fixture saves App(), registers the splash
 * with two screens that only count their loads, and restores everything in TearDown.
 */
#include "shell/SplashScreen.h"
#include "card/AppModel.h"
#include "core/AppState.h"
#include "core/Twips.h"
#include "shell/Navigator.h"
#include "tests/common/TestSupport.h"

#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class RecordingScreen : public Screen {
public:
    explicit RecordingScreen(int id, int* loads) : Screen(id, 9510, 6825, 0), loads(loads) {}

protected:
    // Counts through a pointer into the fixture, so the tests can read the count after the screen
    // is gone.
    void Load() override { ++*loads; }

private:
    int* loads;
};

class SplashScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved = App();
        Navigator& navigator = Navigator::instance();
        navigator.reset();
        navigator.registerScreen(SplashScreenId, [] { return new SplashScreen; });
        navigator.registerScreen(WelcomeScreenId, [this] {
            return new RecordingScreen(WelcomeScreenId, &welcomeLoads);
        });
        navigator.registerScreen(CreationScreenId, [this] {
            return new RecordingScreen(CreationScreenId, &editorLoads);
        });
    }
    void TearDown() override {
        Navigator::instance().reset();
        // The valid-card test installs a DataManager; clearing it keeps it out of later tests.
        Model().dataManager.reset();
        App() = saved;
    }

    SplashScreen* show() {
        ShowScreen(SplashScreenId);
        // qobject_cast gives null when the current screen is not a SplashScreen, which the first
        // test checks.
        return qobject_cast<SplashScreen*>(Navigator::instance().CurrentScreen.data());
    }

    TestEnvironment env;
    AppState saved;
    int welcomeLoads = 0;
    int editorLoads = 0;
};

} // namespace

TEST_F(SplashScreenTest, BorderlessPictureWithTheVersion) {
    SplashScreen* splash = show();
    ASSERT_NE(splash, nullptr);
    EXPECT_EQ(splash->size(), Twips::size(7410, 5805));
    EXPECT_TRUE(splash->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(splash->versionLabel()->text(), QStringLiteral("Version 1.0"));
    EXPECT_EQ(splash->versionLabel()->geometry(), Twips::rect(4980, 5415, 2295, 255));
    EXPECT_TRUE(splash->waiting());
}

TEST_F(SplashScreenTest, ClickHandsOverAtOnceAndOnlyOnce) {
    SplashScreen* splash = show();
    QTest::mouseClick(splash, Qt::LeftButton);
    EXPECT_EQ(Navigator::instance().CurrentScreen->screenId(), WelcomeScreenId);
    EXPECT_FALSE(splash->waiting());
    // The second click comes before posted events are delivered. The single welcome load
    // afterwards shows it caused no second handover.
    QTest::mouseClick(splash, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(welcomeLoads, 1);
}

TEST_F(SplashScreenTest, EnterSpaceAndEscapeSkipTheWaitAsAClickDoes) {
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Space, Qt::Key_Escape}) {
        SCOPED_TRACE(key);
        // Each key gets a new splash, so three handovers give three welcome loads.
        SplashScreen* splash = show();
        QTest::keyClick(splash, key);
        EXPECT_EQ(Navigator::instance().CurrentScreen->screenId(), WelcomeScreenId);
        EXPECT_FALSE(splash->waiting());
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(welcomeLoads, 3);
}

TEST_F(SplashScreenTest, InvalidCommandLineCardLeadsToTheWelcomeScreenWithItsProblem) {
    // Plain text is not a card, so the welcome screen gets miLoadProblems set to 3 and the editor
    // is never loaded.
    App().CurrentCardFile = env.writeFile(QStringLiteral("notes.ocd"), "just some notes\r\n");
    SplashScreen* splash = show();
    QTest::mouseClick(splash, Qt::LeftButton);
    Screen* current = Navigator::instance().CurrentScreen;
    ASSERT_EQ(current->screenId(), WelcomeScreenId);
    EXPECT_EQ(current->property("miLoadProblems").toInt(), 3);
    EXPECT_EQ(editorLoads, 0);
}

TEST_F(SplashScreenTest, ValidCommandLineCardOpensInTheEditor) {
    // Drive and database point at the built disc, so the sample card loads its pictures and opens
    // in the creation screen.
    App().ApplicationDrive = BuiltDiscFolder();
    Model().dataManager = std::make_unique<DataManager>(
        QStringLiteral(TESSALY_BIN_DIR "/Tessaly.db"), BuiltDiscFolder());
    App().CurrentCardFile = BuiltDiscFolder() + QStringLiteral("/SamplePictureCards/Best Dad.ocd");
    SplashScreen* splash = show();
    QTest::mouseClick(splash, Qt::LeftButton);
    Screen* current = Navigator::instance().CurrentScreen;
    ASSERT_EQ(current->screenId(), CreationScreenId);
    EXPECT_TRUE(current->property("GetPhotoStuffFromFile").toBool());
    EXPECT_GT(Model().pictureObjects->Count(), 0);
    EXPECT_EQ(welcomeLoads, 0);
}
