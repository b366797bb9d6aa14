#pragma once

#include <QFont>

// The screens' rounded "Comic Sans MS" at a point size (the program installs a font for it).
QFont ComicFont(double points, bool bold = false);
