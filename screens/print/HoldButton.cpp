/*
 * A picture button that reports press and release separately. setHeld changes the down state,
 * repaints at once, and emits held or released only on a real change. Mouse presses, hiding and
 * screen reader presses all go through setHeld, so held and released always alternate.
 */
#include "screens/print/HoldButton.h"

#include "shell/Pressable.h"

#include <QMouseEvent>
#include <QPainter>

HoldButton::HoldButton(QWidget* parent) : QWidget(parent) {
    // A screen reader press runs both calls, so listeners see a hold followed at once by a
    // release.
    Pressable::expose(this, QAccessible::Button, [this] {
        setHeld(true);
        setHeld(false);
    });
    setCursor(Qt::PointingHandCursor);
}

void HoldButton::setPictures(const QPixmap& normal, const QPixmap& pressed) {
    normalPicture = normal;
    pressedPicture = pressed;
    update();
}

void HoldButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(rect(), down ? pressedPicture : normalPicture);
}

void HoldButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        setHeld(true);
    }
}

void HoldButton::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        setHeld(false);
    }
}

void HoldButton::hideEvent(QHideEvent* event) {
    // A button that goes away while held lets go, so that nothing repeats behind it.
    setHeld(false);
    QWidget::hideEvent(event);
}

void HoldButton::setHeld(bool on) {
    if (down == on) {
        return;
    }
    down = on;
    // repaint draws immediately, so the pressed look is on screen before the signal's listeners
    // run.
    repaint();
    Q_EMIT(on ? held() : released());
}
