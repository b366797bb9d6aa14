/*
 * Builds the more-clip-art browser, then loads and scrolls it: an occasion list sits above a fixed
 * window (outside) that clips a taller strip (inside) of PaletteItems, with arrow bars at its top
 * and bottom. LoadOccasionArt sets the editor's loading state and shows the loading panel.
 * loadItems then asks the catalogue for the occasion's art, places each item with BrowserRows, and
 * loads its picture, letting events run between items so a cancel can stop the loop. It finishes
 * by sizing the strip and restoring the state. Scrolling moves the strip's top by whole row
 * pitches, and a held bar repeats the step on tmrClipArt at a pace set by the pointer's x. Items
 * are made on demand and kept for later occasions.
 */
#include "screens/editor/ClipArtBrowser.h"

#include "card/AppModel.h"
#include "catalogue/DataManager.h"
#include "core/Texts.h"
#include "core/Twips.h"
#include "platform/Dialogs.h"
#include "screens/editor/BrowserRows.h"
#include "screens/editor/CardEditor.h"
#include "screens/editor/EditorState.h"
#include "screens/editor/LoadingPanel.h"
#include "screens/editor/PaletteArt.h"
#include "screens/editor/PaletteItem.h"
#include "screens/editor/PressableAccessible.h"
#include "screens/editor/ScrollArrowBar.h"
#include "screens/editor/ScrollSheet.h"
#include "screens/editor/StylePalette.h"
#include "shell/BusyCursor.h"
#include "shell/Navigator.h"
#include "shell/OccasionCombo.h"
#include "shell/Screen.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <algorithm>
#include <cmath>

namespace {

const QRect comboPlace(90, 720, 1995, 330);
// In pixels, unlike the twips used elsewhere here; it widens only the opened list.
constexpr int openedListWidth = 172; // pixels
// Milliseconds, used only until the first arrow press, which sets the interval from the pointer
// before starting the timer.
constexpr int initialScrollInterval = 1000;
// The extra delay grows linearly with the pointer's x along the bar and is added to the fastest
// interval.
constexpr int slowestExtra = 1200, fastest = 100;
// Relative to picOutside, with 150 twips kept clear at each side.
const QRect noArtPlace(150, 780, ClipArtBrowser::OutsideWidth - 300, 2100);

QFont comic(int points) {
    QFont font(QStringLiteral("Comic Sans MS"));
    font.setPointSize(points);
    return font;
}

void place(QWidget* widget, const QRect& twips) {
    widget->setGeometry(Twips::rect(twips.x(), twips.y(), twips.width(), twips.height()));
}

} // namespace

