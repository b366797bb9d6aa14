/*
 * Tests the photo editor's Print button by clicking it and then checking three things: which
 * screen the navigator shows, what the scripted dialogs recorded, and the shared Printing() state
 * (its setup values and CardSnapshot). SetUp clears Printing() and gives a PDF file as the
 * destination before the editor fixture starts, and TearDown clears it again after the fixture
 * ends, so no test sees another's setup or snapshot. Dialog answers are queued before each click,
 * because the tests read the results right after print() returns. The last two tests check the
 * recorded setup against PrintSetupOf, which computes the values from the catalogue and photo
 * manager.
 */
#include "card/CardReader.h"
#include "card/PhotoGeometry.h"
#include "card/PrintSetupOf.h"
#include "core/Settings.h"
#include "core/Texts.h"
#include "printing/PrintState.h"
#include "screens/editor/PhotoComposer.h"
#include "screens/editor/PrintPreparation.h"
#include "shell/PictureButton.h"
#include "tests/editor/PhotoEditorFixture.h"

#include <QDir>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>
#include <stdexcept>
#include <tuple>

namespace {

// The editor's Print button on the built disc; the chosen destination is a PDF file unless a
// test takes it away.
class PrintButtonTest : public PhotoEditorFixture {
protected:
    void SetUp() override {
        // The reset comes before the base SetUp, so a snapshot or setup left by an earlier test
        // cannot make a check such as CardSnapshot.isNull() fail or pass wrongly.
        Printing() = PrintState();
        // With a PDF path as the Printer setting, Print has a destination and goes on to the print
        // screens; WithoutAnyDestinationSaysSoAndStays writes an empty one instead.
        WriteSetting(QStringLiteral("Printer"), env.path(QStringLiteral("cards.pdf")),
                     QStringLiteral("..Printing"));
        // The base SetUp runs only after the Printer setting is written, so the setting is already
        // in place when the editor is set up.
        PhotoEditorFixture::SetUp();
    }
    void TearDown() override {
        PhotoEditorFixture::TearDown();
        // Cleared after the base teardown, so nothing it leaves in the print state reaches the
        // next test.
        Printing() = PrintState();
    }

    // A new card in frame, in the editor.
    void reopen(int frame) {
        // Leaving for the welcome screen first lets beginCard start a fresh card in the given
        // frame before the editor is shown again.
        ShowScreen(WelcomeScreenId);
        beginCard(frame);
        ShowScreen(CreationScreenId);
        // The editor pointer is looked up again after ShowScreen, so later clicks and checks go to
        // the screen now shown.
        editor = qobject_cast<CreationScreen*>(Navigator::instance().screen(CreationScreenId));
    }
    void print() { QTest::mouseClick(editor->ImagePrintButton, Qt::LeftButton); }
    // Tests use this to tell a Print that stayed in the editor (CreationScreenId) from one that
    // moved on (PrintIntroScreenId).
    int current() const { return Navigator::instance().CurrentScreen->screenId(); }

