/*
 * Tests dropping palette items onto the card and dragging art objects on it, with positions in
 * twips. dropItem sets the grab point to 150, 90 and calls BeginDrag, then Drop at a global point.
 * newestRecord reads the newest undo record, and previousRect rebuilds the rectangle a record
 * stored. The tests check placed rectangles, stacking order, the stored picture objects, undo
 * records, the selection and whether the drag outline remains.
 */
#include "screens/editor/HoleOverlay.h"
#include "screens/editor/ThumbHandle.h"
#include "tests/editor/CardSideFixture.h"

#include <QLabel>
#include <QPushButton>

namespace {

class PlacingTest : public CardSideFixture {
protected:
    // Drops item, grabbed at 150, 90, on target at a point relative to it.
    void dropItem(PaletteItem* item, QWidget* target, QPoint at) {
        // The art's top left lands at the drop point less this grab point.
        editor->editorState.msngGrabX = 150;
        editor->editorState.msngGrabY = 90;
        editor->BeginDrag(item, global(item, {150, 90}));
        editor->Drop(global(target, at));
    }
    Undos::Pointer newestRecord() const {
        const Undos& history = editor->editorState.mUndos;
        // Items are numbered from 1, so Item(Count()) is the newest. An empty history gives
        // nullptr.
        return history.Count() > 0 ? history.Item(history.Count()) : nullptr;
    }
    // PreviousValue1 to PreviousValue4 are read as left, top, width and height.
    static QRect previousRect(const Undo& record) {
        return {record.PreviousValue1, record.PreviousValue2, record.PreviousValue3,
                record.PreviousValue4};
    }
};

TEST_F(PlacingTest, PaletteItemDroppedOnTheCardBecomesTheSelectedTopObject) {
    addArt({300, 300, 600, 450});
    PaletteItem* item = paletteItem();
    // Dropping at 2010, 1500 with grab 150, 90 puts the art at 1860, 1410.
    dropItem(item, editor->card, {2010, 1500});

    EXPECT_EQ(editor->drag.dragOutline(), nullptr);
    EXPECT_EQ(editor->DragSource(), nullptr);
    // The new art takes index 2, above the one added first.
    ArtView* placed = editor->card->LEADArt(2);
    ASSERT_NE(placed, nullptr);
    EXPECT_FALSE(placed->isHidden());
    EXPECT_EQ(placed->twipsRect(), QRect(1860, 1410, 600, 450));
    EXPECT_EQ(editor->SelectedArt(), placed);
    EXPECT_EQ(stacking(), (std::vector<int>{1, 2}));
    const PictureObjects::Pointer object = objectOf(placed);
    EXPECT_EQ(object->PictureType, PictureObject::ArtObject);
    EXPECT_EQ(storedRect(placed), placed->twipsRect());
    // The bitmap rectangle covers the whole 600 by 450 item. An art object has font size 0 and no
    // Text.
    EXPECT_EQ(
        QRect(object->BitmapLeft, object->BitmapTop, object->BitmapWidth, object->BitmapHeight),
        QRect(0, 0, 600, 450));
    EXPECT_EQ(object->Source, artPath);
    EXPECT_EQ(object->ApparentFontSize, 0);
    EXPECT_EQ(object->Text, nullptr);
    EXPECT_EQ(placed->control().image(), item->control().image());
    const Undos::Pointer record = newestRecord();
    ASSERT_NE(record, nullptr);
    // The ObjectAdded record names index 2. The change is noted once, and the palette drag of this
    // item is ended.
    EXPECT_EQ(record->Action, Undo::ObjectAdded);
    EXPECT_EQ(record->Index, 2);
    EXPECT_EQ(editor->noteChanges, 1);
    EXPECT_EQ(editor->endedPaletteDrags, std::vector<QWidget*>{item});
}

TEST_F(PlacingTest, DropsOnAnObjectOrTheOverlayPlaceArtInCardCoordinates) {
    ArtView* under = addArt({300, 300, 600, 450});
    HoleOverlay* overlay = editor->card->lblInvisible();
    overlay->setTwipsRect({3000, 600, 3210, 2030});
    overlay->show();
    // Drop points are relative to the target and come out in card coordinates. For example, the
    // object at 300, 300 plus 90, 60 gives 390, 360, less the grab gives 240, 270. The overlay at
    // 3000, 600 plus 300, 150, less the grab gives 3150, 660, the same as dropping on the card at
    // 3300, 750.
    const struct {
        const char* name;
        QWidget* target;
        QPoint at;
        QPoint placed;
    } drops[] = {
        {"object", under, {90, 60}, {240, 270}},
        {"overlay", overlay, {300, 150}, {3150, 660}},
        {"card beside the overlay's place", editor->card, {3300, 750}, {3150, 660}},
    };
    for (const auto& drop : drops) {
        SCOPED_TRACE(drop.name);
        // The expected index is taken before each drop, one above the highest art index.
        const int index = editor->card->highestArtIndex() + 1;
        dropItem(paletteItem(), drop.target, drop.at);
        ArtView* placed = editor->card->LEADArt(index);
        ASSERT_NE(placed, nullptr);
        EXPECT_EQ(placed->twipsRect().topLeft(), drop.placed);
        EXPECT_EQ(storedRect(placed), placed->twipsRect());
    }
}

TEST_F(PlacingTest, DropAtTheCornerPointPutsArtFlushWithTheEdges) {
    PaletteItem* item = paletteItem();
    // With grab 0, 0, a drop at the far corner less the art's size puts it flush at 6375, 3045.
    editor->editorState.msngGrabX = 0;
    editor->editorState.msngGrabY = 0;
    editor->BeginDrag(item, global(item, {0, 0}));
    editor->DropOn(editor->card, {6975 - 600, 3495 - 450});
    ArtView* placed = editor->card->LEADArt(1);
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->twipsRect(), QRect(6375, 3045, 600, 450));
    EXPECT_EQ(editor->drag.dragOutline(), nullptr);
}

