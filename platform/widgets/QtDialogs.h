#pragma once

#include "platform/Dialogs.h"

// Qt's dialogs behind the Dialogs seam: the system message box, the file, colour and printer
// dialogs, and the help viewer. The program's own message box is the program's: its dialogs
// derive from these and add it.
class QtDialogs : public Dialogs {
public:
    void plainMessage(const QString& message, const QString& caption) override;
    QString openFile(const FileDialogRequest& request) override;
    QString saveFile(const FileDialogRequest& request) override;
    std::optional<QColor> chooseColor(const QColor& initial) override;
    void showHelp(const QString& helpFile, int context) override;
    QString printerSetup(const QString& title, const QString& current) override;

protected:
    // Runs before a plain message, file or colour dialog opens, so that a person answering is
    // not shown a busy pointer.
    virtual void beforeDialog() {}
    // The caption of a plain message that names none.
    virtual QString defaultCaption() const { return {}; }
};
