/*
 * Tests the painted pieces of the editor by measuring their pixels, not by comparing with stored
 * pictures. tones averages lightness, its variance and HSL saturation over the fully opaque pixels
 * of an area, and plain turns pixmaps into ARGB32 images so that equality is compared pixel by
 * pixel in one format. Most pieces are painted at a device pixel ratio of 2, so each physical size
 * is twice its logical one. The checks are loose bounds on brightness, colour and spread, so a new
 * design passes as long as it keeps these relations.
 */
#include "screens/editor/EditorArt.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>
#include <vector>

namespace {

using EditorArt::Tool;

// At this ratio one logical pixel is two physical ones.
constexpr qreal ratio = 2;
// The four tool buttons checked in both button tests.
const Tool tools[] = {Tool::Delete, Tool::Undo, Tool::Help, Tool::Exit};

// Lightness and saturation of the opaque pixels of an image, or of a part of it.
struct Tones {
    // count is the number of fully opaque pixels that the averages are taken over.
    int count = 0;
    double lightness = 0, lightnessVariance = 0, saturation = 0;
};

Tones tones(const QImage& image, const QRect& part) {
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32);
    Tones result;
    double sum = 0, squares = 0, saturation = 0;
    for (int y = part.top(); y <= part.bottom(); ++y) {
        for (int x = part.left(); x <= part.right(); ++x) {
            const QColor colour = pixels.pixelColor(x, y);
            // Partly transparent pixels, such as anti-aliased edges, are left out of every
            // average.
            if (colour.alpha() == 255) {
                ++result.count;
                sum += colour.lightness();
                squares += colour.lightness() * colour.lightness();
                saturation += colour.hslSaturation();
            }
        }
    }
    // With no opaque pixel the averages stay zero instead of dividing by zero.
    if (result.count > 0) {
        result.lightness = sum / result.count;
        // Variance is the mean of squares less the square of the mean: lightness 100 and 200 give
        // 25000 - 150 * 150 = 2500.
        result.lightnessVariance = squares / result.count - result.lightness * result.lightness;
        result.saturation = saturation / result.count;
    }
    return result;
}

Tones tones(const QImage& image) {
    return tones(image, image.rect());
}

// Converting both sides to one format makes QImage equality compare pixels, not formats.
QImage plain(const QPixmap& pixmap) {
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
}

TEST(EditorArt, EveryPieceHasItsLogicalSizeAndIsPaintedAtTheRatio) {
    const QSize panel(267, 100), bar(200, 18);
    std::vector<std::pair<QPixmap, QSize>> pieces{
        {EditorArt::background(EditorArt::windowSize, ratio), EditorArt::windowSize},
        {EditorArt::starBar(EditorArt::starBarArea.size(), ratio), EditorArt::starBarArea.size()},
        {EditorArt::scrollCell(1, EditorArt::scrollCellSize, ratio), EditorArt::scrollCellSize},
        {EditorArt::scrollsSheet(EditorArt::scrollCellSize, ratio),
         QSize(EditorArt::scrollCellSize.width(), EditorArt::scrollCellSize.height() * 4)},
        {EditorArt::loadingPanel(panel, ratio), panel},
        {EditorArt::progressBar(bar, 42, ratio), bar},
        {EditorArt::handle(Qt::gray, ratio), EditorArt::handleSize},
        {EditorArt::photoPointer(ratio).picture, EditorArt::pointerSize},
        {EditorArt::photoDragPointer(ratio).picture, EditorArt::pointerSize},
    };
    // Task buttons 0 to 4 are the five valid ones; 5 and -1 give null pixmaps in the next test.
    for (int task = 0; task < 5; ++task) {
        pieces.emplace_back(EditorArt::taskButton(task, false, ratio), EditorArt::taskButtonSize);
    }
    for (Tool tool : tools) {
        pieces.emplace_back(EditorArt::toolButton(tool, true, ratio), EditorArt::toolButtonSize);
    }
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        SCOPED_TRACE(i);
        const auto& [pixmap, logical] = pieces[i];
        // The logical size comes back through deviceIndependentSize, and the physical size is
        // twice it.
        EXPECT_EQ(pixmap.deviceIndependentSize().toSize(), logical);
        EXPECT_EQ(pixmap.size(), logical * 2);
        // A piece with no opaque pixel at all would have painted nothing.
        EXPECT_GT(tones(pixmap.toImage()).count, 0);
    }
}

