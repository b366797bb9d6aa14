/*
 * Walks a window's accessibility tree to list the controls a user operates, to report those a
 * screen reader would stumble on, and to drive the window through keyboard focus and press actions
 * as assistive tools do. forEachShownControl is the shared walk: depth first, skipping invisible
 * children together with everything below them, and visiting each operable node before its
 * descendants, so results come out in tree order. A node is operable if it has a press-like
 * action, takes the keyboard focus, or has one of a fixed set of control roles. The keyboard
 * helpers make the window active before any key is sent.
 */
#include "tests/common/AccessibleControls.h"

#include <QAccessibleInterface>
#include <QApplication>
#include <QMetaEnum>
#include <QTest>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Kinds of control that a user operates by nature, even without an action of their own.
bool isControlRole(QAccessible::Role role) {
    // Only the roles listed here count. Any other role, such as Graphic or StaticText, is operable
    // only through an action other than focusing, or through focusability.
    switch (role) {
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::SpinBox:
    case QAccessible::Slider:
    case QAccessible::Dial:
    case QAccessible::ScrollBar:
    case QAccessible::List:
    case QAccessible::ListItem:
    case QAccessible::Table:
    case QAccessible::Cell:
    case QAccessible::Tree:
    case QAccessible::TreeItem:
    case QAccessible::PageTab:
    case QAccessible::PageTabList:
    case QAccessible::Link:
    case QAccessible::MenuItem:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
        return true;
    default:
        return false;
    }
}

bool hasPressAction(QAccessibleInterface* node) {
    QAccessibleActionInterface* actions = node->actionInterface();
    if (actions == nullptr) {
        return false;
    }
    QStringList names = actions->actionNames();
    // Taking the focus does not count as operating a control, so a node whose only action is
    // setFocus has no press action.
    names.removeAll(QAccessibleActionInterface::setFocusAction());
    return !names.isEmpty();
}

// A control a user operates: one with an action besides taking the focus, one that takes the
// keyboard focus, or one of the kinds above.
bool isOperable(QAccessibleInterface* node) {
    return hasPressAction(node) || node->state().focusable || isControlRole(node->role());
}

void forEachShownControl(QAccessibleInterface* node,
                         const std::function<void(QAccessibleInterface*)>& visit) {
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface* child = node->child(i);
        // What lies in a hidden part of the window is hidden too.
        if (child == nullptr || child->state().invisible) {
            continue;
        }
        if (isOperable(child)) {
            visit(child);
        }
        // The walk goes on below every visible node, operable or not, so a list and each of its
        // items are both visited.
        forEachShownControl(child, visit);
    }
}

QString roleName(QAccessible::Role role) {
    return QString::fromLatin1(QMetaEnum::fromType<QAccessible::Role>().valueToKey(role));
}

QString describe(QAccessibleInterface* node) {
    const QObject* object = node->object();
    // Items without a QObject of their own, such as entries of a list, are described by their
    // parent's class.
    QString where =
        object != nullptr
            ? QString::fromLatin1(object->metaObject()->className())
            : QStringLiteral("item of ") +
                  QString::fromLatin1(node->parent()->object()->metaObject()->className());
    if (object != nullptr && !object->objectName().isEmpty()) {
        where += QLatin1Char(' ') + object->objectName();
    }
    // For example: Button "OK" (QPushButton okButton).
    return QStringLiteral("%1 \"%2\" (%3)")
        .arg(roleName(node->role()), node->text(QAccessible::Name), where);
}

} // namespace

void PrintTo(const AccessibleControl& control, std::ostream* out) {
    *out << '{' << control.name.toStdString() << ", " << roleName(control.role).toStdString()
         << (control.enabled ? "" : ", disabled") << '}';
}

void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

QVector<AccessibleControl> accessibleControls(QWidget* window) {
    QVector<AccessibleControl> controls;
    forEachShownControl(QAccessible::queryAccessibleInterface(window),
                        [&controls](QAccessibleInterface* control) {
                            // enabled is the inverse of the disabled state, so two controls
                            // compare equal only when name, role and enabled all match.
                            controls.append({control->text(QAccessible::Name), control->role(),
                                             !control->state().disabled});
                        });
    return controls;
}

QStringList accessibilityProblems(QWidget* window) {
    QStringList problems;
    forEachShownControl(
        QAccessible::queryAccessibleInterface(window), [&problems](QAccessibleInterface* control) {
            // A name made only of whitespace counts as missing.
            if (control->text(QAccessible::Name).trimmed().isEmpty()) {
                problems.append(describe(control) + QStringLiteral(": no name"));
            }
            const QAccessible::Role role = control->role();
            // A picture that can be pressed is a graphic, a text to read through with the keys a
            // static text; any other role must say what kind of control it is.
            const bool pressableGraphic = role == QAccessible::Graphic && hasPressAction(control);
            const bool textToRead = role == QAccessible::StaticText && control->state().readOnly &&
                                    control->state().focusable;
            // One control can earn both problems, so it may add two lines.
            if (!isControlRole(role) && !pressableGraphic && !textToRead) {
                problems.append(describe(control) + QStringLiteral(": not the role of a control"));
            }
        });
    return problems;
}

void giveKeyboardTo(QWidget* window) {
    window->activateWindow();
    QApplication::setActiveWindow(window);
    // A window that does not become active is recorded as a failure without stopping the test.
    if (!QTest::qWaitForWindowActive(window)) {
        ADD_FAILURE() << "the window does not become active";
    }
}

void typeKey(QWidget* window, Qt::Key key) {
    QWidget* focused = QApplication::focusWidget();
    // When the focus lies outside this window, the window itself gets the key instead of that
    // control.
    QTest::keyClick(focused != nullptr && window->isAncestorOf(focused) ? focused : window, key);
}

QStringList tabChain(QWidget* window) {
    giveKeyboardTo(window);
    QStringList names;
    // The first focused control is both the start and the end of the chain: coming back to it
    // closes the round.
    QWidget* first = QApplication::focusWidget();
    if (first == nullptr || !window->isAncestorOf(first)) {
        return names;
    }
    // A chain longer than any window's would be a focus that never comes back round.
    for (int step = 0; step < 100; ++step) {
        // The name is read before each Tab, so the first control is listed once, at the start.
        // Example: focus on A, Tab to B, Tab back to A gives [A, B].
        names.append(QAccessible::queryAccessibleInterface(QApplication::focusWidget())
                         ->text(QAccessible::Name));
        typeKey(window, Qt::Key_Tab);
        if (QApplication::focusWidget() == first) {
            return names;
        }
    }
    ADD_FAILURE() << "Tab does not come back to the first control";
    return names;
}

bool pressAccessible(QWidget* window, const QString& name) {
    QAccessibleInterface* found = nullptr;
    forEachShownControl(QAccessible::queryAccessibleInterface(window),
                        [&found, &name](QAccessibleInterface* control) {
                            // Only the first match in tree order is kept, and a control whose only
                            // action is taking the focus is never chosen.
                            if (found == nullptr && hasPressAction(control) &&
                                control->text(QAccessible::Name) == name) {
                                found = control;
                            }
                        });
    if (found == nullptr) {
        return false;
    }
    // hasPressAction has already shown that this node's action interface is present.
    found->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    return true;
}
