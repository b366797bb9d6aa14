#pragma once

#include "platform/ScriptedPrintEngine.h"
#include "shell/Screen.h"
#include "tests/common/TestSupport.h"

#include <QAccessible>
#include <QStringList>
#include <QVector>
#include <gtest/gtest.h>

class PrintIntroScreen;
class PrintWizard;
class QWidget;

// A screen the print screens lead to (the editor, or the other print screen) that only stands
// there.
class RecordingScreen : public Screen {
public:
    explicit RecordingScreen(int id) : Screen(id, 9510, 6825, 0) {}
};

// A control that screen readers find by name, with its role.
struct NamedControl {
    QString name;
    QAccessible::Role role;
    bool operator==(const NamedControl&) const = default;
};
void PrintTo(const NamedControl& control, std::ostream* out);

// The print screens with their own settings, scripted dialogs and the scripted print engine;
// the editor stands in as a recording screen.
class PrintScreensTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Registers the real screen for an id, or a recording one.
    static void useRealIntro();
    static void useRealWizard();
    static void useRecording(int id);

    PrintIntroScreen* showIntro();
    PrintWizard* showWizard(int whereToStart);
    static int currentId();
    static void flushDeletes();
    // A click in the middle of a widget, or at a point of it.
    static void click(QWidget* widget);
    static void click(QWidget* widget, const QPoint& at);
    // The named buttons, choices and boxes shown in the window.
    static QVector<NamedControl> namedControls(QWidget* window);
    void writePrinting(const QString& name, const QString& value);
    QString readPrinting(const QString& name) const;

    QStringList messages() const { return env.dialogs.messages(); }

    TestEnvironment env;
    ScriptedPrintEngine engine;
    int ends = 0;

private:
    QString savedDrive;
};
