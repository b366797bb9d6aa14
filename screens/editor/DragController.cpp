/*
 * Turns pointer events from the card, its art views, the hole overlay and the resize handles into
 * one of four phases: idle, dragging an object's outline, resizing through a handle, or moving the
 * photo inside its hole. A press picks the phase, moves are routed by phase, and the release
 * finishes the work, recording an undo step where something changed. Grab offsets, the mouse-down
 * source and the undo list live in the editor's EditorState, reached through CardEditor. A drag
 * shows a DragOutline on the window that trails the pointer by the grab offset. On drop, the
 * widget under the pointer decides whether ArtPlacer places the art or the palette gets it back.
 */
#include "screens/editor/DragController.h"

#include "card/AppModel.h"
#include "core/Twips.h"
#include "screens/editor/ArtMgr.h"
#include "screens/editor/ArtPlacer.h"
#include "screens/editor/ArtView.h"
#include "screens/editor/CardCanvas.h"
#include "screens/editor/CardEditor.h"
#include "screens/editor/CardObjects.h"
#include "screens/editor/DragOutline.h"
#include "screens/editor/EditorArt.h"
#include "screens/editor/EditorState.h"
#include "screens/editor/HoleOverlay.h"
#include "screens/editor/PaletteItem.h"
#include "screens/editor/PhotoComposer.h"
#include "screens/editor/ThumbHandle.h"

#include <QApplication>
#include <QCursor>
#include <algorithm>
#include <cmath>

namespace {

// The size pointer of a handle, by the edges it moves.
Qt::CursorShape sizePointerOf(int thumb) {
    // Handles are numbered 0 to 7. The even pairs 0/4 and 2/6 move one edge, and 1/5 and the
    // default case (3, 7 or any other number) move two edges along the two diagonals.
    switch (thumb) {
    case 0:
    case 4:
        return Qt::SizeVerCursor;
    case 2:
    case 6:
        return Qt::SizeHorCursor;
    case 1:
    case 5:
        return Qt::SizeBDiagCursor;
    default:
        return Qt::SizeFDiagCursor;
    }
}

// The screen's pointer: it overrides every control's own while a handle is held.
void setScreenPointer(Qt::CursorShape shape) {
    // Changing the override in place keeps one stack entry per grab instead of piling up a new
    // entry on every press.
    if (QApplication::overrideCursor()) {
        QApplication::changeOverrideCursor(shape);
    } else {
        QApplication::setOverrideCursor(shape);
    }
}

void defaultScreenPointer() {
    // Pops every level, so the pointer returns to each control's own shape however many overrides
    // were pushed.
    while (QApplication::overrideCursor()) {
        QApplication::restoreOverrideCursor();
    }
}

// Rounds to the nearest pixel, negatives included. For instance, were PerPixel 15, 22 twips would
// give 1 and -23 would give -2.
int pixelsOf(float twips) {
    return static_cast<int>(std::lround(twips / Twips::PerPixel));
}

} // namespace

// Registers as the pointer target of the card, of each art view the card holds at this moment and
// of the hole overlay, and as the receiver for ArtMgr's handles.
DragController::DragController(CardEditor& editor, ArtMgr& art, ArtPlacer& placer)
    : editor(editor), art(art), placer(placer) {
    CardCanvas& card = editor.canvas();
    card.setPointerTarget(this);
    for (ArtView* view : card.arts()) {
        view->setPointerTarget(this);
    }
    card.lblInvisible()->setPointerTarget(this);
    art.setThumbTarget(this);
}

DragController::~DragController() {
    delete outline;
}

