#pragma once

#include "screens/editor/PointerTarget.h"

#include <QList>
#include <QObject>

class CardEditor;
class ClipArtBrowser;
class LoadingPanel;
class PaletteItem;
class PictureButton;
class Screen;
class StylePalette;

// Both clip-art palettes and the palettes' side of a drag. A press on an item starts the drag
// of the item, shrunk to the art it shows; the editor's drag carries it to the drop, and the
// item gets its size back when the drag ends (EndPaletteDrag) or, when the drop landed where
// nothing answers, at the next press (FinishPendingPaletteDrag). A double-click places the art
// in the card's bottom-right corner.
class Palettes : public QObject, public PointerTarget {
    Q_OBJECT
public:
    // The palettes' controls are made on the window; the loading panel is the window's.
    Palettes(CardEditor& editor, Screen* window, LoadingPanel& panel);

    StylePalette& styles() { return *stylePalette; }
    ClipArtBrowser& browser() { return *clipArtBrowser; }

    // The Done picture that closes the browser; it stands centred under the browser at top
    // (twips).
    void setDoneButton(PictureButton* imgDoneButton, int top);

    // The browser's part of "Add More Clip Art...": fills the occasion list when it is empty,
    // loads the occasion's art, and shows the browser with Done under it. False when the
    // loading was cancelled; the editor is then back at its tasks.
    bool OpenBrowser();
    bool browserOpen() const;
    // Done while the browser is open: the browser closes and lets its pictures go.
    void Done();
    // The loading panel's Cancel while clip art loads: the loading stops at its next step and
    // the editor returns to its tasks.
    void CancelLoading();
    // Escape: cancels a clip-art loading; false when none is running.
    bool Escape();

    void FinishPendingPaletteDrag();
    void EndPaletteDrag(QWidget* source);
    QString ArtSourcePath(const PaletteItem& item) const;

    // The palettes' controls where a drop only gives the dragged item its size back: pages,
    // scroll bars, items, the occasion list, the browser's window and strip, the arrow bars.
    // Browser items are made as they are needed, so ask restoresOnDrop for a control.
    QList<QWidget*> restoringDropTargets() const;
    bool restoresOnDrop(const QWidget* target) const;

    void pointerPressed(const PointerEvent& event) override;
    void pointerMoved(const PointerEvent& event) override;
    void pointerReleased(const PointerEvent& event) override;
    void pointerDoubleClicked(const PointerEvent& event) override;

private:
    // The palette item that view is, or null.
    PaletteItem* paletteItem(const QWidget* view) const;
    bool takesPresses(const PaletteItem& item) const;
    qint16& pendingOf(const PaletteItem& item);
    void restoreSize(PaletteItem& item);
    void chooseOccasion();
    void showDoneButton();

    CardEditor& editor;
    Screen* window;
    LoadingPanel& panel;
    StylePalette* stylePalette;
    ClipArtBrowser* clipArtBrowser;
    PictureButton* done = nullptr;
    int doneTop = 0;
};