ClipArtBrowser::ClipArtBrowser(CardEditor& editor, Screen* window, LoadingPanel& panel,
                               const StylePalette& styles)
    : QObject(window), editor(editor), window(window), panel(panel), styles(styles),
      pcScrolls(ScrollSheet::paintSheet()), occasions(new QComboBox(window)),
      outside(new QWidget(window)), inside(new QWidget(outside)),
      topBar(new ScrollArrowBar(pcScrolls, outside)),
      bottomBar(new ScrollArrowBar(pcScrolls, outside)), noArt(new QLabel(outside)),
      comboTwips(comboPlace) {
    occasions->setObjectName(QStringLiteral("ComboOccasions"));
    occasions->setAccessibleName(QStringLiteral("Occasion"));
    occasions->setFont(comic(9));
    occasions->view()->setMinimumWidth(openedListWidth);
    place(occasions, comboTwips);
    occasions->hide();
    connect(occasions, &QComboBox::currentIndexChanged, this, &ClipArtBrowser::occasionChosen);

    outside->setObjectName(QStringLiteral("picOutside"));
    QPalette colours = outside->palette();
    colours.setColor(QPalette::Window, QColor(0xFB, 0xF8, 0xFE));
    outside->setPalette(colours);
    outside->setAutoFillBackground(true);
    // Seven rows tall. With a row pitch of 555 + 60 = 615, the height is 360 + 7 × 615 + 330 =
    // 4995 twips, placed 90 + 30 = 120 across and 720 + 330 + 60 = 1110 down.
    outsideTwips =
        QRect(comboTwips.x() + 30, comboTwips.y() + comboTwips.height() + 60, OutsideWidth,
              BrowserRows::FirstTop + VisibleRows * BrowserRows::RowPitch + BarHeight);
    place(outside, outsideTwips);
    outside->hide();
    outside->installEventFilter(this);

    inside->setObjectName(QStringLiteral("picInside"));
    // Before any art is loaded, the strip holds only the top margin, so both arrows start
    // disabled.
    insideTwips = QRect(0, 0, OutsideWidth, BrowserRows::FirstTop);
    place(inside, insideTwips);
    inside->installEventFilter(this);

    topBar->setObjectName(QStringLiteral("imgTop"));
    bottomBar->setObjectName(QStringLiteral("imgBottom"));
    for (ScrollArrowBar* bar : {topBar, bottomBar}) {
        MakePressable(bar, QAccessible::Button, PressBy::Click);
        bar->setAccessibleName(bar == topBar ? QStringLiteral("Scroll up")
                                             : QStringLiteral("Scroll down"));
        // 0 scrolls up and 1 scrolls down. pressArrow stores the direction in miScrollDirection
        // for autoScroll, and a release stops the repeat.
        const int direction = bar == topBar ? 0 : 1;
        connect(
            bar, &ScrollArrowBar::pressed, this,
            [this, direction](Qt::MouseButton button, int x) { pressArrow(direction, button, x); });
        connect(bar, &ScrollArrowBar::moved, this, &ClipArtBrowser::moveOnArrow);
        connect(bar, &ScrollArrowBar::released, &autoScrollTimer, &QTimer::stop);
    }
    topBar->moveTo({0, 0, OutsideWidth, BarHeight});
    // The lower bar sits at 4995 - 330 = 4665, the bottom of picOutside.
    bottomBar->moveTo({0, outsideTwips.height() - BarHeight, OutsideWidth, BarHeight});
    UpdateScrollArrows();

    noArt->setObjectName(QStringLiteral("lblNoClipArt"));
    noArt->setText(Texts::at(133));
    noArt->setFont(comic(10));
    noArt->setWordWrap(true);
    noArt->setAlignment(Qt::AlignCenter);
    noArt->setStyleSheet(QStringLiteral("color: #3B265E"));
    // Presses pass through the label to the strip and its event filter.
    noArt->setAttribute(Qt::WA_TransparentForMouseEvents);
    place(noArt, noArtPlace);
    noArt->hide();

    // Items 0 and 1 exist from the start, at the first row's left and right cells.
    item(1);
    autoScrollTimer.setInterval(initialScrollInterval);
    connect(&autoScrollTimer, &QTimer::timeout, this, &ClipArtBrowser::autoScroll);
}

PaletteItem* ClipArtBrowser::item(int i) {
    // Grows the list up to i. New items are hidden, take the current pointer target and sit in the
    // first row, item 1 on the right and the rest on the left, until loading moves them.
    while (items.size() <= i) {
        const int index = static_cast<int>(items.size());
        auto* made = new PaletteItem(PaletteItem::BrowserPalette, index, inside);
        made->moveTo(index == 1 ? BrowserRows::cell(0, 1) : BrowserRows::cell(0, 0));
        made->setPointerTarget(pointerTarget);
        MakePressable(made, QAccessible::Graphic, PressBy::DoubleClick);
        made->hide();
        items.append(made);
    }
    return items[i];
}

void ClipArtBrowser::setPointerTarget(PointerTarget* target) {
    pointerTarget = target;
    for (PaletteItem* each : std::as_const(items)) {
        each->setPointerTarget(target);
    }
}

void ClipArtBrowser::fillOccasions() {
    SetUpOccasionCombo(occasions, *Model().dataManager);
}

bool ClipArtBrowser::LoadOccasionArt() {
    EditorState& state = editor.state();
    // Cleared first, so a cancel from an earlier load does not stop this one.
    state.mbCancelLoading = false;
    BusyCursorOff();
    QCoreApplication::processEvents();
    Navigator::instance().ProgressOwner = window;
    state.mbLoadingClipArt = true;
    state.mbBusy = true;
    // loadItems enables the list again only at its successful end.
    occasions->setEnabled(false);
    placeLoadingPanel();
    try {
        return loadItems();
    } catch (const std::exception& error) {
        // The catalogue could not answer: the editor goes back to its tasks and says why.
        editor.CloseToolPanel();
        BusyCursorOff();
        Dialogs::current().messageBox(QString::fromStdString(error.what()), 0, QString());
        return false;
    }
}

void ClipArtBrowser::placeLoadingPanel() {
    panel.placeAt(60, comboTwips.y() + comboTwips.height() + 60);
    panel.setCutAboveCancel(false);
    panel.setCancelShown(true);
    ShowProgress(0);
    panel.setMessage(Texts::at(135));
    panel.show();
    panel.raise();
}

