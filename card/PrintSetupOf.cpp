#include "card/PrintSetupOf.h"

#include "card/FrameLayout.h"
#include "card/ObjectDrawing.h"
#include "card/PhotoGeometry.h"
#include "card/PhotoPipeline.h"
#include "core/Twips.h"
#include "platform/FilePaths.h"
#include "platform/PhotoLoader.h"

#include <QImageReader>

PrintSetup PrintSetupOf(const QString& templatePath, const QString& templateId,
                        const PhotoManager& photo) {
    PrintSetup setup;
    setup.PrintTemplateFile = templatePath;
    const QSize picture = QImageReader(FilePaths::native(templatePath.trimmed())).size();
    if (picture.isEmpty()) {
        return setup;
    }
    const FrameLayout* layout = FrameLayout::of(templateId);
    const QRect area = FrameLayout::fittedCardArea(
        layout ? layout->cardArea : QRect(QPoint(0, 0), picture * Twips::PerPixel), picture);
    setup.ScreenCardWidth = area.width();
    setup.ScreenCardHeight = area.height();

    const QSize hole = PhotoPipeline::holeOfMask(ObjectDrawing::maskPathOf(templatePath)).size();
    if (hole.isEmpty()) {
        return setup;
    }
    setup.ScreenHoleWidth = hole.width();
    setup.ScreenHoleHeight = hole.height();

    const QString photoPath = photo.PhotoInProcess.trimmed();
    const QSize file = photoPath.isEmpty() ? QSize() : PhotoLoader::infoOf(photoPath).size;
    if (file.isEmpty()) {
        return setup;
    }
    const QSize shown = PhotoGeometry::turnedSize(
        PhotoGeometry::zoomedSize(PhotoGeometry::fittedSize(file, hole), photo.ZoomFactor),
        photo.RotationFactor);
    setup.ScreenPhotoWidth = shown.width();
    setup.ScreenPhotoHeight = shown.height();
    return setup;
}
