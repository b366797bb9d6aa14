#pragma once

#include "card/PictureObjects.h"
#include "platform/widgets/ImagingView.h"
#include "screens/editor/PointerTarget.h"
#include "screens/editor/SharpCard.h"

#include <QList>
#include <QMap>
#include <QRect>

class ArtView;
class HoleOverlay;

// The card area (LEADTemplate): the frame's picture, with the card's objects (LEADArt(n)), the
// resize handles and the photo-hole overlay on it. Card coordinates are twips from its
// top-left corner.
class CardCanvas : public PointerView<ImagingView> {
    Q_OBJECT
public:
    // A rectangle by its edges, as the repaint routine takes it; all -1 matches only controls
    // at that point.
    struct Edges {
        qint32 left = 0;
        qint32 top = 0;
        qint32 right = 0;
        qint32 bottom = 0;
    };

    explicit CardCanvas(QWidget* window);

    // The card area's place in the window, twips.
    QRect twipsRect() const { return rectangle; }
    void setTwipsRect(const QRect& twips);
    qint32 cardWidth() const { return rectangle.width(); }
    qint32 cardHeight() const { return rectangle.height(); }

    // LEADArt(n), or null when there is no such control; 0 is the invisible prototype.
    ArtView* LEADArt(int n) const { return views.value(n); }
    // Makes LEADArt(n), hidden, when it does not exist yet.
    ArtView* createArt(int n);
    void unloadArt(int n);
    // The highest index of the LEADArt array; 0 when only the prototype is there.
    int highestArtIndex() const;
    // Every control in index order, the prototype first.
    QList<ArtView*> arts() const { return views.values(); }
    HoleOverlay* lblInvisible() const { return overlay; }

    // Sets LEADArt(n) up from object (made when needed), which takes the index n: art is
    // loaded from its file (art that cannot be read shows nothing), text drawn from its lines.
    // Objects of any other kind are not shown.
    ArtView* ShowCardObject(PictureObject& object, int n);

    // Redraws a control; the place stays.
    void RepaintArt(ArtView* view);
    // Redraws every object's control, in collection order; missing controls are skipped.
    void RepaintAllArt(const PictureObjects& objects);
    // Redraws the controls (prototype included) that touch either rectangle, edges inclusive,
    // except the one of index except.
    void RepaintArtInRects(const Edges& first, const Edges& second, bool jiggle, int except);
    // The controls that RepaintArtInRects redraws, in index order.
    QList<ArtView*> artInRects(const Edges& first, const Edges& second, int except) const;

    // What draws the card area when the interface is enlarged.
    SharpCard& sharpCard() { return sharp; }

    // The text of a text object drawn as the control shows it: the lines inside a one-pixel
    // border, the rest clear; `pixels` device pixels for each logical one.
    static QImage textImage(const PictureObject& object, qreal pixels = 1);

private:
    QRect rectangle;
    QMap<int, ArtView*> views;
    HoleOverlay* overlay;
    SharpCard sharp;
};
