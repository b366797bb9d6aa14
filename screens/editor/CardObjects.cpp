/*
 * Ties a card control to its model object through the control's index. find turns a missing key's
 * CollectionError into null, so storeRect and moveToTop change nothing for a control that has no
 * object.
 */
#include "screens/editor/CardObjects.h"

#include "card/AppModel.h"
#include "card/CollectionError.h"
#include "screens/editor/ArtView.h"

namespace CardObjects {

PictureObjects::Pointer find(int index) {
    try {
        return Model().pictureObjects->Item(PictureObjects::KeyOf(static_cast<qint16>(index)));
    } catch (const CollectionError&) {
        return nullptr;
    }
}

void storeRect(const ArtView& view) {
    if (const PictureObjects::Pointer object = find(view.index())) {
        object->Left = view.twipsLeft();
        object->Top = view.twipsTop();
        object->Width = view.twipsWidth();
        object->Height = view.twipsHeight();
    }
}

void moveToTop(int index) {
    if (find(index)) {
        Model().pictureObjects->MoveClassToTop(static_cast<qint16>(index));
    }
}

CardCanvas::Edges edgesOf(const QRect& twips) {
    // Right and bottom are x + width and y + height, which is also how touches computes a
    // control's edges.
    return {twips.x(), twips.y(), twips.x() + twips.width(), twips.y() + twips.height()};
}

} // namespace CardObjects
