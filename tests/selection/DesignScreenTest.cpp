/*
 * Tests the frame-choosing screen through the selection fixture: each test fills a catalogue of
 * occasions and styles, opens it, and reaches the screen either through the occasion screen for a
 * new card or with ComingFromCreation set as the editor does. Clicks, keys and accessible actions
 * drive the screen, and the checks read the chosen style and frame back from the model's data
 * manager, the thumbnails' bitmap paths, the highlight and badge geometry, and the dialogs the
 * fixture records. Later tests remove or spoil frame files and the catalogue to follow the disc
 * prompt, giving up, the busy guard and quitting.
 */
#include "screens/selection/DesignScreen.h"

#include "card/AppModel.h"
#include "core/AppState.h"
#include "core/Media.h"
#include "core/Texts.h"
#include "core/Twips.h"
#include "platform/widgets/ImagingView.h"
#include "screens/selection/OccasionScreen.h"
#include "screens/selection/StyleClickCatcher.h"
#include "shell/Navigator.h"
#include "shell/PictureButton.h"
#include "tests/common/AccessibleControls.h"
#include "tests/selection/SelectionFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>
#include <gmock/gmock.h>

namespace {

// Picked by the count of styles added so far over all occasions, so neighbouring styles differ in
// colour.
const QColor colours[] = {Qt::red, Qt::green, Qt::blue, Qt::yellow, Qt::cyan, Qt::magenta};
// Long enough to wrap onto a second line in a style row.
const QString longName = QStringLiteral("Rainbow Sprinkles and Streamers");

// The thumbnails' places and sizes, twips.
const QRect thumbnailTwips[DesignScreen::FrameCount] = {
    {2370, 2070, 2190, 1080}, {4275, 4605, 2190, 1080}, {6990, 2040, 2190, 1080},
    {4860, 2040, 1080, 2190}, {2700, 3480, 1080, 2190}, {7560, 3480, 1080, 2190},
};

// Expected highlight: 15 twips outside the thumbnail on the left, top and right and 30 below it.
// For frame 0, 2370, 2070, 2190, 1080 becomes 2355, 2055, 2220, 1125 before the twips conversion.
QRect highlightAround(int frame) {
    const QRect& t = thumbnailTwips[frame];
    return Twips::rect(t.left() - 15, t.top() - 15, t.width() + 30, t.height() + 45);
}

// Joins the numbered texts with CR LF, the separator the screen's warnings are expected to use.
QString joined(std::initializer_list<int> numbers) {
    QStringList lines;
    for (int number : numbers) {
        lines.append(Texts::at(number));
    }
    return lines.join(QStringLiteral("\r\n"));
}

class DesignScreenTest : public SelectionTest {
protected:
    // Occasion O<occasion> gets `count` styles named prefix + number; returns their IDs.
    QStringList addStyles(int occasion, int count, const QString& prefix) {
        QStringList ids;
        for (int k = 0; k < count; ++k) {
            // The colour index uses the total row count rather than k, so styles added for several
            // occasions keep cycling.
            ids.append(addStyle(QStringLiteral("O%1").arg(occasion), prefix + QString::number(k),
                                colours[(rows.styles.size()) % 6]));
        }
        return ids;
    }

    // The path the screen should load for a frame: the disc root, a backslash Graphics folder,
    // then the fixture's per-style frame path.
    QString expectedPath(const QString& styleId, int frame) const {
        return discRoot + QStringLiteral("\\Graphics") + framePath(styleId, frame);
    }
    QStringList expectedPaths(const QString& styleId) const {
        QStringList paths;
        for (int frame = 0; frame < DesignScreen::FrameCount; ++frame) {
            paths.append(expectedPath(styleId, frame));
        }
        return paths;
    }
    // Reads the path held by each thumbnail's control; a frame left out gives an empty string, as
    // the unreadable-frame test expects.
    static QStringList shownPaths() {
        QStringList paths;
        for (int frame = 0; frame < DesignScreen::FrameCount; ++frame) {
            paths.append(designScreen()->LeadDesignTemplate(frame)->control().BitmapDataPath());
        }
        return paths;
    }

    // The way to the screen for a new card: the occasion screen's slot.
    void enterForNewCard(int occasion) {
        show(OccasionScreenId);
        // Entering through the occasion button is the route a user takes for a new card.
        QTest::mouseClick(occasionScreen()->CommandOccasion(occasion), Qt::LeftButton);
        ASSERT_EQ(currentId(), DesignScreenId);
    }

    // A new card on an occasion of ten styles: nine on the first page, one on the second.
    QStringList enterWithTenStyles() {
        addOccasions(2);
        const QStringList ids = addStyles(0, 10, QStringLiteral("Style "));
        openCatalogue();
        enterForNewCard(0);
        return ids;
    }

    // The way back from the editor's "Change Frame...".
    void enterFromEditor() {
        show(CreationScreenId);
        // Set on the screen before it is shown, so it opens on the card's current selection rather
        // than as a new card.
        Navigator::instance().screen(DesignScreenId)->setProperty("ComingFromCreation", true);
        show(DesignScreenId);
        ASSERT_EQ(currentId(), DesignScreenId);
    }

    // A click on a style's row, `below` pixels under the row's top, where the page's click
    // catcher turns it into a style.
    static void clickStyle(int row, int below = 2) {
        DesignScreen* screen = designScreen();
        // Rows from 9 on sit on the second page, which has its own click catcher.
        StyleClickCatcher* catcher = screen->lblInvisible(row >= 9 ? 1 : 0);
        // The row's top plus below, made relative to the catcher that receives the click.
        const int y = screen->LabelStyle(row)->y() + below - catcher->y();
        QTest::mouseClick(catcher, Qt::LeftButton, {}, QPoint(10, y));
    }

    static void clickFrame(int frame) {
        // The click goes to the screen at the thumbnail's centre, so the screen's own hit testing
        // decides which frame was meant.
        clickAt(designScreen(), designScreen()->LeadDesignTemplate(frame)->geometry().center());
    }

    // The badge marks the chosen style; tests expect its top 8 pixels above the chosen row's top.
    static QRect badgeRect() { return designScreen()->picSelect()->geometry(); }

