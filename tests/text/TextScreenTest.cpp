/*
 * Drives the text dialog through its widgets as a user would, and checks what it writes into a
 * PictureObject. The fixture swaps App().FontFamilies for a fixed list of four families, restored
 * in TearDown, and starts from a placeholder object so that Load fills in the defaults. Each test
 * calls Load before it touches the controls. TestEnvironment's scripted dialogs record each
 * message and help request the screen makes, and tests read these from env.dialogs.asked. The last
 * test renders a text object directly to check that a single ampersand is drawn as one.
 */
#include "screens/text/TextScreen.h"
#include "card/PictureObject.h"
#include "card/TextDrawing.h"
#include "core/AppState.h"
#include "core/Twips.h"
#include "screens/text/ColorSwatches.h"
#include "shell/PictureButton.h"
#include "tests/common/AccessibleControls.h"
#include "tests/common/TestSupport.h"

#include <QAccessible>
#include <QComboBox>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

class TextScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        // App() is process-wide, so the family list is saved here and restored in TearDown.
        savedFamilies = App().FontFamilies;
        // The second entry is a charset variant, which the font list must leave out.
        App().FontFamilies = {QStringLiteral("DejaVu Sans"), QStringLiteral("Arial CE"),
                              QStringLiteral("Arial"), QStringLiteral("DejaVu Serif")};
        // Load treats a placeholder as a new text and applies the defaults that
        // ANewTextStartsWithTheDefaults checks.
        object.PictureType = PictureObject::Placeholder;
    }
    void TearDown() override { App().FontFamilies = savedFamilies; }

    void enterSize(const QString& size) {
        // Setting the edit text alone applies no size. The Return key in the line edit does.
        screen.ComboSize->setEditText(size);
        QTest::keyClick(screen.ComboSize->lineEdit(), Qt::Key_Return);
    }
    void click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }
    // Types any letters, as a keyboard layout for them would.
    static void type(QWidget* widget, const QString& text) {
        for (const QChar letter : text) {
            // Key code 0 with the letter as text, so letters that have no Qt key code still reach
            // the box. Only presses are sent.
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(letter));
            QCoreApplication::sendEvent(widget, &press);
        }
    }

    TestEnvironment env;
    QStringList savedFamilies;
    PictureObject object;
    TextScreen screen{nullptr};
};

TEST_F(TextScreenTest, ANewTextStartsWithTheDefaults) {
    screen.Load(object);
    EXPECT_EQ(object.Left, 100);
    EXPECT_EQ(object.Top, 100);
    EXPECT_EQ(object.FontName(), QStringLiteral("Arial"));
    EXPECT_EQ(object.Color, 0);
    EXPECT_EQ(screen.ComboFont->currentText(), QStringLiteral("Arial"));
    // Charset variants are left out; the names the program's stand-in fonts serve are offered
    // though not installed; the list is sorted.
    QStringList listed;
    for (int i = 0; i < screen.ComboFont->count(); ++i) {
        listed.append(screen.ComboFont->itemText(i));
    }
    EXPECT_EQ(listed, (QStringList{"Arial", "Comic Sans MS", "Courier New", "DejaVu Sans",
                                   "DejaVu Serif", "MS Sans Serif", "Times New Roman"}));
    EXPECT_EQ(screen.ComboSize->currentText(), QStringLiteral("12"));
    // Each alignment option has its own text box, and only the chosen one is shown.
    EXPECT_EQ(screen.alignIndex(), 0);
    EXPECT_TRUE(screen.box(0)->isVisibleTo(&screen));
    EXPECT_FALSE(screen.box(1)->isVisibleTo(&screen));
    EXPECT_EQ(screen.windowTitle(), QStringLiteral("VARNO Tessaly Software - Text"));
}

TEST_F(TextScreenTest, SwitchingAlignmentKeepsTheText) {
    screen.Load(object);
    QTest::keyClicks(screen.shownBox(), QStringLiteral("Happy Birthday"));
    click(screen.OptionJustify[2]);
    EXPECT_EQ(screen.alignIndex(), 2);
    EXPECT_TRUE(screen.box(2)->isVisibleTo(&screen));
    EXPECT_FALSE(screen.box(0)->isVisibleTo(&screen));
    // The typed text moves into the newly shown box.
    EXPECT_EQ(screen.shownBox()->toPlainText(), QStringLiteral("Happy Birthday"));
    click(screen.OptionJustify[1]);
    click(screen.ImageOKButton);
    EXPECT_TRUE(screen.result());
    // Option 1 is stored as Align 6, so alignIndex and Align count differently.
    // AnExistingTextComesBackIntoTheBox maps 6 back to index 1.
    EXPECT_EQ(object.Align, 6);
    EXPECT_EQ(object.Text->toList(), QStringList{QStringLiteral("Happy Birthday")});
}

