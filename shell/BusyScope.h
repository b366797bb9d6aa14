#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <initializer_list>
#include <vector>

// Raises a screen's busy flags, and disables the widgets given, for the time of a handler; when
// the handler ends, however it ends, the flags are lowered and the widgets enabled again.
class BusyScope {
public:
    explicit BusyScope(std::initializer_list<std::reference_wrapper<bool>> flags,
                       std::initializer_list<QWidget*> disabled = {});
    ~BusyScope();
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

    // Leaves the flags raised and the widgets disabled: the handler has handed over to another
    // screen.
    void keepRaised() { kept = true; }

private:
    std::vector<std::reference_wrapper<bool>> flags;
    std::vector<QPointer<QWidget>> disabled;
    bool kept = false;
};