    // The user closes the current screen's window: No keeps it, Yes ends the program.
    void expectCloseAsksWhetherToQuit();

    void putOnCard(bool photo, QVector<QRect> objects) {
        // Starts a fresh card, then adds a photo if asked and one art object per rectangle,
        // numbered from 1, placed and sized by that rectangle; what the card holds decides whether
        // leaving the frame warns.
        Model().BeginNewCard();
        if (photo) {
            Model().photoManager->UseNewPhoto(QStringLiteral("/photos/picnic.jpg"));
        }
        qint16 index = 1;
        for (const QRect& box : objects) {
            Model().pictureObjects->Add(index++, PictureObject::ArtObject, 0, 0, 10, 10, false, 0,
                                        box.left(), box.top(), 0, box.width(), box.height(),
                                        nullptr, 0, nullptr, QStringLiteral("\\Art\\sun"), 0, 0);
        }
    }

    // The card's selection as the editor leaves it before showing this screen.
    static void selectOnCard(int occasion, int style, int frame) {
        DataManager& data = *Model().dataManager;
        data.setCurrentOccasionIndex(occasion);
        data.setCurrentStyleIndex(style);
        data.setTheTemplate(frame);
    }
};

} // namespace

// For a new card the first occasion and its first style are chosen: only three rows show, the
// badge names Style 0, and every thumbnail holds that style's frame at its twips place with a
// loaded bitmap. Frame 0 is highlighted, the cover stays hidden and no message appears.
TEST_F(DesignScreenTest, ANewCardShowsTheOccasionsStylesAndTheFirstStylesFrames) {
    addOccasions(2);
    const QStringList ids = addStyles(0, 3, QStringLiteral("Style "));
    addStyles(1, 2, QStringLiteral("Other "));
    openCatalogue();
    enterForNewCard(0);
    DesignScreen* screen = designScreen();

    EXPECT_EQ(screen->windowTitle(), QStringLiteral("VARNO Tessaly Software - Frames"));
    EXPECT_FALSE(screen->isLoading());
    EXPECT_TRUE(screen->ComboOccasions()->isVisible());
    EXPECT_EQ(screen->ComboOccasions()->count(), 2);
    EXPECT_EQ(screen->ComboOccasions()->currentText(), QStringLiteral("Occasion 0"));
    EXPECT_EQ(screen->lblOccasions(0)->text(), QStringLiteral("Occasions"));
    EXPECT_EQ(screen->lblOccasions(1)->text(), QStringLiteral("Frame Styles"));
    EXPECT_EQ(screen->lblOccasions(1)->y(), 64);
    EXPECT_TRUE(screen->lblOccasions(1)->font().bold());
    EXPECT_EQ(screen->LabelHeadText()->text(), Texts::at(201));
    EXPECT_EQ(screen->lblBlankCard(0)->text(), QStringLiteral("Blank cards"));
    EXPECT_EQ(screen->lblBlankCard(1)->text(), QStringLiteral("Picture cards"));
    for (int row = 0; row < DesignScreen::StyleLabelCount; ++row) {
        EXPECT_EQ(screen->LabelStyle(row)->isVisible(), row < 3) << row;
    }
    EXPECT_EQ(screen->LabelStyle(2)->text(), QStringLiteral("Style 2"));

    EXPECT_EQ(screen->selectedStyleRow(), 0);
    EXPECT_TRUE(screen->picSelect()->isVisible());
    EXPECT_EQ(screen->lblPicStyle()->text(), QStringLiteral("Style 0"));
    EXPECT_TRUE(screen->lblPicStyle()->font().bold());
    EXPECT_EQ(badgeRect().top(), screen->LabelStyle(0)->y() - 8);

    EXPECT_EQ(shownPaths(), expectedPaths(ids[0]));
    for (int frame = 0; frame < DesignScreen::FrameCount; ++frame) {
        EXPECT_TRUE(screen->LeadDesignTemplate(frame)->isVisible());
        EXPECT_EQ(screen->LeadDesignTemplate(frame)->geometry(),
                  Twips::rect(thumbnailTwips[frame].left(), thumbnailTwips[frame].top(),
                              thumbnailTwips[frame].width(), thumbnailTwips[frame].height()));
        EXPECT_GT(screen->LeadDesignTemplate(frame)->control().BitmapHeight(), 0);
    }
    EXPECT_TRUE(screen->ShapeHiLite()->isVisible());
    EXPECT_EQ(screen->ShapeHiLite()->geometry(), highlightAround(0));
    EXPECT_FALSE(screen->Picture1()->isVisible());
    EXPECT_EQ(Model().dataManager->TheTemplate(), 0);
    EXPECT_EQ(Model().dataManager->CurrentStyleID(), ids[0]);
    EXPECT_TRUE(messages().isEmpty());
}

// The lambda runs when thumbnail 0 gets a new image, during the style's load, and records what is
// on screen then: a visible cover holding a picture, the thumbnails hidden, and where the cover
// sits.
TEST_F(DesignScreenTest, ChoosingAStyleLoadsItsFramesBehindACoverOfTheOldOnes) {
    addOccasions(2);
    const QStringList ids = addStyles(0, 3, QStringLiteral("Style "));
    openCatalogue();
    enterForNewCard(0);
    DesignScreen* screen = designScreen();
    // Frame 4 is chosen first to show that a style change keeps the frame index.
    clickFrame(4);

    bool coverShownWhileLoading = false;
    bool thumbnailsHiddenWhileLoading = false;
    QRect coverPlace;
    QObject::connect(&screen->LeadDesignTemplate(0)->control(), &ImagingControl::imageChanged,
                     screen, [&] {
                         coverShownWhileLoading = screen->Picture1()->isVisible() &&
                                                  !screen->Picture1()->pixmap().isNull();
                         thumbnailsHiddenWhileLoading = !screen->LeadDesignTemplate(0)->isVisible();
                         coverPlace = screen->Picture1()->geometry();
                     });
    // After the click the cover is gone, row 2's paths are shown, the occasion list is enabled
    // again and the screen is not busy.
    clickStyle(2);

    EXPECT_TRUE(coverShownWhileLoading);
    EXPECT_TRUE(thumbnailsHiddenWhileLoading);
    EXPECT_EQ(coverPlace, Twips::rect(2310, 1980, 6930, 3735));
    EXPECT_FALSE(screen->Picture1()->isVisible());
    EXPECT_EQ(screen->selectedStyleRow(), 2);
    EXPECT_EQ(Model().dataManager->CurrentStyleID(), ids[2]);
    EXPECT_EQ(shownPaths(), expectedPaths(ids[2]));
    EXPECT_TRUE(screen->LeadDesignTemplate(0)->isVisible());
    EXPECT_EQ(screen->lblPicStyle()->text(), QStringLiteral("Style 2"));
    EXPECT_EQ(badgeRect().top(), screen->LabelStyle(2)->y() - 8);
    // The frame chosen before stays chosen.
    EXPECT_EQ(screen->ShapeHiLite()->geometry(), highlightAround(4));
    EXPECT_EQ(Model().dataManager->TheTemplate(), 4);
    EXPECT_TRUE(screen->ComboOccasions()->isEnabled());
    EXPECT_FALSE(screen->isBusy());
}

