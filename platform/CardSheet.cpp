#include "platform/CardSheet.h"

#include <QPaintDevice>
#include <QPainter>
#include <QTransform>

CardSheet::CardSheet(double horizontalPercent, double verticalPercent, int xNudge, int yNudge)
    : horizontalScale(horizontalPercent / 100.0), verticalScale(verticalPercent / 100.0),
      xShift(xNudge / nudgesPerInch), yShift(yNudge / nudgesPerInch) {}

std::array<QRectF, 3> CardSheet::cardPlaces() const {
    const double centreX = pageWidthInches / 2;
    const double centreY = pageHeightInches / 2;
    std::array<QRectF, 3> places;
    for (size_t i = 0; i < places.size(); ++i) {
        const double left = centreX + (cardLeftInches - centreX) * horizontalScale + xShift;
        const double top = centreY + (cardTopsInches[i] - centreY) * verticalScale + yShift;
        places[i] =
            QRectF(left, top, cardWidthInches * horizontalScale, cardHeightInches * verticalScale);
    }
    return places;
}

QImage CardSheet::lyingCard(const QImage& card) {
    if (card.height() <= card.width()) {
        return card;
    }
    return card.transformed(QTransform().rotate(-90));
}

void CardSheet::paintPage(QPainter& painter, const QImage& lyingCard) const {
    const QPaintDevice* device = painter.device();
    const double dotsPerInchX = device->width() / pageWidthInches;
    const double dotsPerInchY = device->height() / pageHeightInches;
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const QRectF& place : cardPlaces()) {
        const QRectF target(place.left() * dotsPerInchX, place.top() * dotsPerInchY,
                            place.width() * dotsPerInchX, place.height() * dotsPerInchY);
        painter.drawImage(target, lyingCard);
    }
}
