/*
 * Checks how CardComposer builds a card image from a frame, a photo and picture objects, at print
 * and screen resolution, by reading single pixels or the bounding box of red pixels in the result.
 * The fixture supplies setup, photo and objects, writes the image files they name, and print()
 * composes at print resolution. In print a twip is half a pixel, so 201 twips become 100.5 pixels,
 * and the frame's hole runs from x 60 to 179 and starts at y 30. Further tests cover PrintSetupOf,
 * which derives a saved card's setup, and TextDrawing::FittedFont.
 */
#include "card/PrintSetupOf.h"
#include "card/TextDrawing.h"
#include "platform/ImagingError.h"
#include "tests/card/CardComposerFixture.h"

#include <QFile>
#include <QFontMetricsF>
#include <cmath>
#include <string>
#include <vector>

namespace {

QRgb at(const QImage& image, int x, int y) {
    // Forces the alpha byte to opaque so a pixel compares equal to a qRgb() value by colour alone,
    // whatever alpha the composed image carries.
    return image.pixel(x, y) | 0xFF000000u;
}

bool isRed(QRgb pixel) {
    // Wide thresholds accept the solid inside of red glyphs. Antialiased edge pixels blended with
    // the frame colour fail the test, so they do not widen the box.
    return qRed(pixel) > 180 && qGreen(pixel) < 90 && qBlue(pixel) < 90;
}

// The bounding box of the plainly red pixels.
QRect redBox(const QImage& image) {
    // A default QRect is null; uniting it with 1 x 1 rects grows it to their bounding box, and it
    // stays empty (isEmpty() true) when no pixel is red.
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (isRed(image.pixel(x, y))) {
                box |= QRect(x, y, 1, 1);
            }
        }
    }
    return box;
}

using CardComposerTest = CardComposerFixture;

// With no photo size recorded and no objects, the composed card is the frame's colour everywhere.
// Converting to RGB32 lets it compare equal to the fixture's filled() image whatever format the
// composer returns.
TEST_F(CardComposerTest, ABareCardIsThePrintFrame) {
    const QImage card = print();
    ASSERT_EQ(card.size(), QSize(300, 150));
    EXPECT_EQ(card.convertToFormat(QImage::Format_RGB32), filled({300, 150}, frameColour));
}

TEST_F(CardComposerTest, ThePhotoIsScaledToThePrintHoleWithItsOffsets) {
    photo.PhotoInProcess = writePhoto({80, 40}, 30);
    setup.ScreenPhotoWidth = 40;
    setup.ScreenPhotoHeight = 20;
    photo.ViewableBitmapLeft = 4;
    photo.ViewableBitmapTop = 2;
    const QImage card = print();
    // 240 x 120 in print with its edge at 90; the offsets become 24, 12, so the edge lies at
    // 60 + 90 - 24 = 126.
    EXPECT_EQ(at(card, 122, 60), qRgb(255, 0, 0));
    // Points just past the edge show red to its left and blue to its right; 179, 89 is still blue,
    // so the photo reaches the hole's last column.
    EXPECT_EQ(at(card, 130, 60), qRgb(0, 0, 255));
    EXPECT_EQ(at(card, 179, 89), qRgb(0, 0, 255));
    // The photo is 240 wide against a 120-wide hole, yet 59 and 180 (one column outside the hole
    // either side) and row 29 above it keep the frame colour, so the photo is clipped to the hole.
    EXPECT_EQ(at(card, 59, 60), frameColour);
    EXPECT_EQ(at(card, 180, 60), frameColour);
    EXPECT_EQ(at(card, 120, 29), frameColour);
}

