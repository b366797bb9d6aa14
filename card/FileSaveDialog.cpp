/*
 * Shows the open and save dialogs for card files through the dialog seam. Each request gets a
 * title, the card filter and extension, and an initial folder read from settings in the "..Files"
 * section. A choice sets CurrentCardFile and remembers its folder for next time.
 * LiesOnApplicationDisc keeps the save dialog from starting in the application drive's folders.
 */
#include "card/FileSaveDialog.h"

#include "card/AppModel.h"
#include "core/AppState.h"
#include "core/Settings.h"
#include "core/Texts.h"
#include "platform/Dialogs.h"
#include "platform/FileFilter.h"
#include "platform/FilePaths.h"

#include <QDir>
#include <QStandardPaths>

namespace {

const QString filesSection = QStringLiteral("..Files");
const QString cardExtension = QStringLiteral("ocd");

// Where cards are saved when the user has not saved one yet: the documents folder.
QString defaultSaveFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + QLatin1Char('/');
}

FileDialogRequest cardRequest(int title) {
    FileDialogRequest request;
    request.title = Texts::at(title);
    request.filter = FileDialogFilter(Texts::at(302));
    request.defaultExtension = cardExtension;
    return request;
}

} // namespace

bool FileSaveDialog::LiesOnApplicationDisc(const QString& path) {
    // A slash is added to the root so that root "/media/disc" matches "/media/disc/a" but not
    // "/media/disc2/a"; the root itself matches through the second comparison.
    QString root = FilePaths::slashed(Model().ApplicationDrive());
    if (root.isEmpty()) {
        return false;
    }
    if (!root.endsWith(QLatin1Char('/'))) {
        root += QLatin1Char('/');
    }
#ifdef Q_OS_WIN
    // Paths are compared without case on Windows and with case elsewhere.
    const Qt::CaseSensitivity sensitivity = Qt::CaseInsensitive;
#else
    const Qt::CaseSensitivity sensitivity = Qt::CaseSensitive;
#endif
    const QString normalised = FilePaths::slashed(path);
    return normalised.startsWith(root, sensitivity) ||
           normalised.compare(root.chopped(1), sensitivity) == 0;
}

bool FileSaveDialog::DisplaySave() {
    FileDialogRequest request = cardRequest(303);
    request.initialFolder =
        ReadSetting(QStringLiteral("SaveFile"), defaultSaveFolder(), filesSection);
    // When the card came from the application disc, the remembered folder is used instead.
    if (!App().CurrentCardFile.isEmpty()) {
        // A card opened from the disc is saved elsewhere; any other card next to itself.
        const QString folder = FilePaths::folderPart(App().CurrentCardFile);
        if (!LiesOnApplicationDisc(folder)) {
            request.initialFolder = folder;
        }
    }
    request.confirmOverwrite = true;
    const QString chosen = Dialogs::current().saveFile(request);
    if (chosen.isEmpty()) {
        return false;
    }
    App().CurrentCardFile = chosen;
    const QString folder = FilePaths::folderPart(chosen);
    // A choice with a blank folder part leaves the remembered folder as it was.
    if (!folder.trimmed().isEmpty()) {
        WriteSetting(QStringLiteral("SaveFile"), folder, filesSection);
    }
    return true;
}

bool FileSaveDialog::DisplayLoad() {
    FileDialogRequest request = cardRequest(301);
    request.initialName = QStringLiteral("*.") + cardExtension;
    // When nothing is remembered, the dialog starts in the sample cards folder on the application
    // drive.
    request.initialFolder = ReadSetting(
        QStringLiteral("LoadFile"),
        Model().ApplicationDrive() + QStringLiteral("/SamplePictureCards/"), filesSection);
    const QString chosen = Dialogs::current().openFile(request);
    if (chosen.isEmpty()) {
        return false;
    }
    App().CurrentCardFile = chosen;
    // Unlike the save dialog, the load dialog remembers the folder even when it is blank.
    WriteSetting(QStringLiteral("LoadFile"), FilePaths::folderPart(chosen), filesSection);
    return true;
}
