#pragma once

#include <QImage>
#include <QList>
#include <QObject>
#include <QRect>
#include <QTimer>

class CardEditor;
class LoadingPanel;
class PaletteItem;
class PointerTarget;
class QComboBox;
class QLabel;
class QWidget;
class Screen;
class ScrollArrowBar;
class StylePalette;

// The "more clip art" browser: the occasion list (ComboOccasions) and, under it, the window
// picOutside onto a strip (picInside) that holds the chosen occasion's clip art in two columns
// (LEADOccArt(i)), greetings across both. The arrow bars imgTop and imgBottom scroll it seven
// rows at a time, and go on scrolling while held (tmrClipArt). Places are twips: the list and
// picOutside relative to the window, the rest relative to picOutside.
class ClipArtBrowser : public QObject {
    Q_OBJECT
public:
    static constexpr int VisibleRows = 7;
    static constexpr int OutsideWidth = 1935, BarHeight = 330;

    ClipArtBrowser(CardEditor& editor, Screen* window, LoadingPanel& panel,
                   const StylePalette& styles);

    QComboBox* ComboOccasions() const { return occasions; }
    QWidget* picOutside() const { return outside; }
    QWidget* picInside() const { return inside; }
    ScrollArrowBar* imgTop() const { return topBar; }
    ScrollArrowBar* imgBottom() const { return bottomBar; }
    // Says so when the chosen occasion has no clip art.
    QLabel* lblNoClipArt() const { return noArt; }
    // Item i, or null while it has not been needed yet.
    PaletteItem* LEADOccArt(int i) const { return items.value(i); }
    int itemCount() const { return static_cast<int>(items.size()); }
    QTimer& tmrClipArt() { return autoScrollTimer; }

    QRect outsideRect() const { return outsideTwips; }
    // The strip's top (0 or less while scrolled down) and height.
    int insideTop() const { return insideTwips.y(); }
    int insideHeight() const { return insideTwips.height(); }

    // Who acts on the pointer over the items, those made later included.
    void setPointerTarget(PointerTarget* target);

    // Fills the occasion list from the catalogue and selects the current occasion.
    void fillOccasions();
    // Fills the strip with the art of the occasion the list shows, with the loading panel and
    // its progress. False when the loading was cancelled (or the catalogue failed, which is
    // reported); the editor is then back at its task buttons.
    bool LoadOccasionArt();
    void ScrollArtUp();
    void ScrollArtDown();
    void UpdateScrollArrows();
    // The auto-scroll's pace from the pointer's x on an arrow bar (twips): 100 ms at the bar's
    // left end to 1300 ms at its right end.
    void SetScrollSpeed(int x);
    // Items 2 and up let their pictures go; the strip shrinks away.
    void ClearMoreClipArt();

    // The occasion list and picOutside, together.
    void setShown(bool shown);
    bool isShown() const;

    // The occasion list, picOutside, picInside, the arrow bars and the items made so far.
    QList<QWidget*> dropTargets() const;
    bool isBrowserControl(const QObject* control) const;

public Q_SLOTS:
    // tmrClipArt fires: one more step in the held bar's direction, and the timer stops at the
    // end of the strip.
    void autoScroll();

Q_SIGNALS:
    // The user chose an occasion in the list.
    void occasionChosen();

protected:
    // A press on the strip or its window finishes a pending palette press.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool loadItems();
    void placeLoadingPanel();
    PaletteItem* item(int i);
    void setInsideTop(int top);
    void setInsideHeight(int height);
    void pressArrow(int direction, Qt::MouseButton button, int x);
    void moveOnArrow(int x);
    int windowHeight() const;

    CardEditor& editor;
    Screen* window;
    LoadingPanel& panel;
    const StylePalette& styles;
    QImage pcScrolls;
    QComboBox* occasions;
    QWidget* outside;
    QWidget* inside;
    ScrollArrowBar* topBar;
    ScrollArrowBar* bottomBar;
    QLabel* noArt;
    QList<PaletteItem*> items;
    PointerTarget* pointerTarget = nullptr;
    QTimer autoScrollTimer;
    QRect comboTwips;
    QRect outsideTwips;
    QRect insideTwips;
};