TEST_F(CardComposerTest, HoleThePhotoDoesNotReachStaysBlack) {
    // An edge at 80 makes the whole 80-wide photo red, so any non-red pixel inside the hole is
    // uncovered hole.
    photo.PhotoInProcess = writePhoto({80, 40}, 80);
    setup.ScreenPhotoWidth = 40;
    setup.ScreenPhotoHeight = 20;
    // The photo's left edge moves to 60 + 30 = 90, leaving columns 60 to 89 of the hole uncovered.
    photo.ViewableBitmapLeft = -5; // 30 print pixels into the hole
    const QImage card = print();
    // Uncovered hole reads as black, not as the frame colour.
    EXPECT_EQ(at(card, 85, 60), qRgb(0, 0, 0));
    EXPECT_EQ(at(card, 95, 60), qRgb(255, 0, 0));
}

// One quarter-turn case: the angle stored in RotationFactor and the colours expected left and
// right of the hole's middle.
struct Turn {
    int degrees;
    QRgb left;
    QRgb right;
};

class CardComposerTurn : public CardComposerFixture, public ::testing::WithParamInterface<Turn> {};

// A photo red above and green below, shown turned as 20 x 40: sized 240 x 120 before the turn
// (the shown size swapped), so after it the two halves meet in the middle of the hole.
TEST_P(CardComposerTurn, AQuarterTurnedPhotoIsSizedBeforeItIsTurned) {
    // The third argument splits the photo between rows, red above and green below, as the comment
    // above says.
    photo.PhotoInProcess = writePhoto({80, 40}, 80, 20);
    photo.RotationFactor = static_cast<qint16>(GetParam().degrees);
    setup.ScreenPhotoWidth = 20;
    setup.ScreenPhotoHeight = 40;
    const QImage card = print();
    // Columns 100 and 140 lie either side of the hole's centre at 120, so each half of the turned
    // photo is read once.
    EXPECT_EQ(at(card, 100, 60), GetParam().left);
    EXPECT_EQ(at(card, 140, 60), GetParam().right);
}

INSTANTIATE_TEST_SUITE_P(CardComposer, CardComposerTurn,
                         ::testing::Values(Turn{90, qRgb(0, 255, 0), qRgb(255, 0, 0)},
                                           Turn{270, qRgb(255, 0, 0), qRgb(0, 255, 0)}),
                         [](const ::testing::TestParamInfo<Turn>& info) {
                             // Parameter names become the test name suffixes Degrees90 and
                             // Degrees270, which must be valid identifiers.
                             return "Degrees" + std::to_string(info.param.degrees);
                         });

// The photo file exists in every step, so each plain card shows a missing size or a missing hole
// suppressing it, not a failed load.
TEST_F(CardComposerTest, NoPhotoWithoutAHoleOrWhenTheEditorShowedNone) {
    photo.PhotoInProcess = writePhoto({80, 40}, 30);
    // The editor could not show the photo: no photo size was recorded.
    EXPECT_EQ(print().convertToFormat(QImage::Format_RGB32), filled({300, 150}, frameColour));
    // A frame without a hole, with photo values left from another card.
    writeFrame(QRect());
    // A photo size without a hole in the frame still draws nothing.
    setup.ScreenPhotoWidth = 40;
    setup.ScreenPhotoHeight = 20;
    EXPECT_EQ(print().convertToFormat(QImage::Format_RGB32), filled({300, 150}, frameColour));
    // Clearing the recorded hole size as well still leaves a plain frame.
    setup.ScreenHoleWidth = 0;
    setup.ScreenHoleHeight = 0;
    EXPECT_EQ(print().convertToFormat(QImage::Format_RGB32), filled({300, 150}, frameColour));
}

TEST_F(CardComposerTest, ClipArtShowsOnlyInsideItsMask) {
    // 40 x 40 in print; the mask's black square becomes 20 x 20 at 110, 60.
    addArt(1, writeArt(Qt::green, QRect(5, 5, 10, 10)), QRect(200, 100, 80, 80));
    // The art box is 80 twips, or 40 pixels, at 100, 50; the mask square covers 110 to 129 in both
    // directions.
    const QImage card = print();
    // 112, 62 and 127, 77 fall inside the scaled mask square and show the art's green.
    EXPECT_EQ(at(card, 112, 62), qRgb(0, 255, 0));
    EXPECT_EQ(at(card, 127, 77), qRgb(0, 255, 0));
    // 102, 52 and 137, 87 are inside the art's box but outside the mask square, and 107, 70 sits
    // left of it; all keep the frame colour.
    EXPECT_EQ(at(card, 102, 52), frameColour);
    EXPECT_EQ(at(card, 137, 87), frameColour);
    EXPECT_EQ(at(card, 107, 70), frameColour);
}

