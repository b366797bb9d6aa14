// Decodes JPEG bytes as the photo loader does for a photo printed at a fraction of its size.

#include "fuzz/FuzzSupport.h"
#include "platform/JpegDecoder.h"

#include <QImageReader>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzSupport::StartQt();
    // Refusing a claimed size is what matters; decoding up to Qt's default of 128 MB of garbage
    // would only slow the search down.
    QImageReader::setAllocationLimit(16);
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    // The first byte picks the size asked for, so every scale of the decoder is reached.
    const int side = size > 0 ? data[0] % 64 : 0;
    const QImage image = JpegDecoder::decode(bytes, QSize(side, side));
    if (!image.isNull() && image.format() != QImage::Format_RGB32) {
        FuzzSupport::Fail("a decoded JPEG is not RGB32");
    }
    const QImage full = JpegDecoder::decode(bytes, QSize());
    // A scaled decode needs less than the full one: it fails only where that fails too.
    if (!full.isNull() &&
        (image.isNull() || image.width() > full.width() || image.height() > full.height())) {
        FuzzSupport::Fail("a scaled decode failed or is larger than the full one");
    }
    return 0;
}