TEST_F(DesignScreenTest, ChoosingTheStyleThatIsAlreadyChosenDoesNothing) {
    addOccasions(2);
    addStyles(0, 3, QStringLiteral("Style "));
    openCatalogue();
    enterForNewCard(0);
    // Moved behind the screen's back, so that a second choice of row 0 would show.
    Model().dataManager->setCurrentStyleIndex(1);

    clickStyle(0);

    // Index 1 left in place shows that the click on the already chosen row 0 did not select again.
    EXPECT_EQ(Model().dataManager->CurrentStyleIndex(), 1);
    EXPECT_EQ(designScreen()->selectedStyleRow(), 0);
}

TEST_F(DesignScreenTest, ALongNameWrapsAndClicksFollowTheRowsActualTops) {
    addOccasions(2);
    addStyle(QStringLiteral("O0"), QStringLiteral("Style 0"), Qt::red);
    addStyle(QStringLiteral("O0"), longName, Qt::green);
    addStyle(QStringLiteral("O0"), QStringLiteral("Style 2"), Qt::blue);
    addStyle(QStringLiteral("O0"), QStringLiteral("Style 3"), Qt::cyan);
    openCatalogue();
    enterForNewCard(0);
    DesignScreen* screen = designScreen();
    QLabel* wrapped = screen->LabelStyle(1);
    const int extraLine = wrapped->height() - 21;
    ASSERT_GT(extraLine, 10);
    EXPECT_EQ(screen->LabelStyle(2)->y(), wrapped->y() + 33 + extraLine);
    EXPECT_EQ(screen->LabelStyle(3)->y(), screen->LabelStyle(2)->y() + 33);

    const auto clickScreenAt = [screen](int y) { clickAt(screen, QPoint(40, y)); };
    clickScreenAt(wrapped->y() + 21 + extraLine / 2); // on the name's second line
    EXPECT_EQ(screen->selectedStyleRow(), 1);
    clickScreenAt(screen->LabelStyle(2)->y());
    EXPECT_EQ(screen->selectedStyleRow(), 2);
    const QWidget* catcher = screen->lblInvisible(0);
    // Clicks inside the catcher below the last name go to the last row, and above the first name
    // to the first row.
    clickScreenAt(catcher->geometry().bottom()); // below the last name
    EXPECT_EQ(screen->selectedStyleRow(), 3);
    clickScreenAt(catcher->y() + 1); // above the first name
    EXPECT_EQ(screen->selectedStyleRow(), 0);
    EXPECT_EQ(Model().dataManager->CurrentStyleIndex(), 0);
}

// Nineteen styles are added but only eighteen rows are filled over two pages, so Style 18 never
// appears. Rows from 9 on are children of the second page widget, with row 9 at 15, 40 inside it.
TEST_F(DesignScreenTest, EighteenStylesFillBothPagesAndTheArrowsTurnThePages) {
    addOccasions(2);
    const QStringList ids = addStyles(0, 19, QStringLiteral("Style "));
    openCatalogue();
    enterForNewCard(0);
    DesignScreen* screen = designScreen();
    QWidget* page = screen->PictureMoreStyles();
    EXPECT_EQ(screen->LabelStyle(17)->text(), QStringLiteral("Style 17"));
    for (int row = 0; row < DesignScreen::StyleLabelCount; ++row) {
        EXPECT_NE(screen->LabelStyle(row)->text(), QStringLiteral("Style 18"));
    }
    EXPECT_FALSE(page->isVisible());
    EXPECT_EQ(screen->LabelStyle(9)->parentWidget(), page);
    EXPECT_EQ(screen->LabelStyle(9)->pos(), QPoint(15, 40));

    QTest::mouseClick(screen->ImageDownArrow(0), Qt::LeftButton);
    EXPECT_TRUE(page->isVisible());
    EXPECT_EQ(page->pos(), QPoint(0, 63));
    EXPECT_FALSE(screen->picSelect()->isVisible()); // the chosen style is on the first page

    clickStyle(12);
    EXPECT_EQ(screen->selectedStyleRow(), 12);
    EXPECT_EQ(Model().dataManager->CurrentStyleID(), ids[12]);
    EXPECT_EQ(shownPaths(), expectedPaths(ids[12]));
    EXPECT_TRUE(page->isVisible());
    EXPECT_TRUE(screen->picSelect()->isVisible());
    // Row 12 is placed within the page, so its top on the screen adds the page's y before the
    // 8-pixel badge offset.
    EXPECT_EQ(badgeRect().top(), page->y() + screen->LabelStyle(12)->y() - 8);

    // Turning back hides the page and the badge with it, because the chosen style is on the hidden
    // page; turning forward shows the badge again with the same name.
    QTest::mouseClick(screen->ImageUpArrow(1), Qt::LeftButton);
    EXPECT_FALSE(page->isVisible());
    EXPECT_FALSE(screen->picSelect()->isVisible());
    QTest::mouseClick(screen->ImageDownArrow(0), Qt::LeftButton);
    EXPECT_TRUE(screen->picSelect()->isVisible());
    EXPECT_EQ(screen->lblPicStyle()->text(), QStringLiteral("Style 12"));

    // The greyed arrows do nothing.
    QTest::mouseClick(screen->ImageDownArrow(1), Qt::LeftButton);
    EXPECT_TRUE(page->isVisible());
    QTest::mouseClick(screen->ImageUpArrow(1), Qt::LeftButton);
    QTest::mouseClick(screen->ImageUpArrow(0), Qt::LeftButton);
    EXPECT_FALSE(page->isVisible());

    // Choosing a first-page row while the first page shows leaves the second page closed.
    clickStyle(4);
    EXPECT_FALSE(page->isVisible());
    EXPECT_EQ(screen->lblPicStyle()->text(), QStringLiteral("Style 4"));
}

