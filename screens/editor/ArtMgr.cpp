/*
 * Keeps the card editor's single selected object and the eight resize handles around it. SelectArt
 * and DeselectArt switch the border and the handles. PositionThumbs sets the handles around the
 * selected rectangle in twips. HitTestThumbs records in ActiveThumb which handle a press hit, and
 * ResizeToThumb then moves that handle's edges after the pointer. selected is a QPointer, so a
 * control deleted elsewhere reads as null; selectedView throws ControlGone then, and the callers
 * show it as a message. The hovered handle's number lives in the editor state's miHoverThumb,
 * which HoverThumb, StopThumbBlink and the timer-driven BlinkThumb share.
 */
#include "screens/editor/ArtMgr.h"

#include "card/AppModel.h"
#include "platform/Dialogs.h"
#include "screens/editor/ArtView.h"
#include "screens/editor/CardCanvas.h"
#include "screens/editor/CardEditor.h"
#include "screens/editor/CardObjects.h"
#include "screens/editor/EditorState.h"
#include "screens/editor/ThumbHandle.h"
#include "shell/BusyCursor.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

// Rounds to the nearest whole twip (ties to even under the default rounding mode).
qint32 whole(double twips) {
    return static_cast<qint32>(std::nearbyint(twips));
}

// An object's extent along one axis, twips.
struct Span {
    qint32 start;
    qint32 length;
};

// The left or top edge moves to edge; too short an object slides with it instead.
Span nearEdgeTo(Span span, double edge) {
    const qint32 start = whole(edge);
    // The far edge stays put only if more than SmallestSide would remain. Take start 1000 and
    // length 500: edge 1200 leaves 300, so the span becomes 1200..1500. Edge 1300 would leave 200,
    // so the object slides to 1300..1800 with its length kept.
    if (span.start + span.length - start > ArtMgr::SmallestSide) {
        span.length = span.start - start + span.length;
    }
    span.start = start;
    return span;
}

// The right or bottom edge moves to edge, unless the object would become too short.
Span farEdgeTo(Span span, double edge) {
    // Start 1000 with edge 1200 gives only 200, which is not more than 255, so the span is left
    // unchanged.
    if (edge - span.start > ArtMgr::SmallestSide) {
        span.length = whole(edge - span.start);
    }
    return span;
}

// The selection still names a control that is no longer on the card.
class ControlGone : public std::runtime_error {
public:
    ControlGone() : std::runtime_error("The selected object is no longer on the card") {}
};

} // namespace

ArtMgr::ArtMgr(CardEditor& editor) : editor(editor) {
    for (int k = 0; k < ThumbCount; ++k) {
        // Each handle is a child of the card canvas and is told its own number k.
        thumbs[k] = new ThumbHandle(k, &editor.canvas());
    }
    tmrThumb.setInterval(100);
    connect(&tmrThumb, &QTimer::timeout, this, &ArtMgr::BlinkThumb);
}

void ArtMgr::setThumbTarget(PointerTarget* target) {
    for (ThumbHandle* thumb : thumbs) {
        thumb->setPointerTarget(target);
    }
}

ArtView* ArtMgr::SelectedArt() const {
    return selected.data();
}

ArtView& ArtMgr::selectedView() const {
    if (!selected) {
        throw ControlGone();
    }
    return *selected;
}

void ArtMgr::report(const std::exception& error) {
    Dialogs::current().plainMessage(QString::fromUtf8(error.what()), QString());
}

void ArtMgr::SelectArt(int index) {
    ArtView* view = editor.canvas().LEADArt(index);
    if (!view) {
        return;
    }
    // Before switching objects, the old border and the handles are hidden. processEvents lets that
    // repaint happen before the new selection shows.
    if (selected && selected != view) {
        selected->setBorderVisible(false);
        ShowThumbs(false);
        QCoreApplication::processEvents();
    }
    selected = view;
    selection = true;
    // The handles are hidden while they are placed, so they never show at the old object's place.
    // The border is drawn last, after raise.
    view->setBorderVisible(false);
    view->raise();
    ShowThumbs(false);
    PositionThumbs();
    ShowThumbs(true);
    view->setBorderVisible(true);
    // Keeps the card's stored stacking order in step with raise.
    CardObjects::moveToTop(index);
}

void ArtMgr::DeselectArt() {
    if (!selection) {
        return;
    }
    if (selected) {
        selected->setBorderVisible(false);
    }
    ShowThumbs(false);
    selected = nullptr;
    selection = false;
    QCoreApplication::processEvents();
}