bool ClipArtBrowser::loadItems() {
    EditorState& state = editor.state();
    DataManager& catalogue = *Model().dataManager;
    // The catalogue is told the listed occasion before it is asked for that occasion's art.
    catalogue.setCurrentOccasionName(occasions->currentText());
    // Every item made so far drops the previous occasion's tooltip, picture and tag before
    // anything is shown.
    for (PaletteItem* each : std::as_const(items)) {
        each->setToolTip(QString());
        each->control().setBitmap(0);
        each->setTag(QString());
    }
    // One pass of events lets a cancel pressed in the meantime be seen.
    QCoreApplication::processEvents();
    if (state.mbCancelLoading) {
        return false;
    }

    const QStringList art = catalogue.TheOccasionalArt();
    const int count = static_cast<int>(art.size());
    outsideTwips =
        QRect(comboTwips.x() + 30, comboTwips.y() + comboTwips.height() + 60, OutsideWidth, 0);
    // While loading, picOutside reaches down to the window's bottom.
    outsideTwips.setHeight(windowHeight() - outsideTwips.y());
    place(outside, outsideTwips);
    insideTwips =
        QRect(0, 0, OutsideWidth, BrowserRows::FirstTop + (count + 1) * BrowserRows::RowPitch);
    place(inside, insideTwips);
    PaletteItem* first = item(0);
    first->setArt(QString());
    first->setTag(QString());
    noArt->hide();

    BrowserRows rows;
    QString firstPath;
    for (int i = 0; i < count; ++i) {
        // Before each item, events run, and a cancel returns false before the state below is
        // restored.
        QCoreApplication::processEvents();
        if (state.mbCancelLoading) {
            return false;
        }
        PaletteItem* current = item(i);
        const QString& path = art[i];
        const bool sentiment = DataManager::ArtIsSentiment(path);
        current->moveTo(rows.place(sentiment));
        // A non-greeting item after the first whose art the style palette already shows takes that
        // style item's picture, with the style item's index as its tag.
        if (!sentiment && i > 0) {
            const int shared = styles.itemShowing(path);
            if (shared >= 0) {
                current->setArt(QString());
                current->setTag(QString::number(shared));
                current->control().setBitmap(styles.LEADBBArt(shared)->control().Bitmap());
            }
        }
        current->setEnabled(LoadPaletteArt(*current, path));
        QCoreApplication::processEvents();
        current->show();
        // Rounded half up: with count 3, item 1 shows 33 and item 2 shows 67 (66.67 + 0.5,
        // floored).
        ShowProgress(static_cast<int>(std::floor(i * 100.0 / count + 0.5)));
        if (i == 0) {
            // Item 0's art path is remembered and cleared here, then loaded again once the loop is
            // done.
            firstPath = path;
            current->setArt(QString());
        }
    }
    if (count > 0) {
        first->setEnabled(LoadPaletteArt(*first, firstPath));
    }
    // Items left over from an occasion with more art lose their pictures and are hidden.
    for (int i = count; i < items.size(); ++i) {
        items[i]->control().setBitmap(0);
        items[i]->hide();
    }
    if (state.mbCancelLoading) {
        return false;
    }

    // The strip shrinks to the rows BrowserRows used, 360 + rows × 615, and picOutside goes back
    // to its seven-row height of 4995.
    setInsideHeight(BrowserRows::FirstTop + rows.rows() * BrowserRows::RowPitch);
    outsideTwips.setHeight(BrowserRows::FirstTop + VisibleRows * BrowserRows::RowPitch + BarHeight);
    place(outside, outsideTwips);
    topBar->moveTo({0, 0, OutsideWidth, BarHeight});
    bottomBar->moveTo({0, outsideTwips.height() - BarHeight, OutsideWidth, BarHeight});
    // The no-art label shows only for an occasion with no art, above the strip.
    noArt->setVisible(count == 0);
    noArt->raise();
    UpdateScrollArrows();
    state.mbBusy = false;
    panel.hide();
    Navigator::instance().ProgressOwner = nullptr;
    occasions->setEnabled(true);
    occasions->raise();
    state.mbLoadingClipArt = false;
    BusyCursorOff();
    return true;
}

int ClipArtBrowser::windowHeight() const {
    return Twips::fromPixels(window->height());
}

void ClipArtBrowser::setInsideTop(int top) {
    insideTwips.moveTop(top);
    place(inside, insideTwips);
}

void ClipArtBrowser::setInsideHeight(int height) {
    insideTwips.setHeight(height);
    place(inside, insideTwips);
}

