/*
 * Drives OccasionScreen, the grid of occasion buttons and captions filled from the catalogue,
 * through the SelectionTest fixture, which builds catalogue rows, shows screens, clicks, and
 * records dialogs. The fixture also registers a WatchingDesignScreen for DesignScreenId. Each
 * choice of occasion therefore builds one that notes how the occasion screen looked at the moment
 * navigation reached the style screen. The tests cover layout, choosing by mouse, accessibility
 * and keyboard, and hidden or missing slots. They also cover the return to the welcome screen when
 * the catalogue is too small, Escape and Cancel, the fresh card started on each visit, help, and
 * the pixels of the Help and Cancel buttons.
 */
#include "screens/selection/OccasionScreen.h"

#include "card/AppModel.h"
#include "core/AppState.h"
#include "core/Texts.h"
#include "screens/selection/DesignScreen.h"
#include "shell/ButtonSheet.h"
#include "shell/Navigator.h"
#include "shell/PictureButton.h"
#include "tests/common/AccessibleControls.h"
#include "tests/selection/SelectionFixture.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QTest>
#include <QTimer>
#include <gmock/gmock.h>

namespace {

// The style screen, as far as the occasion screen is concerned: it notes how the occasion
// screen looked while the style screen was being loaded.
class WatchingDesignScreen : public RecordingScreen {
public:
    // Registered under the style screen's id, so the navigator treats it as the real next screen.
    WatchingDesignScreen() : RecordingScreen(DesignScreenId) {}
    // Stays false unless Load finds the occasion screen as the previous screen with the watched
    // caption bold.
    bool captionBoldAtLoad = false;
    // Set by the fixture's factory from its own watchedSlot just after construction, before Load
    // can run.
    int watchedSlot = -1;

protected:
    // If the previous screen is not an OccasionScreen, qobject_cast yields null and the flag stays
    // false.
    void Load() override {
        const auto* occasions = qobject_cast<OccasionScreen*>(Navigator::instance().PreviousScreen);
        captionBoldAtLoad = occasions && occasions->LabelOccasion(watchedSlot)->font().bold();
    }
};

// The cell's button without its top three rows, painted at the screen's device pixel ratio.
QImage trimmedCell(int cell) {
    // The sheet is cut in device pixels but the cell is given in logical ones, so both corner and
    // size are scaled by the ratio.
    const qreal ratio = qGuiApp->devicePixelRatio();
    // Column is cell % Columns and row cell / Columns; the +3 skips the top three rows, and 90x39
    // matches the button size the last test asserts.
    const QRect area((cell % ButtonSheet::Columns) * ButtonSheet::CellWidth,
                     (cell / ButtonSheet::Columns) * ButtonSheet::CellHeight + 3, 90, 39);
    QImage picture =
        ButtonSheet::sheet(ratio).copy(QRect(area.topLeft() * ratio, area.size() * ratio));
    // Setting the ratio back makes QPainter draw the piece at its logical 90x39 size.
    picture.setDevicePixelRatio(ratio);
    return picture;
}

class OccasionScreenTest : public SelectionTest {
protected:
    void SetUp() override {
        SelectionTest::SetUp();
        // Each time the navigator builds the style screen it copies the current watchedSlot and
        // keeps the pointer in `design`. It also starts with ComingFromCreation true, so the later
        // expectation that it is false shows that navigation cleared it.
        Navigator::instance().registerScreen(DesignScreenId, [this] {
            auto* screen = new WatchingDesignScreen;
            screen->watchedSlot = watchedSlot;
            screen->setProperty("ComingFromCreation", true);
            design = screen;
            return screen;
        });
    }

    // Where a slot's button lies in the screen, so that a click lands on whatever is there.
    static QPoint slotCentre(int slot) {
        // Uses the geometry in the screen's coordinates, so clicking there hits whatever widget is
        // on top, or the background when the button is hidden.
        return occasionScreen()->CommandOccasion(slot)->geometry().center();
    }

    int watchedSlot = 0;
    // Null until the navigator first builds the style screen in a test.
    WatchingDesignScreen* design = nullptr;
};

} // namespace

