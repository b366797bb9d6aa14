#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

// Decodes a JPEG file's bytes straight into an RGB32 picture, scaled while decoding by the
// smallest of 1/8, 2/8 ... 8/8 that still covers atLeast (in the file's stored orientation;
// an invalid size decodes at full size). Qt's reader scales only by halves and converts every
// line afterwards; a photo printed at a fraction of its size is decoded here in a fraction of
// the time. Null for a picture this cannot decode (CMYK, damaged) or one above Qt's image
// allocation limit: the caller falls back.
namespace JpegDecoder {

QImage decode(const QByteArray& bytes, QSize atLeast);

} // namespace JpegDecoder
