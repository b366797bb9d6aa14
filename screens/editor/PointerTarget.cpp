/*
 * Turns a Qt mouse event into the editor's PointerEvent, with the position inside the view in
 * twips and the screen position in pixels.
 */
#include "screens/editor/PointerTarget.h"

#include "core/Twips.h"

#include <cmath>

PointerEvent pointerEventOf(QWidget* view, const QMouseEvent& event) {
    const QPointF at = event.position();
    PointerEvent pointer;
    pointer.view = view;
    // Rounded to the nearest twip, so a fractional pixel position still lands on a whole twip.
    pointer.twips = QPoint(static_cast<int>(std::lround(at.x() * Twips::PerPixel)),
                           static_cast<int>(std::lround(at.y() * Twips::PerPixel)));
    pointer.global = event.globalPosition().toPoint();
    pointer.button = event.button();
    pointer.buttons = event.buttons();
    return pointer;
}
