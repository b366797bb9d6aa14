/*
 * Keeps which message box to use, a label and a caption. When run, in the header, catches an
 * error, it calls fail with the error's description, and fail runs the undo action before showing
 * the label followed by the description.
 */
#include "shell/HandlerGuard.h"

#include "platform/Dialogs.h"

HandlerGuard::HandlerGuard(Box box, QString label, QString caption)
    : box(box), label(std::move(label)), caption(std::move(caption)) {}

HandlerGuard HandlerGuard::inProgramBox(QString label) {
    return {Box::Program, std::move(label), QString()};
}

HandlerGuard HandlerGuard::inSystemBox(QString label, QString caption) {
    return {Box::System, std::move(label), std::move(caption)};
}

HandlerGuard& HandlerGuard::onError(std::function<void()> undoing) {
    undo = std::move(undoing);
    return *this;
}

void HandlerGuard::fail(const QString& description) const {
    if (undo) {
        undo();
    }
    const QString message = label + description;
    // Program-box errors go through the program's message box; system-box errors go through the
    // plain message box under the caption.
    if (box == Box::Program) {
        Dialogs::current().messageBox(message, 0, QString());
    } else {
        Dialogs::current().plainMessage(message, caption);
    }
}
