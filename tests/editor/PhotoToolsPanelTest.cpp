/*
 * Drives the photo tools panel with the pointer and the keyboard: the range of the arrow buttons,
 * typing into the adjust boxes, the zoom and turn buttons with undo, the label layout, and the
 * shape of Cancel next to Done. SetUp inserts an 800 by 600 gradient, opens the tools with task
 * button 1 and activates the window so that focus and key events reach the boxes. The helpers give
 * short access to the tools, the undo record count and an Undo click.
 */
#include "core/Twips.h"
#include "screens/editor/AdjustBox.h"
#include "screens/editor/PhotoTools.h"
#include "shell/PictureButton.h"
#include "tests/editor/PhotoEditorFixture.h"

#include <QApplication>
#include <QLabel>

namespace {

// The photo tools opened on a photo, driven by the pointer and the keyboard.
class PhotoToolsPanelTest : public PhotoEditorFixture {
protected:
    void SetUp() override {
        PhotoEditorFixture::SetUp();
        insert(gradientFile(QStringLiteral("photo.png"), {800, 600}));
        editor->PressTaskButton(1);
        ASSERT_TRUE(tools().isOpen());
        // The window is made active so that clicking a box gives it focus, which the typing test
        // asserts.
        editor->activateWindow();
        QApplication::setActiveWindow(editor->window());
    }

    PhotoTools& tools() { return editor->photoTools(); }
    int records() { return editor->state().mUndos.Count(); }
    void undo() { QTest::mouseClick(editor->CommandUndo, Qt::LeftButton); }
};

TEST_F(PhotoToolsPanelTest, ArrowsStepFromMinusNineToNineAndUndoStepsBack) {
    struct Case {
        int box;
        bool up;
        int end;
    };
    // Box 0 is stepped up to 9, and box 1 down to -9.
    for (const Case& c : {Case{0, true, 9}, Case{1, false, -9}}) {
        SCOPED_TRACE(c.box);
        PictureButton* arrow = c.up ? tools().upButton[c.box] : tools().downButton[c.box];
        // The reference reads the model's current value after each click.
        const qint16& setting = c.box == 0 ? photo().Brightness : photo().Contrast;
        const int before = records();
        // Eleven clicks make only nine records, because the value stops at ±9 and clicks at the
        // limit record nothing.
        for (int click = 0; click < 11; ++click) {
            QTest::mouseClick(arrow, Qt::LeftButton);
        }
        EXPECT_EQ(setting, c.end);
        EXPECT_EQ(tools().txtAdjust[c.box]->text(), QString::number(c.end));
        EXPECT_EQ(records(), before + 9);
        // One undo steps back one, to 8 or -8, and rewrites the box.
        undo();
        EXPECT_EQ(setting, c.end - (c.up ? 1 : -1));
        EXPECT_EQ(tools().txtAdjust[c.box]->text(), QString::number(setting));
        EXPECT_EQ(records(), before + 8);
    }
}

TEST_F(PhotoToolsPanelTest, TypingTakesOnlyNumberKeysAndLeavingRewritesTheBox) {
    AdjustBox* box = tools().txtAdjust[0];
    QTest::mouseClick(box, Qt::LeftButton);
    ASSERT_TRUE(box->hasFocus());
    // 'a' is refused and Return leaves "0" with no record.
    QTest::keyClick(box, Qt::Key_End);
    QTest::keyClick(box, Qt::Key_A);
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(box->text(), QStringLiteral("0"));
    EXPECT_EQ(records(), 0);
    // After End, '5' turns "0" into "05" and applies 5 at once. '6' is then refused.
    QTest::keyClick(box, Qt::Key_5);
    QTest::keyClick(box, Qt::Key_6);
    EXPECT_EQ(box->text(), QStringLiteral("05"));
    EXPECT_EQ(photo().Brightness, 5);
    EXPECT_EQ(records(), 1);

    // When focus moves to the other box, "05" is rewritten as "5" without a new record.
    QTest::mouseClick(tools().txtAdjust[1], Qt::LeftButton);
    EXPECT_EQ(box->text(), QStringLiteral("5"));
    EXPECT_EQ(records(), 1);
    AdjustBox* contrast = tools().txtAdjust[1];
    // A selected text replaced by '-' shows "-". On leaving it is rewritten as "0" with no record,
    // since the value stays 0.
    contrast->selectAll();
    QTest::keyClick(contrast, Qt::Key_Minus);
    EXPECT_EQ(contrast->text(), QStringLiteral("-"));
    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_EQ(contrast->text(), QStringLiteral("0"));
    EXPECT_EQ(records(), 1);
    contrast->setFocus();
    contrast->selectAll();
    // Typing "-3" over a selection sets contrast to -3 and adds the second record.
    QTest::keyClicks(contrast, QStringLiteral("-3"));
    EXPECT_EQ(contrast->text(), QStringLiteral("-3"));
    EXPECT_EQ(photo().Contrast, -3);
    EXPECT_EQ(records(), 2);

    // The undos take the changes back in reverse order and rewrite both boxes.
    undo();
    EXPECT_EQ(photo().Contrast, 0);
    EXPECT_EQ(contrast->text(), QStringLiteral("0"));
    undo();
    EXPECT_EQ(photo().Brightness, 0);
    EXPECT_EQ(box->text(), QStringLiteral("0"));
    EXPECT_EQ(records(), 0);
}

TEST_F(PhotoToolsPanelTest, ZoomAndTurnButtonsChangeThePhotoAndUndoTakesEachBack) {
    struct Case {
        PictureButton* button;
        qint16 zoom;
        qint16 rotation;
    };
    // From zoom 10 and rotation 0, zoom in gives 11, zoom out 9, clockwise 90 and anticlockwise
    // 270.
    const Case cases[] = {{tools().CommandZoom, 11, 0},
                          {tools().CommandUnZoom, 9, 0},
                          {tools().cmdRotate[0], 10, 90},
                          {tools().cmdRotate[1], 10, 270}};
    const PhotoManager start = photo();
    // A copy of the canvas shows that each button changes the image and that undo restores it
    // exactly.
    const QImage card = editor->canvas().control().image();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button->accessibleName().toStdString());
        QTest::mouseClick(c.button, Qt::LeftButton);
        EXPECT_EQ(photo().ZoomFactor, c.zoom);
        EXPECT_EQ(photo().RotationFactor, c.rotation);
        EXPECT_EQ(records(), 1);
        EXPECT_NE(editor->canvas().control().image(), card);
        undo();
        EXPECT_EQ(photo().ZoomFactor, start.ZoomFactor);
        EXPECT_EQ(photo().RotationFactor, start.RotationFactor);
        EXPECT_EQ(photo().ViewableBitmapLeft, start.ViewableBitmapLeft);
        EXPECT_EQ(photo().ViewableBitmapTop, start.ViewableBitmapTop);
        EXPECT_EQ(editor->canvas().control().image(), card);
        EXPECT_EQ(records(), 0);
    }
}

