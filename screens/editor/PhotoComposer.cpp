/*
 * Keeps the editor's photo as three images: the decoded base (`decoded`), its copy fitted to the
 * frame's hole (`PhotoTemp`), and a zoomed copy (`zoomedPhoto`) cached for one zoom factor. It
 * then composes the shown part of that photo into the card's template. The load order is
 * `prepareLoad`, then `Photo` loads, then `takeLoadedPhoto`, then `MakeHoleRegion`, which fits the
 * photo. After that, `ApplyPhotoAdjustments` zooms, cuts out the part the photo state's offsets
 * select, and hands it to `TemplateCombine`. Zoom, offsets, rotation and the photo's path live in
 * the model's photo manager. Each time `PhotoTemp` changes, `zoomedFor` is reset to 0 so the
 * cached zoom is rebuilt.
 */
#include "screens/editor/PhotoComposer.h"

#include "card/AppModel.h"
#include "card/ObjectDrawing.h"
#include "card/PhotoGeometry.h"
#include "card/PhotoPipeline.h"
#include "core/Twips.h"
#include "platform/PixelOperations.h"
#include "screens/editor/CardCanvas.h"
#include "screens/editor/CardEditor.h"
#include "shell/BusyCursor.h"

#include <QCoreApplication>

namespace {

// The model's photo manager is dereferenced without a check, so it must exist whenever a composer
// method runs.
PhotoManager& photoState() {
    return *Model().photoManager;
}

// The photo state's offsets as one point; they pick the shown part of the zoomed photo and also
// place it in the hole.
QPoint offsets() {
    return {photoState().ViewableBitmapLeft, photoState().ViewableBitmapTop};
}

} // namespace

PhotoComposer::PhotoComposer(CardEditor& editor) : editor(editor) {}

// When the hole or the file size is unknown, the control's default decode limit stays. Otherwise
// the limit comes from the file and hole sizes, so `Photo` decodes no more detail than the largest
// zoom can show. It must run before `Photo` loads the file.
void PhotoComposer::prepareLoad(QSize size) {
    fileSize = size;
    const QRect hole = frameHole();
    int side = ImagingControl::DefaultMaxDecodeSide;
    if (!hole.isEmpty() && !size.isEmpty()) {
        side = PhotoPipeline::decodeSide(size, hole.size());
    }
    Photo.setMaxDecodeSide(side);
}

// A load without a known file size takes the decoded size instead. `PhotoTemp` is the unfitted
// decoded image until `FitPhotoToHole` runs. The zoom cache is dropped so that `ZoomPhoto`
// rebuilds it.
void PhotoComposer::takeLoadedPhoto() {
    decoded = Photo.image();
    if (fileSize.isEmpty()) {
        fileSize = decoded.size();
    }
    PhotoTemp = decoded;
    zoomedPhoto = QImage();
    zoomedFor = 0;
}

// The mask's black pixels become the hole region, handed to the template at offset 0,0. The busy
// cursor is left on; `loadPhoto` turns it off after the first composition.
void PhotoComposer::MakeHoleRegion() {
    BusyCursorOn();
    ImagingControl& templ = editor.canvas().control();
    Mask.RegionFromColor(Qt::black);
    templ.RegionFromHandle(Mask.RegionHandle(), 0, 0);
    FitPhotoToHole();
}

void PhotoComposer::FitPhotoToHole() {
    const QSize hole = HoleRect().size();
    // When the file already has the hole's size, `PhotoTemp` stays the decoded image and the
    // fitted flag stays false.
    if (mbPhotoFitted || fileSize == hole || hole.isEmpty() || decoded.isNull()) {
        return;
    }
    const QSize fitted = PhotoGeometry::fittedSize(fileSize, hole);
    PhotoTemp = PixelOperations::resized(decoded, fitted);
    // The decoded copy is only ever shrunk, down to the largest zoom of the fitted size, since no
    // zoom needs more detail than that.
    const QSize largest = PhotoGeometry::zoomedSize(fitted, PhotoGeometry::MaxZoomFactor);
    if (decoded.width() > largest.width() || decoded.height() > largest.height()) {
        decoded = PixelOperations::resized(decoded, largest);
    }
    zoomedPhoto = QImage();
    zoomedFor = 0;
    mbPhotoFitted = true;
}

