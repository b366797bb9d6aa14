/*
 * Tests the selection handles (ThumbHandle) of a CardSideFake editor, working in twips on a card
 * of 6975 x 3495. One selected object gets eight handles around it. Pressing a handle hides them
 * all and sets an override pointer; moving the pointer resizes the object within the card's
 * limits; releasing stores the rectangle, records one ObjectMoved undo and shows the handles
 * again. Other tests cover Tab order through the stacking, hover blinking driven by tmrThumb,
 * background presses, delete, reports about a missing object, and the handles' accessible names.
 * Pointer events come from the fixture's press/move/release or from the window, and results are
 * read from twipsRect and storedRect.
 */
#include "screens/editor/ThumbHandle.h"
#include "tests/editor/CardSideFixture.h"

#include <QAccessible>
#include <QApplication>
#include <QCursor>

namespace {

class SelectionTest : public CardSideFixture {
protected:
    ThumbHandle* thumb(int k) const { return editor->art.picThumb(k); }
    // Handle 0 stands for the whole set.
    bool thumbsShown() const { return !thumb(0)->isHidden(); }
    // The pointer passes over a view with no button down. QTest sends such a move through the
    // platform's cursor, which the offscreen platform places in device pixels as if they were
    // logical ones when the interface is scaled; the view gets the move itself instead.
    static void hover(QWidget* view, QPoint at) {
        QMouseEvent move(QEvent::MouseMove, at, view->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(view, &move);
    }
};

TEST_F(SelectionTest, HandlesSitAroundSelectedArtAndNeverAroundText) {
    // One picture object and one text object; only the picture may get handles.
    ArtView* art = addArt({1000, 800, 598, 400});
    ArtView* text = addArt({3000, 800, 900, 400}, PictureObject::TextObject);
    EXPECT_FALSE(thumbsShown());

    // The handles lie outside the object and are numbered clockwise from top-middle (0) to
    // top-left (7). Left 895 = 1000-105, top 695 = 800-105, right 1598 = 1000+598, bottom 1200 =
    // 800+400.
    editor->SelectArt(art->index());
    // Middles are rounded half to even: 1000 + 246.5 -> 1246, 800 + 147.5 -> 948.
    const QPoint places[] = {{1246, 695},  {1598, 695}, {1598, 948}, {1598, 1200},
                             {1246, 1200}, {895, 1200}, {895, 948},  {895, 695}};
    for (int k = 0; k < ArtMgr::ThumbCount; ++k) {
        EXPECT_EQ(thumb(k)->twipsRect(), QRect(places[k], QSize(105, 105))) << k;
        EXPECT_FALSE(thumb(k)->isHidden()) << k;
        // A handle that is not hovered is filled mid grey.
        EXPECT_EQ(thumb(k)->fillColor(), QColor(128, 128, 128));
    }
    EXPECT_EQ(editor->art.ThumbWidth, 105);
    EXPECT_TRUE(art->borderVisible());

    // Selecting text moves the border to it and hides every handle.
    editor->SelectArt(text->index());
    EXPECT_EQ(editor->SelectedArt(), text);
    EXPECT_TRUE(text->borderVisible());
    EXPECT_FALSE(art->borderVisible());
    EXPECT_FALSE(thumbsShown());
}

// One drag of a handle: its index, the pointer travel in twips, the expected rectangle, and the
// pointer shape shown while the handle is held.
struct ResizeCase {
    const char* name;
    int thumb;
    QPoint travel;
    QRect result;
    Qt::CursorShape pointer;
};

// The object starts at 1500, 900, 600 x 450 on a card of 6975 x 3495.
const ResizeCase resizeCases[] = {
    {"bottom-right grows", 3, {150, 75}, {1500, 900, 750, 525}, Qt::SizeFDiagCursor},
    {"top-left grows", 7, {-150, -75}, {1350, 825, 750, 525}, Qt::SizeFDiagCursor},
    {"top-right grows", 1, {150, -150}, {1500, 750, 750, 600}, Qt::SizeBDiagCursor},
    {"top-middle too far down slides", 0, {0, 300}, {1500, 1200, 600, 450}, Qt::SizeVerCursor},
    {"bottom-middle too far up stays", 4, {0, -300}, {1500, 900, 600, 450}, Qt::SizeVerCursor},
    {"bottom-left too far right slides", 5, {450, 0}, {1950, 900, 600, 450}, Qt::SizeBDiagCursor},
    {"right-middle past the card's edge", 2, {9000, 0}, {1500, 900, 5475, 450}, Qt::SizeHorCursor},
    {"left-middle past the card's edge", 6, {-3000, 0}, {105, 900, 1995, 450}, Qt::SizeHorCursor},
    {"top-middle past the bottom keeps the margin",
     0,
     {0, 6000},
     {1500, 3315, 600, 450},
     Qt::SizeVerCursor},
};

// Cases show growth, sliding when one edge is dragged past the opposite one (top-middle down 300
// moves y to 1200 and keeps 450), clamping to the card (1500+5475 = 6975, the card width) and the
// left margin of one handle width (x 105, width 2100-105 = 1995).
TEST_F(SelectionTest, HandlesResizeUpToTheLimits) {
    for (const ResizeCase& test : resizeCases) {
        SCOPED_TRACE(test.name);
        // The old editor is destroyed before the model is replaced, so each case starts with a
        // fresh model, no undos and one object.
        editor.reset();
        Model().pictureObjects = std::make_shared<PictureObjects>();
        editor = std::make_unique<CardSideFake>();
        ArtView* art = addArt({1500, 900, 600, 450});
        editor->SelectArt(art->index());
        ThumbHandle* handle = thumb(test.thumb);

        press(handle, {45, 45});
        // While a handle is held, the handles are hidden and the override pointer shows the
        // handle's direction.
        EXPECT_FALSE(thumbsShown());
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), test.pointer);
        move(QPoint(45, 45) + test.travel);
        // The object follows the pointer during the move, and release must keep the same
        // rectangle.
        EXPECT_EQ(art->twipsRect(), test.result);
        release(QPoint(45, 45) + test.travel);

