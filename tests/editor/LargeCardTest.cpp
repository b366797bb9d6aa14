/*
 * Runs a large card end to end through the program's own paths. SetUp writes a 50-megapixel JPEG
 * and a card file of 200 clip-art pieces. The test then opens the card as the welcome screen does,
 * nudges 30 pieces with the mouse and undoes all 30. It saves under a new name, reads that file
 * back and prints to a BMP. Object positions are compared as sorted lists of rectangles, so only
 * places matter and not order; HOME and the print state are replaced in SetUp and restored in
 * TearDown.
 */
#include "tests/common/LargeCard.h"
#include "card/CardReader.h"
#include "core/Settings.h"
#include "printing/CardPrint.h"
#include "printing/PrintState.h"
#include "printing/SilentFeedback.h"
#include "screens/editor/ArtView.h"
#include "screens/editor/CardCanvas.h"
#include "screens/editor/PhotoComposer.h"
#include "shell/PictureButton.h"
#include "tests/editor/EditorFixture.h"

#include <QTest>
#include <algorithm>
#include <vector>

namespace {

constexpr int artCount = 200;
constexpr int undoSteps = 30;

// A card of 200 pieces of clip art and a 50-megapixel photo, opened from its file as the program
// opens a card, printing into a test picture in a temporary home folder.
class LargeCardTest : public EditorFixture {
protected:
    void SetUp() override {
        EditorFixture::SetUp();
        home = qEnvironmentVariable("HOME");
        // HOME points at the temporary folder for the whole test, so anything the program keeps
        // under the home folder goes there; TearDown puts the saved value back.
        qputenv("HOME", env.path(QString()).toUtf8());
        // A fresh print state, so nothing left by an earlier test affects this print.
        Printing() = PrintState();
        WriteSetting(QStringLiteral("Printer"), env.path(QStringLiteral("cards.pdf")),
                     QStringLiteral("..Printing"));
        photoPath = env.path(QStringLiteral("large.jpg"));
        cardPath = env.path(QStringLiteral("large.ocd"));
        ASSERT_TRUE(LargeCard::WriteJpeg(photoPath, {8660, 5774}));
        ASSERT_TRUE(LargeCard::WriteCard(cardPath, photoPath, artCount));
    }
    void TearDown() override {
        // A drag stopped between press and release would otherwise leave the button down for the
        // next test.
        if (held) {
            QTest::mouseRelease(held, Qt::LeftButton);
        }
        // Print images are released and the print state reset before HOME is restored, and the
        // fixture's own TearDown runs last.
        CardPrint::ReleasePrintImages();
        Printing() = PrintState();
        App().PrintToFileFormat.clear();
        qputenv("HOME", home.toUtf8());
        EditorFixture::TearDown();
    }

    CreationScreen* open(const QString& path) {
        // The card is read while the welcome screen shows, and the creation screen is flagged to
        // take its photo from the card file before it is shown; the cast gives null if that screen
        // is not a CreationScreen.
        ShowScreen(WelcomeScreenId);
        App().CurrentCardFile = path;
        EXPECT_EQ(ReadCardHeader(), CardProblem::None);
        EXPECT_TRUE(ReadCardObjects());
        Navigator::instance().screen(CreationScreenId)->setProperty("GetPhotoStuffFromFile", true);
        ShowScreen(CreationScreenId);
        return qobject_cast<CreationScreen*>(Navigator::instance().screen(CreationScreenId));
    }

    // The objects' places on the card, which are all different, in reading order: a move brings
    // its object to the top, and reading a card numbers the objects afresh.
    static std::vector<QRect> places() {
        std::vector<QRect> rects;
        for (const PictureObjects::Pointer& object : *Model().pictureObjects) {
            rects.emplace_back(object->Left, object->Top, object->Width, object->Height);
        }
        std::sort(rects.begin(), rects.end(), [](const QRect& a, const QRect& b) {
            // Sorting by top, then left, makes two lists equal when the same places are taken,
            // whatever order the model holds the objects in.
            return std::pair(a.top(), a.left()) < std::pair(b.top(), b.left());
        });
        return rects;
    }

    // Drags an object by a few pixels with the pointer, as a user moves it.
    void nudge(ArtView* view, QPoint by) {
        held = view;
        const QPoint from = view->rect().center();
        QTest::mousePress(view, Qt::LeftButton, {}, from);
        // Half the distance first, so the view sees a move in the middle of the drag as well as at
        // its end.
        QTest::mouseMove(view, from + by / 2);
        QTest::mouseMove(view, from + by);
        QTest::mouseRelease(view, Qt::LeftButton, {}, from + by);
        held = nullptr;
    }