TEST_F(PlacingTest, DropOnAControlBesideTheCardRestoresOrLeavesTheItem) {
    // The button and the label sit in the window beside the card. Only the button is registered as
    // a restoring target.
    auto* undoButton = new QPushButton(QStringLiteral("Undo"), &editor->window);
    undoButton->setGeometry(Twips::rect(7200, 120, 675, 645));
    auto* heading = new QLabel(QStringLiteral("What would you like to do?"), &editor->window);
    heading->setGeometry(Twips::rect(240, 300, 1500, 500));
    undoButton->show();
    heading->show();
    editor->drag.addRestoringTarget(undoButton);
    PaletteItem* item = paletteItem();
    PaletteItem* other = paletteItem();
    other->moveTo(6840 + 1305, 4920 + 240, 825, 555);

    // A drop on the heading ends no palette drag but still removes the outline.
    dropItem(item, heading, {300, 150});
    EXPECT_TRUE(editor->endedPaletteDrags.empty());
    EXPECT_EQ(editor->drag.dragOutline(), nullptr);

    // Drops on the restoring button and on another palette item each end the item's drag, and
    // neither places art, adds an object or records an undo.
    dropItem(item, undoButton, {300, 300});
    dropItem(item, other, {300, 300});
    EXPECT_EQ(editor->endedPaletteDrags, (std::vector<QWidget*>{item, item}));
    EXPECT_EQ(editor->card->highestArtIndex(), 0);
    EXPECT_EQ(Model().pictureObjects->Count(), 0);
    EXPECT_EQ(editor->editorState.mUndos.Count(), 0);
}

TEST_F(PlacingTest, DropEdgesKeepTheCornerOnTheCard) {
    editor->editorState.msngGrabX = 100;
    editor->editorState.msngGrabY = 50;
    const struct {
        double pointer;
        qint32 left;
        qint32 top;
    } cases[] = {
        {50, 0, 0}, {1000, 900, 950}, {3365, 3265, 3315}, {6975, 6795, 3315}, {20000, 6795, 3315}};
    for (const auto& test : cases) {
        EXPECT_EQ(editor->placer.DropLeft(test.pointer), test.left) << test.pointer;
        EXPECT_EQ(editor->placer.DropTop(test.pointer), test.top) << test.pointer;
    }
}

