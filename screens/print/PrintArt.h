#pragma once

#include "screens/print/PictureSheet.h"

#include <QPixmap>
#include <QRect>
#include <QVector>

class QPainter;

// The pictures of the print screens, painted by the program.
namespace PrintArt {

// The print introduction screen's background; the wizard and its curtain show it too.
QPixmap background(const QSize& size);
// A sheet of the perforated card paper: a white Letter sheet whose cells are marked by dashed
// perforation lines around `cells` (in the picture's pixels), with the paper's small logo.
QPixmap paperSheet(const QSize& size, const QVector<QRect>& cells);
// The paper's logo: a little card with a heart, in a box of the given size.
void paintLogo(QPainter& painter, const QRectF& box, double opacity = 1.0);
// The arrows of the adjustment panel: pcUpDown (up 0, down 1, pressed 2 and 3) and pcLeftRight
// (left 0, right 1, pressed 2 and 3).
const PictureSheet& upDownArrows();
const PictureSheet& leftRightArrows();
// The spin button beside the pages box, with one half or neither pressed.
enum class SpinHalf { None, Up, Down };
QPixmap spinButton(const QSize& size, SpinHalf pressed);
// A soft raised panel that groups the controls lying on it.
void paintPanel(QPainter& painter, const QRectF& box, int alpha = 200);

} // namespace PrintArt
