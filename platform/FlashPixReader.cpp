#include "platform/FlashPixReader.h"

#include "platform/ImagingError.h"

#include <gsf/gsf-infile-msole.h>
#include <gsf/gsf-infile.h>
#include <gsf/gsf-input-stdio.h>
#include <gsf/gsf-input.h>
#include <gsf/gsf-utils.h>

#include <QFile>
#include <QRegularExpression>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstdio> // before jpeglib.h, which needs FILE
#include <cstring>
#include <jpeglib.h>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace {

// Every FlashPix stream starts with a common header; the offsets inside count from its end.
constexpr qint64 streamHeaderBytes = 28;
constexpr qint64 maxHeaderStreamBytes = qint64(64) * 1024 * 1024;
constexpr qint64 maxPropertyStreamBytes = qint64(16) * 1024 * 1024;
constexpr qint64 maxTileBytes = qint64(16) * 1024 * 1024;
constexpr quint32 maxPictureSide = 1 << 20;
constexpr quint32 maxTileSide = 1024;
constexpr quint32 maxChannels = 4;
constexpr quint32 minTileEntryBytes = 16;
constexpr quint32 maxTileEntryBytes = 256;
constexpr int maxResolutionIndex = 255;
constexpr qint64 bytesPerPixel = 4;

enum Compression : quint32 { Uncompressed = 0, SingleColour = 1, Jpeg = 2 };

constexpr quint32 blobType = 0x41;
constexpr quint32 opacityChannel = 0x7ffe;
constexpr quint32 premultipliedFlag = 0x8000;
// Ids in the image contents; the resolution or JPEG table number is added shifted by 16.
constexpr quint32 subimageColourId = 0x02000002;
constexpr quint32 jpegTablesId = 0x03000001;

const char* const imageStoreName = "Data Object Store 000001";
const char* const imageContentsName = "\005Image Contents";
const char* const headerName = "Subimage 0000 Header";
const char* const dataName = "Subimage 0000 Data";

struct GObjectUnref {
    void operator()(gpointer object) const { g_object_unref(object); }
};
using Input = std::unique_ptr<GsfInput, GObjectUnref>;
using Infile = std::unique_ptr<GsfInfile, GObjectUnref>;
using Blobs = std::map<quint32, QByteArray>;

void initialiseGsf() {
    static std::once_flag once;
    std::call_once(once, [] { gsf_init(); });
}

