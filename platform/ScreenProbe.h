#pragma once

#include <QSize>

// A look at the screen before the application object exists: Qt reads its scale factor once,
// when the application object is made, so the factor that depends on the screen must be known
// before that.
class ScreenProbe {
public:
    // The primary screen's available area in its logical pixels, seen through a short-lived
    // QGuiApplication on the same display platform; an empty size when there is no screen.
    static QSize availableSize(int argc, char** argv);
};
