/*
 * Writes cards as sections of an INI file: a header built from the catalogue selection and the
 * photo settings, and an objects section with one group of entries per art or text object.
 * WriteCardFile refuses targets that are not regular files or not writable by the owner, keeps the
 * other sections of an existing card, checks the encoded size against the format limit and then
 * saves. SaveCard asks for a file when needed, pulls the photo, objects and graphics folder from
 * the model, and on failure restores the previous file name and reports the error. RelativeArtPath
 * strips the graphics folder from art paths so cards do not hold absolute paths.
 */
#include "card/CardWriter.h"

#include "card/AppModel.h"
#include "card/CardFormat.h"
#include "card/FileSaveDialog.h"
#include "core/AppState.h"
#include "core/Texts.h"
#include "platform/Dialogs.h"
#include "platform/FilePaths.h"
#include "platform/IniFile.h"
#include "platform/TextEncoding.h"

#include <QFileInfo>

#include <cerrno>

namespace {

// Nine numbers joined by commas, always in this order: object box, bitmap box, then line height.
QString position(const PictureObject& object) {
    const qint64 numbers[] = {object.Left,        object.Top,          object.Width,
                              object.Height,      object.BitmapLeft,   object.BitmapTop,
                              object.BitmapWidth, object.BitmapHeight, object.LineHeight};
    QStringList items;
    for (const qint64 number : numbers) {
        items.append(CardFormat::Number(number));
    }
    return items.join(QLatin1Char(','));
}

// Three entries in a fixed order: Object, Position, then Source.
void appendArt(QStringList& entries, const PictureObject& object, const QString& graphicsPath) {
    entries.append(CardFormat::Entry(QStringLiteral("Object"), CardFormat::ArtObjectWord));
    entries.append(CardFormat::Entry(QStringLiteral("Position"), position(object)));
    entries.append(
        CardFormat::Entry(QStringLiteral("Source"), RelativeArtPath(object.Source, graphicsPath)));
}

// Five entries; Source is empty when the object has no text.
void appendText(QStringList& entries, const PictureObject& object) {
    entries.append(CardFormat::Entry(QStringLiteral("Object"), CardFormat::TextObjectWord));
    entries.append(CardFormat::Entry(QStringLiteral("Position"), position(object)));
    entries.append(CardFormat::Entry(QStringLiteral("Source"),
                                     object.Text ? CardFormat::Lines(*object.Text) : QString()));
    // Alignment, colour, word wrap and line height; line height is written with QString::number
    // here, while position writes it through CardFormat::Number.
    const QStringList properties = {
        CardFormat::Number(object.Align), CardFormat::Color(object.Color),
        CardFormat::Boolean(object.WordWrap), QString::number(object.LineHeight)};
    entries.append(
        CardFormat::Entry(QStringLiteral("Properties"), properties.join(QLatin1Char(','))));
    // Font name, size, bold, italic, then the apparent size.
    const QStringList font = {object.FontName(), CardFormat::Size(object.FontSize()),
                              CardFormat::Boolean(object.FontBold()),
                              CardFormat::Boolean(object.FontItalic()),
                              CardFormat::Size(object.ApparentFontSize)};
    entries.append(CardFormat::Entry(QStringLiteral("Font"), font.join(QLatin1Char(','))));
}

// The other content of an existing file is kept only when it is a card: a file of any other
// kind that the user chose to replace is replaced.
IniFile existingCardOrNew(const QString& path) {
    // A file that does not load within one byte under the card size limit, or that has no header
    // section, is replaced by an empty IniFile at the same path, so none of its content is kept.
    IniFile file(path);
    if (!file.load(CardFormat::TooLargeBytes - 1) || !file.hasSection(CardFormat::HeaderSection)) {
        return IniFile(path);
    }
    return file;
}

} // namespace

// Occasion and style are written as name and ID joined by a comma: name "Birthday" with ID "12"
// gives "Birthday,12".
QStringList CardHeaderEntries(const CardSelection& selection, const PhotoManager& photo) {
    using CardFormat::Entry;
    using CardFormat::Number;
    return {
        Entry(QStringLiteral("FileType"), CardFormat::FileType),
        Entry(QStringLiteral("Occasion"),
              selection.occasionName + QLatin1Char(',') + selection.occasionID),
        Entry(QStringLiteral("Style"), selection.styleName + QLatin1Char(',') + selection.styleID),
        Entry(QStringLiteral("Template"), selection.templateNumber),
        Entry(QStringLiteral("Photo"), photo.PhotoInProcess),
        Entry(QStringLiteral("Brightness"), Number(photo.Brightness)),
        Entry(QStringLiteral("Contrast"), Number(photo.Contrast)),
        Entry(QStringLiteral("Rotation"), Number(photo.RotationFactor)),
        Entry(QStringLiteral("Zoom"), Number(photo.ZoomFactor)),
        Entry(QStringLiteral("HOffset"), Number(photo.ViewableBitmapLeft)),
        Entry(QStringLiteral("VOffset"), Number(photo.ViewableBitmapTop))};
}

