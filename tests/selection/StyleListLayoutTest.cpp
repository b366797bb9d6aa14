/*
 * Checks the geometry, in twips, that StyleListLayout gives a list of style names. It covers row
 * tops and heights, the extra lines that long names wrap into, which row a click picks, how styles
 * past the ninth move to a second page, and the rectangles that catch clicks on each page. Every
 * layout uses the same label font and the fixed next-page arrow top, and font substitutes are
 * installed first so that text is measured with them.
 */
#include "screens/selection/StyleListLayout.h"

#include "core/Twips.h"
#include "platform/FontSystem.h"
#include "screens/selection/SelectionFonts.h"

#include <QFontMetrics>
#include <gtest/gtest.h>

namespace {

// Top of the next-page arrow in twips. The first page's click catcher must end just above it.
constexpr int arrowTop = 6150;
// Wider than WrapWidth in the label font, as asserted below, so it takes one extra line.
const QString longName = QStringLiteral("Rainbow Sprinkles and Streamers");
// Needs two extra lines.
const QString veryLongName = QStringLiteral("Rainbow Sprinkles, Streamers and Party Hats for All");

// Names "Style 0", "Style 1" and so on, each short enough for one line.
QStringList names(int count) {
    QStringList list;
    for (int i = 0; i < count; ++i) {
        list.append(QStringLiteral("Style %1").arg(i));
    }
    return list;
}

class StyleListLayoutTest : public ::testing::Test {
protected:
    void SetUp() override { FontSystem::installSubstitutes(); }

    StyleListLayout layoutOf(const QStringList& list) const {
        // lineHeight uses the same font, so the extra height the tests expect matches what the
        // layout measured.
        return StyleListLayout(list, SelectionFonts::styleLabels(true), arrowTop);
    }
    int lineHeight() const {
        // One text line in twips, converted from the font's pixel height. Each wrapped line adds
        // this much to a row.
        return Twips::fromPixels(QFontMetrics(SelectionFonts::styleLabels(true)).height());
    }
};

} // namespace

TEST_F(StyleListLayoutTest, ShortNamesStandOneRowPitchApart) {
    const StyleListLayout layout = layoutOf(names(5));
    ASSERT_EQ(layout.count(), 5);
    for (int row = 0; row < 5; ++row) {
        // Row n starts at FirstRowTop + n*RowPitch, so row 3 starts at FirstRowTop + 3*RowPitch.
        EXPECT_EQ(layout.row(row).top,
                  StyleListLayout::FirstRowTop + row * StyleListLayout::RowPitch);
        EXPECT_EQ(layout.row(row).height, StyleListLayout::RowHeight);
    }
}

TEST_F(StyleListLayoutTest, ALongNameGrowsByTheLinesItNeedsAndPushesTheLaterRowsDown) {
    // Guards the premise: if longName fitted on one line, the wrap checks below would prove
    // nothing.
    ASSERT_GT(QFontMetrics(SelectionFonts::styleLabels(true)).horizontalAdvance(longName),
              Twips::toPixels(StyleListLayout::WrapWidth));
    QStringList list = names(4);
    list[1] = longName;
    list[2] = veryLongName;
    const StyleListLayout layout = layoutOf(list);
    const int line = lineHeight();

    EXPECT_EQ(layout.row(1).height, StyleListLayout::RowHeight + line);
    // Extra lines also push later rows down. Row 2 starts RowPitch + one line below row 1, and row
    // 3 starts RowPitch + two lines below row 2.
    EXPECT_EQ(layout.row(2).top, layout.row(1).top + StyleListLayout::RowPitch + line);
    EXPECT_EQ(layout.row(2).height, StyleListLayout::RowHeight + 2 * line);
    EXPECT_EQ(layout.row(3).top, layout.row(2).top + StyleListLayout::RowPitch + 2 * line);
}

