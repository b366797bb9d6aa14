#pragma once

#include <QRectF>

class QPainter;

// The pictures on the editor's five task buttons: 0 a photo with a plus, 1 a photo with a
// contrast badge, 2 a note with a pencil, 3 two clip-art cards with a star, 4 a gilded frame.
namespace TaskArt {

// Draws task's picture on a button face.
void paint(QPainter& painter, int task, const QRectF& face);

} // namespace TaskArt
