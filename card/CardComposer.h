#pragma once

#include "card/PhotoManager.h"
#include "card/PictureObject.h"
#include "card/PictureObjects.h"
#include "card/PrintSetup.h"
#include "platform/PhotoLoader.h"

#include <QImage>
#include <QString>

// Composes a card from its files: the frame's picture, the photo in the frame's hole, then the
// clip art and the texts in stacking order. The set-up values tell how the editor showed the
// card; the photo and the objects are scaled from them to the frame picture being composed on.
//
// At print resolution the frame and the clip art come from their print pictures ("b.jpg") and
// print masks ("m.bmp"); at screen resolution from the screen pictures, as the editor shows them.
// A card prints without its photo when its frame has no hole or when the editor could not show
// the photo (the set-up values hold no photo size).
class CardComposer {
public:
    enum class Resolution { Screen, Print };
    enum class Stage { TemplateLoaded, MaskLoaded, PhotoLoaded, PhotoPlaced };

    // Told of each step as composing goes on, and asked whether to go on.
    class Observer {
    public:
        virtual ~Observer() = default;
        virtual void stageDone(Stage stage) = 0;
        // Before each object is drawn.
        virtual void objectStarting(const PictureObject& object) = 0;
        virtual bool keepGoing() = 0;
    };

    CardComposer(PrintSetup setup, const PhotoManager& photo, const PictureObjects& objects);

    // The composed card, at the size of the frame's picture. Throws ImagingError when the frame's
    // picture (or at print resolution its mask) cannot be read. When the observer stops it, the
    // card as far as it got, or a null image when it stopped before the frame was loaded.
    QImage compose(Resolution resolution, Observer& observer) const;
    QImage compose(Resolution resolution) const;

private:
    // The photo's size on a picture whose hole is hole; empty when the card prints no photo.
    QSize printPhotoSize(QSize hole) const;
    void placePhoto(class ImagingControl& templ, const PhotoLoader::Result& loaded, QSize size,
                    Observer& observer) const;

    PrintSetup setup;
    const PhotoManager& photo;
    const PictureObjects& objects;
};
