#pragma once

#include "core/Ornaments.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

// Small drawing helpers that the editor's pictures share.
namespace PaintTools {

inline QImage canvas(const QSize& size, qreal ratio) {
    QImage picture(size * ratio, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    return picture;
}

// A pixmap of the logical `size` that `paint` draws on in logical pixels.
template <typename Paint> QPixmap painted(const QSize& size, qreal ratio, Paint paint) {
    QImage picture = canvas(size, ratio);
    QPainter painter(&picture);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    paint(painter);
    painter.end();
    return QPixmap::fromImage(picture);
}

inline QColor faded(QColor colour, int alpha) {
    colour.setAlpha(alpha);
    return colour;
}

inline QFont roundedFont(double pixels) {
    QFont font;
    // The program maps the design's family to its installed rounded font at start-up; naming
    // that font too keeps the look when the art is painted without the mapping.
    font.setFamilies({QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue")});
    font.setBold(true);
    font.setPixelSize(std::max(1, qRound(pixels)));
    return font;
}

inline QPainterPath rounded(const QRectF& box, double radius) {
    QPainterPath shape;
    shape.addRoundedRect(box, radius, radius);
    return shape;
}

inline QPen roundPen(const QColor& colour, double width) {
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

inline void sparkle(QPainter& painter, QPointF centre, double radius, const QColor& colour) {
    Ornaments::drawStar(painter, centre, radius, 4, 0.3, colour);
}

inline QPainterPath triangle(QPointF a, QPointF b, QPointF c) {
    QPainterPath shape;
    shape.addPolygon(QPolygonF({a, b, c}));
    shape.closeSubpath();
    return shape;
}

inline QPainterPath thickLine(const QPainterPath& line, double width) {
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    return stroker.createStroke(line).simplified();
}

} // namespace PaintTools
