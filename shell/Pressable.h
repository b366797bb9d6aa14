#pragma once

#include <QAccessible>
#include <functional>

class QWidget;

// Lets screen readers and desktop test tools see a widget that reacts to clicks without being a
// button (a frame thumbnail, a style row) as what it is, and press it as a click would.
class Pressable {
public:
    // The widget takes `role` and a "press" action that runs `press` while it is enabled.
    static void expose(QWidget* widget, QAccessible::Role role, std::function<void()> press);
};
