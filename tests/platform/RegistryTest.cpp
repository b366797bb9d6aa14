#include "platform/Registry.h"
#include "tests/common/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

TEST(Registry, KeepsValuesAcrossInstancesAndCreatesMissingKeys) {
    TestEnvironment env;
    const QStringList key{QStringLiteral("Software"), QStringLiteral("VARNO"),
                          QStringLiteral("Deep")};
    EXPECT_FALSE(env.registry.keyExists(key));
    EXPECT_TRUE(env.registry.setValue(key, QString(), QStringLiteral("value")));
    EXPECT_TRUE(env.registry.keyExists({QStringLiteral("Software"), QStringLiteral("VARNO")}));

    Registry again(env.registry.filePath());
    EXPECT_EQ(again.value(key, QString()), QStringLiteral("value"));
    EXPECT_FALSE(again.value(key, QStringLiteral("other")).has_value());
    EXPECT_TRUE(again.createKey({QStringLiteral("Empty")}));
    EXPECT_TRUE(again.keyExists({QStringLiteral("Empty")}));
    EXPECT_FALSE(again.value({QStringLiteral("Empty")}, QString()).has_value());
}

TEST(Registry, NamedValuesKeepTheirOrder) {
    TestEnvironment env;
    const QStringList key{QStringLiteral("Fonts")};
    env.registry.setValue(key, QStringLiteral("b"), QStringLiteral("2"));
    env.registry.setValue(key, QStringLiteral("a"), QStringLiteral("1"));
    env.registry.setValue(key, QStringLiteral("b"), QStringLiteral("3"));
    EXPECT_EQ(env.registry.valueNames(key),
              (QStringList{QStringLiteral("b"), QStringLiteral("a")}));
    EXPECT_EQ(env.registry.value(key, QStringLiteral("b")), QStringLiteral("3"));
}

TEST(Registry, DamagedFileReadsEmptyAndIsKeptAside) {
    TestEnvironment env;
    const QString path = env.writeFile(QStringLiteral("damaged.json"), "{ this is not json");
    Registry registry(path);
    EXPECT_FALSE(registry.keyExists({QStringLiteral("Software")}));
    EXPECT_TRUE(registry.setValue({QStringLiteral("Software")}, QString(), QStringLiteral("new")));
    EXPECT_EQ(registry.value({QStringLiteral("Software")}, QString()), QStringLiteral("new"));

    const QStringList kept =
        QDir(env.folder.path()).entryList({QStringLiteral("damaged.json.damaged-*")});
    ASSERT_EQ(kept.size(), 1);
    QFile aside(env.path(kept.first()));
    ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
    EXPECT_EQ(aside.readAll(), QByteArray("{ this is not json"));
}

// A store that cannot be written reports each failed write at once, keeps what it holds and
// still answers reads; nothing waits, nothing crashes.
TEST(Registry, UnwritableStoreReportsFailureAndKeepsItsValues) {
    TestEnvironment env;
    OrdinaryUser::openToOthers(env.folder.path());
    const QStringList key{QStringLiteral("Software"), QStringLiteral("Files")};
    const auto storeWithValue = [&](const QString& name) {
        const QString path = env.path(name);
        QDir().mkpath(QFileInfo(path).absolutePath());
        Registry(path).setValue(key, QString(), QStringLiteral("kept"));
        OrdinaryUser::openToOthers(env.folder.path());
        return path;
    };
    const QFileDevice::Permissions readOnly = QFileDevice::ReadOwner | QFileDevice::ReadOther;
    enum class Trouble { None, FullDisk, OrdinaryUser };
    struct Case {
        const char* name;
        std::function<QString()> store;
        Trouble trouble;
        bool keepsValue;
    };
    const Case cases[] = {
        {"below a plain file",
         [&] {
             return env.writeFile(QStringLiteral("plainfile"), "x") +
                    QStringLiteral("/below/registry.json");
         },
         Trouble::None, false},
        {"read-only file",
         [&] {
             const QString path = storeWithValue(QStringLiteral("file/registry.json"));
             QFile::setPermissions(path, readOnly);
             // The folder takes the lock and a new file; only the store itself is read-only.
             QFile::setPermissions(env.path(QStringLiteral("file")),
                                   QFileDevice::Permissions(0x7777));
             return path;
         },
         Trouble::OrdinaryUser, true},
        {"read-only folder",
         [&] {
             const QString path = storeWithValue(QStringLiteral("folder/registry.json"));
             QFile::setPermissions(env.path(QStringLiteral("folder")),
                                   readOnly | QFileDevice::ExeOwner | QFileDevice::ExeOther);
             return path;
         },
         Trouble::OrdinaryUser, true},
        {"full disk", [&] { return storeWithValue(QStringLiteral("full/registry.json")); },
         Trouble::FullDisk, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Registry registry(c.store());
        QFile file(registry.filePath());
        const QByteArray before = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        file.close();
        std::optional<FullDisk> full;
        std::optional<OrdinaryUser> ordinary;
        if (c.trouble == Trouble::FullDisk) {
            full.emplace(before.size());
        } else if (c.trouble == Trouble::OrdinaryUser) {
            ordinary.emplace();
        }
        const QString longer(200, QLatin1Char('w'));
        EXPECT_FALSE(registry.setValue(key, QString(), longer));
        EXPECT_FALSE(registry.createKey({QStringLiteral("New")}));
        if (c.keepsValue) {
            EXPECT_EQ(registry.value(key, QString()), QStringLiteral("kept"));
        }
        ordinary.reset();
        full.reset();
        ASSERT_TRUE(file.open(QIODevice::ReadOnly) || before.isEmpty());
        EXPECT_EQ(file.readAll(), before);
    }
}

// Two processes write different settings at the same moment: neither write is lost.
TEST(Registry, ConcurrentWritersFromTwoProcessesLoseNothing) {
    TestEnvironment env;
    const QString file = env.path(QStringLiteral("shared.json"));
    const QString tool = QStringLiteral(TESSALY_BIN_DIR "/registry-writer");
    ASSERT_TRUE(QFile::exists(tool));
    QProcess first;
    QProcess second;
    first.start(tool, {file, QStringLiteral("First"), QStringLiteral("40")});
    second.start(tool, {file, QStringLiteral("Second"), QStringLiteral("40")});
    ASSERT_TRUE(first.waitForFinished(60000));
    ASSERT_TRUE(second.waitForFinished(60000));
    EXPECT_EQ(first.exitCode(), 0);
    EXPECT_EQ(second.exitCode(), 0);

    Registry registry(file);
    for (int i = 0; i < 40; ++i) {
        EXPECT_EQ(registry.value({QStringLiteral("First"), QString::number(i)}, QString()),
                  QString::number(i));
        EXPECT_EQ(registry.value({QStringLiteral("Second"), QString::number(i)}, QString()),
                  QString::number(i));
    }
}