std::optional<quint32> u32At(const QByteArray& bytes, qint64 at) {
    if (at < 0 || at > bytes.size() - 4) {
        return std::nullopt;
    }
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

uchar byteAt(const QByteArray& bytes, qint64 at) {
    return static_cast<uchar>(bytes.at(at));
}

std::optional<QByteArray> readRange(GsfInput* input, qint64 at, qint64 length) {
    const qint64 size = gsf_input_size(input);
    if (at < 0 || length < 0 || at > size || length > size - at) {
        return std::nullopt;
    }
    QByteArray bytes(length, Qt::Uninitialized);
    if (length > 0 && (gsf_input_seek(input, at, G_SEEK_SET) ||
                       !gsf_input_read(input, length, reinterpret_cast<guint8*>(bytes.data())))) {
        return std::nullopt;
    }
    return bytes;
}

std::optional<QByteArray> readStream(GsfInfile* parent, const char* name, qint64 limit) {
    const Input input(gsf_infile_child_by_name(parent, name));
    if (!input || gsf_input_size(input.get()) > limit) {
        return std::nullopt;
    }
    return readRange(input.get(), 0, gsf_input_size(input.get()));
}

Infile storageOf(GsfInfile* parent, const char* name) {
    Input child(gsf_infile_child_by_name(parent, name));
    if (!child || !GSF_IS_INFILE(child.get()) ||
        gsf_infile_num_children(GSF_INFILE(child.get())) < 0) {
        return {};
    }
    return Infile(GSF_INFILE(child.release()));
}

// The blobs of a property set's first section, by property id.
std::optional<Blobs> blobsOf(const QByteArray& set) {
    // After the byte order mark, the set's header and the first section's format id.
    constexpr qint64 sectionOffsetAt = 44;
    if (set.size() < 2 || byteAt(set, 0) != 0xfe || byteAt(set, 1) != 0xff) {
        return std::nullopt;
    }
    const auto section = u32At(set, sectionOffsetAt);
    const auto count = section ? u32At(set, qint64(*section) + 4) : std::nullopt;
    if (!count || *count > (set.size() - *section) / 8) {
        return std::nullopt;
    }
    Blobs blobs;
    for (quint32 i = 0; i < *count; ++i) {
        const qint64 entry = qint64(*section) + 8 + qint64(i) * 8;
        const auto id = u32At(set, entry);
        const auto offset = u32At(set, entry + 4);
        if (!id || !offset) {
            return std::nullopt;
        }
        const qint64 value = qint64(*section) + *offset;
        const auto type = u32At(set, value);
        const auto length = u32At(set, value + 4);
        if (type == blobType && length && *length <= set.size() - (value + 8)) {
            blobs[*id] = set.mid(value + 8, *length);
        }
    }
    return blobs;
}

enum class Space { Monochrome = 1, PhotoYcc = 2, Rgb = 3 };

struct Colours {
    Space space = Space::Rgb;
    int channels = 0;
    bool opacity = false;
    bool premultiplied = false;
};

// The colour description of a subimage: its colour channels in order, opacity last.
std::optional<Colours> coloursOf(const QByteArray& description) {
    const auto count = u32At(description, 4);
    if (!count || *count < 1 || *count > maxChannels) {
        return std::nullopt;
    }
    Colours colours;
    colours.channels = static_cast<int>(*count);
    quint32 space = 0;
    int colourChannels = 0;
    for (int k = 0; k < colours.channels; ++k) {
        const auto code = u32At(description, 8 + 4 * k);
        if (!code) {
            return std::nullopt;
        }
        const quint32 channelSpace = (*code >> 16) & 0x7fff;
        const quint32 type = *code & 0x7fff;
        if (k == 0) {
            space = channelSpace;
        } else if (channelSpace != space) {
            return std::nullopt;
        }
        if (type == opacityChannel && k == colours.channels - 1) {
            colours.opacity = true;
        } else if (type == quint32(k)) {
            ++colourChannels;
        } else {
            return std::nullopt;
        }
        colours.premultiplied = colours.premultiplied || (*code & premultipliedFlag);
    }
    const int expected = space == quint32(Space::Monochrome) ? 1 : 3;
    if (space < quint32(Space::Monochrome) || space > quint32(Space::Rgb) ||
        colourChannels != expected) {
        return std::nullopt;
    }
    colours.space = static_cast<Space>(space);
    return colours;
}

struct Subimage {
    int width = 0;
    int height = 0;
    int tileWidth = 0;
    int tileHeight = 0;
    int channels = 0;
    int columns = 0;
    int rows = 0;
    qint64 tableAt = 0;
    qint64 entryBytes = 0;
    QByteArray header;
};

struct Tile {
    quint32 offset = 0;
    quint32 size = 0;
    quint32 compression = 0;
    quint32 subtype = 0;
};

std::optional<Subimage> subimageOf(const QByteArray& header) {
    // The header's own length comes first.
    constexpr qint64 fieldsAt = streamHeaderBytes + 4;
    quint32 fields[8];
    for (int i = 0; i < 8; ++i) {
        const auto field = u32At(header, fieldsAt + 4 * qint64(i));
        if (!field) {
            return std::nullopt;
        }
        fields[i] = *field;
    }
    const auto [width, height, tiles, tileWidth, tileHeight, channels, tableOffset, entryBytes] =
        fields;
    if (width < 1 || width > maxPictureSide || height < 1 || height > maxPictureSide ||
        tileWidth < 1 || tileWidth > maxTileSide || tileHeight < 1 || tileHeight > maxTileSide ||
        channels < 1 || channels > maxChannels || entryBytes < minTileEntryBytes ||
        entryBytes > maxTileEntryBytes) {
        return std::nullopt;
    }
    Subimage s;
    s.width = static_cast<int>(width);
    s.height = static_cast<int>(height);
    s.tileWidth = static_cast<int>(tileWidth);
    s.tileHeight = static_cast<int>(tileHeight);
    s.channels = static_cast<int>(channels);
    s.columns = (s.width + s.tileWidth - 1) / s.tileWidth;
    s.rows = (s.height + s.tileHeight - 1) / s.tileHeight;
    s.tableAt = streamHeaderBytes + qint64(tableOffset);
    s.entryBytes = entryBytes;
    const qint64 needed = qint64(s.columns) * s.rows;
    if (tiles < needed || s.tableAt + needed * s.entryBytes > header.size()) {
        return std::nullopt;
    }
    s.header = header;
    return s;
}

Tile tileAt(const Subimage& s, qint64 index) {
    const qint64 at = s.tableAt + index * s.entryBytes;
    return {*u32At(s.header, at), *u32At(s.header, at + 4), *u32At(s.header, at + 8),
            *u32At(s.header, at + 12)};
}

struct Level {
    int index = 0;
    Subimage subimage;
    Infile storage;
};

// Every resolution of the image, smallest first; none when one of them is damaged.
std::vector<Level> levelsOf(GsfInfile* image) {
    static const QRegularExpression resolutionName(QStringLiteral("^Resolution (\\d{4})$"));
    std::vector<Level> levels;
    const int children = gsf_infile_num_children(image);
    for (int i = 0; i < children; ++i) {
        const char* name = gsf_infile_name_by_index(image, i);
        const QRegularExpressionMatch match =
            resolutionName.match(QString::fromUtf8(name ? name : ""));
        if (!match.hasMatch()) {
            continue;
        }
        Level level;
        level.index = match.captured(1).toInt();
        level.storage = storageOf(image, name);
        const auto header = level.storage
                                ? readStream(level.storage.get(), headerName, maxHeaderStreamBytes)
                                : std::nullopt;
        const auto subimage = header ? subimageOf(*header) : std::nullopt;
        if (level.index > maxResolutionIndex || !subimage) {
            return {};
        }
        level.subimage = *subimage;
        levels.push_back(std::move(level));
    }
    std::sort(levels.begin(), levels.end(), [](const Level& a, const Level& b) {
        return qint64(a.subimage.width) * a.subimage.height <
               qint64(b.subimage.width) * b.subimage.height;
    });
    // A photo's resolutions nest, each within the next; otherwise the highest would not be the
    // photo's size.
    const auto nests = [](const Level& smaller, const Level& larger) {
        return smaller.subimage.width <= larger.subimage.width &&
               smaller.subimage.height <= larger.subimage.height;
    };
    for (std::size_t i = 1; i < levels.size(); ++i) {
        if (!nests(levels[i - 1], levels[i])) {
            return {};
        }
    }
    return levels;
}

struct OpenedImage {
    Infile file;
    Infile image;
    Blobs contents;
    std::vector<Level> levels;
};

int openImage(const QString& path, OpenedImage& opened) {
    if (!FlashPixReader::isCompoundFile(path)) {
        return ImagingError::UnknownFormat;
    }
    initialiseGsf();
    GError* error = nullptr;
    const Input source(gsf_input_stdio_new(QFile::encodeName(path).constData(), &error));
    g_clear_error(&error);
    if (!source) {
        return ImagingError::ReadFailed;
    }
    opened.file.reset(gsf_infile_msole_new(source.get(), &error));
    g_clear_error(&error);
    if (!opened.file) {
        return ImagingError::ReadFailed;
    }
    opened.image = storageOf(opened.file.get(), imageStoreName);
    if (!opened.image) {
        // A file holding only the image object keeps it at the root.
        opened.image.reset(GSF_INFILE(g_object_ref(opened.file.get())));
    }
    const Input contents(gsf_infile_child_by_name(opened.image.get(), imageContentsName));
    if (!contents) {
        return ImagingError::UnknownFormat;
    }
    const auto set = readStream(opened.image.get(), imageContentsName, maxPropertyStreamBytes);
    const auto blobs = set ? blobsOf(*set) : std::nullopt;
    if (!blobs) {
        return ImagingError::ReadFailed;
    }
    opened.contents = *blobs;
    opened.levels = levelsOf(opened.image.get());
    return opened.levels.empty() ? ImagingError::ReadFailed : ImagingError::None;
}

// libjpeg reports errors through a jump back into the decoding function, never by exiting.
struct JpegErrors {
    jpeg_error_mgr manager; // first, so that libjpeg's pointer to it leads to the whole
    std::jmp_buf back;
};

[[noreturn]] void jumpBack(j_common_ptr info) {
    std::longjmp(reinterpret_cast<JpegErrors*>(info->err)->back, 1);
}

// Warnings mean corrupt data, which a damaged tile must not hide behind grey; traces are dropped.
void jumpBackOnWarning(j_common_ptr info, int level) {
    if (level < 0) {
        jumpBack(info);
    }
}

// The channels of a JPEG tile, as stored or with the encoder's YCbCr conversion undone. The tile's
// stream may leave its tables to a shared tables-only stream. Only plain C objects live here, since
// libjpeg's errors longjmp back into this function.
bool decodeJpeg(const QByteArray& tile, const QByteArray* tables, bool converted, const Subimage& s,
                uchar* samples) {
    jpeg_decompress_struct info{};
    JpegErrors errors;
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = jumpBack;
    errors.manager.emit_message = jumpBackOnWarning;
    if (setjmp(errors.back)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    if (tables) {
        jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(tables->constData()),
                     static_cast<unsigned long>(tables->size()));
        if (jpeg_read_header(&info, FALSE) != JPEG_HEADER_TABLES_ONLY) {
            jumpBack(reinterpret_cast<j_common_ptr>(&info));
        }
    }
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(tile.constData()),
                 static_cast<unsigned long>(tile.size()));
    jpeg_read_header(&info, TRUE);
    if (info.image_width != JDIMENSION(s.tileWidth) ||
        info.image_height != JDIMENSION(s.tileHeight) || info.num_components != s.channels) {
        jumpBack(reinterpret_cast<j_common_ptr>(&info));
    }
    // The tile's flag, not its markers, tells the conversion: FlashPix tiles need not carry colour
    // markers. Four converted channels are colour and opacity, which libjpeg converts as YCCK.
    const bool ycck = converted && s.channels == 4;
    if (converted && (s.channels == 1 || s.channels == 3)) {
        info.jpeg_color_space = s.channels == 1 ? JCS_GRAYSCALE : JCS_YCbCr;
        info.out_color_space = s.channels == 1 ? JCS_GRAYSCALE : JCS_RGB;
    } else {
        info.jpeg_color_space = ycck ? JCS_YCCK : JCS_UNKNOWN;
        info.out_color_space = ycck ? JCS_CMYK : JCS_UNKNOWN;
    }
    jpeg_start_decompress(&info);
    if (info.output_components != s.channels) {
        jumpBack(reinterpret_cast<j_common_ptr>(&info));
    }
    const size_t rowBytes = size_t(s.tileWidth) * s.channels;
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = samples + info.output_scanline * rowBytes;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    // YCCK gives back the colours inverted (as CMY) and the opacity unchanged.
    if (ycck) {
        for (size_t i = 0; i < rowBytes * s.tileHeight; ++i) {
            if (i % 4 != 3) {
                samples[i] = uchar(255 - samples[i]);
            }
        }
    }
    return true;
}