TEST_F(PlacingTest, DraggingAnObjectMovesItWithItsOutlineUnderThePointer) {
    ArtView* art = addArt({1500, 900, 600, 450});
    // The outline follows the pointer, while the art stays put until the release.
    press(art, {150, 150});
    move({450, 300});
    QWidget* outline = editor->drag.dragOutline();
    ASSERT_NE(outline, nullptr);
    EXPECT_EQ(outline->size(), art->size());
    // The outline is transparent to the mouse, so the release reaches whatever lies under it.
    EXPECT_EQ(outline->mapToGlobal(QPoint(10, 10)), global(art, {450, 300}));
    EXPECT_TRUE(outline->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_EQ(art->twipsRect().topLeft(), QPoint(1500, 900));
    release({450, 300});

    EXPECT_EQ(editor->drag.dragOutline(), nullptr);
    // A travel of 300, 150 moves the art from 1500, 900 to 1800, 1050. An ObjectMoved record keeps
    // the old rectangle.
    EXPECT_EQ(art->twipsRect(), QRect(1800, 1050, 600, 450));
    EXPECT_EQ(storedRect(art), art->twipsRect());
    EXPECT_EQ(editor->SelectedArt(), art);
    // Thumb 0 is shown for the selected art, and the mouse-down flag is cleared.
    EXPECT_FALSE(editor->art.picThumb(0)->isHidden());
    EXPECT_FALSE(editor->editorState.mbMouseDown);
    const Undos::Pointer record = newestRecord();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->Action, Undo::ObjectMoved);
    EXPECT_EQ(previousRect(*record), QRect(1500, 900, 600, 450));
}

TEST_F(PlacingTest, DragThroughTheWindowSystemDropsUnderThePointer) {
    ArtView* art = addArt({1500, 900, 600, 450});
    ArtView* other = addArt({3000, 1500, 600, 450});
    // Pointer events sent to the window find their widget as the window system's would.
    QWindow* window = editor->window.windowHandle();
    const QPoint start = editor->window.mapFromGlobal(global(art, {150, 150}));
    const QPoint end = editor->window.mapFromGlobal(global(other, {300, 150}));
    QTest::mousePress(window, Qt::LeftButton, {}, start);
    QTest::mouseMove(window, end);
    QTest::mouseRelease(window, Qt::LeftButton, {}, end);
    EXPECT_EQ(art->twipsRect(), QRect(3150, 1500, 600, 450));
    EXPECT_EQ(editor->drag.dragOutline(), nullptr);
}

TEST_F(PlacingTest, ReleaseCloseToThePressOnlySelects) {
    const struct {
        QPoint travel;
        bool moves;
    } cases[] = {{{15, 15}, false}, {{-15, 0}, false}, {{30, 0}, true}, {{0, -30}, true}};
    int left = 300;
    for (const auto& test : cases) {
        SCOPED_TRACE(test.travel.x() * 1000 + test.travel.y());
        ArtView* art = addArt({left, 900, 600, 450});
        const int records = editor->editorState.mUndos.Count();
        drag(art, {150, 150}, QPoint(150, 150) + test.travel);
        EXPECT_EQ(editor->SelectedArt(), art);
        EXPECT_EQ(art->twipsRect().topLeft(),
                  test.moves ? QPoint(left, 900) + test.travel : QPoint(left, 900));
        EXPECT_EQ(editor->editorState.mUndos.Count(), records + (test.moves ? 1 : 0));
        left += 1200;
    }
}

