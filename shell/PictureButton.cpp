/*
 * Draws a widget as one of two pixmaps, normal or pressed, and turns a left press followed by a
 * release inside it into clicked. Pictures come from the shared button sheet by cell number or are
 * set directly, and Pressable gives the keyboard and screen readers the same clicked signal plus
 * an optional toggle state.
 */
#include "shell/PictureButton.h"

#include "shell/ButtonSheet.h"
#include "shell/Pressable.h"

#include <QMouseEvent>
#include <QPainter>

PictureButton::PictureButton(QWidget* parent) : QWidget(parent) {
    // Screen readers and desktop test tools see a push button they can press.
    Pressable::expose(
        this, QAccessible::Button, [this] { Q_EMIT clicked(); }, [this] { return toggled; });
    setCursor(Qt::PointingHandCursor);
}

void PictureButton::setCell(int cell) {
    sheetCell = cell;
    // The pressed look sits 12 cells after the normal one, e.g. cell 3 pairs with cell 15.
    setPictures(ButtonSheet::cell(cell), ButtonSheet::cell(cell + 12));
    // A name set earlier by the caller wins over the sheet's label.
    if (accessibleName().isEmpty()) {
        setAccessibleName(ButtonSheet::label(cell));
    }
}

void PictureButton::setToggled(bool on) {
    // From the empty optional the first call always counts as a change, and from then on the
    // button reports itself as a toggle.
    if (toggled == on) {
        return;
    }
    toggled = on;
    Pressable::checkedChanged(this);
}

void PictureButton::setPictures(const QPixmap& normal, const QPixmap& pressedLook) {
    normalPicture = normal;
    pressedPicture = pressedLook;
    update();
}

void PictureButton::setCutAtRight(bool cut) {
    cutAtRight = cut;
    update();
}

void PictureButton::paintEvent(QPaintEvent*) {
    const QPixmap& picture = pressed ? pressedPicture : normalPicture;
    if (picture.isNull()) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The picture keeps its proportions and stands centred in the button's area.
    if (cutAtRight) {
        // Full height with unlimited width, drawn from the left edge; whatever lies past the
        // widget's right edge is clipped.
        const QSize shown =
            picture.size().scaled(QSize(QWIDGETSIZE_MAX, height()), Qt::KeepAspectRatio);
        painter.drawPixmap(QRect(QPoint(0, 0), shown), picture);
        return;
    }
    const QSize shown = picture.size().scaled(size(), Qt::KeepAspectRatio);
    // E.g. a 100x50 picture in a 60x60 button shows as 60x30 at (0,15).
    const QRect target(QPoint((width() - shown.width()) / 2, (height() - shown.height()) / 2),
                       shown);
    painter.drawPixmap(target, picture);
}

void PictureButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        setPressed(true);
    }
}

void PictureButton::mouseReleaseEvent(QMouseEvent* event) {
    // A release with no press on this button before it does nothing.
    if (event->button() != Qt::LeftButton || !pressed) {
        return;
    }
    setPressed(false);
    // Releasing outside still restores the normal picture but clicks nothing.
    if (rect().contains(event->position().toPoint())) {
        Q_EMIT clicked();
    }
}

void PictureButton::setPressed(bool down) {
    if (pressed == down) {
        return;
    }
    pressed = down;
    update();
    Q_EMIT pressedChanged(down);
}
