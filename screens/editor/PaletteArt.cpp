/*
 * Loads a palette item's art and names the item after it. It succeeds only when the wait for the
 * image returns 0 and the loaded bitmap has a height; an ImagingError counts as failure.
 */
#include "screens/editor/PaletteArt.h"

#include "core/WaitForImage.h"

#include "card/AppModel.h"
#include "platform/ImagingError.h"
#include "screens/editor/ArtName.h"
#include "screens/editor/PaletteItem.h"

bool LoadPaletteArt(PaletteItem& item, const QString& path) {
    item.setAccessibleName(ArtName(path, Model().dataManager->GraphicsPath()));
    try {
        item.setArt(path);
    } catch (const ImagingError&) {
        return false;
    }
    return WaitForImage(item.control()) == 0 && item.control().BitmapHeight() != 0;
}
