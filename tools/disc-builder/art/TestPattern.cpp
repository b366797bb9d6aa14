#include "tools/disc-builder/art/TestPattern.h"

#include <QFont>
#include <QPainter>

namespace TestPattern {

namespace {

const QColor paper(252, 249, 240);
const QColor ink(24, 34, 72);
const QColor numberInk(60, 70, 110);
const QColor captionInk(150, 60, 40);

// The stairs are centred along their edge.
constexpr int stairLength = MaxMark * MarkPitch + MarkLength;

QFont font(int pixels, bool bold = false) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

QString numberText(int value) {
    if (value > 0) {
        return QStringLiteral("+%1").arg(value);
    }
    if (value < 0) {
        return QString(QChar(0x2212)) + QString::number(-value);
    }
    return QStringLiteral("0");
}

// Mark k of edge: its line, clipped to the picture, and the box its number stands in.
struct Mark {
    QRectF line;
    QRectF number;
};

Mark markOf(Edge edge, int k) {
    const double depth = k * Step;
    const double half = MarkThickness / 2;
    const double gap = 5;
    const double numberWidth = 52;
    const double numberHeight = 26;
    const int horizontalStart = (Width - stairLength) / 2;
    const int verticalStart = (Height - stairLength) / 2;
    Mark mark;
    switch (edge) {
    case Edge::Top: {
        const double x = horizontalStart + k * MarkPitch;
        mark.line = QRectF(x, depth - half, MarkLength, MarkThickness);
        mark.number = QRectF(x + MarkLength / 2.0 - numberWidth / 2, depth + half + gap,
                             numberWidth, numberHeight);
        break;
    }
    case Edge::Bottom: {
        const double x = horizontalStart + k * MarkPitch;
        mark.line = QRectF(x, Height - depth - half, MarkLength, MarkThickness);
        mark.number = QRectF(x + MarkLength / 2.0 - numberWidth / 2,
                             Height - depth - half - gap - numberHeight, numberWidth, numberHeight);
        break;
    }
    case Edge::Left: {
        const double y = verticalStart + k * MarkPitch;
        mark.line = QRectF(depth - half, y, MarkThickness, MarkLength);
        mark.number = QRectF(depth + half + gap, y + MarkLength / 2.0 - numberHeight / 2,
                             numberWidth, numberHeight);
        break;
    }
    case Edge::Right: {
        const double y = verticalStart + k * MarkPitch;
        mark.line = QRectF(Width - depth - half, y, MarkThickness, MarkLength);
        mark.number = QRectF(Width - depth - half - gap - numberWidth,
                             y + MarkLength / 2.0 - numberHeight / 2, numberWidth, numberHeight);
        break;
    }
    }
    mark.line = mark.line.intersected(QRectF(0, 0, Width, Height));
    return mark;
}

Qt::Alignment numberAlignment(Edge edge) {
    switch (edge) {
    case Edge::Left:
        return Qt::AlignLeft | Qt::AlignVCenter;
    case Edge::Right:
        return Qt::AlignRight | Qt::AlignVCenter;
    default:
        return Qt::AlignCenter;
    }
}

void stairs(QPainter& p, Edge edge) {
    p.setFont(font(22));
    for (int k = 0; k <= MaxMark; ++k) {
        const Mark mark = markOf(edge, k);
        p.fillRect(mark.line, ink);
        p.setPen(numberInk);
        p.drawText(mark.number, numberAlignment(edge), numberText(correction(edge, k)));
    }
}

// Which reading an edge's marks give, beside its stairs.
void caption(QPainter& p, const QRectF& box, const QString& text) {
    p.setPen(captionInk);
    p.setFont(font(24, true));
    p.drawText(box, Qt::AlignCenter, text);
}

} // namespace

int correction(Edge edge, int mark) {
    return edge == Edge::Top || edge == Edge::Left ? mark : -mark;
}

QImage paint() {
    QImage image(Width, Height, QImage::Format_RGB32);
    image.fill(paper);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    for (Edge edge : {Edge::Top, Edge::Left, Edge::Bottom, Edge::Right}) {
        stairs(p, edge);
    }
    const QString down = QStringLiteral("Read down");
    const QString across = QStringLiteral("Read across");
    caption(p, QRectF(0, 200, Width, 40), down);
    caption(p, QRectF(0, Height - 240, Width, 40), down);
    caption(p, QRectF(220, Height / 2.0 - 20, 200, 40), across);
    caption(p, QRectF(Width - 420, Height / 2.0 - 20, 200, 40), across);

    p.setPen(ink);
    p.setFont(font(46, true));
    p.drawText(QRectF(0, 330, Width, 70), Qt::AlignCenter, QStringLiteral("Alignment Test"));
    p.setFont(font(28));
    p.drawText(QRectF(450, 420, Width - 900, 200), Qt::AlignCenter | Qt::TextWordWrap,
               QStringLiteral("Lay the printout on the card paper. Read the number where a "
                              "perforation runs along a mark: that is the correction in 1/32 "
                              "inch."));
    p.setPen(numberInk);
    p.setFont(font(22));
    p.drawText(QRectF(450, 630, Width - 900, 40), Qt::AlignCenter,
               QStringLiteral("+ moves the cards right or down, ") + QChar(0x2212) +
                   QStringLiteral(" left or up."));
    return image;
}

} // namespace TestPattern