    // Set-up values that no Print of these tests writes.
    static PrintSetup leftOver() { return {QStringLiteral("old.bmp"), 1, 2, 3, 4, 5, 6}; }
};

// Every set-up value, for comparing.
auto values(const PrintSetup& s) {
    // Each field is converted to a standard type in a tuple, so gtest can compare all seven fields
    // at once and print them on failure.
    return std::make_tuple(s.PrintTemplateFile.toStdString(), s.ScreenCardWidth, s.ScreenCardHeight,
                           s.ScreenHoleWidth, s.ScreenHoleHeight, s.ScreenPhotoWidth,
                           s.ScreenPhotoHeight);
}

TEST_F(PrintButtonTest, IsIgnoredWhileBusy) {
    // A busy editor must ignore the click completely: no screen change, no dialog, no tab lock and
    // no snapshot.
    editor->state().mbBusy = true;
    print();
    EXPECT_EQ(current(), CreationScreenId);
    EXPECT_TRUE(env.dialogs.asked.empty());
    EXPECT_FALSE(editor->state().mbTabLocked);
    EXPECT_TRUE(Printing().CardSnapshot.isNull());
    // Cleared before the test ends, so the editor is not left busy when TearDown runs.
    editor->state().mbBusy = false;
}

TEST_F(PrintButtonTest, WithoutAnyDestinationSaysSoAndStays) {
    // An empty Printer setting and the CUPS variable together leave neither a configured nor a
    // system destination.
    WriteSetting(QStringLiteral("Printer"), QString(), QStringLiteral("..Printing"));
    // No CUPS server answers there.
    qputenv("CUPS_SERVER", env.path(QStringLiteral("no-cups.sock")).toUtf8());
    // The setup is filled beforehand so the last checks can show that a failed Print leaves it
    // untouched.
    Printing().setup = leftOver();
    editor->SelectArt(0);
    print();
    // Exactly one message is expected, the text with index 609, and it must offer only an OK
    // button.
    ASSERT_EQ(env.dialogs.messages(), QStringList{Texts::at(609)});
    EXPECT_EQ(env.dialogs.asked[0].buttons, Dialogs::Ok);
    EXPECT_EQ(current(), CreationScreenId);
    EXPECT_FALSE(editor->state().mbTabLocked);
    EXPECT_EQ(values(Printing().setup), values(leftOver()));
    EXPECT_TRUE(Printing().CardSnapshot.isNull());
}

// The question about the missing photo comes only for a frame with a hole and no photo.
TEST_F(PrintButtonTest, AsksForThePhotoOnlyWhenTheHoleIsEmpty) {
    // Per case: the frame to open, whether a photo is inserted, and whether the missing-photo
    // question is expected. Frames 0 and 3 have a hole; 2 and 5 do not.
    struct Case {
        int frame;
        bool photo;
        bool asked;
    };
    for (const Case c : {Case{0, false, true}, Case{3, false, true}, Case{0, true, false},
                         Case{2, false, false}, Case{5, false, false}}) {
        SCOPED_TRACE(c.frame);
        reopen(c.frame);
        if (c.photo) {
            insert(photoFile(QStringLiteral("photo.png"), {400, 300}, "PNG"));
        }
        // The record is cleared and No is queued, so an asked question is answered No and Print
        // goes on; every case ends on the print intro screen.
        env.dialogs.asked.clear();
        env.dialogs.messageAnswers = {Dialogs::AnswerNo};
        print();
        if (c.asked) {
            ASSERT_EQ(env.dialogs.asked.size(), 1u);
            // The question is three texts joined by CRLF, with a blank line before the third.
            EXPECT_EQ(env.dialogs.asked[0].text, Texts::at(126) + QStringLiteral("\r\n") +
                                                     Texts::at(127) + QStringLiteral("\r\n\r\n") +
                                                     Texts::at(128));
            EXPECT_EQ(env.dialogs.asked[0].buttons, Dialogs::YesNoCancel);
        } else {
            EXPECT_TRUE(env.dialogs.asked.empty());
        }
        EXPECT_EQ(current(), PrintIntroScreenId);
    }
}

// A photo deleted while its card is open: the Print button goes on with the photo the editor
// shows, the editor's next visit names the missing file and the card can still be saved.
TEST_F(PrintButtonTest, APhotoDeletedWhileItsCardIsOpenIsNamedAndTheEditorGoesOn) {
    const QString path = photoFile(QStringLiteral("gone.png"), {400, 300}, "PNG");
    insert(path);
    ASSERT_EQ(photo().PhotoInProcess, path);
    // The file is gone from disk, but PhotoInProcess still names it.
    ASSERT_TRUE(QFile::remove(path));
    env.dialogs.asked.clear();
    print();
    ASSERT_EQ(current(), PrintIntroScreenId);
    // No question is asked: the photo the editor shows counts, even though its file is gone.
    EXPECT_TRUE(env.dialogs.asked.empty());

    ShowScreen(CreationScreenId);
    editor = qobject_cast<CreationScreen*>(Navigator::instance().screen(CreationScreenId));
    ASSERT_EQ(current(), CreationScreenId);
    // Showing the editor again reports the missing file in exactly one message, which names the
    // path.
    ASSERT_EQ(env.dialogs.messages().size(), 1);
    EXPECT_TRUE(env.dialogs.messages()[0].contains(path))
        << env.dialogs.messages()[0].toStdString();

    const QString saved = env.path(QStringLiteral("after.ocd"));
    // The queued file answer serves the save dialog; the saved card must exist afterwards.
    env.dialogs.fileAnswers.push_back(saved);
    QTest::mouseClick(editor->ImageSaveButton, Qt::LeftButton);
    EXPECT_TRUE(QFile::exists(saved));
}

TEST_F(PrintButtonTest, YesInsertsAPhotoAndCancelStays) {
    // Cancel to the missing-photo question keeps the editor and leaves Tab unlocked.
    env.dialogs.messageAnswers = {Dialogs::AnswerCancel};
    print();
    EXPECT_EQ(env.dialogs.asked.size(), 1u);
    EXPECT_EQ(current(), CreationScreenId);
    EXPECT_FALSE(editor->state().mbTabLocked);

    // Yes runs "Add/Change Picture...": the picture dialog opens; the editor stays.
    const QString path = photoFile(QStringLiteral("photo.png"), {400, 300}, "PNG");
    env.dialogs.asked.clear();
    env.dialogs.messageAnswers = {Dialogs::AnswerYes};
    env.dialogs.fileAnswers = {path};
    print();
    // asked[0] is the missing-photo question and asked[1] is the open-file dialog, whose queued
    // answer becomes PhotoInProcess.
    ASSERT_EQ(env.dialogs.asked.size(), 2u);
    EXPECT_EQ(env.dialogs.asked[1].kind, QStringLiteral("open"));
    EXPECT_EQ(photo().PhotoInProcess, path);
    EXPECT_EQ(current(), CreationScreenId);
    EXPECT_FALSE(editor->state().mbTabLocked);
    EXPECT_FALSE(editor->state().mbBusy);
    // No snapshot is taken, because Yes leads to the picture dialog instead of printing.
    EXPECT_TRUE(Printing().CardSnapshot.isNull());

    // With the photo in, Print goes straight on.
    env.dialogs.asked.clear();
    print();
    EXPECT_TRUE(env.dialogs.asked.empty());
    EXPECT_EQ(current(), PrintIntroScreenId);
}

// The snapshot holds the card area's pixels, a portrait card turned a quarter counter-clockwise.
TEST_F(PrintButtonTest, TakesTheCardSnapshotLyingLandscape) {
    for (int frame : {0, 4}) {
        SCOPED_TRACE(frame);
        reopen(frame);
        insert(gradientFile(QStringLiteral("gradient.png"), {500, 420}));
        // The card area is grabbed before the click. Both images are converted to RGB32 so pixel
        // comparisons do not depend on the image format.
        const QImage card = editor->canvas().grab().toImage().convertToFormat(QImage::Format_RGB32);
        print();
        ASSERT_EQ(current(), PrintIntroScreenId);
        const QImage snapshot = Printing().CardSnapshot.convertToFormat(QImage::Format_RGB32);
        const int w = card.width();
        const int h = card.height();
        // A card at least as wide as tall must come back unchanged; otherwise the check below
        // applies.
        if (w >= h) {
            EXPECT_EQ(snapshot, card);
            continue;
        }
        // Card pixel (x, y) must sit at snapshot (y, w-1-x). For example, with w=300 and h=500,
        // card (0,0) lands at (0,299), the bottom-left of the 500x300 snapshot.
        ASSERT_EQ(snapshot.size(), QSize(h, w));
        int wrong = 0;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                wrong += snapshot.pixel(y, w - 1 - x) != card.pixel(x, y);
            }
        }
        EXPECT_EQ(wrong, 0);
        // The card's top-left corner lies at the snapshot's bottom-left.
        EXPECT_EQ(snapshot.pixel(0, w - 1), card.pixel(0, 0));
    }
}