        EXPECT_EQ(art->twipsRect(), test.result);
        EXPECT_EQ(storedRect(art), test.result);
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        EXPECT_TRUE(thumbsShown());
        // QRect::bottomRight is inclusive, so +1 gives x+w, y+h. In the first case the
        // bottom-right handle starts at 2250, 1425.
        EXPECT_EQ(thumb(3)->twipsRect().topLeft(), test.result.bottomRight() + QPoint(1, 1));
        EXPECT_EQ(editor->art.ActiveThumb, -1);
        EXPECT_FALSE(editor->art.ThumbPressed);
        EXPECT_FALSE(editor->editorState.mbTabLocked);
        // The undo list is numbered from 1, and its one record holds the rectangle from before the
        // drag.
        ASSERT_EQ(editor->editorState.mUndos.Count(), 1);
        const Undos::Pointer record = editor->editorState.mUndos.Item(1);
        EXPECT_EQ(record->Action, Undo::ObjectMoved);
        EXPECT_EQ(record->Index, art->index());
        EXPECT_EQ(QRect(record->PreviousValue1, record->PreviousValue2, record->PreviousValue3,
                        record->PreviousValue4),
                  QRect(1500, 900, 600, 450));
    }
}

TEST_F(SelectionTest, HiddenHandleKeepsResizingThroughTheWindowSystem) {
    ArtView* art = addArt({1500, 900, 600, 450});
    editor->SelectArt(art->index());
    // Pointer events sent to the window find their widget as the window system's would.
    QWindow* window = editor->window.windowHandle();
    // The start point is the bottom-right handle's point mapped into the window, so the window's
    // own hit testing finds the handle.
    const QPoint start = editor->window.mapFromGlobal(global(thumb(3), {45, 45}));
    QTest::mousePress(window, Qt::LeftButton, {}, start);
    EXPECT_FALSE(thumbsShown());
    QTest::mouseMove(window, start + QPoint(10, 5));
    // Here a move of 10, 5 pixels is 150, 75 twips, the same growth as the first resize case.
    EXPECT_EQ(art->twipsRect(), QRect(1500, 900, 750, 525));
    QTest::mouseRelease(window, Qt::LeftButton, {}, start + QPoint(10, 5));
    EXPECT_EQ(editor->editorState.mUndos.Count(), 1);
    // Release must leave no widget grabbing the mouse.
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    EXPECT_TRUE(thumbsShown());
}