TEST_F(PlacingTest, ADragWhoseReleaseWasLostEndsAtTheNextPress) {
    ArtView* art = addArt({1500, 900, 600, 450});
    press(art, {150, 150});
    move({450, 300});
    ASSERT_NE(editor->drag.dragOutline(), nullptr);
    held = editor->card;
    // A fresh press while the drag is live ends it: no outline, the Idle state and no selection.
    // The later release moves nothing and records nothing.
    QTest::mousePress(editor->card, Qt::LeftButton, {}, QPoint(300, 200));
    EXPECT_EQ(editor->drag.dragOutline(), nullptr);
    EXPECT_EQ(editor->drag.state(), DragController::State::Idle);
    EXPECT_EQ(editor->SelectedArt(), nullptr);
    release({4500, 3000});
    EXPECT_EQ(art->twipsRect(), QRect(1500, 900, 600, 450));
    EXPECT_EQ(editor->editorState.mUndos.Count(), 0);
}

TEST_F(PlacingTest, ObjectDroppedOnAnotherOneOrTheCardMovesThere) {
    ArtView* art = addArt({300, 300, 600, 450});
    ArtView* other = addArt({3000, 1500, 600, 450});
    // The target point is mapped into the art and multiplied by Twips::PerPixel. 3000 + 300 - 150
    // and 1500 + 210 - 150 give 3150, 1560, and the moved art goes to the top of the stacking.
    drag(art, {150, 150}, art->mapFromGlobal(global(other, {300, 210})) * Twips::PerPixel);
    EXPECT_EQ(art->twipsRect(), QRect(3150, 1560, 600, 450));
    EXPECT_EQ(stacking(), (std::vector<int>{other->index(), art->index()}));
    EXPECT_EQ(storedRect(art), art->twipsRect());
    ASSERT_EQ(editor->editorState.mUndos.Count(), 1);
    EXPECT_EQ(previousRect(*newestRecord()), QRect(300, 300, 600, 450));

    editor->SelectArt(other->index());
    // A travel of -1350, 0 moves the object from 3000 to 1650 and puts it on top again.
    drag(other, {150, 150}, {-1200, 150});
    EXPECT_EQ(other->twipsRect(), QRect(1650, 1500, 600, 450));
    EXPECT_EQ(stacking(), (std::vector<int>{art->index(), other->index()}));
    EXPECT_EQ(editor->editorState.mUndos.Count(), 2);
    EXPECT_EQ(previousRect(*newestRecord()), QRect(3000, 1500, 600, 450));
}

TEST_F(PlacingTest, DropOnAnObjectInsideTheSelectedOneCountsAsOnTheSelected) {
    ArtView* big = addArt({1000, 800, 1200, 900});
    ArtView* small = addArt({1300, 1000, 300, 300});
    // The big object is selected, and the small one lies wholly inside it.
    editor->SelectArt(big->index());
    editor->editorState.msngGrabX = 100;
    editor->editorState.msngGrabY = 100;
    editor->BeginDrag(big, global(big, {100, 100}));
    editor->DropOn(small, {200, 100});
    // The point is 500, 300 inside the big object: it moves by that less the grab point.
    EXPECT_EQ(big->twipsRect(), QRect(1400, 1000, 1200, 900));
    EXPECT_EQ(small->twipsRect(), QRect(1300, 1000, 300, 300));
    EXPECT_EQ(previousRect(*newestRecord()), QRect(1000, 800, 1200, 900));
}

TEST_F(PlacingTest, DoubleClickOpensATextObjectForEditing) {
    ArtView* art = addArt({300, 300, 600, 450});
    ArtView* text = addArt({2000, 300, 1200, 450}, PictureObject::TextObject);
    // Only the text object's double click presses task 2, giving one entry for the two views.
    // Thumb 0 is then hidden, and nothing is recorded.
    for (ArtView* view : {art, text}) {
        QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(10, 10));
        QTest::mouseDClick(view, Qt::LeftButton, {}, QPoint(10, 10));
        QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(10, 10));
        EXPECT_EQ(editor->SelectedArt(), view);
    }
    EXPECT_EQ(editor->pressedTasks, std::vector<int>{2});
    EXPECT_TRUE(editor->art.picThumb(0)->isHidden());
    EXPECT_EQ(editor->editorState.mUndos.Count(), 0);
}

} // namespace
