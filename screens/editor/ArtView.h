#pragma once

#include "card/PictureObject.h"
#include "platform/widgets/ImagingView.h"
#include "screens/editor/PointerTarget.h"

#include <QRect>

// One object on the card (LEADArt(n)): its clip art, shaped by the art's mask, or its text.
// The rectangle is kept in twips, card coordinates, exactly as the card stores it; the widget
// follows it, rounded to whole pixels. Index 0 is the invisible prototype.
class ArtView : public PointerView<ImagingView> {
    Q_OBJECT
public:
    ArtView(int index, QWidget* canvas);

    int index() const { return number; }

    QRect twipsRect() const { return rectangle; }
    qint32 twipsLeft() const { return rectangle.x(); }
    qint32 twipsTop() const { return rectangle.y(); }
    qint32 twipsWidth() const { return rectangle.width(); }
    qint32 twipsHeight() const { return rectangle.height(); }
    void moveTo(qint32 left, qint32 top, qint32 width, qint32 height);
    void moveTo(const QRect& twips) { moveTo(twips.x(), twips.y(), twips.width(), twips.height()); }
    void moveTo(qint32 left, qint32 top) {
        moveTo(left, top, rectangle.width(), rectangle.height());
    }

    // PictureObject::ArtObject or TextObject; the kind of the object last shown.
    qint32 pictureType() const { return kind; }
    void setPictureType(qint32 type) { kind = type; }

private:
    int number;
    QRect rectangle;
    qint32 kind = PictureObject::ArtObject;
};
