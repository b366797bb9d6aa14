#include "platform/ProgramFiles.h"
#include "tests/common/TestSupport.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

// An installed tree (bin/ and share/tessaly/) that also holds a few files beside the program,
// as a build folder does.
TEST(ProgramFiles, BesideTheProgramFirstThenTheInstalledDataFolder) {
    TestEnvironment env;
    const QString root = env.folder.path();
    env.writeFile(QStringLiteral("usr/bin/Tessaly.db"), "beside");
    env.writeFile(QStringLiteral("usr/share/tessaly/Tessaly.db"), "installed");
    env.writeFile(QStringLiteral("usr/share/tessaly/Comic.ttf"), "installed");
    env.writeFile(QStringLiteral("usr/share/tessaly/disc/Quillon.hlp"), "installed");
    const QString bin = root + QStringLiteral("/usr/bin");
    const QString data = root + QStringLiteral("/usr/share/tessaly");
    const struct {
        const char* name;
        QString expected;
    } cases[] = {
        {"Tessaly.db", bin + QStringLiteral("/Tessaly.db")},
        {"Comic.ttf", data + QStringLiteral("/Comic.ttf")},
        {"disc", data + QStringLiteral("/disc")},
        {"Comicbd.ttf", bin + QStringLiteral("/Comicbd.ttf")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ProgramFiles::path(bin, QString::fromLatin1(c.name)), c.expected) << c.name;
    }
}

// The build folder keeps everything beside the programs, the tests included.
TEST(ProgramFiles, TheBuildFolderUsesTheFilesBesideTheProgram) {
    const QString bin = QCoreApplication::applicationDirPath();
    EXPECT_EQ(ProgramFiles::path(QStringLiteral("disc")), bin + QStringLiteral("/disc"));
    EXPECT_EQ(ProgramFiles::path(QStringLiteral("Tessaly.db")),
              bin + QStringLiteral("/Tessaly.db"));
}

} // namespace
