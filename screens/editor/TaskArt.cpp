/*
 * Paints the small pictures on the editor's task buttons with QPainter, building each scene from
 * helpers that draw one object apiece. TaskArt::paint picks a scene by task number and places its
 * objects at fixed offsets from the face's centre. Tilted objects go through turned, which moves
 * the origin to the box's centre and rotates, so their helpers draw around (0, 0). Helpers that
 * change the transform or clip save and restore it; the others leave their pen and brush set for
 * whatever is drawn next.
 */
#include "screens/editor/TaskArt.h"

#include "core/Ornaments.h"
#include "core/ProgramColours.h"
#include "screens/editor/PaintTools.h"

#include <QPainter>
#include <QPainterPath>

namespace {

using namespace PaintTools;
using ProgramColours::cream;
using ProgramColours::ink;
using ProgramColours::mint;
using ProgramColours::party;
using ProgramColours::rose;
using ProgramColours::sea;
using ProgramColours::sun;
using ProgramColours::violet;

const QColor shade(0x3C, 0x28, 0x5A);

// A little landscape: sky, two hills and a sun.
void paintLandscape(QPainter& painter, const QRectF& area) {
    // The sky fades from top to bottom of the area.
    QLinearGradient sky(area.topLeft(), area.bottomLeft());
    sky.setStops({{0, QColor(0x8E, 0xD1, 0xFC)}, {1, QColor(0xDD, 0xF3, 0xFF)}});
    painter.fillRect(area, sky);
    painter.save();
    // The clip keeps the hills, whose centres lie below the area's bottom, from spilling out; only
    // their tops show.
    painter.setClipRect(area);
    painter.setPen(Qt::NoPen);
    painter.setBrush(sun);
    // The sun sits 72% across and 30% down, with a radius of 16% of the height.
    painter.drawEllipse(area.topLeft() + QPointF(area.width() * 0.72, area.height() * 0.3),
                        area.height() * 0.16, area.height() * 0.16);
    painter.setBrush(QColor(0x7C, 0xCB, 0x86));
    painter.drawEllipse(
        QPointF(area.left() + area.width() * 0.25, area.bottom() + area.height() * 0.2),
        area.width() * 0.55, area.height() * 0.55);
    painter.setBrush(QColor(0xA7, 0xE0, 0x9B));
    painter.drawEllipse(QPointF(area.right(), area.bottom() + area.height() * 0.25),
                        area.width() * 0.6, area.height() * 0.5);
    painter.restore();
}

// Lets `paint` draw into a box the size of `box`, centred on it and turned by `angle` degrees.
template <typename Paint>
void turned(QPainter& painter, const QRectF& box, double angle, Paint paint) {
    painter.save();
    // The box's centre becomes the origin, so the rectangle handed to paint is centred on (0, 0)
    // and turns about its middle.
    painter.translate(box.center());
    painter.rotate(angle);
    paint(QRectF(QPointF(-box.width() / 2, -box.height() / 2), box.size()));
    painter.restore();
}

// A sheet of paper or card with a soft shadow.
void paintSheet(QPainter& painter, const QRectF& sheet, const QColor& colour) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(faded(shade, 60));
    // The shadow is drawn first, 0.8 right and 1.2 down, so the sheet covers all of it but one
    // edge.
    painter.drawRoundedRect(sheet.translated(0.8, 1.2), 2, 2);
    painter.setPen(QPen(faded(shade, 110), 0.8));
    painter.setBrush(colour);
    painter.drawRoundedRect(sheet, 2, 2);
}

// A white-bordered print of a photo.
void paintPhoto(QPainter& painter, const QRectF& print, double angle) {
    turned(painter, print, angle, [&](const QRectF& local) {
        paintSheet(painter, local, Qt::white);
        // The landscape is inset by 2 on each side, leaving a white border.
        paintLandscape(painter, local.adjusted(2, 2, -2, -2));
    });
}

