#include "screens/editor/ArtName.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

// Every sentiment lies in a folder of this name.
const QString sentimentFolder = QStringLiteral("SNTIMNT");

// "NewYear" says "new year", "star2" says "star 2"; separators become blanks.
QStringList wordsOf(const QString& name) {
    static const QRegularExpression humps(
        QStringLiteral("(?<=[a-z])(?=[A-Z])|(?<=[A-Za-z])(?=[0-9])|(?<=[0-9])(?=[A-Za-z])"));
    QString spaced = name;
    spaced.replace(humps, QStringLiteral(" "));
    spaced.replace(QRegularExpression(QStringLiteral("[_\\-.]+")), QStringLiteral(" "));
    return spaced.toLower().split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// The art's own name: a screen picture is its stem followed by "s.bmp".
QString stemOf(const QString& file) {
    if (file.endsWith(QStringLiteral("s.bmp"), Qt::CaseInsensitive) && file.size() > 5) {
        return file.left(file.size() - 5);
    }
    const qsizetype dot = file.lastIndexOf(QLatin1Char('.'));
    return dot > 0 ? file.left(dot) : file;
}

QString withSlashes(QString path) {
    return path.replace(QLatin1Char('\\'), QLatin1Char('/'));
}

} // namespace

QString ArtName(const QString& artPath, const QString& graphicsPath) {
    const QString path = withSlashes(artPath);
    const QString graphics = withSlashes(graphicsPath);
    const bool belowGraphics =
        !graphics.isEmpty() && path.startsWith(graphics + QLatin1Char('/'), Qt::CaseInsensitive);
    QStringList parts = (belowGraphics ? path.mid(graphics.size()) : path)
                            .split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (parts.isEmpty()) {
        return {};
    }
    const QString file = parts.takeLast();
    QStringList words;
    // The first folder below the graphics folder is the occasion's, unless it holds greetings
    // for every occasion.
    if (belowGraphics && parts.size() >= 2 &&
        parts.first().compare(sentimentFolder, Qt::CaseInsensitive) != 0) {
        words += wordsOf(parts.first());
    }
    if (parts.contains(sentimentFolder, Qt::CaseInsensitive)) {
        words += QStringLiteral("greeting");
    }
    words += wordsOf(stemOf(file));
    return words.join(QLatin1Char(' '));
}
