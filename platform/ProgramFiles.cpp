#include "platform/ProgramFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

// The data folder of an installation, seen from its bin/ folder.
const QLatin1String installedData("../share/tessaly");

} // namespace

QString ProgramFiles::path(const QString& name) {
    return path(QCoreApplication::applicationDirPath(), name);
}

QString ProgramFiles::path(const QString& programFolder, const QString& name) {
    const QString beside = programFolder + QLatin1Char('/') + name;
    if (QFileInfo::exists(beside)) {
        return beside;
    }
    const QString installed =
        QDir::cleanPath(programFolder + QLatin1Char('/') + installedData + QLatin1Char('/') + name);
    return QFileInfo::exists(installed) ? installed : beside;
}