TEST_F(TextScreenTest, CancelAndEscapeLeaveTheObjectAsItWas) {
    // Each exit gets a fresh object and a fresh dialog.
    for (const bool escape : {false, true}) {
        PictureObject edited;
        edited.PictureType = PictureObject::TextObject;
        edited.Text = std::make_shared<TextLines>(QStringList{QStringLiteral("Hello")});
        edited.Align = 3;
        TextScreen dialog(nullptr);
        dialog.Load(edited);
        EXPECT_EQ(dialog.shownBox()->toPlainText(), QStringLiteral("Hello"));
        QTest::keyClicks(dialog.shownBox(), QStringLiteral(" there"));
        if (escape) {
            QTest::keyClick(&dialog, Qt::Key_Escape);
        } else {
            click(dialog.ImageCancelButton);
        }
        // Text and alignment are written only on OK, so the object keeps "Hello" and Align 3.
        EXPECT_FALSE(dialog.result());
        EXPECT_EQ(edited.Text->toList(), QStringList{QStringLiteral("Hello")});
        EXPECT_EQ(edited.Align, 3);
    }
}

TEST_F(TextScreenTest, OkWithoutASizeAsksForOne) {
    screen.Load(object);
    QTest::keyClicks(screen.shownBox(), QStringLiteral("Hi"));
    // With text present but no size, OK refuses, asks for a size and leaves result false.
    screen.ComboSize->setEditText(QString());
    click(screen.ImageOKButton);
    EXPECT_FALSE(screen.result());
    ASSERT_EQ(env.dialogs.asked.size(), 1u);
    EXPECT_EQ(env.dialogs.asked[0].text, QStringLiteral("Please enter or choose a font size."));
    EXPECT_EQ(env.dialogs.asked[0].caption, QStringLiteral("OK Button"));
    EXPECT_EQ(env.dialogs.asked[0].buttons, 48);
}

TEST_F(TextScreenTest, TheSizeBoxActsOnEnterWithinItsRange) {
    screen.Load(object);
    const int startPixels = screen.box(1)->font().pixelSize();
    struct Entry {
        QString typed;
        bool accepted;
    };
    // The accepted range is 4 to 1638 inclusive. 3, 1639 and non-numbers each raise one message
    // and leave the box font as it was.
    for (const Entry& entry : {Entry{"3", false}, Entry{"1639", false}, Entry{"abc", false},
                               Entry{"4", true}, Entry{"1638", true}, Entry{"20", true}}) {
        env.dialogs.asked.clear();
        enterSize(entry.typed);
        const double points = entry.typed.toDouble();
        // Accepted points become pixels at 4/3: 20 pt gives 26.67, which rounds to 27 px.
        const int expected = entry.accepted ? static_cast<int>(std::lround(points * 4 / 3))
                                            : screen.box(1)->font().pixelSize();
        EXPECT_EQ(screen.box(1)->font().pixelSize(), expected) << entry.typed.toStdString();
        EXPECT_EQ(env.dialogs.asked.empty(), entry.accepted) << entry.typed.toStdString();
        if (!entry.accepted) {
            ASSERT_EQ(env.dialogs.asked.size(), 1u);
            EXPECT_EQ(env.dialogs.asked[0].text,
                      QStringLiteral("Invalid entry.  Please enter a number between 4 and 1638."));
            EXPECT_EQ(env.dialogs.asked[0].caption, QStringLiteral("Text Size"));
        }
    }
    // Typing alone changes no box, yet OK stores the typed number.
    screen.ComboSize->setEditText(QStringLiteral("30"));
    // The box still shows the last size entered with Return, 20 pt as 27 px, while OK stores the
    // typed 30.
    EXPECT_EQ(screen.box(1)->font().pixelSize(), 27);
    QTest::keyClicks(screen.shownBox(), QStringLiteral("Hi"));
    click(screen.ImageOKButton);
    EXPECT_EQ(object.ApparentFontSize, 30.0f);
    // FontSize is stored apart from ApparentFontSize; for 30 it is 20.25.
    EXPECT_EQ(object.FontSize(), 20.25f);
    // Confirms that the 27 came from the entry and not from the default size.
    EXPECT_NE(startPixels, 27);
}