TEST_F(PhotoToolsPanelTest, LabelsKeepClearOfTheirIconsAndTheBoxes) {
    for (int row = 0; row < 4; ++row) {
        const QRect label = tools().lblEdit[row]->geometry();
        // In each of the four rows, the label starts right of its icon and is at least as wide as
        // its size hint. The first label ends before box 0 begins.
        EXPECT_GT(label.left(), tools().imgEditIcon[row]->geometry().right()) << row;
        EXPECT_GE(label.width(), tools().lblEdit[row]->sizeHint().width()) << row;
    }
    EXPECT_LE(tools().lblEdit[0]->geometry().right(), tools().txtAdjust[0]->geometry().left());
}

// The first row, from the top, in which the button's middle column differs from its top pixel.
int faceTop(QWidget* button) {
    const QImage image = button->grab().toImage();
    const int x = image.width() / 2;
    // Rows are compared from row 1 against row 0 in the middle column. A button with no change
    // there gives -1.
    for (int y = 1; y < image.height(); ++y) {
        if (image.pixel(x, y) != image.pixel(x, 0)) {
            return y;
        }
    }
    return -1;
}

TEST_F(PhotoToolsPanelTest, CancelIsThirteenSixteenthsOfDoneAndAsTallPressedOrNot) {
    PictureButton* cancel = tools().imgCancelButton;
    const auto expectDoneShape = [this, cancel] {
        // The width is taken as 13/16 of Done's width in twips and converted back to pixels. For
        // example, a Done 1600 twips wide gives a Cancel of 1300 twips in pixels.
        EXPECT_EQ(cancel->width(),
                  Twips::toPixels(Twips::fromPixels(editor->imgDoneButton->width()) * 13 / 16));
        EXPECT_EQ(cancel->height(), editor->imgDoneButton->height());
        // The same face top, checked again while pressed, shows that the pressed look does not
        // shift the face.
        EXPECT_EQ(faceTop(cancel), faceTop(editor->imgDoneButton));
    };
    expectDoneShape();
    // Both held down, so that both show their pressed looks; released outside, they do nothing.
    QTest::mousePress(editor->imgDoneButton, Qt::LeftButton);
    QTest::mousePress(cancel, Qt::LeftButton);
    EXPECT_TRUE(cancel->isPressed());
    expectDoneShape();
    // Released at -5, -5, outside both buttons, so neither acts and the tools stay open.
    QTest::mouseRelease(cancel, Qt::LeftButton, {}, QPoint(-5, -5));
    QTest::mouseRelease(editor->imgDoneButton, Qt::LeftButton, {}, QPoint(-5, -5));
    EXPECT_FALSE(cancel->isPressed());
    expectDoneShape();
    EXPECT_TRUE(tools().isOpen());
}

} // namespace
