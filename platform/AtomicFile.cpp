#include "platform/AtomicFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

bool failed(QString* error, const QString& why) {
    if (error) {
        *error = why;
    }
    return false;
}

// Asked with the rights the process acts with, which is what the write itself would meet.
bool writable(const QString& path) {
#ifdef Q_OS_UNIX
    return ::faccessat(AT_FDCWD, QFile::encodeName(path).constData(), W_OK, AT_EACCESS) == 0;
#else
    return QFileInfo(path).isWritable();
#endif
}

} // namespace

bool AtomicFile::write(const QString& path, const QByteArray& bytes, QString* error) {
    // The rename would replace a file that may not be written; it stays as a write would leave it.
    if (QFileInfo::exists(path) && !writable(path)) {
        return failed(error, qt_error_string(EACCES));
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        return failed(error, file.errorString());
    }
    return commit(file, error);
}

bool AtomicFile::commit(QSaveFile& file, QString* error) {
    if (file.error() != QFileDevice::NoError || !file.flush()) {
        const QString why = file.errorString();
        file.cancelWriting();
        return failed(error, why);
    }
#ifdef Q_OS_UNIX
    // Space that a file system hands out late is found missing here at the latest.
    if (::fsync(file.handle()) != 0 && errno != EINVAL && errno != EROFS) {
        const QString why = qt_error_string(errno);
        file.cancelWriting();
        return failed(error, why);
    }
#endif
    return file.commit() || failed(error, file.errorString());
}
