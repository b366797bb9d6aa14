/*
 * A hidden widget without a background over the photo hole; it keeps its rectangle in twips and
 * sets its pixel geometry from it.
 */
#include "screens/editor/HoleOverlay.h"

#include "core/Twips.h"

HoleOverlay::HoleOverlay(QWidget* canvas) : PointerView<QWidget>(canvas) {
    setObjectName(QStringLiteral("lblInvisible"));
    setAttribute(Qt::WA_NoSystemBackground);
    hide();
}

void HoleOverlay::setTwipsRect(const QRect& twips) {
    rectangle = twips;
    setGeometry(Twips::rect(twips.x(), twips.y(), twips.width(), twips.height()));
}
