/*
 * Google Test checks for ImagingView, run by grabbing the window it sits in and sampling pixels
 * against solid colours. The fixture gives every test the same red 100 x 60 window holding a 40 x
 * 20 view at (10, 10). Each test feeds an image and settings through view->control(), then reads
 * the result with screen(). PaintCounter counts the view's paint events, to check that Repaint
 * draws at once.
 */
#include "platform/widgets/ImagingView.h"

#include <QEvent>
#include <QPalette>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

constexpr QRgb background = 0xFFFF0000; // the parent's red shows wherever the view draws nothing

// RGB32 keeps every pixel opaque, so pixel() can be compared directly with the 0xFF... constants
// used below.
QImage solid(int width, int height, QRgb colour) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    // Returning false lets each paint event still reach the view, so counting never stops it
    // drawing.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++paints;
        }
        return false;
    }
};

// A red window with a 40 x 20 view at (10, 10).
class ImagingViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        window.resize(100, 60);
        // Without auto-fill the window would not paint its palette colour, and grab() would not
        // show red where the view leaves gaps.
        window.setAutoFillBackground(true);
        QPalette palette = window.palette();
        palette.setColor(QPalette::Window, QColor::fromRgb(background));
        window.setPalette(palette);
        view = new ImagingView(&window);
        view->setGeometry(10, 10, 40, 20);
    }

    // The window as it is drawn on the screen.
    QImage screen() { return window.grab().toImage().convertToFormat(QImage::Format_RGB32); }

    QWidget window;
    ImagingView* view = nullptr;
};

TEST_F(ImagingViewTest, ShowsTheImageAtTheTopLeftAndNothingWhenEmpty) {
    // (20, 15) lies inside the view, yet it shows red because no image has been set.
    EXPECT_EQ(screen().pixel(20, 15), background);

    view->control().setImage(solid(30, 20, 0xFF0000FF));

    const QImage shown = screen();
    // The 30 x 20 image covers window x 10..39 and y 10..29, so (39, 29) is its last pixel and
    // (40, 10) lies just past it.
    EXPECT_EQ(shown.pixel(10, 10), 0xFF0000FF);
    EXPECT_EQ(shown.pixel(39, 29), 0xFF0000FF);
    EXPECT_EQ(shown.pixel(40, 10), background);
    EXPECT_EQ(shown.pixel(9, 9), background);
}

TEST_F(ImagingViewTest, TellsTheControlTheSizeOfItsDisplay) {
    view->control().setImage(solid(80, 80, 0xFF00FF00));
    view->control().setDisplayFit(ImagingControl::DisplayFit::Shrink);

    // Shrinking 80 x 80 into 40 x 20 scales by 20/80, giving a 20 x 20 view. After the view is
    // resized to 60 x 60 the scale is 60/80, giving 60, and window (69, 49) is view (59, 39),
    // still inside the image.
    EXPECT_EQ(view->control().displaySize(), QSize(40, 20));
    EXPECT_EQ(view->control().ViewWidth(), 20);
    EXPECT_EQ(view->control().ViewHeight(), 20);

    view->resize(60, 60);
    EXPECT_EQ(view->control().ViewWidth(), 60);
    const QImage shown = screen();
    EXPECT_EQ(shown.pixel(69, 49), 0xFF00FF00);
}

TEST_F(ImagingViewTest, TransparentColourLetsTheParentShowThrough) {
    QImage letter = solid(40, 20, 0xFFFFFFFF);
    for (int x = 5; x < 10; ++x) {
        letter.setPixel(x, 5, 0xFF000000);
    }
    view->control().setImage(letter);

    EXPECT_EQ(screen().pixel(12, 12), 0xFFFFFFFF);

    // (12, 12) is image (2, 2), which is white. The black stroke at image (7, 5), window (17, 15),
    // must stay visible.
    view->control().setUseTransparentColor(true);

    const QImage shown = screen();
    EXPECT_EQ(shown.pixel(12, 12), background);
    EXPECT_EQ(shown.pixel(17, 15), 0xFF000000);
}

