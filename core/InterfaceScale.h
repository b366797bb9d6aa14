#pragma once

#include <QByteArray>
#include <QSize>
#include <optional>

// How much the whole interface is enlarged. The windows keep their design size in logical
// pixels; Qt's scale factor turns them into device pixels. On a screen larger than the editor
// the program picks the factor itself, `TESSALY_SCALE` picks it by hand, and when the user
// has set one of Qt's own scaling variables the program stays out of the way.
class InterfaceScale {
public:
    struct Environment {
        QByteArray tessalyScale; // TESSALY_SCALE as set, or empty
        bool qtScaling = false;  // one of Qt's scaling variables is set
        static Environment current();
    };

    // The editor window, in logical pixels, which every screen of the program fits inside.
    static constexpr QSize Editor{634, 455};
    // The window manager's frame around it (title bar and borders) and a little room so that the
    // window does not touch the screen's edges.
    static constexpr QSize FrameAllowance{32, 64};
    static constexpr double Step = 0.25;
    static constexpr double Largest = 8;

    // Whether the factor depends on the screen, so that the screen must be looked at first.
    static bool needsScreen(const Environment& environment);
    // The factor for Qt's scaling, or nothing when scaling is left to Qt. `available` is the
    // screen's available area in the screen's own logical pixels.
    static std::optional<double> factor(const QSize& available, const Environment& environment);
    // The largest step at which the editor and its frame fit `available`; 1 on a smaller screen.
    static double fitted(const QSize& available);
    // TESSALY_SCALE read as a factor; nothing when it is not a number from 0.5 to 8.
    static std::optional<double> manual(const QByteArray& value);
};
