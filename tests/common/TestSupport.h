#pragma once

#include "platform/Clock.h"
#include "platform/Registry.h"
#include "platform/ScriptedDialogs.h"

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <memory>

#include <sys/resource.h>

// Gives a test its own settings file, scripted dialogs and a manual clock, and puts the
// previous ones back afterwards.
class TestEnvironment {
public:
    TestEnvironment();
    ~TestEnvironment();
    TestEnvironment(const TestEnvironment&) = delete;
    TestEnvironment& operator=(const TestEnvironment&) = delete;

    QString path(const QString& name) const { return folder.filePath(name); }
    // Writes a file (creating folders) and returns its path.
    QString writeFile(const QString& name, const QByteArray& content) const;

    QTemporaryDir folder;
    Registry registry;
    ScriptedDialogs dialogs;
    ManualClock clock;

private:
    Registry* previousRegistry;
    Dialogs* previousDialogs;
    Clock* previousClock;
};

// The disc that the build makes beside the program.
QString BuiltDiscFolder();

// What tessaly-card did when a test ran it as a process of its own.
struct ToolRun {
    int exitCode = -1; // -2 when it crashed
    QByteArray out;
    QByteArray err;
};
// Runs the built tessaly-card with arguments; a run that does not end within a minute is killed
// and fails the test.
// childSetup runs in the child before the tool starts (see FullDisk::applyInChild).
ToolRun
RunCardTool(const QStringList& arguments,
            const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment(),
            const std::function<void()>& childSetup = {});

// While it lives, a write that makes a file longer than the given size fails part-way, as on a
// full disk, in this process and in the processes it starts; no root and no special file
// system are needed. The signal the system sends at the limit is ignored meanwhile.
class FullDisk {
public:
    explicit FullDisk(rlim_t bytes);
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    // The same in a child process about to start (async-signal-safe).
    static void applyInChild(rlim_t bytes);

private:
    rlimit previousLimit{};
    void (*previousHandler)(int) = nullptr;
};

// While it lives, this process runs with an ordinary user's rights, so that a read-only file or
// folder refuses it even when the tests run as root. Does nothing for an ordinary user. The
// folders the test still reads must be open to others (see openToOthers).
class OrdinaryUser {
public:
    OrdinaryUser();
    ~OrdinaryUser();
    OrdinaryUser(const OrdinaryUser&) = delete;
    OrdinaryUser& operator=(const OrdinaryUser&) = delete;

    // Makes folder and everything under it readable, and folders enterable, by everyone.
    static void openToOthers(const QString& folder);
    // The user id root takes on: "nobody".
    static constexpr uid_t Nobody = 65534;

private:
    bool switched = false;
};