bool tileSamples(GsfInput* data, const Tile& tile, const Subimage& s, const Blobs& contents,
                 std::vector<uchar>& samples) {
    const qint64 at = streamHeaderBytes + qint64(tile.offset);
    switch (tile.compression) {
    case Uncompressed: {
        const qint64 needed = qint64(samples.size());
        const auto bytes = tile.size >= needed ? readRange(data, at, needed) : std::nullopt;
        if (bytes) {
            std::memcpy(samples.data(), bytes->constData(), samples.size());
        }
        return bytes.has_value();
    }
    case SingleColour:
        for (size_t i = 0; i < samples.size(); ++i) {
            samples[i] = static_cast<uchar>(tile.subtype >> (8 * (i % s.channels)));
        }
        return true;
    case Jpeg: {
        const quint32 tableNumber = tile.subtype >> 24;
        const bool converted = ((tile.subtype >> 16) & 0xff) != 0;
        const QByteArray* tables = nullptr;
        if (tableNumber != 0) {
            const auto found = contents.find(jpegTablesId | (tableNumber << 16));
            if (found == contents.end()) {
                return false;
            }
            tables = &found->second;
        }
        const auto bytes =
            tile.size <= maxTileBytes ? readRange(data, at, tile.size) : std::nullopt;
        return bytes && decodeJpeg(*bytes, tables, converted, s, samples.data());
    }
    default:
        return false;
    }
}

