#include "screens/text/TextFonts.h"

#include "core/Settings.h"
#include "platform/Registry.h"

QStringList TextFonts::FontsFromRegistry() {
    const KeyHandle key =
        OpenKeyPath(QStringLiteral("Software/Microsoft/Windows/CurrentVersion/Fonts"));
    QStringList names;
    if (!key.ok) {
        return names;
    }
    for (QString name : Registry::current().valueNames(key.path)) {
        const qsizetype trueType = name.indexOf(QStringLiteral("(TrueType)"));
        if (trueType >= 0) {
            name = name.left(trueType).trimmed();
        }
        if (!names.contains(name)) {
            names.append(name);
        }
    }
    return names;
}

QStringList TextFonts::ListNames(const QStringList& families) {
    static const QStringList charsets{QStringLiteral(" Baltic"), QStringLiteral(" CE"),
                                      QStringLiteral(" Cyr"), QStringLiteral(" Greek"),
                                      QStringLiteral(" Tur")};
    QStringList names;
    for (const QString& family : families) {
        const bool variant =
            std::any_of(charsets.begin(), charsets.end(), [&](const QString& suffix) {
                return family.endsWith(suffix, Qt::CaseSensitive);
            });
        if (!variant && !names.contains(family)) {
            names.append(family);
        }
    }
    names.sort(Qt::CaseInsensitive);
    return names;
}
