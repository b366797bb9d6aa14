/*
 * Paints a widget with a pixmap produced by its artwork callback, and calls the callback again
 * only when the widget's size differs from the current picture's.
 */
#include "screens/selection/PicturePanel.h"

#include <QPainter>

PicturePanel::PicturePanel(Artwork art, QWidget* parent)
    : QWidget(parent), artwork(std::move(art)) {}

void PicturePanel::paintEvent(QPaintEvent*) {
    if (picture.deviceIndependentSize() != size()) {
        picture = artwork(size());
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture);
}
