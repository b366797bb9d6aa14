#pragma once

#include <QString>
#include <QStringList>

// Fonts of the system: the installed families, fonts added for this run only, and the free
// fonts that stand in for the family names the program's screens are designed with.
namespace FontSystem {

// The installed families, each once, in the order the font system reports them, without the
// foundry that tells apart families of the same name.
QStringList families();

// Adds a font file for this run only; false when the file cannot be used.
bool addTemporaryFont(const QString& file);

// Adds the program's own fonts ("Comic.ttf" and "Comicbd.ttf", see ProgramFiles) for this run
// and installs the substitutes, as the program does when it starts.
void installProgramFonts();

// Maps "Comic Sans MS", "Arial", "MS Sans Serif", "Times New Roman" and "Courier New" to the
// installed free fonts with the same role (rounded, sans-serif, serif, monospaced).
void installSubstitutes();
// The family names that installSubstitutes maps: a card or a text may name them on any system.
QStringList substitutedFamilies();

} // namespace FontSystem
