#pragma once

#include "platform/ImagingError.h"

#include <QString>
#include <exception>
#include <functional>
#include <utility>

// Every event handler of a screen catches its own errors: the guard runs the handler, shows the
// description of an error that it lets out, after a fixed label naming the place when there is
// one, and the screen carries on.
class HandlerGuard {
public:
    // Shows errors in the program's message box, with an OK button.
    static HandlerGuard inProgramBox(QString label = {});
    // Shows errors in the system's plain message box under the caption ("" for the program's
    // title).
    static HandlerGuard inSystemBox(QString label = {}, QString caption = {});

    // Runs before an error is shown, to undo what the handler left half done.
    HandlerGuard& onError(std::function<void()> undo);

    // True when the handler ran to its end; false when it failed and its error was shown.
    template <class Handler> bool run(Handler&& handler) const;

private:
    enum class Box { Program, System };

    HandlerGuard(Box box, QString label, QString caption);
    void fail(const QString& description) const;

    Box box;
    QString label;
    QString caption;
    std::function<void()> undo;
};

template <class Handler> bool HandlerGuard::run(Handler&& handler) const {
    try {
        std::forward<Handler>(handler)();
        return true;
    } catch (const ImagingError& error) {
        fail(error.description());
    } catch (const std::exception& error) {
        fail(QString::fromUtf8(error.what()));
    }
    return false;
}
