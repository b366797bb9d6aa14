/*
 * Paints every picture of the card editor's window with QPainter: the window background, the task
 * and tool buttons with pressed states, the scroll-bar cells, the loading panel, the progress bar,
 * the resize handles, the drag outline and the photo pointers. The public EditorArt functions each
 * hand a drawing lambda to painted with a logical size and a device pixel ratio, and the helpers
 * in the anonymous namespace do the drawing. Colours come from ProgramColours and from the Look
 * sets defined here. The background is drawn in the design's window coordinates and scaled to the
 * requested size. Its random ornaments use fixed seeds, so every call yields the same picture.
 */
#include "screens/editor/EditorArt.h"

#include "core/ProgramColours.h"
#include "screens/editor/PaintTools.h"
#include "screens/editor/TaskArt.h"

#include "core/Ornaments.h"

#include <QFontMetricsF>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <algorithm>
#include <array>

namespace {

using namespace PaintTools;
using ProgramColours::ink;
using ProgramColours::lavenderRim;
using ProgramColours::party;
using ProgramColours::rose;
using ProgramColours::sun;
using ProgramColours::violet;

// The dark colour that drop shadows and panel shadows are filled with.
const QColor shade(0x3C, 0x28, 0x5A);

// The colours of a raised face: its gradient from top to bottom, its rim and what is drawn on it.
struct Look {
    // top and bottom are the body gradient's ends, rim is the outline, and ink is for symbols and
    // words on the face.
    QColor top, bottom, rim, ink;
};

const Look stopLook{QColor(0xFF, 0xDD, 0xD2), QColor(0xEE, 0x8A, 0x7C), QColor(0x9E, 0x3F, 0x36),
                    QColor(0x5C, 0x17, 0x12)};
const Look printLook{QColor(0xD9, 0xEC, 0xFF), QColor(0x73, 0xA9, 0xE4), QColor(0x2C, 0x57, 0x8C),
                     QColor(0x12, 0x2E, 0x52)};
const Look calmLook{QColor(0xF1, 0xEA, 0xFB), QColor(0xA8, 0x96, 0xD2), QColor(0x58, 0x45, 0x88),
                    ink};

// A tile colour for each task, so the five tasks tell apart at a glance.
Look taskLook(int task) {
    // Indexed directly by task, so task must be 0 to 4; taskButton checks this before calling.
    static const std::array<QColor, 5> tiles{QColor(0x7F, 0xC8, 0xE8), QColor(0xFF, 0xD2, 0x6E),
                                             QColor(0xFF, 0x9F, 0xB5), QColor(0x9E, 0xE0, 0x9E),
                                             QColor(0xB7, 0x9C, 0xF0)};
    const QColor tile = tiles[task];
    // The tile colour is the gradient's bottom, a lighter version its top and a darker one its
    // rim.
    return {tile.lighter(125), tile, tile.darker(150), ink};
}

// A raised, glossy face in `area`; pressed, it sinks right and down, darker and lit from below.
// Returns where the face ended up, for what is drawn on it.
QRectF raisedFace(QPainter& painter, const QRectF& area, double radius, const Look& look,
                  bool pressed) {
    // Pressed, the face moves 1 right and 2 down, into the place of the shadow it no longer casts.
    const QRectF face = pressed ? area.translated(1, 2) : area;
    const QPainterPath shape = rounded(face, radius);
    QLinearGradient body(face.topLeft(), face.bottomLeft());
    if (pressed) {
        body.setStops({{0, look.bottom.darker(125)}, {1, look.top.darker(108)}});
    } else {
        // The shadow is the face's own shape 2.5 lower, drawn first so the face covers all but its
        // bottom edge.
        painter.fillPath(shape.translated(0, 2.5), faded(shade, 85));
        body.setStops({{0, look.top}, {1, look.bottom}});
    }
    painter.fillPath(shape, body);
    painter.save();
    painter.setClipPath(shape);
    if (pressed) {
        // Clipped to the face, a thick dark stroke shifted right and down leaves a dark band along
        // the top and left inside edges.
        painter.strokePath(shape.translated(1.5, 2.5), QPen(QColor(0, 0, 0, 90), 4));
    } else {
        // The gleam spans the upper 45 percent of the face, inset 3 at each side and 1.5 at the
        // top.
        const QRectF gleam = face.adjusted(3, 1.5, -3, -face.height() * 0.55);
        QLinearGradient shine(gleam.topLeft(), gleam.bottomLeft());
        shine.setStops({{0, QColor(255, 255, 255, 170)}, {1, QColor(255, 255, 255, 15)}});
        painter.fillPath(rounded(gleam, radius * 0.7), shine);
    }
    painter.restore();
    painter.strokePath(shape, QPen(pressed ? look.rim.darker(130) : look.rim, 1.4));
    return face;
}

// A symbol in white with a dark outline, so that it reads on any face colour.
void outlinedShape(QPainter& painter, const QPainterPath& shape, const QColor& outline) {
    painter.fillPath(shape, Qt::white);
    // The outline is stroked after the fill, so half its width lies over the white.
    painter.strokePath(shape, roundPen(outline, 1.2));
}

QPainterPath binSymbol(QPointF c) {
    QPainterPath bin;
    QPainterPath body;
    body.moveTo(c + QPointF(-6, -3.5));
    body.lineTo(c + QPointF(6, -3.5));
    body.lineTo(c + QPointF(4.8, 8));
    body.lineTo(c + QPointF(-4.8, 8));
    body.closeSubpath();
    bin.addPath(body);
    bin.addRoundedRect(QRectF(c + QPointF(-8, -7), QSizeF(16, 2.6)), 1, 1);
    bin.addRoundedRect(QRectF(c + QPointF(-2.8, -9.2), QSizeF(5.6, 2.6)), 1, 1);
    // Simplifying merges the body, lid and handle into one outline, so no inner seams get stroked.
    return bin.simplified();
}

QPainterPath undoSymbol(QPointF c) {
    QPainterPath tail;
    tail.moveTo(c + QPointF(-3, -3.5));
    tail.cubicTo(c + QPointF(9, -4.5), c + QPointF(10, 8.5), c + QPointF(-1.5, 8));
    const QPainterPath head =
        triangle(c + QPointF(-9.5, -3.5), c + QPointF(-2.5, -9), c + QPointF(-2.5, 2));
    // The curved tail is turned into a filled band 3.4 wide, so it can be united with the
    // arrowhead into one shape.
    return thickLine(tail, 3.4).united(head);
}

QPainterPath exitSymbol(QPointF c) {
    QPainterPath door;
    door.moveTo(c + QPointF(-8, -8));
    door.lineTo(c + QPointF(-1, -6.5));
    door.lineTo(c + QPointF(-1, 7.5));
    door.lineTo(c + QPointF(-8, 9));
    door.closeSubpath();
    QPainterPath shaft;
    shaft.moveTo(c + QPointF(1, 0.5));
    shaft.lineTo(c + QPointF(5, 0.5));
    const QPainterPath head =
        triangle(c + QPointF(10, 0.5), c + QPointF(4, -4.5), c + QPointF(4, 5.5));
    return door.united(thickLine(shaft, 3.2)).united(head);
}

void paintToolSymbol(QPainter& painter, EditorArt::Tool tool, QPointF c, const QColor& outline) {
    switch (tool) {
    case EditorArt::Tool::Delete: {
        outlinedShape(painter, binSymbol(c), outline);
        painter.setPen(roundPen(faded(outline, 150), 1));
        for (double x : {-2.4, 0.0, 2.4}) {
            // The three lines on the bin's body lean inwards by the same 0.85 factor as its
            // tapering sides.
            painter.drawLine(c + QPointF(x, -1), c + QPointF(x * 0.85, 5.5));
        }
        break;
    }
    case EditorArt::Tool::Undo:
        outlinedShape(painter, undoSymbol(c), outline);
        break;
    case EditorArt::Tool::Help: {
        QPainterPath disc;
        disc.addEllipse(c, 8.5, 8.5);
        outlinedShape(painter, disc, outline);
        painter.setFont(roundedFont(14));
        painter.setPen(outline);
        // The question mark is centred in the 17 by 17 square around the disc.
        painter.drawText(QRectF(c - QPointF(8.5, 8.5), QSizeF(17, 17)), Qt::AlignCenter,
                         QStringLiteral("?"));
        break;
    }
    case EditorArt::Tool::Exit:
        outlinedShape(painter, exitSymbol(c), outline);
        painter.setPen(Qt::NoPen);
        painter.setBrush(outline);
        painter.drawEllipse(c + QPointF(-3, 1), 0.9, 0.9);
        break;
    }
}

// Each tool's word, and its colours from the families of the program's word buttons.
struct ToolFace {
    const char* word;
    Look look;
};

ToolFace toolFace(EditorArt::Tool tool) {
    // Looked up by the tool's enum value, so the order of this array must follow the order of
    // Tool's values; Delete and Exit share a look.
    const std::array<ToolFace, 4> faces{ToolFace{"Delete", stopLook}, ToolFace{"Undo", printLook},
                                        ToolFace{"Help", calmLook}, ToolFace{"Exit", stopLook}};
    return faces[static_cast<int>(tool)];
}

// Tiny hearts, stars and dots scattered over `area`, faint enough to stay behind everything.
void confetti(QPainter& painter, const QRectF& area, int count, quint32 seed) {
    // Seeding the generator makes the scatter the same on every call, so repainted backgrounds
    // match.
    QRandomGenerator random(seed);
    for (int i = 0; i < count; ++i) {
        const QPointF at(area.left() + random.bounded(area.width()),
                         area.top() + random.bounded(area.height()));
        const QColor colour = faded(party[random.bounded(int(party.size()))], 120);
        // By i modulo 4, one in four is a heart, one in four a star and the other half are dots.
        switch (i % 4) {
        case 0:
            Ornaments::drawHeart(painter, at, 5, colour);
            break;
        case 1:
            Ornaments::drawStar(painter, at, 3.2, 5, 0.45, colour);
            break;
        default:
            painter.setPen(Qt::NoPen);
            painter.setBrush(colour);
            painter.drawEllipse(at, 1.6, 1.6);
            break;
        }
    }
}

void glows(QPainter& painter, const QSizeF& size, quint32 seed) {
    QRandomGenerator random(seed);
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 10; ++i) {
        const QPointF at(random.bounded(size.width()), random.bounded(size.height()));
        // Each glow's radius is between 40 and 90, fading from its centre colour to fully clear at
        // the rim.
        const double radius = 40 + random.bounded(50.0);
        QRadialGradient glow(at, radius);
        // The ten glows take the party colours in turn, starting again when they run out.
        glow.setColorAt(0, faded(party[i % party.size()], 50));
        glow.setColorAt(1, faded(party[i % party.size()], 0));
        painter.setBrush(glow);
        painter.drawEllipse(at, radius, radius);
    }
}

