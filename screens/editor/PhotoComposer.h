#pragma once

#include "platform/ImagingControl.h"
#include "screens/editor/SharpCard.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>

class CardEditor;

// The editor's photo: the decoded photo, its copy fitted to the hole (PhotoTemp), the shown photo
// (Photo) and the frame's mask (Mask), and the steps that compose them into the card area. The
// shown photo is resampled from the smallest decoded copy that is large enough for the zoom, so
// a zoomed photo stays sharp; every size and offset is computed from the fitted size.
class PhotoComposer {
public:
    explicit PhotoComposer(CardEditor& editor);

    // Loads the photo (LoadImage) and, for its detail copy, decodes it no larger than four times
    // its fitted size needs.
    ImagingControl Photo;
    ImagingControl Mask;
    // The photo was fitted to the hole since it was loaded.
    bool mbPhotoFitted = false;

    // Before Photo loads a file of this upright size: the decoded copy need not be larger than
    // the largest zoom of its fitted size.
    void prepareLoad(QSize fileSize);
    // Takes what Photo loaded as the base photo; fileSize as given to prepareLoad.
    void takeLoadedPhoto();
    void MakeHoleRegion();
    void FitPhotoToHole();
    // The zoomed photo for the photo state's ZoomFactor (the selection is removed).
    void ZoomPhoto();
    // Derives the shown photo from the photo state (zoom first unless keepZoom) and composes it.
    void ApplyPhotoAdjustments(bool keepZoom);
    void TemplateCombine();

    // The hole's bounding box in template pixels (RegionLeft, ...).
    QRect HoleRect() const;
    // The hole's bounding box on the frame's picture, from the template's region or, before a
    // photo made that, from the frame's mask; empty for a frame without a hole.
    QRect frameHole() const;
    // A photo is loaded and lies in the frame's hole.
    bool showsPhoto() const;
    // The shown photo's size, turned.
    QSize shownSize() const;
    QSize fittedSize() const { return PhotoTemp.size(); }
    // The shown photo derived again at `scale` times its size, from the decoded photo's detail,
    // for an enlarged interface.
    SharpCard::Photo shownAt(qreal scale) const;

private:
    CardEditor& editor;
    QSize fileSize;
    QImage decoded;
    QImage PhotoTemp;
    QImage zoomedPhoto;
    int zoomedFor = 0;
    QPoint partOrigin;
};
