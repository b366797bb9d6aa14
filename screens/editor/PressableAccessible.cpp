/*
 * Lets assistive technology press an editor picture by sending the widget the same mouse events a
 * real click would, synchronously and at its centre.
 */
#include "screens/editor/PressableAccessible.h"

#include "shell/Pressable.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>

namespace {

void sendMouse(QWidget* widget, QEvent::Type type) {
    const QPointF centre = QRectF(widget->rect()).center();
    // A release reports no button still held, while a press or double-click reports the left
    // button held.
    const Qt::MouseButtons held =
        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, centre, widget->mapToGlobal(centre), Qt::LeftButton, held,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

} // namespace

void MakePressable(QWidget* widget, QAccessible::Role role, PressBy press) {
    Pressable::expose(widget, role, [widget, press] {
        // The double-click is sent on its own, with no press or release around it.
        if (press == PressBy::DoubleClick) {
            sendMouse(widget, QEvent::MouseButtonDblClick);
            return;
        }
        sendMouse(widget, QEvent::MouseButtonPress);
        sendMouse(widget, QEvent::MouseButtonRelease);
    });
}
