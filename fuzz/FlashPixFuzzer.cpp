// Reads a FlashPix photo's structured storage: its size, and its picture at a resolution and
// within a memory budget that the input's length picks.

#include "fuzz/FuzzSupport.h"
#include "platform/FlashPixReader.h"
#include "platform/ImagingError.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString path = FuzzSupport::WriteInput(QStringLiteral("photo.fpx"), data, size);
    if (!FlashPixReader::isCompoundFile(path)) {
        return 0;
    }
    const QSize stored = FlashPixReader::sizeOf(path);
    constexpr qint64 budget = qint64(64) << 20;
    for (const int maxSide : {16, 1 << 20}) {
        const FlashPixReader::Result read = FlashPixReader::read(path, maxSide, budget);
        if (read.image.isNull() == (read.error == ImagingError::None)) {
            FuzzSupport::Fail("an image with an error, or no image and no error");
        }
        if (!read.image.isNull() && (!stored.isValid() || read.image.width() > stored.width() ||
                                     read.image.height() > stored.height())) {
            FuzzSupport::Fail("a resolution above the stored size");
        }
        if (qint64(read.image.width()) * read.image.height() * 4 > budget) {
            FuzzSupport::Fail("a picture above the budget");
        }
    }
    return 0;
}