// A light panel that groups what stands on it; `alpha` sets how much of the paper shows through.
void softPanel(QPainter& painter, const QPainterPath& shape, int alpha) {
    painter.fillPath(shape.translated(0, 2), faded(shade, 30));
    const QRectF box = shape.boundingRect();
    QLinearGradient fill(box.topLeft(), box.bottomLeft());
    // The bottom of the gradient is 25 alpha lower than the top, so alpha should be at least 25.
    fill.setStops({{0, QColor(255, 255, 255, alpha)}, {1, QColor(0xFB, 0xF8, 0xFF, alpha - 25)}});
    painter.fillPath(shape, fill);
    painter.strokePath(shape, QPen(faded(lavenderRim, 150), 1.3));
}

void paintStarRow(QPainter& painter, const QRectF& row) {
    const double radius = row.height() / 2;
    const double pitch = radius * 4.2;
    // At least one star, and as many more as fit at pitch spacing once one star's width is set
    // aside. A row 10 high and 100 wide has radius 5 and pitch 21, giving (100 - 10) / 21 = 4,
    // plus 1, so 5 stars.
    const int count = std::max(1, int((row.width() - radius * 2) / pitch) + 1);
    // The stars are centred on the row; with 5 stars, the first sits 2 pitches left of the centre.
    const double start = row.center().x() - (count - 1) * pitch / 2;
    for (int i = 0; i < count; ++i) {
        const QPointF at(start + i * pitch, row.center().y());
        const QColor colour = party[i % party.size()];
        // A darker copy 0.6 lower, with the star drawn slightly smaller over it, gives each star a
        // bottom edge.
        Ornaments::drawStar(painter, at + QPointF(0, 0.6), radius, 5, 0.45, colour.darker(150));
        Ornaments::drawStar(painter, at, radius * 0.92, 5, 0.45, colour);
    }
}