// A round badge in the corner of a picture, for a symbol to stand on.
void paintBadge(QPainter& painter, QPointF centre, double radius, const QColor& colour) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(faded(shade, 70));
    // A shadow disc, one unit larger and one unit lower, sits behind the badge.
    painter.drawEllipse(centre + QPointF(0, 1), radius + 1, radius + 1);
    painter.setPen(QPen(Qt::white, 1.5));
    painter.setBrush(colour);
    painter.drawEllipse(centre, radius, radius);
}

void paintPlus(QPainter& painter, QPointF centre, double arm) {
    painter.setPen(roundPen(Qt::white, 2));
    painter.drawLine(centre - QPointF(arm, 0), centre + QPointF(arm, 0));
    painter.drawLine(centre - QPointF(0, arm), centre + QPointF(0, arm));
}

// Half light, half dark: brightness and contrast.
void paintContrast(QPainter& painter, QPointF centre, double radius) {
    const QRectF disc(centre - QPointF(radius, radius), QSizeF(radius * 2, radius * 2));
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    painter.drawEllipse(disc);
    painter.setBrush(Qt::white);
    // Angles are in sixteenths of a degree. Starting at 90° and sweeping 180° counter-clockwise
    // paints the left half white over the dark disc.
    painter.drawPie(disc, 90 * 16, 180 * 16);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::white, 1));
    painter.drawEllipse(disc);
}

// A piece of clip art: a small cream card with a heart or a flower.
void paintClipCard(QPainter& painter, const QRectF& card, double angle, bool heart) {
    turned(painter, card, angle, [&](const QRectF& local) {
        paintSheet(painter, local, cream);
        const double h = local.height();
        if (heart) {
            // The heart is drawn at the card's centre, which is the origin here.
            Ornaments::drawHeart(painter, QPointF(0, 0.5), h * 0.55, rose);
            return;
        }
        painter.setPen(Qt::NoPen);
        painter.setBrush(sea.lighter(140));
        for (int petal = 0; petal < 5; ++petal) {
            // Each turn adds 72°, and five turns make a full circle. The rotation builds up, but
            // turned's restore undoes it.
            painter.rotate(72);
            painter.drawEllipse(QPointF(0, -h * 0.17), h * 0.13, h * 0.13);
        }
        painter.setBrush(sun);
        painter.drawEllipse(QPointF(0, 0), h * 0.11, h * 0.11);
    });
}

void paintGoldStar(QPainter& painter, QPointF centre, double radius) {
    // Three stars are drawn: an offset dark shadow, the main star, and a smaller light one raised
    // by 12% of the radius.
    Ornaments::drawStar(painter, centre + QPointF(0, 0.8), radius + 0.8, 5, 0.45,
                        QColor(0x8A, 0x5A, 0x10, 150));
    Ornaments::drawStar(painter, centre, radius, 5, 0.45, sun);
    Ornaments::drawStar(painter, centre - QPointF(0, radius * 0.12), radius * 0.45, 5, 0.45,
                        QColor(0xFF, 0xEE, 0xB0));
}

// A note with letters on it.
void paintNote(QPainter& painter, const QRectF& note) {
    turned(painter, note, -5, [&](const QRectF& local) {
        paintSheet(painter, local, cream);
        painter.setFont(roundedFont(local.height() * 0.62));
        painter.setPen(violet);
        // The text box is lifted by 1 to leave room for the rule drawn below it.
        painter.drawText(local.adjusted(0, -1, 0, -1), Qt::AlignCenter, QStringLiteral("Aa"));
        painter.setPen(QPen(party[3], 0.8));
        // The rule lies 20% of the height above the bottom and is inset by 3 at each end.
        const double line = local.bottom() - local.height() * 0.2;
        painter.drawLine(QPointF(local.left() + 3, line), QPointF(local.right() - 3, line));
    });
}

