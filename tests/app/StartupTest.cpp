/*
 * Checks the start-up steps. ReadCommandLine takes a picture format word in any letter case, a
 * debug switch or the path of an existing card, and RegisterHelpFile records the drive under the
 * Windows Help key. The font steps fill the family list and map design fonts to installed free
 * ones. One test starts the built program twice to check that the second start hands over to the
 * first and ends.
 */
#include "shell/Startup.h"
#include "core/AppState.h"
#include "tests/common/TestSupport.h"

#include <QFontInfo>
#include <QLocalSocket>
#include <QProcess>
#include <QProcessEnvironment>
#include <QUuid>
#include <gtest/gtest.h>

namespace {

// The saved copy is taken in the member initializer, before the body clears the three fields
// ReadCommandLine sets, and is written back on destruction.
struct AppStateGuard {
    AppState saved = App();
    AppStateGuard() {
        App().PrintToFileFormat.clear();
        App().DebugMode = false;
        App().CurrentCardFile.clear();
    }
    ~AppStateGuard() { App() = saved; }
};

} // namespace

TEST(Startup, CommandLineWordsInAnyLetterCase) {
    // Format words are stored upper-cased, _debug_ in any case sets DebugMode, and no word sets a
    // card file.
    const struct {
        const char* line;
        const char* format;
        bool debug;
    } cases[] = {{"jpg", "JPG", false}, {"BMP", "BMP", false}, {"Bmp", "BMP", false},
                 {"_debug_", "", true}, {"_DEBUG_", "", true}, {"", "", false}};
    for (const auto& c : cases) {
        TestEnvironment env;
        AppStateGuard guard;
        Startup::ReadCommandLine(QString::fromLatin1(c.line));
        EXPECT_EQ(App().PrintToFileFormat, QString::fromLatin1(c.format)) << c.line;
        EXPECT_EQ(App().DebugMode, c.debug) << c.line;
        EXPECT_EQ(App().CurrentCardFile, QString()) << c.line;
    }
}

TEST(Startup, CardPathIsTakenWhenTheFileExists) {
    TestEnvironment env;
    AppStateGuard guard;
    const QString card =
        env.writeFile(QStringLiteral("My Card.ocd"), "[Varno Tessaly Picture]\r\n");
    Startup::ReadCommandLine(card);
    EXPECT_EQ(App().CurrentCardFile, card);
}

TEST(Startup, MissingCardPathIsDroppedAfterTheTenSecondWait) {
    TestEnvironment env;
    AppStateGuard guard;
    Startup::ReadCommandLine(env.path(QStringLiteral("gone.ocd")));
    EXPECT_EQ(App().CurrentCardFile, QString());
    // The card is dropped only after the ten second wait on the environment's clock.
    EXPECT_GE(env.clock.elapsedMs(), 10000);
}

TEST(Startup, HelpFileIsRegisteredUnderTheWindowsKey) {
    TestEnvironment env;
    AppStateGuard guard;
    App().ApplicationDrive = QStringLiteral("/media/disc");
    Startup::RegisterHelpFile();
    EXPECT_EQ(env.registry.value({QStringLiteral("Software"), QStringLiteral("Microsoft"),
                                  QStringLiteral("Windows"), QStringLiteral("Help")},
                                 QStringLiteral("Quillon.hlp")),
              QStringLiteral("/media/disc"));
}

// A second start of the real program finds the first, asks it to come forward and ends.
TEST(Startup, SecondStartActivatesTheFirstAndEnds) {
    TestEnvironment env;
    const QString program = QStringLiteral(TESSALY_BIN_DIR "/tessaly");
    const QString name =
        QStringLiteral("tessaly-test-") + QUuid::createUuid().toString(QUuid::Id128);
    // Offscreen drawing, a unique instance name, and a registry and runtime folder inside the test
    // folder keep both processes apart from any other run.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("TESSALY_INSTANCE_NAME"), name);
    environment.insert(QStringLiteral("TESSALY_REGISTRY"),
                       env.path(QStringLiteral("registry.json")));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), env.folder.path());

    QProcess first;
    first.setProcessEnvironment(environment);
    first.start(program, {});
    ASSERT_TRUE(first.waitForStarted(10000));
    // Wait until the first listens for later starts.
    bool listening = false;
    // Probes up to 200 times, waiting up to 100 ms to connect and up to another 100 ms on the
    // first process after each failure.
    for (int attempt = 0; attempt < 200 && !listening; ++attempt) {
        QLocalSocket probe;
        probe.connectToServer(name);
        listening = probe.waitForConnected(100);
        if (!listening) {
            first.waitForFinished(100);
        }
    }
    ASSERT_TRUE(listening);

    QProcess second;
    second.setProcessEnvironment(environment);
    second.start(program, {});
    // The second must end on its own, normally, with code 0 and nothing on standard error, while
    // the first keeps running.
    ASSERT_TRUE(second.waitForFinished(20000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_TRUE(second.readAllStandardError().isEmpty());
    EXPECT_EQ(first.state(), QProcess::Running);

    // The first does not end by itself, so it is killed.
    first.kill();
    first.waitForFinished(10000);
}

TEST(Startup, DesignFontsDrawWithInstalledFreeFonts) {
    AppStateGuard guard;
    Startup::LoadFontFamilies();
    EXPECT_FALSE(App().FontFamilies.isEmpty());
    // removeDuplicates returns how many entries it removed, so 0 means the list had none.
    EXPECT_EQ(App().FontFamilies.removeDuplicates(), 0);
    for (const QString& family : App().FontFamilies) {
        EXPECT_FALSE(family.contains(QStringLiteral(" ["))) << family.toStdString();
    }
    Startup::InstallFonts();
    const struct {
        const char* design;
        const char* drawnWith;
    } cases[] = {{"Comic Sans MS", "Comic Neue"},
                 {"Arial", "Liberation Sans"},
                 {"MS Sans Serif", "Liberation Sans"},
                 {"Times New Roman", "Liberation Serif"}};
    // QFontInfo reports the family actually used, which must be the free font installed for each
    // design name.
    for (const auto& c : cases) {
        EXPECT_EQ(QFontInfo(QFont(QString::fromLatin1(c.design))).family(),
                  QString::fromLatin1(c.drawnWith))
            << c.design;
    }
}
