#pragma once

#include "card/CardFont.h"
#include "card/PictureObject.h"
#include "card/TextLines.h"

#include <QFont>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QString>

class QPainter;

// How a text object's lines are measured and drawn, at any resolution: the text dialog, the
// editor, the previews and the print all go through here, so a text looks and breaks the same
// everywhere. Sizes are twips; scale is pixels per twip (1/15 on the screen).
namespace TextDrawing {

// The font of a text at a scale; a font without a name is the program's default text font. The
// size is a whole number of pixels, as a text box shows it.
QFont fontOf(const CardFont& font, double scale);
// The point size a text box's font really has for a chosen size: the whole-pixel size at 96 dpi.
float ActualFontSize(double chosenPoints);

// Every "&" twice: the drawing shows "&&" as one "&".
QString DoubleAmpersands(const QString& line);
// Takes off one trailing line-end marker.
QString StripLineEndMarker(const QString& line);
// The part of a stored line that is shown: everything before its first line-end marker.
QString ShownPart(const QString& line);
// Removes the last lines while they hold nothing but blanks and line ends; lines are only
// removed, never changed.
void TrimTrailingEmptyLines(TextLines& lines);

// A line's width, and the height of every line, as drawn in the font on the screen, twips.
qint32 TextWidthOf(const CardFont& font, const QString& line);
qint32 TextHeightOf(const CardFont& font);
// The 1-based position of the first strictly widest line; 1 when no line is wider than 0, 0
// when there are no lines.
int LongestLineOf(const TextLines& lines, const CardFont& font);

// Draws the lines from origin down, one line height apart, in the object's colour, font and
// alignment within its text block.
void DrawTextLines(QPainter& painter, const PictureObject& object, QPointF origin, double scale);
// The object's font fitted to box (pixels) at a scale: starting from its own size, grown while
// the box is taller than its lines, then shrunk while a line is wider than the box. Each change
// adds (or takes) 1 point, then 2, 3 ... up to 10 more until the drawn size changes.
QFont FittedFont(const PictureObject& object, const QRectF& box, double scale);
// Draws the lines in the fitted font from the box's top, LineHeight apart, aligned within the
// box's width; "&" shows as itself. Nothing is clipped.
void DrawFittedText(QPainter& painter, const PictureObject& object, const QRectF& box,
                    double scale);

// The object's text block (BitmapWidth x BitmapHeight) at a scale with the lines drawn on it;
// clear around the letters so that the card shows through.
QImage RenderTextObject(const PictureObject& object, double scale);

} // namespace TextDrawing
