/*
 * Paints the welcome screen's pictures into pixmaps with QPainter: a backdrop, three button faces
 * with pressed variants, a wait panel and an about panel. Each public function starts from a blank
 * pixmap made by DevicePixels, turns on antialiasing, draws and returns the pixmap, keeping no
 * state between calls. The buttons share drawTile, which returns the tile's rectangle. Each emblem
 * is laid out in proportion to that tile's height, so it follows the tile down when pressed.
 * drawCard and drawSparkle supply the small card and star shapes used across the pictures.
 */
#include "screens/welcome/WelcomeArt.h"

#include "core/ProgramColours.h"

#include "core/Ornaments.h"
#include "shell/DevicePixels.h"

#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>
#include <cmath>

namespace {

using ProgramColours::cream;
using ProgramColours::mint;
using ProgramColours::rose;
using ProgramColours::sea;
using ProgramColours::sun;
using ProgramColours::violet;

const QColor lightViolet(0xC8, 0xBC, 0xD8);

QPixmap blank(const QSize& size) {
    return DevicePixels::pixmap(size);
}

void prepare(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
}

// A rounded tile that the button pictures stand on; pressed tiles are darker and lower.
QRectF drawTile(QPainter& painter, const QSize& size, bool pressed, const QColor& colour) {
    // The tile is inset 2 at the sides and top and 6 at the bottom, which leaves room for a shadow
    // 3 lower. For 100 by 40 the tile is at (2,2), 96 by 34; pressed, it moves 2 down and loses
    // its shadow, so it looks pushed in.
    const QRectF area(2, 2, size.width() - 4, size.height() - 6);
    const QRectF tile = pressed ? area.translated(0, 2) : area;
    painter.setPen(Qt::NoPen);
    if (!pressed) {
        painter.setBrush(QColor(0x3B, 0x26, 0x5E, 70));
        painter.drawRoundedRect(area.translated(0, 3), 14, 14);
    }
    QLinearGradient face(tile.topLeft(), tile.bottomLeft());
    // Unpressed faces run from a lighter shade down to the base colour, pressed ones between two
    // darker shades; the outline is darker still.
    face.setColorAt(0, pressed ? colour.darker(115) : colour.lighter(125));
    face.setColorAt(1, pressed ? colour.darker(135) : colour);
    painter.setBrush(face);
    painter.setPen(QPen(colour.darker(150), 1.5));
    painter.drawRoundedRect(tile, 14, 14);
    return tile;
}

void drawSparkle(QPainter& painter, QPointF centre, double radius, const QColor& colour) {
    // Every sparkle uses this one star shape from Ornaments.
    Ornaments::drawStar(painter, centre, radius, 4, 0.3, colour);
}

// A small card with a photo hole and a heart.
void drawCard(QPainter& painter, const QRectF& card, double angle) {
    // save and restore keep the rotation from reaching later drawing. The card is drawn around the
    // origin after moving to its centre, so angle turns it about its own middle.
    painter.save();
    painter.translate(card.center());
    painter.rotate(angle);
    const QRectF local(-card.width() / 2, -card.height() / 2, card.width(), card.height());
    painter.setPen(QPen(QColor(0, 0, 0, 60), 1));
    painter.setBrush(cream);
    painter.drawRoundedRect(local, 3, 3);
    QLinearGradient photo(local.topLeft(), local.bottomLeft());
    photo.setColorAt(0, QColor(0x8E, 0xD1, 0xFC));
    photo.setColorAt(1, QColor(0xA7, 0xE0, 0x9B));
    painter.setPen(Qt::NoPen);
    painter.setBrush(photo);
    // The photo oval fills the left half, and the heart sits to its right at 0.8 of the width.
    painter.drawEllipse(QRectF(local.left() + local.width() * 0.08,
                               local.top() + local.height() * 0.14, local.width() * 0.5,
                               local.height() * 0.72));
    Ornaments::drawHeart(painter, QPointF(local.right() - local.width() * 0.2, local.center().y()),
                         local.height() * 0.34, rose);
    painter.restore();
}

} // namespace

QPixmap WelcomeArt::background(const QSize& size) {
    QPixmap pixmap = blank(size);
    QPainter painter(&pixmap);
    prepare(painter);
    QLinearGradient back(0, 0, 0, size.height());
    back.setColorAt(0, QColor(0xE6, 0xDD, 0xF2));
    back.setColorAt(1, lightViolet);
    painter.fillRect(QRect(QPoint(), size), back);
    // A fixed seed gives the same sequence of colours, radii and relative spots on every call, so
    // the dots do not change between redraws.
    QRandomGenerator random(1004);
    const QColor colours[] = {rose, sun, sea, mint, violet};
    painter.setPen(Qt::NoPen);
    // 70 faint dots with radii from 2 to 4, since bounded(3) yields 0 to 2.
    for (int i = 0; i < 70; ++i) {
        QColor colour = colours[random.bounded(5)];
        colour.setAlpha(55);
        painter.setBrush(colour);
        painter.drawEllipse(
            QPointF(random.bounded(double(size.width())), random.bounded(double(size.height()))),
            2.0 + random.bounded(3), 2.0 + random.bounded(3));
    }
    // A soft ribbon along the bottom.
    QPainterPath ribbon;
    // Starts at 86% of the height on the left, bends through the two control points, ends at 87%
    // on the right, then closes along the bottom edge.
    ribbon.moveTo(0, size.height() * 0.86);
    ribbon.cubicTo(size.width() * 0.3, size.height() * 0.80, size.width() * 0.7,
                   size.height() * 0.95, size.width(), size.height() * 0.87);
    ribbon.lineTo(size.width(), size.height());
    ribbon.lineTo(0, size.height());
    painter.setBrush(QColor(0xB3, 0x9D, 0xD3, 120));
    painter.drawPath(ribbon);
    return pixmap;
}

