#include "platform/CardSheet.h"
#include "platform/CupsPrintEngine.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

void expectRect(const QRectF& actual, const QRectF& expected) {
    EXPECT_NEAR(actual.left(), expected.left(), 1e-9);
    EXPECT_NEAR(actual.top(), expected.top(), 1e-9);
    EXPECT_NEAR(actual.width(), expected.width(), 1e-9);
    EXPECT_NEAR(actual.height(), expected.height(), 1e-9);
}

TEST(CardSheet, ThreeCardsLieOnTheLetterSheetShiftedByTheNudges) {
    struct Case {
        int xNudge;
        int yNudge;
        double left;
        double firstTop;
    };
    for (const Case& test :
         {Case{0, 0, 0.75, 0.25}, Case{16, -8, 1.25, 0.0}, Case{-3, 5, 0.65625, 0.40625}}) {
        const auto places = CardSheet(100.0, 100.0, test.xNudge, test.yNudge).cardPlaces();
        for (int i = 0; i < 3; ++i) {
            expectRect(places[i], QRectF(test.left, test.firstTop + 3.5 * i, 7.0, 3.5));
        }
    }
}

TEST(CardSheet, TheScaleCorrectionActsAboutTheSheetsCentreBeforeTheNudges) {
    const auto places = CardSheet(102.0, 96.0, 32, 0).cardPlaces();
    // Centre (4.25, 5.5): left 4.25 - 3.5 x 1.02 + 1 inch; tops 5.5 + (top - 5.5) x 0.96.
    for (int i = 0; i < 3; ++i) {
        expectRect(places[i], QRectF(4.25 - 3.5 * 1.02 + 1.0, 5.5 + (0.25 + 3.5 * i - 5.5) * 0.96,
                                     7.14, 3.36));
    }
}

TEST(CardSheet, APortraitCardIsTurnedAQuarterCounterClockwise) {
    QImage portrait(10, 20, QImage::Format_RGB32);
    portrait.fill(Qt::white);
    portrait.setPixel(0, 0, qRgb(255, 0, 0)); // top-left
    const QImage lying = CardSheet::lyingCard(portrait);
    ASSERT_EQ(lying.size(), QSize(20, 10));
    // Turned counter-clockwise, the top-left corner comes to the bottom left.
    EXPECT_EQ(lying.pixel(0, 9), qRgb(255, 0, 0));

    QImage landscape(20, 10, QImage::Format_RGB32);
    landscape.fill(Qt::blue);
    EXPECT_EQ(CardSheet::lyingCard(landscape), landscape);
}

TEST(CardSheet, EveryPageEmbedsTheSameCardOnce) {
    QImage card(210, 105, QImage::Format_RGB32);
    card.fill(Qt::green);
    const QByteArray pdf = CupsPrintEngine::renderSheets(card, 4, CardSheet(100.0, 100.0, 0, 0));
    EXPECT_EQ(pdf.count("/Type /Page\n"), 4);
    EXPECT_EQ(pdf.count("/Subtype /Image"), 1);
    EXPECT_EQ(pdf.count("/MediaBox [0 0 612.000000 792.000000]"), 4);
}

} // namespace
