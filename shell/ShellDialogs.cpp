/*
 * Sends the program's messages through TsMsgBox, checks help files before opening them, and turns
 * the busy cursor off before each dialog.
 */
#include "shell/ShellDialogs.h"

#include "core/AppState.h"
#include "core/Texts.h"
#include "platform/HelpFile.h"
#include "shell/BusyCursor.h"
#include "shell/TsMsgBox.h"

int ShellDialogs::messageBox(const QString& message, int buttons, const QString& caption) {
    return TsMsgBox::Display(message, buttons, caption);
}

void ShellDialogs::showHelp(const QString& helpFile, int context) {
    // A missing file and one without topics get the same message, with the file's path on a second
    // line.
    if (HelpFile::read(helpFile).topics().isEmpty()) {
        messageBox(Texts::at(2008) + QStringLiteral("\r\n") + helpFile, Ok, QString());
        return;
    }
    QtDialogs::showHelp(helpFile, context);
}

void ShellDialogs::beforeDialog() {
    BusyCursorOff();
}

QString ShellDialogs::defaultCaption() const {
    return App().ApplicationTitle;
}