TEST_F(OccasionScreenTest, TwelveOccasionsFillEverySlotInCatalogueOrder) {
    addOccasions(12);
    openCatalogue();
    show(OccasionScreenId);
    OccasionScreen* screen = occasionScreen();
    ASSERT_NE(screen, nullptr);

    EXPECT_EQ(screen->windowTitle(), QStringLiteral("VARNO Tessaly Software - Occasions"));
    EXPECT_EQ(screen->LabelOccasionHead()->text(), Texts::at(401));
    EXPECT_FALSE(screen->isLoading());
    for (int slot = 0; slot < OccasionScreen::SlotCount; ++slot) {
        const QLabel* caption = screen->LabelOccasion(slot);
        EXPECT_EQ(caption->text(), QStringLiteral("Occasion %1").arg(slot));
        // Captions start at 11 points and not bold; bold appears only once an occasion is chosen.
        EXPECT_EQ(caption->font().pointSizeF(), 11);
        EXPECT_FALSE(caption->font().bold());
        EXPECT_TRUE(caption->isVisible());
        EXPECT_TRUE(screen->CommandOccasion(slot)->isVisible());
    }
    // Column slot div 4, row slot mod 4; captions 960 twips right and 120 lower.
    EXPECT_EQ(screen->CommandOccasion(6)->geometry(), QRect(224, 252, 53, 53));
    EXPECT_EQ(screen->LabelOccasion(6)->pos(), QPoint(288, 260));
    EXPECT_EQ(screen->ImageButtonHelp()->y(), 416);
    EXPECT_EQ(screen->ImageButtonCancel()->y(), 416);
}

TEST_F(OccasionScreenTest, ChoosingAnOccasionMarksItsCaptionRecordsItAndShowsTheStyleScreen) {
    addOccasions(12);
    openCatalogue();
    watchedSlot = 9;
    show(OccasionScreenId);

    // Clicks by position instead of on the button object, so the click also depends on the layout.
    clickAt(occasionScreen(), slotCentre(9));

    ASSERT_EQ(currentId(), DesignScreenId);
    ASSERT_NE(design, nullptr);
    // The caption of slot 9 was already bold when the style screen loaded, so the marking happens
    // before navigation.
    EXPECT_TRUE(design->captionBoldAtLoad);
    EXPECT_FALSE(design->property("ComingFromCreation").toBool());
    EXPECT_EQ(design->displays, 1);
    // The index and the ID both follow the catalogue row of the chosen slot, here 9 and "O9".
    EXPECT_EQ(Model().dataManager->CurrentOccasionIdx(), 9);
    EXPECT_EQ(Model().dataManager->CurrentOccasionID(), QStringLiteral("O9"));
}

TEST_F(OccasionScreenTest, ScreenReadersFindEachOccasionByNameAndPressItAsAClickWould) {
    addOccasions(3);
    openCatalogue();
    show(OccasionScreenId);
    // Only the three filled slots appear, plus Help and Cancel; the order is not checked here,
    // unlike the tab chain below.
    const QVector<AccessibleControl> controls = {
        {QStringLiteral("Occasion 0"), QAccessible::Button},
        {QStringLiteral("Occasion 1"), QAccessible::Button},
        {QStringLiteral("Occasion 2"), QAccessible::Button},
        {QStringLiteral("Help"), QAccessible::Button},
        {QStringLiteral("Cancel"), QAccessible::Button},
    };
    EXPECT_THAT(accessibleControls(occasionScreen()),
                ::testing::UnorderedElementsAreArray(controls));
    EXPECT_THAT(accessibilityProblems(occasionScreen()), ::testing::IsEmpty());

    // Pressing through accessibility must take the same path as a click: navigation plus the
    // recorded occasion.
    ASSERT_TRUE(pressAccessible(occasionScreen(), QStringLiteral("Occasion 2")));
    EXPECT_EQ(currentId(), DesignScreenId);
    EXPECT_EQ(Model().dataManager->CurrentOccasionID(), QStringLiteral("O2"));
}

TEST_F(OccasionScreenTest, TabGoesThroughTheOccasionsInOrderAndSpaceChoosesOne) {
    addOccasions(3);
    openCatalogue();
    show(OccasionScreenId);
    EXPECT_EQ(tabChain(occasionScreen()),
              QStringList({QStringLiteral("Occasion 0"), QStringLiteral("Occasion 1"),
                           QStringLiteral("Occasion 2"), QStringLiteral("Help"),
                           QStringLiteral("Cancel")}));
    // Focus starts on Occasion 0, so one Tab reaches Occasion 1 and Space chooses it, giving "O1".
    typeKey(occasionScreen(), Qt::Key_Tab);
    typeKey(occasionScreen(), Qt::Key_Space);
    EXPECT_EQ(currentId(), DesignScreenId);
    EXPECT_EQ(Model().dataManager->CurrentOccasionID(), QStringLiteral("O1"));
}

