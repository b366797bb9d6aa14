/*
 * Drives the print wizard through its steps and checks what each step shows, stores and sends to
 * the scripted print engine. A test print leads to the comparison step with nine diagrams.
 * Choosing one and pressing Next opens the adjust step, which starts from the stored nudges plus
 * that diagram's suggested change. From there a print saves the alignment, and the paper feed step
 * leads to a feed's loading picture. Other tests cover the nudge, pages and spin inputs,
 * cancelling or closing during a print, and what screen readers and Tab reach on each step.
 */
#include "screens/print/PrintWizard.h"

#include "core/Texts.h"
#include "core/Twips.h"
#include "printing/PrintJob.h"
#include "printing/PrintState.h"
#include "screens/print/AdjustPanel.h"
#include "screens/print/ChoiceTarget.h"
#include "screens/print/DiagramPanel.h"
#include "screens/print/HoldButton.h"
#include "screens/print/NudgeBox.h"
#include "screens/print/PagesBox.h"
#include "screens/print/PrintProgressPanel.h"
#include "screens/print/PrinterPictures.h"
#include "screens/print/SelectionFrame.h"
#include "screens/print/SpinButton.h"
#include "shell/Navigator.h"
#include "shell/PictureButton.h"
#include "tests/common/AccessibleControls.h"
#include "tests/print/PrintFixture.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QTest>
#include <QTimerEvent>
#include <gmock/gmock.h>

