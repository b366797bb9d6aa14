#pragma once

#include <QAccessible>
#include <functional>
#include <optional>

class QWidget;

// Lets screen readers, desktop test tools and the keyboard reach a widget that reacts to clicks
// without being a button (a picture button, a frame thumbnail, a style row) and press it as a
// click would.
class Pressable {
public:
    // The widget takes `role` and a "press" action that runs `press` while it is enabled. It
    // also joins the Tab chain (a click still does not take the focus), shows a frame while it
    // has the focus, and Space presses it, on release as a push button does.
    static void expose(QWidget* widget, QAccessible::Role role, std::function<void()> press);
    // The same for what may be a choice or a toggle: screen readers also learn from `checked`
    // whether it is on, while it answers at all. Call checkedChanged when that changes.
    static void expose(QWidget* widget, QAccessible::Role role, std::function<void()> press,
                       std::function<std::optional<bool>()> checked);
    static void checkedChanged(QWidget* widget);
};
