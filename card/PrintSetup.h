#pragma once
#include <QString>
#include <QtGlobal>

// The card's geometry as the editor showed it when Print was pressed: the print scales the photo
// and the objects from these screen values to the print files' size.
struct PrintSetup {
    // Full path of the frame's screen picture shown in the card area.
    QString PrintTemplateFile;
    // The card area, twips.
    qint32 ScreenCardWidth = 0;
    qint32 ScreenCardHeight = 0;
    // The bounding box of the frame's hole on the screen picture, pixels; 0 x 0 when the frame
    // has no hole.
    qint32 ScreenHoleWidth = 0;
    qint32 ScreenHoleHeight = 0;
    // The whole adjusted photo as the editor shows it (fitted, zoomed and turned), pixels;
    // 0 x 0 when the editor shows no photo.
    qint32 ScreenPhotoWidth = 0;
    qint32 ScreenPhotoHeight = 0;

    bool hasHole() const { return ScreenHoleWidth > 0 && ScreenHoleHeight > 0; }
    bool hasPhoto() const { return ScreenPhotoWidth > 0 && ScreenPhotoHeight > 0; }
};
