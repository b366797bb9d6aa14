#include "screens/editor/SharpCard.h"

#include "core/WaitForImage.h"
#include "platform/ImagingControl.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QImage solid(QSize size, QColor colour) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

QImage withBlock(QImage image, const QRect& block, QColor colour) {
    QPainter(&image).fillRect(block, colour);
    return image;
}

// A 40 x 20 frame whose print picture is red at twice the size, with a black hole in the left
// half of its print mask; the editor's card shows a blue photo in that hole.
class SharpCardTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        frame = folder.filePath(QStringLiteral("partya.bmp"));
        ASSERT_TRUE(solid({40, 20}, Qt::white).save(frame));
        ASSERT_TRUE(solid({80, 40}, Qt::red).save(folder.filePath(QStringLiteral("partyb.jpg"))));
        ASSERT_TRUE(withBlock(solid({80, 40}, Qt::white), {0, 0, 40, 40}, Qt::black)
                        .save(folder.filePath(QStringLiteral("partym.bmp"))));
        card.setBitmapDataPath(frame);
        ASSERT_EQ(WaitForImage(card), 0);
        card.setImage(withBlock(solid({40, 20}, Qt::white), {0, 0, 20, 20}, Qt::blue));
    }

    static bool near(QRgb pixel, QColor colour) {
        return std::abs(qRed(pixel) - colour.red()) < 24 &&
               std::abs(qGreen(pixel) - colour.green()) < 24 &&
               std::abs(qBlue(pixel) - colour.blue()) < 24;
    }

    QTemporaryDir folder;
    QString frame;
    ImagingControl card;
    SharpCard sharp;
};

TEST_F(SharpCardTest, TakesTheFrameFromItsPrintPictureAndThePhotoFromTheCardInTheHole) {
    const QImage shown = sharp.picture(card, {160, 80});
    ASSERT_EQ(shown.size(), QSize(160, 80));
    EXPECT_TRUE(near(shown.pixel(20, 40), Qt::blue));
    EXPECT_TRUE(near(shown.pixel(140, 40), Qt::red));
    // The card's white outside the hole never shows: the frame is the print picture's.
    EXPECT_TRUE(near(shown.pixel(100, 10), Qt::red));
}

TEST_F(SharpCardTest, DrawsThePhotoAfreshAtTheLargerSizeInsideTheHoleOnly) {
    QList<qreal> scales;
    sharp.setPhoto([&](qreal scale) {
        scales.append(scale);
        return SharpCard::Photo{solid({100, 100}, Qt::yellow), {10, 10}};
    });
    const QImage shown = sharp.picture(card, {160, 80});
    EXPECT_EQ(scales, QList<qreal>{4});
    EXPECT_TRUE(near(shown.pixel(50, 50), Qt::yellow));
    // In the hole but off the photo: the card as composed.
    EXPECT_TRUE(near(shown.pixel(5, 5), Qt::blue));
    // The photo reaches past the hole, where the frame hides it.
    EXPECT_TRUE(near(shown.pixel(100, 50), Qt::red));
}

TEST_F(SharpCardTest, FollowsTheCardAsItChanges) {
    sharp.picture(card, {80, 40});
    card.setImage(solid({40, 20}, Qt::green));
    const QImage shown = sharp.picture(card, {80, 40});
    EXPECT_TRUE(near(shown.pixel(10, 20), Qt::green));
    EXPECT_TRUE(near(shown.pixel(70, 20), Qt::red));
}

TEST_F(SharpCardTest, WithoutAPrintPictureLeavesTheCardToBeEnlarged) {
    QFile::remove(folder.filePath(QStringLiteral("partyb.jpg")));
    EXPECT_TRUE(sharp.picture(card, {80, 40}).isNull());
}

} // namespace
