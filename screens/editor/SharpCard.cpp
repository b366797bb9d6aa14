/*
 * Builds a sharp picture of the card at a given pixel size from the frame's print image (b.jpg)
 * and its mask (m.bmp). Both files are cached until the frame path or the size changes. The card's
 * image is scaled into the hole, optionally overdrawn by the photo callback's sharper photo, cut
 * to the hole and laid over the print image.
 */
#include "screens/editor/SharpCard.h"

#include "card/ObjectDrawing.h"
#include "platform/FilePaths.h"
#include "platform/ImagingControl.h"

#include <QPainter>

namespace {

QImage resized(const QImage& picture, const QSize& size) {
    // A picture already at the size is returned unscaled.
    return picture.size() == size
               ? picture
               : picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// Opaque where the mask is black (the hole), clear elsewhere, soft along the edge.
QImage holeOf(const QString& maskPath, const QSize& size) {
    QImage mask(FilePaths::native(maskPath));
    if (mask.isNull()) {
        return {};
    }
    mask = resized(mask.convertToFormat(QImage::Format_Grayscale8), size);
    // Inverting turns the black hole white, which as an alpha channel is opaque.
    mask.invertPixels();
    return mask;
}

} // namespace

QImage SharpCard::picture(const ImagingControl& card, const QSize& pixels) {
    const QString path = card.BitmapDataPath().trimmed();
    // The files are read again only when the frame or size changes; a failed read stays cached as
    // null as well.
    if (path != frame || pixels != size) {
        frame = path;
        size = pixels;
        const QImage print(
            FilePaths::native(ObjectDrawing::derivedPath(path, QStringLiteral("b.jpg"))));
        printed = print.isNull() ? QImage()
                                 : resized(print.convertToFormat(QImage::Format_RGB32), pixels);
        hole = holeOf(ObjectDrawing::derivedPath(path, QStringLiteral("m.bmp")), pixels);
    }
    // Without a print image the result is null.
    if (printed.isNull()) {
        return {};
    }
    QImage shown = printed.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (!hole.isNull() && !card.image().isNull()) {
        QImage inHole =
            resized(card.image().convertToFormat(QImage::Format_ARGB32_Premultiplied), pixels);
        if (photo) {
            // The scale is the target width over the card image's width: 1200 pixels over a
            // 600-wide image gives 2.
            const Photo sharper = photo(qreal(pixels.width()) / card.image().width());
            QPainter(&inHole).drawImage(sharper.at, sharper.image);
        }
        // Outside the hole the card image turns clear, so only the hole covers the print.
        inHole.setAlphaChannel(hole);
        QPainter(&shown).drawImage(0, 0, inHole);
    }
    return shown;
}
