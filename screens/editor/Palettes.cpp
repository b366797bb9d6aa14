/*
 * Owns the style palette and the clip-art browser and receives their pointer events. A left press
 * on an item shrinks the item to the size of its shown art and starts the editor's drag; moves and
 * the release are passed on to the editor. The pressed item's index is kept in EditorState
 * (miPendingStyleArt or miPendingOccArt) until EndPaletteDrag gives the item its box back. The
 * class also opens the browser, places the Done button, reloads art when the occasion changes, and
 * cancels a clip-art load from the panel's Cancel picture.
 */
#include "screens/editor/Palettes.h"

#include "catalogue/DataManager.h"
#include "core/Twips.h"
#include "screens/editor/BrowserRows.h"
#include "screens/editor/CardCanvas.h"
#include "screens/editor/CardEditor.h"
#include "screens/editor/ClipArtBrowser.h"
#include "screens/editor/EditorState.h"
#include "screens/editor/LoadingPanel.h"
#include "screens/editor/PaletteItem.h"
#include "screens/editor/StylePalette.h"
#include "shell/BusyCursor.h"
#include "shell/PictureButton.h"
#include "shell/Screen.h"

#include <QComboBox>
#include <algorithm>

namespace {

constexpr int doneCell = 51;

} // namespace

Palettes::Palettes(CardEditor& editor, Screen* window, LoadingPanel& panel)
    : QObject(window), editor(editor), window(window), panel(panel),
      stylePalette(new StylePalette(editor, window)),
      clipArtBrowser(new ClipArtBrowser(editor, window, panel, *stylePalette)) {
    // Pointer events from the items of both palettes come to this object.
    stylePalette->setPointerTarget(this);
    clipArtBrowser->setPointerTarget(this);
    // Only a clip-art loading is cancelled from the panel.
    connect(&panel, &LoadingPanel::cancelClicked, this, [this] { Escape(); });
    connect(clipArtBrowser, &ClipArtBrowser::occasionChosen, this, &Palettes::chooseOccasion);
}

void Palettes::setDoneButton(PictureButton* imgDoneButton, int top) {
    done = imgDoneButton;
    doneTop = top;
}

bool Palettes::OpenBrowser() {
    QComboBox* occasions = clipArtBrowser->ComboOccasions();
    occasions->setEnabled(true);
    // The occasions are filled in only the first time, while the list is still empty.
    if (occasions->count() == 0) {
        clipArtBrowser->fillOccasions();
    }
    // When the occasion's art fails to load, the browser stays hidden and the Done button is not
    // shown.
    if (!clipArtBrowser->LoadOccasionArt()) {
        return false;
    }
    clipArtBrowser->setShown(true);
    showDoneButton();
    return true;
}

bool Palettes::browserOpen() const {
    return clipArtBrowser->isShown();
}

void Palettes::showDoneButton() {
    if (done == nullptr) {
        return;
    }
    done->setCell(doneCell);
    const QRect outside = clipArtBrowser->outsideRect();
    const int width = Twips::fromPixels(done->width());
    // Centres the button across the browser's outside rectangle at the stored top. Example: an
    // outside rectangle at x 1000 that is 3000 wide and a button 600 wide give a left edge of 1000
    // + 1200 = 2200 twips.
    done->move(Twips::point(outside.x() + (outside.width() - width) / 2, doneTop));
    done->show();
    done->raise();
}

void Palettes::chooseOccasion() {
    if (!clipArtBrowser->isShown()) {
        return;
    }
    editor.DeselectArt();
    // The browser's pieces are hidden while the occasion's art reloads. Only a successful load
    // shows them again and clears the busy flag.
    editor.state().mbBusy = true;
    if (done != nullptr) {
        done->hide();
    }
    clipArtBrowser->picOutside()->hide();
    panel.setCancelShown(true);
    if (clipArtBrowser->LoadOccasionArt()) {
        clipArtBrowser->picOutside()->show();
        if (done != nullptr) {
            done->show();
        }
        BusyCursorOff();
        editor.state().mbBusy = false;
    }
}

