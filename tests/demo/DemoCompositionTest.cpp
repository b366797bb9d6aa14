#include "card/CardComposer.h"
#include "card/ObjectDrawing.h"
#include "card/PrintSetupOf.h"
#include "platform/ImagingError.h"
#include "tests/demo/DemoFixture.h"
#include "tools/demo/SampleCard.h"

#include <string>

namespace {

using namespace DemoPictures;

class DemoCompositionTest : public ::testing::Test {
protected:
    void SetUp() override {
        card.templatePath = env.path(QStringLiteral("Graphics/F1TSTs.bmp"));
        card.photo.PhotoInProcess = env.path(QStringLiteral("kid.png"));
        centrePhoto(card.photo, 0);
        ASSERT_TRUE(writeFrame(card.templatePath));
        ASSERT_TRUE(writePhoto(card.photo.PhotoInProcess));
        ASSERT_TRUE(writeArt(env.path(QStringLiteral("Graphics/cakes.bmp"))));
    }

    QColor at(const QImage& picture, int x, int y) { return picture.pixelColor(x, y); }

    // The card as the demonstration shows it.
    QImage render() const {
        return CardComposer(PrintSetupOf(card.templatePath, QString(), card.photo), card.photo,
                            *card.objects)
            .compose(CardComposer::Resolution::Screen);
    }

    TestEnvironment env;
    SampleCard card;
};

TEST_F(DemoCompositionTest, ThePhotoCoversTheHoleCentredAndStaysInsideIt) {
    const QImage picture = render();
    ASSERT_EQ(picture.size(), QSize(100, 50));
    // Centred on the hole: red left of the centre, blue right.
    EXPECT_EQ(at(picture, 20, 25), QColor(Qt::red));
    EXPECT_EQ(at(picture, 40, 25), QColor(Qt::blue));
    // Outside the hole, and inside its box but outside the oval, the frame shows.
    EXPECT_EQ(at(picture, 5, 5), frameColour);
    EXPECT_EQ(at(picture, 55, 25), frameColour);
    EXPECT_EQ(at(picture, hole.left() + 1, hole.top() + 1), frameColour);
}

struct Turn {
    int degrees;
    QPoint red;
    QPoint blue;
};

class DemoCompositionTurn : public DemoCompositionTest,
                            public ::testing::WithParamInterface<Turn> {};

TEST_P(DemoCompositionTurn, TurnsThePhotoClockwise) {
    centrePhoto(card.photo, GetParam().degrees);
    const QImage picture = render();
    EXPECT_EQ(at(picture, GetParam().red.x(), GetParam().red.y()), QColor(Qt::red));
    EXPECT_EQ(at(picture, GetParam().blue.x(), GetParam().blue.y()), QColor(Qt::blue));
}

INSTANTIATE_TEST_SUITE_P(DemoComposition, DemoCompositionTurn,
                         ::testing::Values(Turn{0, {20, 25}, {40, 25}},
                                           Turn{90, {30, 15}, {30, 35}},
                                           Turn{180, {40, 25}, {20, 25}},
                                           Turn{270, {30, 35}, {30, 15}}),
                         [](const ::testing::TestParamInfo<Turn>& info) {
                             return "Degrees" + std::to_string(info.param.degrees);
                         });

TEST_F(DemoCompositionTest, WithoutAPhotoTheFramesOwnPictureShows) {
    card.photo.PhotoInProcess.clear();
    EXPECT_EQ(at(render(), 30, 25), frameColour);
    card.photo.PhotoInProcess = env.path(QStringLiteral("gone.png"));
    EXPECT_EQ(at(render(), 30, 25), frameColour);
}

TEST_F(DemoCompositionTest, ClipArtIsStretchedToItsPlaceWithItsWhiteLeftOut) {
    addArt(*card.objects, 1, env.path(QStringLiteral("Graphics\\cakes.bmp")));
    const QImage picture = render();
    EXPECT_EQ(at(picture, artInside.center().x(), artInside.center().y()), QColor(Qt::blue));
    EXPECT_EQ(at(picture, artPlace.left() + 1, artPlace.top() + 1), frameColour);
    EXPECT_EQ(at(picture, artPlace.right() - 1, artPlace.bottom() - 1), frameColour);
}

TEST_F(DemoCompositionTest, TextIsDrawnInItsColourWhereItStands) {
    const QImage before = render();
    addText(*card.objects, 1);
    const QImage picture = render();
    EXPECT_FALSE(hasRed(before, QRect(60, 30, 32, 18)));
    EXPECT_TRUE(hasRed(picture, QRect(60, 30, 32, 18)));
    EXPECT_FALSE(hasRed(picture, QRect(0, 0, 58, 9)));
}

TEST_F(DemoCompositionTest, ACardWhoseFrameIsMissingGivesNoPicture) {
    card.templatePath = env.path(QStringLiteral("Graphics/missings.bmp"));
    EXPECT_THROW(render(), ImagingError);
}

TEST(ObjectDrawing, TheMaskSitsBesideTheFramePicture) {
    EXPECT_EQ(ObjectDrawing::maskPathOf(QStringLiteral("\\Birthday\\Balloons\\F1BALs.bmp")),
              QStringLiteral("\\Birthday\\Balloons\\F1BALt.bmp"));
    EXPECT_EQ(ObjectDrawing::maskPathOf(QStringLiteral("  /disc/F5HRTs.bmp")),
              QStringLiteral("/disc/F5HRTt.bmp"));
}

} // namespace
