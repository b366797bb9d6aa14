/*
 * Creates pictures whose pixel count is the logical size times a device pixel ratio, and cuts
 * logical areas out of such pictures.
 */
#include "shell/DevicePixels.h"

#include <QGuiApplication>
#include <QRect>
#include <QTransform>

namespace DevicePixels {

qreal ratio() {
    // Falls back to 1 when no QGuiApplication exists.
    return qGuiApp == nullptr ? 1.0 : qGuiApp->devicePixelRatio();
}

QImage canvas(const QSize& size, qreal ratio, QImage::Format format) {
    QImage picture(size * ratio, format);
    picture.setDevicePixelRatio(ratio);
    if (picture.hasAlphaChannel()) {
        picture.fill(Qt::transparent);
    }
    return picture;
}

QPixmap pixmap(const QSize& size) {
    const qreal r = ratio();
    QPixmap picture(size * r);
    picture.setDevicePixelRatio(r);
    picture.fill(Qt::transparent);
    return picture;
}

QPixmap piece(const QImage& picture, const QRect& area) {
    const qreal r = picture.devicePixelRatio();
    // The logical area is scaled by the picture's ratio: (10, 0, 70, 42) at ratio 2 copies pixels
    // (20, 0, 140, 84), and the copy is given the ratio back.
    QImage part = picture.copy(QTransform::fromScale(r, r).mapRect(area));
    part.setDevicePixelRatio(r);
    return QPixmap::fromImage(part);
}

} // namespace DevicePixels
