#pragma once

#include <QPixmap>
#include <QSize>

// The text dialog's own pictures, painted at a device pixel ratio that each pixmap carries.
namespace TextArt {

// Logical size of the style, colour and alignment pictures.
constexpr QSize buttonSize(30, 30);

// The dialog's background: a calm violet sheet with a ribbon of party stars along the top.
QPixmap background(const QSize& size, qreal ratio);

// The dialog's resource pictures: 117 bold on, 118 bold off, 119 italic on, 120 italic off,
// 121 the colour button pressed, 122 the colour button. A null pixmap for any other number.
QPixmap resourcePicture(int number, qreal ratio);

// The alignment pictures: box 0 left, 1 right, 2 centred.
QPixmap alignPicture(int box, qreal ratio);

} // namespace TextArt