// A pencil lying from `tip` towards the upper right.
void paintPencil(QPainter& painter, QPointF tip, double length) {
    painter.save();
    painter.translate(tip);
    // Turning by -45° makes +x point up and to the right on screen, so the pencil is drawn along
    // +x from the tip.
    painter.rotate(-45);
    // Along the axis come a cone of 1.3w, a body of 0.62 length and an end of 0.18 length. For
    // length 18, w = 3.6, so the parts are 4.68, 11.16 and 3.24.
    const double w = length * 0.2;
    painter.setPen(QPen(ink, 0.8));
    painter.setBrush(QColor(0xF6, 0xD7, 0xA8));
    painter.drawPath(triangle(QPointF(0, 0), QPointF(w * 1.3, -w / 2), QPointF(w * 1.3, w / 2)));
    painter.setBrush(sun);
    painter.drawRect(QRectF(w * 1.3, -w / 2, length * 0.62, w));
    painter.setBrush(party[0]);
    painter.drawRoundedRect(QRectF(w * 1.3 + length * 0.62, -w / 2, length * 0.18, w), 1, 1);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    // The dot just behind the tip is the lead.
    painter.drawEllipse(QPointF(w * 0.25, 0), w * 0.22, w * 0.22);
    painter.restore();
}

// A gilded picture frame with a photo in it.
void paintFrame(QPainter& painter, const QRectF& frame) {
    const QPainterPath outer = rounded(frame, 2.5);
    painter.fillPath(outer.translated(0.8, 1.2), faded(shade, 70));
    QLinearGradient gold(frame.topLeft(), frame.bottomRight());
    gold.setStops({{0, QColor(0xFF, 0xE8, 0x9A)},
                   {0.5, QColor(0xF2, 0xB8, 0x3C)},
                   {1, QColor(0xC9, 0x86, 0x1E)}});
    painter.fillPath(outer, gold);
    painter.strokePath(outer, QPen(QColor(0x8A, 0x5A, 0x10), 1));
    // The border is a fifth of the height on every side. A 26 by 22 frame gets 4.4, leaving a 17.2
    // by 13.2 hole.
    const double border = frame.height() * 0.2;
    const QRectF hole = frame.adjusted(border, border, -border, -border);
    paintLandscape(painter, hole);
    painter.setPen(QPen(QColor(0x8A, 0x5A, 0x10), 0.8));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(hole);
    for (const QPointF corner :
         {frame.topLeft(), frame.topRight(), frame.bottomLeft(), frame.bottomRight()}) {
        // Each corner dot sits 9% of the way from its corner towards the frame's centre.
        const QPointF inward = (frame.center() - corner) * 0.09;
        painter.setPen(Qt::NoPen);
        painter.setBrush(rose);
        painter.drawEllipse(corner + inward, 1.6, 1.6);
    }
}

} // namespace

void TaskArt::paint(QPainter& painter, int task, const QRectF& face) {
    // Every position below is an offset from the face's centre, so the art stays centred whatever
    // the face's size.
    const QPointF c = face.center();
    switch (task) {
    case 0:
    // Tasks 0 and 1 share the tilted photo and the badge, and differ only in the badge's colour
    // and symbol.
    case 1: {
        paintPhoto(painter, QRectF(c.x() - 13, c.y() - 11, 24, 19), -6);
        const QPointF badge = c + QPointF(9.5, 8);
        paintBadge(painter, badge, 6.5, task == 0 ? mint.darker(115) : violet);
        if (task == 0) {
            paintPlus(painter, badge, 3);
        } else {
            paintContrast(painter, badge, 3.6);
        }
        break;
    }
    case 2:
        paintNote(painter, QRectF(c.x() - 13, c.y() - 11, 24, 19));
        paintPencil(painter, c + QPointF(2, 10), 18);
        break;
    case 3:
        paintClipCard(painter, QRectF(c.x() - 6, c.y() - 12, 18, 15), 12, false);
        paintClipCard(painter, QRectF(c.x() - 13, c.y() - 3, 18, 15), -8, true);
        paintGoldStar(painter, c + QPointF(9, 7), 6.5);
        break;
    // Task 4, and any number outside 0 to 3, gets the frame.
    default:
        paintFrame(painter, QRectF(c.x() - 13, c.y() - 11, 26, 22));
        sparkle(painter, c + QPointF(11, -9.5), 4, Qt::white);
        break;
    }
}