TEST_F(SelectionTest, PressAndReleaseOnAHandleRecordsTheUnchangedRectangle) {
    ArtView* art = addArt({1500, 900, 600, 450});
    editor->SelectArt(art->index());
    // A press and release without a move still records an undo and one noted change, holding the
    // unchanged rectangle.
    press(thumb(2), {45, 45});
    EXPECT_TRUE(editor->editorState.mbMouseDown);
    EXPECT_EQ(editor->editorState.miMouseDownSource, EditorState::ResizeHandle);
    release({45, 45});

    EXPECT_EQ(art->twipsRect(), QRect(1500, 900, 600, 450));
    EXPECT_FALSE(editor->editorState.mbMouseDown);
    ASSERT_EQ(editor->editorState.mUndos.Count(), 1);
    const Undos::Pointer record = editor->editorState.mUndos.Item(1);
    EXPECT_EQ(record->Action, Undo::ObjectMoved);
    EXPECT_EQ(QRect(record->PreviousValue1, record->PreviousValue2, record->PreviousValue3,
                    record->PreviousValue4),
              QRect(1500, 900, 600, 450));
    EXPECT_EQ(editor->noteChanges, 1);
}

TEST_F(SelectionTest, PressOnTheObjectsEdgeTakesHoldOfTheHandleThere) {
    ArtView* art = addArt({1500, 900, 600, 450});
    editor->SelectArt(art->index());
    // The left edge at 1080 touches the left-middle handle (1395, 1072 to 1500, 1177).
    press(art, {0, 180});
    // A press on the edge starts a resize with handle 6 active, but does not move anything until
    // the pointer moves.
    EXPECT_EQ(editor->drag.state(), DragController::State::Resizing);
    EXPECT_EQ(editor->art.ActiveThumb, 6);
    EXPECT_EQ(art->twipsRect(), QRect(1500, 900, 600, 450));
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::SizeHorCursor);
    move({-150, 180});
    // Dragging left by 150 moves x to 1350 and widens the object to 750, keeping the right edge at
    // 2100.
    EXPECT_EQ(art->twipsRect(), QRect(1350, 900, 750, 450));
    release({-150, 180});

    EXPECT_EQ(editor->drag.state(), DragController::State::Idle);
    EXPECT_EQ(storedRect(art), QRect(1350, 900, 750, 450));
    ASSERT_EQ(editor->editorState.mUndos.Count(), 1);
    // The undo keeps the old x of 1500.
    EXPECT_EQ(editor->editorState.mUndos.Item(1)->PreviousValue1, 1500);
    EXPECT_TRUE(thumbsShown());
}