void DragController::pointerPressed(const PointerEvent& event) {
    // A press that arrives mid-phase is either a second button (ignored) or a sign that the left
    // release was lost, so the phase is torn down before this press is handled.
    if (phase != State::Idle) {
        if (event.button != Qt::LeftButton && (event.buttons & Qt::LeftButton)) {
            // Another button while the left one is held.
            return;
        }
        // The left button came up where no view of the card saw it.
        abandon();
    }
    CardCanvas& card = editor.canvas();
    // Routes the press by the kind of widget that saw it. Art views ignore presses while the
    // editor is busy.
    if (auto* view = qobject_cast<ArtView*>(event.view)) {
        if (event.button == Qt::LeftButton && !editor.state().mbBusy) {
            pressObject(*view, event.twips, event.global);
        }
    } else if (const auto* thumb = qobject_cast<ThumbHandle*>(event.view)) {
        if (event.button == Qt::LeftButton) {
            pressThumb(*thumb, event.twips);
        }
    } else if (event.view == &card) {
        pressBackground(event);
    } else if (event.view == card.lblInvisible()) {
        pressPhoto(event);
    }
}

// Any press here first completes a pending palette drag, but only a left press with a photo in
// process starts moving it. The photo's offsets at the press are kept so the release can tell
// whether it moved.
void DragController::pressPhoto(const PointerEvent& event) {
    editor.FinishPendingPaletteDrag();
    const PhotoManager& photo = *Model().photoManager;
    if (event.button != Qt::LeftButton || photo.PhotoInProcess.isEmpty()) {
        return;
    }
    editor.SetMouseDown(EditorState::HoleOverlay);
    HoleOverlay* overlay = editor.canvas().lblInvisible();
    const EditorArt::Pointer grabbing = EditorArt::photoDragPointer(overlay->devicePixelRatioF());
    overlay->setCursor(QCursor(grabbing.picture, grabbing.hotSpot.x(), grabbing.hotSpot.y()));
    photoGrab = event.twips;
    EditorState& state = editor.state();
    state.miPhotoLeftAtPress = photo.ViewableBitmapLeft;
    state.miPhotoTopAtPress = photo.ViewableBitmapTop;
    phase = State::MovingPhoto;
}

// Each step moves the photo by the travel since the previous step, opposite in sign to the offset.
// Example: grab x 300 and pointer x 330 give -30 twips, so with 15 twips a pixel
// ViewableBitmapLeft drops by 2. photoStepRunning drops a move that arrives while a step is still
// running.
void DragController::movePhoto(const PointerEvent& event) {
    if (!(event.buttons & Qt::LeftButton) || !editor.IsMouseDown()) {
        photoStepRunning = false;
        return;
    }
    if (photoStepRunning) {
        return;
    }
    photoStepRunning = true;
    PhotoManager& photo = *Model().photoManager;
    if (!photo.PhotoInProcess.isEmpty() && event.twips != photoGrab) {
        // The picture follows the pointer.
        photo.ViewableBitmapTop =
            static_cast<qint16>(photo.ViewableBitmapTop +
                                pixelsOf(static_cast<float>(photoGrab.y() - event.twips.y())));
        photo.ViewableBitmapLeft =
            static_cast<qint16>(photo.ViewableBitmapLeft +
                                pixelsOf(static_cast<float>(photoGrab.x() - event.twips.x())));
        editor.photo().ApplyPhotoAdjustments(true);
        // Rebasing the grab makes the next step measure from here, not from the original press.
        photoGrab = event.twips;
    }
    photoStepRunning = false;
}

// The cursor always returns to the open hand. The phase, the undo record and the full-card repaint
// happen only for the left button. The undo step stores the offsets from the press so Undo can put
// the photo back.
void DragController::releasePhoto(const PointerEvent& event) {
    editor.SetMouseDown(EditorState::NoPress);
    CardCanvas& card = editor.canvas();
    if (event.button == Qt::LeftButton) {
        phase = State::Idle;
        const PhotoManager& photo = *Model().photoManager;
        EditorState& state = editor.state();
        if (photo.ViewableBitmapLeft != state.miPhotoLeftAtPress ||
            photo.ViewableBitmapTop != state.miPhotoTopAtPress) {
            editor.NoteChange();
            state.mUndos.Add(Undo::PhotoDragged, 0, state.miPhotoTopAtPress,
                             state.miPhotoLeftAtPress, 0, 0, nullptr, QString(), QString());
        }
        card.RepaintArtInRects({0, 0, card.cardWidth(), card.cardHeight()}, {0, 0, 0, 0}, false, 0);
    }
    HoleOverlay* overlay = card.lblInvisible();
    const EditorArt::Pointer open = EditorArt::photoPointer(overlay->devicePixelRatioF());
    overlay->setCursor(QCursor(open.picture, open.hotSpot.x(), open.hotSpot.y()));
}