TEST_F(ImagingViewTest, ViewOffsetsScrollTheImage) {
    QImage halves = solid(40, 20, 0xFF00FF00);
    for (int y = 0; y < 20; ++y) {
        for (int x = 20; x < 40; ++x) {
            halves.setPixel(x, y, 0xFF0000FF);
        }
    }
    view->control().setImage(halves);

    // A left offset of 20 puts image column 20 at view column 0. A top offset of -5 leaves view
    // rows 0..4 empty. Window (35, 20) maps to image column 45, past the 40-pixel width.
    view->control().setViewLeft(20);
    view->control().setViewTop(-5);

    const QImage shown = screen();
    EXPECT_EQ(shown.pixel(10, 15), 0xFF0000FF); // the right half now starts the view
    EXPECT_EQ(shown.pixel(35, 20), background); // past the image's right edge
    EXPECT_EQ(shown.pixel(15, 12), background); // above its top
}

TEST_F(ImagingViewTest, ChangesToTheImageAreShown) {
    view->control().setImage(solid(40, 20, 0xFF0000FF));
    EXPECT_EQ(screen().pixel(20, 20), 0xFF0000FF);

    view->control().Fill(QColor(255, 255, 0));

    EXPECT_EQ(screen().pixel(20, 20), 0xFFFFFF00);
}

TEST_F(ImagingViewTest, BorderFramesTheImageInsideIt) {
    view->control().setImage(solid(40, 20, 0xFF00FF00));

    view->setBorderVisible(true);

    const QImage shown = screen();
    // The border takes one pixel on each side, so 40 x 20 becomes 38 x 18 and the image starts at
    // (11, 11).
    EXPECT_EQ(view->control().displaySize(), QSize(38, 18));
    EXPECT_EQ(shown.pixel(10, 10), view->palette().color(QPalette::WindowText).rgb());
    EXPECT_EQ(shown.pixel(49, 29), view->palette().color(QPalette::WindowText).rgb());
    EXPECT_EQ(shown.pixel(11, 11), 0xFF00FF00);
}

TEST_F(ImagingViewTest, RepaintDrawsAtOnce) {
    window.show();
    // Only an exposed window takes paint events, so without this wait Repaint could not be
    // counted.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    PaintCounter counter;
    view->installEventFilter(&counter);
    view->control().setImage(solid(40, 20, 0xFF0000FF));
    const int before = counter.paints;

    view->control().Repaint();

    EXPECT_EQ(counter.paints, before + 1);
    window.hide();
}

// An enlarged interface: where the picture has fewer pixels than the view covers, the view asks
// for the same picture at its device size and shows that, or enlarges its own when none comes.
TEST_F(ImagingViewTest, AsksForASharperPictureWhereItsOwnHasTooFewPixels) {
    view->control().setDisplayFit(ImagingControl::DisplayFit::Stretch);
    view->control().setImage(solid(20, 10, 0xFF0000FF));
    QList<QSize> asked;
    bool answer = true;
    view->setSharperPicture([&](const QSize& pixels) {
        asked.append(pixels);
        return answer ? solid(pixels.width(), pixels.height(), 0xFF00FF00) : QImage();
    });
    // With a ratio of 2, the request is 80 x 40, and the sample at device (60, 40) is logical (30,
    // 20), which is view (20, 10).
    const qreal ratio = window.devicePixelRatioF();
    EXPECT_EQ(screen().pixel(QPointF(QPointF(30, 20) * ratio).toPoint()), 0xFF00FF00);
    EXPECT_EQ(asked, QList<QSize>{QSize(40, 20) * ratio});

    // An empty answer makes the view enlarge its own blue picture instead.
    answer = false;
    view->control().setImage(solid(20, 10, 0xFF0000FF));
    EXPECT_EQ(screen().pixel(QPointF(QPointF(30, 20) * ratio).toPoint()), 0xFF0000FF);

    asked.clear();
    // This image already has device-size pixels, so no sharper picture should be requested.
    view->control().setImage(solid(qRound(40 * ratio), qRound(20 * ratio), 0xFFFFFF00));
    EXPECT_EQ(screen().pixel(QPointF(QPointF(30, 20) * ratio).toPoint()), 0xFFFFFF00);
    EXPECT_TRUE(asked.isEmpty());
}

} // namespace
