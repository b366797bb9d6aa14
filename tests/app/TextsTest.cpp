/*
 * Checks the Texts table by message number. It covers wordings whose doubled blanks, edge blanks,
 * quotes and separators must come back character for character, and numbers outside the table that
 * must report absence and return an empty string. It also checks pairs of numbers that must hold
 * identical wordings. The parameterised suite runs one test per table entry and names each test
 * after its number.
 */
#include "core/Texts.h"

#include <gtest/gtest.h>

namespace {

// Pairs a message number with the exact text at() must return for it.
struct TextCase {
    int number;
    const char* text;
};

// Texts whose blank runs, edge blanks, quotation marks or separators are easily lost.
const TextCase trickyTexts[] = {
    {125, "The card that you selected does not contain a picture hole.  If you would like to "
          "insert a picture, please select a different card by clicking \"Change Frame.\""},
    {302, "Tessaly Files (*.ocd)|*.ocd|All Files (*.*)|*.*||"},
    {600, "PRINT INTRO SCREEN"},
    {906, "Invalid entry.  Please enter a number between 4 and 1638."},
    {1013, "is not at the expected location.  Do you want to look for it yourself?"},
    {1015, "There were discrepancies encountered in loading this card and it may not appear the "
           "same as when last you viewed it.   Review it carefully before saving it again."},
    {1201, "Please insert the "},
    {1202, "CD in CD drive "},
    {1404, " Please check to ensure that your printer is online and turned on."},
    {1405, "The paper type or size selected in the properties "},
    {1412, "The application was unable to find the file \"template.ini\"."},
    {2001, "VARNO Tessaly Software - "},
    {2002, "Software/VARNO/TsOccasions"},
};

class TrickyText : public ::testing::TestWithParam<TextCase> {};

TEST_P(TrickyText, IsStoredExactlyToTheCharacter) {
    const TextCase& expected = GetParam();
    EXPECT_TRUE(Texts::has(expected.number));
    // Comparing through std::string means a difference of a single blank or quote fails the test,
    // and the failure shows both strings.
    EXPECT_EQ(Texts::at(expected.number).toStdString(), std::string(expected.text));
}

INSTANTIATE_TEST_SUITE_P(Texts, TrickyText, ::testing::ValuesIn(trickyTexts),
                         [](const ::testing::TestParamInfo<TextCase>& info) {
                             // Gives each instance a name such as Text1404, so a failure names its
                             // message number; names must be unique, and the table lists each
                             // number once.
                             return "Text" + std::to_string(info.param.number);
                         });

TEST(Texts, NumbersOutsideTheTableGiveNothing) {
    // 103 lies in a gap of the editor's block, 1411 in the print messages' (busy has none).
    for (int number : {-1, 0, 100, 103, 1411, 2099, 99999}) {
        SCOPED_TRACE(number);
        EXPECT_FALSE(Texts::has(number));
        // An unknown number yields an empty string rather than an error, so at() can be called
        // without checking has() first.
        EXPECT_TRUE(Texts::at(number).isEmpty());
    }
}

TEST(Texts, TheWindowTitlePrefixEndsInTheSeparatorTheTitleDrops) {
    // chopped(3) removes the last three characters, the " - " separator of text 2001, leaving the
    // prefix as a window title uses it.
    EXPECT_EQ(Texts::at(2001).chopped(3), QStringLiteral("VARNO Tessaly Software"));
}

TEST(Texts, NumbersSharingAWordingEachHoldIt) {
    // Each pair is compared by value, so the two numbers must hold the same wording to the
    // character.
    EXPECT_EQ(Texts::at(1418), Texts::at(1419));
    EXPECT_EQ(Texts::at(1421), Texts::at(1423));
    EXPECT_EQ(Texts::at(1416), Texts::at(1422));
    EXPECT_EQ(Texts::at(136), Texts::at(2004));
}

} // namespace
