#include "card/ObjectDrawing.h"

#include "platform/FilePaths.h"

#include <QImageReader>
#include <QPainter>
#include <cmath>

QString ObjectDrawing::derivedPath(const QString& picturePath, const QString& ending) {
    const QString path = picturePath.trimmed();
    return path.left(path.size() - 5) + ending;
}

QString ObjectDrawing::maskPathOf(const QString& templatePath) {
    return derivedPath(templatePath, QStringLiteral("t.bmp"));
}

QImage ObjectDrawing::readAtSize(const QString& path, QSize size) {
    QImageReader reader(FilePaths::native(path));
    reader.setDecideFormatFromContent(true);
    const QSize stored = reader.size();
    if (stored.isValid() && stored != size) {
        reader.setScaledSize(size);
    }
    QImage image = reader.read();
    if (!image.isNull() && image.size() != size) {
        image = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    return image;
}

QImage ObjectDrawing::printedArt(const QString& artPath, QSize size) {
    if (size.isEmpty()) {
        return {};
    }
    const QImage picture = readAtSize(derivedPath(artPath, QStringLiteral("b.jpg")), size);
    if (picture.isNull()) {
        return {};
    }
    // Scaled as grey, so the mask's edge stays soft instead of jagged.
    QImageReader maskReader(FilePaths::native(derivedPath(artPath, QStringLiteral("m.bmp"))));
    maskReader.setDecideFormatFromContent(true);
    QImage mask = maskReader.read();
    if (mask.isNull()) {
        return {};
    }
    mask = mask.convertToFormat(QImage::Format_Grayscale8);
    if (mask.size() != size) {
        mask = mask.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    return shapedArt(picture, mask);
}

QImage ObjectDrawing::shapedArt(const QImage& picture, const QImage& mask) {
    if (picture.isNull()) {
        return {};
    }
    QImage shaped = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (mask.isNull()) {
        for (int y = 0; y < shaped.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(shaped.scanLine(y));
            for (int x = 0; x < shaped.width(); ++x) {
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
        alpha = alpha.scaled(shaped.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    alpha.invertPixels();
    alpha.reinterpretAsFormat(QImage::Format_Alpha8);
    QPainter painter(&shaped);
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter.drawImage(0, 0, alpha);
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