// The heading strip along the top; its bottom edge is a gentle scallop.
void headingStrip(QPainter& painter, double width) {
    QPainterPath strip;
    strip.moveTo(0, 0);
    strip.lineTo(width, 0);
    strip.lineTo(width, 50);
    // The bottom edge is split into 26 arcs across the width.
    const double scallop = width / 26;
    for (double x = width; x > 0; x -= scallop) {
        // The path goes from right to left, each arc bowing down towards y 56 between ends at y
        // 50. The left end is held at 0 so a last arc that overshoots does not run past the edge.
        strip.quadTo(x - scallop / 2, 56, std::max(0.0, x - scallop), 50);
    }
    strip.closeSubpath();
    QLinearGradient fill(0, 0, 0, 56);
    fill.setStops({{0, QColor(255, 255, 255, 235)}, {1, QColor(0xF3, 0xEC, 0xFC, 225)}});
    painter.fillPath(strip.translated(0, 1.5), faded(shade, 30));
    painter.fillPath(strip, fill);
    painter.strokePath(strip, QPen(faded(lavenderRim, 170), 1.2));
}

// Rectangles of the window's layout, from the design's twips.
constexpr QRectF fromTwips(double left, double top, double width, double height) {
    // Dividing by 15 turns twips into pixels at 15 twips to a pixel; 2400 twips are 160 pixels.
    return {left / 15, top / 15, width / 15, height / 15};
}