TEST_F(OccasionScreenTest, SlotsBeyondTheCatalogueAreHiddenAndSelectNothing) {
    addOccasions(5);
    openCatalogue();
    // A known index set beforehand lets the test prove that clicks on hidden slots leave it at 2.
    Model().dataManager->setCurrentOccasionIndex(2);
    show(OccasionScreenId);
    OccasionScreen* screen = occasionScreen();

    for (int slot = 0; slot < OccasionScreen::SlotCount; ++slot) {
        EXPECT_EQ(screen->CommandOccasion(slot)->isVisible(), slot < 5) << slot;
        EXPECT_EQ(screen->LabelOccasion(slot)->isVisible(), slot < 5) << slot;
    }
    // Slots 7 and 11 are hidden with five occasions, so these clicks land on the background.
    clickAt(screen, slotCentre(7));
    clickAt(screen, slotCentre(11));

    EXPECT_EQ(currentId(), OccasionScreenId);
    EXPECT_EQ(Model().dataManager->CurrentOccasionIdx(), 2);
}

TEST_F(OccasionScreenTest, OccasionsBeyondTwelveHaveNoSlot) {
    addOccasions(14);
    openCatalogue();
    show(OccasionScreenId);
    OccasionScreen* screen = occasionScreen();

    EXPECT_EQ(screen->LabelOccasion(11)->text(), QStringLiteral("Occasion 11"));
    // Only SlotCount occasion buttons plus Help and Cancel exist; occasions 12 and 13 get no
    // button.
    EXPECT_EQ(screen->findChildren<PictureButton*>().size(), OccasionScreen::SlotCount + 2);
    clickAt(screen, slotCentre(11));
    EXPECT_EQ(Model().dataManager->CurrentOccasionIdx(), 11);
}

TEST_F(OccasionScreenTest, ACatalogueWithFewerThanTwoOccasionsSendsTheUserBack) {
    struct Case {
        const char* what;
        int occasions;
        bool catalogueFileExists;
    };
    const Case cases[] = {
        {"one occasion", 1, true}, {"no occasions", 0, true}, {"no catalogue", 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the fixture's rows so each case starts from an empty catalogue.
        rows = {};
        addOccasions(c.occasions);
        openCatalogue();
        if (!c.catalogueFileExists) {
            QFile::remove(catalogueFile);
            // A new DataManager is built after the file is deleted, so the model sees no catalogue
            // at all.
            Model().dataManager = std::make_unique<DataManager>(catalogueFile, discRoot);
        }
        // Cleared so the single-message check counts only this case's dialog.
        dialogs.asked.clear();
        show(OccasionScreenId);
        // The screen leaves on a timer of a few milliseconds, which may already have fired in
        // the events that showing it lets run on a busy machine; until then it shows nothing.
        if (OccasionScreen* screen = occasionScreen()) {
            EXPECT_TRUE(screen->isLoading());
            EXPECT_TRUE(screen->LabelOccasion(0)->text().isEmpty());
        }

        // The return is timer-driven, so the test waits for the welcome screen instead of checking
        // at once.
        ASSERT_TRUE(waitForScreen(WelcomeScreenId));
        ASSERT_EQ(dialogs.asked.size(), 1u);
        EXPECT_EQ(dialogs.asked[0].kind, QStringLiteral("message"));
        EXPECT_EQ(dialogs.asked[0].text, QStringLiteral("Serious problems have occured"));
        EXPECT_EQ(dialogs.asked[0].buttons, 0);
        EXPECT_EQ(dialogs.asked[0].caption, QString());
    }
}

TEST_F(OccasionScreenTest, EscapeDoesNothingWhileLoadingAndCancelsAfterwards) {
    addOccasions(1);
    openCatalogue();
    show(OccasionScreenId);
    // Held in its loading state: the catalogue let it load no further.
    occasionScreen()->tmrBugOut()->stop();
    QTest::keyClick(occasionScreen(), Qt::Key_Escape);
    EXPECT_EQ(currentId(), OccasionScreenId);

    rows = {};
    addOccasions(3);
    openCatalogue();
    // Going to the welcome screen and back gives a fresh visit that loads the three-occasion
    // catalogue.
    show(WelcomeScreenId);
    show(OccasionScreenId);
    ASSERT_FALSE(occasionScreen()->isLoading());
    QTest::keyClick(occasionScreen(), Qt::Key_Escape);
    EXPECT_EQ(currentId(), WelcomeScreenId);
}

TEST_F(OccasionScreenTest, CancelReturnsToTheWelcomeScreen) {
    addOccasions(3);
    openCatalogue();
    show(OccasionScreenId);
    QTest::mouseClick(occasionScreen()->ImageButtonCancel(), Qt::LeftButton);
    EXPECT_EQ(currentId(), WelcomeScreenId);
    // Cancel leaves the occasion index at 0, so no occasion is recorded.
    EXPECT_EQ(Model().dataManager->CurrentOccasionIdx(), 0);
}

TEST_F(OccasionScreenTest, CaptionsAndMouseMovesSelectNothing) {
    addOccasions(4);
    openCatalogue();
    Model().dataManager->setCurrentOccasionIndex(3);
    show(OccasionScreenId);
    OccasionScreen* screen = occasionScreen();

    // Hovering a button, clicking a caption and hovering another caption must neither navigate,
    // change the index, nor bold a caption.
    QTest::mouseMove(screen, slotCentre(1));
    clickAt(screen, screen->LabelOccasion(1)->geometry().center());
    QTest::mouseMove(screen, screen->LabelOccasion(2)->geometry().center());

    EXPECT_EQ(currentId(), OccasionScreenId);
    EXPECT_EQ(Model().dataManager->CurrentOccasionIdx(), 3);
    EXPECT_FALSE(screen->LabelOccasion(1)->font().bold());
}

TEST_F(OccasionScreenTest, EveryVisitStartsANewEmptyCard) {
    addOccasions(2);
    openCatalogue();
    Model().BeginNewCard();
    Model().pictureObjects->Add(1, PictureObject::ArtObject, 0, 0, 10, 10, false, 0, 100, 100, 0,
                                150, 150, nullptr, 0, nullptr, QStringLiteral("\\Art\\cake"), 0, 0);
    Model().photoManager->UseNewPhoto(QStringLiteral("/photos/party.jpg"));
    // The old pointers are kept so the test can check that new objects are made, not just emptied.
    const auto oldObjects = Model().pictureObjects;
    const auto oldPhoto = Model().photoManager;
    App().CurrentCardFile = QStringLiteral("/cards/party.ocd");
    // Marked unsaved so the test can see that the visit resets the flag to saved.
    Model().dataManager->setSavedSinceChange(false);

    show(OccasionScreenId);

    EXPECT_NE(Model().pictureObjects, oldObjects);
    EXPECT_EQ(Model().pictureObjects->Count(), 0);
    ASSERT_NE(Model().photoManager, nullptr);
    EXPECT_NE(Model().photoManager, oldPhoto);
    EXPECT_TRUE(Model().photoManager->PhotoInProcess.isEmpty());
    EXPECT_TRUE(App().CurrentCardFile.isEmpty());
    // The fresh card counts as saved, so it carries no pending change.
    EXPECT_TRUE(Model().dataManager->SavedSinceChange());
}

TEST_F(OccasionScreenTest, HelpOpensTheScreensTopic) {
    addOccasions(2);
    openCatalogue();
    show(OccasionScreenId);
    QTest::mouseClick(occasionScreen()->ImageButtonHelp(), Qt::LeftButton);

    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].kind, QStringLiteral("help"));
    EXPECT_EQ(dialogs.asked[0].text, discRoot + QStringLiteral("/Quillon.hlp"));
    EXPECT_EQ(dialogs.asked[0].context, 131169);
    EXPECT_EQ(currentId(), OccasionScreenId);
}