// The press point arrives in the view's own twips and is made card-relative. Example: a view at
// (1000,500) pressed at (40,30) gives (1040,530), which is tested against the handles first.
void DragController::pressObject(ArtView& pressed, QPoint at, QPoint global) {
    editor.SetMouseDown(EditorState::CardObject);
    editor.FinishPendingPaletteDrag();
    const QPoint card = pressed.twipsRect().topLeft() + at;
    art.HitTestThumbs(card.x(), card.y());
    if (art.ActiveThumb >= 0) {
        // The object's very edge touches a handle: the press takes hold of that handle.
        const ThumbHandle& thumb = *art.picThumb(art.ActiveThumb);
        pressThumb(thumb, card - thumb.twipsRect().topLeft());
        return;
    }
    ArtView* view = &pressed;
    // The selected object owns its whole rectangle, so a press there drags it even when another
    // object is on top.
    if (art.PointInSelectedArt(pressed.index(), at.x(), at.y())) {
        // A press inside the selected object's rectangle is a press on it, whatever lies above.
        view = art.SelectedArt();
        at = card - view->twipsRect().topLeft();
    }
    if (ArtView* previous = art.SelectedArt(); previous && previous != view) {
        previous->setBorderVisible(false);
        previous->raise();
    }
    EditorState& state = editor.state();
    // The grab offset must be stored before BeginDrag, whose DragMove places the outline by it.
    state.msngGrabX = static_cast<float>(at.x());
    state.msngGrabY = static_cast<float>(at.y());
    art.SelectArt(view->index());
    art.ShowThumbs(false);
    BeginDrag(view, global);
}

// The size pointer is set as an override so it holds over every control. The tab lock covers the
// processEvents call while the handles are hidden.
void DragController::pressThumb(const ThumbHandle& thumb, QPoint at) {
    EditorState& state = editor.state();
    editor.SetMouseDown(EditorState::ResizeHandle);
    setScreenPointer(sizePointerOf(thumb.index()));
    state.mbTabLocked = true;
    art.ThumbPressed = true;
    art.ActiveThumb = thumb.index();
    state.msngGrabX = static_cast<float>(at.x());
    state.msngGrabY = static_cast<float>(at.y());
    // A hidden widget loses the mouse, so the card area holds it until the release.
    editor.canvas().grabMouse();
    art.ShowThumbs(false);
    QCoreApplication::processEvents();
    state.mbTabLocked = false;
    phase = State::Resizing;
}

// A press on bare card clears the selection. A left press can still catch a handle, since handles
// lie on the card.
void DragController::pressBackground(const PointerEvent& event) {
    if (editor.state().mbBusy) {
        return;
    }
    editor.FinishPendingPaletteDrag();
    art.DeselectArt();
    if (event.button == Qt::LeftButton) {
        art.HitTestThumbs(event.twips.x(), event.twips.y());
    }
}

// Leaving a handle stops its blinking. Hovering lights a handle only while no left-button hold is
// under way.
void DragController::pointerMoved(const PointerEvent& event) {
    const auto* thumb = qobject_cast<ThumbHandle*>(event.view);
    if (!thumb) {
        art.StopThumbBlink();
    }
    switch (phase) {
    case State::Dragging:
        DragMove(event.global);
        break;
    case State::Resizing:
        resize(event);
        break;
    case State::MovingPhoto:
        movePhoto(event);
        break;
    case State::Idle:
        if (thumb && !((event.buttons & Qt::LeftButton) && editor.IsMouseDown())) {
            art.HoverThumb(thumb->index());
        }
        break;
    }
}

