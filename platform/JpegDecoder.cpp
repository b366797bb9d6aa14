#include "platform/JpegDecoder.h"

#include "platform/PhotoLoader.h"

#include <QImageReader>
#include <QtEndian>
#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>

namespace {

constexpr unsigned eighths = 8;
constexpr qint64 megabyte = qint64(1024) * 1024;

struct JpegErrors {
    jpeg_error_mgr manager; // first, so that libjpeg's pointer to it leads to the whole
    std::jmp_buf back;
};

[[noreturn]] void jumpBack(j_common_ptr info) {
    std::longjmp(reinterpret_cast<JpegErrors*>(info->err)->back, 1);
}

void stayQuiet(j_common_ptr) {}

// The smallest scale in eighths whose output covers atLeast.
unsigned scaleFor(const jpeg_decompress_struct& info, QSize atLeast) {
    if (!atLeast.isValid()) {
        return eighths;
    }
    // libjpeg-turbo's fast scaled transforms are the halving ones.
    for (unsigned numerator = 1; numerator < eighths; numerator *= 2) {
        // libjpeg rounds the scaled size up.
        const auto width = (info.image_width * numerator + eighths - 1) / eighths;
        const auto height = (info.image_height * numerator + eighths - 1) / eighths;
        if (width >= unsigned(atLeast.width()) && height >= unsigned(atLeast.height())) {
            return numerator;
        }
    }
    return eighths;
}

// libjpeg's errors longjmp back here, so the picture lives in the caller, beyond the jump.
bool decodeInto(const QByteArray& bytes, QSize atLeast, QImage& picture) {
    jpeg_decompress_struct info{};
    JpegErrors errors{};
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = jumpBack;
    errors.manager.output_message = stayQuiet;
    if (setjmp(errors.back)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.constData()),
                 static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    if (info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    // RGB32's bytes in memory; the alpha byte comes out opaque.
    info.out_color_space = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? JCS_EXT_BGRA : JCS_EXT_ARGB;
    info.scale_num = scaleFor(info, atLeast);
    info.scale_denom = eighths;
    // Qt's own decoders refuse a picture above its allocation limit, which the photo loader
    // raises as far as a picture may take: a few bytes that claim a huge picture stop here.
    jpeg_calc_output_dimensions(&info);
    const qint64 outputBytes = qint64(info.output_width) * info.output_height * 4;
    const int limitMb = QImageReader::allocationLimit();
    if (limitMb != 0 && outputBytes > limitMb * megabyte) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    // A progressive picture keeps all its coefficients at full size, whatever the scale; libjpeg
    // stops with an error rather than take more than any photo may.
    info.mem->max_memory_to_use = static_cast<long>(PhotoLoader::AllocationCeilingMb * megabyte);
    jpeg_start_decompress(&info);
    picture = QImage(static_cast<int>(info.output_width), static_cast<int>(info.output_height),
                     QImage::Format_RGB32);
    if (picture.isNull()) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = picture.scanLine(static_cast<int>(info.output_scanline));
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

} // namespace

QImage JpegDecoder::decode(const QByteArray& bytes, QSize atLeast) {
    QImage picture;
    return decodeInto(bytes, atLeast, picture) ? picture : QImage();
}