TEST_F(SelectionTest, EveryOtherTabSelectsTheNextObjectInStackingOrder) {
    const int a = addArt({300, 300, 600, 450})->index();
    const int b = addArt({1300, 300, 600, 450})->index();
    const int c = addArt({2300, 300, 600, 450})->index();
    editor->SelectArt(c);
    // Starting from c on top, a Tab that selects raises that object to the end of the stacking
    // order. The next Tab only counts, so each object stays selected for two Tabs.
    const struct {
        int selected;
        std::vector<int> stacking;
    } afterTab[] = {{a, {b, c, a}}, {a, {b, c, a}}, {b, {c, a, b}}, {b, {c, a, b}}, {c, {a, b, c}}};
    for (const auto& expected : afterTab) {
        editor->art.SelectNextArt();
        EXPECT_EQ(editor->SelectedArt()->index(), expected.selected);
        EXPECT_EQ(stacking(), expected.stacking);
    }

    // A locked Tab moves nothing, yet it counts.
    editor->art.SelectNextArt();
    editor->editorState.mbTabLocked = true;
    editor->art.SelectNextArt();
    editor->editorState.mbTabLocked = false;
    editor->art.SelectNextArt();
    EXPECT_EQ(editor->SelectedArt()->index(), c);
    editor->art.SelectNextArt();
    EXPECT_EQ(editor->SelectedArt()->index(), a);
}

TEST_F(SelectionTest, TabWithASingleObjectKeepsIt) {
    ArtView* only = addArt({300, 300, 600, 450});
    editor->SelectArt(only->index());
    for (int tab = 0; tab < 3; ++tab) {
        editor->art.SelectNextArt();
        EXPECT_EQ(editor->SelectedArt(), only);
    }
    // With one object there is no next. Index 0 and the unknown index 7 also give -1, while the
    // object at 1 leads to the added one at 2.
    EXPECT_EQ(editor->art.NextArtIndex(only->index()), -1);
    addArt({1300, 300, 600, 450});
    EXPECT_EQ(editor->art.NextArtIndex(0), -1);
    EXPECT_EQ(editor->art.NextArtIndex(7), -1);
    EXPECT_EQ(editor->art.NextArtIndex(only->index()), 2);
}

TEST_F(SelectionTest, HoveredHandleBlinksUntilThePointerLeaves) {
    ArtView* art = addArt({1500, 900, 600, 450});
    editor->SelectArt(art->index());
    hover(thumb(5), QPoint(3, 3));
    // Hovering a handle records its index and starts the blink timer at 100 ms.
    EXPECT_EQ(editor->editorState.miHoverThumb, 5);
    EXPECT_TRUE(editor->art.tmrThumb.isActive());
    EXPECT_EQ(editor->art.tmrThumb.interval(), 100);

    // Each BlinkThumb call moves to the next colour: white, blue, red, green, then white again.
    const QColor cycle[] = {Qt::white, QColor(0, 0, 255), QColor(255, 0, 0), QColor(0, 255, 0),
                            Qt::white};
    for (const QColor& colour : cycle) {
        editor->art.BlinkThumb();
        EXPECT_EQ(thumb(5)->fillColor(), colour);
    }

    // Moving onto the card itself stops the timer, clears the hover and restores the grey fill.
    hover(editor->card, QPoint(20, 20));
    EXPECT_FALSE(editor->art.tmrThumb.isActive());
    EXPECT_EQ(editor->editorState.miHoverThumb, -1);
    EXPECT_EQ(thumb(5)->fillColor(), QColor(128, 128, 128));
}

TEST_F(SelectionTest, PointerOverTheWindowBackgroundRestoresTheDefaultPointer) {
    ArtView* art = addArt({1500, 900, 600, 450});
    editor->SelectArt(art->index());
    editor->art.HoverThumb(2);
    editor->art.ActiveThumb = 2;
    QApplication::setOverrideCursor(Qt::SizeHorCursor);
    // While busy, a move over the background clears only the hover; the override pointer and the
    // active handle stay.
    editor->editorState.mbBusy = true;
    editor->drag.backgroundMoved();
    EXPECT_EQ(editor->editorState.miHoverThumb, -1);
    EXPECT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(editor->art.ActiveThumb, 2);

    editor->editorState.mbBusy = false;
    // Once not busy, the same move removes the override pointer and clears the active handle.
    editor->drag.backgroundMoved();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(editor->art.ActiveThumb, -1);
}

