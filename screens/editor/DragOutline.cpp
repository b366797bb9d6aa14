/*
 * Builds the dashed frame that tracks a drag, drawn by EditorArt and cut to a ring by a mask so it
 * covers only its border.
 */
#include "screens/editor/DragOutline.h"

#include "screens/editor/EditorArt.h"

#include <QPainter>
#include <QRegion>

namespace {

// Wide enough for the outline's rounded corners and halo.
constexpr int frameWidth = 5;

} // namespace

DragOutline::DragOutline(QWidget* window) : QWidget(window) {
    setObjectName(QStringLiteral("dragOutline"));
    // Pointer events go to whatever lies beneath, so the drop finds its real target.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void DragOutline::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const QRect inside = rect().adjusted(frameWidth, frameWidth, -frameWidth, -frameWidth);
    // Only a band frameWidth wide along the edges stays in the widget; the inside is cut away.
    setMask(QRegion(rect()).subtracted(QRegion(inside)));
}

void DragOutline::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    EditorArt::paintDragOutline(painter, rect());
}
