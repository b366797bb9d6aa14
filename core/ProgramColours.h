#pragma once

#include <QColor>
#include <array>

// The colours of the program's own pictures (buttons, backgrounds, icons), so that every screen
// paints in one palette.
namespace ProgramColours {

inline const QColor ink(0x2B, 0x1F, 0x4D);
inline const QColor violet(0x6A, 0x4C, 0x93);
inline const QColor lavender(0xF1, 0xEA, 0xFB);
inline const QColor lavenderRim(0xA8, 0x96, 0xD2);
inline const QColor cream(0xFF, 0xFB, 0xF2);
inline const QColor rose(0xE8, 0x3E, 0x6C);
inline const QColor sun(0xFF, 0xC1, 0x3D);
inline const QColor sea(0x11, 0x8A, 0xB2);
inline const QColor mint(0x06, 0xD6, 0xA0);
// Confetti, bunting and stars.
inline const std::array party{QColor(0xF5, 0x8D, 0xB4), QColor(0xFF, 0xCF, 0x5C),
                              QColor(0x8F, 0xD9, 0xA8), QColor(0x7C, 0xC3, 0xF2),
                              QColor(0xB7, 0x9C, 0xF0)};

} // namespace ProgramColours
