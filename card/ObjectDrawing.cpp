#include "card/ObjectDrawing.h"

#include "platform/FilePaths.h"
#include "platform/JpegDecoder.h"

#include <QFile>
#include <QPainter>
#include <cmath>

QString ObjectDrawing::derivedPath(const QString& picturePath, const QString& ending) {
    const QString path = picturePath.trimmed();
    return path.left(path.size() - 5) + ending;
}

namespace {

// Pictures are told by their content; JPEG, the print pictures' format, goes the fast way,
// decoded no larger than atLeast needs (an invalid size: full size).
QImage readPicture(const QString& path, QSize atLeast = QSize()) {
    QFile file(FilePaths::native(path));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QByteArray bytes = file.readAll();
    const QImage jpeg = JpegDecoder::decode(bytes, atLeast);
    return jpeg.isNull() ? QImage::fromData(bytes) : jpeg;
}

} // namespace

QString ObjectDrawing::maskPathOf(const QString& templatePath) {
    return derivedPath(templatePath, QStringLiteral("t.bmp"));
}

QImage ObjectDrawing::printedArt(const QString& artPath, QSize size) {
    if (size.isEmpty()) {
        return {};
    }
    const QImage picture = readPicture(derivedPath(artPath, QStringLiteral("b.jpg")), size);
    const QImage mask = readPicture(derivedPath(artPath, QStringLiteral("m.bmp")));
    if (picture.isNull() || mask.isNull()) {
        return {};
    }
    // Shaped at the files' size, then resampled once; premultiplied, the edge stays soft.
    const QImage shaped = shapedArt(picture, mask);
    return shaped.size() == size
               ? shaped
               : shaped.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage ObjectDrawing::shapedArt(const QImage& picture, const QImage& mask) {
    if (picture.isNull()) {
        return {};
    }
    QImage shaped = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (mask.isNull()) {
        const int width = shaped.width();
        const int height = shaped.height();
        for (int y = 0; y < height; ++y) {
            auto* line = reinterpret_cast<QRgb*>(shaped.scanLine(y));
            for (int x = 0; x < width; ++x) {
                if ((line[x] & 0xFFFFFFu) == 0xFFFFFFu) {
                    line[x] = 0;
                }
            }
        }
        return shaped;
    }
    // The print mask is larger than the screen picture; scaling it smoothly gives soft edges.
    QImage alpha = mask.convertToFormat(QImage::Format_Grayscale8);
    if (alpha.size() != shaped.size()) {
        alpha = alpha.scaled(shaped.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                    .convertToFormat(QImage::Format_Grayscale8);
    }
    // Black in the mask keeps the pixel, white clears it, grey between. Most of a mask is pure
    // black or white, so those pixels skip the weighing.
    const int width = shaped.width();
    const int height = shaped.height();
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(shaped.scanLine(y));
        const uchar* keep = alpha.constScanLine(y);
        for (int x = 0; x < width; ++x) {
            const uint weight = 255u - keep[x];
            if (weight == 255u) {
                continue;
            }
            if (weight == 0u) {
                line[x] = 0;
                continue;
            }
            const QRgb pixel = line[x];
            line[x] =
                qRgba((qRed(pixel) * weight + 127) / 255, (qGreen(pixel) * weight + 127) / 255,
                      (qBlue(pixel) * weight + 127) / 255, (qAlpha(pixel) * weight + 127) / 255);
        }
    }
    return shaped;
}

QImage ObjectDrawing::shapedArt(const QString& artPath) {
    const QImage picture(FilePaths::native(artPath.trimmed()));
    if (picture.isNull()) {
        return {};
    }
    return shapedArt(picture,
                     QImage(FilePaths::native(derivedPath(artPath, QStringLiteral("m.bmp")))));
}

void ObjectDrawing::loadShapedArt(ImagingControl& control, const QString& path) {
    control.setBitmapDataPath(path);
    control.setImage(shapedArt(
        control.image(), QImage(FilePaths::native(derivedPath(path, QStringLiteral("m.bmp"))))));
}
