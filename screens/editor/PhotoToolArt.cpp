/*
 * Paints the photo tools' icons and button faces as vector shapes, so they can be made at any size
 * and device ratio. `rowIcon` and `buttonFace` each pick a shape helper inside `paintedInArea`,
 * which hands the painter the whole logical area. Each helper takes a centre `c` and a radius `r`
 * and derives every length and pen width from `r`, so one drawing serves every size. Pen and brush
 * set by one step carry over into the next, which the helpers rely on for outlines and fills.
 */
#include "screens/editor/PhotoToolArt.h"

#include "core/ProgramColours.h"
#include "screens/editor/PaintTools.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace PhotoToolArt {

namespace {

using ProgramColours::cream;
using ProgramColours::ink;
using ProgramColours::lavender;
using ProgramColours::lavenderRim;
using ProgramColours::sun;
using ProgramColours::violet;

// Paints on a picture of the logical size, handing the painter the whole area.
template <typename Paint> QPixmap paintedInArea(const QSize& size, qreal ratio, Paint paint) {
    // The area is in logical units from the origin; the device ratio is left to
    // `PaintTools::painted`.
    return PaintTools::painted(size, ratio, [&size, &paint](QPainter& painter) {
        paint(painter, QRectF(QPointF(0, 0), QSizeF(size)));
    });
}

// A filled triangle whose back corners lie `length` from the tip at `angle` ± 2.6 radians. It is
// filled in the current pen's colour, with no outline.
void arrowHead(QPainter& painter, QPointF tip, double angle, double length) {
    QPainterPath head;
    head.moveTo(tip);
    head.lineTo(tip + QPointF(std::cos(angle + 2.6), std::sin(angle + 2.6)) * length);
    head.lineTo(tip + QPointF(std::cos(angle - 2.6), std::sin(angle - 2.6)) * length);
    head.closeSubpath();
    painter.fillPath(head, painter.pen().color());
}

// Eight rays every 45°, running from 0.62r to 0.95r; for r = 20 that is 12.4 to 19. The disc is
// then outlined with the ray pen that is still set.
void paintSun(QPainter& painter, QPointF c, double r) {
    painter.setPen(QPen(ink, r * 0.18, Qt::SolidLine, Qt::RoundCap));
    for (int ray = 0; ray < 8; ++ray) {
        const double a = ray * M_PI / 4;
        const QPointF d(std::cos(a), std::sin(a));
        painter.drawLine(c + d * r * 0.62, c + d * r * 0.95);
    }
    painter.setBrush(sun);
    painter.drawEllipse(c, r * 0.42, r * 0.42);
}

void paintContrast(QPainter& painter, QPointF c, double r) {
    painter.setPen(QPen(ink, r * 0.12));
    painter.setBrush(cream);
    painter.drawEllipse(c, r * 0.8, r * 0.8);
    QPainterPath half;
    half.moveTo(c + QPointF(0, -r * 0.8));
    // Qt arcs run anticlockwise from 90° (the top), so the 180° sweep covers the left side and the
    // left half is filled with ink.
    half.arcTo(QRectF(c - QPointF(r * 0.8, r * 0.8), QSizeF(r * 1.6, r * 1.6)), 90, 180);
    half.closeSubpath();
    painter.fillPath(half, ink);
}

void paintMagnifier(QPainter& painter, QPointF c, double r, int sign) {
    const QPointF lens = c - QPointF(r * 0.18, r * 0.18);
    painter.setPen(QPen(ink, r * 0.16, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(cream);
    painter.drawEllipse(lens, r * 0.5, r * 0.5);
    painter.drawLine(lens + QPointF(r * 0.36, r * 0.36), c + QPointF(r * 0.8, r * 0.8));
    if (sign != 0) {
        painter.setPen(QPen(violet, r * 0.12, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(lens - QPointF(r * 0.26, 0), lens + QPointF(r * 0.26, 0));
        if (sign > 0) {
            painter.drawLine(lens - QPointF(0, r * 0.26), lens + QPointF(0, r * 0.26));
        }
    }
}

// `drawArc` takes sixteenths of a degree from the top, with a negative span going clockwise.
// Example, clockwise: a span of −270 puts the end at −180°, so the tip sits 0.6r left of the
// centre and is nudged 0.05r further left. Anticlockwise, it ends 0.6r to the right.
void paintTurn(QPainter& painter, QPointF c, double r, bool clockwise) {
    painter.setPen(QPen(ink, r * 0.16, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    const QRectF box(c - QPointF(r * 0.6, r * 0.6), QSizeF(r * 1.2, r * 1.2));
    const int span = clockwise ? -270 : 270;
    painter.drawArc(box, 90 * 16, span * 16);
    const double end = qDegreesToRadians(90.0 + span);
    const QPointF tip = c + QPointF(std::cos(end), -std::sin(end)) * r * 0.6;
    arrowHead(painter, tip + QPointF(clockwise ? -r * 0.05 : r * 0.05, 0), clockwise ? M_PI : 0,
              r * 0.4);
}

// A cross 1.4r wide and high, with a head 0.85r out along each axis pointing away from the centre.
void paintMove(QPainter& painter, QPointF c, double r) {
    painter.setPen(QPen(ink, r * 0.14, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(c - QPointF(r * 0.7, 0), c + QPointF(r * 0.7, 0));
    painter.drawLine(c - QPointF(0, r * 0.7), c + QPointF(0, r * 0.7));
    for (int side = 0; side < 4; ++side) {
        const double a = side * M_PI / 2;
        arrowHead(painter, c + QPointF(std::cos(a), std::sin(a)) * r * 0.85, a, r * 0.35);
    }
}

// The tip lies 0.55r above the centre for up, or below it for down, and the 1.4r-wide base lies
// 0.4r on the other side.
void paintUpDown(QPainter& painter, QPointF c, double r, bool up) {
    QPainterPath arrow;
    const double s = up ? -1 : 1;
    arrow.moveTo(c + QPointF(0, s * r * 0.55));
    arrow.lineTo(c + QPointF(r * 0.7, -s * r * 0.4));
    arrow.lineTo(c + QPointF(-r * 0.7, -s * r * 0.4));
    arrow.closeSubpath();
    painter.fillPath(arrow, ink);
}

} // namespace

QPixmap rowIcon(int row, const QSize& size, qreal ratio) {
    return paintedInArea(size, ratio, [row](QPainter& painter, const QRectF& area) {
        const QPointF c = area.center();
        // The radius is half the shorter side, so a non-square icon stays round and centred.
        const double r = std::min(area.width(), area.height()) / 2;
        switch (row) {
        case 0:
            paintSun(painter, c, r);
            break;
        case 1:
            paintContrast(painter, c, r);
            break;
        case 2:
            paintMagnifier(painter, c, r, 0);
            break;
        case 3:
            paintTurn(painter, c, r, true);
            break;
        // Row 4 and any other unlisted row get the move arrows.
        default:
            paintMove(painter, c, r);
            break;
        }
    });
}

QPixmap buttonFace(Face face, bool pressed, const QSize& size, qreal ratio) {
    return paintedInArea(size, ratio, [face, pressed](QPainter& painter, const QRectF& area) {
        // The box is inset by 1 pixel. When pressed it shifts 1 pixel right and down and takes the
        // rim colour, so the face appears pushed in.
        const QRectF box = area.adjusted(1, 1, -1, -1).translated(pressed ? 1 : 0, pressed ? 1 : 0);
        painter.setPen(QPen(lavenderRim, 1.5));
        painter.setBrush(pressed ? lavenderRim : lavender);
        painter.drawRoundedRect(box, 4, 4);
        const QPointF c = box.center();
        // The symbol fills 85% of half the box's shorter side, leaving a margin inside the rounded
        // rim.
        const double r = std::min(box.width(), box.height()) / 2 * 0.85;
        switch (face) {
        case Face::ZoomIn:
            paintMagnifier(painter, c, r, 1);
            break;
        case Face::ZoomOut:
            paintMagnifier(painter, c, r, -1);
            break;
        case Face::TurnClockwise:
            paintTurn(painter, c, r, true);
            break;
        case Face::TurnAnticlockwise:
            paintTurn(painter, c, r, false);
            break;
        case Face::Up:
            paintUpDown(painter, c, r, true);
            break;
        case Face::Down:
            paintUpDown(painter, c, r, false);
            break;
        }
    });
}

} // namespace PhotoToolArt
