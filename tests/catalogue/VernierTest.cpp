#include "tests/common/TestSupport.h"
#include "tools/disc-builder/art/TestPattern.h"

#include <QDir>
#include <QPainter>
#include <cmath>
#include <gtest/gtest.h>
#include <optional>

namespace {

using TestPattern::Edge;

// The printer's 1/32 inch: the sheet is printed at 300 dots per inch.
constexpr double printed32nd = 300.0 / 32;

// A printout as the eye sees it: which pixels are ink.
class Printout {
public:
    explicit Printout(const QImage& image) : image(image) {}

    // A point given as (depth across an edge, place along it): x, y for the left and right
    // edges, y, x for the top and bottom ones.
    bool dark(bool vertical, int depth, int along) const {
        const int x = vertical ? depth : along;
        const int y = vertical ? along : depth;
        return image.rect().contains(x, y) && qGray(image.pixel(x, y)) < 140;
    }

    // The centres of the dark runs of about a mark's length along the line at depth.
    QList<double> markRuns(bool vertical, int depth) const {
        const int length = vertical ? image.height() : image.width();
        QList<double> centres;
        int start = -1;
        for (int along = 0; along <= length; ++along) {
            const bool ink = along < length && dark(vertical, depth, along);
            if (ink && start < 0) {
                start = along;
            } else if (!ink && start >= 0) {
                const int run = along - start;
                if (run >= 0.7 * TestPattern::MarkLength && run <= 1.4 * TestPattern::MarkLength) {
                    centres << (start + along) / 2.0;
                }
                start = -1;
            }
        }
        return centres;
    }

    // The centre of a mark lying within two pixels of depth (and near along, when given).
    std::optional<double> markNear(bool vertical, double depth,
                                   std::optional<double> along = std::nullopt) const {
        for (int d = int(std::floor(depth)) - 2; d <= int(std::floor(depth)) + 1; ++d) {
            for (double centre : markRuns(vertical, d)) {
                if (!along || std::abs(centre - *along) < TestPattern::MarkPitch / 3.0) {
                    return centre;
                }
            }
        }
        return std::nullopt;
    }

private:
    QImage image;
};

// What a person reads at one edge of a printed card whose perforation lies at perforation
// (an x for the left and right edges, a y for the top and bottom): the mark the perforation runs
// along, counted back along the stairs to the edge's first mark, and that mark's number. None
// when the perforation runs along no mark.
std::optional<int> readEdge(const Printout& printout, Edge edge, double perforation) {
    const bool vertical = edge == Edge::Left || edge == Edge::Right;
    // The way from a mark to the one before it, which lies nearer the card's edge.
    const double outward = edge == Edge::Left || edge == Edge::Top ? -1 : 1;
    const std::optional<double> found = printout.markNear(vertical, perforation);
    if (!found) {
        return std::nullopt;
    }
    int mark = 0;
    while (printout.markNear(vertical, perforation + outward * (mark + 1) * TestPattern::Step,
                             *found - (mark + 1) * TestPattern::MarkPitch)) {
        ++mark;
    }
    return TestPattern::correction(edge, mark);
}

// Readings across (from the left and right edges) and down (top and bottom); the two edges of a
// pair must not disagree.
struct Reading {
    std::optional<int> across;
    std::optional<int> down;
};

std::optional<int> pairReading(std::optional<int> first, std::optional<int> second) {
    if (first && second && *first != *second) {
        return std::nullopt;
    }
    return first ? first : second;
}

Reading readCard(const Printout& printout, const QRectF& cell) {
    return {pairReading(readEdge(printout, Edge::Left, cell.left()),
                        readEdge(printout, Edge::Right, cell.right())),
            pairReading(readEdge(printout, Edge::Top, cell.top()),
                        readEdge(printout, Edge::Bottom, cell.bottom()))};
}

// The disc's test sheet printed into a cell of white card paper, shifted by (h, v)/32 inch.
QImage printShifted(const QImage& sheet, const QRectF& cell, int h, int v) {
    QImage paper((cell.size() + QSizeF(2 * cell.left(), 2 * cell.top())).toSize(),
                 QImage::Format_RGB32);
    paper.fill(Qt::white);
    QPainter p(&paper);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(cell.topLeft() + QPointF(h, v) * printed32nd, sheet);
    return paper;
}

TEST(Vernier, TheTestSheetReadsTheCardsOffsetBack) {
    const QImage sheet(QDir(BuiltDiscFolder()).filePath(QStringLiteral("Graphics/xpicture.jpg")));
    ASSERT_EQ(sheet.size(), QSize(TestPattern::Width, TestPattern::Height));
    const QRectF cell(200, 200, TestPattern::Width, TestPattern::Height);
    const QPoint shifts[] = {{0, 0},   {1, 0},   {0, -1},    {5, 3},    {-7, 2}, {3, -11},
                             {-4, -9}, {16, 16}, {-16, -16}, {12, -16}, {-1, 15}};
    for (const QPoint shift : shifts) {
        SCOPED_TRACE(testing::Message() << "h " << shift.x() << " v " << shift.y());
        const Printout printout(printShifted(sheet, cell, shift.x(), shift.y()));
        const Reading reading = readCard(printout, cell);
        ASSERT_TRUE(reading.across);
        ASSERT_TRUE(reading.down);
        EXPECT_EQ(*reading.across, -shift.x());
        EXPECT_EQ(*reading.down, -shift.y());
    }
}

// Halfway between two marks no mark lies under the perforation: the sheet does not pretend.
TEST(Vernier, BetweenTwoMarksThereIsNoReading) {
    const QImage sheet = TestPattern::paint();
    const QRectF cell(200, 200, TestPattern::Width, TestPattern::Height);
    const QImage paper = printShifted(sheet, cell, 0, 0);
    QImage shifted(paper.size(), QImage::Format_RGB32);
    shifted.fill(Qt::white);
    QPainter(&shifted).drawImage(QPointF(-3.5 * printed32nd, 0), paper);
    const Printout printout(shifted);
    EXPECT_FALSE(readEdge(printout, Edge::Left, cell.left()));
    EXPECT_FALSE(readEdge(printout, Edge::Right, cell.right()));
    EXPECT_TRUE(readEdge(printout, Edge::Top, cell.top()));
}

} // namespace
