/*
 * Draws a red border of fixed width inside its own rectangle; the widget starts hidden and lets
 * every click pass through to what lies beneath.
 */
#include "screens/print/SelectionFrame.h"

#include <QPainter>

SelectionFrame::SelectionFrame(int borderWidth, QWidget* parent)
    : QWidget(parent), border(borderWidth) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void SelectionFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The pen is centred on the path, so an inset of half the border keeps the whole stroke inside
    // the widget.
    const double half = border / 2.0;
    painter.setPen(
        QPen(QColor(0xE0, 0x1E, 0x2E), border, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawRect(QRectF(rect()).adjusted(half, half, -half, -half));
}
