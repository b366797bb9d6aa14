#include "card/TextDrawing.h"

#include "core/AppState.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

namespace {

constexpr double screenScale = 1.0 / 15;
// Twips in one point.
constexpr double twipsPerPoint = 20;

// Colours are stored as 0x00BBGGRR.
QColor colourOf(qint32 stored) {
    return QColor(stored & 0xFF, (stored >> 8) & 0xFF, (stored >> 16) & 0xFF);
}

CardFont fontOfObject(const PictureObject& object) {
    return object.Font ? *object.Font : CardFont{};
}

} // namespace

QFont TextDrawing::fontOf(const CardFont& font, double scale) {
    QFont result(font.Name.isEmpty() ? CardFont{}.Name : font.Name);
    result.setPixelSize(
        std::max(1, static_cast<int>(std::lround(font.Size * twipsPerPoint * scale))));
    result.setBold(font.Bold);
    result.setItalic(font.Italic);
    return result;
}

float TextDrawing::ActualFontSize(double chosenPoints) {
    const long pixels = std::max(1L, std::lround(chosenPoints * twipsPerPoint * screenScale));
    return static_cast<float>(pixels / (twipsPerPoint * screenScale));
}

QString TextDrawing::DoubleAmpersands(const QString& line) {
    QString doubled = line;
    return doubled.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

QString TextDrawing::StripLineEndMarker(const QString& line) {
    return line.endsWith(App().LineEndMarker) ? line.chopped(1) : line;
}

QString TextDrawing::ShownPart(const QString& line) {
    return line.section(App().LineEndMarker, 0, 0);
}

void TextDrawing::TrimTrailingEmptyLines(TextLines& lines) {
    const QChar marker = App().LineEndMarker;
    while (lines.Count() > 0) {
        QString last = lines.Item(lines.Count()).trimmed();
        while (!last.isEmpty() && (last.back() == QLatin1Char('\r') ||
                                   last.back() == QLatin1Char('\n') || last.back() == marker)) {
            last = last.chopped(1).trimmed();
        }
        if (!last.isEmpty()) {
            return;
        }
        lines.Remove(lines.Count());
    }
}

qint32 TextDrawing::TextWidthOf(const CardFont& font, const QString& line) {
    const QFontMetricsF metrics(fontOf(font, screenScale));
    return static_cast<qint32>(std::ceil(metrics.horizontalAdvance(line)) / screenScale);
}

qint32 TextDrawing::TextHeightOf(const CardFont& font) {
    const QFontMetricsF metrics(fontOf(font, screenScale));
    return static_cast<qint32>(std::lround(std::ceil(metrics.height()) / screenScale));
}

int TextDrawing::LongestLineOf(const TextLines& lines, const CardFont& font) {
    if (lines.Count() == 0) {
        return 0;
    }
    int longest = 1;
    qint32 widest = 0;
    for (int position = 1; position <= lines.Count(); ++position) {
        const qint32 width = TextWidthOf(font, StripLineEndMarker(lines.Item(position)));
        if (width > widest) {
            widest = width;
            longest = position;
        }
    }
    return longest;
}

void TextDrawing::DrawTextLines(QPainter& painter, const PictureObject& object, QPointF origin,
                                double scale) {
    if (!object.Text) {
        return;
    }
    painter.save();
    painter.setFont(fontOf(fontOfObject(object), scale));
    painter.setPen(colourOf(object.Color));
    const double lineHeight =
        object.LineHeight > 0 ? object.LineHeight * scale : painter.fontMetrics().height();
    const double width = std::max(object.BitmapWidth * scale, 1.0);
    const Qt::Alignment alignment = object.Align == 6   ? Qt::AlignRight
                                    : object.Align == 3 ? Qt::AlignHCenter
                                                        : Qt::AlignLeft;
    for (const QString& stored : *object.Text) {
        painter.drawText(QRectF(origin, QSizeF(width, lineHeight)),
                         alignment | Qt::AlignTop | Qt::TextDontClip | Qt::TextShowMnemonic,
                         ShownPart(DoubleAmpersands(stored)));
        origin.ry() += lineHeight;
    }
    painter.restore();
}

QImage TextDrawing::RenderTextObject(const PictureObject& object, double scale) {
    const QSize size(static_cast<int>(std::lround(object.BitmapWidth * scale)),
                     static_cast<int>(std::lround(object.BitmapHeight * scale)));
    QImage image(size.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    DrawTextLines(painter, object, QPointF(0, 0), scale);
    return image;
}
