#pragma once

#include <QImage>

class QPainter;

// The program's icon: a picture card with a photo and a heart on a purple tile. The windows show
// it, and the desktop's launchers and file managers show the pictures that the build paints from
// it.
class ProgramIcon {
public:
    // Paints the icon into the square (0, 0, size, size) of the painter.
    static void paint(QPainter& painter, double size);
    // The icon as a picture of size x size pixels on a transparent background.
    static QImage picture(int size);
};
