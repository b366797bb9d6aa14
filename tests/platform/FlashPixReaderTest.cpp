#include "platform/FlashPixReader.h"
#include "platform/ImagingError.h"
#include "platform/PhotoLoader.h"
#include "tests/platform/FlashPixFixture.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

namespace {

using Encoding = FlashPixFixture::Encoding;
using Space = FlashPixFixture::Space;
using Store = FlashPixFixture::Store;

constexpr int pictureWidth = 100; // not a multiple of the tile side: the edge tiles are cropped
constexpr int pictureHeight = 70;
constexpr qint64 budget = qint64(PhotoLoader::AllocationCeilingMb) * 1024 * 1024;

// Smooth colours (kind to JPEG) that differ from pixel to pixel, or greys.
QImage gradient(bool withOpacity, bool grey = false) {
    QImage image(pictureWidth, pictureHeight, QImage::Format_ARGB32);
    for (int y = 0; y < pictureHeight; ++y) {
        for (int x = 0; x < pictureWidth; ++x) {
            const int red = 40 + x * 170 / pictureWidth;
            const int green = grey ? red : 30 + y * 180 / pictureHeight;
            const int blue = grey ? red : 200 - (x + y) * 150 / (pictureWidth + pictureHeight);
            image.setPixel(
                x, y, qRgba(red, green, blue, withOpacity ? 60 + x * 190 / pictureWidth : 255));
        }
    }
    return image;
}

// One colour per 64-pixel tile.
QImage tileColours() {
    QImage image(pictureWidth, pictureHeight, QImage::Format_ARGB32);
    for (int y = 0; y < pictureHeight; ++y) {
        for (int x = 0; x < pictureWidth; ++x) {
            image.setPixel(x, y, qRgb(50 + 120 * (x / 64), 200 - 90 * (y / 64), 77));
        }
    }
    return image;
}

// The JPEG encoder's YCbCr of each pixel, which a decoder that skips the conversion gives back.
QImage jpegYcbcr(const QImage& picture) {
    QImage converted(picture.size(), QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb p = picture.pixel(x, y);
            const auto level = [](double v) { return std::clamp(int(std::lround(v)), 0, 255); };
            converted.setPixel(
                x, y,
                qRgb(level(0.299 * qRed(p) + 0.587 * qGreen(p) + 0.114 * qBlue(p)),
                     level(128 - 0.168736 * qRed(p) - 0.331264 * qGreen(p) + 0.5 * qBlue(p)),
                     level(128 + 0.5 * qRed(p) - 0.418688 * qGreen(p) - 0.081312 * qBlue(p))));
        }
    }
    return converted;
}

// The largest difference of any channel (premultiplied) between two pictures of the same size.
int largestDifference(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) {
        return 256;
    }
    const QImage left = a.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage right = b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    int largest = 0;
    for (int y = 0; y < left.height(); ++y) {
        for (int x = 0; x < left.width(); ++x) {
            const QRgb p = left.pixel(x, y);
            const QRgb q = right.pixel(x, y);
            largest =
                std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                          std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
        }
    }
    return largest;
}

struct Variant {
    const char* name;
    Encoding encoding;
    bool flat;      // one colour per tile
    bool twoLevels; // a smaller resolution of another colour beside it
    bool atRoot;    // the image object at the root
    int tolerance;  // 0: exact
};

void PrintTo(const Variant& variant, std::ostream* out) {
    *out << variant.name;
}

class FlashPixVariant : public testing::TestWithParam<Variant> {};

TEST_P(FlashPixVariant, DecodesTheHighestResolution) {
    const Variant& variant = GetParam();
    const QImage source = variant.flat ? tileColours()
                                       : gradient(variant.encoding.opacity,
                                                  variant.encoding.space == Space::Monochrome);
    FlashPixFixture fixture;
    fixture.atRoot = variant.atRoot;
    if (variant.twoLevels) {
        QImage small(pictureWidth / 2, pictureHeight / 2, QImage::Format_RGB32);
        small.fill(qRgb(250, 0, 250));
        fixture.addLevel(small, {});
    }
    fixture.addLevel(source, variant.encoding);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("photo.fpx"));
    ASSERT_TRUE(fixture.write(path));

    EXPECT_EQ(FlashPixReader::sizeOf(path), source.size());
    const FlashPixReader::Result read = FlashPixReader::read(path, pictureWidth, budget);
    ASSERT_EQ(read.error, ImagingError::None);
    EXPECT_EQ(read.image.hasAlphaChannel(), variant.encoding.opacity);
    const QImage expected = variant.encoding.converted ? source : jpegYcbcr(source);
    EXPECT_LE(largestDifference(read.image, expected), variant.tolerance);
}

