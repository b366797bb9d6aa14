#include "shell/ShellDialogs.h"

#include "core/AppState.h"
#include "shell/BusyCursor.h"
#include "shell/TsMsgBox.h"

int ShellDialogs::messageBox(const QString& message, int buttons, const QString& caption) {
    return TsMsgBox::Display(message, buttons, caption);
}

void ShellDialogs::beforeDialog() {
    BusyCursorOff();
}

QString ShellDialogs::defaultCaption() const {
    return App().ApplicationTitle;
}
