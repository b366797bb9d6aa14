#pragma once

#include <QImage>
#include <QPixmap>
#include <QSize>

// A picture divided into a grid of equal cells, numbered row by row from 0. The picture is
// painted at least at twice its size, and at the screens' device pixel ratio when that is more,
// so that its cells stay sharp on large screens.
class PictureSheet {
public:
    static qreal sharpness();

    PictureSheet() = default;
    PictureSheet(int columns, int rows, const QSize& cellSize);

    int columns() const { return across; }
    int rows() const { return down; }
    QSize cellSize() const { return cell; }
    // The cell's place on the sheet, in the sheet's own (unsharpened) pixels.
    QRect cellRect(int number) const;
    // A null pixmap for a number outside the sheet.
    QPixmap cellPicture(int number) const;
    // The whole sheet, to paint on; its painter works in unsharpened pixels.
    QImage& image() { return picture; }

private:
    int across = 0;
    int down = 0;
    QSize cell;
    QImage picture;
};