void ClipArtBrowser::ScrollArtUp() {
    // Up to seven row steps, each taken only while the strip's top is above 0: from -1230, two
    // steps reach 0 and the rest do nothing.
    int top = insideTwips.y();
    for (int step = 0; step < VisibleRows; ++step) {
        if (top < 0) {
            top += BrowserRows::RowPitch;
        }
    }
    setInsideTop(top);
    UpdateScrollArrows();
}

void ClipArtBrowser::ScrollArtDown() {
    int top = insideTwips.y();
    // Steps while the part from the top down to picOutside's bottom is shorter than the strip.
    // With 4995 over 360 + 10 × 615 = 6510, the top goes 0, -615, -1230, -1845; there 4995 + 1845
    // = 6840 reaches past 6510, so it stops.
    for (int step = 0; step < VisibleRows; ++step) {
        if (outsideTwips.height() - top < insideTwips.height()) {
            top -= BrowserRows::RowPitch;
        }
    }
    setInsideTop(top);
    UpdateScrollArrows();
}

void ClipArtBrowser::UpdateScrollArrows() {
    const int top = insideTwips.y();
    topBar->setCell(top >= 0 ? ScrollSheet::UpDisabled : ScrollSheet::Up);
    // Same test as ScrollArtDown's, so the down arrow is disabled exactly when that call would not
    // move. Raising keeps both bars above the strip.
    bottomBar->setCell(outsideTwips.height() - top >= insideTwips.height()
                           ? ScrollSheet::DownDisabled
                           : ScrollSheet::Down);
    topBar->raise();
    bottomBar->raise();
}

void ClipArtBrowser::SetScrollSpeed(int x) {
    const int width = topBar->twipsRect().width();
    // The pointer, held down, may leave the bar.
    const double along = std::clamp(x, 0, width) / double(width);
    const int interval = static_cast<int>(std::nearbyint(along * slowestExtra + fastest));
    // Moves that keep the same pace leave the timer as it is.
    if (interval != autoScrollTimer.interval()) {
        autoScrollTimer.setInterval(interval);
    }
}

void ClipArtBrowser::pressArrow(int direction, Qt::MouseButton button, int x) {
    // Any button finishes a pending palette drag, but only the left one scrolls: one step at once,
    // then more on the timer.
    editor.FinishPendingPaletteDrag();
    if (button != Qt::LeftButton) {
        return;
    }
    editor.state().miScrollDirection = static_cast<qint16>(direction);
    if (direction == 0) {
        ScrollArtUp();
    } else {
        ScrollArtDown();
    }
    SetScrollSpeed(x);
    autoScrollTimer.start();
}

void ClipArtBrowser::moveOnArrow(int x) {
    // Pointer moves change the pace only while the repeat is running.
    if (autoScrollTimer.isActive()) {
        SetScrollSpeed(x);
    }
}

void ClipArtBrowser::autoScroll() {
    if (editor.state().miScrollDirection == 1) {
        ScrollArtDown();
        // Stops when the strip's bottom reaches picOutside's, the same end at which the down arrow
        // shows as disabled.
        if (insideTwips.height() + insideTwips.y() <= outsideTwips.height()) {
            autoScrollTimer.stop();
        }
        return;
    }
    ScrollArtUp();
    if (insideTwips.y() >= 0) {
        autoScrollTimer.stop();
    }
}

void ClipArtBrowser::ClearMoreClipArt() {
    // Items 0 and 1 keep their pictures, and the strip's top stays where it was.
    for (int i = 2; i < items.size(); ++i) {
        items[i]->control().setBitmap(0);
    }
    setInsideHeight(30);
    noArt->hide();
}

void ClipArtBrowser::setShown(bool shown) {
    occasions->setVisible(shown);
    outside->setVisible(shown);
}

bool ClipArtBrowser::isShown() const {
    // isHidden reads the widget's own flag, so this is true even while the window itself is
    // hidden.
    return !outside->isHidden();
}

QList<QWidget*> ClipArtBrowser::dropTargets() const {
    QList<QWidget*> targets{occasions, outside, inside, topBar, bottomBar};
    for (PaletteItem* each : items) {
        targets.append(each);
    }
    return targets;
}

bool ClipArtBrowser::isBrowserControl(const QObject* control) const {
    return control == occasions || control == outside || control == inside || control == topBar ||
           control == bottomBar || std::find(items.begin(), items.end(), control) != items.end();
}

bool ClipArtBrowser::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        editor.FinishPendingPaletteDrag();
    }
    // The press is only watched; it still reaches its control.
    return QObject::eventFilter(watched, event);
}
