/*
 * Paints party-style backdrops for the occasion screen, the design screen and the second style
 * page, and keeps each one in a static image that is repainted only when the requested size or the
 * device pixel ratio changes. A backdrop is built by calling the helpers in order on one QPainter,
 * paper first and each later shape drawn over the earlier ones. paper takes a fixed seed per
 * screen, so the glows and confetti fall in the same places on every repaint at a given size.
 * secondStylePage cuts its area out of its own copy of the design backdrop and lays a page sheet
 * with a turned-up corner over it.
 */
#include "screens/selection/SelectionBackdrops.h"

#include "core/Ornaments.h"
#include "core/Twips.h"
#include "shell/DevicePixels.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>

namespace {

const QColor violetRim(0xA8, 0x96, 0xD2);
const QColor partyColours[] = {QColor(0xF5, 0x8D, 0xB4), QColor(0xFF, 0xCF, 0x5C),
                               QColor(0x8F, 0xD9, 0xA8), QColor(0x7C, 0xC3, 0xF2),
                               QColor(0xB7, 0x9C, 0xF0)};
// This is the number of entries in partyColours; it is used both as a modulus and as a random
// bound, so it must match the array.
constexpr int partyColourCount = 5;

// Lavender paper with soft round glows and a sprinkle of confetti.
void paper(QPainter& p, const QSize& size, quint32 seed) {
    QLinearGradient base(0, 0, 0, size.height());
    base.setColorAt(0, QColor(0xF8, 0xF4, 0xFD));
    base.setColorAt(1, QColor(0xE6, 0xDC, 0xF3));
    p.fillRect(QRect(QPoint(0, 0), size), base);

    // A seeded generator gives the same sequence each time, so a given seed and size always yield
    // the same layout.
    QRandomGenerator random(seed);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 14; ++i) {
        const QPointF at(random.bounded(size.width()), random.bounded(size.height()));
        // Each glow's radius lies between 30 and 90 pixels, fading from alpha 55 at its centre to
        // fully transparent at its edge.
        const double radius = 30 + random.bounded(60.0);
        QColor colour = partyColours[i % partyColourCount];
        QRadialGradient glow(at, radius);
        colour.setAlpha(55);
        glow.setColorAt(0, colour);
        colour.setAlpha(0);
        glow.setColorAt(1, colour);
        p.setBrush(glow);
        p.drawEllipse(at, radius, radius);
    }
    // This draws 90 confetti pieces, each rotated 0 to 180 degrees about its own point. Every
    // third piece is a dot of radius 1.8 and the others are 6 x 2.4 strips; save and restore keep
    // each piece's transform from carrying over to the next.
    for (int i = 0; i < 90; ++i) {
        const QPointF at(random.bounded(size.width()), random.bounded(size.height()));
        QColor colour = partyColours[random.bounded(partyColourCount)];
        colour.setAlpha(150);
        p.setBrush(colour);
        p.save();
        p.translate(at);
        p.rotate(random.bounded(180.0));
        if (i % 3 == 0) {
            p.drawEllipse(QPointF(0, 0), 1.8, 1.8);
        } else {
            p.drawRoundedRect(QRectF(-3, -1.2, 6, 2.4), 1, 1);
        }
        p.restore();
    }
}

// A light, slightly raised panel that groups what lies on it.
void panel(QPainter& p, const QRectF& box, int alpha = 165) {
    QPainterPath shape;
    shape.addRoundedRect(box, 14, 14);
    // A faint copy of the shape, 2 pixels lower, serves as a shadow; the gradient then fades from
    // the given alpha at the top to 30 less at the bottom.
    p.fillPath(shape.translated(0, 2), QColor(0x5A, 0x46, 0x8C, 30));
    QLinearGradient fill(box.topLeft(), box.bottomLeft());
    fill.setColorAt(0, QColor(255, 255, 255, alpha));
    fill.setColorAt(1, QColor(0xFB, 0xF8, 0xFF, alpha - 30));
    p.fillPath(shape, fill);
    p.strokePath(shape,
                 QPen(QColor(violetRim.red(), violetRim.green(), violetRim.blue(), 150), 1.4));
}

