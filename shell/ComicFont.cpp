/*
 * Builds a Comic Sans MS font at the given point size and weight.
 */
#include "shell/ComicFont.h"

QFont ComicFont(double points, bool bold) {
    QFont font(QStringLiteral("Comic Sans MS"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}
