/*
 * Splits one spin-button picture into an upper and a lower half and gives each half to its own
 * HoldButton; each button's held signal is passed on as upClicked or downClicked.
 */
#include "screens/print/SpinButton.h"

#include "screens/print/HoldButton.h"
#include "screens/print/PrintArt.h"

namespace {

// Cuts in device pixels, so logical sizes are multiplied by the ratio. For an odd height of 21,
// the upper part gets 10 rows and the lower part 11, which matches the split in resizeEvent.
QPixmap halfOf(const QPixmap& whole, bool lower) {
    const QSize logical = whole.deviceIndependentSize().toSize();
    const int half = logical.height() / 2;
    const qreal ratio = whole.devicePixelRatio();
    QPixmap part = whole.copy(QRect(0, lower ? half * ratio : 0, logical.width() * ratio,
                                    (lower ? logical.height() - half : half) * ratio));
    part.setDevicePixelRatio(ratio);
    return part;
}

} // namespace

SpinButton::SpinButton(QWidget* parent)
    : QWidget(parent), up(new HoldButton(this)), down(new HoldButton(this)) {
    connect(up, &HoldButton::held, this, &SpinButton::upClicked);
    connect(down, &HoldButton::held, this, &SpinButton::downClicked);
}

// The pictures are made again at the new size each time. The up button gets the upper halves of
// the plain and "up" pictures, and the down button gets the lower halves of the plain and "down"
// pictures, so that together they look like one button.
void SpinButton::resizeEvent(QResizeEvent*) {
    const int half = height() / 2;
    up->setGeometry(0, 0, width(), half);
    down->setGeometry(0, half, width(), height() - half);
    using PrintArt::SpinHalf;
    up->setPictures(halfOf(PrintArt::spinButton(size(), SpinHalf::None), false),
                    halfOf(PrintArt::spinButton(size(), SpinHalf::Up), false));
    down->setPictures(halfOf(PrintArt::spinButton(size(), SpinHalf::None), true),
                      halfOf(PrintArt::spinButton(size(), SpinHalf::Down), true));
}