// A garland of little flags along a string that sags between the given points.
void bunting(QPainter& p, const QVector<QPointF>& pins, double flagWidth, double flagHeight) {
    QPainterPath string;
    string.moveTo(pins.first());
    QVector<QPair<QPointF, QPointF>> swags;
    for (int i = 1; i < pins.size(); ++i) {
        const QPointF from = pins[i - 1];
        const QPointF to = pins[i];
        // The control point is the midpoint lowered by 12% of the horizontal span, so wider spans
        // sag more: from (-10, 6) to (320, 10), a span of 330, the control point sits 39.6 pixels
        // below the midpoint.
        const QPointF sag = (from + to) / 2 + QPointF(0, (to.x() - from.x()) * 0.12);
        string.quadTo(sag, to);
        swags.append({from, to});
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x8A, 0x74, 0xB8), 1.4));
    p.drawPath(string);

    int colour = 0;
    const double length = string.length();
    // Flags start one flag width along the curve and are spaced 1.35 widths apart, stopping half a
    // width before the end; with a width of 20 they fall at 20, 47, 74 and so on. percentAtLength
    // turns that distance into the path parameter, and rotating by the negated tangent angle hangs
    // each flag along the string.
    for (double at = flagWidth; at < length - flagWidth / 2; at += flagWidth * 1.35) {
        const double t = string.percentAtLength(at);
        const QPointF top = string.pointAtPercent(t);
        const double angle = string.angleAtPercent(t);
        p.save();
        p.translate(top);
        p.rotate(-angle);
        QPainterPath flag;
        flag.moveTo(-flagWidth / 2, 0);
        flag.lineTo(flagWidth / 2, 0);
        flag.lineTo(0, flagHeight);
        flag.closeSubpath();
        const QColor fill = partyColours[colour++ % partyColourCount];
        p.fillPath(flag.translated(1, 1.5), QColor(0x4A, 0x34, 0x6E, 45));
        QLinearGradient shade(0, 0, 0, flagHeight);
        shade.setColorAt(0, fill.lighter(112));
        shade.setColorAt(1, fill.darker(108));
        p.fillPath(flag, shade);
        p.strokePath(flag, QPen(fill.darker(135), 1));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 170));
        p.drawEllipse(QPointF(0, flagHeight * 0.32), flagWidth * 0.09, flagWidth * 0.09);
        p.restore();
    }
}

// A ribbon banner with folded ends, behind a heading.
void ribbon(QPainter& p, const QRectF& band) {
    // Each folded end starts 8 pixels inside the band's edge, reaches outward by 70% of the band
    // height, is notched at 70% of that reach, and sits 6 pixels lower. The ends are drawn before
    // the front so the front covers their inner part.
    const double tail = band.height() * 0.7;
    const QColor end(0xB9, 0xA6, 0xE4);
    for (int side : {-1, 1}) {
        const double x = side < 0 ? band.left() + 8 : band.right() - 8;
        QPainterPath folded;
        folded.moveTo(x, band.top() + 6);
        folded.lineTo(x + side * tail, band.top() + 6);
        folded.lineTo(x + side * tail * 0.7, band.center().y() + 3);
        folded.lineTo(x + side * tail, band.bottom() + 6);
        folded.lineTo(x, band.bottom() + 6);
        folded.closeSubpath();
        p.fillPath(folded, end.darker(104));
        p.strokePath(folded, QPen(end.darker(140), 1.2));
    }
    QPainterPath front;
    front.addRoundedRect(band, 6, 6);
    p.fillPath(front.translated(0, 2), QColor(0x4A, 0x34, 0x6E, 45));
    QLinearGradient fill(band.topLeft(), band.bottomLeft());
    fill.setColorAt(0, QColor(0xFF, 0xFF, 0xFF));
    fill.setColorAt(1, QColor(0xF1, 0xEA, 0xFB));
    p.fillPath(front, fill);
    p.strokePath(front, QPen(QColor(0x9D, 0x88, 0xCF), 1.6));
}

void starBar(QPainter& p, double y, double from, double to) {
    int colour = 0;
    // Stars are spaced 21 pixels apart, and the end is included: the occasion screen's span of 252
    // pixels gives 13 stars.
    for (double x = from; x <= to; x += 21) {
        const QColor fill = partyColours[colour++ % partyColourCount];
        const QPainterPath shape = Ornaments::starPath(QPointF(x, y), 5.5, 2.4 / 5.5);
        p.fillPath(shape, fill);
        p.strokePath(shape, QPen(fill.darker(140), 0.8));
    }
}