void paintBackground(QPainter& painter) {
    const QSizeF size(EditorArt::windowSize);
    QLinearGradient paper(0, 0, 0, size.height());
    paper.setStops({{0, QColor(0xF8, 0xF4, 0xFD)}, {1, QColor(0xE4, 0xD9, 0xF2)}});
    painter.fillRect(QRectF(QPointF(0, 0), size), paper);
    // Glows and confetti use different fixed seeds, so their patterns do not line up with each
    // other.
    glows(painter, size, 5101);
    confetti(painter, QRectF(QPointF(0, 0), size), 150, 5102);

    headingStrip(painter, size.width());
    // Between the heading's words and the tool buttons.
    sparkle(painter, QPointF(356, 18), 6, sun);
    sparkle(painter, QPointF(372, 34), 3.5, party[3]);
    Ornaments::drawHeart(painter, QPointF(388, 20), 8, faded(rose, 200));

    // The task column: five buttons with their captions.
    softPanel(painter, rounded(QRectF(4, 56, 150, 388), 14), 170);

    // The table under the card: wide enough for a landscape card, tall enough for a portrait one,
    // nearly plain so that the card stands out.
    const QRectF landscape = fromTwips(2400, 1100, 6975, 3495);
    const QRectF portrait = fromTwips(3200, 870, 2500, 5100);
    // The union of both card frames, widened 6 each side and at the bottom and 1 at the top. The
    // landscape frame spans 160 to 625 across and 73.3 to 306.3 down, the portrait one 213.3 to
    // 380 and 58 to 398. Together they span 160 to 625 and 58 to 398, and padded 154 to 631 and 57
    // to 404.
    const QRectF table = landscape.united(portrait).adjusted(-6, -1, 6, 6);
    softPanel(painter, rounded(table, 14), 235);

    // The clip-art tray in the lower right corner, running off the window's edges.
    const QRectF label = fromTwips(6840, 4650, 2640, 270);
    const QRectF page = fromTwips(6840, 4920, 2640, 1875);
    // The tray starts just left of the tray's page and just above its label. At 200 by 200 it
    // reaches past the window's right and bottom edges, so only its top left corner shows rounded.
    const QRectF tray(page.left() - 6, label.top() - 3, 200, 200);
    softPanel(painter, rounded(tray, 14), 245);
    QLinearGradient tab(tray.topLeft(), tray.topLeft() + QPointF(0, 20));
    tab.setStops({{0, QColor(0xFF, 0xEE, 0xB8, 230)}, {1, QColor(0xFF, 0xE0, 0x8A, 230)}});
    painter.save();
    // The clip ends at the top of the page, so the coloured tab lies only behind the label strip.
    painter.setClipRect(QRectF(tray.topLeft(), QSizeF(tray.width(), page.top() - tray.top())));
    // Inset by 0.7 with a radius 0.7 smaller, the tab sits just inside the panel's rim.
    painter.fillPath(rounded(tray.adjusted(0.7, 0.7, 0, 0), 13.3), tab);
    painter.restore();

    paintStarRow(painter, EditorArt::starBarArea);
}

