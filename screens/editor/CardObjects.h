#pragma once

#include "card/PictureObjects.h"
#include "screens/editor/CardCanvas.h"

#include <QRect>

class ArtView;

// What the pieces that change the card's objects share. A control whose object is missing from
// the card model changes nothing there.
namespace CardObjects {

// An object's top-left corner stays this far inside the card's right and bottom edges, twips.
constexpr qint32 EdgeMargin = 180;

// The object of LEADArt(index), or null when the card has none.
PictureObjects::Pointer find(int index);
// Copies the control's rectangle into its object.
void storeRect(const ArtView& view);
// The object becomes the topmost of the card.
void moveToTop(int index);
// A rectangle as the repaint routine takes it.
CardCanvas::Edges edgesOf(const QRect& twips);

} // namespace CardObjects
