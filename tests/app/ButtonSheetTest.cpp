/*
 * Checks the shared button sheet and the picture button drawn from it. Each face a screen uses has
 * a normal look and a pressed look one row, twelve cells, further on. Both looks must be painted,
 * the pressed one lower and darker, with the painting kept to the picture area. Every other cell
 * must stay empty, and a greater pixel ratio must give a sharper sheet. A picture button must
 * present itself to accessibility as a pressable button named by its picture's word.
 */
#include "shell/ButtonSheet.h"
#include "shell/PictureButton.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QWidget>

#include <QColor>
#include <QRect>
#include <gtest/gtest.h>
#include <set>

namespace {

// role only names the test instance; cell drives the checks.
struct UsedCell {
    int cell;
    const char* role;
};

// The normal cells the screens show; each one's pressed look is 12 cells further on.
const UsedCell usedCells[] = {
    {0, "Help"},          {1, "OK"},
    {3, "Next"},          {4, "Save"},
    {5, "About"},         {9, "BoxCancel"},
    {10, "PrinterSetup"}, {24, "Cancel"},
    {25, "MainMenu"},     {26, "Back"},
    {27, "PrintCards"},   {28, "Print"},
    {29, "PrintTest"},    {32, "Yes"},
    {33, "No"},           {34, "BoxOK"},
    {48, "OccasionHelp"}, {49, "OccasionCancel"},
    {50, "Exit"},         {51, "Done"},
    {52, "ToolsCancel"},
};

constexpr int cellCount = ButtonSheet::Columns * ButtonSheet::Rows;

// Cells are numbered row by row: with 12 columns, cell 46 is column 46 % 12 = 10 in row 46 / 12 =
// 3.
QRect cellArea(int cell) {
    return QRect((cell % ButtonSheet::Columns) * ButtonSheet::CellWidth,
                 (cell / ButtonSheet::Columns) * ButtonSheet::CellHeight, ButtonSheet::CellWidth,
                 ButtonSheet::CellHeight);
}

QRect pictureArea(int cell) {
    return QRect(cellArea(cell).topLeft() + QPoint(ButtonSheet::PictureLeft, 0),
                 QSize(ButtonSheet::PictureWidth, ButtonSheet::PictureHeight));
}

// Converting to one format lets pixel reads and image comparisons ignore how each source image was
// stored.
QImage plain(const QImage& image) {
    return image.convertToFormat(QImage::Format_ARGB32);
}

// Only fully opaque pixels count; half-transparent edge pixels do not.
int opaquePixels(const QImage& image) {
    const QImage pixels = plain(image);
    int count = 0;
    for (int y = 0; y < pixels.height(); ++y) {
        for (int x = 0; x < pixels.width(); ++x) {
            count += qAlpha(pixels.pixel(x, y)) == 255;
        }
    }
    return count;
}

bool transparent(const QImage& image) {
    const QImage pixels = plain(image);
    for (int y = 0; y < pixels.height(); ++y) {
        for (int x = 0; x < pixels.width(); ++x) {
            if (qAlpha(pixels.pixel(x, y)) != 0) {
                return false;
            }
        }
    }
    return true;
}

// Returns -1 when no pixel is fully opaque.
int firstOpaqueRow(const QImage& image) {
    const QImage pixels = plain(image);
    for (int y = 0; y < pixels.height(); ++y) {
        for (int x = 0; x < pixels.width(); ++x) {
            if (qAlpha(pixels.pixel(x, y)) == 255) {
                return y;
            }
        }
    }
    return -1;
}

// Averages the gray level of fully opaque pixels only, so transparent margins do not lighten the
// result; 0 when there are none.
double meanLightness(const QImage& image) {
    const QImage pixels = plain(image);
    double sum = 0;
    int count = 0;
    for (int y = 0; y < pixels.height(); ++y) {
        for (int x = 0; x < pixels.width(); ++x) {
            const QRgb pixel = pixels.pixel(x, y);
            if (qAlpha(pixel) == 255) {
                sum += qGray(pixel);
                ++count;
            }
        }
    }
    return count ? sum / count : 0;
}

TEST(ButtonSheet, SheetIsTwelveBySixCellsOfNinetyByFortyFour) {
    const QImage& sheet = ButtonSheet::sheet();
    // 1080 × 264 is 12 columns of 90 and 6 rows of 44 pixels. The address check requires sheet()
    // to hand out one shared image.
    EXPECT_EQ(sheet.size(), QSize(1080, 264));
    EXPECT_TRUE(sheet.hasAlphaChannel());
    EXPECT_EQ(&sheet, &ButtonSheet::sheet());
}

class UsedButton : public ::testing::TestWithParam<UsedCell> {};

TEST_P(UsedButton, NormalAndPressedLooksArePaintedAndDiffer) {
    const int cell = GetParam().cell;
    const QImage normal = ButtonSheet::cell(cell).toImage();
    // For the OK face, cell 1, the pressed look is cell 13, directly below it.
    const QImage pressed = ButtonSheet::cell(cell + 12).toImage();
    ASSERT_EQ(normal.deviceIndependentSize(), QSizeF(70, 42));
    ASSERT_EQ(pressed.deviceIndependentSize(), QSizeF(70, 42));
    // A whole button face, not a speck.
    EXPECT_GT(opaquePixels(normal), 70 * 42 / 2);
    EXPECT_GT(opaquePixels(pressed), 70 * 42 / 2);
    EXPECT_NE(plain(normal), plain(pressed));
}

TEST_P(UsedButton, PressedLookSinksAndDarkens) {
    const int cell = GetParam().cell;
    const QImage normal = ButtonSheet::cell(cell).toImage();
    const QImage pressed = ButtonSheet::cell(cell + 12).toImage();
    EXPECT_GT(firstOpaqueRow(pressed), firstOpaqueRow(normal));
    // The pressed look must average at least 10 gray levels darker, not merely differ.
    EXPECT_LT(meanLightness(pressed), meanLightness(normal) - 10);
}

TEST_P(UsedButton, PaintingStaysInsideTheRowsEveryScreenShows) {
    const QImage& sheet = ButtonSheet::sheet();
    for (int cell : {GetParam().cell, GetParam().cell + 12}) {
        SCOPED_TRACE(cell);
        const QRect whole = cellArea(cell);
        const QRect picture = pictureArea(cell);
        // Three strips around the picture must be empty: the PictureLeft columns to its left, the
        // columns to its right and the rows below it.
        EXPECT_TRUE(transparent(
            sheet.copy(whole.left(), whole.top(), ButtonSheet::PictureLeft, whole.height())));
        EXPECT_TRUE(transparent(sheet.copy(picture.right() + 1, whole.top(),
                                           whole.right() - picture.right(), whole.height())));
        EXPECT_TRUE(transparent(sheet.copy(picture.left(), picture.bottom() + 1, picture.width(),
                                           whole.bottom() - picture.bottom())));
        // The occasion screen shows its buttons without the cell's top three rows.
        EXPECT_TRUE(transparent(sheet.copy(picture.left(), picture.top(), picture.width(), 3)));
    }
}

INSTANTIATE_TEST_SUITE_P(ButtonSheet, UsedButton, ::testing::ValuesIn(usedCells),
                         [](const ::testing::TestParamInfo<UsedCell>& info) {
                             return std::string(info.param.role) + "Cell" +
                                    std::to_string(info.param.cell);
                         });

TEST(ButtonSheet, CellsNoButtonUsesStayTransparent) {
    std::set<int> painted;
    for (const UsedCell& used : usedCells) {
        painted.insert(used.cell);
        painted.insert(used.cell + 12);
    }
    const QImage& sheet = ButtonSheet::sheet();
    int empty = 0;
    for (int cell = 0; cell < cellCount; ++cell) {
        if (painted.count(cell) == 0) {
            SCOPED_TRACE(cell);
            EXPECT_TRUE(transparent(sheet.copy(cellArea(cell))));
            ++empty;
        }
    }
    // 72 cells minus 21 used faces with their pressed looks leaves 30 empty. If a pressed look
    // landed on another used cell, the set would shrink and this count would fail.
    EXPECT_EQ(empty, cellCount - 2 * int(std::size(usedCells)));
}

TEST(ButtonSheet, CellCutsItsPictureOutOfTheSheet) {
    // The running pixel ratio is used for both the sheet and cell(), and the picture area is
    // scaled by it before copying.
    const qreal ratio = qGuiApp->devicePixelRatio();
    const QImage& sheet = ButtonSheet::sheet(ratio);
    // First and last cell, a cell of the last column, and a painted one in the middle.
    for (int cell : {0, 11, 46, 71}) {
        SCOPED_TRACE(cell);
        const QRect area = pictureArea(cell);
        const QImage expected =
            plain(sheet.copy(QRect(area.topLeft() * ratio, area.size() * ratio)));
        const QImage picture = ButtonSheet::cell(cell).toImage();
        EXPECT_EQ(picture.devicePixelRatio(), ratio);
        EXPECT_EQ(plain(picture), expected);
    }
    // This pins the grid for cell 46: column 10 of 90 pixels plus a 10-pixel left margin, and row
    // 3 of 44 pixels.
    EXPECT_EQ(pictureArea(46).topLeft(), QPoint(10 * 90 + 10, 3 * 44));
}

TEST(ButtonSheet, IsPaintedSharplyAtAGreaterRatio) {
    const QImage& design = ButtonSheet::sheet();
    const QImage& sharp = ButtonSheet::sheet(2);
    EXPECT_EQ(sharp.size(), design.size() * 2);
    EXPECT_EQ(sharp.devicePixelRatio(), 2);
    // The same picture: the sharp one brought down to the design size barely differs.
    const QImage reduced =
        plain(sharp).scaled(design.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QRect face = pictureArea(1);
    // Smoothly reducing the double-size sheet must keep the OK face's mean lightness within 4 gray
    // levels of the design-size sheet.
    EXPECT_NEAR(meanLightness(reduced.copy(face)), meanLightness(design.copy(face)), 4);
    // And it is not the design picture enlarged: its edges hold more than one step of detail.
    const QImage enlarged = plain(design).scaled(sharp.size());
    EXPECT_NE(plain(sharp).copy(face.topLeft().x() * 2, face.top() * 2, 140, 84),
              enlarged.copy(face.topLeft().x() * 2, face.top() * 2, 140, 84));
}

TEST(ButtonSheet, NumbersOutsideTheSheetGiveNoPicture) {
    // -1 and 72 lie just outside the 72 cells.
    EXPECT_TRUE(ButtonSheet::cell(-1).isNull());
    EXPECT_TRUE(ButtonSheet::cell(cellCount).isNull());
}

} // namespace

TEST(PictureButton, IsAPushButtonNamedByTheWordOnItsPicture) {
    QWidget window;
    PictureButton save(&window);
    // Cells 4 and 25 take their names from their pictures' words. For the third button, an
    // accessible name set before setCell stays in place of the cell's word.
    save.setCell(4);
    PictureButton mainMenu(&window);
    mainMenu.setCell(25);
    PictureButton named(&window);
    named.setAccessibleName(QStringLiteral("Delete"));
    named.setCell(52);
    const std::pair<PictureButton*, const char*> cases[] = {
        {&save, "Save"}, {&mainMenu, "Main Menu"}, {&named, "Delete"}};
    for (const auto& [button, name] : cases) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(button);
        ASSERT_NE(accessible, nullptr);
        EXPECT_EQ(accessible->role(), QAccessible::Button);
        EXPECT_EQ(accessible->text(QAccessible::Name), QString::fromUtf8(name));
    }

    int clicks = 0;
    QObject::connect(&save, &PictureButton::clicked, [&clicks] { ++clicks; });
    QAccessibleActionInterface* action =
        QAccessible::queryAccessibleInterface(&save)->actionInterface();
    ASSERT_NE(action, nullptr);
    // The accessibility press action must emit clicked exactly once.
    action->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(clicks, 1);
}
