#pragma once

#include "screens/editor/PointerTarget.h"

#include <QPoint>
#include <QPointer>
#include <vector>

class ArtMgr;
class ArtPlacer;
class ArtView;
class CardEditor;
class DragOutline;
class ThumbHandle;

// The pointer on the card: the card area, its objects, the resize handles and the photo-hole
// overlay hand their events here. Idle, dragging (a palette item or a card object, with an
// outline following the pointer until the drop), resizing (by a handle) and moving the photo in
// its hole (on the hole's overlay) are its states; each pointer phase has one handler that acts
// by the state.
class DragController : public PointerTarget {
public:
    enum class State { Idle, Dragging, Resizing, MovingPhoto };

    // Becomes the pointer target of the card area, its objects, the overlay and the handles.
    DragController(CardEditor& editor, ArtMgr& art, ArtPlacer& placer);
    ~DragController() override;
    DragController(const DragController&) = delete;
    DragController& operator=(const DragController&) = delete;

    State state() const { return phase; }

    void pointerPressed(const PointerEvent& event) override;
    void pointerMoved(const PointerEvent& event) override;
    void pointerReleased(const PointerEvent& event) override;
    void pointerDoubleClicked(const PointerEvent& event) override;
    // The pointer moves over the window's background.
    void backgroundMoved();

    // The drag: the outline of the source's size follows the pointer with the grab point
    // (msngGrabX, msngGrabY) under it.
    void BeginDrag(QWidget* source, QPoint global);
    void DragMove(QPoint global);
    // Drops on the control under the pointer, at the pointer relative to it.
    void Drop(QPoint global);
    // Drops on target at a point relative to it, twips.
    void DropOn(QWidget* target, QPoint twips);
    QWidget* DragSource() const;
    // Takes the outline away and leaves the drag.
    void EndDrag();
    // The outline while a drag lasts, else null.
    QWidget* dragOutline() const;

    // A drop on target only ends a palette item's drag (palette items themselves always do).
    void addRestoringTarget(QWidget* target);

private:
    void pressObject(ArtView& pressed, QPoint at, QPoint global);
    void pressThumb(const ThumbHandle& thumb, QPoint at);
    void pressBackground(const PointerEvent& event);
    void resize(const PointerEvent& event);
    void releaseThumb();
    void releaseOnView(const PointerEvent& event);
    void pressPhoto(const PointerEvent& event);
    void movePhoto(const PointerEvent& event);
    void releasePhoto(const PointerEvent& event);
    // Leaves a drag or resize whose release never came.
    void abandon();
    QPoint cardPoint(const PointerEvent& event) const;
    bool restores(QWidget* target) const;

    CardEditor& editor;
    ArtMgr& art;
    ArtPlacer& placer;
    State phase = State::Idle;
    QPointer<QWidget> source;
    QPointer<DragOutline> outline;
    std::vector<QPointer<QWidget>> restoring;
    // The photo move: the last pointer place on the overlay (twips), and whether a step is
    // still being drawn (moves arriving meanwhile are dropped).
    QPoint photoGrab;
    bool photoStepRunning = false;
};