TEST_F(TextScreenTest, BoldItalicAndColourReachTheText) {
    screen.Load(object);
    click(screen.ImageBoldButton);
    click(screen.ImageItalicButton);
    // Italic is clicked twice, so it ends off.
    click(screen.ImageItalicButton);
    EXPECT_TRUE(screen.box(2)->font().bold());
    EXPECT_FALSE(screen.box(2)->font().italic());
    // Screen readers hear Bold and Italic as toggles, on and off.
    for (const auto& [button, on] :
         {std::pair{screen.ImageBoldButton, true}, std::pair{screen.ImageItalicButton, false}}) {
        const QAccessible::State state = QAccessible::queryAccessibleInterface(button)->state();
        EXPECT_TRUE(state.checkable);
        EXPECT_EQ(bool(state.checked), on);
    }
    click(screen.ImageColorPik);
    ASSERT_TRUE(screen.PictureColorPicker->isVisibleTo(&screen));
    // Choosing a swatch closes the picker. Swatch 7 gives (248, 28, 6).
    click(screen.PictureColorPicker->swatch(7));
    EXPECT_FALSE(screen.PictureColorPicker->isVisibleTo(&screen));
    EXPECT_EQ(screen.textColour(), QColor(248, 28, 6));
    // More Colors starts from black; its Cancel keeps the colour the text had.
    env.dialogs.colorAnswers = {std::nullopt, QColor(1, 2, 3)};
    for (const QColor& expected : {QColor(248, 28, 6), QColor(1, 2, 3)}) {
        click(screen.ImageColorPik);
        click(screen.PictureColorPicker->moreColors());
        EXPECT_EQ(screen.textColour(), expected);
        EXPECT_FALSE(screen.PictureColorPicker->isVisibleTo(&screen));
    }
    QTest::keyClicks(screen.shownBox(), QStringLiteral("Hi"));
    click(screen.ImageOKButton);
    // Color holds red in the low byte, so (1, 2, 3) is stored as 0x030201.
    EXPECT_EQ(object.Color, 0x030201);
    EXPECT_TRUE(object.FontBold());
    EXPECT_FALSE(object.FontItalic());
}

TEST_F(TextScreenTest, WrappedTextIsStoredLineForLineAsTheBoxShowsIt) {
    screen.Load(object);
    const QString text = QStringLiteral(
        "Joyeux Noël, Zoë! Mutlu Yıllar and С днём рождения to everyone who reads this card");
    // Uses type() rather than keyClicks, so letters outside plain ASCII arrive as text.
    type(screen.shownBox(), text);
    QTest::keyClick(screen.shownBox(), Qt::Key_Return);
    QTest::keyClicks(screen.shownBox(), QStringLiteral("Tom & Jerry"));
    click(screen.ImageOKButton);
    const QStringList lines = object.Text->toList();
    ASSERT_GE(lines.size(), 3);
    const QChar marker = App().LineEndMarker;
    EXPECT_EQ(lines.last(), QStringLiteral("Tom & Jerry"));
    EXPECT_TRUE(lines[lines.size() - 2].endsWith(marker));
    // Joining every line but the last and removing the marker gives back the typed text exactly,
    // so wrapping keeps every space.
    EXPECT_EQ(lines.mid(0, lines.size() - 1).join(QString()).remove(marker), text);
    const QFontMetricsF metrics(screen.box(0)->font());
    const double boxWidth = Twips::toPixels(TextScreen::TextBoxWidth);
    // Every soft-wrapped line before the Enter has no marker and fits the box width. With the next
    // line's first word added, it would pass the width less 20 pixels of slack.
    for (int i = 0; i + 2 < lines.size(); ++i) {
        EXPECT_FALSE(lines[i].contains(marker));
        EXPECT_LE(metrics.horizontalAdvance(lines[i].trimmed()), boxWidth);
        // The next word would not have fitted: the box wrapped here.
        const QString next = lines[i + 1].section(QLatin1Char(' '), 0, 0);
        EXPECT_GT(metrics.horizontalAdvance(lines[i] + next), boxWidth - 20);
    }
    // Height is the line count times LineHeight, and Width is the widest line plus 30. LongestLine
    // counts from one.
    EXPECT_EQ(object.BitmapHeight, lines.size() * object.LineHeight);
    EXPECT_EQ(object.Width, object.BitmapWidth + 30);
    EXPECT_EQ(object.BitmapWidth,
              TextDrawing::TextWidthOf(
                  *object.Font, TextDrawing::StripLineEndMarker(lines[object.LongestLine - 1])));
    EXPECT_GT(object.LineHeight, 0);
}

