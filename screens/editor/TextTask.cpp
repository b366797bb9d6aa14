/*
 * Runs the add-or-edit-text task. AddOrEditText always opens a fresh art slot one above the
 * highest, then shows the dialog on a placeholder or on the selected text object. On OK it moves
 * the result into that slot, so an edited text ends up on top, with its undo records repointed; on
 * Cancel it removes what it made. restoreEdited puts an earlier copy of a text object back at its
 * index. The editor's tab lock is held while the result is applied.
 */
#include "screens/editor/TextTask.h"

#include "card/AppModel.h"
#include "card/TextDrawing.h"
#include "card/Undo.h"
#include "core/Texts.h"
#include "screens/editor/ArtView.h"
#include "screens/editor/CardCanvas.h"
#include "screens/editor/CardEditor.h"
#include "screens/editor/CardObjects.h"
#include "screens/editor/EditorState.h"
#include "screens/text/TextScreen.h"

#include <QCoreApplication>

TextTask::TextTask(CardEditor& editor, QWidget* owner, TextDialog dialog)
    : editor(editor), owner(owner), dialog(std::move(dialog)) {
    if (!this->dialog) {
        // The default shows a TextScreen on the stack and returns its result.
        this->dialog = [](QWidget* parent, PictureObject& object) {
            TextScreen screen(parent);
            return screen.Display(object);
        };
    }
}

void TextTask::AddOrEditText(int selected) {
    QCoreApplication::processEvents();
    CardCanvas& card = editor.canvas();
    PictureObjects& objects = *Model().pictureObjects;
    // The slot is made before the dialog, so both a new and an edited text land at the highest
    // index.
    const int index = card.highestArtIndex() + 1;
    card.createArt(index);

    PictureObjects::Pointer object = selected > 0 ? CardObjects::find(selected) : nullptr;
    // A selection that is not found, or that is not a text object, is treated as a new text; -1
    // and a picture's index both end up here.
    if (!object || object->PictureType != PictureObject::TextObject) {
        object = nullptr;
        selected = 0;
    }
    const bool newText = selected == 0;
    // This copy is what undo keeps, and where an edited text takes its position from.
    const std::shared_ptr<PictureObject> before = newText ? nullptr : object->CopyOfMe();
    editor.SetHeading(Texts::at(newText ? 148 : 149));
    if (newText) {
        object = objects.Add(static_cast<qint16>(index), PictureObject::Placeholder, 0, 0, 0, 0,
                             false, 0, 0, 0, 0, 0, 0, nullptr, 0, nullptr, QString(), 0, 0);
    }

    const bool confirmed = dialog(owner, *object);
    EditorState& state = editor.state();
    state.mbTabLocked = true;

    // On Cancel only what was made here is removed, namely the placeholder and the new slot; an
    // edited object is left as it was.
    if (!confirmed) {
        if (newText) {
            objects.DeleteClass(static_cast<qint16>(index));
        }
        card.unloadArt(index);
    } else {
        TextDrawing::TrimTrailingEmptyLines(*object->Text);
        // Trailing empty lines are trimmed first, so a text made only of blank lines counts as
        // empty.
        const bool linesLeft = object->Text->Count() > 0;
        editor.NoteChange();
        if (newText) {
            state.mUndos.Add(Undo::ObjectAdded, static_cast<qint16>(index), 0, 0, 0, 0, nullptr,
                             QString(), QString());
        } else if (linesLeft) {
            // Records that named the old index now name the new one, where the edited text will
            // live.
            state.mUndos.RepointIndex(static_cast<qint16>(selected), static_cast<qint16>(index));
            state.mUndos.Add(Undo::TextEdited, static_cast<qint16>(index), before->Text->Count(), 0,
                             0, 0, before, QString(), QString());
        } else {
            state.mUndos.Add(Undo::ObjectDeleted, 0, 0, 0, 0, 0, before, QString(), QString());
        }
        if (!newText) {
            card.unloadArt(selected);
        }
        if (linesLeft) {
            object->PictureType = PictureObject::TextObject;
            if (newText) {
                PlaceAtBottomRight(*object, card.cardWidth(), card.cardHeight());
            } else {
                object->Left = before->Left;
                object->Top = before->Top;
                // The object is re-keyed: removed under its old index, renumbered, then added back
                // under the new one.
                objects.DeleteClass(static_cast<qint16>(selected));
                object->Index = static_cast<qint16>(index);
                objects.AddClass(object);
            }
            ArtView* view = card.ShowCardObject(*object, index);
            card.RepaintArt(view);
            editor.SelectArt(index);
        } else {
            // An edited object still carries its old index here, since it was not renumbered.
            objects.DeleteClass(newText ? static_cast<qint16>(index) : object->Index);
            card.unloadArt(index);
            editor.ShowThumbs(false);
        }
    }
    state.mbTabLocked = false;
    editor.SetHeading(Texts::at(102));
}

void TextTask::restoreEdited(const Undo& record) {
    CardCanvas& card = editor.canvas();
    // Nothing is restored when the index has no view or the record holds no earlier copy.
    if (!card.LEADArt(record.Index) || !record.PreviousObject) {
        return;
    }
    const std::shared_ptr<PictureObject> previous = record.PreviousObject;
    ArtView* view = card.ShowCardObject(*previous, record.Index);
    view->moveTo(previous->Left, previous->Top, previous->Width, previous->Height);
    Model().pictureObjects->DeleteClass(record.Index);
    Model().pictureObjects->AddClass(previous);
    card.RepaintArt(view);
    editor.SelectArt(record.Index);
}

void TextTask::PlaceAtBottomRight(PictureObject& object, int cardWidth, int cardHeight) {
    // For example, a 9000-wide card and a 2000-wide object give Left 7000; an object wider than
    // the card gets 0.
    object.Left = std::max(0, cardWidth - object.Width);
    object.Top = std::max(0, cardHeight - object.Height);
}
