#pragma once

#include <QString>

// A name that a screen reader can say for a piece of clip art, made from where the catalogue
// keeps it: the occasion's folder, "greeting" for a greeting, and the art's own name, in plain
// lower-case words. "...\Graphics\Birthday\PartyCake\cakes.bmp" is "birthday cake".
QString ArtName(const QString& artPath, const QString& graphicsPath);
