#include "card/CardPreview.h"

#include "card/ObjectDrawing.h"
#include "card/PhotoPipeline.h"
#include "card/TextDrawing.h"
#include "core/Twips.h"
#include "platform/FilePaths.h"
#include "platform/ImagingControl.h"

#include <QPainter>

namespace {

QRect pixelRect(const PictureObject& object) {
    return Twips::rect(object.Left, object.Top, object.Width, object.Height);
}

void drawArt(QPainter& painter, const PictureObject& object) {
    const QImage art = ObjectDrawing::shapedArt(object.Source);
    if (!art.isNull()) {
        painter.drawImage(pixelRect(object), art);
    }
}

} // namespace

QString CardPreview::maskPathOf(const QString& templatePath) {
    return ObjectDrawing::derivedPath(templatePath, QStringLiteral("t.bmp"));
}

QImage CardPreview::render(const QString& templatePath, const PhotoManager& photo,
                           const PictureObjects& objects) {
    const QImage frame(FilePaths::native(templatePath));
    if (frame.isNull()) {
        return {};
    }
    ImagingControl templ;
    templ.setImage(frame);
    if (!photo.PhotoInProcess.trimmed().isEmpty()) {
        PhotoPipeline::composeCardPhoto(templ, maskPathOf(templatePath), photo);
    }
    QImage picture = templ.image().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&picture);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    for (const PictureObjects::Pointer& object : objects) {
        if (object->PictureType == PictureObject::ArtObject) {
            drawArt(painter, *object);
        } else if (object->PictureType == PictureObject::TextObject) {
            // The object's picture lies inside a one-pixel border.
            TextDrawing::DrawTextLines(
                painter, *object,
                QPointF(Twips::toPixels(object->Left) + 1, Twips::toPixels(object->Top) + 1),
                1.0 / Twips::PerPixel);
        }
    }
    painter.end();
    return picture.convertToFormat(QImage::Format_RGB32);
}