// With ten styles only the first page is open: the occasion list, the first page's arrows with up
// disabled, Help, OK, Cancel, nine style rows and the numbered frames, with no accessibility
// problems. The list must be labelled by the Occasions caption.
TEST_F(DesignScreenTest, ScreenReadersFindEveryControlByItsNameRoleAndState) {
    enterWithTenStyles();
    const auto button = [](const char* name, bool enabled = true) {
        return AccessibleControl{QString::fromUtf8(name), QAccessible::Button, enabled};
    };
    QVector<AccessibleControl> firstPage = {
        // On this desktop a combo box is named by its entry; its caption labels it.
        {QStringLiteral("Occasion 0"), QAccessible::ComboBox},
        button("Scroll up", false),
        button("Scroll down"),
        button("Help"),
        button("OK"),
        button("Cancel"),
    };
    for (int row = 0; row < 9; ++row) {
        firstPage.append({QStringLiteral("Style %1").arg(row), QAccessible::ListItem});
    }
    for (int frame = 1; frame <= DesignScreen::FrameCount; ++frame) {
        firstPage.append(button(qPrintable(QStringLiteral("Frame %1").arg(frame))));
    }
    EXPECT_THAT(accessibleControls(designScreen()),
                ::testing::UnorderedElementsAreArray(firstPage));
    EXPECT_THAT(accessibilityProblems(designScreen()), ::testing::IsEmpty());
    const auto labels = QAccessible::queryAccessibleInterface(designScreen()->ComboOccasions())
                            ->relations(QAccessible::Label);
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels[0].first->text(QAccessible::Name), QStringLiteral("Occasions"));

    // The second page lies over the first one's lower rows and arrows.
    QVector<AccessibleControl> bothPages = firstPage;
    bothPages.append({QStringLiteral("Style 9"), QAccessible::ListItem});
    bothPages.append(button("Scroll up"));
    bothPages.append(button("Scroll down", false));
    // Turning the page adds Style 9 and the second page's arrows with down disabled, while the
    // first page's entries stay in the expected list.
    QTest::mouseClick(designScreen()->ImageDownArrow(0), Qt::LeftButton);
    EXPECT_THAT(accessibleControls(designScreen()),
                ::testing::UnorderedElementsAreArray(bothPages));
    EXPECT_THAT(accessibilityProblems(designScreen()), ::testing::IsEmpty());
}

// The tab order runs from the occasion list through the nine first-page rows, the enabled down
// arrow and each frame, then Help, OK and Cancel.
TEST_F(DesignScreenTest, TabGoesFromTheListsToTheFramesAndButtonsAndSpaceChooses) {
    const QStringList ids = enterWithTenStyles();
    DesignScreen* screen = designScreen();
    QStringList chain = {QStringLiteral("Occasion 0")};
    for (int row = 0; row < 9; ++row) {
        chain.append(QStringLiteral("Style %1").arg(row));
    }
    // The greyed arrow takes no focus.
    chain.append(QStringLiteral("Scroll down"));
    for (int frame = 1; frame <= DesignScreen::FrameCount; ++frame) {
        chain.append(QStringLiteral("Frame %1").arg(frame));
    }
    chain.append({QStringLiteral("Help"), QStringLiteral("OK"), QStringLiteral("Cancel")});
    EXPECT_EQ(tabChain(screen), chain);

    // Presses Tab until the focused widget's accessible name matches, at most once per chain entry
    // plus one, so a missing stop ends in a failure instead of looping.
    const auto tabTo = [screen, &chain](const QString& name) {
        for (int i = 0; i <= static_cast<int>(chain.size()); ++i) {
            QWidget* focused = QApplication::focusWidget();
            if (focused != nullptr &&
                QAccessible::queryAccessibleInterface(focused)->text(QAccessible::Name) == name) {
                return;
            }
            typeKey(screen, Qt::Key_Tab);
        }
        ADD_FAILURE() << "Tab does not reach " << name.toStdString();
    };
    tabTo(QStringLiteral("Style 3"));
    typeKey(screen, Qt::Key_Space);
    EXPECT_EQ(Model().dataManager->CurrentStyleID(), ids[3]);
    // Frame names count from 1 and the template index from 0, so Frame 4 chooses template 3.
    tabTo(QStringLiteral("Frame 4"));
    typeKey(screen, Qt::Key_Space);
    EXPECT_EQ(Model().dataManager->TheTemplate(), 3);
    tabTo(QStringLiteral("OK"));
    typeKey(screen, Qt::Key_Space);
    EXPECT_EQ(currentId(), CreationScreenId);
}

// pressAccessible reports whether a control by that name was found and pressed; Style 9 is not
// found until Scroll down has opened the second page.
TEST_F(DesignScreenTest, ScreenReadersPressStylesFramesAndArrowsAsAClickWould) {
    const QStringList ids = enterWithTenStyles();
    DesignScreen* screen = designScreen();

    ASSERT_TRUE(pressAccessible(screen, QStringLiteral("Style 2")));
    EXPECT_EQ(screen->selectedStyleRow(), 2);
    EXPECT_EQ(Model().dataManager->CurrentStyleID(), ids[2]);
    EXPECT_EQ(shownPaths(), expectedPaths(ids[2]));
    EXPECT_EQ(screen->lblPicStyle()->text(), QStringLiteral("Style 2"));

    // Frame 5 sets template 4, one below its name.
    ASSERT_TRUE(pressAccessible(screen, QStringLiteral("Frame 5")));
    EXPECT_EQ(Model().dataManager->TheTemplate(), 4);
    EXPECT_EQ(screen->ShapeHiLite()->geometry(), highlightAround(4));

    // A row of the second page is offered once the arrow has turned to it.
    EXPECT_FALSE(pressAccessible(screen, QStringLiteral("Style 9")));
    ASSERT_TRUE(pressAccessible(screen, QStringLiteral("Scroll down")));
    EXPECT_TRUE(screen->PictureMoreStyles()->isVisible());
    ASSERT_TRUE(pressAccessible(screen, QStringLiteral("Style 9")));
    EXPECT_EQ(screen->selectedStyleRow(), 9);
    EXPECT_EQ(shownPaths(), expectedPaths(ids[9]));
    EXPECT_TRUE(messages().isEmpty());
}