void Palettes::Done() {
    editor.DeselectArt();
    editor.CloseToolPanel();
    clipArtBrowser->ClearMoreClipArt();
    // A press still pending gets its item's size back rather than being forgotten shrunk.
    FinishPendingPaletteDrag();
    // Done resets the undo mark to 0.
    editor.state().miUndoMark = 0;
}

void Palettes::CancelLoading() {
    editor.state().mbCancelLoading = true;
    editor.CloseToolPanel();
    BusyCursorOff();
}

// Returns true only when a clip-art load was running and has now been cancelled.
bool Palettes::Escape() {
    if (!editor.state().mbLoadingClipArt) {
        return false;
    }
    CancelLoading();
    return true;
}

// A widget counts as a palette item only when the palette looks it up by its own index and gets
// the same object back. Any other PaletteItem, or a style index of StylePalette::Items or more,
// gives null.
PaletteItem* Palettes::paletteItem(const QWidget* view) const {
    const auto* item = qobject_cast<const PaletteItem*>(view);
    if (item == nullptr) {
        return nullptr;
    }
    const int index = item->index();
    PaletteItem* own =
        item->palette() == PaletteItem::StylePalette
            ? (index < StylePalette::Items ? stylePalette->LEADBBArt(index) : nullptr)
            : clipArtBrowser->LEADOccArt(index);
    return own == item ? own : nullptr;
}

// No item takes presses while the editor is busy. A style item needs a path that is not blank; a
// browser item needs a loaded bitmap with a height.
bool Palettes::takesPresses(const PaletteItem& item) const {
    if (editor.state().mbBusy) {
        return false;
    }
    if (item.palette() == PaletteItem::StylePalette) {
        return !item.control().BitmapDataPath().trimmed().isEmpty();
    }
    return item.control().BitmapHeight() != 0;
}

// Returns the pending field of the item's palette by reference, so callers can write to it.
qint16& Palettes::pendingOf(const PaletteItem& item) {
    EditorState& state = editor.state();
    return item.palette() == PaletteItem::StylePalette ? state.miPendingStyleArt
                                                       : state.miPendingOccArt;
}

void Palettes::pointerPressed(const PointerEvent& event) {
    PaletteItem* item = paletteItem(event.view);
    if (item == nullptr) {
        return;
    }
    // Any earlier pending drag is finished first, even when this press is then refused, so at most
    // one item at a time stays shrunk.
    FinishPendingPaletteDrag();
    if (event.button != Qt::LeftButton || !takesPresses(*item)) {
        return;
    }
    const int shownWidth = item->shownWidthTwips();
    const int shownHeight = item->shownHeightTwips();
    QPointF grab = event.twips;
    if (item->palette() == PaletteItem::BrowserPalette &&
        (grab.x() > shownWidth || grab.y() > shownHeight)) {
        // A browser item's box can be larger than its art, so a press outside the art grabs the
        // art's centre. Example: shown art 1200 × 900 and a press at (1500, 300) give a grab point
        // of (600, 450).
        grab = QPointF(shownWidth / 2.0, shownHeight / 2.0);
    }
    EditorState& state = editor.state();
    state.msngGrabX = static_cast<float>(grab.x());
    state.msngGrabY = static_cast<float>(grab.y());
    // The outline that follows the pointer is the size of the art.
    const QRect box = item->twipsRect();
    item->moveTo(box.x(), box.y(), std::min(box.width(), shownWidth),
                 std::min(box.height(), shownHeight));
    editor.BeginDrag(item, event.global);
    pendingOf(*item) = static_cast<qint16>(item->index());
}

void Palettes::pointerMoved(const PointerEvent& event) {
    // A move is passed on only while the left button is held and the editor's drag started from
    // this palette item.
    if ((event.buttons & Qt::LeftButton) && editor.DragSource() == event.view &&
        paletteItem(event.view) != nullptr) {
        editor.DragMove(event.global);
    }
}

void Palettes::pointerReleased(const PointerEvent& event) {
    if (event.button == Qt::LeftButton && editor.DragSource() == event.view &&
        paletteItem(event.view) != nullptr) {
        editor.Drop(event.global);
    }
}

