/*
 * Checks how BrowserRows lays out clip art and greetings, then the clip art browser as opened
 * through PaletteFixture. The browser tests cover layout for each occasion, the message for an
 * empty occasion and the art shared with the style palette. They also cover unreadable art,
 * scrolling by single presses and by a held timer, cancelling the load, switching occasions, Done,
 * a catalogue that fails a query and the occasion popup's width. openBrowser reports false when
 * loading does not finish. Positions are compared in twips.
 */
#include "core/Texts.h"
#include "screens/editor/BrowserRows.h"
#include "screens/editor/ScrollArrowBar.h"
#include "shell/ProgressDisplay.h"
#include "tests/common/AccessibleControls.h"
#include "tests/editor/PaletteFixture.h"

#include <QAbstractItemView>
#include <QLabel>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <gmock/gmock.h>

namespace {

// Art cells sit at x 60 or 1020, rows step by 615 from 360, and each cell is 855 by 555. For
// example, cell(2, 1) is (1020, 1590, 855, 555).
QRect cell(int row, int column) {
    return {column == 0 ? 60 : 1020, 360 + row * 615, 855, 555};
}
// A greeting row starts at 60 and is 1815 wide, ending at 1875, the right edge of column 1 (1020 +
// 855).
QRect acrossRow(int row) {
    return {60, 360 + row * 615, 1815, 555};
}

struct RowsCase {
    const char* kinds; // A art, S a greeting
    std::vector<QRect> places;
    int rows;
};

TEST(BrowserRowsTest, ArtFillsTwoColumnsAndAGreetingTakesAWholeRow) {
    const RowsCase cases[] = {
        {"AAA", {cell(0, 0), cell(0, 1), cell(1, 0)}, 2},
        {"AAASS", {cell(0, 0), cell(0, 1), cell(1, 0), acrossRow(2), acrossRow(3)}, 4},
        // Art after a greeting starts a row of its own.
        {"ASA", {cell(0, 0), acrossRow(1), cell(2, 0)}, 3},
        {"AASAA", {cell(0, 0), cell(0, 1), acrossRow(1), cell(2, 0), cell(2, 1)}, 3},
        // A greeting that comes first takes the first row.
        {"SA", {acrossRow(0), cell(1, 0)}, 2},
        {"SS", {acrossRow(0), acrossRow(1)}, 2},
        {"", {}, 0},
    };
    // Each case uses a fresh BrowserRows, so rows never carry over from the previous case.
    for (const RowsCase& rowsCase : cases) {
        SCOPED_TRACE(rowsCase.kinds);
        BrowserRows rows;
        std::vector<QRect> places;
        // Walks the string to its terminator; "" places nothing and must report 0 rows.
        for (const char* kind = rowsCase.kinds; *kind != 0; ++kind) {
            places.push_back(rows.place(*kind == 'S'));
        }
        EXPECT_EQ(places, rowsCase.places);
        EXPECT_EQ(rows.rows(), rowsCase.rows);
    }
}

class ClipArtBrowserTest : public PaletteFixture {
protected:
    int top() { return browser().insideTop(); }
    int topCell() { return browser().imgTop()->cell(); }
    int bottomCell() { return browser().imgBottom()->cell(); }
    // Presses an arrow bar at x pixels from its left edge and holds it.
    void holdArrow(ScrollArrowBar* bar, int x) { press(bar, QPoint(x, 5)); }
};

TEST_F(ClipArtBrowserTest, AnOccasionsArtStandsInTwoColumnsWithItsGreetingsAcross) {
    ASSERT_TRUE(openBrowser(QStringLiteral("Wedding")));
    const QStringList art = catalogue().TheOccasionalArt();
    ASSERT_EQ(art.size(), 5);
    ASSERT_TRUE(DataManager::ArtIsSentiment(art[3]) && DataManager::ArtIsSentiment(art[4]));

    const QList<PaletteItem*> shown = shownItems();
    ASSERT_EQ(shown.size(), 5);
    const QRect places[] = {cell(0, 0), cell(0, 1), cell(1, 0), acrossRow(2), acrossRow(3)};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(shown[i]->index(), i);
        EXPECT_EQ(twips(shown[i]), places[i]);
        EXPECT_EQ(shown[i]->control().BitmapDataPath(), art[i]);
        EXPECT_TRUE(shown[i]->isEnabled());
    }
    // 360 plus one 615 step for each of the four rows used: 2820.
    EXPECT_EQ(browser().insideHeight(), 360 + 4 * 615);
    EXPECT_EQ(browser().insideTop(), 0);

