/*
 * A grid of equal cells drawn on one canvas, at least twice the device pixel ratio. Cells are
 * numbered row by row from 0 and cut out as separate pictures.
 */
#include "screens/print/PictureSheet.h"

#include "shell/DevicePixels.h"

#include <algorithm>

qreal PictureSheet::sharpness() {
    return std::max<qreal>(2, DevicePixels::ratio());
}

PictureSheet::PictureSheet(int columns, int rows, const QSize& cellSize)
    : across(columns), down(rows), cell(cellSize),
      picture(DevicePixels::canvas(QSize(columns * cellSize.width(), rows * cellSize.height()),
                                   sharpness())) {}

// For example, with 3 cells across and 30 by 30 cells, cell 4 is column 1, row 1, at (30, 30).
QRect PictureSheet::cellRect(int number) const {
    return {(number % across) * cell.width(), (number / across) * cell.height(), cell.width(),
            cell.height()};
}

QPixmap PictureSheet::cellPicture(int number) const {
    // A number outside the grid gives an empty picture.
    if (number < 0 || number >= across * down) {
        return {};
    }
    return DevicePixels::piece(picture, cellRect(number));
}
