#pragma once

#include <QPoint>
#include <QRect>
#include <QtGlobal>

class ArtView;
class CardEditor;
class PaletteItem;
class QWidget;

// Turns drops on the card into changes of the card: a palette item becomes a new, selected art
// object on top of the others; a card object moves. Both are recorded for undo. Drop points are
// twips relative to the control dropped on; sources other than palette items and card objects
// change nothing.
class ArtPlacer {
public:
    // A card object released this close to where it was pressed (on itself) was clicked.
    static constexpr int ClickTolerance = 15;

    explicit ArtPlacer(CardEditor& editor);

    // The left (top) edge of a control dropped with the pointer at card x (y): the pointer less
    // the grab point, on the card and at least CardObjects::EdgeMargin inside its right (bottom)
    // edge.
    qint32 DropLeft(double x) const;
    qint32 DropTop(double y) const;

    void DropOnBackground(QWidget& source, QPoint at);
    void DropOnObject(int index, QWidget& source, QPoint at);
    // The overlay lies over the photo hole; the drop counts as made on the card beneath.
    void DropOnOverlay(QWidget& source, QPoint at);

private:
    void placeNewArt(PaletteItem& item, QPoint card);
    void moveOnBackground(ArtView& view, QPoint card);
    void moveOnObject(ArtView& view, ArtView& target, QPoint at);
    // Makes view the selection unless it is already.
    void choose(ArtView& view);
    void recordMove(int index, const QRect& before);

    CardEditor& editor;
};
