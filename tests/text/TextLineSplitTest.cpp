/*
 * Table-driven checks for splitting the edit box's text into stored card lines, and for the small
 * text helpers. In the tables, | stands for the application's line-end marker, which marked() puts
 * in before comparing. The cases show that \r\r\n is a soft wrap, which keeps the line's trailing
 * space and adds no marker, while \r\n is a typed Enter, which ends the line with the marker.
 * Leading blanks are removed, and empty or blank-only lines are dropped at both ends but kept
 * inside as a bare marker.
 */
#include "screens/text/TextLineSplit.h"
#include "card/TextDrawing.h"
#include "core/AppState.h"

#include <gtest/gtest.h>

namespace {

// The line-end marker is written "|" in the tables.
QStringList marked(const QStringList& lines) {
    QStringList result;
    // Taken by value, so replace changes the copy and not the table.
    for (QString line : lines) {
        result.append(line.replace(QLatin1Char('|'), App().LineEndMarker));
    }
    return result;
}

// name also becomes the gtest case name through the naming lambda, so it must be a valid
// identifier.
struct SplitCase {
    const char* name;
    QString shown;
    QStringList expected;
};

class SplitShownTextTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitShownTextTest, StoresTheLinesAsShown) {
    EXPECT_EQ(TextLineSplit::SplitShownText(GetParam().shown).toList(),
              marked(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SplitShownTextTest,
    ::testing::Values(
        SplitCase{"OneLine", "Happy Birthday", {"Happy Birthday"}},
        SplitCase{
            "Wrapped", "Happy \r\r\nBirthday \r\r\nto you", {"Happy ", "Birthday ", "to you"}},
        SplitCase{"Enter", "Dear Anna,\r\nHappy Birthday", {"Dear Anna,|", "Happy Birthday"}},
        SplitCase{"EmptyLineInside", "One\r\n\r\nTwo", {"One|", "|", "Two"}},
        SplitCase{"EmptyLinesAtBothEnds", "\r\n\r\nHello\r\n\r\n", {"Hello|"}},
        SplitCase{"LeadingBlanks", "   first\r\n  second\r\nthird", {"first|", "second|", "third"}},
        SplitCase{"BlanksOnlyLineInside", "a\r\n   \r\nb", {"a|", "|", "b"}},
        SplitCase{"Ampersand", "Tom & Jerry", {"Tom & Jerry"}},
        SplitCase{"WrappedThenEnter", "long \r\r\nline\r\nnext", {"long ", "line|", "next"}},
        SplitCase{"Nothing", "", {}}, SplitCase{"OnlyBlanks", "    ", {}},
        SplitCase{"OnlyEnters", "\r\n\r\n", {}}),
    [](const ::testing::TestParamInfo<SplitCase>& info) { return info.param.name; });

struct TrimCase {
    const char* name;
    QStringList lines;
    QStringList expected;
};

class TrimTrailingEmptyLinesTest : public ::testing::TestWithParam<TrimCase> {};

TEST_P(TrimTrailingEmptyLinesTest, RemovesOnlyEmptyLastLines) {
    TextLines lines(marked(GetParam().lines));
    TextDrawing::TrimTrailingEmptyLines(lines);
    EXPECT_EQ(lines.toList(), marked(GetParam().expected));
}

// Lines of blanks, markers or \r\n count as empty and are cut from the end. A line with text keeps
// its own marker, and empty lines before text stay.
INSTANTIATE_TEST_SUITE_P(
    Cases, TrimTrailingEmptyLinesTest,
    ::testing::Values(TrimCase{"Blanks", {"a", "|", "  ", " \r\n|"}, {"a"}},
                      TrimCase{"KeepsTheLastMarker", {"a|"}, {"a|"}},
                      TrimCase{"KeepsEmptyLinesInside", {"", "b", " "}, {"", "b"}},
                      TrimCase{"AllEmpty", {"|", ""}, {}}, TrimCase{"None", {}, {}}),
    [](const ::testing::TestParamInfo<TrimCase>& info) { return info.param.name; });

TEST(TextDrawingTest, AmpersandsAndMarkers) {
    const QChar marker = App().LineEndMarker;
    // Every ampersand is doubled, including ones already paired: "&&" becomes "&&&&".
    EXPECT_EQ(TextDrawing::DoubleAmpersands(QStringLiteral("Tom & Jerry &&")),
              QStringLiteral("Tom && Jerry &&&&"));
    // Removes one trailing marker only. A string without a marker comes back unchanged.
    EXPECT_EQ(TextDrawing::StripLineEndMarker(QStringLiteral("Hi") + marker + marker),
              QStringLiteral("Hi") + marker);
    EXPECT_EQ(TextDrawing::StripLineEndMarker(QStringLiteral("Hi")), QStringLiteral("Hi"));
}

} // namespace
