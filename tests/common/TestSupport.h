#pragma once

#include "platform/Clock.h"
#include "platform/Registry.h"
#include "platform/ScriptedDialogs.h"

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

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
ToolRun
RunCardTool(const QStringList& arguments,
            const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());
