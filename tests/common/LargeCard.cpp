/*
 * Produces big test inputs cheaply. A JPEG is streamed to disk through libjpeg, with one repeated
 * scanline written for every row. A card is built in the shared AppModel from the catalogue's
 * first selection, filled with clip art and a photo, and written with WriteCardFile.
 */
#include "tests/common/LargeCard.h"

#include "card/AppModel.h"
#include "card/CardSelection.h"
#include "card/CardWriter.h"

#include <QFile>
#include <cstdio>
#include <jpeglib.h>
#include <vector>

namespace LargeCard {

bool WriteJpeg(const QString& path, QSize size) {
    FILE* out = std::fopen(QFile::encodeName(path).constData(), "wb");
    if (!out) {
        return false;
    }
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, out);
    info.image_width = static_cast<JDIMENSION>(size.width());
    info.image_height = static_cast<JDIMENSION>(size.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_start_compress(&info, TRUE);
    // One row serves every scanline, so memory grows with the width only. Each pixel is R, G, B: x
    // below half the width sets red (offset 0), the rest blue (offset 2). For a width of 4 the row
    // is 255,0,0, 255,0,0, 0,0,255, 0,0,255.
    std::vector<JSAMPLE> row(static_cast<size_t>(size.width()) * 3, 0);
    for (int x = 0; x < size.width(); ++x) {
        row[static_cast<size_t>(x) * 3 + (x < size.width() / 2 ? 0 : 2)] = 255;
    }
    JSAMPROW rows[] = {row.data()};
    // jpeg_write_scanlines advances next_scanline, which ends the loop after image_height rows.
    while (info.next_scanline < info.image_height) {
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // Closing flushes buffered output, so a write failure may show only here.
    return std::fclose(out) == 0;
}

bool WriteCard(const QString& cardPath, const QString& photoPath, int artCount) {
    AppModel& model = Model();
    model.BeginNewCard();
    DataManager& catalogue = *model.dataManager;
    catalogue.setCurrentOccasionIndex(0);
    catalogue.setCurrentStyleIndex(0);
    catalogue.setTheTemplate(0);
    const QStringList art = catalogue.TheSelectedArt();
    if (art.isEmpty()) {
        return false;
    }
    // Twenty columns and ten rows fill a landscape card of 7 x 3.5 inches.
    for (int i = 0; i < artCount; ++i) {
        // Positions repeat after 200 pieces. For example, i = 23 falls in column 3, row 1, at left
        // 1120 and top 430, and i = 223 falls on the same spot.
        const int left = 100 + 340 * (i % 20);
        const int top = 100 + 330 * ((i / 20) % 10);
        // Ids start at 1, and the art cycles through the style's list when artCount exceeds its
        // length.
        model.pictureObjects->Add(static_cast<qint16>(i + 1), PictureObject::ArtObject, 0, 0, 1200,
                                  900, false, 0, left, top, 0, 300, 240, nullptr, 0, nullptr,
                                  art.at(i % art.size()), 0, 12);
    }
    model.photoManager->UseNewPhoto(photoPath);
    // The error text is not passed on; the caller learns only success or failure.
    QString error;
    return WriteCardFile(cardPath, CardSelection::FromCatalogue(catalogue), *model.photoManager,
                         *model.pictureObjects, catalogue.GraphicsPath(), &error);
}

} // namespace LargeCard
