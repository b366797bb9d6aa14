#pragma once

#include <QColor>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>

class QPainter;

// Small decorations that the program's own pictures and the disc's artwork share.
namespace Ornaments {

// A star of `points` points; innerRatio is the inner corners' distance from the centre as a
// part of the radius (0.45 a plain star, 0.3 a sparkle). The first point is straight up, or
// turned clockwise by turnDegrees.
QPainterPath starPath(QPointF centre, double radius, double innerRatio = 0.45, int points = 5,
                      double turnDegrees = 0);

void drawHeart(QPainter& painter, QPointF centre, double size, const QColor& colour);
// A star filled with the colour, without an outline.
void drawStar(QPainter& painter, QPointF centre, double radius, int points, double innerRatio,
              const QColor& colour);
// The gloss on the upper part of a button: a white shine, rounded, fading downwards.
void fillGloss(QPainter& painter, const QRectF& area, double cornerRadius, int topAlpha,
               int bottomAlpha);

} // namespace Ornaments