    // The browser is ready and the editor no longer busy.
    EXPECT_TRUE(browser().ComboOccasions()->isVisibleTo(window));
    EXPECT_TRUE(browser().ComboOccasions()->isEnabled());
    EXPECT_EQ(browser().ComboOccasions()->currentText(), QStringLiteral("Wedding"));
    EXPECT_TRUE(browser().picOutside()->isVisibleTo(window));
    // The loading panel has closed once the browser is ready.
    EXPECT_FALSE(window->panel->isVisibleTo(window));
    EXPECT_FALSE(state().mbBusy);
    EXPECT_FALSE(state().mbLoadingClipArt);
    EXPECT_EQ(Navigator::instance().ProgressOwner, nullptr);
    EXPECT_EQ(window->panel->progress()->percent(), 80);
    // Done stands centred under the browser.
    EXPECT_TRUE(done->isVisibleTo(window));
    EXPECT_EQ(done->cell(), 51);
    EXPECT_NEAR(done->geometry().center().x(), browser().picOutside()->geometry().center().x(), 1);
    EXPECT_EQ(done->y(), Twips::toPixels(DoneTop));
    EXPECT_THAT(accessibilityProblems(window), ::testing::IsEmpty());
}

TEST_F(ClipArtBrowserTest, AGreetingThatIsTheFirstArtTakesTheFirstRow) {
    ASSERT_TRUE(openBrowser(QStringLiteral("Greetings")));
    const QList<PaletteItem*> shown = shownItems();
    ASSERT_EQ(shown.size(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(twips(shown[i]), acrossRow(i)) << i;
    }
    EXPECT_EQ(browser().insideHeight(), 360 + 3 * 615);
}

TEST_F(ClipArtBrowserTest, AnOccasionWithoutClipArtSaysSo) {
    ASSERT_TRUE(openBrowser(QStringLiteral("Retirement")));
    EXPECT_TRUE(shownItems().isEmpty());
    const QLabel* message = browser().lblNoClipArt();
    EXPECT_TRUE(message->isVisibleTo(window));
    // The message is table text 133 and must not be empty, so an absent text cannot pass by
    // comparing empty to empty.
    EXPECT_EQ(message->text(), Texts::at(133));
    EXPECT_FALSE(message->text().isEmpty());
    EXPECT_EQ(topCell(), 0);
    EXPECT_EQ(bottomCell(), 2);

    // Another occasion takes the message away.
    const int wedding = browser().ComboOccasions()->findText(QStringLiteral("Wedding"));
    browser().ComboOccasions()->setCurrentIndex(wedding);
    EXPECT_FALSE(message->isVisibleTo(window));
    EXPECT_EQ(shownItems().size(), 5);
}

TEST_F(ClipArtBrowserTest, ArtAlsoInTheStylePaletteRemembersItsStyleItem) {
    // Style art is loaded first so the browser can find art it shares with the style palette.
    loadStyleArt();
    ASSERT_TRUE(openBrowser(QStringLiteral("Birthday")));
    const QStringList art = catalogue().TheOccasionalArt();
    ASSERT_EQ(shownItems().size(), art.size());
    int shared = 0;
    for (int i = 0; i < art.size(); ++i) {
        SCOPED_TRACE(i);
        const PaletteItem* item = browser().LEADOccArt(i);
        // k is the style item showing the same file, or negative when none does.
        const int k = styles().itemShowing(art[i]);
        // Every item shows the art from its own file.
        EXPECT_EQ(item->control().BitmapDataPath(),
                  art[i].endsWith(QStringLiteral("gones.bmp")) ? QString() : art[i]);
        // Items after the first carry the matching style item's number as a tag; item 0 is never
        // tagged, even when it matches.
        EXPECT_EQ(item->tag(), i > 0 && k >= 0 ? QString::number(k) : QString());
        shared += item->tag().isEmpty() ? 0 : 1;
        EXPECT_EQ(fake->ArtSourcePath(*item), item->control().BitmapDataPath());
    }
    // At least four items must be shared, so the tagging is exercised more than once.
    EXPECT_GE(shared, 4);

    // An item that holds only the style item's picture names that item's file.
    const int i = static_cast<int>(art.indexOf(styles().LEADBBArt(3)->control().BitmapDataPath()));
    // The item must be past 0, since item 0 carries no tag for the lookup to follow.
    ASSERT_GT(i, 0);
    PaletteItem* item = browser().LEADOccArt(i);
    // With its path cleared and the style item's bitmap given, the item can only be resolved
    // through its tag, and must name the style item's file.
    item->control().setBitmapDataPath(QString());
    item->control().setBitmap(styles().LEADBBArt(3)->control().Bitmap());
    EXPECT_EQ(fake->ArtSourcePath(*item), styles().LEADBBArt(3)->control().BitmapDataPath());
}

TEST_F(ClipArtBrowserTest, ArtThatCannotBeReadLeavesItsItemDisabled) {
    ASSERT_TRUE(openBrowser(QStringLiteral("Birthday")));
    const QStringList art = catalogue().TheOccasionalArt();
    for (int i = 0; i < art.size(); ++i) {
        // Art whose file name ends in "gones.bmp" is the art that cannot be read.
        const bool missing = art[i].endsWith(QStringLiteral("gones.bmp"));
        EXPECT_EQ(browser().LEADOccArt(i)->isEnabled(), !missing) << i;
    }
    // It is enabled again for art that can be read.
    const int wedding = browser().ComboOccasions()->findText(QStringLiteral("Wedding"));
    // The same items are reused for Wedding and must all be enabled again.
    browser().ComboOccasions()->setCurrentIndex(wedding);
    for (const PaletteItem* item : shownItems()) {
        EXPECT_TRUE(item->isEnabled()) << item->index();
    }
}

TEST_F(ClipArtBrowserTest, SevenRowsShowAndTheArrowsScrollToEitherEndAndNoFurther) {
    ASSERT_TRUE(openBrowser(QStringLiteral("Birthday")));
    // 30 pieces of art in 15 rows, then two greetings.
    ASSERT_EQ(catalogue().TheOccasionalArt().size(), 32);
    EXPECT_EQ(browser().insideHeight(), 360 + 17 * 615);
    // Seven rows are visible; with the 360 offset and one 330 arrow bar, the outer box is 4995
    // twips high. The bottom bar, at 4665, ends exactly at that edge.
    EXPECT_EQ(browser().outsideRect(), QRect(120, 1110, 1935, 360 + 7 * 615 + 330));
    EXPECT_EQ(browser().imgTop()->twipsRect(), QRect(0, 0, 1935, 330));
    EXPECT_EQ(browser().imgBottom()->twipsRect(), QRect(0, 4665, 1935, 330));
    EXPECT_EQ(topCell(), 0);
    EXPECT_EQ(bottomCell(), 3);

    struct Step {
        bool down;
        int top;
        int topCell;
        int bottomCell;
    };
    // Seven rows a press; the last press down stops where the strip's end shows.
    const Step steps[] = {{true, -7 * 615, 1, 3},  {true, -10 * 615, 1, 2}, {true, -10 * 615, 1, 2},
                          {false, -3 * 615, 1, 3}, {false, 0, 0, 3},        {false, 0, 0, 3}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.top);
        ScrollArrowBar* bar = step.down ? browser().imgBottom() : browser().imgTop();
        holdArrow(bar, 3);
        // A press and release scrolls once and leaves no timer running.
        release(bar, QPoint(3, 5));
        EXPECT_EQ(top(), step.top);
        EXPECT_EQ(topCell(), step.topCell);
        EXPECT_EQ(bottomCell(), step.bottomCell);
        EXPECT_FALSE(browser().tmrClipArt().isActive());
    }
    // The scroll direction returns to 0 after the last release.
    EXPECT_EQ(state().miScrollDirection, 0);
}