int clamped(double value) {
    return static_cast<int>(std::clamp(std::lround(value), 0L, 255L));
}

QRgb pixelOf(const uchar* sample, const Colours& colours) {
    int red = sample[0];
    int green = sample[0];
    int blue = sample[0];
    if (colours.space == Space::Rgb) {
        green = sample[1];
        blue = sample[2];
    } else if (colours.space == Space::PhotoYcc) {
        const double luma = 1.3584 * sample[0];
        const double blueDifference = 2.2179 * (sample[1] - 156);
        const double redDifference = 1.8215 * (sample[2] - 137);
        red = clamped(luma + redDifference);
        green = clamped(luma - 0.194 * blueDifference - 0.509 * redDifference);
        blue = clamped(luma + blueDifference);
    }
    if (!colours.opacity) {
        return qRgb(red, green, blue);
    }
    const int alpha = sample[colours.channels - 1];
    if (colours.premultiplied) {
        red = std::min(red, alpha);
        green = std::min(green, alpha);
        blue = std::min(blue, alpha);
    }
    return qRgba(red, green, blue, alpha);
}

void paintTile(QImage& picture, const std::vector<uchar>& samples, int column, int row,
               const Subimage& s, const Colours& colours) {
    const int left = column * s.tileWidth;
    const int top = row * s.tileHeight;
    const int width = std::min(s.tileWidth, picture.width() - left);
    const int height = std::min(s.tileHeight, picture.height() - top);
    for (int y = 0; y < height; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(picture.scanLine(top + y)) + left;
        const uchar* sample = samples.data() + size_t(y) * s.tileWidth * s.channels;
        for (int x = 0; x < width; ++x, sample += s.channels) {
            line[x] = pixelOf(sample, colours);
        }
    }
}

