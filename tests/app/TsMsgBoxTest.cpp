/*
 * Drives the modal message box through its static Display call and through instances built
 * directly. Display blocks in its own event loop, so displayAndAct queues a zero-delay timer. The
 * timer finds the box as the active modal widget, inspects it and closes it with a click, a key or
 * an accessibility action, and the test then checks Display's result. Parameterised cases tie each
 * button set to its shown buttons, accessible names, tab order and keys. Other tests check the
 * button pictures, the layout in twips, the place on the screen, the refusal of close() and the
 * breaking of long messages into lines.
 */
#include "shell/TsMsgBox.h"
#include "core/Texts.h"
#include "core/Twips.h"
#include "shell/PictureButton.h"
#include "tests/common/AccessibleControls.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

// Runs `act` on the message box once it is shown, and returns Display's result.
int displayAndAct(const QString& message, int buttons, std::function<void(TsMsgBox*)> act,
                  QString* caption = nullptr) {
    // The single-shot timer fires only once Display has entered its modal loop, so the lambda sees
    // the box; the captured references stay valid because displayAndAct returns only after Display
    // does.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<TsMsgBox*>(QApplication::activeModalWidget());
        // ASSERT_NE returns only from this lambda, so when no box is found act is skipped.
        ASSERT_NE(box, nullptr);
        if (caption != nullptr) {
            *caption = box->windowTitle();
        }
        act(box);
    });
    // An empty caption makes the box use its default title; the OK test reads that title back as
    // Texts::at(2001).
    return TsMsgBox::Display(message, buttons, QString());
}

void clickButton(TsMsgBox* box, int position) {
    // position indexes visibleButtons in left-to-right order, as
    // ButtonSetsShowTheirPicturesLeftToRight checks.
    QTest::mouseClick(box->visibleButtons().at(position), Qt::LeftButton);
}

} // namespace

TEST(TsMsgBox, OkBoxWithDefaultCaptionReturnsOne) {
    QString caption;
    const int result = displayAndAct(
        QStringLiteral("Saved."), 0,
        [](TsMsgBox* box) {
            ASSERT_EQ(box->visibleButtons().size(), 1);
            // Set 0 shows a single button with picture cell 34, the same cell that leads sets 1
            // and 49 in the picture test.
            EXPECT_EQ(box->visibleButtons()[0]->cell(), 34);
            clickButton(box, 0);
        },
        &caption);
    EXPECT_EQ(result, TsMsgBox::OK);
    EXPECT_EQ(caption, Texts::at(2001));
}

// One button set: the accessible names in screen and tab order, the name to press, and the value
// Display must return.
struct AccessibleCase {
    int buttons;
    QStringList names;
    const char* pressed;
    int expected;
};

class TsMsgBoxAccessible : public ::testing::TestWithParam<AccessibleCase> {};

TEST_P(TsMsgBoxAccessible, ScreenReadersFindTheButtonsByNameAndPressThem) {
    const AccessibleCase c = GetParam();
    const int result = displayAndAct(QStringLiteral("Question?"), c.buttons, [c](TsMsgBox* box) {
        QVector<AccessibleControl> expected;
        for (const QString& name : c.names) {
            expected.append({name, QAccessible::Button});
        }
        EXPECT_EQ(accessibleControls(box), expected);
        EXPECT_THAT(accessibilityProblems(box), ::testing::IsEmpty());
        // pressAccessible returns false when no button has that name; the fallback click still
        // closes the box, so Display returns and the test ends.
        if (!pressAccessible(box, QString::fromUtf8(c.pressed))) {
            ADD_FAILURE() << "no button " << c.pressed;
            clickButton(box, 0);
        }
    });
    EXPECT_EQ(result, c.expected);
}