// Eight and nine styles fit the first page, so the down arrow opens nothing; ten do not. Each turn
// resets the catalogue rows, leaves for the welcome screen and flushes deletions so the next turn
// builds a fresh screen.
TEST_F(DesignScreenTest, TheSecondPageOpensOnlyWhenTheFirstCannotHoldEveryStyle) {
    for (const int styles : {8, 9, 10}) {
        SCOPED_TRACE(styles);
        rows = {};
        addOccasions(2);
        addStyles(0, styles, QStringLiteral("Style "));
        openCatalogue();
        enterForNewCard(0);
        DesignScreen* screen = designScreen();
        QTest::mouseClick(screen->ImageDownArrow(0), Qt::LeftButton);
        EXPECT_EQ(screen->PictureMoreStyles()->isVisible(), styles > 9);
        EXPECT_EQ(screen->LabelStyle(9)->isVisible(), styles > 9);
        show(WelcomeScreenId);
        flushDeletes();
    }
}

// OK after choosing frame 4 shows the editor once with template 4 kept, and the new card still
// counts as saved since its last change.
TEST_F(DesignScreenTest, OkOpensTheEditorWithTheChosenFrame) {
    addOccasions(2);
    addStyles(0, 2, QStringLiteral("Style "));
    openCatalogue();
    enterForNewCard(0);
    clickFrame(4);
    EXPECT_EQ(designScreen()->ShapeHiLite()->geometry(), highlightAround(4));
    EXPECT_EQ(Model().dataManager->TheTemplate(), 4);

    QTest::mouseClick(designScreen()->ImageOKButton(), Qt::LeftButton);

    ASSERT_EQ(currentId(), CreationScreenId);
    EXPECT_EQ(recording(CreationScreenId)->displays, 1);
    EXPECT_EQ(Model().dataManager->TheTemplate(), 4);
    EXPECT_TRUE(Model().dataManager->SavedSinceChange());
    EXPECT_TRUE(messages().isEmpty());
}

// A double click chooses and highlights frame 3 at once, but the editor opens only when Timer1
// fires after 500 ms; the interval is set to 0 so the wait is short.
TEST_F(DesignScreenTest, ADoubleClickOnAFrameOpensTheEditorAMomentLater) {
    addOccasions(2);
    addStyles(0, 2, QStringLiteral("Style "));
    openCatalogue();
    enterForNewCard(0);
    DesignScreen* screen = designScreen();

    doubleClickAt(screen, screen->LeadDesignTemplate(3)->geometry().center());

    EXPECT_EQ(Model().dataManager->TheTemplate(), 3);
    EXPECT_EQ(screen->ShapeHiLite()->geometry(), highlightAround(3));
    EXPECT_EQ(currentId(), DesignScreenId);
    ASSERT_TRUE(screen->Timer1()->isActive());
    EXPECT_EQ(screen->Timer1()->interval(), 500);
    screen->Timer1()->setInterval(0);
    EXPECT_TRUE(waitForScreen(CreationScreenId));
}

// Cancel after the double click, with the timer due at once, must stop it: after 20 ms of events
// the occasion screen is still current.
TEST_F(DesignScreenTest, LeavingBeforeTheDoubleClicksEditorOpensStaysLeft) {
    addOccasions(2);
    addStyles(0, 2, QStringLiteral("Style "));
    openCatalogue();
    enterForNewCard(0);
    DesignScreen* screen = designScreen();
    doubleClickAt(screen, screen->LeadDesignTemplate(1)->geometry().center());
    ASSERT_TRUE(screen->Timer1()->isActive());
    screen->Timer1()->setInterval(0);

    QTest::mouseClick(screen->ImageCancelButton(), Qt::LeftButton);
    ASSERT_EQ(currentId(), OccasionScreenId);
    QTest::qWait(20);
    EXPECT_EQ(currentId(), OccasionScreenId);
}

// Cancel and Escape each return a new card to the occasion screen; the second entry goes through
// the occasion button again.
TEST_F(DesignScreenTest, CancelAndEscapeGoBackToTheOccasionScreenForANewCard) {
    addOccasions(2);
    addStyles(0, 2, QStringLiteral("Style "));
    openCatalogue();
    enterForNewCard(0);
    QTest::mouseClick(designScreen()->ImageCancelButton(), Qt::LeftButton);
    EXPECT_EQ(currentId(), OccasionScreenId);

    QTest::mouseClick(occasionScreen()->CommandOccasion(0), Qt::LeftButton);
    ASSERT_EQ(currentId(), DesignScreenId);
    // Escape reaches the screen from the focused list of occasions too.
    designScreen()->activateWindow();
    designScreen()->ComboOccasions()->setFocus();
    QTest::keyClick(designScreen()->ComboOccasions(), Qt::Key_Escape);
    EXPECT_EQ(currentId(), OccasionScreenId);
}

// Help asks the dialog layer to open the help file at the disc root with the screen's fixed
// context number.
TEST_F(DesignScreenTest, HelpOpensTheScreensTopic) {
    addOccasions(2);
    addStyles(0, 2, QStringLiteral("Style "));
    openCatalogue();
    enterForNewCard(0);
    QTest::mouseClick(designScreen()->ImageHelpButton(), Qt::LeftButton);

    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].kind, QStringLiteral("help"));
    EXPECT_EQ(dialogs.asked[0].text, discRoot + QStringLiteral("/Quillon.hlp"));
    EXPECT_EQ(dialogs.asked[0].context, 131170);
}