TEST_F(PrintButtonTest, RecordsTheCardAsShown) {
    const QSize file(600, 450);
    insert(photoFile(QStringLiteral("photo.png"), file, "PNG"));
    // A zoom of 15 and a quarter turn make the recorded photo size differ from both the file and
    // the hole.
    photo().ZoomFactor = 15;
    photo().RotationFactor = 90;
    editor->photo().ApplyPhotoAdjustments(false);
    // The hole, template path and card rectangle are read before the click and compared with what
    // Print records.
    const QRect hole = editor->photo().HoleRect();
    const QString templ = editor->canvas().control().BitmapDataPath();
    const QRect area = editor->canvas().twipsRect();
    print();
    const PrintSetup& setup = Printing().setup;
    EXPECT_EQ(setup.PrintTemplateFile, templ);
    EXPECT_EQ(QSize(setup.ScreenCardWidth, setup.ScreenCardHeight), area.size());
    EXPECT_EQ(QSize(setup.ScreenHoleWidth, setup.ScreenHoleHeight), hole.size());
    // The whole zoomed photo, turned: larger than the hole, which shows only a part of it.
    const QSize zoomed =
        PhotoGeometry::zoomedSize(PhotoGeometry::fittedSize(file, hole.size()), 15);
    // The zoomed size is transposed because the 90-degree turn swaps width and height.
    EXPECT_EQ(QSize(setup.ScreenPhotoWidth, setup.ScreenPhotoHeight), zoomed.transposed());
    EXPECT_GT(setup.ScreenPhotoHeight, hole.height());
}

