/*
 * Tests the palettes' drag and drop against the recording fake editor. A press shrinks an item to
 * its art and starts a drag with a grab point in twips. A release over the item itself or over the
 * palettes' own controls gives the item its size back. A double-click or an accessible press
 * places the art in the card's bottom-right corner, and nothing starts while the editor is busy.
 * Items are found in the Wedding browser by file name and in the style palette, which holds
 * Birthday's Balloons, by index.
 */
#include "screens/editor/ScrollArrowBar.h"
#include "tests/editor/PaletteFixture.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QFrame>
#include <QScrollBar>

namespace {

// Wedding's art is 40 x 30 pixels (600 x 450 twips) in its item; its greetings show at
// 121 x 24 pixels across both columns.
class PaletteDragTest : public PaletteFixture {
protected:
    void SetUp() override {
        PaletteFixture::SetUp();
        // The style palette is filled before the browser opens, so both palettes have items; calls
        // recorded while loading are cleared.
        loadStyleArt();
        ASSERT_TRUE(openBrowser(QStringLiteral("Wedding")));
        fake->calls.clear();
    }

    // The browser item showing a piece of Wedding's art.
    PaletteItem* shown(const QString& stem) {
        for (int i = 0; i < browser().itemCount(); ++i) {
            PaletteItem* item = browser().LEADOccArt(i);
            // Art files are named after their stem with an s.bmp ending, as the fixture writes
            // them; null if no browser item shows that piece.
            if (item->control().BitmapDataPath().endsWith(stem + QStringLiteral("s.bmp"))) {
                return item;
            }
        }
        return nullptr;
    }
    PaletteItem* ring() { return shown(QStringLiteral("ring")); }
    PaletteItem* vows() { return shown(QStringLiteral("vows")); }
    // The style palette's first item, the first of the five Balloons pieces.
    PaletteItem* balloon() { return styles().LEADBBArt(0); }
};

struct GrabCase {
    bool browserItem;
    QPoint press; // pixels
    QPointF grab; // twips
};

TEST_F(PaletteDragTest, APressStartsTheDragOfTheItemShrunkToItsArt) {
    // At 15 twips to a pixel, a press at (10, 10) inside the 40 × 30 pixel art grabs at (150,
    // 150). (50, 34) and (10, 33) fall outside the art, so the grab is its centre, (300, 225),
    // half of 600 × 450. A style item pressed at (50, 34) keeps the pressed point, (750, 510).
    const GrabCase cases[] = {
        {true, {10, 10}, {150, 150}},
        // Outside the shown art of a browser item the art's centre is taken.
        {true, {50, 34}, {300, 225}},
        {true, {10, 33}, {300, 225}},
        {false, {50, 34}, {750, 510}},
    };
    for (const GrabCase& grabCase : cases) {
        // Labels each case by its press point: 1010, 5034 and 1033; the browser and style cases at
        // (50, 34) share 5034.
        SCOPED_TRACE(grabCase.press.x() * 100 + grabCase.press.y());
        fake->calls.clear();
        PaletteItem* item = grabCase.browserItem ? ring() : balloon();
        const QRect before = twips(item);
        press(item, grabCase.press);
        EXPECT_FLOAT_EQ(state().msngGrabX, grabCase.grab.x());
        EXPECT_FLOAT_EQ(state().msngGrabY, grabCase.grab.y());
        // The item shrinks to its art's 600 × 450 twips and keeps its top-left corner.
        EXPECT_EQ(twips(item), QRect(before.topLeft(), QSize(600, 450)));
        const PaletteFake::Call* begin = fake->last(QStringLiteral("BeginDrag"));
        ASSERT_NE(begin, nullptr);
        EXPECT_EQ(begin->widget, item);
        // BeginDrag gets the press point in screen coordinates.
        EXPECT_EQ(begin->point, item->mapToGlobal(grabCase.press));
        // Each palette has its own pending index, set to the pressed item's index.
        EXPECT_EQ(grabCase.browserItem ? state().miPendingOccArt : state().miPendingStyleArt,
                  item->index());

        // Moves while held follow the drag; the release drops.
        QTest::mouseMove(item, QPoint(12, 14));
        ASSERT_NE(fake->last(QStringLiteral("DragMove")), nullptr);
        EXPECT_EQ(fake->last(QStringLiteral("DragMove"))->point, item->mapToGlobal(QPoint(12, 14)));
        // Released on the item itself: the fake's Drop finds the item under the pointer, and the
        // palettes restore on a drop there.
        release(item, QPoint(12, 14));
        ASSERT_NE(fake->last(QStringLiteral("Drop")), nullptr);
        EXPECT_EQ(fake->last(QStringLiteral("Drop"))->widget, item);
        // Dropped on itself: the item has its size back.
        EXPECT_EQ(twips(item), before);
        EXPECT_EQ(state().miPendingOccArt, -1);
        // Both pending indexes go back to -1 once the drop has restored the item.
        EXPECT_EQ(state().miPendingStyleArt, -1);
    }
}

TEST_F(PaletteDragTest, ADropWhereNothingAnswersLeavesTheItemPendingUntilTheNextPress) {
    PaletteItem* second = styles().LEADBBArt(1);
    press(second, QPoint(5, 5));
    // The window is not one of the palettes' controls, so the drop restores nothing and the item
    // stays pending and shrunk.
    releaseOver(second, window, QPoint(5, 5));
    EXPECT_EQ(state().miPendingStyleArt, 1);
    EXPECT_EQ(twips(second).size(), QSize(600, 450));

    press(ring(), QPoint(5, 5));
    // The next press on any item first gives the pending one its full rect back, 825 × 555 twips
    // or 55 × 37 pixels, then makes the new item pending.
    EXPECT_EQ(twips(second), QRect(1305, 240, 825, 555));
    EXPECT_EQ(state().miPendingStyleArt, -1);
    EXPECT_EQ(state().miPendingOccArt, ring()->index());
    // That restoring does not go through the editor's EndPaletteDrag, which the fake would have
    // recorded.
    EXPECT_EQ(fake->last(QStringLiteral("EndPaletteDrag")), nullptr);
}

TEST_F(PaletteDragTest, ADropOnThePalettesOwnControlsOnlyGivesTheItemItsSizeBack) {
    struct Target {
        const char* name;
        QWidget* widget;
        QPoint at;
    };
    // Each target is one of the palettes' own controls, with a point inside it in pixels.
    const Target targets[] = {
        {"occasion list", browser().ComboOccasions(), {5, 5}},
        {"arrow bar", browser().imgBottom(), {5, 5}},
        {"strip between the columns", browser().picInside(), {64, 30}},
        {"page", styles().PictureBB(0), {2, 2}},
        {"scroll bar", styles().VScrollBB(0), {3, 20}},
    };
    const QRect across = twips(vows());
    // The greeting spans both columns, 1815 × 555 twips or 121 × 37 pixels; a press shrinks only
    // its height, to 360 twips, the 24 pixels its art shows at.
    ASSERT_EQ(across.size(), QSize(1815, 555));
    for (const Target& target : targets) {
        SCOPED_TRACE(target.name);
        ASSERT_TRUE(palettes->restoresOnDrop(target.widget));
        fake->calls.clear();
        press(vows(), QPoint(30, 10));
        ASSERT_EQ(twips(vows()).size(), QSize(1815, 360));
        // Released over the target: the fake's Drop finds that control under the pointer and calls
        // EndPaletteDrag, which is recorded.
        releaseOver(vows(), target.widget, target.at);
        const PaletteFake::Call* restored = fake->last(QStringLiteral("EndPaletteDrag"));
        ASSERT_NE(restored, nullptr);
        EXPECT_EQ(restored->widget, vows());
        // A greeting takes both columns again.
        EXPECT_EQ(twips(vows()), across);
        EXPECT_EQ(state().miPendingOccArt, -1);
        // Nothing is placed on the card.
        EXPECT_EQ(fake->count(QStringLiteral("DropOn")), 0);
    }
    // The palettes' list of restoring targets holds each tested control and the item itself, but
    // neither the window nor the card canvas.
    const QList<QWidget*> listed = palettes->restoringDropTargets();
    for (const Target& target : targets) {
        EXPECT_TRUE(listed.contains(target.widget)) << target.name;
    }
    EXPECT_TRUE(listed.contains(vows()));
    EXPECT_FALSE(palettes->restoresOnDrop(window));
    EXPECT_FALSE(palettes->restoresOnDrop(&fake->canvas()));
}

TEST_F(PaletteDragTest, ADoubleClickPlacesTheArtInTheCardsBottomRightCorner) {
    struct Corner {
        PaletteItem* item;
        QSize shown;
    };
    for (const Corner& corner :
         {Corner{ring(), {600, 450}}, Corner{vows(), {1815, 360}}, Corner{balloon(), {600, 450}}}) {
        SCOPED_TRACE(corner.item->objectName().toStdString());
        fake->calls.clear();
        QTest::mouseDClick(corner.item, Qt::LeftButton, {}, QPoint(8, 8));
        const PaletteFake::Call* drop = fake->last(QStringLiteral("DropOn"));
        ASSERT_NE(drop, nullptr);
        EXPECT_EQ(drop->widget, &fake->canvas());
        // The fake's canvas is 6975 × 3495 twips, so the art's top-left is that size minus its
        // shown size: (6375, 3045) for the ring and balloon, (5160, 3135) for the greeting.
        EXPECT_EQ(drop->point, QPoint(6975 - corner.shown.width(), 3495 - corner.shown.height()));
        // A double-click still passes through BeginDrag, with a grab of zero.
        EXPECT_EQ(fake->last(QStringLiteral("BeginDrag"))->widget, corner.item);
        EXPECT_EQ(state().msngGrabX, 0);
        EXPECT_EQ(state().msngGrabY, 0);
    }

    fake->calls.clear();
    // Balloons has five pieces of art; with the palette scrolled one step, double-clicking item 6
    // must place nothing.
    styles().VScrollBB(0)->setValue(1);
    QTest::mouseDClick(styles().LEADBBArt(6), Qt::LeftButton, {}, QPoint(8, 8));
    EXPECT_EQ(fake->count(QStringLiteral("DropOn")), 0);
}

TEST_F(PaletteDragTest, NothingStartsWhileTheEditorIsBusy) {
    // Set straight on the fake's state; presses, releases and double-clicks on both palettes must
    // then record no drag and no drop.
    state().mbBusy = true;
    for (PaletteItem* item : {ring(), balloon()}) {
        press(item, QPoint(5, 5));
        release(item, QPoint(5, 5));
        QTest::mouseDClick(item, Qt::LeftButton, {}, QPoint(5, 5));
    }
    EXPECT_EQ(fake->count(QStringLiteral("BeginDrag")), 0);
    EXPECT_EQ(fake->count(QStringLiteral("DropOn")), 0);
}

TEST_F(PaletteDragTest, AssistiveTechnologyFindsEveryControlByNameAndCanPressIt) {
    struct Named {
        QWidget* widget;
        const char* name;
        QAccessible::Role role;
    };
    const Named controls[] = {
        {balloon(), "birthday balloon 1", QAccessible::Graphic},
        {ring(), "wedding ring", QAccessible::Graphic},
        {vows(), "wedding greeting vows", QAccessible::Graphic},
        {browser().imgTop(), "Scroll up", QAccessible::Button},
        {browser().imgBottom(), "Scroll down", QAccessible::Button},
        {window->panel->imgCancel(), "Cancel", QAccessible::Button},
    };
    for (const Named& control : controls) {
        SCOPED_TRACE(control.name);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control.widget);
        ASSERT_NE(accessible, nullptr);
        // Each control must have the listed name and role and offer the press action.
        EXPECT_EQ(accessible->text(QAccessible::Name), QString::fromLatin1(control.name));
        EXPECT_EQ(accessible->role(), control.role);
        ASSERT_NE(accessible->actionInterface(), nullptr);
        EXPECT_TRUE(accessible->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::pressAction()));
    }
    // On the desktop's accessibility bus a list is named by its current entry; elsewhere by
    // this name.
    EXPECT_EQ(browser().ComboOccasions()->accessibleName(), QStringLiteral("Occasion"));

    // Pressing an item places its art; pressing an arrow scrolls one step.
    QAccessible::queryAccessibleInterface(ring())->actionInterface()->doAction(
        QAccessibleActionInterface::pressAction());
    // An accessible press on the ring places it as a double-click would, in the bottom-right
    // corner.
    ASSERT_NE(fake->last(QStringLiteral("DropOn")), nullptr);
    EXPECT_EQ(fake->last(QStringLiteral("DropOn"))->point, QPoint(6975 - 600, 3495 - 450));

    QComboBox* occasions = browser().ComboOccasions();
    // With Birthday chosen, the arrow's press moves the inside strip up by 7 × 615 = 4305 twips by
    // the time doAction returns, with the clip art timer left stopped.
    occasions->setCurrentIndex(occasions->findText(QStringLiteral("Birthday")));
    QAccessible::queryAccessibleInterface(browser().imgBottom())
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(browser().insideTop(), -7 * 615);
    EXPECT_FALSE(browser().tmrClipArt().isActive());
}

} // namespace