TEST(EditorArt, ButtonsDifferFromEachOtherAndPressedLooksAreDarker) {
    std::vector<std::pair<QPixmap, QPixmap>> buttons;
    for (int task = 0; task < 5; ++task) {
        buttons.emplace_back(EditorArt::taskButton(task, false, ratio),
                             EditorArt::taskButton(task, true, ratio));
    }
    for (Tool tool : tools) {
        buttons.emplace_back(EditorArt::toolButton(tool, false, ratio),
                             EditorArt::toolButton(tool, true, ratio));
    }
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        SCOPED_TRACE(i);
        const QImage normal = plain(buttons[i].first);
        const QImage pressed = plain(buttons[i].second);
        EXPECT_NE(normal, pressed);
        // Pressed must be more than 10 lightness levels darker on average, not just different.
        EXPECT_LT(tones(pressed).lightness, tones(normal).lightness - 10);
        // Each normal button is compared with every later one, so no two of the nine look alike.
        for (std::size_t other = i + 1; other < buttons.size(); ++other) {
            EXPECT_NE(normal, plain(buttons[other].first)) << other;
        }
    }
    EXPECT_TRUE(EditorArt::taskButton(5, false, ratio).isNull());
    EXPECT_TRUE(EditorArt::taskButton(-1, true, ratio).isNull());
}

TEST(EditorArt, GreyedScrollCellsAreGreyerAndTheSheetStacksTheCells) {
    const QSize cell = EditorArt::scrollCellSize;
    // Cells 0 and 2 are the greyed looks of cells 1 and 3, with under half their saturation.
    for (int greyed : {0, 2}) {
        SCOPED_TRACE(greyed);
        const QImage off = plain(EditorArt::scrollCell(greyed, cell, ratio));
        const QImage on = plain(EditorArt::scrollCell(greyed + 1, cell, ratio));
        EXPECT_NE(off, on);
        EXPECT_LT(tones(off).saturation, tones(on).saturation / 2);
    }
    EXPECT_NE(plain(EditorArt::scrollCell(1, cell, ratio)),
              plain(EditorArt::scrollCell(3, cell, ratio)));

    const QImage sheet = plain(EditorArt::scrollsSheet(cell, ratio));
    const QSize physical = cell * ratio;
    // The sheet stacks cells 0 to 3 from the top, cell i starting at i times the physical cell
    // height.
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(sheet.copy(QRect(QPoint(0, i * physical.height()), physical)),
                  plain(EditorArt::scrollCell(i, cell, ratio)));
    }
    // Only four cells exist, so cell 4 is null.
    EXPECT_TRUE(EditorArt::scrollCell(4, cell, ratio).isNull());
}

TEST(EditorArt, BackgroundIsLivelyButCalmUnderTheCard) {
    // Painted at ratio 1, pixel coordinates are logical ones and match the card rectangles below.
    const QImage background = plain(EditorArt::background(EditorArt::windowSize, 1));
    const Tones whole = tones(background);
    // The background must cover the whole window without any transparent pixel.
    ASSERT_EQ(whole.count, background.width() * background.height());
    EXPECT_GT(whole.lightnessVariance, 4);
    // Where the landscape and the portrait card lie.
    for (const QRect card : {QRect(160, 73, 465, 233), QRect(213, 58, 167, 340)}) {
        SCOPED_TRACE(card.width());
        // Under either card the lightness must vary less than a third as much as over the whole
        // window.
        EXPECT_LT(tones(background, card).lightnessVariance, whole.lightnessVariance / 3);
    }
    // Painted for another window size, the same design is scaled, not cut.
    const QImage shrunk =
        plain(EditorArt::background(EditorArt::windowSize * 2, 1))
            .scaled(background.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    double difference = 0;
    for (int y = 0; y < background.height(); ++y) {
        for (int x = 0; x < background.width(); ++x) {
            difference += std::abs(shrunk.pixelColor(x, y).lightness() -
                                   background.pixelColor(x, y).lightness());
        }
    }
    EXPECT_LT(difference / whole.count, 3);
}

TEST(EditorArt, ProgressBarFillsWithThePercentageAndClampsIt) {
    const QSize bar(200, 18);
    const auto darkPixels = [&](int percent) {
        const QImage picture = plain(EditorArt::progressBar(bar, percent, ratio));
        int count = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                // A pixel counts as dark below lightness 128; more percent must give more dark
                // pixels.
                count += picture.pixelColor(x, y).lightness() < 128;
            }
        }
        return count;
    };
    EXPECT_LT(darkPixels(0), darkPixels(42));
    EXPECT_LT(darkPixels(42), darkPixels(100));
    // Values past 100 or below 0 paint exactly as 100 and 0.
    EXPECT_EQ(plain(EditorArt::progressBar(bar, 150, ratio)),
              plain(EditorArt::progressBar(bar, 100, ratio)));
    EXPECT_EQ(plain(EditorArt::progressBar(bar, -5, ratio)),
              plain(EditorArt::progressBar(bar, 0, ratio)));
}