TEST_P(TsMsgBoxAccessible, TabReachesEveryButtonAndSpacePressesTheFocusedOne) {
    const AccessibleCase c = GetParam();
    const int result = displayAndAct(QStringLiteral("Question?"), c.buttons, [c](TsMsgBox* box) {
        EXPECT_EQ(tabChain(box), c.names);
        // Tabs once per position before the pressed name. For example, set 3 presses "No" at index
        // 1, so one Tab moves focus from the first button.
        for (int i = 0; i < c.names.indexOf(QString::fromUtf8(c.pressed)); ++i) {
            typeKey(box, Qt::Key_Tab);
        }
        typeKey(box, Qt::Key_Space);
        // A box that is still visible means Space pressed nothing; the click closes it so Display
        // can return.
        if (box->isVisible()) {
            ADD_FAILURE() << "Space pressed nothing";
            clickButton(box, 0);
        }
    });
    EXPECT_EQ(result, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    AllSets, TsMsgBoxAccessible,
    ::testing::Values(AccessibleCase{0, {"OK"}, "OK", TsMsgBox::OK},
                      AccessibleCase{1, {"OK", "Cancel"}, "Cancel", TsMsgBox::Cancel},
                      AccessibleCase{3, {"Yes", "No", "Cancel"}, "No", TsMsgBox::No},
                      AccessibleCase{4, {"Yes", "No"}, "Yes", TsMsgBox::Yes}));

struct KeyCase {
    int buttons;
    int key;
    int expected; // 0: the key does nothing
};

class TsMsgBoxKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(TsMsgBoxKeys, KeysAnswerOnlyInTheirButtonSets) {
    const KeyCase c = GetParam();
    const int result = displayAndAct(QStringLiteral("Question?"), c.buttons, [c](TsMsgBox* box) {
        // The key goes to the focused button first, as a user's key does.
        giveKeyboardTo(box);
        typeKey(box, static_cast<Qt::Key>(c.key));
        if (box->isVisible()) {
            // The key did nothing: close with the first button so the test ends.
            EXPECT_EQ(c.expected, 0);
            clickButton(box, 0);
        }
    });
    // When the key did nothing, the first button closed the box, so the result is that button's
    // answer and is not checked.
    if (c.expected != 0) {
        EXPECT_EQ(result, c.expected);
    }
}

INSTANTIATE_TEST_SUITE_P(
    AllSets, TsMsgBoxKeys,
    ::testing::Values(KeyCase{52, Qt::Key_Y, 6}, KeyCase{52, Qt::Key_N, 7},
                      KeyCase{52, Qt::Key_Return, 0}, KeyCase{4, Qt::Key_Escape, 0},
                      KeyCase{3, Qt::Key_Escape, 2}, KeyCase{3, Qt::Key_N, 7},
                      KeyCase{1, Qt::Key_Escape, 2}, KeyCase{1, Qt::Key_Return, 1},
                      KeyCase{0, Qt::Key_Return, 1}, KeyCase{0, Qt::Key_Escape, 0},
                      KeyCase{0, Qt::Key_Y, 0}, KeyCase{1, Qt::Key_Y, 0}));

TEST(TsMsgBox, ButtonSetsShowTheirPicturesLeftToRight) {
    const struct {
        int buttons;
        QVector<int> cells;
    } cases[] = {{0, {34}},     {1, {34, 9}},   {3, {32, 33, 9}},
                 {4, {32, 33}}, {52, {32, 33}}, {49, {34, 9}}};
    for (const auto& c : cases) {
        TsMsgBox box(QStringLiteral("x"), c.buttons, QString());
        QVector<int> cells;
        int lastLeft = -1;
        for (PictureButton* button : box.visibleButtons()) {
            cells.append(button->cell());
            // Strictly growing x proves the buttons appear left to right in visibleButtons order.
            EXPECT_GT(button->x(), lastLeft);
            lastLeft = button->x();
            EXPECT_EQ(button->size(), Twips::size(1050, 630));
            // A bottom of height - 1 puts every button flush with the box's lower edge.
            EXPECT_EQ(button->geometry().bottom(), box.height() - 1);
        }
        EXPECT_EQ(cells, c.cells) << c.buttons;
    }
}

TEST(TsMsgBox, ClosingByOtherMeansIsRefused) {
    const int result = displayAndAct(QStringLiteral("Stay"), 4, [](TsMsgBox* box) {
        // close() must leave the box open; only a button answers it, and button 1 of set 4 gives
        // No.
        box->close();
        EXPECT_TRUE(box->isVisible());
        clickButton(box, 1);
    });
    EXPECT_EQ(result, TsMsgBox::No);
}

TEST(TsMsgBox, PressedButtonShowsPressedCellUntilReleased) {
    TsMsgBox box(QStringLiteral("x"), 0, QString());
    box.show();
    PictureButton* ok = box.visibleButtons()[0];
    // The pressed state is held from press to release, not set by the click as a whole.
    QTest::mousePress(ok, Qt::LeftButton);
    EXPECT_TRUE(ok->isPressed());
    QTest::mouseRelease(ok, Qt::LeftButton);
    EXPECT_FALSE(ok->isPressed());
}

TEST(TsMsgBox, BreakIntoLinesAtBlanksNearEqualFractions) {
    bool ok = false;
    // Length 11; two lines: search from round(11/2 - 1) = round(4.5) = 4 (half to even).
    EXPECT_EQ(TsMsgBox::BreakIntoLines(QStringLiteral("aaa bbb ccc"), 2, &ok),
              QStringLiteral("aaa\r\nbbb ccc"));
    EXPECT_TRUE(ok);
    // With three lines each blank becomes a break, since every search finds the next blank.
    EXPECT_EQ(TsMsgBox::BreakIntoLines(QStringLiteral("aaa bbb ccc"), 3, &ok),
              QStringLiteral("aaa\r\nbbb\r\nccc"));
    EXPECT_TRUE(ok);
    // A text without blanks comes back unchanged, with ok false.
    EXPECT_EQ(TsMsgBox::BreakIntoLines(QStringLiteral("nospacesatall"), 2, &ok),
              QStringLiteral("nospacesatall"));
    EXPECT_FALSE(ok);
    // The second search finds no blank: the whole break fails.
    EXPECT_EQ(TsMsgBox::BreakIntoLines(QStringLiteral("a bcdefghijklmnop"), 3, &ok),
              QStringLiteral("a bcdefghijklmnop"));
    EXPECT_FALSE(ok);
}

TEST(TsMsgBox, LongOneLineMessageIsBrokenIntoAtMostTenLines) {
    QString message;
    for (int i = 0; i < 60; ++i) {
        // Sixty words on one line, long enough to need breaking.
        message += QStringLiteral("word%1 ").arg(i);
    }
    message = message.trimmed();
    TsMsgBox box(message, 0, QString());
    // Breaks are \r\n pairs, and joining the lines with single blanks rebuilds the message, so
    // each break replaced exactly one blank.
    const QStringList lines = box.shownMessage().split(QStringLiteral("\r\n"));
    EXPECT_GE(lines.size(), 2);
    EXPECT_LE(lines.size(), 10);
    EXPECT_EQ(lines.join(QLatin1Char(' ')), message);
    // Lines have about the same length.
    for (const QString& line : lines) {
        // Each line stays within 12 characters above the average line length, bounding how uneven
        // the break can be.
        EXPECT_LT(line.size(), message.size() / lines.size() + 12);
    }
}

TEST(TsMsgBox, MessageWithLineBreakIsNeverRebroken) {
    // The message already holds \r\n, so the long word run after it must stay unbroken.
    QString message = QStringLiteral("first line\r\n");
    for (int i = 0; i < 40; ++i) {
        message += QStringLiteral("word ");
    }
    TsMsgBox box(message, 0, QString());
    EXPECT_EQ(box.shownMessage(), message);
}

TEST(TsMsgBox, ShortMessageWithThreeButtonsIsExactlyAsWideAsTheButtonRow) {
    TsMsgBox box(QStringLiteral("Hi"), 3, QString());
    // 1050 * 3 + 120 + 240 = 3510 twips: three 1050-twip buttons, two 60-twip gaps, and 240 twips
    // more.
    EXPECT_EQ(box.minimumButtonRowTwips(), 1050 * 3 + 120 + 240);
    // A short message is narrower than the buttons, so the button row alone sets the box width.
    EXPECT_EQ(box.width(), Twips::toPixels(box.minimumButtonRowTwips()));
    // The label is centred and the buttons are placed 60 twips apart around the centre one.
    const auto buttons = box.visibleButtons();
    EXPECT_NEAR(buttons[1]->x() + buttons[1]->width() / 2.0, box.width() / 2.0, 1.0);
    // The gap between the left button's right edge and the centre button, in pixels, allowing one
    // pixel for twip rounding.
    EXPECT_NEAR(buttons[1]->x() - buttons[0]->geometry().right() - 1, Twips::toPixels(60), 1);
    EXPECT_NEAR(box.messageLabel()->x() + box.messageLabel()->width() / 2.0, box.width() / 2.0,
                1.0);
}

TEST(TsMsgBox, PlacedAboveTheCentreOfTheScreen) {
    TsMsgBox box(QStringLiteral("Where am I?"), 0, QString());
    const QRect screen = QApplication::primaryScreen()->geometry();
    // Centred horizontally within 2 pixels, with its centre above the screen's centre but its top
    // still below the screen's top edge.
    EXPECT_NEAR(box.x() + box.width() / 2.0, screen.center().x(), 2.0);
    EXPECT_LT(box.y() + box.height() / 2.0, screen.center().y());
    EXPECT_GT(box.y(), 0);
}
