/*
 * Keeps a fixed table of six frame layouts and looks one up by the first two characters of a
 * template ID, returning a pointer into the table. fittedCardArea shortens an area to the
 * picture's proportions.
 */
#include "card/FrameLayout.h"

#include <cmath>

const QVector<FrameLayout>& FrameLayout::all() {
    static const QVector<FrameLayout> layouts = {
        {QStringLiteral("F1"), {2400, 1100, 6975, 3495}, {735, 675, 3210, 2030}},
        {QStringLiteral("F2"), {2400, 1100, 6975, 3495}, {660, 585, 2325, 2175}},
        {QStringLiteral("F3"), {2400, 1100, 6975, 3495}, {}},
        {QStringLiteral("F5"), {3200, 870, 2500, 5100}, {525, 525, 1470, 2325}},
        {QStringLiteral("F6"), {3200, 870, 2500, 5100}, {450, 465, 1605, 1740}},
        {QStringLiteral("F7"), {3200, 870, 2500, 5100}, {}},
    };
    return layouts;
}

const FrameLayout* FrameLayout::of(const QString& templateId) {
    const QString code = templateId.left(2);
    for (const FrameLayout& layout : all()) {
        if (layout.code == code) {
            return &layout;
        }
    }
    return nullptr;
}

QRect FrameLayout::fittedCardArea(QRect area, QSize picture) {
    // Area 6975×3495 (r about 0.50) with a 400×300 picture (q 0.75): r is not above q, so the
    // width becomes round(3495/0.75) = 4660. A 400×100 picture (q 0.25) instead sets the height to
    // round(6975×0.25) = 1744.
    const double q = double(picture.height()) / picture.width();
    const double r = double(area.height()) / area.width();
    if (r > q) {
        area.setHeight(static_cast<int>(std::lround(area.width() * q)));
    } else {
        area.setWidth(static_cast<int>(std::lround(area.height() / q)));
    }
    return area;
}
