#include "screens/selection/SelectionFonts.h"

#include "shell/ComicFont.h"

QFont SelectionFonts::ui() {
    return ComicFont(12.75, true);
}

QFont SelectionFonts::occasionCaption() {
    return ComicFont(11, false);
}

QFont SelectionFonts::styleLabels(bool bold) {
    return ComicFont(9.75, bold);
}

QFont SelectionFonts::occasionList() {
    return ComicFont(9, false);
}