TEST_F(StyleListLayoutTest, ClicksChooseTheLastRowWhoseTopIsAtOrAboveThem) {
    QStringList list = names(6);
    list[1] = longName;
    const StyleListLayout layout = layoutOf(list);
    // A point 10 twips into row 1's wrapped line, still above row 2.
    const int secondLineOfRow1 = layout.row(1).top + StyleListLayout::RowHeight + 10;
    ASSERT_LT(secondLineOfRow1, layout.row(2).top);

    // false selects the first page. Any y above row 1's top, including 0, maps to row 0, and a y
    // far past the end maps to the last row, 5.
    EXPECT_EQ(layout.rowAt(false, 0), 0);
    EXPECT_EQ(layout.rowAt(false, layout.row(1).top - 1), 0);
    EXPECT_EQ(layout.rowAt(false, layout.row(1).top), 1);
    EXPECT_EQ(layout.rowAt(false, secondLineOfRow1), 1);
    EXPECT_EQ(layout.rowAt(false, layout.row(2).top), 2);
    EXPECT_EQ(layout.rowAt(false, 99999), 5);
}

TEST_F(StyleListLayoutTest, TheSecondPageHoldsTheStylesBeyondNine) {
    struct Case {
        int styles;
        bool secondPage;
        int lastFirstPageRow;
    };
    // Nine rows fit on the first page. With 8 or 9 styles there is no second page and the last
    // first-page row is 7 or 8. From 10 styles on, the first page ends at row 8. count never
    // exceeds MaximumStyles.
    for (const Case& c : {Case{8, false, 7}, Case{9, false, 8}, Case{10, true, 8},
                          Case{18, true, 8}, Case{19, true, 8}}) {
        const StyleListLayout layout = layoutOf(names(c.styles));
        EXPECT_EQ(layout.hasSecondPage(), c.secondPage) << c.styles;
        EXPECT_EQ(layout.lastFirstPageRow(), c.lastFirstPageRow) << c.styles;
        EXPECT_EQ(layout.count(), std::min(c.styles, StyleListLayout::MaximumStyles)) << c.styles;
    }
}

TEST_F(StyleListLayoutTest, TheSecondPageStartsItsRowsAtTheTopOfThePage) {
    QStringList list = names(14);
    list[3] = longName;
    const StyleListLayout layout = layoutOf(list);
    // Row 9 opens the second page at SecondPageFirstTop, unaffected by row 3's extra line on page
    // one. Rows 10–13 follow at plain RowPitch.
    EXPECT_EQ(layout.row(9).top, StyleListLayout::SecondPageFirstTop);
    EXPECT_EQ(layout.row(13).top,
              StyleListLayout::SecondPageFirstTop + 4 * StyleListLayout::RowPitch);

    // On the second page (true), y 0 picks its first row, 9, and a large y picks its last, 13. On
    // the first page, a large y stops at row 8.
    EXPECT_EQ(layout.rowAt(true, 0), 9);
    EXPECT_EQ(layout.rowAt(true, layout.row(11).top), 11);
    EXPECT_EQ(layout.rowAt(true, 99999), 13);
    EXPECT_EQ(layout.rowAt(false, 99999), 8);

    // The catcher takes the width passed in, here 2295 twips, and starts at x 0.
    const QRect second = layout.secondPageCatcher(2295);
    EXPECT_EQ(second, QRect(0, StyleListLayout::SecondPageFirstTop, 2295,
                            layout.row(13).top + layout.row(13).height));
}

TEST_F(StyleListLayoutTest, TheFirstPageCatcherStopsAtTheNextPageArrow) {
    const StyleListLayout few = layoutOf(names(3));
    // The catcher starts 60 twips above the first row, spans RowWidth from RowLeft, and reaches
    // the bottom of the last row.
    EXPECT_EQ(few.firstPageCatcher(),
              QRect(StyleListLayout::RowLeft, StyleListLayout::FirstRowTop - 60,
                    StyleListLayout::RowWidth,
                    few.row(2).top + few.row(2).height - (StyleListLayout::FirstRowTop - 60)));

    QStringList crowded = names(12);
    crowded[0] = veryLongName;
    crowded[4] = veryLongName;
    const StyleListLayout full = layoutOf(crowded);
    // Two very long names push row 8's bottom past the arrow, so the catcher is cut off at
    // arrowTop. QRect::bottom() is top + height - 1, hence the +1.
    ASSERT_GT(full.row(8).top + full.row(8).height, arrowTop);
    EXPECT_EQ(full.firstPageCatcher().bottom() + 1, arrowTop);
    // An empty list gives an empty catcher.
    EXPECT_TRUE(layoutOf({}).firstPageCatcher().isEmpty());
}
