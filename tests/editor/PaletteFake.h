/*
 * A CardEditor for palette tests that appends each drag, drop and panel call, with its widget and
 * point, to calls in order; count and last search that list. Most other editor duties do nothing.
 * attach must run before any call that reaches the palettes or the loading panel, because
 * ReturnToTasks, CloseToolPanel, Drop, FinishPendingPaletteDrag, EndPaletteDrag and ArtSourcePath
 * use them through pointers that start null.
 */
#pragma once

#include "screens/editor/CardCanvas.h"
#include "screens/editor/CardEditor.h"
#include "screens/editor/ClipArtBrowser.h"
#include "screens/editor/EditorState.h"
#include "screens/editor/LoadingPanel.h"
#include "screens/editor/Palettes.h"
#include "screens/editor/PhotoComposer.h"
#include "shell/Navigator.h"

#include <QApplication>
#include <QPoint>
#include <QString>
#include <vector>

// The editor as the palettes see it. It records the drag and what the palettes ask of the
// editor, and does the little the window would do: a drop on one of the palettes' own
// controls gives the item its size back, closing the tool panel goes back to the tasks.
class PaletteFake : public CardEditor {
public:
    struct Call {
        QString what;
        QWidget* widget = nullptr;
        // Screen coordinates for the drag calls; canvas twips for DropOn.
        QPoint point;
    };

    explicit PaletteFake(QWidget* window) : card(new CardCanvas(window)) {
        // The canvas covers 6975 × 3495 twips from (2400, 1100); the corner placements the tests
        // expect are taken from that size.
        card->setTwipsRect(QRect(2400, 1100, 6975, 3495));
        editorState.mbBusy = false;
    }

    // The fake keeps both pointers without owning them.
    void attach(Palettes& palettes, LoadingPanel& panel) {
        pieces = &palettes;
        loading = &panel;
    }

    int count(const QString& what) const {
        int found = 0;
        for (const Call& call : calls) {
            found += call.what == what ? 1 : 0;
        }
        return found;
    }
    // Searches from the newest call; the pointer is into calls and is invalid once calls grows or
    // is cleared.
    const Call* last(const QString& what) const {
        for (auto call = calls.rbegin(); call != calls.rend(); ++call) {
            if (call->what == what) {
                return &*call;
            }
        }
        return nullptr;
    }

    EditorState& state() override { return editorState; }
    CardCanvas& canvas() override { return *card; }
    PhotoComposer& photo() override { return composer; }
    void NoteChange() override {}
    void SetMouseDown(int source) override {
        // A source of 0 means no button is down.
        editorState.mbMouseDown = source != 0;
        editorState.miMouseDownSource = static_cast<qint16>(source);
    }
    bool IsMouseDown() const override { return editorState.mbMouseDown; }
    void ShowTaskButtons(bool) override {}
    void ReturnToTasks() override {
        record(QStringLiteral("ReturnToTasks"));
        // Hides the browser, as going back to the tasks does in the window.
        pieces->browser().setShown(false);
    }
    void ShowMoreClipArt() override {}
    void ShowFileButtons(bool) override {}
    void SetHeading(const QString&) override {}
    // In this order: the panel hides and gives up the progress display, the editor stops being
    // busy, the tasks come back, and the loading flag clears last.
    void CloseToolPanel() override {
        record(QStringLiteral("CloseToolPanel"));
        loading->hide();
        Navigator::instance().ProgressOwner = nullptr;
        editorState.mbBusy = false;
        ReturnToTasks();
        editorState.mbLoadingClipArt = false;
    }
    void PressTaskButton(int) override {}
    QString NoPictureMessage() const override { return {}; }
    ArtView* SelectedArt() const override { return nullptr; }
    void SelectArt(int) override {}
    void DeselectArt() override { record(QStringLiteral("DeselectArt")); }
    void ShowThumbs(bool) override {}
    void PositionThumbs() override {}
    bool PointInSelectedArt(int, double, double) const override { return false; }
    void DeleteSelectedArt(bool) override {}

    void BeginDrag(QWidget* source, QPoint global) override {
        record(QStringLiteral("BeginDrag"), source, global);
        // Remembered for DragMove, Drop and DragSource until the drag ends.
        dragged = source;
    }
    void DragMove(QPoint global) override { record(QStringLiteral("DragMove"), dragged, global); }
    void Drop(QPoint global) override {
        QWidget* source = dragged;
        record(QStringLiteral("Drop"), source, global);
        // Cleared before the check, so the drag has ended even when nothing is restored.
        dragged = nullptr;
        // The widget under the release point decides: one of the palettes' own controls, or the
        // dragged item itself, gets its size back through the recorded EndPaletteDrag.
        if (pieces->restoresOnDrop(QApplication::widgetAt(global))) {
            EndPaletteDrag(source);
        }
    }
    void DropOn(QWidget* target, QPoint twips) override {
        record(QStringLiteral("DropOn"), target, twips);
        dragged = nullptr;
    }
    QWidget* DragSource() const override { return dragged; }
    void EndDrag() override {
        record(QStringLiteral("EndDrag"), dragged);
        dragged = nullptr;
    }

    // Forwarded without a record, so restoring a pending item through this path does not appear
    // among the calls.
    void FinishPendingPaletteDrag() override { pieces->FinishPendingPaletteDrag(); }
    void EndPaletteDrag(QWidget* source) override {
        record(QStringLiteral("EndPaletteDrag"), source);
        pieces->EndPaletteDrag(source);
    }
    QString ArtSourcePath(const PaletteItem& item) const override {
        return pieces->ArtSourcePath(item);
    }

    std::vector<Call> calls;

private:
    void record(const QString& what, QWidget* widget = nullptr, QPoint point = {}) {
        calls.push_back({what, widget, point});
    }

    EditorState editorState;
    CardCanvas* card;
    // Built after editorState and card, which are declared before it, with a reference to the fake
    // itself.
    PhotoComposer composer{*this};
    QWidget* dragged = nullptr;
    Palettes* pieces = nullptr;
    LoadingPanel* loading = nullptr;
};
