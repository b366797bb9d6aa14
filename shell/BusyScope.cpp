/*
 * The constructor disables the given widgets and raises the flags, and the destructor undoes both
 * unless keepRaised was called.
 */
#include "shell/BusyScope.h"

BusyScope::BusyScope(std::initializer_list<std::reference_wrapper<bool>> raised,
                     std::initializer_list<QWidget*> widgets)
    : flags(raised), disabled(widgets.begin(), widgets.end()) {
    for (QWidget* widget : widgets) {
        widget->setEnabled(false);
    }
    for (bool& flag : flags) {
        flag = true;
    }
}

BusyScope::~BusyScope() {
    if (kept) {
        return;
    }
    // A QPointer entry becomes null when its widget is destroyed in the meantime, and such entries
    // are skipped.
    for (const QPointer<QWidget>& widget : disabled) {
        if (widget) {
            widget->setEnabled(true);
        }
    }
    for (bool& flag : flags) {
        flag = false;
    }
}
