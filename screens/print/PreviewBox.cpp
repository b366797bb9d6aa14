/*
 * Paints a white box, then stretches the last image given to setSnapshot over the whole widget,
 * keeping neither its proportions nor its size; each new snapshot schedules a repaint.
 */
#include "screens/print/PreviewBox.h"

#include <QPainter>

PreviewBox::PreviewBox(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PreviewBox::setSnapshot(const QImage& snapshot) {
    shown = snapshot;
    update();
}

void PreviewBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (!shown.isNull()) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(rect(), shown);
    }
}
