#pragma once

#include <QImage>
#include <QSize>
#include <QString>

class ImagingControl;

// The card area's picture with more pixels than the screen picture has, for an enlarged
// interface: the frame comes from its print picture, and inside the hole of the frame's print
// mask the card as composed (with its photo) shows, enlarged smoothly. The frame and its hole are
// read once for each frame and size, so that the photo's drag steps stay quick.
class SharpCard {
public:
    // The card shown by `card` at `pixels`; null when the frame's print picture cannot be read.
    QImage picture(const ImagingControl& card, const QSize& pixels);

private:
    QString frame;
    QSize size;
    QImage printed;
    QImage hole; // the hole's shape as alpha, at size
};
