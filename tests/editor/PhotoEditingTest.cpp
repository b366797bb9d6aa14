/*
 * Tests the photo workflow of the creation screen: inserting a photo into the hole, rejecting
 * damaged files, the tools' settings and their undo records, the zoom limit and cancel, detail at
 * the largest zoom, the debug report of the file format, cancelling the disc prompt, accessible
 * names, dragging the photo, and the AdjustBox key filter. Each TEST_F starts from the fixture's
 * editor on a new card. insert queues a file answer for the scripted dialog and presses task
 * button 0. Undo records are counted through the editor state's mUndos, whose newest item is
 * Item(Count()).
 */
#include "card/AppModel.h"
#include "card/CardWriter.h"
#include "card/PhotoGeometry.h"
#include "core/AppState.h"
#include "core/Media.h"
#include "core/Settings.h"
#include "core/Texts.h"
#include "platform/FilePaths.h"
#include "platform/PixelOperations.h"
#include "screens/editor/AdjustBox.h"
#include "screens/editor/CardCanvas.h"
#include "screens/editor/CreationScreen.h"
#include "screens/editor/HoleOverlay.h"
#include "screens/editor/PhotoComposer.h"
#include "screens/editor/PhotoTools.h"
#include "screens/editor/TaskPanel.h"
#include "shell/Navigator.h"
#include "shell/PictureButton.h"
#include "tests/common/AccessibleControls.h"
#include "tests/common/TestSupport.h"
#include "tests/editor/PhotoEditorFixture.h"

#include <QFile>
#include <QLabel>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using PhotoEditingTest = PhotoEditorFixture;

// The photo is 800 by 600, with a red left half and a blue right half.
TEST_F(PhotoEditingTest, InsertingFitsAndCentresThePhotoInTheHole) {
    insert(photoFile(QStringLiteral("wide.png"), {800, 600}, "PNG"));
    PhotoComposer& composer = editor->photo();
    const QRect hole = composer.HoleRect();
    ASSERT_FALSE(hole.isEmpty());
    EXPECT_EQ(photo().PhotoInProcess, env.path(QStringLiteral("wide.png")));
    // The fitted size and the centred offsets must equal what PhotoGeometry derives from the photo
    // size and the hole size.
    EXPECT_EQ(composer.fittedSize(), PhotoGeometry::fittedSize({800, 600}, hole.size()));
    EXPECT_EQ(QPoint(photo().ViewableBitmapLeft, photo().ViewableBitmapTop),
              PhotoGeometry::centredOffsets(composer.fittedSize(), hole.size()));
    // The overlay over the hole is shown, so pointer drags on the photo reach it.
    EXPECT_TRUE(editor->canvas().lblInvisible()->isVisible());
    EXPECT_EQ(editor->tasks().LabelToDo(0)->text(), Texts::at(141));
    const QImage& card = editor->canvas().control().image();
    // Two pixels in from each side of the hole, the middle row shows red on the left and blue on
    // the right, so the photo is neither mirrored nor turned.
    EXPECT_EQ(card.pixel(hole.left() + 2, hole.center().y()), qRgb(255, 0, 0));
    EXPECT_EQ(card.pixel(hole.right() - 2, hole.center().y()), qRgb(0, 0, 255));
    // PicturePath stores the folder of the photo last inserted.
    EXPECT_EQ(ReadSetting(QStringLiteral("PicturePath"), QString(), QStringLiteral("..Files")),
              FilePaths::folderPart(env.path(QStringLiteral("wide.png"))));
    // The picture dialog is given its filter in the dialogs' own form, which lists the files.
    const QString filter = env.dialogs.asked.front().request.filter;
    EXPECT_TRUE(filter.startsWith(QStringLiteral("Graphic Files (*.jpg *.bmp *.fpx *.orv")))
        << filter.toStdString();
    EXPECT_TRUE(filter.contains(QStringLiteral(";;JPEG - (*.jpg);;"))) << filter.toStdString();
    EXPECT_FALSE(filter.contains(QLatin1Char('|')));
}

