#pragma once

#include "platform/ImagingControl.h"

#include <QImage>
#include <QSize>
#include <QString>

// How a card object looks, at any resolution: the editor, the palettes, the previews and the
// print all draw through here. Clip art shows only its shape, taken from its print mask, so the
// shape that shows on the screen is the shape that prints. Text is drawn by TextDrawing.
namespace ObjectDrawing {

// A picture's derived file: its path with the last five characters (a letter and ".bmp")
// replaced by ending, such as "m.bmp" for the print mask of clip art.
QString derivedPath(const QString& picturePath, const QString& ending);
// A frame's screen mask: its screen picture's path ending in "t.bmp".
QString maskPathOf(const QString& templatePath);

// The clip art at artPath with its mask (black where the art is) as alpha, at the picture's
// size. Without a readable mask, pure white around the art counts as clear. Null when the
// picture cannot be read.
QImage shapedArt(const QString& artPath);
QImage shapedArt(const QImage& picture, const QImage& mask);
// The clip art's print picture shaped by its print mask and resized to size, as a card prints
// it. Null when either file cannot be read.
QImage printedArt(const QString& artPath, QSize size);
// Loads clip art into an image control (its BitmapDataPath becomes path) and shapes it by its
// mask. Throws ImagingError, leaving the control empty, when the picture cannot be read.
void loadShapedArt(ImagingControl& control, const QString& path);

} // namespace ObjectDrawing
