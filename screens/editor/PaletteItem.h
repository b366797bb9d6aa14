#pragma once

#include "platform/widgets/ImagingView.h"
#include "screens/editor/PointerTarget.h"

#include <QRect>

// One item of a clip-art palette: a style item (LEADBBArt(k)) or a browser item
// (LEADOccArt(i)). It shows its art shaped by the art's mask, shrunk to fit its box with the
// proportions kept, at the box's top-left corner. Its rectangle is kept in twips, relative to
// its parent.
class PaletteItem : public PointerView<ImagingView> {
    Q_OBJECT
public:
    enum Palette { StylePalette, BrowserPalette };

    PaletteItem(Palette palette, int index, QWidget* parent);

    Palette palette() const { return kind; }
    int index() const { return number; }

    QRect twipsRect() const { return rectangle; }
    void moveTo(qint32 left, qint32 top, qint32 width, qint32 height);
    void moveTo(const QRect& twips) { moveTo(twips.x(), twips.y(), twips.width(), twips.height()); }

    // Loads the art (BitmapDataPath); "" empties the item. Throws ImagingError, leaving the
    // item empty, when the art cannot be read.
    void setArt(const QString& path);
    // The shown image's size, twips (ViewWidth and ViewHeight).
    qint32 shownWidthTwips() const;
    qint32 shownHeightTwips() const;

private:
    Palette kind;
    int number;
    QRect rectangle;
};
