#include "screens/editor/ThumbHandle.h"
#include "tests/editor/CardSideFixture.h"

namespace {

class UndoDispatchTest : public CardSideFixture {
protected:
    int records() const { return editor->editorState.mUndos.Count(); }
    void undo() { editor->undo.CommandUndoClick(); }
};

TEST_F(UndoDispatchTest, EmptyHistorySaysSoAndChangesNothing) {
    ArtView* art = addArt({300, 300, 600, 450});
    editor->SelectArt(art->index());
    undo();
    EXPECT_EQ(env.dialogs.messages(), QStringList{QStringLiteral("There is nothing to undo!")});
    ASSERT_EQ(env.dialogs.asked.size(), 1u);
    EXPECT_EQ(env.dialogs.asked[0].buttons, 0);
    EXPECT_EQ(env.dialogs.asked[0].caption, QString());
    EXPECT_EQ(editor->SelectedArt(), art);
}

TEST_F(UndoDispatchTest, UndoOfADropTakesTheObjectAway) {
    addArt({300, 300, 600, 450});
    auto* item = new PaletteItem(PaletteItem::StylePalette, 0, &editor->window);
    item->moveTo(7140, 5160, 825, 555);
    item->setArt(artPath);
    item->show();
    editor->BeginDrag(item, global(item, {0, 0}));
    editor->Drop(global(editor->card, {3000, 1500}));
    ASSERT_NE(editor->card->LEADArt(2), nullptr);
    ASSERT_EQ(editor->noteChanges, 1);

    undo();
    EXPECT_EQ(editor->card->LEADArt(2), nullptr);
    EXPECT_EQ(stacking(), std::vector<int>{1});
    EXPECT_EQ(editor->SelectedArt(), nullptr);
    EXPECT_EQ(records(), 0);
    EXPECT_FALSE(editor->editorState.mbBusy);
    // Taking a change back is no change of its own.
    EXPECT_EQ(editor->noteChanges, 1);
    EXPECT_TRUE(env.dialogs.asked.empty());
}

TEST_F(UndoDispatchTest, MoveThenResizeUndoneStepByStep) {
    ArtView* art = addArt({1500, 900, 600, 450});
    addArt({1800, 1100, 600, 450});
    drag(art, {150, 150}, {-750, 450});
    const QRect moved(600, 1200, 600, 450);
    ASSERT_EQ(art->twipsRect(), moved);
    drag(editor->art.picThumb(3), {45, 45}, {345, 195});
    ASSERT_EQ(art->twipsRect(), QRect(600, 1200, 900, 600));
    ASSERT_EQ(records(), 2);

    for (const QRect& expected : {moved, QRect(1500, 900, 600, 450)}) {
        undo();
        EXPECT_EQ(art->twipsRect(), expected);
        EXPECT_EQ(storedRect(art), expected);
        EXPECT_EQ(editor->SelectedArt(), nullptr);
        EXPECT_TRUE(editor->art.picThumb(0)->isHidden());
    }
    EXPECT_EQ(records(), 0);
}

TEST_F(UndoDispatchTest, DeletedObjectComesBackOnTopSelectedUnderANewIndex) {
    ArtView* a = addArt({300, 300, 600, 450});
    ArtView* b = addArt({1300, 300, 600, 450});
    addArt({2300, 300, 600, 450});
    const PictureObjects::Pointer aObject = objectOf(a);
    drag(a, {150, 150}, {450, 150});
    ASSERT_EQ(a->twipsRect(), QRect(600, 300, 600, 450));
    editor->art.CommandDeleteClick(false);
    ASSERT_EQ(editor->card->LEADArt(1), nullptr);
    ASSERT_EQ(records(), 2);

    undo();
    ArtView* back = editor->card->LEADArt(4);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->twipsRect(), QRect(600, 300, 600, 450));
    EXPECT_FALSE(back->control().image().isNull());
    EXPECT_EQ(editor->SelectedArt(), back);
    EXPECT_FALSE(editor->art.picThumb(0)->isHidden());
    EXPECT_EQ(stacking(), (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(objectOf(back), aObject);
    EXPECT_EQ(aObject->Index, 4);

    // The move names the old index, which no control has any more.
    undo();
    EXPECT_EQ(back->twipsRect(), QRect(600, 300, 600, 450));
    EXPECT_EQ(b->twipsRect(), QRect(1300, 300, 600, 450));
    EXPECT_EQ(records(), 0);
}

TEST_F(UndoDispatchTest, EachCodeGoesToItsOwnRestore) {
    std::vector<qint32> restored;
    editor->undo.setRestore(Undo::BrightnessChanged, [&restored](const Undo& record) {
        restored.push_back(record.PreviousValue1);
    });
    Undos& history = editor->editorState.mUndos;
    history.Add(Undo::BrightnessChanged, 0, 3, 0, 0, 0, nullptr, QString(), QString());
    history.Add(42, 0, 0, 0, 0, 0, nullptr, QString(), QString());

    editor->editorState.mbBusy = true;
    undo();
    EXPECT_EQ(records(), 2);
    editor->editorState.mbBusy = false;

    undo();
    EXPECT_TRUE(restored.empty());
    EXPECT_EQ(records(), 1);
    undo();
    EXPECT_EQ(restored, std::vector<qint32>{3});
    EXPECT_EQ(records(), 0);
    EXPECT_TRUE(env.dialogs.asked.empty());
}

} // namespace