FlashPixReader::Result decodeLevel(const Level& level, const Colours& colours,
                                   const Blobs& contents) {
    const Subimage& s = level.subimage;
    const Input data(gsf_infile_child_by_name(level.storage.get(), dataName));
    if (!data) {
        return {{}, ImagingError::ReadFailed};
    }
    const QImage::Format format =
        !colours.opacity
            ? QImage::Format_RGB32
            : (colours.premultiplied ? QImage::Format_ARGB32_Premultiplied : QImage::Format_ARGB32);
    QImage picture(s.width, s.height, format);
    if (picture.isNull()) {
        return {{}, ImagingError::TooLarge};
    }
    std::vector<uchar> samples(size_t(s.tileWidth) * s.tileHeight * s.channels);
    for (int row = 0; row < s.rows; ++row) {
        for (int column = 0; column < s.columns; ++column) {
            const Tile tile = tileAt(s, qint64(row) * s.columns + column);
            if (!tileSamples(data.get(), tile, s, contents, samples)) {
                return {{}, ImagingError::ReadFailed};
            }
            paintTile(picture, samples, column, row, s, colours);
        }
    }
    return {picture, ImagingError::None};
}

} // namespace

bool FlashPixReader::isCompoundFile(const QString& path) {
    static const QByteArray signature("\xd0\xcf\x11\xe0\xa1\xb1\x1a\xe1", 8);
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(signature.size()) == signature;
}

QSize FlashPixReader::sizeOf(const QString& path) {
    OpenedImage opened;
    if (openImage(path, opened) != ImagingError::None) {
        return {};
    }
    const Subimage& highest = opened.levels.back().subimage;
    return {highest.width, highest.height};
}

FlashPixReader::Result FlashPixReader::read(const QString& path, int maxSide, qint64 budgetBytes) {
    OpenedImage opened;
    if (const int error = openImage(path, opened); error != ImagingError::None) {
        return {{}, error};
    }
    const auto enough =
        std::find_if(opened.levels.begin(), opened.levels.end(), [&](const Level& l) {
            return std::max(l.subimage.width, l.subimage.height) >= maxSide;
        });
    const Level& level = enough != opened.levels.end() ? *enough : opened.levels.back();
    if (qint64(level.subimage.width) * level.subimage.height * bytesPerPixel > budgetBytes) {
        return {{}, ImagingError::TooLarge};
    }
    const auto description = opened.contents.find(subimageColourId | (quint32(level.index) << 16));
    const auto colours =
        description != opened.contents.end() ? coloursOf(description->second) : std::nullopt;
    if (!colours || colours->channels != level.subimage.channels) {
        return {{}, ImagingError::ReadFailed};
    }
    return decodeLevel(level, *colours, opened.contents);
}
