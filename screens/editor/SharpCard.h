#pragma once

#include <QImage>
#include <QPoint>
#include <QSize>
#include <QString>
#include <functional>

class ImagingControl;

// The card area's picture with more pixels than the screen picture has, for an enlarged
// interface: the frame comes from its print picture, and inside the hole of the frame's print
// mask the card as composed shows, enlarged smoothly, with the photo drawn afresh at the larger
// size from its own detail. The frame and its hole are read once for each frame and size, so that
// the photo's drag steps stay quick.
class SharpCard {
public:
    // The photo as the card shows it, drawn at `scale` times the card's pixels, and where its
    // top-left corner lies on the card at that scale; a null image when the card shows none.
    struct Photo {
        QImage image;
        QPoint at;
    };
    using PhotoSource = std::function<Photo(qreal scale)>;
    void setPhoto(PhotoSource source) { photo = std::move(source); }

    // The card shown by `card` at `pixels`; null when the frame's print picture cannot be read.
    QImage picture(const ImagingControl& card, const QSize& pixels);

private:
    QString frame;
    QSize size;
    QImage printed;
    QImage hole; // the hole's shape as alpha, at size
    PhotoSource photo;
};