    QString home;
    QString photoPath;
    QString cardPath;
    // The widget with a button held down, for TearDown to release; null when no button is down.
    QWidget* held = nullptr;
};

TEST_F(LargeCardTest, OpensEditsUndoesThirtyStepsSavesAndPrints) {
    CreationScreen* editor = open(cardPath);
    ASSERT_NE(editor, nullptr);
    ASSERT_EQ(Model().pictureObjects->Count(), artCount);
    EXPECT_EQ(Model().photoManager->PhotoInProcess, photoPath);
    const QRect hole = editor->photo().HoleRect();
    ASSERT_FALSE(hole.isEmpty());
    const QImage& card = editor->canvas().control().image();
    EXPECT_GT(qRed(card.pixel(hole.left() + 2, hole.center().y())), 200);
    EXPECT_GT(qBlue(card.pixel(hole.right() - 2, hole.center().y())), 200);
    const std::vector<QRect> opened = places();

    for (int step = 0; step < undoSteps; ++step) {
        // Picks pieces 1, 8, 15 and so on up to 197, then 4 on the thirtieth step (29 × 7 = 203,
        // 203 mod 200 = 3), so the thirty nudges move thirty different pieces.
        ArtView* view = editor->canvas().LEADArt(1 + (step * 7) % artCount);
        ASSERT_NE(view, nullptr);
        nudge(view, {3, 2});
    }
    const std::vector<QRect> edited = places();
    ASSERT_NE(edited, opened);
    for (int step = 0; step < undoSteps; ++step) {
        // Each click undoes one nudge; after thirty the places must match those first read from
        // the file.
        QTest::mouseClick(editor->CommandUndo, Qt::LeftButton);
    }
    EXPECT_EQ(places(), opened);
    // No dialog may have been asked during the edits and undos.
    EXPECT_EQ(env.dialogs.asked.size(), 0u);

    // Saved as another file and read back whole.
    const QString saved = env.path(QStringLiteral("saved.ocd"));
    // The fake dialogs answer the save question with this path, so the save asks once and writes
    // there.
    env.dialogs.fileAnswers = {saved};
    QTest::mouseClick(editor->ImageSaveButton, Qt::LeftButton);
    ASSERT_EQ(env.dialogs.asked.size(), 1u);
    EXPECT_EQ(env.dialogs.asked[0].kind, QStringLiteral("save"));
    env.dialogs.asked.clear();
    ShowScreen(WelcomeScreenId);
    // Reading the saved file straight into the model, without the editor, checks what was written.
    App().CurrentCardFile = saved;
    ASSERT_EQ(ReadCardHeader(), CardProblem::None);
    ASSERT_TRUE(ReadCardObjects());
    EXPECT_EQ(places(), opened);

    editor = open(saved);
    // Prints to an image file instead of a printer; the print is then read from test.bmp in the
    // temporary folder.
    App().PrintToFileFormat = QStringLiteral("BMP");
    QTest::mouseClick(editor->ImagePrintButton, Qt::LeftButton);
    // The print button must lead to the print introduction screen before the card is composed and
    // printed.
    ASSERT_EQ(Navigator::instance().CurrentScreen->screenId(), PrintIntroScreenId);
    SilentFeedback feedback;
    ASSERT_TRUE(CardPrint::ComposeAndPrintCard(feedback));
    const QImage printed(env.path(QStringLiteral("test.bmp")));
    ASSERT_FALSE(printed.isNull());
    EXPECT_GT(printed.width(), 2000);
    // The photo's two halves are on the print.
    bool red = false;
    bool blue = false;
    for (int x = 0; x < printed.width(); ++x) {
        // Scans the middle row for a strongly red and a strongly blue pixel, which the photo's two
        // halves give.
        const QRgb pixel = printed.pixel(x, printed.height() / 2);
        red = red || (qRed(pixel) > 200 && qBlue(pixel) < 50 && qGreen(pixel) < 50);
        blue = blue || (qBlue(pixel) > 200 && qRed(pixel) < 50 && qGreen(pixel) < 50);
    }
    EXPECT_TRUE(red && blue);
    EXPECT_EQ(env.dialogs.asked.size(), 0u);
}

} // namespace
