#include "screens/editor/TextTask.h"

#include "card/Undo.h"
#include "core/AppState.h"
#include "screens/editor/CardObjects.h"
#include "screens/text/TextScreen.h"
#include "shell/PictureButton.h"
#include "tests/editor/CardSideFixture.h"

#include <QTextEdit>

namespace {

// The text task on the card side, its dialog answered by the real text dialog, typed into and
// closed with OK or Cancel.
class TextTaskTest : public CardSideFixture {
protected:
    void SetUp() override {
        CardSideFixture::SetUp();
        task = std::make_unique<TextTask>(
            *editor, &editor->window, [this](QWidget* owner, PictureObject& object) {
                TextScreen screen(owner);
                screen.Load(object);
                screen.shownBox()->setPlainText(typed);
                QTest::mouseClick(confirm ? screen.ImageOKButton : screen.ImageCancelButton,
                                  Qt::LeftButton);
                return screen.result();
            });
        editor->undo.setRestore(Undo::TextEdited,
                                [this](const Undo& record) { task->restoreEdited(record); });
    }
    void TearDown() override {
        task.reset();
        CardSideFixture::TearDown();
    }

    void run(int selected, const QString& text, bool ok = true) {
        typed = text;
        confirm = ok;
        task->AddOrEditText(selected);
    }
    QStringList linesOf(int index) const { return CardObjects::find(index)->Text->toList(); }
    const Undo& newest() const {
        const Undos& undos = editor->editorState.mUndos;
        return *undos.Item(undos.Count());
    }

    std::unique_ptr<TextTask> task;
    QString typed;
    bool confirm = true;
};

TEST_F(TextTaskTest, ANewTextGoesToTheBottomRightAndUndoTakesItAway) {
    run(-1, QStringLiteral("Happy Birthday"));
    ArtView* view = editor->card->LEADArt(1);
    ASSERT_NE(view, nullptr);
    const PictureObjects::Pointer object = CardObjects::find(1);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->PictureType, PictureObject::TextObject);
    EXPECT_EQ(object->Text->toList(), QStringList{QStringLiteral("Happy Birthday")});
    EXPECT_EQ(object->Left, editor->card->cardWidth() - object->Width);
    EXPECT_EQ(object->Top, editor->card->cardHeight() - object->Height);
    EXPECT_EQ(view->twipsRect(), QRect(object->Left, object->Top, object->Width, object->Height));
    EXPECT_EQ(editor->SelectedArt(), view);
    EXPECT_EQ(newest().Action, Undo::ObjectAdded);
    EXPECT_EQ(newest().Index, 1);
    EXPECT_EQ(editor->headings,
              (std::vector<QString>{QStringLiteral("Add text"),
                                    QStringLiteral("What would you like to do?")}));
    EXPECT_FALSE(editor->editorState.mbTabLocked);

    editor->undo.CommandUndoClick();
    EXPECT_EQ(editor->card->LEADArt(1), nullptr);
    EXPECT_EQ(Model().pictureObjects->Count(), 0);
}

TEST_F(TextTaskTest, AnEditReplacesTheDisplayAndUndoBringsTheOldTextBack) {
    run(-1, QStringLiteral("Hello"));
    const PictureObjects::Pointer first = CardObjects::find(1);
    first->Left = 300;
    first->Top = 200;
    run(1, QStringLiteral("Goodbye my friend"));
    EXPECT_EQ(editor->card->LEADArt(1), nullptr);
    ASSERT_NE(editor->card->LEADArt(2), nullptr);
    EXPECT_EQ(linesOf(2), QStringList{QStringLiteral("Goodbye my friend")});
    EXPECT_EQ(CardObjects::find(2)->Left, 300);
    EXPECT_EQ(CardObjects::find(2)->Top, 200);
    EXPECT_EQ(newest().Action, Undo::TextEdited);
    EXPECT_EQ(newest().Index, 2);
    EXPECT_EQ(newest().PreviousValue1, 1);
    // The older record follows the text to its new display.
    EXPECT_EQ(editor->editorState.mUndos.Item(1)->Index, 2);
    EXPECT_EQ(editor->headings[2], QStringLiteral("Edit Text"));

    editor->undo.CommandUndoClick();
    ASSERT_NE(editor->card->LEADArt(2), nullptr);
    EXPECT_EQ(linesOf(2), QStringList{QStringLiteral("Hello")});
    EXPECT_EQ(CardObjects::find(2)->Left, 300);
    EXPECT_EQ(editor->card->LEADArt(2)->twipsLeft(), 300);
    EXPECT_EQ(Model().pictureObjects->Count(), 1);
    EXPECT_EQ(editor->SelectedArt(), editor->card->LEADArt(2));

    editor->undo.CommandUndoClick();
    EXPECT_EQ(editor->card->LEADArt(2), nullptr);
    EXPECT_EQ(Model().pictureObjects->Count(), 0);
}

TEST_F(TextTaskTest, AnEmptiedTextIsRemovedAndUndoBringsItBack) {
    run(-1, QStringLiteral("Hello\nthere"));
    run(1, QStringLiteral("   "));
    EXPECT_EQ(Model().pictureObjects->Count(), 0);
    EXPECT_EQ(editor->card->highestArtIndex(), 0);
    EXPECT_EQ(newest().Action, Undo::ObjectDeleted);
    EXPECT_EQ(editor->SelectedArt(), nullptr);

    editor->undo.CommandUndoClick();
    ASSERT_EQ(Model().pictureObjects->Count(), 1);
    const PictureObjects::Pointer back = Model().pictureObjects->Item(1);
    EXPECT_EQ(back->Text->toList(), (QStringList{QStringLiteral("Hello") + App().LineEndMarker,
                                                 QStringLiteral("there")}));
    ASSERT_NE(editor->card->LEADArt(back->Index), nullptr);
    EXPECT_EQ(editor->SelectedArt(), editor->card->LEADArt(back->Index));
}

TEST_F(TextTaskTest, CancelAndBlankNewTextsLeaveNothingBehind) {
    run(-1, QStringLiteral("Hello"), false);
    EXPECT_EQ(Model().pictureObjects->Count(), 0);
    EXPECT_EQ(editor->card->highestArtIndex(), 0);
    EXPECT_EQ(editor->editorState.mUndos.Count(), 0);

    run(-1, QStringLiteral("   "));
    EXPECT_EQ(Model().pictureObjects->Count(), 0);
    EXPECT_EQ(editor->card->highestArtIndex(), 0);
    ASSERT_EQ(editor->editorState.mUndos.Count(), 1);
    // Its record finds no display and does nothing.
    editor->undo.CommandUndoClick();
    EXPECT_EQ(editor->editorState.mUndos.Count(), 0);
    EXPECT_EQ(Model().pictureObjects->Count(), 0);
}

TEST_F(TextTaskTest, ATextWiderThanTheCardStartsAtItsLeftEdge) {
    PictureObject wide;
    wide.Width = editor->card->cardWidth() + 500;
    wide.Height = 400;
    TextTask::PlaceAtBottomRight(wide, editor->card->cardWidth(), editor->card->cardHeight());
    EXPECT_EQ(wide.Left, 0);
    EXPECT_EQ(wide.Top, editor->card->cardHeight() - 400);
}

} // namespace
