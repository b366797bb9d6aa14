/*
 * Handles the "Add/Change Picture" task. It shows the file dialog, checks the chosen file's
 * format, and decodes the file with a progress display. It then makes sure the template and the
 * frame's mask are loaded (each may ask for the application disc), builds the hole, optionally
 * centres the photo, and composes it. `InsertPicture` and `LoadPhoto` share `loadPhoto`.
 * `InsertPicture` passes a callback that resets the old photo and its undo records only after
 * decoding succeeded, so a file that cannot be read changes nothing. A false result means a disc
 * request was cancelled; `InsertPicture` then calls `leave` instead of showing the tasks.
 */
#include "screens/editor/PhotoInsertion.h"

#include "card/AppModel.h"
#include "card/ObjectDrawing.h"
#include "card/PhotoGeometry.h"
#include "core/AppState.h"
#include "core/Media.h"
#include "core/Settings.h"
#include "core/Texts.h"
#include "core/WaitForImage.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/FileFilter.h"
#include "platform/FilePaths.h"
#include "screens/editor/CardCanvas.h"
#include "screens/editor/CardEditor.h"
#include "screens/editor/EditorState.h"
#include "screens/editor/HoleOverlay.h"
#include "screens/editor/LoadingPanel.h"
#include "screens/editor/PhotoComposer.h"
#include "screens/editor/TaskPanel.h"
#include "shell/BusyCursor.h"
#include "shell/Navigator.h"
#include "shell/Screen.h"

#include <QApplication>
#include <QDir>
#include <QImageReader>
#include <QLabel>
#include <algorithm>
#include <set>

namespace {

// The line break used between the parts of the message boxes.
const QString lineBreak = QStringLiteral("\r\n");
// The setting, in its section, that remembers the folder of the last picture chosen.
const QString pictureFolderKey = QStringLiteral("PicturePath");
const QString filesSection = QStringLiteral("..Files");
// `GetFileInfo` is retried every 5 ms until it reports a format or 10 seconds pass.
constexpr qint64 fileInfoPatienceMs = 10000;
constexpr int fileInfoPauseMs = 5;
// Error descriptions are cut to this many characters in the failure message.
constexpr int errorDescriptionLength = 50;

// The format codes of the pictures the editor takes.
bool acceptedFormat(int code) {
    // Any other format code, including the 0 left when `GetFileInfo` gave up, is refused.
    static const std::set<int> accepted{5,  6,  10, 21, 23, 30, 57, 80,
                                        81, 82, 83, 84, 96, 97, 98, 101};
    return accepted.count(code) > 0;
}

// The folder the dialog opens in when no folder has been stored yet.
QString defaultPictureFolder() {
    return Model().ApplicationDrive() + QStringLiteral("/SamplePictures/");
}

} // namespace

PhotoInsertion::PhotoInsertion(CardEditor& editor, Screen& window, TaskPanel& tasks,
                               LoadingPanel& picAni, std::function<void()> leave)
    : editor(editor), window(window), tasks(tasks), picAni(picAni), leave(std::move(leave)) {}

// Builds a '|'-separated filter. The first entry lists the four disc kinds followed by every
// further suffix the image reader supports, lower-cased and without duplicates. One entry per disc
// kind follows, and the string ends with "||". Example: reader formats "jpg" and "png" add only
// "*.png" to the first entry.
QString PhotoInsertion::pictureFilter() {
    QStringList others;
    for (const QByteArray& suffix : QImageReader::supportedImageFormats()) {
        const QString pattern = QStringLiteral("*.") + QString::fromLatin1(suffix).toLower();
        if (!others.contains(pattern)) {
            others.append(pattern);
        }
    }
    QStringList all{QStringLiteral("*.jpg"), QStringLiteral("*.bmp"), QStringLiteral("*.fpx"),
                    QStringLiteral("*.orv")};
    for (const QString& pattern : others) {
        if (!all.contains(pattern)) {
            all.append(pattern);
        }
    }
    return QStringLiteral("Graphic Files|") + all.join(QLatin1Char(';')) +
           QStringLiteral("|JPEG - (*.jpg)|*.jpg|FlashPix - (*.fpx)|*.fpx|Bitmaps - (*.bmp)|*.bmp|"
                          "Orvel - (*.orv)|*.orv||");
}