// A double-click drops the art with its grab point at its top-left corner. The drop point is the
// card size minus the art size, so the art lands against the card's bottom-right corner. Example:
// a card 8000 wide and art 1200 wide give x = 6800.
void Palettes::pointerDoubleClicked(const PointerEvent& event) {
    PaletteItem* item = paletteItem(event.view);
    if (item == nullptr || event.button != Qt::LeftButton || !takesPresses(*item)) {
        return;
    }
    EditorState& state = editor.state();
    state.msngGrabX = 0;
    state.msngGrabY = 0;
    editor.BeginDrag(item, event.global);
    CardCanvas& card = editor.canvas();
    editor.DropOn(&card, QPoint(card.cardWidth() - item->shownWidthTwips(),
                                card.cardHeight() - item->shownHeightTwips()));
}

void Palettes::EndPaletteDrag(QWidget* source) {
    window->unsetCursor();
    if (PaletteItem* item = paletteItem(source)) {
        if (editor.DragSource() == item) {
            editor.EndDrag();
        }
        restoreSize(*item);
        qint16& pending = pendingOf(*item);
        // When the pending index is this item's, it is cleared and the function stops here. This
        // is the path a call from FinishPendingPaletteDrag takes, so that call does not lead back
        // into FinishPendingPaletteDrag.
        if (pending == item->index()) {
            pending = -1;
            return;
        }
    }
    // Any other source finishes whatever drag is still pending on either palette.
    FinishPendingPaletteDrag();
}

void Palettes::restoreSize(PaletteItem& item) {
    const QRect box = item.twipsRect();
    if (item.palette() == PaletteItem::BrowserPalette) {
        // A column's size, or both columns for a greeting; the first item may itself be a
        // greeting, so no item serves as the measure.
        const bool sentiment = DataManager::ArtIsSentiment(item.control().BitmapDataPath());
        // Greeting art spans both columns (WholeWidth); other art takes one column (ItemWidth).
        // Both use the row height ItemHeight.
        item.moveTo(box.x(), box.y(), sentiment ? BrowserRows::WholeWidth : BrowserRows::ItemWidth,
                    BrowserRows::ItemHeight);
        return;
    }
    // A style item takes the size of item 0, or of item 1 when it is item 0 itself, so the style
    // items share one size.
    const QRect model = stylePalette->LEADBBArt(item.index() == 0 ? 1 : 0)->twipsRect();
    item.moveTo(box.x(), box.y(), model.width(), model.height());
}

void Palettes::FinishPendingPaletteDrag() {
    EditorState& state = editor.state();
    if (state.miPendingOccArt >= 0) {
        if (PaletteItem* item = clipArtBrowser->LEADOccArt(state.miPendingOccArt)) {
            EndPaletteDrag(item);
        }
    }
    // Both pending indexes end at -1 whether or not an item was found.
    state.miPendingOccArt = -1;
    if (state.miPendingStyleArt >= 0 && state.miPendingStyleArt < StylePalette::Items) {
        EndPaletteDrag(stylePalette->LEADBBArt(state.miPendingStyleArt));
    }
    state.miPendingStyleArt = -1;
}

QString Palettes::ArtSourcePath(const PaletteItem& item) const {
    QString own = item.control().BitmapDataPath();
    if (!own.isEmpty() || item.palette() != PaletteItem::BrowserPalette) {
        return own;
    }
    // A browser item with no path of its own may carry in its tag the index of a style item whose
    // art it shows. When the tag is not such an index, the empty path is returned.
    bool number = false;
    const int shared = item.tag().toInt(&number);
    if (!number || shared < 0 || shared >= StylePalette::Items) {
        return own;
    }
    return stylePalette->LEADBBArt(shared)->control().BitmapDataPath();
}

QList<QWidget*> Palettes::restoringDropTargets() const {
    return stylePalette->dropTargets() + clipArtBrowser->dropTargets();
}

// A null target never restores the item's size.
bool Palettes::restoresOnDrop(const QWidget* target) const {
    return target != nullptr &&
           (stylePalette->isPaletteControl(target) || clipArtBrowser->isBrowserControl(target));
}