TEST_F(ClipArtBrowserTest, TheScrollPaceFollowsWhereTheBarIsPressed) {
    struct Pace {
        int x;
        int interval;
    };
    for (const Pace& pace :
         {Pace{0, 100}, Pace{1935, 1300}, Pace{967, 700}, Pace{-300, 100}, Pace{4000, 1300}}) {
        browser().SetScrollSpeed(pace.x);
        EXPECT_EQ(browser().tmrClipArt().interval(), pace.interval) << pace.x;
    }

    ASSERT_TRUE(openBrowser(QStringLiteral("Birthday")));
    ScrollArrowBar* bar = browser().imgBottom();
    holdArrow(bar, 0);
    EXPECT_TRUE(browser().tmrClipArt().isActive());
    EXPECT_EQ(browser().tmrClipArt().interval(), 100);
    // Moving along the held bar changes the pace.
    QTest::mouseMove(bar, QPoint(bar->width() - 1, 5));
    // The last pixel lies just short of the bar's 1935 twips, so the pace is 1291 rather than
    // 1300.
    EXPECT_EQ(browser().tmrClipArt().interval(), 1291);
    release(bar, QPoint(bar->width() - 1, 5));
    EXPECT_FALSE(browser().tmrClipArt().isActive());
}

TEST_F(ClipArtBrowserTest, HeldArrowsScrollOnAndStopByThemselvesAtTheEnd) {
    ASSERT_TRUE(openBrowser(QStringLiteral("Birthday")));
    struct Hold {
        ScrollArrowBar* bar;
        int endTop;
        int topCell;
        int bottomCell;
    };
    for (const Hold& hold :
         {Hold{browser().imgBottom(), -10 * 615, 1, 2}, Hold{browser().imgTop(), 0, 0, 3}}) {
        SCOPED_TRACE(hold.endTop);
        holdArrow(hold.bar, 20);
        ASSERT_TRUE(browser().tmrClipArt().isActive());
        int ticks = 0;
        // The press has already scrolled once, so from the top a single tick (from -7 to -10 rows)
        // reaches the end and stops the timer. The cap of 10 ticks keeps a timer that never stops
        // from hanging the test.
        while (browser().tmrClipArt().isActive() && ticks < 10) {
            browser().autoScroll();
            ++ticks;
        }
        EXPECT_EQ(ticks, 1);
        EXPECT_FALSE(browser().tmrClipArt().isActive());
        EXPECT_EQ(top(), hold.endTop);
        EXPECT_EQ(topCell(), hold.topCell);
        EXPECT_EQ(bottomCell(), hold.bottomCell);
        // Further ticks never pass the end.
        browser().autoScroll();
        EXPECT_EQ(top(), hold.endTop);
        release(hold.bar, QPoint(20, 5));
    }
}