TEST_F(CardComposerTest, ThePrintPlaceRoundsHalvesToEven) {
    // 201, 101, 61, 61 twips are 100.5, 50.5, 30.5, 30.5 print pixels: 100, 50, 30, 30.
    addArt(1, writeArt(Qt::green, QRect(0, 0, 20, 20)), QRect(201, 101, 61, 61));
    // If halves rounded up, the art would start at 101 and end at 131, and the checks at 100 and
    // 130 would fail.
    const QImage card = print();
    // Columns 100 to 129 and rows 50 to 79 are green; 99 and 130 left and right, and row 80 below,
    // show the frame colour.
    EXPECT_EQ(at(card, 99, 60), frameColour);
    EXPECT_EQ(at(card, 100, 60), qRgb(0, 255, 0));
    EXPECT_EQ(at(card, 129, 79), qRgb(0, 255, 0));
    EXPECT_EQ(at(card, 130, 60), frameColour);
    EXPECT_EQ(at(card, 110, 80), frameColour);
}

TEST_F(CardComposerTest, ClipArtWithoutItsPrintMaskIsLeftOut) {
    addArt(1, writeArt(Qt::green, QRect(0, 0, 20, 20)), QRect(200, 100, 80, 80));
    // Only the art's mask file is removed; the art is then left out completely, and print() still
    // succeeds without throwing.
    QFile::remove(env.path(QStringLiteral("Graphics/artm.bmp")));
    EXPECT_EQ(print().convertToFormat(QImage::Format_RGB32), filled({300, 150}, frameColour));
}

TEST_F(CardComposerTest, AnAmpersandPrintsAsItself) {
    addText(1, {QStringLiteral("&")}, QRect(0, 0, 300, 150), 12, 240);
    // Only some red pixel is required, so a lone "&" must draw a visible glyph rather than vanish.
    EXPECT_FALSE(redBox(print()).isEmpty());
}

TEST_F(CardComposerTest, TextGrowsToItsBoxAndIsNotClippedToTheHole) {
    // 4 points would be 40 print pixels; the box is 150 high.
    addText(1, {QStringLiteral("H")}, QRect(0, 0, 600, 300), 4, 80);
    // The box is 600 x 300 twips, the whole 300 x 150 card, so the text can grow far beyond its
    // 4-point size.
    const QRect box = redBox(print());
    // A height above 80 proves growth past 40 pixels. A top above the hole's top, with a bottom
    // well inside it, proves the text spans the hole's edge unclipped.
    EXPECT_GT(box.height(), 80);
    EXPECT_LT(box.top(), printHole.top());
    EXPECT_GT(box.bottom(), printHole.top() + 10);
}

TEST_F(CardComposerTest, ALineTooWideMakesTheTextSmaller) {
    // Ten H's at 20 points overflow the 300-pixel-wide box, so the size must come down.
    addText(1, {QStringLiteral("HHHHHHHHHH")}, QRect(0, 0, 600, 300), 20, 400);
    const QRect box = redBox(print());
    // The text must end inside the card yet still take more than two thirds of its width, so it is
    // shrunk only as far as needed.
    EXPECT_LE(box.right(), 300);
    EXPECT_GT(box.width(), 200);
}

TEST_F(CardComposerTest, AFrameWithoutItsPrintFilesCannotBeComposed) {
    // Removing the frame's mask must make print() throw ImagingError; then removing the frame
    // image too must throw as well.
    QFile::remove(env.path(QStringLiteral("Graphics/F9TSTm.bmp")));
    EXPECT_THROW(print(), ImagingError);
    QFile::remove(env.path(QStringLiteral("Graphics/F9TSTb.jpg")));
    EXPECT_THROW(print(), ImagingError);
}

