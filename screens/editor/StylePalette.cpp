/*
 * Builds and runs the frame-style palette: a heading label and three page frames stacked at one
 * place on the window, each page holding its own scroll bar and four clip-art items as children.
 * LoadStyleArt fills the items from the catalogue while they stay hidden, and sets every bar's
 * range to the number of pages needed; showItems then reveals them. Moving any bar calls turnPage,
 * which swaps the shown page. A press on a page, or a page turn, first makes the editor finish a
 * pending palette drag.
 */
#include "screens/editor/StylePalette.h"

#include "card/AppModel.h"
#include "catalogue/DataManager.h"
#include "core/Texts.h"
#include "core/Twips.h"
#include "screens/editor/CardEditor.h"
#include "screens/editor/PaletteArt.h"
#include "screens/editor/PaletteItem.h"
#include "screens/editor/PressableAccessible.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QScrollBar>
#include <algorithm>

namespace {

// Places in twips. All three pages share pagePlace and lie on top of one another, with one visible
// at a time.
const QRect pagePlace(6840, 4920, 2640, 1875);
const QRect headingPlace(6840, 4635, 2640, 285);
const QRect barPlace(2340, 135, 150, 1590);
constexpr int itemWidth = 825, itemHeight = 555;
// Inside a page, in reading order; the palette's very first item sits 15 twips further left.
const QPoint itemPlaces[StylePalette::ItemsPerPage] = {
    {315, 240}, {1305, 240}, {315, 1020}, {1305, 1020}};

// Item places are relative to their page, because each item is a child of page k / ItemsPerPage.
// For example, k = 6 gives slot 6 % 4 = 2, which is (315, 1020) on page 1; only k = 0 is moved to
// x = 300.
QRect itemPlace(int k) {
    QPoint at = itemPlaces[k % StylePalette::ItemsPerPage];
    if (k == 0) {
        at.setX(300);
    }
    return {at, QSize(itemWidth, itemHeight)};
}

QFrame* makePage(int page, QWidget* window) {
    auto* frame = new QFrame(window);
    frame->setObjectName(QStringLiteral("PictureBB(%1)").arg(page));
    frame->setAccessibleName(QStringLiteral("Frame style clip art, page %1").arg(page + 1));
    frame->setFrameStyle(QFrame::Box | QFrame::Plain);
    QPalette colours = frame->palette();
    colours.setColor(QPalette::Window, QColor(0xFB, 0xF8, 0xFE));
    colours.setColor(QPalette::WindowText, QColor(0x8A, 0x70, 0xB0));
    frame->setPalette(colours);
    frame->setAutoFillBackground(true);
    frame->setGeometry(
        Twips::rect(pagePlace.x(), pagePlace.y(), pagePlace.width(), pagePlace.height()));
    // Only page 0 starts visible; turnPage shows the others.
    frame->setVisible(page == 0);
    return frame;
}

} // namespace

StylePalette::StylePalette(CardEditor& editor, QWidget* window)
    : QObject(window), editor(editor), heading(new QLabel(window)) {
    heading->setObjectName(QStringLiteral("lblSuggestedClipArt"));
    heading->setText(Texts::at(109));
    QFont font(QStringLiteral("Comic Sans MS"));
    font.setPointSize(9);
    font.setBold(true);
    heading->setFont(font);
    heading->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    heading->setGeometry(Twips::rect(headingPlace.x(), headingPlace.y(), headingPlace.width(),
                                     headingPlace.height()));
    for (int page = 0; page < Pages; ++page) {
        pages[page] = makePage(page, window);
        pages[page]->installEventFilter(this);
        // The bar is a child of its page, so it hides and shows along with it.
        auto* bar = new QScrollBar(Qt::Vertical, pages[page]);
        bar->setObjectName(QStringLiteral("VScrollBB(%1)").arg(page));
        bar->setAccessibleName(QStringLiteral("Clip art page"));
        bar->setGeometry(
            Twips::rect(barPlace.x(), barPlace.y(), barPlace.width(), barPlace.height()));
        // The range stays 0 to 0 until LoadStyleArt sets it from the art count.
        bar->setRange(0, 0);
        bar->setPageStep(1);
        // The lambda keeps the page number, so turnPage knows whose bar moved and which page to
        // hide.
        connect(bar, &QScrollBar::valueChanged, this,
                [this, page](int value) { turnPage(page, value); });
        bars[page] = bar;
    }
    for (int k = 0; k < Items; ++k) {
        // Items 0 to 3 go on page 0, items 4 to 7 on page 1, and items 8 to 11 on page 2.
        auto* item = new PaletteItem(PaletteItem::StylePalette, k, pages[k / ItemsPerPage]);
        item->moveTo(itemPlace(k));
        item->hide();
        MakePressable(item, QAccessible::Graphic, PressBy::DoubleClick);
        items[k] = item;
    }
}