TEST_F(ClipArtBrowserTest, CancellingTheLoadingStopsItAndReturnsToTheTasks) {
    // The load is cancelled once by clicking the panel's Cancel image and once by Escape, with the
    // same expected outcome.
    for (const bool byEscape : {false, true}) {
        SCOPED_TRACE(byEscape);
        fake->calls.clear();
        int draws = 0;
        // Progress is drawn as each item loads, so cancelling on the fourth draw stops the load
        // part way through.
        window->onProgress = [&] {
            // The third item has just loaded.
            if (++draws == 4) {
                // The loading panel's Cancel is named while it shows.
                EXPECT_THAT(accessibilityProblems(window), ::testing::IsEmpty());
                if (byEscape) {
                    EXPECT_TRUE(palettes->Escape());
                } else {
                    QTest::mouseClick(window->panel->imgCancel(), Qt::LeftButton);
                }
            }
        };
        // A cancelled load makes openBrowser report failure.
        EXPECT_FALSE(openBrowser(QStringLiteral("Birthday")));
        window->onProgress = nullptr;

        EXPECT_EQ(fake->count(QStringLiteral("CloseToolPanel")), 1);
        EXPECT_TRUE(state().mbCancelLoading);
        EXPECT_FALSE(state().mbLoadingClipArt);
        EXPECT_FALSE(state().mbBusy);
        EXPECT_FALSE(browser().isShown());
        EXPECT_FALSE(window->panel->isVisibleTo(window));
        EXPECT_FALSE(done->isVisibleTo(window));
        EXPECT_EQ(Navigator::instance().ProgressOwner, nullptr);
        // Of 32 pieces of art, no more than the fourth item was made.
        EXPECT_LE(browser().itemCount(), 4);
    }
    // Once nothing is loading or shown, Escape is not handled and reports false.
    EXPECT_FALSE(palettes->Escape());
}

