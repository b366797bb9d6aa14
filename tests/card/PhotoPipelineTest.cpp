#include "card/PhotoPipeline.h"
#include "platform/ImagingControl.h"
#include "platform/PixelOperations.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace {

// A photo whose every pixel differs from its neighbours, so any misplaced pixel shows.
QImage patterned(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            image.setPixel(x, y, qRgb((x * 7) % 256, (y * 5) % 256, (x * y) % 251));
        }
    }
    return image;
}

// The whole shown photo, the way the order of the card describes it.
QImage wholeShown(const QImage& zoomed, const PhotoManager& photo) {
    QImage image = zoomed;
    PixelOperations::adjustBrightness(image, photo.Brightness * 100);
    PixelOperations::adjustContrast(image, photo.Contrast * 100);
    return PixelOperations::rotated(image, photo.RotationFactor * 100, true, Qt::black);
}

TEST(PhotoPipeline, ShownPartEqualsTheWholeShownPhotoInTheHole) {
    const QImage zoomed = patterned({53, 37});
    const QSize hole(20, 14);
    for (const int rotation : {0, 90, 180, 270}) {
        for (const QPoint offsets : {QPoint(3, 4), QPoint(-5, -6), QPoint(30, 20)}) {
            PhotoManager photo;
            photo.RotationFactor = static_cast<qint16>(rotation);
            photo.Brightness = 2;
            photo.Contrast = -1;
            photo.ViewableBitmapLeft = static_cast<qint16>(offsets.x());
            photo.ViewableBitmapTop = static_cast<qint16>(offsets.y());
            const PhotoPipeline::ShownPart part =
                PhotoPipeline::shownPart(zoomed, photo, offsets, hole);
            const QImage whole = wholeShown(zoomed, photo);
            const QRect expected =
                QRect(offsets, hole).intersected(QRect(QPoint(0, 0), whole.size()));
            ASSERT_EQ(QRect(part.origin, part.image.size()), expected) << rotation;
            EXPECT_EQ(part.image, whole.copy(expected)) << rotation;
        }
    }
}

TEST(PhotoPipeline, PhotoBesideTheHoleShowsNothing) {
    EXPECT_TRUE(
        PhotoPipeline::shownPart(patterned({40, 30}), PhotoManager(), QPoint(100, 0), {20, 10})
            .image.isNull());
}

TEST(PhotoPipeline, ZoomTakesTheSmallestCopyLargeEnough) {
    // The fitted copy is flat grey, the detail copy has fine stripes.
    QImage fitted(10, 10, QImage::Format_RGB32);
    fitted.fill(qRgb(128, 128, 128));
    QImage detail(40, 40, QImage::Format_RGB32);
    for (int x = 0; x < 40; ++x) {
        for (int y = 0; y < 40; ++y) {
            detail.setPixel(x, y, x % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
        }
    }
    EXPECT_EQ(PhotoPipeline::zoomed(fitted, detail, {10, 10}).pixel(3, 3), qRgb(128, 128, 128));
    const QImage zoomedIn = PhotoPipeline::zoomed(fitted, detail, {40, 40});
    EXPECT_EQ(zoomedIn.pixel(3, 3), qRgb(255, 255, 255));
    EXPECT_EQ(zoomedIn.pixel(4, 3), qRgb(0, 0, 0));
}

TEST(PhotoPipeline, CombineFillsTheUncoveredHoleBlackAndLeavesTheFrame) {
    ImagingControl frame;
    frame.CreateImage(30, 20, 24);
    frame.RegionFromRect(5, 4, 10, 8);
    ImagingControl part;
    QImage red(4, 8, QImage::Format_RGB32);
    red.fill(Qt::red);
    part.setImage(red);
    // The photo starts 6 pixels into the hole.
    PhotoPipeline::TemplateCombine(frame, part, QPoint(0, 0), QPoint(-6, 0));
    const QImage& result = frame.image();
    EXPECT_EQ(result.pixel(5, 4), qRgb(0, 0, 0));
    EXPECT_EQ(result.pixel(10, 11), qRgb(0, 0, 0));
    EXPECT_EQ(result.pixel(11, 4), qRgb(255, 0, 0));
    EXPECT_EQ(result.pixel(14, 11), qRgb(255, 0, 0));
    EXPECT_EQ(result.pixel(4, 4), qRgb(255, 255, 255));
    EXPECT_EQ(result.pixel(15, 4), qRgb(255, 255, 255));
}

} // namespace