void paintScrollCell(QPainter& painter, int cell, const QSizeF& size) {
    // Even cells are greyed and odd ones live; cells 0 and 1 point up and 2 and 3 down.
    const bool greyed = cell % 2 == 0;
    const bool up = cell < 2;
    const Look look = greyed ? Look{QColor(0xEE, 0xEB, 0xF2), QColor(0xD3, 0xCE, 0xDB),
                                    QColor(0xB4, 0xAE, 0xBE), QColor(0xBD, 0xB7, 0xC6)}
                             : Look{QColor(0xC9, 0xB8, 0xF0), QColor(0x7E, 0x64, 0xC6),
                                    QColor(0x58, 0x45, 0x88), Qt::white};
    const QRectF face(0.7, 0.7, size.width() - 1.4, size.height() - 1.4);
    // Keeps the ends round however thin the cell is: a 12 high cell gets radius 5.3, a tall one
    // stops at 8.
    const double radius = std::min(8.0, face.height() / 2);
    const QPainterPath shape = rounded(face, radius);
    QLinearGradient body(face.topLeft(), face.bottomLeft());
    body.setStops({{0, look.top}, {1, look.bottom}});
    painter.fillPath(shape, body);
    if (!greyed) {
        const QPainterPath gloss = rounded(face.adjusted(4, 1.5, -4, -face.height() * 0.55), 4);
        painter.fillPath(gloss, QColor(255, 255, 255, 90));
    }
    painter.strokePath(shape, QPen(look.rim, 1.2));

    // Three arrows: the bar scrolls wherever along it it is pressed.
    const double half = std::min(face.height() * 0.3, 6.0);
    // With rise at -1 the tip lies above the centre and the base below, so the arrow points up; at
    // 1 it points down.
    const double rise = up ? -1 : 1;
    for (double along : {0.25, 0.5, 0.75}) {
        const QPointF c(face.left() + face.width() * along, face.center().y());
        const QPainterPath arrow = triangle(c + QPointF(0, rise * half * 0.8),
                                            c + QPointF(-half * 1.3, -rise * half * 0.7),
                                            c + QPointF(half * 1.3, -rise * half * 0.7));
        if (!greyed) {
            painter.fillPath(arrow.translated(0, 1), faded(ink, 100));
        }
        painter.fillPath(arrow, look.ink);
        painter.strokePath(arrow, roundPen(look.ink, 1.2));
    }
}

QPainterPath capsule(QPointF bottom, double width, double length, double angle) {
    QPainterPath finger;
    // In its own coordinates the capsule stands on its base: it rises length above the origin and
    // its round bottom end is centred on it. Rotating by angle degrees then tilts it about that
    // point, which is placed at bottom.
    finger.addRoundedRect(QRectF(-width / 2, -length, width, length + width / 2), width / 2,
                          width / 2);
    QTransform place;
    place.translate(bottom.x(), bottom.y());
    place.rotate(angle);
    return place.map(finger);
}