TEST_F(ClipArtBrowserTest, ChoosingAnotherOccasionLoadsItsArtInstead) {
    ASSERT_TRUE(openBrowser(QStringLiteral("Birthday")));
    const int items = browser().itemCount();
    QComboBox* occasions = browser().ComboOccasions();
    occasions->setCurrentIndex(occasions->findText(QStringLiteral("Wedding")));

    EXPECT_EQ(fake->count(QStringLiteral("DeselectArt")), 1);
    EXPECT_EQ(catalogue().CurrentOccasionName(), QStringLiteral("Wedding"));
    EXPECT_EQ(shownItems().size(), 5);
    // The Birthday items are kept and reused; those past Wedding's five have had their bitmaps
    // released (height 0).
    EXPECT_EQ(browser().itemCount(), items);
    for (int i = 5; i < items; ++i) {
        EXPECT_EQ(browser().LEADOccArt(i)->control().BitmapHeight(), 0) << i;
    }
    EXPECT_TRUE(browser().picOutside()->isVisibleTo(window));
    EXPECT_TRUE(done->isVisibleTo(window));
    EXPECT_FALSE(state().mbBusy);
}

TEST_F(ClipArtBrowserTest, DoneClosesTheBrowserAndLetsItsPicturesGo) {
    ASSERT_TRUE(openBrowser(QStringLiteral("Wedding")));
    // A press left pending on the third item.
    PaletteItem* third = browser().LEADOccArt(2);
    press(third, QPoint(5, 5));
    // Releasing over the window rather than the card leaves the third item pending.
    releaseOver(third, window, QPoint(5, 5));
    ASSERT_EQ(state().miPendingOccArt, 2);
    // A non-zero undo mark shows that Done resets it.
    state().miUndoMark = 4;

    palettes->Done();
    EXPECT_EQ(fake->count(QStringLiteral("DeselectArt")), 1);
    EXPECT_EQ(fake->count(QStringLiteral("CloseToolPanel")), 1);
    EXPECT_FALSE(browser().isShown());
    // After Done, items 0 and 1 keep their bitmaps while every later item's bitmap is released.
    EXPECT_NE(browser().LEADOccArt(0)->control().BitmapHeight(), 0);
    EXPECT_NE(browser().LEADOccArt(1)->control().BitmapHeight(), 0);
    for (int i = 2; i < browser().itemCount(); ++i) {
        EXPECT_EQ(browser().LEADOccArt(i)->control().BitmapHeight(), 0) << i;
    }
    EXPECT_EQ(browser().insideHeight(), 30);
    EXPECT_EQ(state().miPendingOccArt, -1);
    // The pending item is put back at its own cell.
    EXPECT_EQ(twips(third), cell(1, 0));
    EXPECT_EQ(state().miUndoMark, 0);
}

TEST_F(ClipArtBrowserTest, ACatalogueThatCannotAnswerIsReportedAndTheEditorCarriesOn) {
    {
        QSqlDatabase writer = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"),
                                                        QStringLiteral("palette-test-writer"));
        writer.setDatabaseName(catalogueFile);
        ASSERT_TRUE(writer.open());
        // Dropping the RET column from Art makes the browser's catalogue query fail.
        QSqlQuery(writer).exec(QStringLiteral("alter table Art drop column RET"));
        writer.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("palette-test-writer"));

    EXPECT_FALSE(openBrowser(QStringLiteral("Retirement")));
    // The failure is shown in exactly one dialog, and the panel closes with the editor no longer
    // busy.
    EXPECT_EQ(env.dialogs.asked.size(), 1u);
    EXPECT_EQ(fake->count(QStringLiteral("CloseToolPanel")), 1);
    EXPECT_FALSE(state().mbBusy);
    EXPECT_FALSE(state().mbLoadingClipArt);
    EXPECT_FALSE(window->panel->isVisibleTo(window));
}

TEST_F(ClipArtBrowserTest, TheOpenedOccasionListIsWiderThanTheList) {
    ASSERT_TRUE(openBrowser(QStringLiteral("Wedding")));
    QComboBox* occasions = browser().ComboOccasions();
    occasions->showPopup();
    // Widths are in pixels: the open list is 172 wide, more than the closed combo box.
    EXPECT_EQ(occasions->view()->width(), 172);
    EXPECT_GT(occasions->view()->width(), occasions->width());
    occasions->hidePopup();
}

} // namespace
