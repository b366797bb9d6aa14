/*
 * Builds the program icon once from pictures at five sizes and returns that same icon on every
 * call.
 */
#include "shell/UIWindow.h"

#include "core/ProgramIcon.h"

#include <QPixmap>

QIcon UIWindow::icon() {
    static const QIcon programIcon = [] {
        QIcon icon;
        for (int size : {16, 32, 48, 64, 128}) {
            icon.addPixmap(QPixmap::fromImage(ProgramIcon::picture(size)));
        }
        return icon;
    }();
    return programIcon;
}