QPixmap WelcomeArt::newCardButton(const QSize& size, bool pressed) {
    QPixmap pixmap = blank(size);
    QPainter painter(&pixmap);
    prepare(painter);
    const QRectF tile = drawTile(painter, size, pressed, QColor(0xFF, 0x9F, 0xB5));
    // The card is 1.1 tile heights wide and 0.6 high, centred on the tile; the angle of -6 turns
    // it slightly counter-clockwise.
    const QRectF card(tile.center().x() - tile.height() * 0.55,
                      tile.center().y() - tile.height() * 0.3, tile.height() * 1.1,
                      tile.height() * 0.6);
    drawCard(painter, card, -6);
    drawSparkle(painter,
                QPointF(tile.right() - tile.width() * 0.16, tile.top() + tile.height() * 0.24),
                tile.height() * 0.16, sun);
    drawSparkle(painter,
                QPointF(tile.left() + tile.width() * 0.15, tile.bottom() - tile.height() * 0.25),
                tile.height() * 0.1, Qt::white);
    return pixmap;
}

QPixmap WelcomeArt::openCardButton(const QSize& size, bool pressed) {
    QPixmap pixmap = blank(size);
    QPainter painter(&pixmap);
    prepare(painter);
    const QRectF tile = drawTile(painter, size, pressed, QColor(0x7F, 0xC8, 0xE8));
    const double h = tile.height();
    const QPointF c = tile.center();
    // The folder's back, a card peeking out, then the folder's front.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xE0, 0xA1, 0x2E));
    QPainterPath back;
    // The body and a tab at its top left together form the back.
    back.addRoundedRect(QRectF(c.x() - h * 0.6, c.y() - h * 0.28, h * 1.2, h * 0.62), 4, 4);
    back.addRoundedRect(QRectF(c.x() - h * 0.6, c.y() - h * 0.36, h * 0.4, h * 0.14), 3, 3);
    painter.drawPath(back);
    // The card is drawn between back and front, so only its top shows above the front.
    drawCard(painter, QRectF(c.x() - h * 0.42, c.y() - h * 0.38, h * 0.84, h * 0.46), 5);
    QPainterPath front;
    front.moveTo(c.x() - h * 0.66, c.y() - h * 0.05);
    front.lineTo(c.x() + h * 0.54, c.y() - h * 0.05);
    front.lineTo(c.x() + h * 0.6, c.y() + h * 0.34);
    front.lineTo(c.x() - h * 0.6, c.y() + h * 0.34);
    front.closeSubpath();
    QLinearGradient frontFace(0, c.y() - h * 0.05, 0, c.y() + h * 0.34);
    frontFace.setColorAt(0, QColor(0xFF, 0xD1, 0x66));
    frontFace.setColorAt(1, QColor(0xF2, 0xB1, 0x3C));
    painter.setBrush(frontFace);
    painter.drawPath(front);
    return pixmap;
}

QPixmap WelcomeArt::showButton(const QSize& size, bool pressed) {
    QPixmap pixmap = blank(size);
    QPainter painter(&pixmap);
    prepare(painter);
    const QRectF tile = drawTile(painter, size, pressed, QColor(0x9E, 0xE0, 0x9E));
    const double h = tile.height();
    const QPointF c = tile.center();
    // A screen with a play sign, and stars around it.
    painter.setPen(QPen(QColor(0x3B, 0x26, 0x5E), 2));
    painter.setBrush(cream);
    painter.drawRoundedRect(QRectF(c.x() - h * 0.55, c.y() - h * 0.34, h * 1.1, h * 0.68), 6, 6);
    QPainterPath play;
    play.moveTo(c.x() - h * 0.12, c.y() - h * 0.2);
    play.lineTo(c.x() + h * 0.2, c.y());
    play.lineTo(c.x() - h * 0.12, c.y() + h * 0.2);
    play.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(rose);
    painter.drawPath(play);
    drawSparkle(painter, QPointF(tile.left() + tile.width() * 0.14, tile.top() + h * 0.25),
                h * 0.13, sun);
    drawSparkle(painter, QPointF(tile.right() - tile.width() * 0.13, tile.bottom() - h * 0.25),
                h * 0.13, sea);
    return pixmap;
}

