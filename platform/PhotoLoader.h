#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <functional>

// Reads pictures from files. The format is told by the file's content, never by its name (a
// structured-storage file goes to FlashPixReader, any other to Qt's image plugins); photos
// come upright (their EXIF orientation applied); a picture larger than asked for is decoded at
// the smaller size instead of being refused.
class PhotoLoader {
public:
    // Format codes of GetFileInfo. 0 = not a picture that can be read.
    enum FormatCode {
        UnknownFormat = 0,
        Tiff = 5,
        Bmp = 6,
        Jpeg = 10,
        Gif = 21,
        Png = 23,
        WebP = 30,
        Targa = 57,
        FlashPix = 80,
        OtherFormat = 101, // any other format the installed image plugins read
    };

    struct Result {
        QImage image;  // null on failure
        int error = 0; // an ImagingError number on failure
    };

    // The picture at path, its longer side at most maxSide pixels (scaled down with its
    // proportions kept when it is larger).
    static Result load(const QString& path, int maxSide);
    // The picture at path resampled to exactly size (upright), decoded no larger than needed.
    static Result loadAtSize(const QString& path, QSize size);

    struct Info {
        int format = UnknownFormat;
        QSize size; // upright, as load() gives it at full size
    };
    // The format code and size of the picture at path, read from its header.
    static Info infoOf(const QString& path);

    // The most memory a decoder may take for one picture. Qt refuses to decode pictures above an
    // allocation limit (128 MB by default); load() raises that process-wide limit as far as a
    // picture needs within this budget, and refuses larger ones as TooLarge.
    static constexpr int AllocationCeilingMb = 192;

private:
    // Decodes at the size targetOf gives for the picture's upright size (a JPEG scaled while
    // decoding; other formats after).
    static Result decode(const QString& path, const std::function<QSize(QSize)>& targetOf);
};