// Stops when asked before the second object.
class StopAfterFirstObject : public CardComposer::Observer {
public:
    void stageDone(CardComposer::Stage stage) override { stages.push_back(stage); }
    void objectStarting(const PictureObject&) override { ++objects; }
    bool keepGoing() override { return objects < 1; }

    std::vector<CardComposer::Stage> stages;
    int objects = 0;
};

// The photo is set up and two art objects are added. The second, at 500, 200 twips or 250, 100 in
// print, must never be drawn because the observer stops the run first.
TEST_F(CardComposerTest, TheObserverHearsEachStageAndCanStop) {
    photo.PhotoInProcess = writePhoto({80, 40}, 30);
    setup.ScreenPhotoWidth = 40;
    setup.ScreenPhotoHeight = 20;
    addArt(1, writeArt(Qt::green, QRect(0, 0, 20, 20)), QRect(0, 0, 40, 40));
    addArt(2, env.path(QStringLiteral("Graphics/arts.bmp")), QRect(500, 200, 40, 40));
    StopAfterFirstObject observer;
    const QImage card =
        CardComposer(setup, photo, objects).compose(CardComposer::Resolution::Print, observer);
    using Stage = CardComposer::Stage;
    // Exactly these four stages are reported, in this order, and none after the photo is placed,
    // because the observer stops the run during the objects.
    EXPECT_EQ(observer.stages, (std::vector<Stage>{Stage::TemplateLoaded, Stage::MaskLoaded,
                                                   Stage::PhotoLoaded, Stage::PhotoPlaced}));
    EXPECT_EQ(observer.objects, 1);
    // The first art is drawn at the card's corner, while the second art's place at 255, 105 keeps
    // the frame colour.
    EXPECT_EQ(at(card, 5, 5), qRgb(0, 255, 0));
    EXPECT_EQ(at(card, 255, 105), frameColour);
}

TEST_F(CardComposerTest, AtScreenResolutionTheScreenFilesAreUsed) {
    photo.PhotoInProcess = writePhoto({80, 40}, 30);
    setup.ScreenPhotoWidth = 40;
    setup.ScreenPhotoHeight = 20;
    photo.ViewableBitmapLeft = 4;
    // At screen resolution the photo offset is used unscaled, and the card matches the 40 x 20
    // screen size rather than the print size.
    const QImage card =
        CardComposer(setup, photo, objects).compose(CardComposer::Resolution::Screen);
    // The photo is scaled from 80 to 40, so its edge at 30 becomes 15.
    ASSERT_EQ(card.size(), QSize(40, 20));
    // The photo's edge at 15 lies at 10 + 15 - 4 = 21.
    EXPECT_EQ(at(card, 19, 10), qRgb(255, 0, 0));
    EXPECT_EQ(at(card, 23, 10), qRgb(0, 0, 255));
    // Column 9 is left of the screen hole, which starts at 10, so it keeps the frame colour.
    EXPECT_EQ(at(card, 9, 10), frameColour);
}