TEST_F(PhotoEditingTest, DamagedFilesChangeNothing) {
    // A good photo with brightness 3 comes first, so the later checks can tell whether a bad file
    // changed anything.
    insert(photoFile(QStringLiteral("first.png"), {400, 300}, "PNG"));
    editor->PressTaskButton(1);
    editor->photoTools().txtAdjust[0]->setText(QStringLiteral("3"));
    editor->photoTools().Done();
    const PhotoManager before = photo();
    const int records = editor->state().mUndos.Count();

    QByteArray truncated;
    {
        QFile file(photoFile(QStringLiteral("whole.png"), {400, 300}, "PNG"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // A PNG cut to its first third and a JPEG cut to its first half give files that start
        // right and then end early.
        truncated = file.read(file.size() / 3);
    }
    QByteArray cutJpeg;
    {
        QFile file(photoFile(QStringLiteral("whole.jpg"), {400, 300}, "JPEG"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        cutJpeg = file.read(file.size() / 2);
    }
    // The four inputs are an empty file, a cut JPEG, plain text named .jpg, and a cut PNG.
    const QString files[] = {env.writeFile(QStringLiteral("empty.jpg"), {}),
                             env.writeFile(QStringLiteral("cut.jpg"), cutJpeg),
                             env.writeFile(QStringLiteral("text.jpg"), "not a picture at all"),
                             env.writeFile(QStringLiteral("cut.png"), truncated)};
    for (const QString& path : files) {
        SCOPED_TRACE(path.toStdString());
        // The dialog record is cleared so that each file's dialogs are checked on their own.
        env.dialogs.asked.clear();
        insert(path);
        // The photo path, the brightness and the undo count all stay as they were before the bad
        // file.
        EXPECT_EQ(photo().PhotoInProcess, before.PhotoInProcess);
        EXPECT_EQ(photo().Brightness, 3);
        EXPECT_EQ(editor->state().mUndos.Count(), records);
        ASSERT_FALSE(env.dialogs.messages().isEmpty());
        const QString message = env.dialogs.messages().last();
        // Either of the two error texts is accepted as the start of the last message.
        EXPECT_TRUE(message.startsWith(Texts::at(158)) || message.startsWith(Texts::at(1017)))
            << message.toStdString();
    }
}

TEST_F(PhotoEditingTest, ToolsRecordEachChangeAndUndoRestoresIt) {
    insert(photoFile(QStringLiteral("photo.png"), {600, 800}, "PNG"));
    editor->PressTaskButton(1);
    PhotoTools& tools = editor->photoTools();
    ASSERT_TRUE(tools.isOpen());
    const PhotoManager start = photo();

    // The up arrow of box 0 raises brightness by one and records one change.
    QTest::mouseClick(tools.upButton[0], Qt::LeftButton);
    EXPECT_EQ(photo().Brightness, 1);
    tools.txtAdjust[1]->setText(QStringLiteral("-2"));
    EXPECT_EQ(photo().Contrast, -2);
    tools.ZoomIn();
    EXPECT_EQ(photo().ZoomFactor, 11);
    tools.Turn(true);
    EXPECT_EQ(photo().RotationFactor, 90);
    // The four changes leave four records.
    EXPECT_EQ(editor->state().mUndos.Count(), 4);

    // Records are checked newest first. Each undo removes the newest, so the expected action codes
    // run from the last change back to the first.
    const int codes[] = {9, 8, 7, 6};
    for (int code : codes) {
        SCOPED_TRACE(code);
        EXPECT_EQ(editor->state().mUndos.Item(editor->state().mUndos.Count())->Action, code);
        QTest::mouseClick(editor->CommandUndo, Qt::LeftButton);
    }
    EXPECT_EQ(photo().Brightness, start.Brightness);
    EXPECT_EQ(photo().Contrast, start.Contrast);
    EXPECT_EQ(photo().ZoomFactor, start.ZoomFactor);
    EXPECT_EQ(photo().RotationFactor, start.RotationFactor);
    EXPECT_EQ(photo().ViewableBitmapLeft, start.ViewableBitmapLeft);
    // Undo writes the restored values back into the adjust boxes as well.
    EXPECT_EQ(tools.txtAdjust[0]->text(), QStringLiteral("0"));
    EXPECT_EQ(tools.txtAdjust[1]->text(), QStringLiteral("0"));
    EXPECT_EQ(editor->state().mUndos.Count(), 0);
}

TEST_F(PhotoEditingTest, ZoomStopsAtFortyAndCancelReturnsToTheStart) {
    insert(photoFile(QStringLiteral("photo.png"), {800, 600}, "PNG"));
    editor->PressTaskButton(1);
    PhotoTools& tools = editor->photoTools();
    const qint16 opening = photo().ZoomFactor;
    // The factor is set one below the maximum, so a single ZoomIn reaches the maximum. Records are
    // counted only after that.
    photo().ZoomFactor = PhotoGeometry::MaxZoomFactor - 1;
    tools.ZoomIn();
    const int records = editor->state().mUndos.Count();
    // A second ZoomIn at the maximum changes neither the factor nor the record count.
    tools.ZoomIn();
    EXPECT_EQ(photo().ZoomFactor, PhotoGeometry::MaxZoomFactor);
    EXPECT_EQ(editor->state().mUndos.Count(), records);

    // Yes answers the cancel confirmation, whose message is two texts joined by CRLF.
    env.dialogs.messageAnswers.push_back(Dialogs::AnswerYes);
    tools.Cancel();
    EXPECT_EQ(env.dialogs.messages().last(), Texts::at(150) + "\r\n" + Texts::at(151));
    // Cancel restores the zoom factor from when the tools opened, clears every record and closes
    // the tools.
    EXPECT_EQ(photo().ZoomFactor, opening);
    EXPECT_EQ(editor->state().mUndos.Count(), 0);
    EXPECT_FALSE(tools.isOpen());
}

// The largest step in grey between neighbours along row y, from x = from to x < to.
int edgeContrast(const QImage& image, int y, int from, int to) {
    int largest = 0;
    // Starting at from + 1 compares each pixel with its left neighbour. The result is 0 when to is
    // at most from + 1.
    for (int x = from + 1; x < to; ++x) {
        largest =
            std::max(largest, std::abs(qGray(image.pixel(x, y)) - qGray(image.pixel(x - 1, y))));
    }
    return largest;
}

TEST_F(PhotoEditingTest, AtTheLargestZoomThePhotoComesFromTheDetailedCopy) {
    // The image is 2000 by 1500, with vertical stripes 16 pixels wide that alternate black and
    // white.
    QImage stripes(2000, 1500, QImage::Format_RGB32);
    for (int x = 0; x < stripes.width(); ++x) {
        const QRgb colour = (x / 16) % 2 == 0 ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
        for (int y = 0; y < stripes.height(); ++y) {
            stripes.setPixel(x, y, colour);
        }
    }
    const QString path = env.path(QStringLiteral("stripes.png"));
    ASSERT_TRUE(stripes.save(path, "PNG"));
    insert(path);
    editor->PressTaskButton(1);
    photo().ZoomFactor = PhotoGeometry::MaxZoomFactor - 1;
    editor->photoTools().ZoomIn();
    ASSERT_EQ(photo().ZoomFactor, PhotoGeometry::MaxZoomFactor);

    PhotoComposer& composer = editor->photo();
    const QRect hole = composer.HoleRect();
    // The reference shrinks the photo to its fitted size and then enlarges it to the largest zoom,
    // which blurs the stripes. The test expects the editor's image to be sharper than this.
    const QImage upscaledFit = PixelOperations::resized(
        PixelOperations::resized(stripes, composer.fittedSize()),
        PhotoGeometry::zoomedSize(composer.fittedSize(), PhotoGeometry::MaxZoomFactor));
    // Sampling uses the middle row across the middle half of the hole. In the reference, the photo
    // offsets are added, because the hole shows the zoomed image from ViewableBitmapLeft and
    // ViewableBitmapTop.
    const int row = hole.height() / 2;
    const int from = hole.width() / 4;
    const int to = hole.width() * 3 / 4;
    const int shown = edgeContrast(editor->canvas().control().image(), hole.top() + row,
                                   hole.left() + from, hole.left() + to);
    const int blurred =
        edgeContrast(upscaledFit, photo().ViewableBitmapTop + row,
                     photo().ViewableBitmapLeft + from, photo().ViewableBitmapLeft + to);
    // The shown image must have a step above 128 and more than twice the reference's largest step.
    EXPECT_GT(shown, 128);
    EXPECT_GT(shown, 2 * blurred);
}

TEST_F(PhotoEditingTest, DebugModeTellsTheFormatCode) {
    // With DebugMode on, each insert shows a plain dialog, captioned Debug Info, that reports
    // GetFileInfo's code. A text file with no picture gives 0.
    App().DebugMode = true;
    const std::pair<QString, int> cases[] = {
        {photoFile(QStringLiteral("photo.png"), {40, 30}, "PNG"), 23},
        {photoFile(QStringLiteral("photo.jpg"), {40, 30}, "JPEG"), 10},
        {photoFile(QStringLiteral("photo.bmp"), {40, 30}, "BMP"), 6},
        {env.writeFile(QStringLiteral("note.jpg"), "no picture"), 0}};
    for (const auto& [path, code] : cases) {
        env.dialogs.asked.clear();
        insert(path);
        // The first plain dialog among those asked is checked, whatever other dialogs the insert
        // raised.
        const auto plain = std::find_if(env.dialogs.asked.begin(), env.dialogs.asked.end(),
                                        [](const ScriptedDialogs::Asked& asked) {
                                            return asked.kind == QStringLiteral("plain");
                                        });
        ASSERT_NE(plain, env.dialogs.asked.end()) << code;
        EXPECT_EQ(plain->text, QStringLiteral("GetFileInfo returned ") + QString::number(code));
        EXPECT_EQ(plain->caption, QStringLiteral("Debug Info"));
    }
}

TEST_F(PhotoEditingTest, CancellingTheDiscPromptDuringALoadLeavesForTheWelcomeScreen) {
    // The test runs once with the template bitmap deleted and once with it present.
    for (const bool templateMissing : {true, false}) {
        SCOPED_TRACE(templateMissing);
        // After the first pass the editor has left for the welcome screen, so it is opened again.
        if (Navigator::instance().CurrentScreen->screenId() != CreationScreenId) {
            openEditor();
        }
        ImagingControl& templ = editor->canvas().control();
        const QString copy = env.path(QStringLiteral("framex.bmp"));
        QFile::remove(copy);
        // The template bitmap is copied to the test folder and the control is pointed at the copy,
        // so deleting it leaves the built disc's file alone.
        ASSERT_TRUE(QFile::copy(FilePaths::native(templ.BitmapDataPath()), copy))
            << templ.BitmapDataPath().toStdString();
        templ.setBitmapDataPath(copy);
        if (templateMissing) {
            QFile::remove(copy);
        }
        // Cancel answers the disc prompt. The prompt must be InsertCDMessage, and the editor must
        // be marked for leaving.
        env.dialogs.messageAnswers = {Dialogs::AnswerCancel};
        insert(photoFile(QStringLiteral("photo.png"), {80, 60}, "PNG"));
        EXPECT_EQ(env.dialogs.messages().last(), InsertCDMessage());
        EXPECT_TRUE(editor->state().mbLeaveEditor);
        // qWaitFor processes events for up to 2000 ms, since the switch to the welcome screen need
        // not happen inside insert.
        EXPECT_TRUE(QTest::qWaitFor(
            [] { return Navigator::instance().CurrentScreen->screenId() == WelcomeScreenId; },
            2000));
    }
}

TEST_F(PhotoEditingTest, EveryToolIsNamed) {
    insert(photoFile(QStringLiteral("photo.png"), {800, 600}, "PNG"));
    editor->PressTaskButton(1);
    PhotoTools& tools = editor->photoTools();
    const std::pair<QWidget*, const char*> named[] = {
        {tools.txtAdjust[0], "Brightness"},       {tools.txtAdjust[1], "Contrast"},
        {tools.upButton[0], "Brightness up"},     {tools.downButton[0], "Brightness down"},
        {tools.upButton[1], "Contrast up"},       {tools.downButton[1], "Contrast down"},
        {tools.CommandZoom, "Zoom in"},           {tools.CommandUnZoom, "Zoom out"},
        {tools.cmdRotate[0], "Rotate clockwise"}, {tools.cmdRotate[1], "Rotate anticlockwise"},
        {editor->imgDoneButton, "Done"},          {tools.imgCancelButton, "Cancel"}};
    // Each tool must carry its exact accessible name and be visible.
    for (const auto& [control, name] : named) {
        EXPECT_EQ(control->accessibleName(), QString::fromLatin1(name));
        EXPECT_TRUE(control->isVisible()) << name;
    }
    // accessibilityProblems checks the whole editor and must find nothing.
    EXPECT_THAT(accessibilityProblems(editor), ::testing::IsEmpty());
}

TEST_F(PhotoEditingTest, DraggingThePhotoMovesItAndRecordsOnlyAMove) {
    insert(photoFile(QStringLiteral("photo.png"), {800, 600}, "PNG"));
    HoleOverlay* overlay = editor->canvas().lblInvisible();
    const PhotoManager start = photo();
    const QPoint press = overlay->rect().center();
    // A press and release at the same point records nothing.
    QTest::mousePress(overlay, Qt::LeftButton, {}, press);
    QTest::mouseRelease(overlay, Qt::LeftButton, {}, press);
    EXPECT_EQ(editor->state().mUndos.Count(), 0);

    QTest::mousePress(overlay, Qt::LeftButton, {}, press);
    // The offsets move opposite to the pointer: a travel of 6, 4 lowers left by 6 and top by 4.
    // The two moves make one record.
    QTest::mouseMove(overlay, press + QPoint(3, 2));
    QTest::mouseMove(overlay, press + QPoint(6, 4));
    QTest::mouseRelease(overlay, Qt::LeftButton, {}, press + QPoint(6, 4));
    EXPECT_EQ(photo().ViewableBitmapLeft, start.ViewableBitmapLeft - 6);
    EXPECT_EQ(photo().ViewableBitmapTop, start.ViewableBitmapTop - 4);
    ASSERT_EQ(editor->state().mUndos.Count(), 1);
    // A single undo restores both offsets.
    QTest::mouseClick(editor->CommandUndo, Qt::LeftButton);
    EXPECT_EQ(photo().ViewableBitmapLeft, start.ViewableBitmapLeft);
    EXPECT_EQ(photo().ViewableBitmapTop, start.ViewableBitmapTop);
}

TEST(AdjustBox, TakesOnlyKeysThatMakeANumber) {
    struct Case {
        const char* text;
        int selectionStart;
        int selectionLength;
        char key;
        bool taken;
    };
    // Each case gives the text, the selection start and length, the key, and whether the key is
    // taken. A digit is refused after "3" but taken when the "3" is selected. A minus is taken
    // only into "" or "0". Backspace is taken, and letters and '.' are refused.
    const Case cases[] = {
        {"", -1, 0, '5', true},   {"0", -1, 0, '5', true},  {"-", -1, 0, '5', true},
        {"3", -1, 0, '5', false}, {"3", 0, 1, '5', true},   {"", -1, 0, '-', true},
        {"0", -1, 0, '-', true},  {"-", -1, 0, '-', false}, {"4", -1, 0, '-', false},
        {"4", -1, 0, '\b', true}, {"", -1, 0, 'a', false},  {"0", -1, 0, '.', false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AdjustBox::acceptsKey(QString::fromLatin1(c.text), c.selectionStart,
                                        c.selectionLength, QChar::fromLatin1(c.key)),
                  c.taken)
            << c.text << " " << c.key;
    }
    // plainNumber drops a leading zero and turns "-0", "-" and an empty text into "0".
    EXPECT_EQ(AdjustBox::plainNumber(QStringLiteral("05")), QStringLiteral("5"));
    EXPECT_EQ(AdjustBox::plainNumber(QStringLiteral("-0")), QStringLiteral("0"));
    EXPECT_EQ(AdjustBox::plainNumber(QStringLiteral("-")), QStringLiteral("0"));
    EXPECT_EQ(AdjustBox::plainNumber(QString()), QStringLiteral("0"));
}

} // namespace
