/*
 * Puts the editor's card side on its own test window. A real CardCanvas sits in a landscape card
 * area, and selection, placing, drag and undo go to real ArtMgr, ArtPlacer, DragController and
 * UndoDispatch objects, each built on this object as their CardEditor. Calls aimed at the rest of
 * the editor are counted, recorded in public vectors or ignored, so tests can check what was
 * asked. Members are built in declaration order, so art and placer exist before drag takes
 * references to them.
 */
#pragma once

#include "core/Twips.h"
#include "screens/editor/ArtMgr.h"
#include "screens/editor/ArtPlacer.h"
#include "screens/editor/CardCanvas.h"
#include "screens/editor/CardEditor.h"
#include "screens/editor/DragController.h"
#include "screens/editor/EditorState.h"
#include "screens/editor/PaletteItem.h"
#include "screens/editor/PhotoComposer.h"
#include "screens/editor/UndoDispatch.h"

#include <QWidget>
#include <vector>

// The card side of the editor on a window of its own: a landscape card area with the real
// selection, placing, drag and undo, and a record of what the rest of the editor was asked.
class CardSideFake : public CardEditor {
public:
    // The card area of a landscape frame, in the editor's window.
    static QRect cardPlace() { return {2400, 1100, 6975, 3495}; }

    CardSideFake()
        : card(new CardCanvas(&window)), art(*this), placer(*this), drag(*this, art, placer),
          undo(*this) {
        // The window is given in twips and converted by Twips::rect; the card is placed inside it
        // at cardPlace.
        window.setGeometry(Twips::rect(600, 600, 9510, 6825));
        card->setTwipsRect(cardPlace());
        card->show();
        editorState.mbBusy = false;
        window.show();
    }

    QWidget window;
    CardCanvas* card;
    EditorState editorState;
    ArtMgr art;
    ArtPlacer placer;
    DragController drag;
    UndoDispatch undo;
    PhotoComposer composer{*this};

    // These counters and records are filled only by the overrides below; tests read them and may
    // clear them.
    int noteChanges = 0;
    int pendingFinishes = 0;
    std::vector<QWidget*> endedPaletteDrags;
    std::vector<int> pressedTasks;
    std::vector<QString> headings;

    EditorState& state() override { return editorState; }
    CardCanvas& canvas() override { return *card; }
    PhotoComposer& photo() override { return composer; }
    // Besides counting, each change asks the undo list to make room at the current undo mark.
    void NoteChange() override {
        ++noteChanges;
        editorState.mUndos.MakeRoomForChange(editorState.miUndoMark);
    }
    // Source 0 means the button is up; any other source marks it down and is stored narrowed to
    // qint16.
    void SetMouseDown(int source) override {
        editorState.mbMouseDown = source != 0;
        editorState.miMouseDownSource = static_cast<qint16>(source);
    }
    bool IsMouseDown() const override { return editorState.mbMouseDown; }
    // These panel and heading calls have no effect on the fake, apart from SetHeading and
    // PressTaskButton, which are recorded.
    void ShowTaskButtons(bool) override {}
    void ReturnToTasks() override {}
    void ShowMoreClipArt() override {}
    void ShowFileButtons(bool) override {}
    void SetHeading(const QString& heading) override { headings.push_back(heading); }
    void CloseToolPanel() override {}
    void PressTaskButton(int task) override { pressedTasks.push_back(task); }
    // An empty message for a missing picture.
    QString NoPictureMessage() const override { return {}; }

    // Selection and thumb calls go straight to the real ArtMgr.
    ArtView* SelectedArt() const override { return art.SelectedArt(); }
    void SelectArt(int index) override { art.SelectArt(index); }
    void DeselectArt() override { art.DeselectArt(); }
    void ShowThumbs(bool visible) override { art.ShowThumbs(visible); }
    void PositionThumbs() override { art.PositionThumbs(); }
    bool PointInSelectedArt(int index, double x, double y) const override {
        return art.PointInSelectedArt(index, x, y);
    }
    void DeleteSelectedArt(bool recordUndo) override { art.DeleteSelectedArt(recordUndo); }

    // Card drag calls go straight to the real DragController.
    void BeginDrag(QWidget* source, QPoint global) override { drag.BeginDrag(source, global); }
    void DragMove(QPoint global) override { drag.DragMove(global); }
    void Drop(QPoint global) override { drag.Drop(global); }
    void DropOn(QWidget* target, QPoint twips) override { drag.DropOn(target, twips); }
    QWidget* DragSource() const override { return drag.DragSource(); }
    void EndDrag() override { drag.EndDrag(); }

    // Palette drags are only recorded, never carried out.
    void FinishPendingPaletteDrag() override { ++pendingFinishes; }
    void EndPaletteDrag(QWidget* source) override { endedPaletteDrags.push_back(source); }
    // Uses only the item's own bitmap path; an item that holds a picture without a path yields an
    // empty string.
    QString ArtSourcePath(const PaletteItem& item) const override {
        return item.control().BitmapDataPath();
    }
};
