// Makes regions from a picture as the card does from its masks: the pixels of one colour (the
// frame's hole is the black of its mask), moved and cut to the picture, and the mask for an
// area; and shapes a picture by a mask as clip art is shaped. The region holds exactly the
// pixels of its colour, wherever it is moved.

#include "card/ObjectDrawing.h"
#include "fuzz/FuzzSupport.h"
#include "platform/ImageRegion.h"
#include "platform/PhotoLoader.h"

namespace {

// Small, as masks are: the checks look at every pixel.
constexpr int maxSide = 96;

// Whether a pixel has the colour, as the picture is drawn; a palette picture (the masks on the
// disc) by its indices, where an index beyond the palette (a damaged file) has no colour.
bool hasColor(const QImage& drawn, int x, int y, QRgb rgb) {
    if (drawn.format() == QImage::Format_Indexed8) {
        const int index = drawn.pixelIndex(x, y);
        return index < drawn.colorCount() && (drawn.color(index) & RGB_MASK) == (rgb & RGB_MASK);
    }
    return (drawn.pixel(x, y) & RGB_MASK) == (rgb & RGB_MASK);
}

void checkRegion(const QImage& image, QRgb rgb) {
    const ImageRegion region = ImageRegion::fromColor(image, rgb);
    const QImage drawn = image.format() == QImage::Format_Indexed8
                             ? image
                             : image.convertToFormat(QImage::Format_RGB32);
    const QRect whole = image.rect();
    if (!whole.contains(region.bounds()) && !region.isEmpty()) {
        FuzzSupport::Fail("a region outside its picture");
    }
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (region.contains(x, y) != hasColor(drawn, x, y, rgb)) {
                FuzzSupport::Fail("a region that does not hold exactly the pixels of its colour");
            }
        }
    }
    const QRect area = whole.adjusted(-3, 2, 5, -1);
    const QImage mask = region.maskFor(area);
    const int dx = image.width() / 3 - 2;
    const int dy = 1 - image.height() / 4;
    const ImageRegion moved = region.translated(dx, dy, image.size());
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const bool masked = mask.constScanLine(y - area.top())[x - area.left()] == 255;
            if (masked != region.contains(x, y)) {
                FuzzSupport::Fail("a mask that differs from its region");
            }
            if (moved.contains(x, y) != (whole.contains(x, y) && region.contains(x - dx, y - dy))) {
                FuzzSupport::Fail("a moved region that differs from the region");
            }
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString path = FuzzSupport::WriteInput(QStringLiteral("mask"), data, size);
    const QImage image = PhotoLoader::load(path, maxSide).image;
    if (image.isNull()) {
        return 0;
    }
    checkRegion(image, qRgb(0, 0, 0));
    checkRegion(image, image.pixel(image.width() - 1, image.height() - 1));
    for (const QImage& mask : {QImage(), image, image.mirrored()}) {
        if (ObjectDrawing::shapedArt(image, mask).size() != image.size()) {
            FuzzSupport::Fail("shaped clip art of another size than its picture");
        }
    }
    return 0;
}