TEST_F(CardComposerTest, TheSetUpOfASavedCardIsWhatTheEditorShows) {
    photo.PhotoInProcess = writePhoto({80, 40}, 30);
    photo.ZoomFactor = 20;
    photo.RotationFactor = 90;
    // An empty layout name derives the setup from the frame alone; ZoomFactor 20 against a default
    // of 10 means twice, and 90 degrees swaps the photo's shown width and height.
    PrintSetup derived = PrintSetupOf(frame, QString(), photo);
    EXPECT_EQ(derived.PrintTemplateFile, frame);
    EXPECT_EQ(QSize(derived.ScreenCardWidth, derived.ScreenCardHeight), QSize(600, 300));
    EXPECT_EQ(QSize(derived.ScreenHoleWidth, derived.ScreenHoleHeight), screenHole.size());
    // Fitted to the hole 40 x 20, zoomed twice, turned.
    EXPECT_EQ(QSize(derived.ScreenPhotoWidth, derived.ScreenPhotoHeight), QSize(40, 80));

    // A frame of a layout keeps the layout's card area, shortened to the picture's proportions.
    derived = PrintSetupOf(frame, QStringLiteral("F1TST"), photo);
    // The height is half the width, as the 600 x 300 card's proportions ask, and 6975 / 2 = 3487.5
    // becomes 3488.
    EXPECT_EQ(QSize(derived.ScreenCardWidth, derived.ScreenCardHeight), QSize(6975, 3488));

    // A photo path that does not exist gives a setup without a photo.
    photo.PhotoInProcess = env.path(QStringLiteral("gone.png"));
    EXPECT_FALSE(PrintSetupOf(frame, QString(), photo).hasPhoto());
    // Rewriting the frame without a hole gives no hole, and therefore no photo, even though the
    // photo file exists again.
    writeFrame(QRect());
    photo.PhotoInProcess = env.path(QStringLiteral("photo.png"));
    derived = PrintSetupOf(frame, QString(), photo);
    EXPECT_FALSE(derived.hasHole());
    EXPECT_FALSE(derived.hasPhoto());
}

// One text-fitting case: a name that becomes the test-name suffix, and the scale passed to
// FittedFont and fontOf.
struct Fitting {
    const char* name;
    double scale;
};

class TextFitting : public ::testing::TestWithParam<Fitting> {};

// Grown until the lines fill the box, and no further than one step past it; a line too wide
// shrinks the font until it fits. At a small scale a point may not change the drawn size, so
// the steps grow until it does.
TEST_P(TextFitting, GrowsToTheBoxThenShrinksToTheWidestLine) {
    // Both lines are fitted: "ab" and "c" at 4 points in a 1000-wide box that is 2400 scaled units
    // high, so height is the limit and width is not.
    const double scale = GetParam().scale;
    PictureObject text;
    text.Text = std::make_shared<TextLines>(QStringList{QStringLiteral("ab"), QStringLiteral("c")});
    text.Font = std::make_shared<CardFont>(CardFont{QStringLiteral("DejaVu Sans"), 4});
    const QRectF tall(0, 0, 1000, 2400 * scale);
    const QFont grown = TextDrawing::FittedFont(text, tall, scale);
    // Line height is rounded up, so two lines of the grown font must reach the box's height.
    const double lineHeight = std::ceil(QFontMetricsF(grown).height());
    EXPECT_GE(2 * lineHeight, tall.height());
    QFont smaller = grown;
    // One step down is 20 scaled units, at least one pixel: 10 pixels at scale 0.5, and
    // lround(0.5) = 1 pixel at 1/40. At that smaller size two lines must fall short, proving the
    // growth stopped within one step.
    smaller.setPixelSize(grown.pixelSize() - std::max(1, int(std::lround(20 * scale))));
    EXPECT_LT(2 * std::ceil(QFontMetricsF(smaller).height()), tall.height());

    // A much wider third line and a 40-point size make width the limit, not height.
    text.Text->Add(QStringLiteral("a much longer third line"));
    text.Font->Size = 40;
    const QRectF narrow(0, 0, 3000 * scale, 20000 * scale);
    const QFont shrunk = TextDrawing::FittedFont(text, narrow, scale);
    EXPECT_LE(QFontMetricsF(shrunk).horizontalAdvance(QStringLiteral("a much longer third line")),
              narrow.width());
    // The fitted size must be below the unfitted size that fontOf gives for the same font and
    // scale, so shrinking happened.
    EXPECT_LT(shrunk.pixelSize(), TextDrawing::fontOf(*text.Font, scale).pixelSize());
}

INSTANTIATE_TEST_SUITE_P(CardComposer, TextFitting,
                         ::testing::Values(Fitting{"Print", 0.5}, Fitting{"Thumbnail", 1.0 / 40}),
                         [](const ::testing::TestParamInfo<Fitting>& info) {
                             // Parameter names Print and Thumbnail become the test name suffixes.
                             return std::string(info.param.name);
                         });

} // namespace
