#include "platform/ScreenProbe.h"

#include <QGuiApplication>
#include <QScreen>
#include <vector>

QSize ScreenProbe::availableSize(int argc, char** argv) {
    // The probe takes out the platform options it understands; the real application must still
    // see them, so it gets a copy of the argument list.
    std::vector<char*> arguments(argv, argv + argc);
    arguments.push_back(nullptr);
    int count = argc;
    const QGuiApplication probe(count, arguments.data());
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen == nullptr ? QSize() : screen->availableGeometry().size();
}