QPixmap WelcomeArt::pleaseWait(const QSize& size) {
    QPixmap pixmap = blank(size);
    QPainter painter(&pixmap);
    prepare(painter);
    const QRectF area(3, 3, size.width() - 6, size.height() - 6);
    painter.setPen(QPen(violet, 3));
    painter.setBrush(cream);
    painter.drawRoundedRect(area, 16, 16);
    // An hourglass.
    const QPointF c(area.center().x(), area.top() + area.height() * 0.42);
    // h is half the hourglass's height: it reaches from c.y() - h to c.y() + h, and its neck is
    // 0.08h either side of the centre.
    const double h = area.height() * 0.28;
    QPainterPath glass;
    glass.moveTo(c.x() - h * 0.6, c.y() - h);
    glass.lineTo(c.x() + h * 0.6, c.y() - h);
    glass.cubicTo(c.x() + h * 0.6, c.y() - h * 0.3, c.x() + h * 0.1, c.y() - h * 0.15,
                  c.x() + h * 0.08, c.y());
    glass.cubicTo(c.x() + h * 0.1, c.y() + h * 0.15, c.x() + h * 0.6, c.y() + h * 0.3,
                  c.x() + h * 0.6, c.y() + h);
    glass.lineTo(c.x() - h * 0.6, c.y() + h);
    glass.cubicTo(c.x() - h * 0.6, c.y() + h * 0.3, c.x() - h * 0.1, c.y() + h * 0.15,
                  c.x() - h * 0.08, c.y());
    glass.cubicTo(c.x() - h * 0.1, c.y() - h * 0.15, c.x() - h * 0.6, c.y() - h * 0.3,
                  c.x() - h * 0.6, c.y() - h);
    painter.setPen(QPen(violet, 2));
    painter.setBrush(QColor(0xE6, 0xF4, 0xFF));
    painter.drawPath(glass);
    painter.setPen(Qt::NoPen);
    painter.setBrush(sun);
    // The sand is a heap in the lower bulb plus a flat oval left in the upper one.
    QPainterPath sand;
    sand.moveTo(c.x() - h * 0.45, c.y() + h * 0.95);
    sand.lineTo(c.x() + h * 0.45, c.y() + h * 0.95);
    sand.lineTo(c.x(), c.y() + h * 0.4);
    sand.closeSubpath();
    painter.drawPath(sand);
    painter.drawEllipse(QPointF(c.x(), c.y() - h * 0.55), h * 0.3, h * 0.18);
    // Three dots for "a moment, please".
    for (int i = -1; i <= 1; ++i) {
        painter.setBrush(i == 0 ? rose : violet);
        // The dots are 0.5h apart, and the middle one is rose.
        painter.drawEllipse(QPointF(c.x() + i * h * 0.5, area.bottom() - area.height() * 0.14),
                            h * 0.12, h * 0.12);
    }
    return pixmap;
}

QPixmap WelcomeArt::aboutPanel(const QSize& size) {
    QPixmap pixmap = blank(size);
    QPainter painter(&pixmap);
    prepare(painter);
    QLinearGradient back(0, 0, 0, size.height());
    back.setColorAt(0, QColor(0x7B, 0x5E, 0xB8));
    back.setColorAt(1, QColor(0xB3, 0x8C, 0xD9));
    painter.fillRect(QRect(QPoint(), size), back);
    painter.setPen(QPen(QColor(0xFF, 0xE0, 0x7A), 4));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(6, 6, size.width() - 12, size.height() - 12), 14, 14);
    // Every measure scales with the height: at 300 pixels high the title is 39 pixels and the body
    // 16.
    const double h = size.height();
    drawCard(painter, QRectF(size.width() * 0.1, h * 0.14, h * 0.5, h * 0.3), -8);
    drawSparkle(painter, QPointF(size.width() * 0.1, h * 0.12), h * 0.05, QColor(0xFF, 0xE0, 0x7A));
    drawSparkle(painter, QPointF(size.width() * 0.88, h * 0.82), h * 0.06,
                QColor(0xFF, 0xE0, 0x7A));
    QFont title(QStringLiteral("Comic Sans MS"));
    title.setBold(true);
    title.setPixelSize(static_cast<int>(h * 0.13));
    painter.setFont(title);
    painter.setPen(Qt::white);
    // The title sits to the right of the card; the body text below wraps across most of the width.
    painter.drawText(QRectF(size.width() * 0.4, h * 0.12, size.width() * 0.58, h * 0.18),
                     Qt::AlignCenter, aboutTitle());
    QFont body(QStringLiteral("Comic Sans MS"));
    body.setPixelSize(static_cast<int>(h * 0.055));
    painter.setFont(body);
    painter.drawText(QRectF(size.width() * 0.08, h * 0.55, size.width() * 0.84, h * 0.3),
                     Qt::AlignCenter | Qt::TextWordWrap, aboutText());
    return pixmap;
}

// The fixed title and text that aboutPanel draws.
QString WelcomeArt::aboutTitle() {
    return QStringLiteral("Tessaly");
}

QString WelcomeArt::aboutText() {
    return QStringLiteral(
        "Picture cards for every occasion.\nMade with love for families everywhere.");
}
