#pragma once

#include <QPixmap>
#include <QSize>

// The photo tools' pictures, in the editor's colours: the row icons and the faces of the zoom,
// turn and arrow buttons. Each pixmap has the logical size asked for, painted at ratio.
namespace PhotoToolArt {

// Row 0 brightness (a sun), 1 contrast (a half-filled disc), 2 zoom (a magnifier), 3 turn (a
// curved arrow), 4 move (four arrows).
QPixmap rowIcon(int row, const QSize& size, qreal ratio);

enum class Face { ZoomIn, ZoomOut, TurnClockwise, TurnAnticlockwise, Up, Down };
QPixmap buttonFace(Face face, bool pressed, const QSize& size, qreal ratio);

} // namespace PhotoToolArt
