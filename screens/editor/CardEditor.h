#pragma once

#include <QPoint>
#include <QString>

class ArtView;
class CardCanvas;
class PaletteItem;
class PhotoComposer;
class QWidget;
struct EditorState;

// What the editor's pieces (palettes, placing, selection, undo, the text task, and later the
// photo tools and printing) may use of the editor: its state, its card area, the routines every
// piece shares, the selection and the drag. The pieces never see the window itself, so each
// can be tested against a small fake.
class CardEditor {
public:
    // The editor window's inner size, twips.
    static constexpr int WindowWidth = 9510;
    static constexpr int WindowHeight = 6825;

    virtual ~CardEditor() = default;

    virtual EditorState& state() = 0;
    // The card area with the card's objects, the handles and the photo-hole overlay.
    virtual CardCanvas& canvas() = 0;
    // The photo in the hole and the steps that compose it.
    virtual PhotoComposer& photo() = 0;

    // Before an undoable change is recorded: the card counts as unsaved, and the history drops
    // its oldest record when full.
    virtual void NoteChange() = 0;
    // source: one of EditorState::MouseDownSource.
    virtual void SetMouseDown(int source) = 0;
    virtual bool IsMouseDown() const = 0;

    // The editor's modes.
    virtual void ShowTaskButtons(bool visible) = 0;
    virtual void ReturnToTasks() = 0;
    virtual void ShowMoreClipArt() = 0;
    virtual void ShowFileButtons(bool visible) = 0;
    // The heading over the task buttons.
    virtual void SetHeading(const QString& heading) = 0;
    // Ends the clip-art browser's loading panel and returns to the task buttons (hides the
    // loading panel, no progress owner, not busy, back to the tasks, no clip art loading).
    virtual void CloseToolPanel() = 0;
    // Runs task button i's whole action, as a click on it would.
    virtual void PressTaskButton(int task) = 0;
    // "You have not yet inserted a picture ...": three lines, the question after an empty one.
    virtual QString NoPictureMessage() const = 0;

    // The selection: at most one object; an art object also shows eight resize handles.
    virtual ArtView* SelectedArt() const = 0;
    virtual void SelectArt(int index) = 0;
    virtual void DeselectArt() = 0;
    virtual void ShowThumbs(bool visible) = 0;
    virtual void PositionThumbs() = 0;
    // For a point relative to object index: whether it lies in the selected object, when that
    // is another object.
    virtual bool PointInSelectedArt(int index, double x, double y) const = 0;
    virtual void DeleteSelectedArt(bool recordUndo) = 0;

    // The drag of a palette item or a card object: an outline of the source's size follows the
    // pointer, the grab point (msngGrabX, msngGrabY) under it, until the drop.
    virtual void BeginDrag(QWidget* source, QPoint global) = 0;
    virtual void DragMove(QPoint global) = 0;
    // Drops on the control under the pointer, with the pointer relative to that control.
    virtual void Drop(QPoint global) = 0;
    // Drops on target at point (twips relative to it), as a release there would.
    virtual void DropOn(QWidget* target, QPoint twips) = 0;
    // The dragged control, or null.
    virtual QWidget* DragSource() const = 0;
    // Takes the outline away; the source stays as it is.
    virtual void EndDrag() = 0;

    // The palettes' side of a drag.
    virtual void FinishPendingPaletteDrag() = 0;
    virtual void EndPaletteDrag(QWidget* source) = 0;
    // The art file a palette item shows (its own, or the style item's it shares).
    virtual QString ArtSourcePath(const PaletteItem& item) const = 0;
};
