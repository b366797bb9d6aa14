/*
 * Paints the arrow buttons and badge shapes for the selection screens on canvases made for the
 * current device pixel ratio. arrow keeps six static images, one for each direction and look, and
 * repaints one only when it is null or its ratio has changed. badge paints a fresh picture at the
 * requested size on every call.
 */
#include "screens/selection/SelectionArt.h"

#include "core/Ornaments.h"
#include "shell/DevicePixels.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <array>

namespace {

constexpr int arrowWidth = 60;
constexpr int arrowHeight = 52;

// The pressed look shifts the face by (1, 2) and drops the outer shadow. The greyed look drops the
// outer shadow, the gloss and the triangle's shadow, and uses pale fill and pen colours.
QImage paintArrow(bool up, SelectionArt::ArrowLook look, qreal ratio) {
    QImage picture = DevicePixels::canvas(QSize(arrowWidth, arrowHeight), ratio);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    const bool greyed = look == SelectionArt::ArrowLook::Greyed;
    const bool pressed = look == SelectionArt::ArrowLook::Pressed;
    const QPointF sink = pressed ? QPointF(1, 2) : QPointF(0, 0);
    // The face is inset 3 pixels on each side and loses 9 in height, 54 x 43 in all, which leaves
    // room for the shadow drawn 3 pixels lower.
    const QRectF face = QRectF(3, 3, arrowWidth - 6, arrowHeight - 9).translated(sink);
    QPainterPath shape;
    shape.addRoundedRect(face, 13, 13);

    if (!pressed && !greyed) {
        p.fillPath(shape.translated(0, 3), QColor(0x3C, 0x28, 0x5A, 80));
    }
    QLinearGradient body(face.topLeft(), face.bottomLeft());
    if (greyed) {
        body.setColorAt(0, QColor(0xEE, 0xEB, 0xF2));
        body.setColorAt(1, QColor(0xD3, 0xCE, 0xDB));
    } else if (pressed) {
        body.setColorAt(0, QColor(0x6A, 0x52, 0xAE));
        body.setColorAt(1, QColor(0x9A, 0x86, 0xD4));
    } else {
        body.setColorAt(0, QColor(0xC9, 0xB8, 0xF0));
        body.setColorAt(1, QColor(0x7E, 0x64, 0xC6));
    }
    p.fillPath(shape, body);
    if (!greyed && !pressed) {
        Ornaments::fillGloss(p, face.adjusted(5, 3, -5, -face.height() * 0.55), 8, 160, 10);
    }
    p.strokePath(shape, QPen(greyed ? QColor(0xB4, 0xAE, 0xBE) : QColor(0x58, 0x45, 0x88), 2));

    const QPointF centre = face.center();
    const double half = 12;
    // rise flips the triangle: for up (rise -1) the tip is 9 pixels above the face centre and the
    // base 7 below, and for down it is the reverse.
    const double rise = up ? -1 : 1;
    QPolygonF triangle({centre + QPointF(0, rise * 9), centre + QPointF(-half, -rise * 7),
                        centre + QPointF(half, -rise * 7)});
    QPainterPath pointer;
    pointer.addPolygon(triangle);
    pointer.closeSubpath();
    if (!greyed) {
        p.fillPath(pointer.translated(0, 1.5), QColor(0x2B, 0x1F, 0x4D, 110));
    }
    p.setPen(QPen(greyed ? QColor(0xB4, 0xAE, 0xBE) : QColor(0xFF, 0xFF, 0xFF), 2, Qt::SolidLine,
                  Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(greyed ? QColor(0xBD, 0xB7, 0xC6) : QColor(0xFF, 0xFF, 0xFF));
    p.drawPath(pointer);
    return picture;
}

} // namespace

QPixmap SelectionArt::arrow(bool up, ArrowLook look) {
    static std::array<QImage, 6> painted;
    // Down arrows use slots 0 to 2 and up arrows slots 3 to 5, each offset by the look's enum
    // value.
    QImage& picture = painted[(up ? 3 : 0) + static_cast<int>(look)];
    const qreal ratio = DevicePixels::ratio();
    if (picture.isNull() || picture.devicePixelRatio() != ratio) {
        picture = paintArrow(up, look, ratio);
    }
    return QPixmap::fromImage(picture);
}

QPixmap SelectionArt::badge(const QSize& size) {
    QImage picture = DevicePixels::canvas(size, DevicePixels::ratio());
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    // The face runs from (1, 1) to 2 pixels short of the right edge and 3 short of the bottom,
    // leaving room for the shadow offset by (1.5, 2.5). The radius is capped at 12 and at half the
    // face height: a 20-pixel-high badge has a 16-pixel face and a radius of 8.
    const QRectF face = QRectF(QPointF(1, 1), QSizeF(size)).adjusted(0, 0, -3, -4);
    const double radius = std::min(12.0, face.height() / 2);
    QPainterPath shape;
    shape.addRoundedRect(face, radius, radius);
    p.fillPath(shape.translated(1.5, 2.5), QColor(0x5A, 0x3E, 0x12, 60));
    QLinearGradient body(face.topLeft(), face.bottomLeft());
    body.setColorAt(0, QColor(0xFF, 0xF8, 0xCF));
    body.setColorAt(0.5, QColor(0xFF, 0xE5, 0x84));
    body.setColorAt(1, QColor(0xFF, 0xCF, 0x55));
    p.fillPath(shape, body);
    QPainterPath gloss;
    gloss.addRoundedRect(face.adjusted(6, 2, -6, -face.height() * 0.6), radius / 2, radius / 2);
    p.fillPath(gloss, QColor(255, 255, 255, 110));
    p.strokePath(shape, QPen(QColor(0xE0, 0x9C, 0x1E), 1.6));
    return QPixmap::fromImage(picture);
}
