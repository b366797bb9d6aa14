#pragma once

#include <QStringList>

// The font names the text dialog offers.
namespace TextFonts {

// The fonts registered under the Windows fonts key: each value name, cut before "(TrueType)"
// and trimmed, once.
QStringList FontsFromRegistry();

// The names of families for the font list: without the charset variants (" Baltic", " CE",
// " Cyr", " Greek", " Tur"), each once, sorted as a list box sorts.
QStringList ListNames(const QStringList& families);

} // namespace TextFonts