void ArtMgr::ShowThumbs(bool visible) {
    if (visible && selected && selected->pictureType() == PictureObject::TextObject) {
        return;
    }
    // Handle 0 stands for all of them, since they are always shown or hidden together; nothing
    // changes if they are already as asked.
    if (thumbs[0]->isHidden() != visible) {
        return;
    }
    for (ThumbHandle* thumb : thumbs) {
        thumb->setVisible(visible);
        if (visible) {
            thumb->raise();
        }
    }
}

void ArtMgr::PositionThumbs() {
    if (!selection) {
        return;
    }
    try {
        const QRect art = selectedView().twipsRect();
        ThumbWidth = static_cast<float>(thumbs[0]->twipsRect().width());
        ThumbHeight = static_cast<float>(thumbs[0]->twipsRect().height());
        // The handles sit outside the rectangle. With art x 1000, width 2000 and handle width 100:
        // left 900, middle 1950, right 3000.
        const qint32 left = whole(art.x() - ThumbWidth);
        const qint32 middle = whole(art.x() + (art.width() - ThumbWidth) / 2);
        const qint32 right = art.x() + art.width();
        const qint32 top = whole(art.y() - ThumbHeight);
        const qint32 centre = whole(art.y() + (art.height() - ThumbHeight) / 2);
        const qint32 bottom = art.y() + art.height();
        // Clockwise from the top middle, in the numbering that ResizeToThumb relies on.
        const std::array<QPoint, ThumbCount> places = {
            QPoint(middle, top),   QPoint(right, top),     QPoint(right, centre),
            QPoint(right, bottom), QPoint(middle, bottom), QPoint(left, bottom),
            QPoint(left, centre),  QPoint(left, top)};
        for (int k = 0; k < ThumbCount; ++k) {
            thumbs[k]->moveTo(places[k].x(), places[k].y());
        }
    } catch (const std::exception& error) {
        report(error);
    }
}

void ArtMgr::HitTestThumbs(double x, double y) {
    ActiveThumb = -1;
    // Hidden handles cannot be hit, and the press then counts as not on a handle.
    if (!thumbs[0]->isHidden()) {
        for (int k = 0; k < ThumbCount; ++k) {
            const QRect place = thumbs[k]->twipsRect();
            // Uses the size recorded by the latest PositionThumbs. The bounds are inclusive.
            if (place.x() <= x && x <= place.x() + ThumbWidth && place.y() <= y &&
                y <= place.y() + ThumbHeight) {
                ActiveThumb = k;
                ThumbPressed = true;
                return;
            }
        }
    }
    ThumbPressed = false;
}

void ArtMgr::ResizeToThumb(double x, double y) {
    if (!selection) {
        return;
    }
    try {
        ArtView& view = selectedView();
        view.setBorderVisible(true);
        const CardCanvas& card = editor.canvas();
        x = std::clamp(x, 0.0, double(card.cardWidth()));
        y = std::clamp(y, 0.0, double(card.cardHeight()));
        // Handles count clockwise from the top middle: 7, 0 and 1 move the top edge, 3, 4 and 5
        // the bottom one, 5, 6 and 7 the left one, 1, 2 and 3 the right one.
        const int k = ActiveThumb;
        Span across{view.twipsLeft(), view.twipsWidth()};
        Span down{view.twipsTop(), view.twipsHeight()};
        if (k == 0 || k == 1 || k == 7) {
            // The point is the handle's top-left corner, and top handles sit one handle height
            // above the edge, so the edge is y + ThumbHeight. Pointer y 800 with height 100 puts
            // the top at 900.
            down = nearEdgeTo(down, y + ThumbHeight);
        } else if (k >= 3 && k <= 5) {
            down = farEdgeTo(down, y);
        }
        // Handles 5, 6 and 7 are the left-hand ones. Handle 5 also moves the bottom edge, as set
        // above.
        if (k >= 5) {
            across = nearEdgeTo(across, x + ThumbWidth);
        } else if (k >= 1 && k <= 3) {
            across = farEdgeTo(across, x);
        }
        view.moveTo(across.start, down.start, across.length, down.length);
    } catch (const std::exception& error) {
        report(error);
    }
}

bool ArtMgr::PointInSelectedArt(int index, double x, double y) const {
    const ArtView* view = editor.canvas().LEADArt(index);
    if (!selected || !view || view == selected) {
        return false;
    }
    // x and y are relative to the view dropped on, so its corner turns them into card twips.
    const qint32 px = whole(view->twipsLeft() + x);
    const qint32 py = whole(view->twipsTop() + y);
    const QRect art = selected->twipsRect();
    return art.x() <= px && px <= art.x() + art.width() && art.y() <= py &&
           py <= art.y() + art.height();
}

