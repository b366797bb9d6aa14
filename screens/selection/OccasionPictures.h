#pragma once

#include <QPixmap>

// The pictures of the occasion screen's twelve slot buttons, normal and pressed: a coloured tile
// with one picture per slot. They belong to the slots, not to the catalogue, and follow the
// occasions' order on the disc: birthday cake, New Year fireworks, heart, Easter egg, flower for
// mothers, tie for fathers, mortarboard, wedding rings, baby's rattle, pumpkin, turkey and
// Christmas tree.
class OccasionPictures {
public:
    static constexpr int Slots = 12;
    static constexpr int ButtonSize = 53;
    // The pictures' side in pixels: at least twice the button's, and the button's at the
    // screens' device pixel ratio when that is more, so that they stay sharp.
    static int paintedSize();

    static QPixmap slot(int slot, bool pressed);
};