// The hands are drawn about the palm's centre, then placed and scaled.
QPainterPath openHand() {
    QPainterPath hand;
    hand.addRoundedRect(QRectF(-6, -3, 12.5, 11.5), 4.5, 4.5);
    const std::array<double, 4> lengths{7, 8.5, 8, 6.5};
    for (int i = 0; i < 4; ++i) {
        // Four fingers 3.1 apart, fanning from -8 to 7 degrees, with the middle two the longest.
        hand = hand.united(capsule(QPointF(-4.6 + i * 3.1, -1.5), 2.9, lengths[i], -8 + i * 5));
    }
    // The thumb sticks out from the palm's lower left at -50 degrees.
    return hand.united(capsule(QPointF(-5, 4), 3, 5.5, -50)).simplified();
}

QPainterPath closedHand() {
    QPainterPath hand;
    hand.addRoundedRect(QRectF(-6.5, -4, 13, 12), 4.5, 4.5);
    for (int i = 0; i < 4; ++i) {
        // The fingers are stubs 2.5 long, upright, so they read as curled knuckles.
        hand = hand.united(capsule(QPointF(-4.8 + i * 3.2, -2.5), 3.1, 2.5, 0));
    }
    return hand.simplified();
}

void paintHand(QPainter& painter, const QPainterPath& hand) {
    // A pale outline around the dark one keeps the pointer visible on a dark photo.
    painter.strokePath(hand, roundPen(QColor(255, 255, 255, 210), 2.8));
    painter.fillPath(hand, QColor(0xFF, 0xF4, 0xE6));
    painter.strokePath(hand, roundPen(ink, 1));
}

// The curled fingers' creases and the thumb folded across them.
void paintFistDetail(QPainter& painter) {
    painter.setPen(roundPen(ink, 0.9));
    for (double x : {-3.2, 0.0, 3.2}) {
        painter.drawLine(QPointF(x, -4.5), QPointF(x, -0.5));
    }
    // The thumb lies nearly flat at 78 degrees across the bottom of the fist.
    const QPainterPath thumb = capsule(QPointF(-6.5, 5), 3, 6.5, 78);
    painter.fillPath(thumb, QColor(0xFF, 0xF4, 0xE6));
    painter.strokePath(thumb, roundPen(ink, 0.9));
}

void paintMoveArrows(QPainter& painter, QPointF c, double reach) {
    const QPainterPath arrow =
        triangle(QPointF(0, -reach), QPointF(-3.5, -reach + 4), QPointF(3.5, -reach + 4));
    for (int quarter = 0; quarter < 4; ++quarter) {
        QTransform place;
        place.translate(c.x(), c.y());
        // One arrow pointing up is turned by 0, 90, 180 and 270 degrees about c, so arrows point
        // in all four directions.
        place.rotate(quarter * 90);
        const QPainterPath placed = place.map(arrow);
        painter.strokePath(placed, roundPen(QColor(255, 255, 255, 220), 2.4));
        painter.fillPath(placed, violet);
    }
}

EditorArt::Pointer pointer(qreal ratio, bool grabbing) {
    const QPointF centre(EditorArt::pointerSize.width() / 2.0,
                         EditorArt::pointerSize.height() / 2.0);
    // Both pointers share pointerSize, so they swap in place without moving the hotspot.
    const QPixmap picture = painted(EditorArt::pointerSize, ratio, [&](QPainter& painter) {
        if (!grabbing) {
            paintMoveArrows(painter, centre, 14.8);
        }
        // Without arrows around it, the grabbing hand has room to be larger.
        painter.translate(centre + QPointF(0, grabbing ? 0 : 1.2));
        const double scale = grabbing ? 1.15 : 1.0;
        painter.scale(scale, scale);
        paintHand(painter, grabbing ? closedHand() : openHand());
        if (grabbing) {
            paintFistDetail(painter);
        }
    });
    // The hotspot is the picture's centre, so the pointer's middle marks the pointer's place.
    return {picture, centre.toPoint()};
}

} // namespace