TEST(EditorArt, HandleHasTheFillInsideAOnePixelDarkEdge) {
    for (const QColor fill : {QColor(128, 128, 128), QColor(Qt::white), QColor(0xE8, 0x3E, 0x6C)}) {
        SCOPED_TRACE(fill.name().toStdString());
        const QImage handle = plain(EditorArt::handle(fill, ratio));
        // One logical pixel is two physical ones at this ratio.
        for (const QPoint edge : {QPoint(0, 0), QPoint(1, 6), QPoint(12, 13), QPoint(7, 12)}) {
            EXPECT_LT(handle.pixelColor(edge).lightness(), 60) << edge.x() << "," << edge.y();
        }
        for (const QPoint inside : {QPoint(2, 2), QPoint(7, 7), QPoint(11, 11)}) {
            // Inside, the fill colour is painted exactly, with no shading.
            EXPECT_EQ(handle.pixelColor(inside), fill) << inside.x() << "," << inside.y();
        }
    }
}

TEST(EditorArt, DragOutlineShowsOnAnyCardAndStaysInItsArea) {
    const QRect area(10, 10, 60, 40);
    // White, black and mid grey cards check that the outline contrasts with light and dark alike.
    for (const QColor card : {QColor(Qt::white), QColor(Qt::black), QColor(128, 128, 128)}) {
        SCOPED_TRACE(card.name().toStdString());
        QImage picture(80, 60, QImage::Format_ARGB32);
        picture.fill(card);
        QPainter painter(&picture);
        EditorArt::paintDragOutline(painter, area);
        painter.end();
        int standOut = 0, outside = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                const QColor colour = picture.pixelColor(x, y);
                if (colour != card) {
                    outside += !area.contains(x, y);
                    standOut += std::abs(colour.lightness() - card.lightness()) > 70;
                }
            }
        }
        // More than width plus height pixels, 100 here, must differ from the card by over 70
        // lightness, and none may lie outside the area.
        EXPECT_GT(standOut, area.width() + area.height());
        EXPECT_EQ(outside, 0);
    }
}

TEST(EditorArt, PointersActAtAPointOfTheHandInsideThePicture) {
    EditorArt::Pointer (*const pointers[])(qreal) = {EditorArt::photoPointer,
                                                     EditorArt::photoDragPointer};
    for (const qreal at : {1.0, 2.0}) {
        for (const auto make : pointers) {
            const EditorArt::Pointer pointer = make(at);
            const QRect logical(QPoint(0, 0), pointer.picture.deviceIndependentSize().toSize());
            // The hot spot is in logical pixels, so it is checked against the logical size and
            // scaled by the ratio to find its physical pixel.
            EXPECT_TRUE(logical.contains(pointer.hotSpot));
            const QImage picture = plain(pointer.picture);
            // The pixel under the hot spot must be fully opaque, part of the drawn hand.
            EXPECT_EQ(picture.pixelColor(pointer.hotSpot * at).alpha(), 255);
        }
        EXPECT_NE(plain(EditorArt::photoPointer(at).picture),
                  plain(EditorArt::photoDragPointer(at).picture));
    }
}

} // namespace
