/*
 * A palette item keeps its box in twips and sets its pixel geometry from that box. setArt loads
 * the art shaped by its mask and gives the view a source for sharper pixels. The shown size is
 * converted from the view's pixels into twips.
 */
#include "screens/editor/PaletteItem.h"

#include "card/ObjectDrawing.h"
#include "core/Twips.h"

PaletteItem::PaletteItem(Palette palette, int index, QWidget* parent)
    : PointerView<ImagingView>(parent), kind(palette), number(index) {
    // For example, "LEADOccArt(3)" for browser item 3 or "LEADBBArt(0)" for style item 0.
    setObjectName(QStringLiteral("%1(%2)")
                      .arg(palette == StylePalette ? QStringLiteral("LEADBBArt")
                                                   : QStringLiteral("LEADOccArt"))
                      .arg(index));
    control().setDisplayFit(ImagingControl::DisplayFit::Shrink);
}

void PaletteItem::moveTo(qint32 left, qint32 top, qint32 width, qint32 height) {
    rectangle = QRect(left, top, width, height);
    setGeometry(Twips::rect(left, top, width, height));
}

void PaletteItem::setArt(const QString& path) {
    // An empty path clears both the bitmap and the sharper-picture source, so no stale print
    // picture is drawn later.
    if (path.isEmpty()) {
        control().setBitmapDataPath(QString());
        setSharperPicture({});
        return;
    }
    // On an enlarged interface the print picture gives the pixels that the screen picture lacks.
    setSharperPicture(
        [path](const QSize& pixels) { return ObjectDrawing::printedArt(path, pixels); });
    ObjectDrawing::loadShapedArt(control(), path);
}

qint32 PaletteItem::shownWidthTwips() const {
    return Twips::fromPixels(control().ViewWidth());
}

qint32 PaletteItem::shownHeightTwips() const {
    return Twips::fromPixels(control().ViewHeight());
}
