/*
 * Paints the print screens' pictures in code: a background of gradient, glows and stars, the
 * perforated paper sheet with its logo, two 2 by 2 arrow sheets, a spin button in two halves and a
 * raised panel. The canvases are made at PictureSheet::sharpness() and painted in their
 * unsharpened size, so they match the picture sheets. The background is kept in a static and
 * repainted only when its size or the sharpness changes. Each arrow sheet is built once, on first
 * use, and kept for the rest of the run.
 */
#include "screens/print/PrintArt.h"

#include "core/Ornaments.h"
#include "core/ProgramColours.h"
#include "shell/DevicePixels.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>

namespace {

using ProgramColours::party;

// Side of each arrow cell in unsharpened pixels. paintArrows and the sheets that wrap its image in
// upDownArrows and leftRightArrows all use it, so both layouts agree.
constexpr int arrowCell = 30;

// Every canvas here uses the sharpness of the picture sheets, so background can check its cached
// picture against PictureSheet::sharpness().
QImage canvas(const QSize& size) {
    return DevicePixels::canvas(size, PictureSheet::sharpness());
}

void prepare(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
}

// A vertical gradient from pale to deeper lavender, then ten faint glows, thirty-six small
// four-pointed sparkles and a row of five-pointed stars 52 pixels above the bottom edge.
QImage paintBackground(const QSize& size) {
    QImage picture = canvas(size);
    QPainter p(&picture);
    prepare(p);
    QLinearGradient base(0, 0, 0, size.height());
    base.setColorAt(0, QColor(0xF8, 0xF4, 0xFD));
    base.setColorAt(1, QColor(0xE4, 0xDA, 0xF2));
    p.fillRect(QRect(QPoint(0, 0), size), base);

    // Soft glows and a few sparkles, fewer than on the selection screens: the print screens
    // carry much text.
    QRandomGenerator random(7301);
    p.setPen(Qt::NoPen);
    // The generator has a fixed seed, so each call places the glows and stars the same way for a
    // given size. Glows take the party colours in turn. They fade from alpha 50 at the centre to 0
    // at a radius of 40 up to 110.
    for (int i = 0; i < 10; ++i) {
        const QPointF at(random.bounded(size.width()), random.bounded(size.height()));
        const double radius = 40 + random.bounded(70.0);
        QColor colour = party[i % party.size()];
        QRadialGradient glow(at, radius);
        colour.setAlpha(50);
        glow.setColorAt(0, colour);
        colour.setAlpha(0);
        glow.setColorAt(1, colour);
        p.setBrush(glow);
        p.drawEllipse(at, radius, radius);
    }
    // Sparkles take random party colours at alpha 120, with radii from 2.5 up to 5.
    for (int i = 0; i < 36; ++i) {
        const QPointF at(random.bounded(size.width()), random.bounded(size.height()));
        QColor colour = party[random.bounded(int(party.size()))];
        colour.setAlpha(120);
        Ornaments::drawStar(p, at, 2.5 + random.bounded(2.5), 4, 0.35, colour);
    }
    // A ribbon of little stars along the bottom, above the buttons.
    int colour = 0;
    // One star every 24 pixels from x = 14 while x stays under width - 8. For a 634-pixel width
    // that gives x = 14, 38 … 614, or 26 stars, their colours cycling through party.
    for (double x = 14; x < size.width() - 8; x += 24) {
        Ornaments::drawStar(p, QPointF(x, size.height() - 52), 4, 5, 0.45,
                            party[colour++ % party.size()].darker(105));
    }
    return picture;
}

// A 1-pixel grey line dashed 3 on and 2.5 off, counted in pen widths; the pen stays set on the
// painter afterwards.
void dashedLine(QPainter& p, QPointF from, QPointF to) {
    QPen pen(QColor(0x9A, 0x93, 0xA8), 1, Qt::CustomDashLine);
    pen.setDashPattern({3, 2.5});
    p.setPen(pen);
    p.drawLine(from, to);
}

// Cells 0 and 1 are raised and cells 2 and 3 pressed; even cells point up or left and odd cells
// down or right. Only the image is returned, so callers wrap it in a sheet with the same 2 by 2,
// 30-pixel layout.
QImage paintArrows(bool vertical) {
    PictureSheet sheet(2, 2, QSize(arrowCell, arrowCell));
    QPainter p(&sheet.image());
    prepare(p);
    for (int cell = 0; cell < 4; ++cell) {
        const bool pressed = cell >= 2;
        const int direction = cell % 2; // up / left 0, down / right 1
        // The ball keeps 2 pixels clear on three sides and 3 at the bottom, which leaves room for
        // the shadow drawn 1.5 lower. A pressed ball sinks 0.5 right and 1.5 down and drops its
        // shadow.
        const QRectF box = QRectF(sheet.cellRect(cell)).adjusted(2, 2, -2, -3);
        const QRectF face = pressed ? box.translated(0.5, 1.5) : box;
        QPainterPath shape;
        shape.addEllipse(face);
        if (!pressed) {
            p.fillPath(shape.translated(0, 1.5), QColor(0x3C, 0x28, 0x5A, 80));
        }
        // The highlight sits 3 pixels left of and 4 above the middle. Pressed balls use darker
        // orange stops.
        QRadialGradient body(face.center() - QPointF(3, 4), face.width() * 0.75);
        body.setColorAt(0, pressed ? QColor(0xE0, 0x9A, 0x2A) : QColor(0xFF, 0xEE, 0xA8));
        body.setColorAt(1, pressed ? QColor(0xC2, 0x72, 0x10) : QColor(0xF7, 0xB5, 0x2C));
        p.fillPath(shape, body);
        p.strokePath(shape, QPen(QColor(0xA0, 0x5A, 0x08), 1.2));

        const QPointF c = face.center();
        // For the 26-pixel ball, s is about 6.8. The tip lies 1.15 s from the centre in the
        // arrow's direction, and the two base corners lie 0.65 s behind it and s to each side.
        const double s = face.width() * 0.26;
        QPolygonF head;
        if (vertical) {
            const double d = direction == 0 ? -1 : 1;
            head << c + QPointF(0, d * s * 1.15) << c + QPointF(-s, -d * s * 0.65)
                 << c + QPointF(s, -d * s * 0.65);
        } else {
            const double d = direction == 0 ? -1 : 1;
            head << c + QPointF(d * s * 1.15, 0) << c + QPointF(-d * s * 0.65, -s)
                 << c + QPointF(-d * s * 0.65, s);
        }
        // The white outline with round joins softens the triangle's corners.
        p.setPen(QPen(Qt::white, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::white);
        p.drawPolygon(head);
    }
    return sheet.image();
}

} // namespace

// One painted background is shared by every caller that asks for the same size. It is repainted
// only when the size or the sharpness differs, and each call turns it into a new pixmap.
QPixmap PrintArt::background(const QSize& size) {
    static QImage painted;
    if (painted.deviceIndependentSize() != size ||
        painted.devicePixelRatio() != PictureSheet::sharpness()) {
        painted = paintBackground(size);
    }
    return QPixmap::fromImage(painted);
}

// The card is centred in the box, as wide as the box's shorter side and 0.72 of it high. Its
// outline is side / 14 wide but never under 0.8, and the heart is 0.42 of the side. save and
// restore keep the opacity, pen and brush from reaching the caller.
void PrintArt::paintLogo(QPainter& p, const QRectF& box, double opacity) {
    p.save();
    p.setOpacity(opacity);
    const double side = std::min(box.width(), box.height());
    const QRectF card(box.center().x() - side / 2, box.center().y() - side * 0.36, side,
                      side * 0.72);
    p.setPen(QPen(ProgramColours::violet, std::max(0.8, side / 14)));
    p.setBrush(ProgramColours::lavender);
    p.drawRoundedRect(card, side / 8, side / 8);
    Ornaments::drawHeart(p, card.center(), side * 0.42, ProgramColours::rose);
    p.restore();
}

// The paper is inset 1 pixel at top and left and 4 at right and bottom. This leaves room for three
// shadow layers offset 3, 2 and 1 pixels, each at alpha 22.
QPixmap PrintArt::paperSheet(const QSize& size, const QVector<QRect>& cells) {
    QImage picture = canvas(size);
    QPainter p(&picture);
    prepare(p);
    const QRectF paper = QRectF(QPointF(0, 0), QSizeF(size)).adjusted(1, 1, -4, -4);
    p.setPen(Qt::NoPen);
    for (int shade = 3; shade >= 1; --shade) {
        p.setBrush(QColor(0x3C, 0x28, 0x5A, 22));
        p.drawRoundedRect(paper.translated(shade, shade), 2, 2);
    }
    QLinearGradient white(paper.topLeft(), paper.bottomRight());
    white.setColorAt(0, QColor(0xFF, 0xFF, 0xFF));
    white.setColorAt(1, QColor(0xF4, 0xF2, 0xF7));
    p.setBrush(white);
    p.setPen(QPen(QColor(0xC9, 0xC2, 0xD6), 1));
    p.drawRect(paper);

    // Each cell's perforation runs just outside the card laid on it.
    for (const QRect& cell : cells) {
        // The border lies 1.5 pixels outside the cell, so the preview widget laid on the cell does
        // not cover the dashes.
        const QRectF edge = QRectF(cell).adjusted(-1.5, -1.5, 1.5, 1.5);
        dashedLine(p, edge.topLeft(), edge.topRight());
        dashedLine(p, edge.bottomLeft(), edge.bottomRight());
        dashedLine(p, edge.topLeft(), edge.bottomLeft());
        dashedLine(p, edge.topRight(), edge.bottomRight());
    }
    if (!cells.isEmpty()) {
        // The logo sits in the margin beside the last card.
        const QRect last = cells.last();
        // room is the margin between the last cell and the paper's right edge, less 2. The logo is
        // 0.7 of room, clamped to 6 … 14 pixels, centred in the margin and level with the cell's
        // bottom. With 40 pixels of room the side is 14 and the logo starts 15 pixels past the
        // cell.
        const double room = paper.right() - last.right() - 2;
        const double side = std::clamp(room * 0.7, 6.0, 14.0);
        paintLogo(p,
                  QRectF(last.right() + (room - side) / 2 + 2, last.bottom() - side, side, side));
    }
    return QPixmap::fromImage(picture);
}

// Built the first time it is asked for. The sheet's blank image is replaced by the painted one,
// which has the same layout.
const PictureSheet& PrintArt::upDownArrows() {
    static PictureSheet sheet = [] {
        PictureSheet made(2, 2, QSize(arrowCell, arrowCell));
        made.image() = paintArrows(true);
        return made;
    }();
    return sheet;
}

// Like upDownArrows, with the arrows pointing sideways.
const PictureSheet& PrintArt::leftRightArrows() {
    static PictureSheet sheet = [] {
        PictureSheet made(2, 2, QSize(arrowCell, arrowCell));
        made.image() = paintArrows(false);
        return made;
    }();
    return sheet;
}

// The two halves are stacked, each half the height, and inset half a pixel so the 1-pixel outline
// stays inside the picture. The half named by pressed is drawn darker with a white arrow;
// SpinHalf::None sinks neither.
QPixmap PrintArt::spinButton(const QSize& size, SpinHalf pressed) {
    QImage picture = canvas(size);
    QPainter p(&picture);
    prepare(p);
    const double half = size.height() / 2.0;
    for (int part = 0; part < 2; ++part) {
        const bool down = part == 1;
        const bool sunk = pressed == (down ? SpinHalf::Down : SpinHalf::Up);
        const QRectF box(0.5, part * half + 0.5, size.width() - 1, half - 1);
        QLinearGradient body(box.topLeft(), box.bottomLeft());
        body.setColorAt(0, sunk ? QColor(0x9A, 0x86, 0xD4) : QColor(0xF1, 0xEA, 0xFB));
        body.setColorAt(1, sunk ? QColor(0x6A, 0x52, 0xAE) : QColor(0xC9, 0xB8, 0xF0));
        p.setPen(QPen(QColor(0x58, 0x45, 0x88), 1));
        p.setBrush(body);
        p.drawRoundedRect(box, 3, 3);
        const QPointF c = box.center();
        // The arrow size s is 0.28 of the half's shorter side. The tip lies 0.8 s from the centre,
        // upward for the top half and downward for the bottom.
        const double s = std::min(box.width(), box.height()) * 0.28;
        const double d = down ? 1 : -1;
        p.setPen(Qt::NoPen);
        p.setBrush(sunk ? Qt::white : ProgramColours::ink);
        p.drawPolygon(QPolygonF({c + QPointF(0, d * s * 0.8), c + QPointF(-s, -d * s * 0.6),
                                 c + QPointF(s, -d * s * 0.6)}));
    }
    return QPixmap::fromImage(picture);
}

// A rounded panel of radius 12 with a shadow 2 pixels lower and a lavender outline. The fill fades
// from white at alpha to pale lavender at alpha - 25; with the default it runs from 200 to 175.
void PrintArt::paintPanel(QPainter& p, const QRectF& box, int alpha) {
    QPainterPath shape;
    shape.addRoundedRect(box, 12, 12);
    p.fillPath(shape.translated(0, 2), QColor(0x5A, 0x46, 0x8C, 30));
    QLinearGradient fill(box.topLeft(), box.bottomLeft());
    fill.setColorAt(0, QColor(255, 255, 255, alpha));
    fill.setColorAt(1, QColor(0xFB, 0xF8, 0xFF, alpha - 25));
    p.fillPath(shape, fill);
    p.strokePath(shape, QPen(QColor(0xA8, 0x96, 0xD2, 170), 1.4));
}
