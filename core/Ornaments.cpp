#include "core/Ornaments.h"

#include <QLinearGradient>
#include <QPainter>
#include <QtMath>
#include <cmath>

QPainterPath Ornaments::starPath(QPointF centre, double radius, double innerRatio, int points,
                                 double turnDegrees) {
    QPainterPath star;
    for (int i = 0; i < points * 2; ++i) {
        const double r = i % 2 == 0 ? radius : radius * innerRatio;
        const double angle = qDegreesToRadians(turnDegrees - 90.0 + i * 180.0 / points);
        const QPointF corner(centre.x() + r * std::cos(angle), centre.y() + r * std::sin(angle));
        i == 0 ? star.moveTo(corner) : star.lineTo(corner);
    }
    star.closeSubpath();
    return star;
}

void Ornaments::drawHeart(QPainter& painter, QPointF centre, double size, const QColor& colour) {
    const double s = size / 2;
    QPainterPath heart;
    heart.moveTo(centre.x(), centre.y() + s);
    heart.cubicTo(centre.x() - s * 1.6, centre.y() - s * 0.2, centre.x() - s * 0.7,
                  centre.y() - s * 1.3, centre.x(), centre.y() - s * 0.45);
    heart.cubicTo(centre.x() + s * 0.7, centre.y() - s * 1.3, centre.x() + s * 1.6,
                  centre.y() - s * 0.2, centre.x(), centre.y() + s);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPath(heart);
}

void Ornaments::drawStar(QPainter& painter, QPointF centre, double radius, int points,
                         double innerRatio, const QColor& colour) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPath(starPath(centre, radius, innerRatio, points));
}

void Ornaments::fillGloss(QPainter& painter, const QRectF& area, double cornerRadius, int topAlpha,
                          int bottomAlpha) {
    QPainterPath gloss;
    gloss.addRoundedRect(area, cornerRadius, cornerRadius);
    QLinearGradient shine(gloss.boundingRect().topLeft(), gloss.boundingRect().bottomLeft());
    shine.setColorAt(0, QColor(255, 255, 255, topAlpha));
    shine.setColorAt(1, QColor(255, 255, 255, bottomAlpha));
    painter.fillPath(gloss, shine);
}
