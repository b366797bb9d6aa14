#pragma once

#include <QAccessible>
#include <QString>
#include <QStringList>
#include <QVector>
#include <ostream>

class QWidget;

// A control as screen readers and desktop test tools see it.
struct AccessibleControl {
    QString name;
    QAccessible::Role role;
    bool enabled = true;

    bool operator==(const AccessibleControl&) const = default;
};

void PrintTo(const AccessibleControl& control, std::ostream* out);
// Test failures show texts and lists of texts as text.
void PrintTo(const QString& text, std::ostream* out);

// Every shown control in the window's accessibility tree that a user operates: each one with an
// action other than taking the focus, each one that takes the keyboard focus, and every edit box,
// list, combo box, slider, check box and the like.
QVector<AccessibleControl> accessibleControls(QWidget* window);

// What a screen reader would stumble on among those controls: each one without a name, and each
// one whose role does not say what kind of control it is (a picture that can be pressed may be a
// graphic, a read-only text that takes the focus a static text). Empty when every control is
// fine.
QStringList accessibilityProblems(QWidget* window);

// Makes the window the active one, so that it has the keyboard.
void giveKeyboardTo(QWidget* window);
// Sends a key click where the keyboard sends it: to the focused control, else to the window.
void typeKey(QWidget* window, Qt::Key key);
// The names of the controls that Tab visits once round the window, from the first one that takes
// the focus when the window becomes active.
QStringList tabChain(QWidget* window);

// Presses the shown control named `name` through its "press" action, as a screen reader does;
// false when the window shows no such control.
bool pressAccessible(QWidget* window, const QString& name);
