#pragma once

#include <QString>

class PaletteItem;

// Loads a palette item's art and names the item after it for assistive technology. False, with
// the item left empty, when the art cannot be read or shows no picture; the caller then
// disables the item.
bool LoadPaletteArt(PaletteItem& item, const QString& path);
