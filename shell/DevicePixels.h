#pragma once

#include <QImage>
#include <QPixmap>
#include <QSize>

// What the program paints itself is painted in device pixels, so that it stays sharp when the
// interface is scaled: a picture of a logical size holds that size times the ratio in pixels and
// carries the ratio, and painters on it keep working in logical pixels.
namespace DevicePixels {

// The largest device pixel ratio among the screens: a picture painted once then stays sharp on
// whichever screen its window stands.
qreal ratio();

// A transparent (or, for a format without alpha, unfilled) picture of the logical `size`.
QImage canvas(const QSize& size, qreal ratio,
              QImage::Format format = QImage::Format_ARGB32_Premultiplied);

// A pixmap of the logical `size` at the screens' ratio, transparent.
QPixmap pixmap(const QSize& size);

// The logical `area` of a picture that carries a device pixel ratio, with that ratio.
QPixmap piece(const QImage& picture, const QRect& area);

} // namespace DevicePixels
