/*
 * Turns drops of palette items and card objects into card changes, whether the drop lands on the
 * background, on another object or on the photo-hole overlay. Each drop point is first converted
 * into card twips. A new object gets the index above the highest one, the palette control's
 * bitmap, a model record and an ObjectAdded undo, and then becomes the selection. A move records
 * an ObjectMoved undo with the old rectangle, places the top-left corner through DropLeft and
 * DropTop, stores the rectangle and makes the object topmost in the card's order.
 */
#include "screens/editor/ArtPlacer.h"

#include "card/AppModel.h"
#include "core/Twips.h"
#include "screens/editor/ArtView.h"
#include "screens/editor/CardCanvas.h"
#include "screens/editor/CardEditor.h"
#include "screens/editor/CardObjects.h"
#include "screens/editor/EditorState.h"
#include "screens/editor/HoleOverlay.h"
#include "screens/editor/PaletteItem.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

qint32 clampedEdge(double edge, qint32 cardSide) {
    const double farthest = cardSide - CardObjects::EdgeMargin;
    // Negative edges become 0, and edges beyond cardSide less EdgeMargin are pulled back to that
    // limit, then rounded.
    return static_cast<qint32>(std::nearbyint(std::max(0.0, std::min(edge, farthest))));
}

} // namespace

ArtPlacer::ArtPlacer(CardEditor& editor) : editor(editor) {}

qint32 ArtPlacer::DropLeft(double x) const {
    // The grab point is where the control was pressed, relative to its corner. Pointer x 3000 with
    // grab x 400 gives a left edge of 2600.
    return clampedEdge(x - editor.state().msngGrabX, editor.canvas().cardWidth());
}

qint32 ArtPlacer::DropTop(double y) const {
    return clampedEdge(y - editor.state().msngGrabY, editor.canvas().cardHeight());
}

void ArtPlacer::DropOnBackground(QWidget& source, QPoint at) {
    if (auto* item = qobject_cast<PaletteItem*>(&source)) {
        placeNewArt(*item, at);
    } else if (auto* view = qobject_cast<ArtView*>(&source)) {
        moveOnBackground(*view, at);
    }
}

void ArtPlacer::DropOnObject(int index, QWidget& source, QPoint at) {
    ArtView* target = editor.canvas().LEADArt(index);
    if (!target) {
        return;
    }
    if (auto* item = qobject_cast<PaletteItem*>(&source)) {
        // at is relative to the target, so the target's top-left corner turns it into card twips.
        placeNewArt(*item, target->twipsRect().topLeft() + at);
    } else if (auto* view = qobject_cast<ArtView*>(&source)) {
        moveOnObject(*view, *target, at);
    }
}

void ArtPlacer::DropOnOverlay(QWidget& source, QPoint at) {
    // The overlay's own top-left corner makes the point relative to the card.
    DropOnBackground(source, editor.canvas().lblInvisible()->twipsRect().topLeft() + at);
}

void ArtPlacer::placeNewArt(PaletteItem& item, QPoint card) {
    CardCanvas& canvas = editor.canvas();
    // One above the highest index, so the new object clashes with no existing one.
    const int index = canvas.highestArtIndex() + 1;
    ArtView* view = canvas.createArt(index);
    view->setPictureType(PictureObject::ArtObject);
    view->moveTo(DropLeft(card.x()), DropTop(card.y()), item.shownWidthTwips(),
                 item.shownHeightTwips());
    view->show();
    const ImagingControl& shown = item.control();
    view->control().setBitmap(shown.Bitmap());
    view->setAccessibleName(item.accessibleName());
    view->raise();
    const QRect placed = view->twipsRect();
    // The model holds the bitmap's area, converted from pixels to twips, and the placed rectangle.
    Model().pictureObjects->Add(
        static_cast<qint16>(index), PictureObject::ArtObject, Twips::fromPixels(shown.BitmapTop()),
        Twips::fromPixels(shown.BitmapLeft()), Twips::fromPixels(shown.BitmapWidth()),
        Twips::fromPixels(shown.BitmapHeight()), false, 0, placed.x(), placed.y(), 0,
        placed.width(), placed.height(), nullptr, 0, nullptr, editor.ArtSourcePath(item), 0, 0);
    editor.NoteChange();
    editor.state().mUndos.Add(Undo::ObjectAdded, static_cast<qint16>(index), 0, 0, 0, 0, nullptr,
                              QString(), QString());
    editor.SelectArt(index);
    editor.EndPaletteDrag(&item);
}

void ArtPlacer::moveOnBackground(ArtView& view, QPoint card) {
    const QRect before = view.twipsRect();
    view.moveTo(DropLeft(card.x()), DropTop(card.y()));
    CardCanvas& canvas = editor.canvas();
    // Both the old and the new area are repainted. processEvents then lets that happen before the
    // selection and handles are drawn.
    canvas.RepaintArtInRects(CardObjects::edgesOf(before), CardObjects::edgesOf(view.twipsRect()),
                             true, view.index());
    QCoreApplication::processEvents();
    choose(view);
    editor.PositionThumbs();
    editor.ShowThumbs(true);
    canvas.RepaintArt(&view);
    CardObjects::storeRect(view);
    CardObjects::moveToTop(view.index());
    recordMove(view.index(), before);
}

void ArtPlacer::moveOnObject(ArtView& view, ArtView& target, QPoint at) {
    ArtView* onto = &target;
    if (editor.PointInSelectedArt(target.index(), at.x(), at.y())) {
        // A drop inside the selected object's rectangle counts as made on it.
        onto = editor.SelectedArt();
        // Moves the point into the selected object's coordinates. With the target at (1000,1000),
        // at (50,50) and the selection at (900,900), at becomes (150,150).
        at = target.twipsRect().topLeft() + at - onto->twipsRect().topLeft();
    }
    const EditorState& state = editor.state();
    if (onto == &view) {
        // With a grab at (400,300), a release at (410,290) is within 15 twips on both axes and
        // counts as a click.
        if (std::abs(at.x() - state.msngGrabX) <= ClickTolerance &&
            std::abs(at.y() - state.msngGrabY) <= ClickTolerance) {
            editor.SelectArt(view.index());
        } else {
            // The undo is recorded before the move, so it keeps the old rectangle.
            recordMove(view.index(), view.twipsRect());
            choose(view);
            // A drop on itself is relative to its own corner, so it shifts by at.
            view.moveTo(DropLeft(view.twipsLeft() + at.x()), DropTop(view.twipsTop() + at.y()));
            CardObjects::storeRect(view);
            editor.PositionThumbs();
            editor.ShowThumbs(true);
        }
    } else {
        recordMove(view.index(), view.twipsRect());
        view.moveTo(DropLeft(onto->twipsLeft() + at.x()), DropTop(onto->twipsTop() + at.y()));
        choose(view);
        editor.PositionThumbs();
        editor.ShowThumbs(true);
        CardObjects::storeRect(view);
        CardObjects::moveToTop(view.index());
    }
    editor.canvas().RepaintArt(&view);
}

void ArtPlacer::choose(ArtView& view) {
    if (editor.SelectedArt() != &view) {
        editor.SelectArt(view.index());
    }
}

void ArtPlacer::recordMove(int index, const QRect& before) {
    editor.NoteChange();
    editor.state().mUndos.Add(Undo::ObjectMoved, static_cast<qint16>(index), before.x(), before.y(),
                              before.width(), before.height(), nullptr, QString(), QString());
}