void ArtMgr::ClampSelectedArt() {
    if (!selected) {
        return;
    }
    const CardCanvas& card = editor.canvas();
    // Only the right and bottom limits are applied; left and top are not raised.
    const qint32 left = std::min(selected->twipsLeft(), card.cardWidth() - CardObjects::EdgeMargin);
    const qint32 top = std::min(selected->twipsTop(), card.cardHeight() - CardObjects::EdgeMargin);
    if (left != selected->twipsLeft() || top != selected->twipsTop()) {
        selected->moveTo(left, top);
    }
}

void ArtMgr::HoverThumb(int k) {
    qint16& hover = editor.state().miHoverThumb;
    // Moving to another handle resets the old one to grey before the new one blinks.
    if (hover >= 0 && hover != k) {
        StopThumbBlink();
    }
    hover = static_cast<qint16>(k);
    if (!tmrThumb.isActive()) {
        tmrThumb.start();
    }
}

void ArtMgr::StopThumbBlink() {
    tmrThumb.stop();
    qint16& hover = editor.state().miHoverThumb;
    if (hover >= 0) {
        thumbs[hover]->setFillColor(ThumbHandle::Grey);
        hover = -1;
    }
}

void ArtMgr::BlinkThumb() {
    const int hover = editor.state().miHoverThumb;
    if (hover < 0) {
        return;
    }
    ThumbHandle& thumb = *thumbs[hover];
    // The tag counts the steps. "" gives white and a tag of "XXX" (after mid(1)); 3 characters
    // give blue, 2 red and 1 green, leaving "", so the cycle repeats every four ticks.
    QString tag = thumb.tag();
    switch (tag.size()) {
    case 0:
        thumb.setFillColor(Qt::white);
        tag = QStringLiteral("XXXX");
        break;
    case 3:
        thumb.setFillColor(QColor(0, 0, 255));
        break;
    case 2:
        thumb.setFillColor(QColor(255, 0, 0));
        break;
    case 1:
        thumb.setFillColor(QColor(0, 255, 0));
        break;
    default:
        break;
    }
    thumb.setTag(tag.mid(1));
}

int ArtMgr::NextArtIndex(int index) const {
    const PictureObjects& objects = *Model().pictureObjects;
    // Index 0 and below, or fewer than two objects, have no next object.
    if (index <= 0 || objects.Count() < 2) {
        return -1;
    }
    for (int position = 1; position <= objects.Count(); ++position) {
        if (objects.Item(position)->Index == index) {
            // Positions are 1-based; after the last one it wraps to position 1.
            const int next = position == objects.Count() ? 1 : position + 1;
            return next == position ? -1 : objects.Item(next)->Index;
        }
    }
    return -1;
}

void ArtMgr::SelectNextArt() {
    const EditorState& state = editor.state();
    // SelectArt calls processEvents, which could deliver another Tab; handlingTab keeps that
    // nested call from running.
    if (state.mbBusy || handlingTab) {
        return;
    }
    handlingTab = true;
    // Only every other key-down moves the selection.
    ++tabKeyDowns;
    if (tabKeyDowns % 2 == 1 && !state.mbTabLocked && selected) {
        const int next = NextArtIndex(selected->index());
        if (next > 0) {
            SelectArt(next);
        }
    }
    // Keeps the counter at 0 or 1.
    tabKeyDowns %= 2;
    handlingTab = false;
}

void ArtMgr::DeleteSelectedArt(bool recordUndo) {
    if (!selected) {
        return;
    }
    const int index = selected->index();
    // Looked up before the deletion, so the undo entry can hold the object.
    const PictureObjects::Pointer object = CardObjects::find(index);
    if (recordUndo) {
        editor.NoteChange();
        editor.state().mUndos.Add(Undo::ObjectDeleted, 0, 0, 0, 0, 0, object, QString(), QString());
    }
    // The rectangle is taken before unloading, so the vacated area can still be repainted.
    const QRect gone = selected->twipsRect();
    if (object) {
        Model().pictureObjects->DeleteClass(static_cast<qint16>(index));
    }
    CardCanvas& card = editor.canvas();
    card.unloadArt(index);
    selected = nullptr;
    selection = false;
    ShowThumbs(false);
    card.RepaintArtInRects(CardObjects::edgesOf(gone), {-1, -1, -1, -1}, true, 0);
}

void ArtMgr::CommandDeleteClick(bool typingInAdjustBox) {
    if (editor.state().mbBusy) {
        return;
    }
    // The busy cursor wraps the deletion, but the cursor is set even when nothing is deleted.
    BusyCursorOn();
    if (!typingInAdjustBox && selected) {
        DeleteSelectedArt(true);
    }
    BusyCursorOff();
}