// A later Print never keeps the photo or hole of an earlier one.
TEST_F(PrintButtonTest, APhotoNoLongerShownIsNotRecorded) {
    insert(photoFile(QStringLiteral("photo.png"), {600, 450}, "PNG"));
    print();
    // The first Print records a photo and a non-empty hole, which are the baseline for the second
    // Print.
    ASSERT_TRUE(Printing().setup.hasPhoto());
    const QSize hole(Printing().setup.ScreenHoleWidth, Printing().setup.ScreenHoleHeight);
    ASSERT_FALSE(hole.isEmpty());

    // The same frame, the photo taken off the card: the hole stays, the photo goes.
    ShowScreen(CreationScreenId);
    editor = qobject_cast<CreationScreen*>(Navigator::instance().screen(CreationScreenId));
    // Clearing the photo leaves the hole empty, so the question is asked, and the queued No lets
    // Print go on.
    photo().PhotoInProcess.clear();
    env.dialogs.messageAnswers = {Dialogs::AnswerNo};
    print();
    ASSERT_EQ(current(), PrintIntroScreenId);
    EXPECT_EQ(QSize(Printing().setup.ScreenHoleWidth, Printing().setup.ScreenHoleHeight), hole);
    EXPECT_FALSE(Printing().setup.hasPhoto());

    // A frame without a hole shows no photo, though the card still names one.
    reopen(0);
    insert(photoFile(QStringLiteral("photo.png"), {600, 450}, "PNG"));
    const QString kept = photo().PhotoInProcess;
    ShowScreen(WelcomeScreenId);
    // Template 2 is a frame without a hole; it is set from the welcome screen while the card keeps
    // its photo name.
    Model().dataManager->setTheTemplate(2);
    ShowScreen(CreationScreenId);
    editor = qobject_cast<CreationScreen*>(Navigator::instance().screen(CreationScreenId));
    ASSERT_EQ(photo().PhotoInProcess, kept);
    print();
    ASSERT_EQ(current(), PrintIntroScreenId);
    EXPECT_FALSE(Printing().setup.hasHole());
    EXPECT_EQ(Printing().setup.ScreenHoleWidth, 0);
    EXPECT_EQ(Printing().setup.ScreenPhotoWidth, 0);
    EXPECT_EQ(Printing().setup.ScreenPhotoHeight, 0);
}

TEST_F(PrintButtonTest, TheEditorReleasesTheSnapshotWhenItLoads) {
    // The new card's frame has a hole and no photo, so No is queued to get past the question.
    env.dialogs.messageAnswers = {Dialogs::AnswerNo};
    print();
    ASSERT_EQ(current(), PrintIntroScreenId);
    ASSERT_FALSE(Printing().CardSnapshot.isNull());
    ShowScreen(CreationScreenId);
    // Simply showing the editor again must clear the snapshot.
    EXPECT_TRUE(Printing().CardSnapshot.isNull());
}

TEST_F(PrintButtonTest, CoversTheWindowWithItsOwnPicture) {
    // The editor is grabbed before the click, because the cover must show exactly this picture.
    const QImage before = editor->grab().toImage();
    QLabel* cover = editor->findChild<QLabel*>(QStringLiteral("picCoverAll"));
    ASSERT_TRUE(cover);
    EXPECT_FALSE(cover->isVisible());
    env.dialogs.messageAnswers = {Dialogs::AnswerNo};
    print();
    // Visibility is checked relative to the editor, and the cover must fill the whole editor
    // rectangle.
    EXPECT_TRUE(cover->isVisibleTo(editor));
    EXPECT_EQ(cover->geometry(), editor->rect());
    EXPECT_EQ(cover->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
              before.convertToFormat(QImage::Format_RGB32));
}