INSTANTIATE_TEST_SUITE_P(
    Tiles, FlashPixVariant,
    testing::Values(
        Variant{"UncompressedRgb", {}, false, false, false, 0},
        Variant{"UncompressedRgbWithOpacity", {Space::Rgb, true}, false, false, false, 0},
        Variant{
            "SingleColourTiles", {Space::Rgb, false, Store::SingleColour}, true, false, false, 0},
        Variant{"JpegRgb", {Space::Rgb, false, Store::Jpeg}, false, false, false, 6},
        Variant{"JpegSharedTables", {Space::Rgb, false, Store::Jpeg, true}, false, false, false, 6},
        Variant{"JpegUnconverted",
                {Space::Rgb, false, Store::Jpeg, false, false},
                false,
                false,
                false,
                6},
        Variant{"JpegRgbWithOpacity", {Space::Rgb, true, Store::Jpeg}, false, false, false, 6},
        Variant{"JpegRgbWithOpacitySharedTables",
                {Space::Rgb, true, Store::Jpeg, true},
                false,
                false,
                false,
                6},
        Variant{
            "UncompressedMonochromeWithOpacity", {Space::Monochrome, true}, false, false, false, 0},
        Variant{"JpegMonochrome", {Space::Monochrome, false, Store::Jpeg}, false, false, false, 3},
        Variant{"JpegMonochromeWithOpacity",
                {Space::Monochrome, true, Store::Jpeg},
                false,
                false,
                false,
                3},
        Variant{"UncompressedYcc", {Space::PhotoYcc}, false, false, false, 3},
        Variant{"JpegYcc", {Space::PhotoYcc, false, Store::Jpeg}, false, false, false, 10},
        Variant{"TwoResolutions", {}, false, true, false, 0},
        Variant{"ImageAtTheRoot", {}, false, false, true, 0}),
    [](const testing::TestParamInfo<Variant>& info) { return std::string(info.param.name); });

// A good file, then spoilt by the case.
FlashPixFixture goodFixture() {
    FlashPixFixture fixture;
    fixture.addLevel(gradient(false), {});
    return fixture;
}

void setField(QByteArray& bytes, int at, quint32 value) {
    qToLittleEndian(value, bytes.data() + at);
}

struct Damage {
    const char* name;
    std::function<bool(const QString& path)> make;
    int error;
};

void PrintTo(const Damage& damage, std::ostream* out) {
    *out << damage.name;
}

class DamagedFlashPix : public testing::TestWithParam<Damage> {};

TEST_P(DamagedFlashPix, IsRefusedWithAnError) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("photo.fpx"));
    ASSERT_TRUE(GetParam().make(path));

    const FlashPixReader::Result read = FlashPixReader::read(path, 1000, budget);
    EXPECT_TRUE(read.image.isNull());
    EXPECT_EQ(read.error, GetParam().error);
    const PhotoLoader::Result loaded = PhotoLoader::load(path, 1000);
    EXPECT_TRUE(loaded.image.isNull());
    EXPECT_EQ(loaded.error, GetParam().error);
}

bool writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A colour and opacity JPEG tile whose stream stops inside its scan.
bool cutShortJpegTileWithOpacity(const QString& path) {
    FlashPixFixture fixture;
    fixture.addLevel(gradient(true), {Space::Rgb, true, Store::Jpeg});
    QByteArray& header = fixture.levels[0].header;
    const int firstTileSizeAt = 28 + 36 + 4;
    setField(header, firstTileSizeAt,
             qFromLittleEndian<quint32>(header.constData() + firstTileSizeAt) / 2);
    return fixture.write(path);
}