QPixmap EditorArt::background(const QSize& size, qreal ratio) {
    return painted(size, ratio, [&](QPainter& painter) {
        // The background is drawn in windowSize coordinates; scaling maps them to the requested
        // size, stretching if the two differ in shape.
        painter.scale(size.width() / double(windowSize.width()),
                      size.height() / double(windowSize.height()));
        paintBackground(painter);
    });
}

QPixmap EditorArt::starBar(const QSize& size, qreal ratio) {
    return painted(size, ratio, [&](QPainter& painter) {
        paintStarRow(painter, QRectF(QPointF(0, 0), QSizeF(size)));
    });
}

QPixmap EditorArt::taskButton(int task, bool pressed, qreal ratio) {
    // Out of range, the result is a null pixmap and taskLook is never reached.
    if (task < 0 || task > 4) {
        return {};
    }
    return painted(taskButtonSize, ratio, [&](QPainter& painter) {
        // The area is 5 shorter than the button, which leaves room for the shadow 2.5 lower and
        // the pressed face 2 lower.
        const QRectF area(1.5, 1, taskButtonSize.width() - 3, taskButtonSize.height() - 5);
        // TaskArt draws on the face where raisedFace left it, so the picture sinks with the button
        // when pressed.
        TaskArt::paint(painter, task, raisedFace(painter, area, 9, taskLook(task), pressed));
    });
}

QPixmap EditorArt::toolButton(Tool tool, bool pressed, qreal ratio) {
    const ToolFace tone = toolFace(tool);
    return painted(toolButtonSize, ratio, [&](QPainter& painter) {
        const QRectF area(1.5, 1, toolButtonSize.width() - 3, toolButtonSize.height() - 5);
        const QRectF face = raisedFace(painter, area, 9, tone.look, pressed);
        paintToolSymbol(painter, tool, QPointF(face.center().x(), face.top() + 12.5),
                        tone.look.ink);
        const QString word = QString::fromLatin1(tone.word);
        const QRectF line(face.left() + 2, face.top() + 23.5, face.width() - 4, 12);
        int pixels = 11;
        // The font shrinks from 11 pixels while the word is wider than its line, but not below 7.
        // A word still too wide at 7 is drawn at 7.
        while (pixels > 7 &&
               QFontMetricsF(roundedFont(pixels)).horizontalAdvance(word) > line.width()) {
            --pixels;
        }
        painter.setFont(roundedFont(pixels));
        // A pale copy 0.8 lower lifts the word off an unpressed face; pressed faces leave it out.
        if (!pressed) {
            painter.setPen(QColor(255, 255, 255, 150));
            painter.drawText(line.translated(0, 0.8), Qt::AlignCenter, word);
        }
        painter.setPen(tone.look.ink);
        painter.drawText(line, Qt::AlignCenter, word);
    });
}

QPixmap EditorArt::scrollCell(int cell, const QSize& size, qreal ratio) {
    if (cell < 0 || cell > 3) {
        return {};
    }
    return painted(size, ratio,
                   [&](QPainter& painter) { paintScrollCell(painter, cell, QSizeF(size)); });
}

QPixmap EditorArt::scrollsSheet(const QSize& cell, qreal ratio) {
    // The sheet stacks the four cells top to bottom in cell order, one cell's height apart.
    return painted(QSize(cell.width(), cell.height() * 4), ratio, [&](QPainter& painter) {
        for (int i = 0; i < 4; ++i) {
            painter.drawPixmap(0, i * cell.height(), scrollCell(i, cell, ratio));
        }
    });
}

QPixmap EditorArt::loadingPanel(const QSize& size, qreal ratio) {
    return painted(size, ratio, [&](QPainter& painter) {
        const QRectF box = QRectF(QPointF(0, 0), QSizeF(size)).adjusted(1, 1, -1, -1);
        const QPainterPath shape = rounded(box, std::min(12.0, box.height() / 3));
        QLinearGradient fill(box.topLeft(), box.bottomLeft());
        fill.setStops({{0, Qt::white}, {1, QColor(0xF6, 0xF0, 0xFD)}});
        painter.fillPath(shape, fill);
        painter.strokePath(shape, QPen(violet, 2));
        painter.strokePath(rounded(box.adjusted(4, 4, -4, -4), std::min(8.0, box.height() / 4)),
                           QPen(faded(lavenderRim, 140), 1, Qt::DotLine));
        sparkle(painter, box.topLeft() + QPointF(14, 14), 6, sun);
        sparkle(painter, box.topLeft() + QPointF(26, 10), 3, party[3]);
        Ornaments::drawHeart(painter, box.topRight() + QPointF(-15, 14), 9, rose);
        sparkle(painter, box.topRight() + QPointF(-27, 9), 3, party[4]);
    });
}

