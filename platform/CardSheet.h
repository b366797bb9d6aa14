#pragma once

#include <QImage>
#include <QRectF>
#include <array>

class QPainter;

// The card paper: a US Letter sheet (8.5 x 11 inches, portrait) of three 7 x 3.5 inch cards one
// under the other, left edges at 0.75 inch, tops at 0.25, 3.75 and 7.25 inches.
class CardSheet {
public:
    static constexpr double pageWidthInches = 8.5;
    static constexpr double pageHeightInches = 11.0;
    static constexpr double cardWidthInches = 7.0;
    static constexpr double cardHeightInches = 3.5;
    static constexpr double cardLeftInches = 0.75;
    static constexpr std::array<double, 3> cardTopsInches = {0.25, 3.75, 7.25};
    // One nudge step is 1/32 inch.
    static constexpr double nudgesPerInch = 32.0;

    // The sheet scaled about its centre by the percentages, then every card shifted by the
    // nudges (1/32 inch, positive right and down).
    CardSheet(double horizontalPercent, double verticalPercent, int xNudge, int yNudge);

    // Where the cards go on the page, inches from its top-left corner.
    std::array<QRectF, 3> cardPlaces() const;

    // The card as it lies in a cell: a portrait card (taller than wide) turned a quarter
    // counter-clockwise, a landscape card as it is.
    static QImage lyingCard(const QImage& card);

    // Draws one page: the lying card into every cell. The painter's device is a Letter page; the
    // same image is drawn each time so a PDF holds it once.
    void paintPage(QPainter& painter, const QImage& lyingCard) const;

private:
    double horizontalScale;
    double verticalScale;
    double xShift;
    double yShift;
};
