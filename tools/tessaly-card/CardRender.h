#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

// "tessaly-card render CARD OUT": the card loaded into the model, composed at print resolution
// and written upright at the print frame's size in the format OUT's extension names.
namespace CardRender {

// The extensions render writes (lower case): png, jpg, jpeg, bmp, ppm, pdf.
QStringList Extensions();
bool IsRenderable(const QString& outFile);

// The model's card composed at print resolution, upright; null when the frame cannot be read
// (after a complaint on standard error).
QImage Compose();
// Composes the model's card and writes it to outFile; an exit code of the tool (0 written, 1 the
// frame cannot be read or the file cannot be written), complaining on standard error.
int Render(const QString& outFile);

} // namespace CardRender
