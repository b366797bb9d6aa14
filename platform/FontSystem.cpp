#include "platform/FontSystem.h"

#include "platform/ProgramFiles.h"

#include <QFont>
#include <QFontDatabase>
#include <vector>

namespace {

struct Substitute {
    const char* family;
    QStringList substitutes;
};

const std::vector<Substitute>& substituteTable() {
    static const std::vector<Substitute> table = {
        {"Comic Sans MS", {QStringLiteral("Comic Neue"), QStringLiteral("DejaVu Sans")}},
        {"Arial", {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")}},
        {"MS Sans Serif", {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")}},
        {"Times New Roman", {QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")}},
        {"Courier New", {QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono")}},
    };
    return table;
}

} // namespace

QStringList FontSystem::families() {
    QStringList names;
    for (const QString& family : QFontDatabase::families()) {
        // A family that several foundries make is listed once per foundry, as "Name [Foundry]".
        const QString name = family.section(QStringLiteral(" ["), 0, 0);
        if (!names.contains(name)) {
            names.append(name);
        }
    }
    return names;
}

bool FontSystem::addTemporaryFont(const QString& file) {
    return QFontDatabase::addApplicationFont(file) >= 0;
}

void FontSystem::installProgramFonts() {
    addTemporaryFont(ProgramFiles::path(QStringLiteral("Comic.ttf")));
    addTemporaryFont(ProgramFiles::path(QStringLiteral("Comicbd.ttf")));
    installSubstitutes();
}

void FontSystem::installSubstitutes() {
    for (const Substitute& entry : substituteTable()) {
        QFont::insertSubstitutions(QString::fromLatin1(entry.family), entry.substitutes);
    }
}

QStringList FontSystem::substitutedFamilies() {
    QStringList names;
    for (const Substitute& entry : substituteTable()) {
        names.append(QString::fromLatin1(entry.family));
    }
    return names;
}