// Does nothing without a photo in process or a fitted copy. The zoomed copy is rebuilt only when
// the zoom factor differs from the cached one or no copy exists.
void PhotoComposer::ZoomPhoto() {
    if (photoState().PhotoInProcess.isEmpty() || PhotoTemp.isNull()) {
        return;
    }
    editor.DeselectArt();
    const int zoom = photoState().ZoomFactor;
    if (zoomedFor != zoom || zoomedPhoto.isNull()) {
        zoomedPhoto = PhotoPipeline::zoomed(PhotoTemp, decoded,
                                            PhotoGeometry::zoomedSize(PhotoTemp.size(), zoom));
        zoomedFor = zoom;
    }
}

// `keepZoom` reuses the cached zoom when one exists. Without a photo even `ZoomPhoto` leaves the
// cache empty, and nothing is composed. `partOrigin` is kept for `TemplateCombine`.
void PhotoComposer::ApplyPhotoAdjustments(bool keepZoom) {
    if (!keepZoom || zoomedPhoto.isNull()) {
        ZoomPhoto();
    }
    if (zoomedPhoto.isNull()) {
        return;
    }
    const PhotoPipeline::ShownPart part =
        PhotoPipeline::shownPart(zoomedPhoto, photoState(), offsets(), HoleRect().size());
    Photo.setImage(part.image);
    partOrigin = part.origin;
    TemplateCombine();
}

void PhotoComposer::TemplateCombine() {
    editor.DeselectArt();
    // Pending events, such as the deselection's repaint, are handled before the template is
    // combined.
    QCoreApplication::processEvents();
    CardCanvas& card = editor.canvas();
    PhotoPipeline::TemplateCombine(card.control(), Photo, partOrigin, offsets());
    card.control().Repaint();
    const QRect hole = HoleRect();
    const qint32 left = Twips::fromPixels(hole.left());
    const qint32 top = Twips::fromPixels(hole.top());
    // The hole's pixel edges are converted to twips (left, top, right, bottom) so that only art in
    // the hole is repainted.
    card.RepaintArtInRects(
        {left, top, left + Twips::fromPixels(hole.width()), top + Twips::fromPixels(hole.height())},
        {-1, -1, -1, -1}, false, -1);
}

// The zoom is recomputed from the decoded detail on each call, with no cache. Example at scale 2:
// a hole at (10,20), offsets (5,5) and part origin (0,0) give (20,40)+(0,0)−(10,10) = (10,30).
SharpCard::Photo PhotoComposer::shownAt(qreal scale) const {
    if (!showsPhoto()) {
        return {};
    }
    const QSize size = PhotoGeometry::zoomedSize(PhotoTemp.size(), photoState().ZoomFactor) * scale;
    const QRect hole = HoleRect();
    const PhotoPipeline::ShownPart part =
        PhotoPipeline::shownPart(PhotoPipeline::zoomed(PhotoTemp, decoded, size), photoState(),
                                 offsets() * scale, hole.size() * scale);
    // As TemplateCombine places it: the photo's offset point at the hole's top-left corner.
    return {part.image, hole.topLeft() * scale + part.origin - offsets() * scale};
}

// Empty until the template has been given a hole region.
QRect PhotoComposer::HoleRect() const {
    const ImagingControl& templ = editor.canvas().control();
    return {templ.RegionLeft(), templ.RegionTop(), templ.RegionWidth(), templ.RegionHeight()};
}

QRect PhotoComposer::frameHole() const {
    const QRect hole = HoleRect();
    if (!hole.isEmpty()) {
        return hole;
    }
    // The template gets its hole region only when a photo is put into it.
    return PhotoPipeline::holeOfMask(
        ObjectDrawing::maskPathOf(editor.canvas().control().BitmapDataPath()));
}

// A path of spaces only counts as no photo here.
bool PhotoComposer::showsPhoto() const {
    return !photoState().PhotoInProcess.trimmed().isEmpty() && !PhotoTemp.isNull() &&
           !HoleRect().isEmpty();
}

// The zoom is applied first, then the rotation.
QSize PhotoComposer::shownSize() const {
    return PhotoGeometry::turnedSize(
        PhotoGeometry::zoomedSize(PhotoTemp.size(), photoState().ZoomFactor),
        photoState().RotationFactor);
}