QStringList CardObjectEntries(const PictureObjects& objects, const QString& graphicsPath) {
    QStringList entries;
    // Objects of any other PictureType are skipped, so a card of only those gives an empty list.
    for (const PictureObjects::Pointer& object : objects) {
        if (object->PictureType == PictureObject::ArtObject) {
            appendArt(entries, *object, graphicsPath);
        } else if (object->PictureType == PictureObject::TextObject) {
            appendText(entries, *object);
        }
    }
    return entries;
}

bool WriteCardFile(const QString& path, const CardSelection& selection, const PhotoManager& photo,
                   const PictureObjects& objects, const QString& graphicsPath, QString* error) {
    const QFileInfo target(path);
    // An existing path that is not a regular file is refused: EISDIR for a folder, EPERM for
    // anything else, as a system error text.
    if (target.exists() && !target.isFile()) {
        *error = qt_error_string(target.isDir() ? EISDIR : EPERM);
        return false;
    }
    // A read-only card stays as it is, whoever runs the program.
    if (target.exists() && !target.permissions().testFlag(QFileDevice::WriteOwner)) {
        *error = qt_error_string(EACCES);
        return false;
    }
    // Setting a section replaces it, so the header and objects are rewritten while other sections
    // stay.
    IniFile file = existingCardOrNew(path);
    file.setSection(CardFormat::HeaderSection, CardHeaderEntries(selection, photo));
    // Placeholders (objects of a kind the reader did not know) are not saved: a card of only
    // those has no objects to save, like a card without any.
    const QStringList objectEntries = CardObjectEntries(objects, graphicsPath);
    if (!objectEntries.isEmpty()) {
        file.setSection(CardFormat::ObjectsSection, objectEntries);
    } else {
        // Objects deleted since the last save must not come back when the card is opened.
        file.removeSection(CardFormat::ObjectsSection);
    }
    // The limit applies to the encoded bytes, not the characters; a card at or over it gets text
    // 306 and the file stays untouched.
    if (TextEncoding::encode(file.text()).size() >= CardFormat::TooLargeBytes) {
        *error = Texts::at(306);
        return false;
    }
    if (!file.save()) {
        *error = file.errorString();
        return false;
    }
    return true;
}

bool SaveCard(bool saveToCurrentFile, const CardSelection& selection) {
    // Kept before the dialog, which sets CurrentCardFile when the user picks a file.
    const QString previousFile = App().CurrentCardFile;
    // A cancelled dialog returns false with CurrentCardFile unchanged.
    if (App().CurrentCardFile.isEmpty() || !saveToCurrentFile) {
        if (!FileSaveDialog::DisplaySave()) {
            return false;
        }
    }
    AppModel& model = Model();
    const PhotoManager noPhoto;
    // When the model lacks a part, a default-made one is written in its place, as the recovery
    // copy does.
    const PhotoManager& photo = model.photoManager ? *model.photoManager : noPhoto;
    const PictureObjects noObjects;
    const PictureObjects& objects = model.pictureObjects ? *model.pictureObjects : noObjects;
    const QString graphicsPath = model.dataManager ? model.dataManager->GraphicsPath() : QString();
    QString error;
    if (!WriteCardFile(App().CurrentCardFile, selection, photo, objects, graphicsPath, &error)) {
        // The card is not in that file, so it stays the card it was.
        App().CurrentCardFile = previousFile;
        Dialogs::current().messageBox(Texts::at(305) + QStringLiteral("\r\n") + error, 0,
                                      QString());
        return false;
    }
    // The card is marked saved only when the model has a data manager.
    if (model.dataManager) {
        model.dataManager->setSavedSinceChange(true);
    }
    return true;
}

QString RelativeArtPath(const QString& path) {
    return RelativeArtPath(path,
                           Model().dataManager ? Model().dataManager->GraphicsPath() : QString());
}

// Matching is case-sensitive and may start anywhere in the path. With path "C:\G\Art\x.bmp" and
// graphicsPath "C:\G", at is 0 and the result is "Art\x.bmp". An empty graphicsPath matches at 0,
// giving the whole path in backslashed form without a leading backslash; no match returns the path
// as given.
QString RelativeArtPath(const QString& path, const QString& graphicsPath) {
    const QString normalised = FilePaths::backslashed(path);
    const QString graphics = FilePaths::backslashed(graphicsPath);
    const qsizetype at = normalised.indexOf(graphics);
    if (at < 0) {
        return path;
    }
    QString relative = normalised.mid(at + graphics.size());
    if (relative.startsWith(QLatin1Char('\\'))) {
        relative.remove(0, 1);
    }
    return relative;
}
