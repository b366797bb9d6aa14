#pragma once

#include "card/PhotoManager.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

class ImagingControl;

// The card's photo from its decoded copies to the frame's hole, at any resolution: the editor
// runs it after every photo change and printing at print size. The order is the card's: zoom,
// brightness, contrast, turn, then the offsets; each run starts again from a decoded copy, so
// adjustments never accumulate.
namespace PhotoPipeline {

// The hole's bounding box that a frame's mask picture makes (its black pixels); empty when the
// mask cannot be read.
QRect holeOfMask(const QString& maskPath);

// The longest side of the decoded copy of a photo of size photo: enough for the largest zoom
// of its size fitted to hole.
int decodeSide(QSize photo, QSize hole);

// The photo resampled to size (the fitted size zoomed), from whichever of the fitted copy and
// the larger detail copy is the smallest that still holds enough pixels for it; a zoomed photo
// so stays sharp.
QImage zoomed(const QImage& fitted, const QImage& detail, QSize size);

// The part of the shown photo that lies in the hole's bounding box when the shown photo's pixel
// offsets lies at the hole's top-left corner, with brightness, contrast and the turn applied, and
// where it lies in the whole shown photo. Only that part is worked on: per pixel and by quarter
// turns it equals the whole shown photo there.
struct ShownPart {
    QImage image; // null when the photo misses the hole entirely
    QPoint origin;
};
ShownPart shownPart(const QImage& zoomed, const PhotoManager& photo, QPoint offsets, QSize hole);

// Fills the template's hole (its region) black, then copies the shown part into it so that the
// shown photo's pixel offsets lies at the hole's top-left corner. Hole pixels the photo does not
// cover stay black.
void TemplateCombine(ImagingControl& templ, ImagingControl& part, QPoint partOrigin,
                     QPoint offsets);

} // namespace PhotoPipeline