TEST_F(TextScreenTest, AnExistingTextComesBackIntoTheBox) {
    const QChar marker = App().LineEndMarker;
    PictureObject edited;
    edited.PictureType = PictureObject::TextObject;
    edited.Text = std::make_shared<TextLines>(QStringList{
        QStringLiteral("Dear") + marker, QStringLiteral("Happy "), QStringLiteral("Birthday")});
    edited.Align = 6;
    edited.setFontName(QStringLiteral("Arial CE"));
    edited.ApparentFontSize = 14;
    // Clearing the list makes sure the loaded font cannot be found in it.
    screen.ComboFont->clear();
    screen.Load(edited);
    EXPECT_EQ(screen.shownBox()->toPlainText(), QStringLiteral("Dear\nHappy Birthday"));
    // Align 6 maps back to option index 1.
    EXPECT_EQ(screen.alignIndex(), 1);
    EXPECT_EQ(screen.ComboSize->currentText(), QStringLiteral("14"));
    // A font that the list does not hold leaves the list's choice, yet the boxes use it.
    EXPECT_NE(screen.ComboFont->currentText(), QStringLiteral("Arial CE"));
    EXPECT_EQ(screen.box(0)->font().family(), QStringLiteral("Arial CE"));
    EXPECT_TRUE(env.dialogs.asked.empty());

    PictureObject unknown;
    unknown.PictureType = PictureObject::TextObject;
    // 5 matches no alignment option, so Load reports it.
    unknown.Align = 5;
    TextScreen other(nullptr);
    other.Load(unknown);
    ASSERT_EQ(env.dialogs.asked.size(), 1u);
    EXPECT_EQ(env.dialogs.asked[0].text, QStringLiteral("Unknown alignment value."));
    EXPECT_EQ(env.dialogs.asked[0].caption, QStringLiteral("Text"));
    EXPECT_EQ(env.dialogs.asked[0].buttons, 16);
}

TEST_F(TextScreenTest, HelpShowsTheDialogsTopic) {
    screen.Load(object);
    click(screen.ImageHelpButton);
    ASSERT_EQ(env.dialogs.asked.size(), 1u);
    EXPECT_EQ(env.dialogs.asked[0].kind, QStringLiteral("help"));
    EXPECT_EQ(env.dialogs.asked[0].context, 131176);
}

TEST_F(TextScreenTest, EveryControlHasItsName) {
    screen.Load(object);
    screen.show();
    // Opening the picker shows the swatches, so their names are listed too.
    click(screen.ImageColorPik);
    QStringList names;
    for (const AccessibleControl& control : accessibleControls(&screen)) {
        names.append(control.name);
    }
    for (const char* name : {"Bold", "Italic", "Color", "More Colors", "Left", "Center", "Right",
                             "OK", "Cancel", "Help", "White", "Red", "Navy"}) {
        EXPECT_TRUE(names.contains(QString::fromUtf8(name))) << name;
    }
    // The lists and the text box are named for screen readers too.
    const auto nameOf = [](QWidget* widget) {
        return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
    };
    // Qt's lists tell their current entry as their name; their own name is the widget's.
    EXPECT_EQ(screen.ComboFont->accessibleName(), QStringLiteral("Font"));
    EXPECT_EQ(nameOf(screen.ComboSize->lineEdit()), QStringLiteral("Size"));
    EXPECT_EQ(nameOf(screen.shownBox()), QStringLiteral("Text"));
    // accessibilityProblems must report nothing for any control on the shown screen.
    EXPECT_THAT(accessibilityProblems(&screen), ::testing::IsEmpty());
    screen.hide();
}

TEST(TextRenderingTest, OneAmpersandDrawsAsOne) {
    PictureObject object;
    object.PictureType = PictureObject::TextObject;
    object.Text = std::make_shared<TextLines>(QStringList{QStringLiteral("Tom & Jerry")});
    object.BitmapWidth = 3000;
    object.BitmapHeight = 400;
    object.LineHeight = 400;
    // Drawn at 1/15 scale. The expected image draws the same string with a plain QPainter, so any
    // doubling or mnemonic handling of "&" would make the two images differ.
    const QImage drawn = TextDrawing::RenderTextObject(object, 1.0 / 15);

    QImage plain(drawn.size(), QImage::Format_ARGB32_Premultiplied);
    plain.fill(Qt::transparent);
    QPainter painter(&plain);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(TextDrawing::fontOf(*object.Font, 1.0 / 15));
    painter.setPen(Qt::black);
    painter.drawText(QRectF(0, 0, drawn.width(), drawn.height()), Qt::AlignLeft | Qt::AlignTop,
                     QStringLiteral("Tom & Jerry"));
    painter.end();
    EXPECT_EQ(drawn, plain);
    // Around the letters the card shows through.
    EXPECT_EQ(qAlpha(drawn.pixel(drawn.width() - 1, drawn.height() - 1)), 0);
}

} // namespace