// The pointer's card position less the grab offset is where the held handle now sits. Example:
// grab (20,20) and pointer (1500,900) put it at (1480,880). The result is then clamped to the
// card.
void DragController::resize(const PointerEvent& event) {
    if (!(event.buttons & Qt::LeftButton) || !editor.IsMouseDown() || art.ActiveThumb < 0 ||
        !art.SelectedArt()) {
        return;
    }
    // The handle's starting place moved by the pointer's travel.
    const EditorState& state = editor.state();
    const QPoint at = cardPoint(event) -
                      QPoint(static_cast<int>(state.msngGrabX), static_cast<int>(state.msngGrabY));
    art.ResizeToThumb(at.x(), at.y());
    art.ClampSelectedArt();
}

// In every phase except photo moving, only the left button ends the phase. The photo path handles
// its own button check.
void DragController::pointerReleased(const PointerEvent& event) {
    switch (phase) {
    case State::Dragging:
        if (event.button == Qt::LeftButton) {
            Drop(event.global);
        }
        return;
    case State::Resizing:
        if (event.button == Qt::LeftButton) {
            phase = State::Idle;
            releaseThumb();
        }
        return;
    case State::MovingPhoto:
        releasePhoto(event);
        return;
    case State::Idle:
        releaseOnView(event);
        return;
    }
}

// The undo step reads the object's old rectangle from CardObjects before storeRect overwrites it
// with the view's new one. QPointer guards the view across processEvents.
void DragController::releaseThumb() {
    editor.canvas().releaseMouse();
    editor.SetMouseDown(EditorState::NoPress);
    QPointer<ArtView> view = art.SelectedArt();
    if (view) {
        if (const PictureObjects::Pointer object = CardObjects::find(view->index())) {
            editor.NoteChange();
            editor.state().mUndos.Add(Undo::ObjectMoved, static_cast<qint16>(view->index()),
                                      object->Left, object->Top, object->Width, object->Height,
                                      nullptr, QString(), QString());
            CardObjects::storeRect(*view);
        }
        editor.canvas().RepaintArt(view);
        QCoreApplication::processEvents();
    }
    defaultScreenPointer();
    art.ThumbPressed = false;
    if (view) {
        view->raise();
        art.SelectArt(view->index());
    }
    art.ActiveThumb = -1;
}

// A left release on an art view, or any release on bare card when not busy, writes the selected
// view's rectangle back into CardObjects.
void DragController::releaseOnView(const PointerEvent& event) {
    const CardCanvas& card = editor.canvas();
    if (qobject_cast<ArtView*>(event.view)) {
        if (event.button != Qt::LeftButton) {
            return;
        }
        editor.SetMouseDown(EditorState::NoPress);
        if (editor.state().mbBusy) {
            return;
        }
        art.ActiveThumb = -1;
        if (const ArtView* chosen = art.SelectedArt()) {
            CardObjects::storeRect(*chosen);
        }
    } else if (event.view == &card) {
        if (const ArtView* chosen = art.SelectedArt(); chosen && !editor.state().mbBusy) {
            CardObjects::storeRect(*chosen);
        }
    } else {
        editor.SetMouseDown(EditorState::NoPress);
    }
}

// A double-click on a text object selects it and presses task button 2. Other kinds only clear the
// mouse-down source.
void DragController::pointerDoubleClicked(const PointerEvent& event) {
    auto* view = qobject_cast<ArtView*>(event.view);
    if (!view || phase != State::Idle) {
        return;
    }
    editor.SetMouseDown(EditorState::NoPress);
    if (view->pictureType() != PictureObject::TextObject) {
        return;
    }
    if (art.SelectedArt() != view) {
        art.DeselectArt();
        art.SelectArt(view->index());
    }
    editor.PressTaskButton(2);
}

// A lost release is treated as a left release for the photo, so its undo step and repaint still
// happen. An interrupted resize is simply dropped without an undo record.
void DragController::abandon() {
    if (phase == State::MovingPhoto) {
        releasePhoto({nullptr, {}, {}, Qt::LeftButton, Qt::NoButton});
    }
    if (phase == State::Resizing) {
        editor.canvas().releaseMouse();
        defaultScreenPointer();
        art.ActiveThumb = -1;
    }
    EndDrag();
    phase = State::Idle;
}

// Clears a leftover size pointer when the pointer crosses the background, unless the editor is
// busy.
void DragController::backgroundMoved() {
    art.StopThumbBlink();
    if (!editor.state().mbBusy && QApplication::overrideCursor()) {
        defaultScreenPointer();
        art.ActiveThumb = -1;
    }
}

