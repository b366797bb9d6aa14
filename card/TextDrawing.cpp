#include "card/TextDrawing.h"

#include "core/AppState.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>
#include <optional>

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

Qt::Alignment alignmentOf(const PictureObject& object) {
    return object.Align == 6   ? Qt::AlignRight
           : object.Align == 3 ? Qt::AlignHCenter
                               : Qt::AlignLeft;
}

// A font size changes by 1 point, and when the drawn size stays the same by 2 more, then 3 ...
// up to 10 (55 points in all); the first size that draws differently, or nothing.
std::optional<CardFont> changedSize(const CardFont& font, int direction, double scale) {
    const int drawn = TextDrawing::fontOf(font, scale).pixelSize();
    CardFont changed = font;
    for (int step = 1; step <= 10; ++step) {
        changed.Size += static_cast<float>(direction * step);
        if (changed.Size <= 0) {
            return std::nullopt;
        }
        if (TextDrawing::fontOf(changed, scale).pixelSize() != drawn) {
            return changed;
        }
    }
    return std::nullopt;
}

double lineHeightOf(const QFont& font) {
    return std::ceil(QFontMetricsF(font).height());
}

bool anyLineWider(const TextLines& lines, const QFont& font, double width) {
    const QFontMetricsF metrics(font);
    for (const QString& line : lines) {
        if (metrics.horizontalAdvance(TextDrawing::ShownPart(line)) > width) {
            return true;
        }
    }
    return false;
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
    const Qt::Alignment alignment = alignmentOf(object);
    for (const QString& stored : *object.Text) {
        painter.drawText(QRectF(origin, QSizeF(width, lineHeight)),
                         alignment | Qt::AlignTop | Qt::TextDontClip | Qt::TextShowMnemonic,
                         ShownPart(DoubleAmpersands(stored)));
        origin.ry() += lineHeight;
    }
    painter.restore();
}

QFont TextDrawing::FittedFont(const PictureObject& object, const QRectF& box, double scale) {
    CardFont font = fontOfObject(object);
    if (!object.Text || object.Text->Count() == 0) {
        return fontOf(font, scale);
    }
    const TextLines& lines = *object.Text;
    const int count = lines.Count();
    while (box.height() > count * lineHeightOf(fontOf(font, scale))) {
        const std::optional<CardFont> larger = changedSize(font, 1, scale);
        if (!larger) {
            break;
        }
        font = *larger;
    }
    while (anyLineWider(lines, fontOf(font, scale), box.width())) {
        const std::optional<CardFont> smaller = changedSize(font, -1, scale);
        if (!smaller) {
            break;
        }
        font = *smaller;
    }
    return fontOf(font, scale);
}

void TextDrawing::DrawFittedText(QPainter& painter, const PictureObject& object, const QRectF& box,
                                 double scale) {
    if (!object.Text) {
        return;
    }
    painter.save();
    const QFont font = FittedFont(object, box, scale);
    painter.setFont(font);
    painter.setPen(colourOf(object.Color));
    const double lineHeight = object.LineHeight * scale;
    const double drawnHeight = std::max(lineHeight, lineHeightOf(font));
    QPointF origin = box.topLeft();
    for (const QString& line : *object.Text) {
        painter.drawText(QRectF(origin, QSizeF(box.width(), drawnHeight)),
                         alignmentOf(object) | Qt::AlignTop | Qt::TextDontClip, ShownPart(line));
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
