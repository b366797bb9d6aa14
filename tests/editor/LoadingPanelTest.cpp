/*
 * Checks the loading panel's size and position in twips and pixels, at 15 twips to a pixel, and
 * its cancel picture's visibility, cell and click signal.
 */
#include "screens/editor/LoadingPanel.h"
#include "shell/PictureButton.h"
#include "shell/ProgressDisplay.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(LoadingPanelTest, ThePanelIsCutAboveItsCancelPictureOrShownWhole) {
    QWidget window;
    window.resize(634, 455);
    LoadingPanel panel(&window);
    const QRect cancel = panel.imgCancel()->geometry();

    panel.setCutAboveCancel(true);
    // Cut above the cancel picture, the panel ends where the picture starts and is 900 twips high.
    EXPECT_EQ(panel.height(), cancel.top());
    EXPECT_EQ(panel.twipsRect().height(), 900);

    panel.setCutAboveCancel(false);
    // Shown whole it adds 630 and 60 twips, 1590 in all, and reaches past the picture's bottom.
    EXPECT_EQ(panel.twipsRect().height(), 900 + 630 + 60);
    EXPECT_GT(panel.height(), cancel.bottom());

    panel.placeAt(60, 1110);
    // Twips become pixels at 15 to one: 60 / 15 = 4 and 1110 / 15 = 74.
    EXPECT_EQ(panel.pos(), QPoint(4, 74));
    panel.centreIn(QRect(0, 0, 9510, 6825));
    // Centred in a 9510 × 6825 twip area, the 2040 × 1590 panel sits at (3735, 2617), the halves
    // rounded down.
    EXPECT_EQ(panel.twipsRect().topLeft(), QPoint((9510 - 2040) / 2, (6825 - 1590) / 2));
}

TEST(LoadingPanelTest, ItsCancelPictureShowsCell52AndReportsAClick) {
    QWidget window;
    LoadingPanel panel(&window);
    window.show();
    panel.setMessage(QStringLiteral("Loading Clip Art"));
    EXPECT_EQ(panel.lblLoadingClipArt()->text(), QStringLiteral("Loading Clip Art"));
    panel.setCancelShown(false);
    EXPECT_FALSE(panel.imgCancel()->isVisibleTo(&panel));
    panel.setCancelShown(true);
    EXPECT_TRUE(panel.imgCancel()->isVisibleTo(&panel));
    EXPECT_EQ(panel.imgCancel()->cell(), 52);

    QSignalSpy cancelled(&panel, &LoadingPanel::cancelClicked);
    QTest::mouseClick(panel.imgCancel(), Qt::LeftButton);
    // One click must emit cancelClicked exactly once.
    EXPECT_EQ(cancelled.size(), 1);
}

} // namespace