void balloon(QPainter& p, QPointF centre, double radius, const QColor& colour, QPointF tie) {
    QPainterPath cord;
    cord.moveTo(centre + QPointF(0, radius * 1.2));
    cord.cubicTo(centre + QPointF(-6, radius * 1.8), tie + QPointF(8, -12), tie);
    p.setPen(QPen(QColor(0x8A, 0x74, 0xB8), 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(cord);
    QRadialGradient body(centre - QPointF(radius * 0.35, radius * 0.4), radius * 1.4);
    body.setColorAt(0, colour.lighter(135));
    body.setColorAt(1, colour.darker(112));
    p.setPen(QPen(colour.darker(140), 1));
    p.setBrush(body);
    p.drawEllipse(QRectF(centre.x() - radius, centre.y() - radius * 1.2, radius * 2, radius * 2.4));
    p.setPen(Qt::NoPen);
    p.setBrush(colour.darker(120));
    p.drawPolygon(QPolygonF({centre + QPointF(0, radius * 1.15), centre + QPointF(-3, radius * 1.4),
                             centre + QPointF(3, radius * 1.4)}));
    p.setBrush(QColor(255, 255, 255, 140));
    p.drawEllipse(centre - QPointF(radius * 0.4, radius * 0.55), radius * 0.22, radius * 0.32);
}

QImage paintOccasionScreen(const QSize& size, qreal ratio) {
    // An opaque format is used because paper fills the whole canvas.
    QImage picture = DevicePixels::canvas(size, ratio, QImage::Format_RGB32);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    paper(p, size, 4101);
    const double w = size.width();
    // The outer pins lie 10 pixels beyond each edge, so the string runs off both sides of the
    // screen.
    bunting(p, {QPointF(-10, 6), QPointF(w / 2, 10), QPointF(w + 10, 6)}, 20, 24);
    ribbon(p, QRectF(w / 2 - 170, 63, 340, 36));
    panel(p, QRectF(22, 110, w - 44, 270));
    // The star bar sits on the panel's top edge at y 110. The three balloons share the tie point
    // (62, 452), so their cords meet there.
    starBar(p, 110, w / 2 - 126, w / 2 + 126);
    balloon(p, QPointF(38, 404), 13, partyColours[0], QPointF(62, 452));
    balloon(p, QPointF(66, 396), 15, partyColours[3], QPointF(62, 452));
    balloon(p, QPointF(94, 408), 12, partyColours[1], QPointF(62, 452));
    return picture;
}

QImage paintDesignScreen(const QSize& size, qreal ratio) {
    QImage picture = DevicePixels::canvas(size, ratio, QImage::Format_RGB32);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    paper(p, size, 4202);
    // box converts twip coordinates into a pixel rectangle, so the panels line up with widgets
    // that are placed in twips.
    const auto box = [](int left, int top, int width, int height) {
        return QRectF(Twips::rect(left, top, width, height));
    };
    panel(p, box(90, 90, 2130, 6600));
    ribbon(p, box(2760, 195, 6240, 720));
    panel(p, box(2250, 1545, 4350, 4290));
    panel(p, box(6810, 1545, 2550, 4290));
    return picture;
}

// An empty store never matches a non-empty request, so the first call paints. The returned
// reference points at the caller's static store, which the next mismatched call overwrites.
const QImage& cached(QImage& store, const QSize& size, QImage (*paint)(const QSize&, qreal)) {
    const qreal ratio = DevicePixels::ratio();
    if (store.deviceIndependentSize() != size || store.devicePixelRatio() != ratio) {
        store = paint(size, ratio);
    }
    return store;
}

} // namespace

QPixmap SelectionBackdrops::occasionScreen(const QSize& size) {
    // Each backdrop has its own static store, so calls with alternating sizes repaint every time.
    static QImage painted;
    return QPixmap::fromImage(cached(painted, size, paintOccasionScreen));
}

QPixmap SelectionBackdrops::designScreen(const QSize& size) {
    static QImage painted;
    return QPixmap::fromImage(cached(painted, size, paintDesignScreen));
}

QPixmap SelectionBackdrops::secondStylePage(const QSize& screenSize, const QPoint& pageOrigin,
                                            const QSize& pageSize) {
    // The page hides the first page's list: the screen's paper shows around its own panel.
    static QImage screen;
    // This keeps its own copy of the design backdrop, separate from designScreen's, cuts the
    // page's rectangle from it in screen coordinates, and converts the result to RGB32 to paint
    // on.
    QImage picture = DevicePixels::piece(cached(screen, screenSize, paintDesignScreen),
                                         QRect(pageOrigin, pageSize))
                         .toImage()
                         .convertToFormat(QImage::Format_RGB32);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    // The sheet is inset 6 pixels at the sides and 2 at the bottom, so the screen's paper shows
    // around it.
    const QRectF page = QRectF(QPointF(0, 0), QSizeF(pageSize)).adjusted(6, 0, -6, -2);
    QPainterPath sheet;
    sheet.addRoundedRect(page, 14, 14);
    QLinearGradient fill(page.topLeft(), page.bottomLeft());
    fill.setColorAt(0, QColor(0xFE, 0xFB, 0xFF));
    fill.setColorAt(1, QColor(0xF1, 0xE9, 0xFB));
    p.fillPath(sheet, fill);
    p.strokePath(sheet, QPen(violetRim, 1.4));
    // A turned-up corner says that this is a page of its own.
    const double fold = 18;
    // The corner is a right triangle with 18-pixel legs in the sheet's bottom-right corner, its
    // long side running from the bottom edge to the right edge.
    QPainterPath corner;
    corner.moveTo(page.right() - fold, page.bottom());
    corner.lineTo(page.right(), page.bottom() - fold);
    corner.lineTo(page.right() - fold, page.bottom() - fold);
    corner.closeSubpath();
    p.fillPath(corner, QColor(0xDC, 0xD0, 0xF0));
    p.strokePath(corner, QPen(violetRim, 1));
    return QPixmap::fromImage(picture);
}