void PhotoInsertion::InsertPicture() {
    PhotoManager& photo = *Model().photoManager;
    // The heading differs depending on whether a photo is already in the card.
    tasks.setHeading(Texts::at(photo.PhotoInProcess.isEmpty() ? 146 : 147));

    FileDialogRequest request;
    request.initialFolder =
        FilePaths::native(ReadSetting(pictureFolderKey, defaultPictureFolder(), filesSection));
    request.filter = FileDialogFilter(pictureFilter());
    QString chosen = Dialogs::current().openFile(request);
    window.repaint();
    // The current folder is set back to the application drive, whatever folder the dialog left
    // current.
    QDir::setCurrent(FilePaths::native(Model().ApplicationDrive()));
    chosen = chosen.trimmed();
    if (!chosen.isEmpty()) {
        try {
            // A path that is not found, or whose check throws, is treated as no choice; the tasks
            // are then shown again.
            if (CheckForFile(chosen, false) != FileFound) {
                chosen.clear();
            }
        } catch (const std::exception&) {
            chosen.clear();
        }
    }
    if (!chosen.isEmpty()) {
        // The folder is stored only for a file that exists.
        WriteSetting(pictureFolderKey, FilePaths::folderPart(chosen), filesSection);
        placeLoadingDisplay();
        // Runs only after the new file decoded. The photo manager takes a new photo, the photo
        // undo records are dropped with the undo mark reset, and the card is marked changed.
        const bool stay = loadPhoto(chosen, 3, 98, true, [this] {
            EditorState& st = editor.state();
            Model().photoManager->UseNewPhoto(QString());
            st.mUndos.RemovePhotoRecords();
            st.miUndoMark = 0;
            Model().dataManager->setSavedSinceChange(false);
        });
        // A cancelled disc request ends the editor here, without `showTasks`.
        if (!stay) {
            leave();
            return;
        }
        ShowProgress(100);
    }
    showTasks();
}

// Lays out the loading panel without its Cancel. For a card at least as tall as it is wide, the
// panel goes 150 twips right of the card, a third of the way down the free height. Example: a card
// at left 500, 4000 wide and 6000 high gives left 4650. A wider card puts the panel centred, 100
// twips below the card. Progress starts at 0, owned by the window.
void PhotoInsertion::placeLoadingDisplay() {
    const QRect card = editor.canvas().twipsRect();
    picAni.setCancelShown(false);
    picAni.setCutAboveCancel(true);
    const QRect panel = picAni.twipsRect();
    if (card.height() >= card.width()) {
        picAni.placeAt(card.left() + card.width() + 150,
                       (CardEditor::WindowHeight - panel.height()) / 3);
    } else {
        picAni.placeAt((CardEditor::WindowWidth - panel.width()) / 2,
                       card.top() + card.height() + 100);
    }
    picAni.setMessage(Texts::at(152));
    Navigator::instance().ProgressOwner = &window;
    ShowProgress(0);
    picAni.show();
    picAni.raise();
}

void PhotoInsertion::showTasks() {
    const bool hasPhoto = !Model().photoManager->PhotoInProcess.isEmpty();
    // The hidden label and the first task's caption follow whether a photo is in the card.
    editor.canvas().lblInvisible()->setVisible(hasPhoto);
    tasks.setCaption(0, Texts::at(hasPhoto ? 141 : 140));
    tasks.setHeading(Texts::at(102));
    picAni.hide();
}

bool PhotoInsertion::IsSupportedPicture(const QString& path) {
    ImagingControl& photo = editor.photo().Photo;
    Clock& clock = Clock::current();
    const qint64 start = clock.elapsedMs();
    // Polls the file info, handling events between tries so the window stays responsive. This also
    // leaves the file's width and height in the `Photo` control, which `loadPhoto` reads right
    // after the check.
    for (;;) {
        photo.GetFileInfo(path);
        if (photo.InfoFormat() != 0 || clock.elapsedMs() - start >= fileInfoPatienceMs) {
            break;
        }
        QCoreApplication::processEvents();
        clock.pause(fileInfoPauseMs);
    }
    if (App().DebugMode) {
        Dialogs::current().plainMessage(QStringLiteral("GetFileInfo returned ") +
                                            QString::number(photo.InfoFormat()),
                                        QStringLiteral("Debug Info"));
    }
    return acceptedFormat(photo.InfoFormat());
}

// Without a callback, a failed decode also clears the photo in process.
bool PhotoInsertion::LoadPhoto(const QString& path, int progressFrom, int progressTo, bool centre) {
    return loadPhoto(path, progressFrom, progressTo, centre, {});
}

