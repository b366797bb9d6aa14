/*
 * Paints the arrow sheet at twice the cell size and cuts cells out of it in equal horizontal
 * strips.
 */
#include "screens/editor/ScrollSheet.h"

#include "screens/editor/EditorArt.h"

namespace {

// Painted large enough to stay sharp on scaled screens.
constexpr qreal scale = 2;

} // namespace

QImage ScrollSheet::paintSheet() {
    return EditorArt::scrollsSheet(QSize(CellWidth, CellHeight), scale).toImage();
}

QPixmap ScrollSheet::cell(const QImage& sheet, int number) {
    if (number < 0 || number >= Cells) {
        return {};
    }
    const int height = sheet.height() / Cells;
    QPixmap picture = QPixmap::fromImage(sheet.copy(0, number * height, sheet.width(), height));
    // The ratio maps the strip back to logical size: a 176-pixel sheet gives 44-pixel strips, and
    // 44 / 22 = 2.
    picture.setDevicePixelRatio(qreal(height) / CellHeight);
    return picture;
}