// From the editor the screen opens on occasion 1, style row 2 and frame 3, as the card holds them.
// After changing occasion, style and frame, Cancel puts each one back and the card still counts as
// saved.
TEST_F(DesignScreenTest, FromTheEditorItOpensOnTheCardsSelectionAndCancelPutsItBack) {
    addOccasions(2);
    addStyles(0, 3, QStringLiteral("Style "));
    const QStringList other = addStyles(1, 3, QStringLiteral("Other "));
    openCatalogue();
    selectOnCard(1, 2, 3);
    enterFromEditor();
    DesignScreen* screen = designScreen();

    EXPECT_EQ(screen->ComboOccasions()->currentIndex(), 1);
    EXPECT_EQ(screen->selectedStyleRow(), 2);
    EXPECT_EQ(screen->lblPicStyle()->text(), QStringLiteral("Other 2"));
    EXPECT_EQ(shownPaths(), expectedPaths(other[2]));
    EXPECT_EQ(screen->ShapeHiLite()->geometry(), highlightAround(3));

    // Up in the list moves to occasion 0 and refills the rows with its styles.
    QTest::keyClick(screen->ComboOccasions(), Qt::Key_Up);
    EXPECT_EQ(Model().dataManager->CurrentOccasionID(), QStringLiteral("O0"));
    EXPECT_EQ(screen->LabelStyle(0)->text(), QStringLiteral("Style 0"));
    clickStyle(1);
    clickFrame(5);
    EXPECT_EQ(Model().dataManager->TheTemplate(), 5);

    QTest::mouseClick(screen->ImageCancelButton(), Qt::LeftButton);

    ASSERT_EQ(currentId(), CreationScreenId);
    DataManager& data = *Model().dataManager;
    EXPECT_EQ(data.CurrentOccasionID(), QStringLiteral("O1"));
    EXPECT_EQ(data.CurrentStyleID(), other[2]);
    EXPECT_EQ(data.CurrentStyleIndex(), 2);
    EXPECT_EQ(data.TheTemplate(), 3);
    EXPECT_TRUE(data.SavedSinceChange());
}

// Each case starts from the same selection, marked saved, on an empty card; OK marks the card
// changed only when the frame or the style differs from where it started.
TEST_F(DesignScreenTest, OkFromTheEditorMarksTheCardChangedOnlyWhenTheSelectionChanged) {
    struct Case {
        const char* what;
        int style;
        int frame;
        bool saved;
    };
    const Case cases[] = {{"nothing changed", 1, 3, true},
                          {"another frame", 1, 4, false},
                          {"another style", 2, 3, false}};
    addOccasions(2);
    addStyles(0, 3, QStringLiteral("Style "));
    openCatalogue();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        selectOnCard(0, 1, 3);
        Model().dataManager->setSavedSinceChange(true);
        putOnCard(false, {});
        enterFromEditor();
        if (c.style != 1) {
            clickStyle(c.style);
        }
        if (c.frame != 3) {
            clickFrame(c.frame);
        }
        QTest::mouseClick(designScreen()->ImageOKButton(), Qt::LeftButton);
        ASSERT_EQ(currentId(), CreationScreenId);
        EXPECT_EQ(Model().dataManager->SavedSinceChange(), c.saved);
        // Lets the screens deleted on leaving go before the next case enters again.
        flushDeletes();
    }
}

// The card holds a photo and two art objects and frame 5 is chosen; OK asks with texts 221 to 226
// and 230 and button set 4. Answer 7 keeps the screen, puts the highlight and template back to
// entry frame 0, and leaves the photo, both objects and the controls as they were.
TEST_F(DesignScreenTest, AChangeThatCostsThePhotoAndArtIsConfirmedAndNoKeepsTheEntryFrame) {
    addOccasions(2);
    addStyles(0, 2, QStringLiteral("Style "));
    openCatalogue();
    selectOnCard(0, 0, 0);
    putOnCard(true, {QRect(2600, 100, 900, 600), QRect(100, 100, 600, 600)});
    enterFromEditor();
    clickFrame(5);
    dialogs.messageAnswers = {7};

    QTest::mouseClick(designScreen()->ImageOKButton(), Qt::LeftButton);

    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].text,
              joined({221, 222, 223, 224, 225, 226}) + QStringLiteral("\r\n\r\n") + Texts::at(230));
    EXPECT_EQ(dialogs.asked[0].buttons, 4);
    EXPECT_EQ(currentId(), DesignScreenId);
    EXPECT_EQ(designScreen()->ShapeHiLite()->geometry(), highlightAround(0));
    EXPECT_EQ(Model().dataManager->TheTemplate(), 0);
    EXPECT_EQ(Model().photoManager->PhotoInProcess, QStringLiteral("/photos/picnic.jpg"));
    EXPECT_EQ(Model().pictureObjects->Count(), 2);
    EXPECT_FALSE(designScreen()->isBusy());
    EXPECT_TRUE(designScreen()->ComboOccasions()->isEnabled());
}

// Answer 6 to the same question after a double click: the photo goes, the object starting at 2600
// is removed while the one at 100 stays, template 5 is taken and the card counts as changed.
TEST_F(DesignScreenTest, YesTakesThePhotoAndTheArtBeyondTheNewCardOff) {
    addOccasions(2);
    addStyles(0, 2, QStringLiteral("Style "));
    openCatalogue();
    selectOnCard(0, 0, 0);
    putOnCard(true, {QRect(2600, 100, 900, 600), QRect(100, 100, 600, 600)});
    enterFromEditor();
    dialogs.messageAnswers = {6};

    doubleClickAt(designScreen(), designScreen()->LeadDesignTemplate(5)->geometry().center());
    designScreen()->Timer1()->setInterval(0);

    ASSERT_TRUE(waitForScreen(CreationScreenId));
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_TRUE(Model().photoManager->PhotoInProcess.isEmpty());
    ASSERT_EQ(Model().pictureObjects->Count(), 1);
    EXPECT_EQ(Model().pictureObjects->Item(1)->Left, 100);
    EXPECT_EQ(Model().dataManager->TheTemplate(), 5);
    EXPECT_FALSE(Model().dataManager->SavedSinceChange());
}

