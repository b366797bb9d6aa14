// The catalogue and the help file, missing or damaged: one clear message naming the file, and
// the program goes on.
#include "card/AppModel.h"
#include "core/Texts.h"
#include "platform/widgets/HelpViewer.h"
#include "shell/ShellDialogs.h"
#include "shell/Startup.h"
#include "tests/common/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

// Returns an empty array when the file cannot be opened; the tests read the built catalogue and
// help file through it.
QByteArray fileContent(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// name serves both as the trace label and as the file's base name; reported says whether a message
// must appear.
struct Case {
    const char* name;
    // A null content leaves the file missing.
    QByteArray content;
    bool reported;
};

TEST(UnreadableFiles, ACatalogueThatCannotBeReadIsReportedAtStartUp) {
    TestEnvironment env;
    const QByteArray good = fileContent(QStringLiteral(TESSALY_BIN_DIR "/Tessaly.db"));
    // The catalogue must exceed 16384 bytes, so cutting it to 8192 bytes truly removes rows.
    ASSERT_GT(good.size(), 16384);
    const Case cases[] = {
        {"missing", QByteArray(), true},
        {"empty", QByteArray(""), true},
        {"garbage", QByteArray(8192, '\x5a'), true},
        // The schema survives on the first pages; the rows are gone.
        {"truncated", good.left(8192), true},
        {"whole", good, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = env.path(QString::fromLatin1(c.name) + QStringLiteral(".db"));
        // A null content writes nothing, so "missing" has no file, while QByteArray("") is empty
        // but not null and gives a zero-length file.
        if (!c.content.isNull()) {
            env.writeFile(QFileInfo(path).fileName(), c.content);
        }
        // Each case puts a new DataManager on its own path before CheckCatalogue reads it.
        Model().dataManager = std::make_unique<DataManager>(path, BuiltDiscFolder());
        // Clears the recorded dialogs so each case sees only its own messages.
        env.dialogs.asked.clear();
        Startup::CheckCatalogue();
        if (c.reported) {
            // The message is text 2007, a \r\n break, then the full path of the file.
            EXPECT_EQ(env.dialogs.messages(),
                      QStringList{Texts::at(2007) + QStringLiteral("\r\n") + path});
        } else {
            EXPECT_TRUE(env.dialogs.asked.empty());
            EXPECT_FALSE(Model().dataManager->Occasions().isEmpty());
        }
    }
    // Drops the last case's manager so later tests do not find it in the model.
    Model().dataManager.reset();
}

// The program's dialogs with the message box answered here instead of on the screen.
class AnsweredShellDialogs : public ShellDialogs {
public:
    // Records the message and answers OK, so showHelp runs on without a window appearing.
    int messageBox(const QString& message, int, const QString&) override {
        shown.append(message);
        return AnswerOk;
    }
    QStringList shown;
};

TEST(UnreadableFiles, AHelpFileThatCannotBeReadIsReportedInsteadOfAnEmptyViewer) {
    TestEnvironment env;
    const Case cases[] = {
        {"missing", QByteArray(), true},
        {"empty", QByteArray(""), true},
        {"garbage", QByteArray("\x00\x01\xfe\xff binary", 12), true},
        {"no topics", QByteArray("Text before any topic line\r\n"), true},
        {"whole", fileContent(BuiltDiscFolder() + QStringLiteral("/Quillon.hlp")), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Deletes any viewer left by the previous case, so each case starts with none and a
        // reported case can check that none was made.
        delete HelpViewer::instance();
        const QString path = env.path(QString::fromLatin1(c.name) + QStringLiteral(".hlp"));
        if (!c.content.isNull()) {
            env.writeFile(QFileInfo(path).fileName(), c.content);
        }
        AnsweredShellDialogs dialogs;
        dialogs.showHelp(path, 131171);
        if (c.reported) {
            EXPECT_EQ(dialogs.shown, QStringList{Texts::at(2008) + QStringLiteral("\r\n") + path});
            // A report replaces the viewer: no empty viewer is created for an unreadable file.
            EXPECT_EQ(HelpViewer::instance(), nullptr);
        } else {
            EXPECT_TRUE(dialogs.shown.isEmpty());
            ASSERT_NE(HelpViewer::instance(), nullptr);
            EXPECT_TRUE(HelpViewer::instance()->isVisible());
            // A non-empty title shows that the viewer opened a topic from the whole file.
            EXPECT_FALSE(HelpViewer::instance()->currentTitle().isEmpty());
        }
    }
    delete HelpViewer::instance();
}

} // namespace
