#pragma once

#include <QImage>
#include <QPixmap>

// The picture sheet of the clip-art browser's arrow bars (pcScrolls): four cells one under another,
// 0 the up arrow looking disabled, 1 the up arrow, 2 the down arrow looking disabled, 3 the
// down arrow. Each cell is as large as an arrow bar.
namespace ScrollSheet {

constexpr int Cells = 4;
// One cell in logical pixels (1935 x 330 twips).
constexpr int CellWidth = 129, CellHeight = 22;
enum Cell { UpDisabled = 0, Up = 1, DownDisabled = 2, Down = 3 };

// The sheet, painted by the program.
QImage paintSheet();
// A cell of a sheet laid out as above; a null pixmap for a number outside it.
QPixmap cell(const QImage& sheet, int number);

} // namespace ScrollSheet
