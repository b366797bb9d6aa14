/*
 * Checks that inserting a very large photo keeps the process under a 400 MiB peak of resident
 * memory. A 50-megapixel JPEG must be fitted into the card's photo hole. A 30000-pixel square PNG
 * must be refused with an error message, leaving the photo and the card image as they were. That
 * PNG is built here row by row with zlib so its file stays small. Both tests read the process's
 * peak resident size after the insert, so anything the process did earlier in the run counts too.
 */
#include "card/PhotoGeometry.h"
#include "core/Texts.h"
#include "platform/ImagingError.h"
#include "screens/editor/PhotoComposer.h"
#include "tests/common/LargeCard.h"
#include "tests/editor/PhotoEditorFixture.h"

#include <QFile>
#include <QtEndian>
#include <sys/resource.h>
#include <vector>
#include <zlib.h>

namespace {

// In kilobytes, to compare with ru_maxrss: 400 × 1024 = 409600 KB.
constexpr long peakLimitKb = 400L * 1024;

long peakMemoryKb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // ru_maxrss is the highest resident size the process has reached so far, not its current size,
    // so it can only grow across the tests of one run; on Linux it is in kilobytes.
    return usage.ru_maxrss;
}

// Appends one PNG chunk: the data's length as four big-endian bytes, then the four-letter type and
// the data, then a CRC-32 taken over type and data but not over the length.
void appendChunk(QByteArray& png, const char* type, const QByteArray& data) {
    const QByteArray body = QByteArray(type, 4) + data;
    char number[4];
    qToBigEndian<quint32>(static_cast<quint32>(data.size()), number);
    png.append(number, 4);
    png.append(body);
    const uLong crc =
        crc32(0, reinterpret_cast<const Bytef*>(body.constData()), static_cast<uInt>(body.size()));
    qToBigEndian<quint32>(static_cast<quint32>(crc), number);
    png.append(number, 4);
}

// A black one-bit PNG of side x side pixels, its rows deflated one at a time.
QByteArray blackPng(int side) {
    QByteArray header(13, '\0');
    qToBigEndian<quint32>(static_cast<quint32>(side), header.data());
    qToBigEndian<quint32>(static_cast<quint32>(side), header.data() + 4);
    header[8] = 1; // bits per pixel; grey, no interlace
    z_stream stream{};
    deflateInit(&stream, Z_DEFAULT_COMPRESSION);
    // Each row is a filter byte of zero followed by the pixels packed eight to a byte, all zero
    // for black. For side 30000 that is 1 + 3750 = 3751 bytes, so the rows come to about 112 MB
    // before deflating, while the test needs the file under 1 MiB.
    std::vector<Bytef> row(1 + static_cast<size_t>(side + 7) / 8, 0);
    std::vector<Bytef> buffer(1 << 16);
    QByteArray data;
    for (int y = 0; y < side; ++y) {
        stream.next_in = row.data();
        stream.avail_in = static_cast<uInt>(row.size());
        // Only the last row finishes the stream; for earlier rows zlib may keep output pending
        // inside the stream.
        const int flush = y + 1 == side ? Z_FINISH : Z_NO_FLUSH;
        // A completely filled 64 KiB output buffer means deflate may have more to give, so it is
        // called again until it leaves room.
        do {
            stream.next_out = buffer.data();
            stream.avail_out = static_cast<uInt>(buffer.size());
            deflate(&stream, flush);
            data.append(reinterpret_cast<const char*>(buffer.data()),
                        static_cast<qsizetype>(buffer.size() - stream.avail_out));
        } while (stream.avail_out == 0);
    }
    deflateEnd(&stream);
    // The eight-byte PNG signature comes first, then the header, the single data chunk and the
    // empty end chunk.
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    appendChunk(png, "IHDR", header);
    appendChunk(png, "IDAT", data);
    appendChunk(png, "IEND", {});
    return png;
}

using HugePhotoTest = PhotoEditorFixture;

TEST_F(HugePhotoTest, AFiftyMegapixelJpegFillsTheHoleWithinTheMemoryBudget) {
    const QString path = env.path(QStringLiteral("huge.jpg"));
    // 8660 × 5774 is 50,002,840 pixels, about 200 MB at four bytes a pixel, from a file that must
    // stay under 8 MiB.
    ASSERT_TRUE(LargeCard::WriteJpeg(path, {8660, 5774}));
    ASSERT_LT(QFileInfo(path).size(), 8 * 1024 * 1024);
    insert(path);
    EXPECT_LT(peakMemoryKb(), peakLimitKb);
    EXPECT_EQ(photo().PhotoInProcess, path);
    PhotoComposer& composer = editor->photo();
    const QRect hole = composer.HoleRect();
    // The fitted size must equal the one computed from the photo's full 8660 × 5774 dimensions and
    // the hole's size.
    EXPECT_EQ(composer.fittedSize(), PhotoGeometry::fittedSize({8660, 5774}, hole.size()));
    const QImage& card = editor->canvas().control().image();
    // Samples a pixel two in from each side of the hole at its vertical centre: the left one must
    // be strongly red and the right one strongly blue, so both sides of the photo reached the
    // card.
    const QRgb left = card.pixel(hole.left() + 2, hole.center().y());
    const QRgb right = card.pixel(hole.right() - 2, hole.center().y());
    EXPECT_GT(qRed(left), 200);
    EXPECT_LT(qBlue(left), 50);
    EXPECT_GT(qBlue(right), 200);
    EXPECT_LT(qRed(right), 50);
}

TEST_F(HugePhotoTest, AThirtyThousandPixelSquarePngIsRefusedAndChangesNothing) {
    // A small photo goes in first, so the test can show that the refused one leaves it in place.
    insert(photoFile(QStringLiteral("first.png"), {400, 300}, "PNG"));
    const PhotoManager before = photo();
    const QImage card = editor->canvas().control().image();
    const QString path = env.writeFile(QStringLiteral("huge.png"), blackPng(30000));
    // 30000 × 30000 pixels would take 3.6 GB at four bytes a pixel while the file stays under 1
    // MiB, so only a refusal before full decoding keeps the peak under the budget.
    ASSERT_LT(QFileInfo(path).size(), 1024 * 1024);
    insert(path);
    EXPECT_LT(peakMemoryKb(), peakLimitKb);
    EXPECT_EQ(photo().PhotoInProcess, before.PhotoInProcess);
    EXPECT_EQ(editor->canvas().control().image(), card);
    ASSERT_FALSE(env.dialogs.messages().isEmpty());
    const QString message = env.dialogs.messages().last();
    // The message must start with text 1017 and contain text 1018 followed by the TooLarge error's
    // number.
    EXPECT_TRUE(message.startsWith(Texts::at(1017))) << message.toStdString();
    EXPECT_TRUE(message.contains(Texts::at(1018) + QString::number(ImagingError::TooLarge)))
        << message.toStdString();
}

} // namespace
