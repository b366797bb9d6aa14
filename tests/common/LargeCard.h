#pragma once

#include <QSize>
#include <QString>

// Large cards and photos for the load tests and benchmarks, written without picture-sized memory.
namespace LargeCard {

// A JPEG of size written a row at a time: left half red, right half blue, which compresses to
// little. False when the file cannot be written.
bool WriteJpeg(const QString& path, QSize size);

// Writes a card of the catalogue's first occasion, style and frame (the catalogue of Model()) with
// artCount pieces of the style's clip art in a grid over the card, and photoPath in the hole.
// Leaves Model() holding that card. False when the card file cannot be written.
bool WriteCard(const QString& cardPath, const QString& photoPath, int artCount);

} // namespace LargeCard