// Each case puts a photo, art at 3000, 3000, both or neither on the card and moves from frame 0 to
// another; in this table only the photo on frame 2 and the art on frame 3 bring a warning, each
// with its own texts, and every case ends in the editor.
TEST_F(DesignScreenTest, OnlyWhatTheCardHoldsIsWarnedAbout) {
    struct Case {
        const char* what;
        bool photo;
        bool art;
        int frame;
        QString warning; // "" for none
    };
    const QString tail = QStringLiteral("\r\n\r\n") + Texts::at(230);
    const Case cases[] = {
        {"picture cards of one turn", true, true, 1, QString()},
        {"blank card, photo only", true, false, 2, joined({202, 203, 204}) + tail},
        {"blank card, art only", false, true, 2, QString()},
        {"turned card, art only", false, true, 3, joined({211, 212, 213}) + tail},
        {"turned card, photo only", true, false, 4, QString()},
        {"empty card", false, false, 5, QString()},
    };
    addOccasions(2);
    addStyles(0, 2, QStringLiteral("Style "));
    openCatalogue();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        selectOnCard(0, 0, 0);
        putOnCard(c.photo, c.art ? QVector<QRect>{QRect(3000, 3000, 100, 100)} : QVector<QRect>{});
        dialogs.asked.clear();
        dialogs.messageAnswers = {6};
        enterFromEditor();
        clickFrame(c.frame);
        QTest::mouseClick(designScreen()->ImageOKButton(), Qt::LeftButton);
        EXPECT_EQ(currentId(), CreationScreenId);
        if (c.warning.isEmpty()) {
            EXPECT_TRUE(dialogs.asked.empty());
        } else {
            ASSERT_EQ(dialogs.asked.size(), 1u);
            EXPECT_EQ(dialogs.asked[0].text, c.warning);
        }
        flushDeletes();
    }
}

// With a frame of the first style removed, entering through the occasion button waits on the test
// clock for at least 10000 ms, then shows the insert-disc prompt with button set 1, and the
// program goes back to the welcome screen.
TEST_F(DesignScreenTest, AMissingFrameWhileLoadingAsksForTheDiscAndCancelReturnsToTheWelcome) {
    addOccasions(2);
    const QStringList ids = addStyles(0, 2, QStringLiteral("Style "));
    openCatalogue();
    QFile::remove(frameFile(ids[0], 2));

    show(OccasionScreenId);
    QTest::mouseClick(occasionScreen()->CommandOccasion(0), Qt::LeftButton);

    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].text, InsertCDMessage());
    EXPECT_EQ(dialogs.asked[0].buttons, 1);
    EXPECT_GE(env.clock.elapsedMs(), 10000); // the file was waited for first
    EXPECT_TRUE(waitForScreen(WelcomeScreenId));
}

TEST_F(DesignScreenTest, OkAtTheDiscPromptTriesTheFrameAgain) {
    addOccasions(2);
    const QStringList ids = addStyles(0, 2, QStringLiteral("Style "));
    openCatalogue();
    const QString missing = frameFile(ids[0], 2);
    // Renamed rather than deleted so the hook can put it back.
    const QString kept = missing + QStringLiteral(".kept");
    ASSERT_TRUE(QFile::rename(missing, kept));
    // Runs just before answer 1 is returned, so the retry finds the file and every frame, 2
    // included, shows with a bitmap.
    dialogs.beforeAnswer = [&] { QFile::rename(kept, missing); };
    dialogs.messageAnswers = {1};

    enterForNewCard(0);

    EXPECT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(shownPaths(), expectedPaths(ids[0]));
    EXPECT_GT(designScreen()->LeadDesignTemplate(2)->control().BitmapHeight(), 0);
}

TEST_F(DesignScreenTest, AFrameFileThatCannotBeShownIsLeftOutWithoutAsking) {
    addOccasions(2);
    const QStringList ids = addStyles(0, 2, QStringLiteral("Style "));
    openCatalogue();
    // A file under one of ids[0]'s frame names that holds plain text instead of a picture.
    env.writeFile(QStringLiteral("disc/Graphics/Frames/%1/F5%1s.bmp").arg(ids[0]), "not a picture");

    enterForNewCard(0);

    // The file exists but cannot be shown, so it is skipped without a prompt: its slot's path is
    // empty and the style stays chosen.
    EXPECT_TRUE(dialogs.asked.empty());
    QStringList expected = expectedPaths(ids[0]);
    expected[3].clear();
    EXPECT_EQ(shownPaths(), expected);
    EXPECT_EQ(designScreen()->selectedStyleRow(), 0);
}

TEST_F(DesignScreenTest, GivingUpAStylesFramesKeepsThePreviousStyleWithItsFrames) {
    addOccasions(2);
    const QStringList ids = addStyles(0, 3, QStringLiteral("Style "));
    openCatalogue();
    // Style 1 lacks frame 4, so choosing it prompts for the disc; with the file still absent the
    // screen keeps Style 0 with its frames visible and is no longer busy, and a later choice of a
    // complete style still works.
    QFile::remove(frameFile(ids[1], 4));
    enterForNewCard(0);
    DesignScreen* screen = designScreen();

    clickStyle(1);

    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].text, InsertCDMessage());
    EXPECT_EQ(currentId(), DesignScreenId);
    EXPECT_EQ(screen->selectedStyleRow(), 0);
    EXPECT_EQ(screen->lblPicStyle()->text(), QStringLiteral("Style 0"));
    EXPECT_EQ(Model().dataManager->CurrentStyleID(), ids[0]);
    EXPECT_EQ(shownPaths(), expectedPaths(ids[0]));
    EXPECT_TRUE(screen->LeadDesignTemplate(0)->isVisible());
    EXPECT_FALSE(screen->Picture1()->isVisible());
    EXPECT_FALSE(screen->isBusy());
    EXPECT_TRUE(screen->ComboOccasions()->isEnabled());

    clickStyle(2);
    EXPECT_EQ(screen->selectedStyleRow(), 2);
    EXPECT_EQ(shownPaths(), expectedPaths(ids[2]));
}