bool PhotoInsertion::loadPhoto(const QString& rawPath, int from, int to, bool centre,
                               const std::function<void()>& beforeAdopting) {
    // The span is split into eleven steps. Example for 3 to 98: 95 / 11 ≈ 8.64 rounds to 9. The
    // advances below add ten steps (3 + 90 = 93), and the end jumps to 98.
    const int step = static_cast<int>(std::nearbyint((to - from) / 11.0));
    int progress = from;
    const auto advance = [&progress, step](int steps) {
        progress += steps * step;
        ShowProgress(progress);
    };
    ShowProgress(progress);
    const QString path = rawPath.trimmed();
    // An empty path changes nothing and lets the editor stay.
    if (path.isEmpty()) {
        return true;
    }
    PhotoComposer& composer = editor.photo();
    // An unreadable format is reported, and the card's photo is left as it was.
    if (!IsSupportedPicture(path)) {
        picAni.hide();
        BusyCursorOff();
        Dialogs::current().messageBox(
            Texts::at(158) + lineBreak + path + lineBreak + Texts::at(160), Dialogs::Ok, QString());
        return true;
    }
    BusyCursorOn();
    editor.canvas().RepaintAllArt(*Model().pictureObjects);
    int error = 0;
    QString description;
    try {
        // The decode limit is set from the file info size before the load starts.
        composer.prepareLoad(QSize(composer.Photo.InfoWidth(), composer.Photo.InfoHeight()));
        composer.Photo.LoadImage(path, 24);
        error = WaitForImage(composer.Photo);
        description = composer.Photo.lastError().description;
    } catch (const ImagingError& failure) {
        error = failure.number();
        description = failure.description();
    }
    // Failure: the code and the cut description are shown. The result is still true, since the
    // editor stays.
    if (error != 0) {
        picAni.hide();
        BusyCursorOff();
        Dialogs::current().messageBox(Texts::at(1017) + lineBreak + path + lineBreak +
                                          Texts::at(1018) + QString::number(error) + lineBreak +
                                          description.left(errorDescriptionLength) +
                                          QStringLiteral("."),
                                      Dialogs::Ok, QString());
        if (!beforeAdopting) {
            Model().photoManager->PhotoInProcess.clear();
        }
        // The shown photo is derived again from the copies the card kept.
        composer.ApplyPhotoAdjustments(true);
        return true;
    }
    advance(1);
    // The old photo is given up only now that the new file has decoded.
    if (beforeAdopting) {
        beforeAdopting();
    }
    composer.takeLoadedPhoto();
    advance(3);
    // A false result means the template or mask was not obtained and the editor must be left.
    if (!templateReady()) {
        return false;
    }
    advance(1);
    const QString maskPath = ObjectDrawing::maskPathOf(editor.canvas().control().BitmapDataPath());
    if (!maskReady(maskPath)) {
        return false;
    }
    advance(1);
    // Cleared so that `MakeHoleRegion` fits the new photo even if an earlier one was fitted.
    composer.mbPhotoFitted = false;
    composer.MakeHoleRegion();
    PhotoManager& photo = *Model().photoManager;
    // Set only after the hole exists, so the photo counts as shown only once it can be composed.
    photo.PhotoInProcess = path;
    advance(1);
    if (centre) {
        // The offsets are stored as 16-bit values in the photo state.
        const QPoint offsets =
            PhotoGeometry::centredOffsets(composer.fittedSize(), composer.HoleRect().size());
        photo.ViewableBitmapLeft = static_cast<qint16>(offsets.x());
        photo.ViewableBitmapTop = static_cast<qint16>(offsets.y());
    }
    advance(2);
    // A new zoom is built from the new fitted copy, not the cached one.
    composer.ApplyPhotoAdjustments(false);
    BusyCursorOff();
    advance(1);
    ShowProgress(to);
    return true;
}

bool PhotoInsertion::templateReady() {
    ImagingControl& templ = editor.canvas().control();
    bool retry = false;
    // Only retries reset the template's path from the data manager. A missing file or an exception
    // yields -1, and the result of `LoadWithDiscPrompt` is returned.
    return LoadWithDiscPrompt([&] {
        try {
            if (retry) {
                templ.setBitmapDataPath(Model().dataManager->TheTemplatePath());
            }
            retry = true;
            return CheckForFile(templ.BitmapDataPath(), false) == FileFound ? WaitForImage(templ)
                                                                            : -1;
        } catch (const std::exception&) {
            return -1;
        }
    });
}

bool PhotoInsertion::maskReady(const QString& maskPath) {
    ImagingControl& mask = editor.photo().Mask;
    // The mask is loaded again on each attempt before the file check, and any exception gives -1.
    return LoadWithDiscPrompt([&] {
        try {
            mask.LoadImage(maskPath, 0);
            return CheckForFile(maskPath, false) == FileFound ? WaitForImage(mask) : -1;
        } catch (const std::exception&) {
            return -1;
        }
    });
}