TEST_F(SelectionTest, PressOnTheCardBackgroundDeselects) {
    ArtView* art = addArt({1500, 900, 600, 450});
    editor->SelectArt(art->index());
    // A press at 4500, 2400 is clear of the object, so it deselects and asks for one pending
    // finish.
    press(editor->card, {4500, 2400});
    release({4500, 2400});
    EXPECT_EQ(editor->SelectedArt(), nullptr);
    EXPECT_FALSE(art->borderVisible());
    EXPECT_FALSE(thumbsShown());
    EXPECT_EQ(editor->pendingFinishes, 1);
    EXPECT_EQ(editor->art.ActiveThumb, -1);
}

TEST_F(SelectionTest, DeleteTakesTheSelectedObjectOffCardAndModel) {
    ArtView* a = addArt({300, 300, 600, 450});
    ArtView* b = addArt({600, 500, 600, 450});
    const PictureObjects::Pointer bObject = objectOf(b);
    editor->SelectArt(b->index());

    // With true the art stays on the card; only the call with false removes it.
    editor->art.CommandDeleteClick(true);
    EXPECT_NE(editor->card->LEADArt(2), nullptr);

    editor->art.CommandDeleteClick(false);
    EXPECT_EQ(editor->card->LEADArt(2), nullptr);
    EXPECT_EQ(stacking(), std::vector<int>{a->index()});
    EXPECT_EQ(editor->SelectedArt(), nullptr);
    EXPECT_FALSE(thumbsShown());
    ASSERT_EQ(editor->editorState.mUndos.Count(), 1);
    const Undos::Pointer record = editor->editorState.mUndos.Item(1);
    // The undo keeps the deleted object itself, so it can be put back; its recorded Index is 0.
    EXPECT_EQ(record->Action, Undo::ObjectDeleted);
    EXPECT_EQ(record->Index, 0);
    EXPECT_EQ(record->PreviousObject, bObject);
    EXPECT_EQ(editor->noteChanges, 1);
}

TEST_F(SelectionTest, DeleteWhileBusyDeletesNothing) {
    ArtView* art = addArt({300, 300, 600, 450});
    editor->SelectArt(art->index());
    // While busy, delete leaves the art at index 1 and records no undo.
    editor->editorState.mbBusy = true;
    editor->art.CommandDeleteClick(false);
    EXPECT_EQ(editor->card->LEADArt(1), art);
    EXPECT_EQ(editor->editorState.mUndos.Count(), 0);
}

TEST_F(SelectionTest, HandlesOfAGoneObjectReportTheError) {
    ArtView* art = addArt({300, 300, 600, 450});
    editor->SelectArt(art->index());
    // With the art unloaded, PositionThumbs and ResizeToThumb each show one plain message, giving
    // two in all.
    editor->card->unloadArt(1);
    editor->art.PositionThumbs();
    editor->art.ActiveThumb = 3;
    editor->art.ResizeToThumb(2000, 2000);
    ASSERT_EQ(env.dialogs.asked.size(), 2u);
    for (const ScriptedDialogs::Asked& asked : env.dialogs.asked) {
        EXPECT_EQ(asked.kind, QStringLiteral("plain"));
        EXPECT_EQ(asked.text, QStringLiteral("The selected object is no longer on the card"));
    }
}

TEST_F(SelectionTest, HandlesAreNamedGrips) {
    // Handle 7, the top-left one, is exposed to accessibility as a Grip with a name that gives its
    // place.
    QAccessibleInterface* grip = QAccessible::queryAccessibleInterface(thumb(7));
    ASSERT_NE(grip, nullptr);
    EXPECT_EQ(grip->role(), QAccessible::Grip);
    EXPECT_EQ(grip->text(QAccessible::Name), QStringLiteral("Resize handle, top left"));
}

} // namespace