TEST_F(DesignScreenTest, GivingUpAnOccasionsFramesGoesBackToThePreviousOccasionAndStyle) {
    addOccasions(2);
    const QStringList ids = addStyles(0, 3, QStringLiteral("Style "));
    const QStringList other = addStyles(1, 2, QStringLiteral("Other "));
    openCatalogue();
    // Occasion 1's first style lacks frame 0, so Down in the list prompts; afterwards the screen
    // is back on occasion 0 with the same row chosen, its frames shown and the list enabled.
    QFile::remove(frameFile(other[0], 0));
    for (const int row : {1, 0}) {
        SCOPED_TRACE(row);
        dialogs.asked.clear();
        enterForNewCard(0);
        DesignScreen* screen = designScreen();
        // Clicking another row first makes the chosen row come from a click, even for row 0, which
        // is chosen on entry.
        clickStyle(row == 0 ? 2 : row);
        clickStyle(row);

        QTest::keyClick(screen->ComboOccasions(), Qt::Key_Down);

        ASSERT_EQ(dialogs.asked.size(), 1u);
        EXPECT_EQ(screen->ComboOccasions()->currentIndex(), 0);
        EXPECT_EQ(Model().dataManager->CurrentOccasionID(), QStringLiteral("O0"));
        EXPECT_EQ(Model().dataManager->CurrentStyleID(), ids[row]);
        EXPECT_EQ(screen->selectedStyleRow(), row);
        EXPECT_EQ(screen->LabelStyle(0)->text(), QStringLiteral("Style 0"));
        EXPECT_TRUE(screen->picSelect()->isVisible());
        EXPECT_EQ(screen->lblPicStyle()->text(), QStringLiteral("Style %1").arg(row));
        EXPECT_EQ(shownPaths(), expectedPaths(ids[row]));
        EXPECT_TRUE(screen->ComboOccasions()->isEnabled());
        show(WelcomeScreenId);
        flushDeletes();
    }
}

TEST_F(DesignScreenTest, EscapeCancelAndTheArrowsWaitWhileAStyleIsBeingLoaded) {
    addOccasions(2);
    const QStringList ids = addStyles(0, 11, QStringLiteral("Style "));
    openCatalogue();
    const QString missing = frameFile(ids[2], 0);
    const QString kept = missing + QStringLiteral(".kept");
    // Style 2 lacks frame 0 while it loads, so choosing it brings up the prompt.
    ASSERT_TRUE(QFile::rename(missing, kept));
    enterForNewCard(0);
    DesignScreen* screen = designScreen();
    bool busyAtPrompt = false;
    // Runs while the prompt is up: Escape, Cancel and the down arrow are tried and must do nothing
    // because the screen is busy, then the file is restored so answer 1 loads the style.
    dialogs.beforeAnswer = [&] {
        busyAtPrompt = screen->isBusy();
        QTest::keyClick(screen, Qt::Key_Escape);
        QTest::mouseClick(screen->ImageCancelButton(), Qt::LeftButton);
        QTest::mouseClick(screen->ImageDownArrow(0), Qt::LeftButton);
        QFile::rename(kept, missing);
    };
    dialogs.messageAnswers = {1};

    clickStyle(2);

    EXPECT_TRUE(busyAtPrompt);
    EXPECT_EQ(currentId(), DesignScreenId);
    EXPECT_FALSE(screen->PictureMoreStyles()->isVisible());
    EXPECT_EQ(screen->selectedStyleRow(), 2);
    EXPECT_EQ(shownPaths(), expectedPaths(ids[2]));
}

// Closing asks text 2004 with button set 52: answer 7 refuses the close and keeps the window,
// answer 6 accepts it and ends the program once, as the ends counter shows.
void DesignScreenTest::expectCloseAsksWhetherToQuit() {
    Screen* screen = Navigator::instance().CurrentScreen;
    ASSERT_NE(screen, nullptr);
    dialogs.asked.clear();
    dialogs.messageAnswers = {7};
    EXPECT_FALSE(screen->close());
    EXPECT_TRUE(screen->isVisible());
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].text, Texts::at(2004));
    EXPECT_EQ(dialogs.asked[0].buttons, 52);
    EXPECT_EQ(ends, 0);

    dialogs.messageAnswers = {6};
    EXPECT_TRUE(screen->close());
    EXPECT_EQ(ends, 1);
}

// The same question is expected when the occasion screen is closed.
TEST_F(DesignScreenTest, ClosingTheOccasionScreenAsksWhetherToQuit) {
    addOccasions(2);
    openCatalogue();
    show(OccasionScreenId);
    expectCloseAsksWhetherToQuit();
}

TEST_F(DesignScreenTest, ClosingTheStyleScreenAsksWhetherToQuit) {
    addOccasions(2);
    addStyles(0, 2, QStringLiteral("Style "));
    openCatalogue();
    enterForNewCard(0);
    expectCloseAsksWhetherToQuit();
}

// A second connection drops the ScreenTemplates table while the screen is open; choosing a style
// then shows one message naming the table, and the screen ends not busy, with the list enabled,
// the cover hidden and Cancel still working.
TEST_F(DesignScreenTest, ACatalogueFaultWhileChoosingAStyleIsShownAndTheScreenStillAnswers) {
    addOccasions(2);
    addStyles(0, 3, QStringLiteral("Style "));
    openCatalogue();
    enterForNewCard(0);
    {
        // Another program spoils the catalogue while the screen is open.
        QSqlDatabase writer = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"),
                                                        QStringLiteral("selection-spoiler"));
        writer.setDatabaseName(catalogueFile);
        ASSERT_TRUE(writer.open());
        ASSERT_TRUE(QSqlQuery(writer).exec(QStringLiteral("drop table \"ScreenTemplates\"")));
        writer.close();
    }
    // The block has already destroyed the connection's QSqlDatabase object, which Qt needs before
    // removeDatabase so the connection is not still in use.
    QSqlDatabase::removeDatabase(QStringLiteral("selection-spoiler"));
    DesignScreen* screen = designScreen();

    clickStyle(2);

    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_TRUE(dialogs.asked[0].text.contains(QStringLiteral("ScreenTemplates")))
        << dialogs.asked[0].text.toStdString();
    EXPECT_FALSE(screen->isBusy());
    EXPECT_TRUE(screen->ComboOccasions()->isEnabled());
    EXPECT_FALSE(screen->Picture1()->isVisible());
    QTest::mouseClick(screen->ImageCancelButton(), Qt::LeftButton);
    EXPECT_EQ(currentId(), OccasionScreenId);
}
