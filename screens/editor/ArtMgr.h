#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <array>
#include <exception>

class ArtView;
class CardEditor;
class PointerTarget;
class ThumbHandle;

// The selection of the card's objects: at most one selected object with a border, and around
// selected clip art eight resize handles; resizing by a handle, the handle blink, the Tab order
// and deleting. It reaches the editor only through CardEditor.
class ArtMgr : public QObject {
    Q_OBJECT
public:
    static constexpr int ThumbCount = 8;
    // A handle never makes an object this narrow or low, or less, twips.
    static constexpr qint32 SmallestSide = 255;

    // Makes the handles on the editor's card area, hidden.
    explicit ArtMgr(CardEditor& editor);

    // The handle being dragged, 0 to 7; -1 none.
    int ActiveThumb = -1;
    // The latest press hit a handle: the click that follows must not change the selection.
    bool ThumbPressed = false;
    // Handle 0's size, twips, read each time the handles are placed.
    float ThumbWidth = 0;
    float ThumbHeight = 0;
    // Blinks the handle under the pointer, every 100 ms.
    QTimer tmrThumb;

    ThumbHandle* picThumb(int k) const { return thumbs[k]; }
    void setThumbTarget(PointerTarget* target);

    // Null when nothing is selected (or the selected control has gone).
    ArtView* SelectedArt() const;
    // Selects LEADArt(index), brings it to the front and makes it the card's topmost object.
    void SelectArt(int index);
    void DeselectArt();
    // Text objects never show handles.
    void ShowThumbs(bool visible);
    void PositionThumbs();
    // Which handle lies under a card point: sets ActiveThumb and ThumbPressed.
    void HitTestThumbs(double x, double y);
    // Resizes the selected object so that the active handle's top-left corner follows a card
    // point, never below the smallest side; a point off the card counts as at its edge.
    void ResizeToThumb(double x, double y);
    // For a point relative to LEADArt(index): whether it lies in the selected object, when that
    // is another object.
    bool PointInSelectedArt(int index, double x, double y) const;
    // Keeps the selected object's top-left corner inside the card's right and bottom margin.
    void ClampSelectedArt();

    // The pointer over handle k: its blink starts.
    void HoverThumb(int k);
    void StopThumbBlink();
    // One step of the blink: white, blue, red, green, counted by the handle's tag.
    void BlinkThumb();

    // The object after LEADArt(index) in stacking order, the bottom one after the topmost;
    // -1 when there is none.
    int NextArtIndex(int index) const;
    // A Tab key-down: every other one selects the next object (not while busy or locked).
    void SelectNextArt();

    void DeleteSelectedArt(bool recordUndo);
    // The Delete button or key; nothing is deleted while a photo adjustment box is typed in.
    void CommandDeleteClick(bool typingInAdjustBox);

private:
    // Throws when the selected control has gone from the card.
    ArtView& selectedView() const;
    static void report(const std::exception& error);

    CardEditor& editor;
    std::array<ThumbHandle*, ThumbCount> thumbs;
    QPointer<ArtView> selected;
    bool selection = false;
    int tabKeyDowns = 0;
    bool handlingTab = false;
};
