/*
 * Undoes the newest entry of the editor's undo history by looking up a restore function keyed by
 * that entry's action code and calling it. The constructor registers the three card-object
 * restores, and other pieces can add or replace entries through setRestore. CommandUndoClick reads
 * the newest record, clears the art selection, runs the matching restore, then removes the record.
 * The editor's busy flag stays raised throughout, so a second click during a restore is ignored.
 */
#include "screens/editor/UndoDispatch.h"

#include "card/AppModel.h"
#include "card/Undo.h"
#include "core/Texts.h"
#include "platform/Dialogs.h"
#include "screens/editor/ArtView.h"
#include "screens/editor/CardCanvas.h"
#include "screens/editor/CardEditor.h"
#include "screens/editor/CardObjects.h"
#include "screens/editor/EditorState.h"

UndoDispatch::UndoDispatch(CardEditor& editor) : editor(editor) {
    setRestore(Undo::ObjectAdded, [this](const Undo& record) { restoreAdded(record); });
    setRestore(Undo::ObjectMoved, [this](const Undo& record) { restoreMoved(record); });
    setRestore(Undo::ObjectDeleted, [this](const Undo& record) { restoreDeleted(record); });
}

void UndoDispatch::setRestore(qint32 action, Restore restore) {
    restores[action] = std::move(restore);
}

void UndoDispatch::CommandUndoClick() {
    EditorState& state = editor.state();
    if (state.mbBusy) {
        return;
    }
    if (state.mUndos.Count() == 0) {
        Dialogs::current().messageBox(Texts::at(123), 0, QString());
        return;
    }
    state.mbBusy = true;
    // Item and Remove both take Count() as the index of the newest record, so the record restored
    // here is the same one removed below.
    const Undos::Pointer record = state.mUndos.Item(state.mUndos.Count());
    editor.DeselectArt();
    // A record kind with no registered restore falls through and is still removed below.
    if (const auto found = restores.find(record->Action); found != restores.end()) {
        found->second(*record);
    }
    // The record is removed whether or not a restore ran, so an unknown kind never blocks later
    // undos.
    state.mUndos.Remove(state.mUndos.Count());
    state.mbBusy = false;
}

void UndoDispatch::restoreAdded(const Undo& record) {
    // Nothing happens if no art with the recorded index is on the canvas any more.
    if (editor.canvas().LEADArt(record.Index)) {
        editor.SelectArt(record.Index);
        editor.DeleteSelectedArt(false);
    }
}

void UndoDispatch::restoreMoved(const Undo& record) {
    editor.DeselectArt();
    CardCanvas& card = editor.canvas();
    ArtView* view = card.LEADArt(record.Index);
    if (!view) {
        return;
    }
    // The current rectangle is kept so that both the place the art leaves and the place it returns
    // to get repainted.
    const QRect now = view->twipsRect();
    view->moveTo(record.PreviousValue1, record.PreviousValue2, record.PreviousValue3,
                 record.PreviousValue4);
    card.RepaintArtInRects(CardObjects::edgesOf(now), CardObjects::edgesOf(view->twipsRect()), true,
                           record.Index);
    card.RepaintArt(view);
    // This runs after the move, so it sees the restored rectangle.
    CardObjects::storeRect(*view);
}

void UndoDispatch::restoreDeleted(const Undo& record) {
    if (!record.PreviousObject) {
        return;
    }
    CardCanvas& card = editor.canvas();
    // The restored object goes one above the highest index in use, so it cannot collide with any
    // existing art.
    const int index = card.highestArtIndex() + 1;
    ArtView* view = card.ShowCardObject(*record.PreviousObject, index);
    // The object goes back into the model's picture objects as well as onto the canvas.
    Model().pictureObjects->AddClass(record.PreviousObject);
    card.RepaintArt(view);
    editor.SelectArt(index);
}
