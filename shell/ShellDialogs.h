#pragma once

#include "platform/widgets/QtDialogs.h"

// The program's dialogs: Qt's, with the program's own message box, the application's title on
// plain messages that name no caption, and the busy pointer put away while a person answers.
class ShellDialogs : public QtDialogs {
public:
    int messageBox(const QString& message, int buttons, const QString& caption) override;
    // A help file that is missing or holds no topics is reported instead of an empty viewer.
    void showHelp(const QString& helpFile, int context) override;

protected:
    void beforeDialog() override;
    QString defaultCaption() const override;
};
