#pragma once

#include "screens/print/PictureSheet.h"

#include <QPixmap>

// The paper feed pictures of the wizard: a printer fed at the front, from a tray and from the
// top, and how to load the card paper into each.
namespace PrinterPictures {

enum Feed { Front = 0, Tray = 1, Top = 2 };

// pcPrinters, 3 x 3 cells: normal front 0, top 1, tray 2; chosen front 6, top 7, tray 8.
const PictureSheet& feeds();
// The feed's normal and chosen cells.
int normalCell(int feed);
int chosenCell(int feed);
// The paper loading pictures: 1 front feed (logo side up), 2 top feed (logo side away from the
// user), 3 tray feed (logo side down).
QPixmap loading(int picture, const QSize& size);
// The loading picture of a feed.
int loadingPictureOf(int feed);

} // namespace PrinterPictures