// Every widget reports twips relative to itself, so each kind adds its own top-left. Anything else
// is mapped from screen coordinates onto the card.
QPoint DragController::cardPoint(const PointerEvent& event) const {
    const CardCanvas& card = editor.canvas();
    if (const auto* view = qobject_cast<ArtView*>(event.view)) {
        return view->twipsRect().topLeft() + event.twips;
    }
    if (const auto* thumb = qobject_cast<ThumbHandle*>(event.view)) {
        return thumb->twipsRect().topLeft() + event.twips;
    }
    if (event.view == card.lblInvisible()) {
        return card.lblInvisible()->twipsRect().topLeft() + event.twips;
    }
    if (event.view == &card) {
        return event.twips;
    }
    const QPoint pixels = card.mapFromGlobal(event.global);
    return {Twips::fromPixels(pixels.x()), Twips::fromPixels(pixels.y())};
}

// Any earlier drag is ended first, so there is at most one outline. Placing the outline before
// show keeps it from appearing at its parent's origin.
void DragController::BeginDrag(QWidget* dragged, QPoint global) {
    EndDrag();
    if (!dragged) {
        return;
    }
    source = dragged;
    phase = State::Dragging;
    outline = new DragOutline(dragged->window());
    outline->resize(dragged->size());
    DragMove(global);
    outline->show();
    outline->raise();
}

void DragController::DragMove(QPoint global) {
    if (!outline) {
        return;
    }
    const EditorState& state = editor.state();
    // The grab offset is kept in twips, so it is converted to pixels to keep the grabbed point of
    // the outline under the pointer.
    const QPoint grab(pixelsOf(state.msngGrabX), pixelsOf(state.msngGrabY));
    outline->move(outline->parentWidget()->mapFromGlobal(global) - grab);
}

void DragController::Drop(QPoint global) {
    // With no widget under the pointer, the target is null and DropOn returns without placing
    // anything.
    QWidget* target = QApplication::widgetAt(global);
    const QPoint pixels = target ? target->mapFromGlobal(global) : QPoint();
    DropOn(target, QPoint(Twips::fromPixels(pixels.x()), Twips::fromPixels(pixels.y())));
}

void DragController::DropOn(QWidget* target, QPoint twips) {
    // The source is copied before EndDrag clears it. QPointer turns a source deleted during the
    // drag into null.
    QPointer<QWidget> dragged = source;
    EndDrag();
    editor.SetMouseDown(EditorState::NoPress);
    if (!dragged || !target) {
        return;
    }
    CardCanvas& card = editor.canvas();
    auto* view = qobject_cast<ArtView*>(target);
    // The card itself, a direct child art view, the hole overlay, then palette or registered
    // targets; a drop anywhere else places nothing.
    if (target == &card) {
        placer.DropOnBackground(*dragged, twips);
    } else if (view && view->parentWidget() == &card) {
        placer.DropOnObject(view->index(), *dragged, twips);
    } else if (target == card.lblInvisible()) {
        placer.DropOnOverlay(*dragged, twips);
    } else if (restores(target)) {
        editor.EndPaletteDrag(dragged);
    }
}

QWidget* DragController::DragSource() const {
    return source.data();
}

// Only a drag phase is reset here, so calling this during a resize or photo move leaves that phase
// alone.
void DragController::EndDrag() {
    delete outline;
    source = nullptr;
    if (phase == State::Dragging) {
        phase = State::Idle;
    }
}

QWidget* DragController::dragOutline() const {
    return outline.data();
}

// Targets are held as QPointers, so a deleted target becomes null and no longer matches a live
// widget.
void DragController::addRestoringTarget(QWidget* target) {
    restoring.emplace_back(target);
}

// A drop on any palette item, or on a registered target, hands the dragged art back to the
// palette.
bool DragController::restores(QWidget* target) const {
    return qobject_cast<PaletteItem*>(target) ||
           std::any_of(restoring.begin(), restoring.end(),
                       [target](const QPointer<QWidget>& known) { return known == target; });
}
