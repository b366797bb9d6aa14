#include "platform/PhotoLoader.h"

#include "platform/FilePaths.h"
#include "platform/FlashPixReader.h"
#include "platform/ImagingError.h"
#include "platform/JpegDecoder.h"
#include "platform/JpegEnding.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QTransform>
#include <algorithm>
#include <limits>

namespace {

constexpr qint64 bytesPerPixel = 4;
constexpr qint64 megabyte = qint64(1024) * 1024;

int codeOfFormatName(const QByteArray& name) {
    if (name.isEmpty()) {
        return PhotoLoader::UnknownFormat;
    }
    if (name == "jpeg" || name == "jpg") {
        return PhotoLoader::Jpeg;
    }
    if (name == "bmp") {
        return PhotoLoader::Bmp;
    }
    if (name == "png") {
        return PhotoLoader::Png;
    }
    if (name == "tif" || name == "tiff") {
        return PhotoLoader::Tiff;
    }
    if (name == "gif") {
        return PhotoLoader::Gif;
    }
    if (name == "webp") {
        return PhotoLoader::WebP;
    }
    if (name == "tga") {
        return PhotoLoader::Targa;
    }
    return PhotoLoader::OtherFormat;
}

// The memory the decoder may ask for: a decoder that scales while decoding (JPEG) allocates at
// most twice the target size per side; any other decodes the whole picture first.
qint64 decodingMegabytes(const QByteArray& format, const QSize& stored, const QSize& target) {
    const QSize allocated = format == "jpeg" ? target * 2 : stored;
    const qint64 bytes = qint64(allocated.width()) * allocated.height() * bytesPerPixel;
    return bytes / megabyte + 1;
}

// The picture as the camera meant it to be seen: EXIF's mirror, flip and quarter turn applied
// in the order Qt's reader applies them.
QImage upright(QImage image, QImageIOHandler::Transformations turn) {
    if (turn == QImageIOHandler::TransformationRotate270) {
        return image.transformed(QTransform().rotate(270));
    }
    image = std::move(image).mirrored(turn & QImageIOHandler::TransformationMirror,
                                      turn & QImageIOHandler::TransformationFlip);
    if (turn & QImageIOHandler::TransformationRotate90) {
        image = image.transformed(QTransform().rotate(90));
    }
    return image;
}

QImage withinSide(const QImage& image, int maxSide) {
    if (std::max(image.width(), image.height()) > maxSide) {
        return image.scaled(maxSide, maxSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    return image;
}

QSize uprightSize(QImageReader& reader) {
    const QSize stored = reader.size();
    return reader.transformation() & QImageIOHandler::TransformationRotate90 ? stored.transposed()
                                                                             : stored;
}

} // namespace

PhotoLoader::Result PhotoLoader::decode(const QString& path,
                                        const std::function<QSize(QSize)>& targetOf) {
    const QString file = FilePaths::native(path);
    if (file.isEmpty() || !QFileInfo(file).isFile()) {
        return {{}, ImagingError::FileNotFound};
    }
    if (FlashPixReader::isCompoundFile(file)) {
        const QSize target = targetOf(FlashPixReader::sizeOf(file));
        const int side = target.isValid() ? std::max(target.width(), target.height())
                                          : std::numeric_limits<int>::max();
        const FlashPixReader::Result read =
            FlashPixReader::read(file, side, AllocationCeilingMb * megabyte);
        return {read.image, read.error};
    }
    QImageReader reader(file);
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true);
    if (!reader.canRead()) {
        return {{}, ImagingError::UnknownFormat};
    }
    const QByteArray format = reader.format();
    if (format == "jpeg" && !JpegEnding::isComplete(file)) {
        return {{}, ImagingError::ReadFailed};
    }
    const QSize stored = reader.size();
    QSize target = stored;
    if (stored.isValid()) {
        const bool turned = reader.transformation() & QImageIOHandler::TransformationRotate90;
        const QSize wanted = targetOf(turned ? stored.transposed() : stored);
        target = (turned ? wanted.transposed() : wanted).expandedTo(QSize(1, 1));
        reader.setScaledSize(target);
        const qint64 needed = decodingMegabytes(format, stored, target);
        if (needed > AllocationCeilingMb) {
            return {{}, ImagingError::TooLarge};
        }
        const int limit = QImageReader::allocationLimit();
        if (limit != 0 && needed > limit) {
            QImageReader::setAllocationLimit(static_cast<int>(needed));
        }
    }
    if (format == "jpeg") {
        const QImageIOHandler::Transformations turn = reader.transformation();
        QFile bytes(file);
        if (bytes.open(QIODevice::ReadOnly)) {
            const QImage image = JpegDecoder::decode(bytes.readAll(), target);
            if (!image.isNull()) {
                return {upright(image, turn), ImagingError::None};
            }
        }
    }
    const QImage image = reader.read();
    if (image.isNull()) {
        return {{}, ImagingError::ReadFailed};
    }
    return {image, ImagingError::None};
}

PhotoLoader::Result PhotoLoader::load(const QString& path, int maxSide) {
    Result result = decode(path, [maxSide](QSize upright) {
        return std::max(upright.width(), upright.height()) > maxSide
                   ? upright.scaled(maxSide, maxSide, Qt::KeepAspectRatio)
                   : upright;
    });
    result.image = withinSide(result.image, maxSide);
    return result;
}

PhotoLoader::Result PhotoLoader::loadAtSize(const QString& path, QSize size) {
    Result result = decode(path, [size](QSize) { return size; });
    if (!result.image.isNull() && result.image.size() != size) {
        result.image = result.image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    return result;
}

PhotoLoader::Info PhotoLoader::infoOf(const QString& path) {
    const QString file = FilePaths::native(path);
    if (file.isEmpty() || !QFileInfo(file).isFile()) {
        return {};
    }
    if (FlashPixReader::isCompoundFile(file)) {
        const QSize size = FlashPixReader::sizeOf(file);
        return size.isValid() ? Info{FlashPix, size} : Info{};
    }
    QImageReader reader(file);
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true);
    if (!reader.canRead() || !reader.size().isValid()) {
        return {};
    }
    return {codeOfFormatName(reader.format()), uprightSize(reader)};
}
