#include "screens/print/PictureSheet.h"

PictureSheet::PictureSheet(int columns, int rows, const QSize& cellSize)
    : across(columns), down(rows), cell(cellSize),
      picture(QSize(columns * cellSize.width(), rows * cellSize.height()) * Sharpness,
              QImage::Format_ARGB32_Premultiplied) {
    picture.setDevicePixelRatio(Sharpness);
    picture.fill(Qt::transparent);
}

QRect PictureSheet::cellRect(int number) const {
    return {(number % across) * cell.width(), (number / across) * cell.height(), cell.width(),
            cell.height()};
}

QPixmap PictureSheet::cellPicture(int number) const {
    if (number < 0 || number >= across * down) {
        return {};
    }
    const QRect area = cellRect(number);
    QImage part = picture.copy(QRect(area.topLeft() * Sharpness, area.size() * Sharpness));
    part.setDevicePixelRatio(Sharpness);
    return QPixmap::fromImage(part);
}