// A wide, low resolution beside a square one of more pixels: neither holds the other.
bool resolutionsThatDoNotNest(const QString& path) {
    QImage wide(200, 10, QImage::Format_RGB32);
    wide.fill(qRgb(200, 30, 30));
    QImage square(100, 100, QImage::Format_RGB32);
    square.fill(qRgb(30, 30, 200));
    FlashPixFixture fixture;
    fixture.addLevel(wide, {});
    fixture.addLevel(square, {});
    return fixture.write(path);
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedFlashPix,
    testing::Values(
        Damage{"Empty", [](const QString& path) { return writeBytes(path, {}); },
               ImagingError::UnknownFormat},
        Damage{"TextFile",
               [](const QString& path) { return writeBytes(path, "not a picture at all\n"); },
               ImagingError::UnknownFormat},
        Damage{"CompoundFileWithoutImage",
               [](const QString& path) {
                   return FlashPixFixture::writeStorage(
                       path, {{{QStringLiteral("Notes")}, QByteArray("words", 5)}});
               },
               ImagingError::UnknownFormat},
        Damage{"TruncatedFile",
               [](const QString& path) {
                   QTemporaryDir whole;
                   const QString good = whole.filePath(QStringLiteral("good.fpx"));
                   QFile file(good);
                   return goodFixture().write(good) && file.open(QIODevice::ReadOnly) &&
                          writeBytes(path, file.read(file.size() / 2));
               },
               ImagingError::ReadFailed},
        Damage{"TruncatedDataStream",
               [](const QString& path) {
                   FlashPixFixture fixture = goodFixture();
                   fixture.levels[0].data.chop(100);
                   return fixture.write(path);
               },
               ImagingError::ReadFailed},
        Damage{"BrokenImageContents",
               [](const QString& path) {
                   FlashPixFixture fixture = goodFixture();
                   fixture.contents[0x02000002] = QByteArray(3, '\x7f');
                   return fixture.write(path);
               },
               ImagingError::ReadFailed},
        Damage{"HugeSize",
               [](const QString& path) {
                   constexpr int side = 40000;
                   constexpr int tilesPerSide = (side + 63) / 64;
                   FlashPixFixture fixture = goodFixture();
                   fixture.levels[0].header = FlashPixFixture::subimageHeader(
                       side, side, 3,
                       std::vector<FlashPixFixture::TileEntry>(tilesPerSide * tilesPerSide,
                                                               {0, 0, 1, 0x808080}));
                   return fixture.write(path);
               },
               ImagingError::TooLarge},
        Damage{"TileOffsetPastTheEnd",
               [](const QString& path) {
                   FlashPixFixture fixture = goodFixture();
                   // The second tile's offset, in the tile table after the header's
                   // fields.
                   setField(fixture.levels[0].header, 28 + 36 + 16,
                            quint32(fixture.levels[0].data.size()) + 1000);
                   return fixture.write(path);
               },
               ImagingError::ReadFailed},
        Damage{"JpegTileNotJpeg",
               [](const QString& path) {
                   FlashPixFixture fixture;
                   fixture.addLevel(gradient(false), {Space::Rgb, false, Store::Jpeg});
                   fixture.levels[0].data.replace(28, 8, QByteArray(8, '\x11'));
                   return fixture.write(path);
               },
               ImagingError::ReadFailed},
        Damage{"JpegTileWithOpacityCutShort", cutShortJpegTileWithOpacity,
               ImagingError::ReadFailed},
        Damage{"ResolutionsThatDoNotNest", resolutionsThatDoNotNest, ImagingError::ReadFailed},
        // The file that fuzzing found: a resolution larger than the photo's size.
        Damage{"FoundByFuzzing",
               [](const QString& path) {
                   return QFile::copy(QStringLiteral(TESSALY_TEST_DATA_DIR
                                                     "/fuzz/flashpix/"
                                                     "level-out-of-order.fpx"),
                                      path);
               },
               ImagingError::ReadFailed}),
    [](const testing::TestParamInfo<Damage>& info) { return std::string(info.param.name); });

TEST(FlashPixPhoto, IsReadByContentThroughThePhotoLoader) {
    const QImage large = gradient(false);
    QImage small(pictureWidth / 2, pictureHeight / 2, QImage::Format_RGB32);
    small.fill(qRgb(20, 220, 120));
    FlashPixFixture fixture;
    fixture.addLevel(small, {});
    fixture.addLevel(large, {Space::Rgb, false, Store::Jpeg});
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("named-like-a.jpg"));
    ASSERT_TRUE(fixture.write(path));

    const PhotoLoader::Info info = PhotoLoader::infoOf(path);
    EXPECT_EQ(info.format, PhotoLoader::FlashPix);
    EXPECT_EQ(info.size, large.size());

    const PhotoLoader::Result full = PhotoLoader::load(path, 4000);
    ASSERT_EQ(full.error, ImagingError::None);
    EXPECT_LE(largestDifference(full.image, large), 6);

    // A smaller size is read from the smaller resolution when that one is enough.
    const PhotoLoader::Result reduced = PhotoLoader::load(path, small.width());
    ASSERT_EQ(reduced.error, ImagingError::None);
    EXPECT_EQ(largestDifference(reduced.image, small), 0);

    const PhotoLoader::Result scaled = PhotoLoader::load(path, 80);
    ASSERT_EQ(scaled.error, ImagingError::None);
    EXPECT_EQ(scaled.image.size(), large.size().scaled(80, 80, Qt::KeepAspectRatio));
}

} // namespace