TEST_F(OccasionScreenTest, HelpAndCancelShowTheirTrimmedCellsAndThePressedLookWhileHeld) {
    addOccasions(2);
    openCatalogue();
    show(OccasionScreenId);
    OccasionScreen* screen = occasionScreen();
    PictureButton* help = screen->ImageButtonHelp();
    PictureButton* cancel = screen->ImageButtonCancel();
    ASSERT_EQ(help->size(), QSize(90, 39));
    ASSERT_EQ(cancel->size(), QSize(90, 39));
    // Grabs the screen area under the button and converts it to RGB32, so both sides compare in
    // one pixel format.
    const auto shown = [screen](PictureButton* button) {
        return screen->grab(button->geometry()).toImage().convertToFormat(QImage::Format_RGB32);
    };
    // The cells are partly transparent: what the screen shows is the cell over the background.
    const auto cellOverBackground = [&](PictureButton* button, int cell) {
        // Hiding the button exposes the background beneath it; the cell is then painted over that,
        // as the real button composites.
        button->hide();
        QImage expected = shown(button);
        button->show();
        QPainter painter(&expected);
        painter.drawImage(0, 0, trimmedCell(cell));
        return expected;
    };

    // Help shows cell 48 and Cancel cell 49 when idle; while held, Cancel shows cell 61.
    EXPECT_EQ(shown(help), cellOverBackground(help, 48));
    EXPECT_EQ(shown(cancel), cellOverBackground(cancel, 49));
    QTest::mousePress(cancel, Qt::LeftButton);
    EXPECT_EQ(shown(cancel), cellOverBackground(cancel, 61));
    // Releasing at (-5,-5), outside the button, restores the idle look without a click, so the
    // screen stays put.
    QTest::mouseRelease(cancel, Qt::LeftButton, {}, QPoint(-5, -5));
    EXPECT_EQ(shown(cancel), cellOverBackground(cancel, 49));
    EXPECT_EQ(currentId(), OccasionScreenId);
}
