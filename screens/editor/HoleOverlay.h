#pragma once

#include "screens/editor/PointerTarget.h"

#include <QRect>
#include <QWidget>

// The invisible cover of the photo hole (lblInvisible): it shows nothing and takes the pointer
// over the photo, for dragging the photo and for drops, which it passes on to the card.
class HoleOverlay : public PointerView<QWidget> {
    Q_OBJECT
public:
    explicit HoleOverlay(QWidget* canvas);

    // Card coordinates, twips.
    QRect twipsRect() const { return rectangle; }
    void setTwipsRect(const QRect& twips);

private:
    QRect rectangle;
};
