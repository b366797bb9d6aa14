#include "card/PhotoPipeline.h"

#include "card/PhotoGeometry.h"
#include "platform/FilePaths.h"
#include "platform/ImagingControl.h"
#include "platform/ImagingError.h"
#include "platform/PhotoLoader.h"
#include "platform/PixelOperations.h"

#include <algorithm>

namespace PhotoPipeline {

namespace {

constexpr int hundredths = 100;

// The rectangle of the unturned photo (size unturned) whose pixels a turn by rotation degrees
// carries onto rect of the turned photo.
QRect unturnedRect(const QRect& rect, QSize unturned, int rotation) {
    const int w = unturned.width();
    const int h = unturned.height();
    switch (((rotation % 360) + 360) % 360) {
    case 90:
        return QRect(QPoint(rect.top(), h - 1 - rect.right()),
                     QPoint(rect.bottom(), h - 1 - rect.left()));
    case 180:
        return QRect(QPoint(w - 1 - rect.right(), h - 1 - rect.bottom()),
                     QPoint(w - 1 - rect.left(), h - 1 - rect.top()));
    case 270:
        return QRect(QPoint(w - 1 - rect.bottom(), rect.left()),
                     QPoint(w - 1 - rect.top(), rect.right()));
    default:
        return rect;
    }
}

// Loads the mask picture and takes its black pixels as its region; false when it cannot be read.
bool loadMaskRegion(ImagingControl& mask, const QString& maskPath) {
    try {
        mask.LoadImage(maskPath, 0);
        mask.RegionFromColor(Qt::black);
    } catch (const ImagingError&) {
        return false;
    }
    return true;
}

QRect regionRect(const ImagingControl& control) {
    return {control.RegionLeft(), control.RegionTop(), control.RegionWidth(),
            control.RegionHeight()};
}

} // namespace

QRect holeOfMask(const QString& maskPath) {
    ImagingControl mask;
    return loadMaskRegion(mask, maskPath) ? regionRect(mask) : QRect();
}

int decodeSide(QSize photo, QSize hole) {
    const QSize largest = PhotoGeometry::zoomedSize(PhotoGeometry::fittedSize(photo, hole),
                                                    PhotoGeometry::MaxZoomFactor);
    return std::max(largest.width(), largest.height());
}

QImage zoomed(const QImage& fitted, const QImage& detail, QSize size) {
    const bool fittedEnough = fitted.width() >= size.width() && fitted.height() >= size.height();
    const QImage& source = fittedEnough || detail.isNull() ? fitted : detail;
    return PixelOperations::resized(source, size);
}

ShownPart shownPart(const QImage& zoomedPhoto, const PhotoManager& photo, QPoint offsets,
                    QSize hole) {
    const QSize turned = PhotoGeometry::turnedSize(zoomedPhoto.size(), photo.RotationFactor);
    const QRect visible = QRect(offsets, hole).intersected(QRect(QPoint(0, 0), turned));
    if (visible.isEmpty()) {
        return {};
    }
    QImage part = zoomedPhoto.copy(unturnedRect(visible, zoomedPhoto.size(), photo.RotationFactor));
    PixelOperations::adjustBrightness(part, photo.Brightness * hundredths);
    PixelOperations::adjustContrast(part, photo.Contrast * hundredths);
    part = PixelOperations::rotated(part, photo.RotationFactor * hundredths, true, Qt::black);
    return {part, visible.topLeft()};
}

void TemplateCombine(ImagingControl& templ, ImagingControl& part, QPoint partOrigin,
                     QPoint offsets) {
    if (!templ.HasRegion()) {
        return;
    }
    templ.Fill(Qt::black);
    if (part.Bitmap() == 0) {
        return;
    }
    part.setViewLeft(offsets.x() - partOrigin.x());
    part.setViewTop(offsets.y() - partOrigin.y());
    templ.Combine(templ.RegionLeft(), templ.RegionTop(), templ.RegionWidth(), templ.RegionHeight(),
                  part.Bitmap(), part.ViewLeft(), part.ViewTop());
}

} // namespace PhotoPipeline
