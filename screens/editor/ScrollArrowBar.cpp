/*
 * An arrow bar widget that paints one cell of the arrow sheet stretched over itself. It turns
 * mouse activity into signals carrying x in twips. Its rectangle is kept in twips and converted to
 * pixels when it moves.
 */
#include "screens/editor/ScrollArrowBar.h"

#include "core/Twips.h"
#include "screens/editor/ScrollSheet.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

namespace {

int twipsX(const QMouseEvent& event) {
    return static_cast<int>(std::lround(event.position().x() * Twips::PerPixel));
}

} // namespace

ScrollArrowBar::ScrollArrowBar(const QImage& sheet, QWidget* parent)
    : QWidget(parent), pictures(sheet) {
    // With tracking on, moves arrive even with no button down, so hovering is reported too.
    setMouseTracking(true);
}

void ScrollArrowBar::setCell(int cell) {
    // Asking for the cell already shown skips cutting the sheet and repainting. shownCell starts
    // at -1, so the first real cell is always cut.
    if (cell == shownCell) {
        return;
    }
    shownCell = cell;
    picture = ScrollSheet::cell(pictures, cell);
    update();
}

void ScrollArrowBar::moveTo(const QRect& twips) {
    rectangle = twips;
    setGeometry(Twips::rect(twips.x(), twips.y(), twips.width(), twips.height()));
}

void ScrollArrowBar::paintEvent(QPaintEvent*) {
    // Before any cell is set, or for a cell outside the sheet, nothing is painted.
    if (picture.isNull()) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(rect(), picture);
}

void ScrollArrowBar::mousePressEvent(QMouseEvent* event) {
    Q_EMIT pressed(event->button(), twipsX(*event));
}

void ScrollArrowBar::mouseMoveEvent(QMouseEvent* event) {
    Q_EMIT moved(twipsX(*event));
}

void ScrollArrowBar::mouseReleaseEvent(QMouseEvent*) {
    Q_EMIT released();
}