QPixmap EditorArt::progressBar(const QSize& size, int percent, qreal ratio) {
    // The percentage is held to 0 to 100, so the text and the filled width never go beyond the
    // track.
    const int shown = std::clamp(percent, 0, 100);
    return painted(size, ratio, [&](QPainter& painter) {
        const QRectF track = QRectF(QPointF(0, 0), QSizeF(size)).adjusted(0.75, 0.75, -0.75, -0.75);
        const QPainterPath shape = rounded(track, std::min(8.0, track.height() / 2));
        painter.fillPath(shape, Qt::white);
        const QString text = QString::number(shown) + QLatin1Char('%');
        painter.setFont(roundedFont(track.height() * 0.62));
        painter.setPen(violet);
        painter.drawText(track, Qt::AlignCenter, text);

        // Over the filled part the same text shows in white, so it reads across the edge.
        painter.save();
        painter.setClipPath(shape);
        // The filled part is the clip shape cut to the left share of the track: 40 percent of a
        // 200 wide track is 80 across.
        painter.setClipRect(
            QRectF(track.left(), track.top(), track.width() * shown / 100, track.height()),
            Qt::IntersectClip);
        QLinearGradient fill(track.topLeft(), track.bottomLeft());
        fill.setStops(
            {{0, QColor(0x9B, 0x7F, 0xCF)}, {0.5, violet}, {1, QColor(0x55, 0x3A, 0x7E)}});
        painter.fillRect(track, fill);
        // A faint white band over the top 35 percent of the fill gives it a sheen.
        painter.fillRect(
            QRectF(track.left(), track.top() + 1, track.width(), track.height() * 0.35),
            QColor(255, 255, 255, 60));
        painter.setPen(Qt::white);
        painter.drawText(track, Qt::AlignCenter, text);
        painter.restore();
        painter.strokePath(shape, QPen(violet.darker(120), 1.5));
    });
}

QPixmap EditorArt::handle(const QColor& fill, qreal ratio) {
    return painted(handleSize, ratio, [&](QPainter& painter) {
        painter.fillRect(QRect(QPoint(0, 0), handleSize), ink);
        // The fill is inset by 1 each side, leaving a one-pixel ink border.
        painter.fillRect(QRect(QPoint(1, 1), handleSize - QSize(2, 2)), fill);
    });
}

void EditorArt::paintDragOutline(QPainter& painter, const QRect& area) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    const QRectF box = QRectF(area).adjusted(1.5, 1.5, -1.5, -1.5);
    // The corner radius is capped at a quarter of either side, so a small outline keeps straight
    // edges.
    const double radius = std::min({5.0, box.width() / 4, box.height() / 4});
    // A wide pale stroke under the dashed ink one keeps the outline visible on dark and light
    // backgrounds. With the box inset 1.5, its 3-pixel width stays inside the area.
    painter.setPen(QPen(QColor(255, 255, 255, 210), 3));
    painter.drawRoundedRect(box, radius, radius);
    QPen dashes(ink, 1.3, Qt::CustomDashLine, Qt::FlatCap, Qt::RoundJoin);
    dashes.setDashPattern({4, 3});
    painter.setPen(dashes);
    painter.drawRoundedRect(box, radius, radius);
    painter.restore();
}

EditorArt::Pointer EditorArt::photoPointer(qreal ratio) {
    return pointer(ratio, false);
}

EditorArt::Pointer EditorArt::photoDragPointer(qreal ratio) {
    return pointer(ratio, true);
}
