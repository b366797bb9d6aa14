/*
 * Test helpers that swap process-wide services and limits and then restore them. TestEnvironment
 * installs its own registry, scripted dialogs and manual clock; FullDisk lowers the file size
 * limit; OrdinaryUser drops root's effective ids. Each captures the previous state when
 * constructed and puts it back in its destructor, so nested helpers unwind correctly as locals
 * destroyed in reverse order. The file also runs the built card tool as a child process and
 * collects its output.
 */
#include "tests/common/TestSupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <gtest/gtest.h>

#include <csignal>
#include <unistd.h>

TestEnvironment::TestEnvironment()
    : registry(folder.filePath(QStringLiteral("registry.json"))),
      previousRegistry(&Registry::current()), previousDialogs(&Dialogs::current()),
      previousClock(&Clock::current()) {
    Registry::setCurrent(&registry);
    Dialogs::setCurrent(&dialogs);
    Clock::setCurrent(&clock);
}

TestEnvironment::~TestEnvironment() {
    Registry::setCurrent(previousRegistry);
    Dialogs::setCurrent(previousDialogs);
    Clock::setCurrent(previousClock);
}

QString TestEnvironment::writeFile(const QString& name, const QByteArray& content) const {
    const QString filePath = folder.filePath(name);
    QDir().mkpath(QFileInfo(filePath).absolutePath());
    QFile file(filePath);
    // A file that cannot be opened is left unwritten, yet its path is still returned.
    if (file.open(QIODevice::WriteOnly)) {
        file.write(content);
    }
    return filePath;
}

QString BuiltDiscFolder() {
    return QStringLiteral(TESSALY_BIN_DIR "/disc");
}

ToolRun RunCardTool(const QStringList& arguments, const QProcessEnvironment& environment,
                    const std::function<void()>& childSetup) {
    QProcess process;
    process.setProcessEnvironment(environment);
    if (childSetup) {
        process.setChildProcessModifier(childSetup);
    }
    process.start(QStringLiteral(TESSALY_BIN_DIR "/tessaly-card"), arguments);
    ToolRun result;
    // A run that lasts longer than a minute is killed, and the returned ToolRun keeps exitCode -1
    // and empty output.
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        ADD_FAILURE() << "tessaly-card did not finish";
        return result;
    }
    // A crash reports -2 instead of an exit code.
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    return result;
}

FullDisk::FullDisk(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &previousLimit);
    // SIGXFSZ would otherwise end the process at the limit; with it ignored, the write fails with
    // an error instead.
    previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit is lowered; the hard limit is kept, so the destructor can raise the soft
    // one back.
    const rlimit limit{bytes, previousLimit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
}

FullDisk::~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &previousLimit);
    std::signal(SIGXFSZ, previousHandler);
}

void FullDisk::applyInChild(rlim_t bytes) {
    ::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
}

OrdinaryUser::OrdinaryUser() {
    if (geteuid() == 0) {
        // The group is changed first, since once the user id is no longer root the group cannot be
        // changed.
        switched = setegid(Nobody) == 0 && seteuid(Nobody) == 0;
        EXPECT_TRUE(switched) << "cannot act as an ordinary user";
    }
}

OrdinaryUser::~OrdinaryUser() {
    if (switched) {
        // Root's user id comes back first, because restoring the group needs it.
        EXPECT_EQ(seteuid(0), 0);
        EXPECT_EQ(setegid(0), 0);
    }
}

void OrdinaryUser::openToOthers(const QString& folder) {
    const QFileDevice::Permissions readable = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                              QFileDevice::ReadGroup | QFileDevice::ReadOther;
    const QFileDevice::Permissions enterable =
        readable | QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther;
    QFile::setPermissions(folder, enterable);
    QDirIterator entries(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QString entry = entries.next();
        // Folders also get execute bits so they can be entered; files only become readable by
        // others.
        QFile::setPermissions(entry, entries.fileInfo().isDir() ? enterable : readable);
    }
}