void StylePalette::setPointerTarget(PointerTarget* target) {
    for (PaletteItem* item : items) {
        item->setPointerTarget(target);
    }
}

void StylePalette::LoadStyleArt() {
    // Every item is cleared first, so items past this load's art keep no old art, tag or name.
    for (PaletteItem* item : items) {
        item->hide();
        item->setEnabled(true);
        item->setArt(QString());
        item->setTag(QString());
        item->setAccessibleName(QString());
        QCoreApplication::processEvents();
    }
    DataManager& catalogue = *Model().dataManager;
    const QStringList art = catalogue.TheSelectedArt();
    const int count = catalogue.NumberOfArt();
    // The offset may already stand at the end of the list.
    for (int k = 0; k < Items && catalogue.TotalArtOffset() < count; ++k) {
        PaletteItem* item = items[k];
        // The offset moves on by one even when the art cannot be read, so a failed piece keeps its
        // slot, disabled.
        if (!LoadPaletteArt(*item, art.value(catalogue.TotalArtOffset()))) {
            item->setEnabled(false);
        }
        QCoreApplication::processEvents();
        item->setTag(QStringLiteral("1"));
        catalogue.setTotalArtOffset(catalogue.TotalArtOffset() + 1);
    }
    // Pages come from the art count, not from the starting offset. Six pieces give min(6, 12) = 6
    // and (6 + 3) / 4 = 2 pages, so the range is 0 to 1; no art still gives one page.
    const int shown = std::min(count, Items);
    const int pageCount = std::max(1, (shown + ItemsPerPage - 1) / ItemsPerPage);
    for (QScrollBar* bar : bars) {
        bar->setRange(0, pageCount - 1);
    }
}

void StylePalette::showItems() {
    for (PaletteItem* item : items) {
        item->show();
    }
}

int StylePalette::itemShowing(const QString& path) const {
    for (int k = 0; k < Items; ++k) {
        // An empty path never matches, so it gives -1.
        if (!path.isEmpty() && items[k]->control().BitmapDataPath() == path) {
            return k;
        }
    }
    return -1;
}

QList<QWidget*> StylePalette::dropTargets() const {
    QList<QWidget*> targets(pages.begin(), pages.end());
    targets.append(QList<QWidget*>(bars.begin(), bars.end()));
    targets.append(QList<QWidget*>(items.begin(), items.end()));
    return targets;
}

bool StylePalette::isPaletteControl(const QObject* control) const {
    return std::find(pages.begin(), pages.end(), control) != pages.end() ||
           std::find(bars.begin(), bars.end(), control) != bars.end() ||
           std::find(items.begin(), items.end(), control) != items.end();
}

bool StylePalette::eventFilter(QObject* watched, QEvent* event) {
    // The press still reaches the page, because the base filter returns false.
    if (event->type() == QEvent::MouseButtonPress) {
        editor.FinishPendingPaletteDrag();
    }
    return QObject::eventFilter(watched, event);
}

void StylePalette::turnPage(int page, int value) {
    // value is the page asked for; a value equal to the current page, or outside 0 to 2, changes
    // nothing.
    if (value < 0 || value >= Pages || value == page) {
        return;
    }
    editor.FinishPendingPaletteDrag();
    // The incoming page takes the current page's place before it is shown.
    pages[value]->move(pages[page]->pos());
    {
        // The incoming bar is set to its own number with signals blocked, so this does not call
        // turnPage again. The bar that was moved stays on the old, now hidden page, and is reset
        // the next time that page is shown.
        const QSignalBlocker quiet(bars[value]);
        bars[value]->setValue(value);
    }
    pages[page]->hide();
    pages[value]->show();
}
