#pragma once

#include <QList>
#include <QObject>
#include <array>

class CardEditor;
class PaletteItem;
class PointerTarget;
class QFrame;
class QLabel;
class QScrollBar;
class QWidget;

// The frame-style palette at the editor's lower right: the clip art of the chosen style, up to
// twelve items (LEADBBArt(0..11)) on three pages (PictureBB(0..2)) of four, each page with its
// own scroll bar (VScrollBB) that turns the pages and always shows its own page's number.
class StylePalette : public QObject {
    Q_OBJECT
public:
    static constexpr int Pages = 3, ItemsPerPage = 4, Items = Pages * ItemsPerPage;

    // The controls are made on the window, at their places; pages 1 and 2 hidden, all items
    // hidden.
    StylePalette(CardEditor& editor, QWidget* window);

    QLabel* lblSuggestedClipArt() const { return heading; }
    QFrame* PictureBB(int page) const { return pages[page]; }
    QScrollBar* VScrollBB(int page) const { return bars[page]; }
    PaletteItem* LEADBBArt(int k) const { return items[k]; }

    // Who acts on the pointer over the items.
    void setPointerTarget(PointerTarget* target);

    // Fills the items from the catalogue's art of the chosen style, counting TotalArtOffset up
    // from where the editor set it; the items stay hidden. Art that cannot be read leaves its
    // item disabled.
    void LoadStyleArt();
    // Makes all twelve items visible, as the editor's Display does once loading is over.
    void showItems();

    // The style item that shows the art file path, or -1.
    int itemShowing(const QString& path) const;

    // Pages, scroll bars and items: a drop there only gives the dragged item its size back.
    QList<QWidget*> dropTargets() const;
    bool isPaletteControl(const QObject* control) const;

protected:
    // A press on a page finishes a pending palette press.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void turnPage(int page, int value);

    CardEditor& editor;
    QLabel* heading;
    std::array<QFrame*, Pages> pages{};
    std::array<QScrollBar*, Pages> bars{};
    std::array<PaletteItem*, Items> items{};
};
