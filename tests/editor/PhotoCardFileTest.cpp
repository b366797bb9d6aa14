/*
 * Checks that a photo edited in the creation screen survives a save to a card file and a reload,
 * and that the composed screen preview matches the editor's canvas. The fixture adds editPhoto,
 * which inserts a gradient photo and drives every photo tool before closing them with Done. The
 * first test saves through the scripted file dialog, reads the saved entries back with
 * CardParsing, then reloads the card from the welcome screen and compares the hole crop pixel for
 * pixel. The second builds a PrintSetup from the editor's state and compares the CardComposer
 * output with the canvas, within a tolerance.
 */
#include "card/AppModel.h"
#include "card/CardComposer.h"
#include "card/CardParsing.h"
#include "card/CardReader.h"
#include "card/PrintSetupOf.h"
#include "screens/editor/AdjustBox.h"
#include "screens/editor/PhotoComposer.h"
#include "screens/editor/PhotoTools.h"
#include "shell/PictureButton.h"
#include "tests/editor/PhotoEditorFixture.h"

#include <QFile>

namespace {

class PhotoCardFileTest : public PhotoEditorFixture {
protected:
    // Puts a gradient photo of size into the hole and changes every setting with the tools.
    void editPhoto(QSize size, int brightness, int contrast, int zoomSteps, bool clockwise) {
        insert(gradientFile(QStringLiteral("gradient.png"), size));
        // Task button 1 opens the photo tools that the following calls drive.
        editor->PressTaskButton(1);
        PhotoTools& tools = editor->photoTools();
        // Setting the box text applies the value to the model at once, with no need to leave the
        // box.
        tools.txtAdjust[0]->setText(QString::number(brightness));
        tools.txtAdjust[1]->setText(QString::number(contrast));
        // Each ZoomIn raises ZoomFactor by one from the inserted photo's starting factor.
        for (int step = 0; step < zoomSteps; ++step) {
            tools.ZoomIn();
        }
        // From rotation 0, Turn(true) gives 90 and Turn(false) gives 270.
        tools.Turn(clockwise);
        tools.Done();
    }
};

TEST_F(PhotoCardFileTest, SavedPhotoSettingsReadBackAndReopenTheSameHole) {
    // The photo is 900 by 700, with brightness 3, contrast -2, two zoom steps and one clockwise
    // turn.
    editPhoto({900, 700}, 3, -2, 2, true);
    HoleOverlay* overlay = editor->canvas().lblInvisible();
    const QPoint press = overlay->rect().center();
    // A drag by 5, 3 leaves the offsets away from their centred values, so a wrong offset on
    // reload would show up in the comparison.
    QTest::mousePress(overlay, Qt::LeftButton, {}, press);
    QTest::mouseMove(overlay, press + QPoint(5, 3));
    QTest::mouseRelease(overlay, Qt::LeftButton, {}, press + QPoint(5, 3));
    // A copy, so that the later reload cannot change the values it is compared with.
    const PhotoManager edited = photo();
    const QRect hole = editor->photo().HoleRect();
    // The canvas cropped to the hole is the reference for the image after the reload.
    const QImage composed = editor->canvas().control().image().copy(hole);

    const QString card = env.path(QStringLiteral("photo.ocd"));
    // The scripted save dialog answers with this path when the save button asks for a file.
    env.dialogs.fileAnswers = {card};
    QTest::mouseClick(editor->ImageSaveButton, Qt::LeftButton);
    QFile file(card);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Entries are separated by CRLF. GetEntryValue looks a key up in these lines.
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"));
    // Each saved key is paired with the model field whose decimal text it must hold.
    const std::pair<const char*, int> values[] = {{"Brightness", edited.Brightness},
                                                  {"Contrast", edited.Contrast},
                                                  {"Zoom", edited.ZoomFactor},
                                                  {"Rotation", edited.RotationFactor},
                                                  {"HOffset", edited.ViewableBitmapLeft},
                                                  {"VOffset", edited.ViewableBitmapTop}};
    for (const auto& [key, value] : values) {
        EXPECT_EQ(CardParsing::GetEntryValue(QString::fromLatin1(key), lines),
                  QString::number(value))
            << key;
    }
    // The Photo entry holds the path of the source photo.
    EXPECT_EQ(CardParsing::GetEntryValue(QStringLiteral("Photo"), lines), edited.PhotoInProcess);

    // The card is reloaded from the welcome screen, so the editor state comes only from the file.
    ShowScreen(WelcomeScreenId);
    App().CurrentCardFile = card;
    // The header must read without a problem before the objects are read.
    ASSERT_EQ(ReadCardHeader(), CardProblem::None);
    ASSERT_TRUE(ReadCardObjects());
    // The property is set before the screen is shown, so it is in effect when the screen builds
    // its photo.
    Navigator::instance().screen(CreationScreenId)->setProperty("GetPhotoStuffFromFile", true);
    ShowScreen(CreationScreenId);
    // Leaving the editor deleted the old screen and nulled the QPointer, so the pointer is fetched
    // again.
    editor = qobject_cast<CreationScreen*>(Navigator::instance().screen(CreationScreenId));
    EXPECT_EQ(photo().Brightness, edited.Brightness);
    EXPECT_EQ(photo().ZoomFactor, edited.ZoomFactor);
    EXPECT_EQ(photo().ViewableBitmapLeft, edited.ViewableBitmapLeft);
    // The hole must be the same before the crop comparison can mean anything.
    ASSERT_EQ(editor->photo().HoleRect(), hole);
    EXPECT_EQ(editor->canvas().control().image().copy(hole), composed);
}

TEST_F(PhotoCardFileTest, ThePreviewShowsThePhotoAsTheEditorDoes) {
    // This time the photo is 1200 by 700, with brightness -4, contrast 5, six zoom steps and an
    // anticlockwise turn.
    editPhoto({1200, 700}, -4, 5, 6, false);
    // The offset is changed directly on the model. ApplyPhotoAdjustments(true) then redraws the
    // editor, so both views use the shifted offset.
    photo().ViewableBitmapLeft = static_cast<qint16>(photo().ViewableBitmapLeft + 7);
    editor->photo().ApplyPhotoAdjustments(true);

    // The setup is built from the template bitmap path, the template ID and the photo settings,
    // the same inputs the printed card uses.
    const PrintSetup setup = PrintSetupOf(editor->canvas().control().BitmapDataPath(),
                                          Model().dataManager->TheTemplateID(), photo());
    // The setup's screen photo size must equal the editor's shown size before any pixels are
    // compared.
    EXPECT_EQ(QSize(setup.ScreenPhotoWidth, setup.ScreenPhotoHeight), editor->photo().shownSize());
    // Both images are converted to RGB32 so that pixel() reads the two in the same format.
    const QImage preview = CardComposer(setup, photo(), PictureObjects())
                               .compose(CardComposer::Resolution::Screen)
                               .convertToFormat(QImage::Format_RGB32);
    const QRect hole = editor->photo().HoleRect();
    const QImage shown = editor->canvas().control().image().convertToFormat(QImage::Format_RGB32);
    // Equal sizes let the hole's coordinates index both images.
    ASSERT_EQ(preview.size(), shown.size());
    // The composer resamples the photo from its file once, the editor from its fitted copy: the
    // same picture, up to resampling, which differs most where the test pattern wraps round.
    int close = 0;
    // A pixel counts as close when each of its channels is within 8.
    for (int y = hole.top(); y <= hole.bottom(); ++y) {
        for (int x = hole.left(); x <= hole.right(); ++x) {
            const QRgb a = preview.pixel(x, y);
            const QRgb b = shown.pixel(x, y);
            close += std::abs(qRed(a) - qRed(b)) <= 8 && std::abs(qGreen(a) - qGreen(b)) <= 8 &&
                     std::abs(qBlue(a) - qBlue(b)) <= 8;
        }
    }
    // At least 97 percent of the hole must be close. For example, a 300 by 200 hole has 60000
    // pixels and needs 58200 of them.
    EXPECT_GE(close, hole.width() * hole.height() * 97 / 100);
}

} // namespace
