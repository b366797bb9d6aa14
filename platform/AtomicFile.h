#pragma once

#include <QByteArray>
#include <QString>

class QSaveFile;

// Replacing a file whole or not at all. QSaveFile writes beside the file and renames over it,
// but its commit() in Qt 6.4 forgets a write that fails while the buffer is flushed on closing:
// on a full disk it renames a cut-off file over the old one and reports success. These check
// that every byte reached the disk before the rename.
namespace AtomicFile {

// Writes bytes as the whole new content of path; false with *error when the old file stays,
// also when it exists and may not be written.
bool write(const QString& path, const QByteArray& bytes, QString* error = nullptr);

// Commits a save file that someone else filled (an image writer, for instance), or discards it;
// false with *error when the old file stays.
bool commit(QSaveFile& file, QString* error = nullptr);

} // namespace AtomicFile
