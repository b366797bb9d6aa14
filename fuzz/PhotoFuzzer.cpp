// Loads a photo as the editor and the print do: its format and size from the header, the picture
// within a longest side, and the picture at an exact size. A picture that loads keeps to the
// size it was asked for; one that does not gives an error number.

#include "fuzz/FuzzSupport.h"
#include "platform/ImagingError.h"
#include "platform/PhotoLoader.h"

#include <algorithm>

namespace {

constexpr int maxSide = 320;
const QSize printSize(96, 64);

void checkResult(const PhotoLoader::Result& result, const char* what) {
    if (result.image.isNull() == (result.error == ImagingError::None)) {
        FuzzSupport::Fail(what, "an image with an error, or no image and no error");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The format is told by the content: the name says nothing.
    const QString path = FuzzSupport::WriteInput(QStringLiteral("photo"), data, size);
    const PhotoLoader::Info info = PhotoLoader::infoOf(path);
    if ((info.format != PhotoLoader::UnknownFormat) != info.size.isValid()) {
        FuzzSupport::Fail("a size without a format, or a format without a size");
    }

    const PhotoLoader::Result shown = PhotoLoader::load(path, maxSide);
    checkResult(shown, "load");
    if (std::max(shown.image.width(), shown.image.height()) > maxSide) {
        FuzzSupport::Fail("load gave a picture above its longest side");
    }

    const PhotoLoader::Result printed = PhotoLoader::loadAtSize(path, printSize);
    checkResult(printed, "loadAtSize");
    if (!printed.image.isNull() && printed.image.size() != printSize) {
        FuzzSupport::Fail("loadAtSize gave a picture of another size");
    }
    return 0;
}