namespace {

const QString lineBreak = QStringLiteral("\r\n");

// Expected message texts are compared as a CR-LF followed by the text with that number, so
// told(721) matches what messages() recorded for text 721.
QString told(int text) {
    return lineBreak + Texts::at(text);
}

// Pixmaps built by different paths may differ in pixel format, so both sides are converted to one
// format before comparing pixel by pixel.
QImage imageOf(const QPixmap& pixmap) {
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Lets a running timer fire now, as if its interval had passed.
void fire(QTimer& timer) {
    // QTimer acts only on a timer event carrying its own id, so the timeout runs at once instead
    // of after 200 ms.
    QTimerEvent event(timer.timerId());
    QCoreApplication::sendEvent(&timer, &event);
}

class PrintWizardTest : public PrintScreensTest {
protected:
    // The test pattern path is cleared and a plain yellow 42 by 21 picture is written under
    // disc/Graphics; the first test then expects red 255 at pixel (20, 10) of the printed image.
    void SetUp() override {
        PrintScreensTest::SetUp();
        useRecording(PrintIntroScreenId);
        Printing().testPatternPath.clear();
        QImage pattern(42, 21, QImage::Format_RGB32);
        pattern.fill(Qt::yellow);
        QDir().mkpath(env.path(QStringLiteral("disc/Graphics")));
        pattern.save(env.path(QStringLiteral("disc/Graphics/xpicture.jpg")));
    }

    // The wizard after its first test print, on the diagrams.
    PrintWizard* afterTestPrint() {
        // Argument 1 runs the first test print before the wizard is returned; showWizard(0)
        // elsewhere opens straight on the paper feed step.
        PrintWizard* wizard = showWizard(1);
        EXPECT_NE(wizard, nullptr);
        EXPECT_EQ(wizard->currentStep(), PrintWizard::Compare);
        return wizard;
    }
    // ASSERT_TRUE here only leaves this helper, so a hidden button fails the test but the caller
    // goes on to its next line.
    static void press(PrintWizard* wizard, int button) {
        ASSERT_TRUE(wizard->imgButton(button)->isVisible()) << button;
        click(wizard->imgButton(button));
    }
    static void choose(PrintWizard* wizard, int diagram) {
        click(wizard->picAdjust()->lblWhich(diagram));
    }
    // Index 0 is the vertical nudge box and index 1 the horizontal one; the accessibility test
    // names them Vertical and Horizontal.
    static QString box(PrintWizard* wizard, int index) {
        return wizard->Picture1()->txtAdjust(index)->text();
    }
    // Button slots run 0 to 6. The comparison step shows {0, 1, 2, 3} (Cancel, Help, Back, Next)
    // and the paper feed step {0, 2, 3}, so slot 1 is Help.
    static QVector<int> shownButtons(PrintWizard* wizard) {
        QVector<int> shown;
        for (int i = 0; i < 7; ++i) {
            if (wizard->imgButton(i)->isVisible()) {
                shown.append(i);
            }
        }
        return shown;
    }
    // Stores the nudges as text settings before the wizard opens, so the adjust step has a known
    // starting point to add suggestions to.
    void storeNudges(int vertical, int horizontal) {
        writePrinting(QStringLiteral("VNudge"), QString::number(vertical));
        writePrinting(QStringLiteral("HNudge"), QString::number(horizontal));
    }
};

// One comparison diagram with the change it suggests and its screen reader name.
struct DiagramCase {
    int diagram;
    int across; // suggested change, 1/32 inch
    int down;
    const char* name;
};

// Diagrams form a 3 by 3 grid with index / 3 as the column and index % 3 as the row, so across is
// 2 - 2 * (d / 3) and down is 2 - 2 * (d % 3). For diagram 5 that gives 0 and -2.
const DiagramCase diagramCases[] = {{0, 2, 2, "Cards too far up and left"},
                                    {1, 2, 0, "Cards too far left"},
                                    {2, 2, -2, "Cards too far down and left"},
                                    {3, 0, 2, "Cards too far up"},
                                    {4, 0, 0, "Perfect"},
                                    {5, 0, -2, "Cards too far down"},
                                    {6, -2, 2, "Cards too far up and right"},
                                    {7, -2, 0, "Cards too far right"},
                                    {8, -2, -2, "Cards too far down and right"}};

// Runs the same test once for each of the nine diagram cases.
class Diagrams : public PrintWizardTest, public ::testing::WithParamInterface<DiagramCase> {};

} // namespace

TEST_F(PrintWizardTest, TheFirstTestPrintLeadsToTheDiagramsWithNoneChosen) {
    PrintWizard* wizard = afterTestPrint();
    // The title joins two texts with nothing between, and exactly one print with one copy reached
    // the engine.
    EXPECT_EQ(wizard->windowTitle(), Texts::at(2001) + Texts::at(714));
    EXPECT_EQ(engine.count(QStringLiteral("orvPrintDreamora")), 1);
    EXPECT_TRUE(engine.calls.contains(QStringLiteral("SetNumCopies 1")));
    ASSERT_EQ(engine.images.size(), 1u);
    // Red 255 at this pixel comes from the yellow picture written in SetUp.
    EXPECT_EQ(engine.images[0].pixelColor(20, 10).red(), 255);
    EXPECT_EQ(wizard->chosenDiagram(), -1);
    // Shape1 is the frame around a chosen diagram, hidden while none is chosen.
    EXPECT_FALSE(wizard->picAdjust()->Shape1()->isVisible());
    EXPECT_TRUE(wizard->picAdjust()->isVisible());
    EXPECT_FALSE(wizard->Picture2()->isVisible());
    EXPECT_FALSE(wizard->isPrinting());
    // The first instruction label ends with two line breaks after text 701.
    EXPECT_EQ(wizard->lblPrintTest(0)->text(), Texts::at(701) + lineBreak + lineBreak);
    EXPECT_EQ(wizard->lblPrintTest(1)->text(), Texts::at(715));
    EXPECT_EQ(shownButtons(wizard), QVector<int>({0, 1, 2, 3}));
    EXPECT_EQ(wizard->picAdjust()->pos(), Twips::point(4355, 1450));
    EXPECT_TRUE(messages().isEmpty());
}

// Choosing a diagram frames it and marks it checked for screen readers. Next adds its suggestion
// to the stored nudges, and Back drops the suggestion again without touching the settings.
TEST_P(Diagrams, NextShowsTheSuggestionAndBackTakesItBack) {
    const DiagramCase& c = GetParam();
    // Stored vertical -1 and horizontal 3; every case's expected boxes are these plus the
    // suggestion.
    storeNudges(-1, 3);
    PrintWizard* wizard = afterTestPrint();
    choose(wizard, c.diagram);
    EXPECT_EQ(wizard->chosenDiagram(), c.diagram);
    EXPECT_TRUE(wizard->picAdjust()->Shape1()->isVisible());
    EXPECT_EQ(wizard->picAdjust()->lblWhich(c.diagram)->accessibleName(),
              QString::fromLatin1(c.name));
    // Screen readers hear which diagram is the chosen one.
    for (int b = 0; b < 9; ++b) {
        const QAccessible::State state =
            QAccessible::queryAccessibleInterface(wizard->picAdjust()->lblWhich(b))->state();
        EXPECT_TRUE(state.checkable);
        EXPECT_EQ(bool(state.checked), b == c.diagram) << b;
    }

    press(wizard, PrintWizard::Next);
    if (c.diagram == 4) {
        // Perfect: straight on to the paper feed.
        EXPECT_EQ(wizard->currentStep(), PrintWizard::PaperFeed);
        return;
    }
    ASSERT_EQ(wizard->currentStep(), PrintWizard::Adjust);
    // For diagram 2 (down -2, across 2) the boxes read -3 and 5.
    EXPECT_EQ(box(wizard, 0), QString::number(-1 + c.down));
    EXPECT_EQ(box(wizard, 1), QString::number(3 + c.across));
    EXPECT_EQ(wizard->lblHeading()->text(), Texts::at(729));
    EXPECT_EQ(shownButtons(wizard), QVector<int>({0, 1, 2, 4, 6}));

    // Back restores the stored nudges, keeps HNudge as stored and empties the step history.
    press(wizard, PrintWizard::Back);
    EXPECT_EQ(wizard->currentStep(), PrintWizard::Compare);
    EXPECT_EQ(wizard->verticalNudge(), -1);
    EXPECT_EQ(wizard->horizontalNudge(), 3);
    EXPECT_EQ(readPrinting(QStringLiteral("HNudge")), QStringLiteral("3"));
    EXPECT_TRUE(wizard->stepHistory().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(AllNine, Diagrams, ::testing::ValuesIn(diagramCases),
                         [](const ::testing::TestParamInfo<DiagramCase>& info) {
                             // Names each instance Diagram0 to Diagram8 after the diagram index.
                             return "Diagram" + std::to_string(info.param.diagram);
                         });

TEST_F(PrintWizardTest, NextWithoutADiagramAsksForOneAndStays) {
    PrintWizard* wizard = afterTestPrint();
    press(wizard, PrintWizard::Next);
    // Without a chosen diagram, Next shows text 721, stays on the comparison step and records no
    // history.
    EXPECT_EQ(messages(), QStringList({told(721)}));
    EXPECT_EQ(wizard->currentStep(), PrintWizard::Compare);
    EXPECT_TRUE(wizard->stepHistory().isEmpty());
}

TEST_F(PrintWizardTest, BackFromTheDiagramsReturnsToTheIntroduction) {
    PrintWizard* wizard = afterTestPrint();
    press(wizard, PrintWizard::Back);
    EXPECT_EQ(currentId(), PrintIntroScreenId);
}

TEST_F(PrintWizardTest, WithNoFeedStoredNextAsksForAPrinterType) {
    // With no printer type stored, the paper feed step starts with no feed framed.
    PrintWizard* wizard = showWizard(0);
    ASSERT_EQ(wizard->currentStep(), PrintWizard::PaperFeed);
    EXPECT_FALSE(wizard->Shape2()->isVisible());
    EXPECT_EQ(wizard->lblHeading()->text(), Texts::at(706));
    // No Help on the paper feed step.
    EXPECT_EQ(shownButtons(wizard), QVector<int>({0, 2, 3}));
    // Next with no feed chosen shows text 722 and stays put.
    press(wizard, PrintWizard::Next);
    EXPECT_EQ(messages(), QStringList({told(722)}));
    EXPECT_EQ(wizard->currentStep(), PrintWizard::PaperFeed);
    EXPECT_TRUE(wizard->stepHistory().isEmpty());
}

// Each feed picture, once clicked, is framed, shown in its chosen cell and checked for screen
// readers. Next stores it as Printer Type and opens that feed's step with its loading picture, and
// Back returns with the same feed chosen.
TEST_F(PrintWizardTest, EachFeedShowsItsCellsAndLeadsToItsLoadingPicture) {
    struct Feed {
        int normal, chosen, step, heading, loading;
        const char* caption;
    };
    // Fields are sheet cells (normal, chosen), step, heading text and loading picture. The chosen
    // cell is always the normal one plus 6; Tray Feed, for example, uses cells 2 and 8, step 3,
    // heading 711 and loading picture 3.
    const Feed feeds[] = {{0, 6, 2, 710, 1, "Front Feed"},
                          {2, 8, 3, 711, 3, "Tray Feed"},
                          {1, 7, 4, 712, 2, "Top Feed"}};
    const PictureSheet& sheet = PrinterPictures::feeds();
    for (int f = 0; f < 3; ++f) {
        SCOPED_TRACE(f);
        PrintWizard* wizard = showWizard(0);
        click(wizard->picPrinter(f));
        EXPECT_EQ(wizard->paperFeed(), f);
        EXPECT_TRUE(wizard->Shape2()->isVisible());
        // The selection frame is the clicked picture's rectangle grown by 3 pixels on every side.
        EXPECT_EQ(wizard->Shape2()->geometry(),
                  wizard->picPrinter(f)->geometry().adjusted(-3, -3, 3, 3));
        for (int g = 0; g < 3; ++g) {
            const int cell = g == f ? feeds[g].chosen : feeds[g].normal;
            // Only the clicked feed shows its chosen cell; the other two keep their normal cells.
            EXPECT_EQ(imageOf(wizard->picPrinter(g)->pixmap()), imageOf(sheet.cellPicture(cell)));
            EXPECT_EQ(wizard->lblPrinter(g)->text(), QString::fromLatin1(feeds[g].caption));
            EXPECT_EQ(wizard->picPrinter(g)->accessibleName(),
                      QString::fromLatin1(feeds[g].caption));
            EXPECT_EQ(
                bool(QAccessible::queryAccessibleInterface(wizard->picPrinter(g))->state().checked),
                g == f);
        }
        press(wizard, PrintWizard::Next);
        EXPECT_EQ(readPrinting(QStringLiteral("Printer Type")), QString::number(f));
        ASSERT_EQ(wizard->currentStep(), feeds[f].step);
        EXPECT_EQ(wizard->lblHeading()->text(), Texts::at(feeds[f].heading));
        EXPECT_EQ(wizard->lblPrinter(0)->text(), Texts::at(713));
        QLabel* loading = wizard->picSpecificPrinter();
        EXPECT_EQ(imageOf(loading->pixmap()),
                  imageOf(PrinterPictures::loading(feeds[f].loading, loading->size())));
        EXPECT_EQ(shownButtons(wizard), QVector<int>({0, 1, 2, 5}));
        // The copies box gets focus only while the wizard is the active window, so an inactive
        // window is accepted too.
        EXPECT_TRUE(wizard->txtNumberOfCopies()->hasFocus() || !wizard->isActiveWindow());

        // Back shows the feed as stored, chosen again.
        press(wizard, PrintWizard::Back);
        EXPECT_EQ(wizard->currentStep(), PrintWizard::PaperFeed);
        EXPECT_TRUE(wizard->Shape2()->isVisible());
        EXPECT_EQ(wizard->paperFeed(), f);
        // Cancel returns to the creation screen, so each loop opens a fresh wizard.
        press(wizard, PrintWizard::Cancel);
        ASSERT_EQ(currentId(), CreationScreenId);
    }
}

// Pressing an arrow steps once at once and starts a 200 ms repeat timer. Repeats stop at 99, and
// release stops the timer.
TEST_F(PrintWizardTest, AHeldArrowRepeatsEvery200MsAndStopsAt99) {
    // Horizontal 96 plus the +2 suggestion of diagram 1 gives 98, one step below the limit.
    storeNudges(0, 96);
    PrintWizard* wizard = afterTestPrint();
    choose(wizard, 1); // too far left: +2 across
    press(wizard, PrintWizard::Next);
    ASSERT_EQ(box(wizard, 1), QStringLiteral("98"));
    AdjustPanel* panel = wizard->Picture1();
    HoldButton* right = panel->imgArrow(AdjustPanel::Right);

    QTest::mousePress(right, Qt::LeftButton, {}, right->rect().center());
    // The press alone moves 98 to 99, before any timer tick.
    EXPECT_EQ(box(wizard, 1), QStringLiteral("99"));
    EXPECT_TRUE(panel->tmrArrow().isActive());
    EXPECT_EQ(panel->tmrArrow().interval(), 200);
    // Two forced ticks would reach 101 without the limit; the box stays at 99.
    fire(panel->tmrArrow());
    fire(panel->tmrArrow());
    EXPECT_EQ(box(wizard, 1), QStringLiteral("99"));
    QTest::mouseRelease(right, Qt::LeftButton, {}, right->rect().center());
    EXPECT_FALSE(panel->tmrArrow().isActive());
    // A right arrow changes only the horizontal box, leaving the vertical one at its stored 0.
    EXPECT_EQ(box(wizard, 0), QStringLiteral("0"));
}

// StepNudge moves one box by 1 and clamps it to -99..99. Up and Down act on the vertical box, Left
// and Right on the horizontal one.
TEST_F(PrintWizardTest, ArrowStepsStayWithinMinus99To99) {
    struct Step {
        int arrow;
        const char* from;
        const char* to;
    };
    // Up and Left subtract 1, Down and Right add 1. An empty box counts as 0, so Up gives -1.
    const Step steps[] = {{AdjustPanel::Up, "-98", "-99"},   {AdjustPanel::Up, "-99", "-99"},
                          {AdjustPanel::Down, "98", "99"},   {AdjustPanel::Down, "99", "99"},
                          {AdjustPanel::Left, "-98", "-99"}, {AdjustPanel::Left, "-99", "-99"},
                          {AdjustPanel::Right, "5", "6"},    {AdjustPanel::Up, "", "-1"}};
    AdjustPanel panel(nullptr);
    for (const Step& step : steps) {
        SCOPED_TRACE(step.arrow);
        // Up and Down are the arrow values at or above Up, so they pick box 0; Left and Right pick
        // box 1.
        const int index = step.arrow >= AdjustPanel::Up ? 0 : 1;
        panel.txtAdjust(index)->setText(QString::fromLatin1(step.from));
        // The other box is set to 7 to check that a step never changes it.
        panel.txtAdjust(1 - index)->setText(QStringLiteral("7"));
        panel.StepNudge(step.arrow);
        EXPECT_EQ(panel.txtAdjust(index)->text(), QString::fromLatin1(step.to));
        EXPECT_EQ(panel.txtAdjust(1 - index)->text(), QStringLiteral("7"));
    }
}

// Each key is checked by the value it would make. A digit that takes the number past the limit is
// refused, as with 12 then 3 making 123 over 99. A minus is accepted only in front, letters are
// refused, and a period and Backspace pass.
TEST_F(PrintWizardTest, NudgeBoxesTakeOnlyNumbersWithinTheirLimits) {
    struct Typing {
        int limit;
        const char* before;
        Qt::Key key;
        const char* after;
    };
    const Typing cases[] = {
        {99, "12", Qt::Key_3, "12"}, // 123 is too large
        {99, "9", Qt::Key_9, "99"},      {99, "-9", Qt::Key_9, "-99"},
        {99, "5", Qt::Key_Minus, "5"}, // a minus only in front
        {99, "", Qt::Key_Minus, "-"},    {99, "5", Qt::Key_A, "5"},
        {99, "5", Qt::Key_Period, "5."}, {99, "12", Qt::Key_Backspace, "1"},
        {16, "1", Qt::Key_7, "1"}, // a reading goes to 16
        {16, "-1", Qt::Key_6, "-16"},
    };
    for (const Typing& c : cases) {
        SCOPED_TRACE(c.before);
        NudgeBox box(c.limit, nullptr);
        box.setText(QString::fromLatin1(c.before));
        box.setCursorPosition(box.text().size());
        QTest::keyClick(&box, c.key);
        EXPECT_EQ(box.text(), QString::fromLatin1(c.after));
    }
    // A selection is replaced by what is typed.
    NudgeBox box(99, nullptr);
    box.setText(QStringLiteral("99"));
    box.selectAll();
    QTest::keyClick(&box, Qt::Key_4);
    EXPECT_EQ(box.text(), QStringLiteral("4"));
}

// The pages box starts at "1" and takes digits only, so A and minus are dropped and 2 gives "12".
// Stepping keeps the range 1 to 999.
TEST_F(PrintWizardTest, PagesTakeDigitsAndTheSpinButtonKeeps1To999) {
    PagesBox pages(nullptr);
    EXPECT_EQ(pages.text(), QStringLiteral("1"));
    pages.setCursorPosition(1);
    QTest::keyClick(&pages, Qt::Key_A);
    QTest::keyClick(&pages, Qt::Key_Minus);
    QTest::keyClick(&pages, Qt::Key_2);
    EXPECT_EQ(pages.text(), QStringLiteral("12"));
    pages.stepDown();
    EXPECT_EQ(pages.text(), QStringLiteral("11"));

    const struct {
        const char* before;
        bool up;
        const char* after;
    } spins[] = {{"999", true, "999"}, {"998", true, "999"}, {"1", false, "1"},
                 {"2", false, "1"},    {"0", false, "0"},    {"0", true, "1"}};
    for (const auto& spin : spins) {
        pages.setText(QString::fromLatin1(spin.before));
        spin.up ? pages.stepUp() : pages.stepDown();
        EXPECT_EQ(pages.text(), QString::fromLatin1(spin.after)) << spin.before;
    }
}

// A reading replaces the diagram's suggestion. Stored vertical 2 and horizontal -1 with diagram 0
// first show 4 and 1. Reading across 3 then gives -1 + 3 = 2, and reading down -5 gives 2 + -5 =
// -3.
TEST_F(PrintWizardTest, AReadingSetsTheNudgeToTheStoredNudgePlusTheReading) {
    storeNudges(2, -1);
    PrintWizard* wizard = afterTestPrint();
    choose(wizard, 0);
    press(wizard, PrintWizard::Next);
    AdjustPanel* panel = wizard->Picture1();
    panel->txtReadAcross()->setFocus();
    QTest::keyClicks(panel->txtReadAcross(), QStringLiteral("3"));
    QTest::keyClicks(panel->txtReadDown(), QStringLiteral("-5"));
    EXPECT_EQ(box(wizard, 1), QStringLiteral("2"));
    EXPECT_EQ(box(wizard, 0), QStringLiteral("-3"));
}

// Nothing is saved on reaching the adjust step, so HNudge is still "(none)" there. Print Cards
// saves the rounded nudges, the scales and PrinterAligned, then opens the paper feed step.
TEST_F(PrintWizardTest, PrintCardsFromTheAdjustStepSavesTheAlignment) {
    PrintWizard* wizard = afterTestPrint();
    choose(wizard, 8);
    press(wizard, PrintWizard::Next);
    EXPECT_EQ(readPrinting(QStringLiteral("HNudge")), QStringLiteral("(none)"));
    // Typed 7.6 is saved as 8. With no stored nudges, the horizontal box holds diagram 8's -2.
    wizard->Picture1()->txtAdjust(0)->setText(QStringLiteral("7.6"));
    wizard->Picture1()->txtScaleAcross()->setValue(101.3);

    press(wizard, PrintWizard::PrintCards);
    EXPECT_EQ(wizard->currentStep(), PrintWizard::PaperFeed);
    EXPECT_EQ(readPrinting(QStringLiteral("VNudge")), QStringLiteral("8"));
    EXPECT_EQ(readPrinting(QStringLiteral("HNudge")), QStringLiteral("-2"));
    EXPECT_EQ(readPrinting(QStringLiteral("PrinterAligned")), QStringLiteral("1"));
    EXPECT_EQ(readPrinting(QStringLiteral("HScale")), QStringLiteral("101.3"));
    // The untouched vertical scale is saved with one decimal as 100.0.
    EXPECT_EQ(readPrinting(QStringLiteral("VScale")), QStringLiteral("100.0"));
    EXPECT_EQ(readPrinting(QStringLiteral("Printer Type")), QStringLiteral("(none)"));

    // Back to the adjust step: the alignment as saved, the same heading, no second suggestion.
    press(wizard, PrintWizard::Back);
    ASSERT_EQ(wizard->currentStep(), PrintWizard::Adjust);
    EXPECT_EQ(box(wizard, 0), QStringLiteral("8"));
    // Coming back shows -2, not -4, so the suggestion is not added a second time.
    EXPECT_EQ(box(wizard, 1), QStringLiteral("-2"));
    EXPECT_EQ(wizard->lblHeading()->text(), Texts::at(729));
}

// Print Test saves the new alignment and passes it to the engine. Diagram 3 adds 2 down, so the
// engine receives SetYNudge 2, and the wizard returns to a fresh comparison with no diagram
// chosen.
TEST_F(PrintWizardTest, PrintTestFromTheAdjustStepPrintsWithTheNewAlignment) {
    PrintWizard* wizard = afterTestPrint();
    choose(wizard, 3);
    press(wizard, PrintWizard::Next);
    engine.calls.clear();
    press(wizard, PrintWizard::PrintTest);
    EXPECT_EQ(readPrinting(QStringLiteral("VNudge")), QStringLiteral("2"));
    EXPECT_TRUE(engine.calls.contains(QStringLiteral("SetYNudge 2")));
    EXPECT_EQ(wizard->currentStep(), PrintWizard::Compare);
    EXPECT_EQ(wizard->chosenDiagram(), -1);
    EXPECT_FALSE(wizard->Picture2()->isVisible());
    EXPECT_TRUE(wizard->stepHistory().isEmpty());
}

// A failing engine result 13 shows its print message and then text 726. After Timer1 fires, within
// a second, the wizard returns to the introduction.
TEST_F(PrintWizardTest, AFailedFirstTestPrintReturnsToTheIntroduction) {
    engine.results = {13};
    PrintWizard* wizard = showWizard(1);
    ASSERT_NE(wizard, nullptr);
    EXPECT_EQ(messages(), QStringList({PrintJob::PrintMessage(13), told(726)}));
    EXPECT_TRUE(wizard->Timer1().isActive() || currentId() == PrintIntroScreenId);
    EXPECT_TRUE(QTest::qWaitFor([] { return currentId() == PrintIntroScreenId; }, 1000));
}

// Cancel and Escape are each tried once while a test print runs. Either one cancels the job once,
// shows text 726 and leaves the wizard on the adjust step.
TEST_F(PrintWizardTest, CancelAndEscapeWhilePrintingStopTheTestPrint) {
    for (bool byEscape : {false, true}) {
        SCOPED_TRACE(byEscape);
        PrintWizard* wizard = afterTestPrint();
        choose(wizard, 0);
        press(wizard, PrintWizard::Next);
        env.dialogs.asked.clear();
        engine.calls.clear();
        // Three statuses give the print loop status polls during which the hook can act.
        engine.statuses = {10, 20, 30};
        engine.onCall = [&](const QString& call) {
            // The hook acts only on a status poll while the wizard reports printing. By then the
            // progress panel shows text 725 and the wizard holds the progress.
            if (call != QStringLiteral("GetPrintJobStatus") || !wizard->isPrinting()) {
                return;
            }
            EXPECT_TRUE(wizard->picAni()->isVisible());
            EXPECT_EQ(wizard->picAni()->lblPrinting()->text(), Texts::at(725));
            EXPECT_EQ(Navigator::instance().ProgressOwner, wizard);
            if (byEscape) {
                QTest::keyClick(wizard, Qt::Key_Escape);
            } else {
                click(wizard->picAni()->imgCancel());
            }
        };
        press(wizard, PrintWizard::PrintTest);
        engine.onCall = nullptr;
        EXPECT_EQ(engine.count(QStringLiteral("CancelPrintJob")), 1);
        EXPECT_EQ(messages(), QStringList({told(726)}));
        EXPECT_EQ(currentId(), PrintWizardId);
        EXPECT_EQ(wizard->currentStep(), PrintWizard::Adjust);
        EXPECT_FALSE(wizard->isPrinting());
        EXPECT_FALSE(wizard->Picture2()->isVisible());
        // Statuses are cleared so the closing Cancel press finds no print state left over.
        engine.statuses.clear();
        press(wizard, PrintWizard::Cancel);
        ASSERT_EQ(currentId(), CreationScreenId);
    }
}

// Space on the focused Print Test button starts the print. While it runs, Tab moves focus nowhere,
// and Escape cancels the job.
TEST_F(PrintWizardTest, UnderTheCurtainTabReachesNothingAndEscapeCancelsThePrint) {
    PrintWizard* wizard = afterTestPrint();
    choose(wizard, 0);
    press(wizard, PrintWizard::Next);
    giveKeyboardTo(wizard);
    wizard->imgButton(PrintWizard::PrintTest)->setFocus(Qt::TabFocusReason);
    engine.calls.clear();
    engine.statuses = {10, 20, 30};
    engine.onCall = [&](const QString& call) {
        if (call != QStringLiteral("GetPrintJobStatus") || !wizard->isPrinting()) {
            return;
        }
        // The hook clears itself so the checks and the Escape happen on the first status poll
        // only.
        engine.onCall = nullptr;
        // The progress panel's Cancel is named too.
        EXPECT_THAT(accessibilityProblems(wizard), ::testing::IsEmpty());
        QWidget* focused = QApplication::focusWidget();
        for (int i = 0; i < 3; ++i) {
            typeKey(wizard, Qt::Key_Tab);
            EXPECT_EQ(QApplication::focusWidget(), focused);
        }
        typeKey(wizard, Qt::Key_Escape);
    };
    typeKey(wizard, Qt::Key_Space);
    EXPECT_EQ(engine.count(QStringLiteral("CancelPrintJob")), 1);
    EXPECT_FALSE(wizard->isPrinting());
    EXPECT_EQ(wizard->currentStep(), PrintWizard::Adjust);
}

// Closing while idle asks first. The first queued answer keeps the wizard open and close() returns
// false; the second lets it close and ends it once.
TEST_F(PrintWizardTest, ClosingWhileIdleAsksAndEndsOnYes) {
    PrintWizard* wizard = afterTestPrint();
    env.dialogs.messageAnswers = {7};
    EXPECT_FALSE(wizard->close());
    EXPECT_EQ(ends, 0);
    env.dialogs.messageAnswers = {6};
    wizard->close();
    EXPECT_EQ(ends, 1);
}

// Closing during a print refuses the close at first and cancels the job. The wizard ends only once
// the print has stopped, and text 726 is not shown.
TEST_F(PrintWizardTest, ClosingWhilePrintingCancelsAndEndsWhenThePrintStops) {
    PrintWizard* wizard = afterTestPrint();
    choose(wizard, 0);
    press(wizard, PrintWizard::Next);
    engine.statuses = {10, 20, 30};
    bool stayed = false;
    engine.onCall = [&](const QString& call) {
        if (call == QStringLiteral("GetPrintJobStatus") && wizard->isPrinting()) {
            env.dialogs.messageAnswers = {6};
            stayed = !wizard->close();
            EXPECT_EQ(ends, 0);
        }
    };
    press(wizard, PrintWizard::PrintTest);
    engine.onCall = nullptr;
    EXPECT_TRUE(stayed);
    EXPECT_EQ(engine.count(QStringLiteral("CancelPrintJob")), 1);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(messages().contains(told(726)));
}

// Escape while no print runs returns to the creation screen.
TEST_F(PrintWizardTest, EscapeWhileIdleGoesBackToTheEditor) {
    PrintWizard* wizard = afterTestPrint();
    QTest::keyClick(wizard, Qt::Key_Escape);
    EXPECT_EQ(currentId(), CreationScreenId);
}

// On each step the controls screen readers find must match exactly, in any order, with no
// accessibility problems. The adjust step's Tab order is also checked.
TEST_F(PrintWizardTest, ScreenReadersFindEveryControlOfEveryStep) {
    const auto button = [](const char* name) {
        return NamedControl{QString::fromLatin1(name), QAccessible::Button};
    };
    PrintWizard* wizard = afterTestPrint();
    // The comparison step offers the four buttons plus one radio button per diagram, named as in
    // the diagram cases.
    QVector<NamedControl> compare = {button("Cancel"), button("Help"), button("Back"),
                                     button("Next")};
    for (const DiagramCase& c : diagramCases) {
        compare.append({QString::fromLatin1(c.name), QAccessible::RadioButton});
    }
    EXPECT_THAT(namedControls(wizard), ::testing::UnorderedElementsAreArray(compare));
    EXPECT_THAT(accessibilityProblems(wizard), ::testing::IsEmpty());

    choose(wizard, 2);
    press(wizard, PrintWizard::Next);
    const QVector<NamedControl> adjust = {
        button("Cancel"),
        button("Help"),
        button("Back"),
        button("Print Test"),
        button("Print Cards"),
        button("Move up"),
        button("Move down"),
        button("Move left"),
        button("Move right"),
        {QStringLiteral("Vertical"), QAccessible::EditableText},
        {QStringLiteral("Horizontal"), QAccessible::EditableText},
        {QStringLiteral("Read across"), QAccessible::EditableText},
        {QStringLiteral("Read down"), QAccessible::EditableText},
        {QStringLiteral("Scale across"), QAccessible::SpinBox},
        {QStringLiteral("Scale down"), QAccessible::SpinBox}};
    EXPECT_THAT(namedControls(wizard), ::testing::UnorderedElementsAreArray(adjust));
    EXPECT_THAT(accessibilityProblems(wizard), ::testing::IsEmpty());
    // Tab reads the panel row by row, then the step's buttons.
    wizard->Picture1()->txtAdjust(0)->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(tabChain(wizard),
              QStringList({QStringLiteral("Vertical"), QStringLiteral("Move up"),
                           QStringLiteral("Move down"), QStringLiteral("Horizontal"),
                           QStringLiteral("Move left"), QStringLiteral("Move right"),
                           QStringLiteral("Read across"), QStringLiteral("Scale across"),
                           QStringLiteral("Read down"), QStringLiteral("Scale down"),
                           QStringLiteral("Cancel"), QStringLiteral("Help"), QStringLiteral("Back"),
                           QStringLiteral("Print Test"), QStringLiteral("Print Cards")}));

    press(wizard, PrintWizard::PrintCards);
    // The paper feed step has no Help button and one radio button per feed.
    const QVector<NamedControl> feeds = {button("Cancel"),
                                         button("Back"),
                                         button("Next"),
                                         {QStringLiteral("Front Feed"), QAccessible::RadioButton},
                                         {QStringLiteral("Tray Feed"), QAccessible::RadioButton},
                                         {QStringLiteral("Top Feed"), QAccessible::RadioButton}};
    EXPECT_THAT(namedControls(wizard), ::testing::UnorderedElementsAreArray(feeds));
    EXPECT_THAT(accessibilityProblems(wizard), ::testing::IsEmpty());

    click(wizard->picPrinter(1));
    press(wizard, PrintWizard::Next);
    // The final step offers Print, the pages box and its two spin buttons.
    const QVector<NamedControl> final = {button("Cancel"),
                                         button("Help"),
                                         button("Back"),
                                         button("Print"),
                                         {QStringLiteral("Pages"), QAccessible::EditableText},
                                         button("One page more"),
                                         button("One page fewer")};
    EXPECT_THAT(namedControls(wizard), ::testing::UnorderedElementsAreArray(final));
    EXPECT_THAT(accessibilityProblems(wizard), ::testing::IsEmpty());
}