TEST_F(PrintButtonTest, AFailureUncoversTheWindow) {
    // A factory that throws makes the move to the print intro screen fail. The exception text must
    // reach the user as the last message, and the cover and tab lock must be undone.
    Navigator::instance().registerScreen(PrintIntroScreenId, []() -> Screen* {
        throw std::runtime_error("The print screens are missing.");
    });
    env.dialogs.messageAnswers = {Dialogs::AnswerNo};
    print();
    EXPECT_EQ(env.dialogs.messages().last(), QStringLiteral("The print screens are missing."));
    EXPECT_EQ(current(), CreationScreenId);
    EXPECT_FALSE(editor->findChild<QLabel*>(QStringLiteral("picCoverAll"))->isVisibleTo(editor));
    EXPECT_FALSE(editor->state().mbTabLocked);
}

// The set-up values worked out from a saved card are those the Print button records for it.
TEST_F(PrintButtonTest, SavedCardsGiveTheValuesThePrintButtonRecords) {
    const QDir samples(BuiltDiscFolder() + QStringLiteral("/SamplePictureCards"));
    const QStringList cards = samples.entryList({QStringLiteral("*.ocd")}, QDir::Files);
    // At least one sample card must exist, so the loop below cannot pass without checking
    // anything.
    ASSERT_FALSE(cards.isEmpty());
    for (const QString& name : cards) {
        SCOPED_TRACE(name.toStdString());
        ShowScreen(WelcomeScreenId);
        App().CurrentCardFile = samples.filePath(name);
        // Each card's header and objects are loaded before the editor opens it.
        ASSERT_EQ(ReadCardHeader(), CardProblem::None);
        ASSERT_TRUE(ReadCardObjects());
        // The property is set on the creation screen before it is shown, so the editor takes its
        // photo values from the loaded file.
        Navigator::instance().screen(CreationScreenId)->setProperty("GetPhotoStuffFromFile", true);
        ShowScreen(CreationScreenId);
        editor = qobject_cast<CreationScreen*>(Navigator::instance().screen(CreationScreenId));
        ASSERT_EQ(current(), CreationScreenId);
        env.dialogs.messageAnswers = {Dialogs::AnswerNo};
        print();
        ASSERT_EQ(current(), PrintIntroScreenId);
        DataManager& catalogue = *Model().dataManager;
        // Both sides are compared field by field through values().
        EXPECT_EQ(values(Printing().setup),
                  values(PrintSetupOf(catalogue.TheTemplatePath(), catalogue.TheTemplateID(),
                                      *Model().photoManager)));
    }
}

// So do new cards in every frame, without a photo and with a zoomed, turned one.
TEST_F(PrintButtonTest, NewCardsGiveTheValuesThePrintButtonRecords) {
    for (int frame = 0; frame < 6; ++frame) {
        for (const bool withPhoto : {false, true}) {
            SCOPED_TRACE(testing::Message() << "frame " << frame << " photo " << withPhoto);
            reopen(frame);
            // A photo is inserted only when the frame has a hole; frames without one run the photo
            // case with no photo as well.
            if (withPhoto && editor->state().mlHoleWidth != 0) {
                insert(photoFile(QStringLiteral("photo.png"), {640, 400}, "PNG"));
                // Zoom 13 and a three-quarter turn check that swapped dimensions match in both
                // computations.
                photo().ZoomFactor = 13;
                photo().RotationFactor = 270;
                editor->photo().ApplyPhotoAdjustments(false);
            }
            env.dialogs.messageAnswers = {Dialogs::AnswerNo};
            print();
            ASSERT_EQ(current(), PrintIntroScreenId);
            DataManager& catalogue = *Model().dataManager;
            EXPECT_EQ(values(Printing().setup),
                      values(PrintSetupOf(catalogue.TheTemplatePath(), catalogue.TheTemplateID(),
                                          *Model().photoManager)));
        }
    }
}

} // namespace
