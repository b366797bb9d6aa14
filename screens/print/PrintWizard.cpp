/*
 * Runs the print wizard as a single screen whose steps reuse the same widgets. ShowStep hides
 * every step control, then places and shows only those of the step asked for. The seven picture
 * buttons all pass through buttonClicked and act. goNext pushes the step it leaves onto history
 * and goBack pops it, so Back retraces the path and leaves for the intro screen once history is
 * empty. Printing covers the window with the curtain and its progress panel. The printing,
 * quitRequested and busy flags decide whether Cancel, Escape or closing the window stops the
 * print, ends the program or is ignored.
 */
#include "screens/print/PrintWizard.h"

#include "core/AppState.h"
#include "core/Settings.h"
#include "core/Texts.h"
#include "core/Twips.h"
#include "platform/Dialogs.h"
#include "printing/CardPrint.h"
#include "printing/PrintJob.h"
#include "printing/PrintState.h"
#include "printing/PrinterAlignment.h"
#include "screens/print/AdjustPanel.h"
#include "screens/print/DiagramGeometry.h"
#include "screens/print/DiagramPanel.h"
#include "screens/print/FeedChoice.h"
#include "screens/print/HoldButton.h"
#include "screens/print/NudgeBox.h"
#include "screens/print/PagesBox.h"
#include "screens/print/PrintArt.h"
#include "screens/print/PrintCurtain.h"
#include "screens/print/PrintProgressPanel.h"
#include "screens/print/PrinterPictures.h"
#include "screens/print/SpinButton.h"
#include "shell/BusyCursor.h"
#include "shell/ComicFont.h"
#include "shell/HandlerGuard.h"
#include "shell/Navigator.h"
#include "shell/PictureButton.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <cmath>

namespace {

constexpr int windowWidth = 9510;
constexpr int windowHeight = 6825;
// Settings section holding the printer type and the PrinterAligned and PrintedOnce marks.
const QString printingSection = QStringLiteral("..Printing");
const QString lineBreak = QStringLiteral("\r\n");

constexpr int buttonTop = 6180;
constexpr int buttonWidth = 1050;
constexpr int buttonHeight = 630;
constexpr int cancelLeft = 360, helpLeft = 1760, backLeft = 6540, nextLeft = 7940;
// On the adjust step Print Test takes Back's place, so Back moves one place to the left.
constexpr int adjustBackLeft = 5140;
// Indexed by button number. Buttons 4 to 6 reuse Back's and Next's places, so a step showing two
// buttons that share a place moves one of them, as Adjust moves Back.
constexpr int buttonCells[] = {24, 0, 26, 3, 29, 28, 27};
constexpr int buttonLefts[] = {cancelLeft, helpLeft, backLeft, nextLeft,
                               backLeft,   nextLeft, nextLeft};

constexpr int headingLeft = 700, headingTop = 360, headingWidth = 8200;
constexpr QPoint diagramPanelPlace(4355, 1450);
// Three squares 2400 twips wide with 100-twip gaps, and their captions below at 4400.
constexpr int feedTop = 1750, feedSide = 2400, feedGap = 100, feedCaptionTop = 4400;
constexpr int dividerX = 4800, dividerTop = 800, dividerBottom = 5600;
const QRect loadingPlace(800, 2400, 3300, 3500);
const QRect pagesPlace(6600, 2800, 900, 480);
constexpr int spinWidth = 330;
constexpr QPoint adjustPlace(4300, 2100);
// In milliseconds: the single-shot delay before returning after a failed test print, and the
// longest slice of each processEvents call in backAfterFailedTest.
constexpr int timer1Ms = 2;

// Step labels start hidden; place later gives them geometry and a font and shows them.
QLabel* textLabel(QWidget* parent, const QString& name) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setStyleSheet(QStringLiteral("color: #2B1F4D"));
    label->hide();
    return label;
}

void place(QLabel* label, int left, int top, int width, int height, double points,
           bool bold = false) {
    label->setGeometry(Twips::rect(left, top, width, height));
    label->setFont(ComicFont(points, bold));
    label->show();
}

// Rounds to the nearest whole number, with halves going to even in the default rounding mode, then
// narrows to 16 bits.
qint16 roundedNudge(double value) {
    return static_cast<qint16>(std::nearbyint(value));
}

} // namespace

// progressPanel is initialised from curtain->panel(), so curtain must be declared before
// progressPanel for it to exist by then.
PrintWizard::PrintWizard()
    : Screen(PrintWizardId, windowWidth, windowHeight, 714),
      heading(textLabel(this, QStringLiteral("lblHeading"))), diagrams(new DiagramPanel(this)),
      feeds(new FeedChoice(this)), loadingPicture(new QLabel(this)), adjust(new AdjustPanel(this)),
      pagesBox(new PagesBox(this)), spin(new SpinButton(this)), Line1(new QFrame(this)),
      curtain(new PrintCurtain(this)), progressPanel(curtain->panel()) {
    for (int i = 0; i < 3; ++i) {
        printTestLabels.append(textLabel(this, QStringLiteral("lblPrintTest%1").arg(i)));
        printerLabels.append(textLabel(this, QStringLiteral("lblPrinter%1").arg(i)));
    }
    connect(feeds, &FeedChoice::chosen, this, &PrintWizard::chooseFeed);
    // A confirmed feed is chosen, then treated as a Next click; buttonClicked drops it while busy.
    connect(feeds, &FeedChoice::chosenAndConfirmed, this, [this](int f) {
        chooseFeed(f);
        buttonClicked(Next);
    });
    loadingPicture->setObjectName(QStringLiteral("picSpecificPrinter0"));
    loadingPicture->setGeometry(Twips::rect(loadingPlace.x(), loadingPlace.y(),
                                            loadingPlace.width(), loadingPlace.height()));
    loadingPicture->hide();
    diagrams->move(Twips::point(diagramPanelPlace.x(), diagramPanelPlace.y()));
    diagrams->hide();
    connect(diagrams, &DiagramPanel::diagramConfirmed, this, [this] { buttonClicked(Next); });
    adjust->move(Twips::point(adjustPlace.x(), adjustPlace.y()));
    adjust->hide();

    pagesBox->setObjectName(QStringLiteral("txtNumberOfCopies"));
    pagesBox->setAccessibleName(QStringLiteral("Pages"));
    pagesBox->setFont(ComicFont(14, true));
    spin->setObjectName(QStringLiteral("UpDownFinal"));
    spin->upHalf()->setAccessibleName(QStringLiteral("One page more"));
    spin->downHalf()->setAccessibleName(QStringLiteral("One page fewer"));
    connect(spin, &SpinButton::upClicked, pagesBox, &PagesBox::stepUp);
    connect(spin, &SpinButton::downClicked, pagesBox, &PagesBox::stepDown);

    Line1->setObjectName(QStringLiteral("Line1"));
    Line1->setFrameShape(QFrame::VLine);
    Line1->setFrameShadow(QFrame::Sunken);
    Line1->setGeometry(Twips::rect(dividerX - 15, dividerTop, 30, dividerBottom - dividerTop));
    Line1->hide();

    for (int i = 0; i < 7; ++i) {
        auto* button = new PictureButton(this);
        button->setObjectName(QStringLiteral("imgButton%1").arg(i));
        button->resize(Twips::size(buttonWidth, buttonHeight));
        button->hide();
        connect(button, &PictureButton::clicked, this, [this, i] { buttonClicked(i); });
        buttons.append(button);
    }

    // While busy with anything other than a print, the panel's Cancel does nothing; during a print
    // it stops the job.
    connect(progressPanel, &PrintProgressPanel::cancelClicked, this, [this] {
        if (isBusy() && !printing) {
            return;
        }
        cancelPrinting();
    });

    backTimer.setSingleShot(true);
    backTimer.setInterval(timer1Ms);
    connect(&backTimer, &QTimer::timeout, this, &PrintWizard::backAfterFailedTest);
}

int PrintWizard::chosenDiagram() const {
    return diagrams->chosen();
}

ProgressDisplay* PrintWizard::progressDisplay() {
    return progressPanel->progress();
}

void PrintWizard::ShowProgress(int percent) {
    ::ShowProgress(percent);
}

void PrintWizard::setPrintingCaption(const QString& caption) {
    progressPanel->lblPrinting()->setText(caption);
}

void PrintWizard::hideProgressPanel() {
    progressPanel->hide();
}

void PrintWizard::BusyCursorOff() {
    ::BusyCursorOff();
}

// Starts with an empty history and takes progress ownership. The curtain covers the window before
// anything is shown, and the seven buttons return to their home cells and places, hidden.
void PrintWizard::Load() {
    setLoading(true);
    history.clear();
    Navigator::instance().ProgressOwner = this;
    progressPanel->hide();
    pagesBox->hide();
    spin->hide();
    pagesBox->setGeometry(
        Twips::rect(pagesPlace.x(), pagesPlace.y(), pagesPlace.width(), pagesPlace.height()));
    spin->setGeometry(Twips::rect(pagesPlace.x() + pagesPlace.width(), pagesPlace.y(), spinWidth,
                                  pagesPlace.height()));

    curtain->cover();
    activateWindow();

    adjust->setTexts();
    for (int i = 0; i < 7; ++i) {
        buttons[i]->setCell(buttonCells[i]);
        buttons[i]->move(Twips::point(buttonLefts[i], buttonTop));
        buttons[i]->hide();
    }

    PrintJob::GetNudges(vertical, horizontal);
    // vertical and horizontal now hold the stored nudges that Adjust shows and ApplySuggestion
    // shifts; no diagram other than Perfect is chosen yet.
    diagrams->setChosen(DiagramGeometry::Perfect);

    if (whereToStart == 0) {
        ShowStep(PaperFeed);
    }
    show();
    if (curtain->isVisible()) {
        curtain->repaint();
    }
    // Lets the shown screen and the curtain paint before Load goes on.
    QCoreApplication::processEvents();
    setLoading(false);

    // A start at 1 runs the test print at once. On success TestPrint has already shown Compare and
    // the curtain goes. On failure, unless a quit is pending, backTimer returns the wizard to the
    // intro screen.
    if (whereToStart == 1) {
        const bool printed = TestPrint();
        printing = false;
        if (printed) {
            curtain->hide();
        } else if (!quitRequested) {
            backTimer.start();
        }
    } else {
        curtain->hide();
    }
    // Busy is cleared here whichever way the wizard started.
    setBusy(false);
}

// Every step control is hidden first, then step n's controls are placed and shown, and n is
// recorded as the current step. An n outside the cases leaves all step controls hidden but is
// still recorded.
void PrintWizard::ShowStep(int n) {
    heading->hide();
    for (QLabel* label : printTestLabels + printerLabels) {
        label->hide();
    }
    diagrams->hide();
    feeds->hide();
    loadingPicture->hide();
    adjust->hide();
    pagesBox->hide();
    spin->hide();
    Line1->hide();

    switch (n) {
    case Compare:
        printTestLabels[0]->setText(Texts::at(701) + lineBreak + lineBreak);
        place(printTestLabels[0], headingLeft, headingTop, headingWidth, 1000, 13);
        place(printTestLabels[1], headingLeft, diagramPanelPlace.y(), diagramPanelPlace.x() - 460,
              Twips::fromPixels(DiagramGeometry::PanelHeight), 13);
        // The text keeps clear of the diagrams that stand over its right end.
        printTestLabels[1]->setContentsMargins(0, 0, Twips::toPixels(headingLeft - 460), 0);
        printTestLabels[1]->setText(Texts::at(715));
        diagrams->setChosen(diagrams->chosen());
        diagrams->show();
        diagrams->raise();
        // When a test print from Adjust returns to Compare, the Compare pushed on the way to
        // Adjust is dropped, so Back does not lead to the step already showing.
        if (!history.isEmpty() && history.last() == Compare) {
            history.removeLast();
        }
        showButtons({Cancel, Help, Back, Next});
        break;
    case PaperFeed:
        ShowFeedChoice();
        heading->setText(Texts::at(706));
        place(heading, 1260, 420, 7215, 700, 16);
        heading->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        showButtons({Cancel, Back, Next});
        break;
    case FrontFeedPrint:
    case TrayFeedPrint:
    case TopFeedPrint: {
        // The three feed steps are consecutive, so n - FrontFeedPrint picks the heading text and
        // the loading picture, matching goNext's FrontFeedPrint + feed.
        const int headings[] = {710, 711, 712};
        const int pictures[] = {1, 3, 2};
        const int index = n - FrontFeedPrint;
        heading->setText(Texts::at(headings[index]));
        place(heading, 800, 800, 3300, 2000, 13);
        heading->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        loadingPicture->setPixmap(
            PrinterPictures::loading(pictures[index], loadingPicture->size()));
        loadingPicture->show();
        printerLabels[0]->setText(Texts::at(713));
        place(printerLabels[0], 5400, 800, 3300, 1000, 13);
        printerLabels[0]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        Line1->show();
        pagesBox->show();
        spin->show();
        // Focus goes to the pages box so the number of pages can be typed at once.
        pagesBox->setFocus();
        showButtons({Cancel, Help, Back, Print});
        break;
    }
    case Adjust:
        printTestLabels[0]->setText(Texts::at(731));
        printTestLabels[1]->setText(Texts::at(732));
        for (int i = 0; i < 2; ++i) {
            // Compare gives label 1 a right margin; it is cleared here for both labels.
            printTestLabels[i]->setContentsMargins(0, 0, 0, 0);
            place(printTestLabels[i], 800, i == 0 ? 2200 : 3700, adjustPlace.x() - 1200, 2000, 13);
        }
        printTestLabels[2]->setText(Texts::at(717));
        place(printTestLabels[2], 4900, 1700, 4000, 400, 13);
        // Arrived by Back the alignment is as stored; the same words serve both ways.
        heading->setText(Texts::at(729));
        place(heading, headingLeft, headingTop, headingWidth, 1200, 13);
        heading->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // Only a forward arrival adds the chosen diagram's suggestion to the nudges. goBack clears
        // arrivedByNext, so returning to Adjust does not add it twice.
        if (arrivedByNext) {
            ApplySuggestion(true);
        }
        adjust->setStoredNudges(PrintJob::GetVNudge(), PrintJob::GetHNudge());
        adjust->showNudges(vertical, horizontal);
        adjust->showScales(PrinterAlignment::GetHScale(), PrinterAlignment::GetVScale());
        adjust->show();
        showButtons({Cancel, Help, Back, PrintTest, PrintCards});
        // Moved after showButtons, which had put every button back at its home place.
        buttons[Back]->move(Twips::point(adjustBackLeft, buttonTop));
        break;
    default:
        break;
    }
    step = n;
    if (n == Compare) {
        setBusy(false);
    }
}

// Each call first returns every button to its home place, undoing earlier moves such as Adjust's
// move of Back.
void PrintWizard::showButtons(std::initializer_list<int> shown) {
    for (int i = 0; i < buttons.size(); ++i) {
        buttons[i]->move(Twips::point(buttonLefts[i], buttonTop));
        buttons[i]->setVisible(std::find(shown.begin(), shown.end(), i) != shown.end());
    }
}

void PrintWizard::ShowFeedChoice() {
    // The squares are centred: (9510 - 7200 - 200) / 2 = 1055 twips from the left, then one every
    // 2500 twips.
    const int left = (windowWidth - 3 * feedSide - 2 * feedGap) / 2;
    QRect places[FeedChoice::Feeds];
    const int captions[] = {707, 708, 709};
    for (int f = 0; f < FeedChoice::Feeds; ++f) {
        places[f] = QRect(left + f * (feedSide + feedGap), feedTop, feedSide, feedSide);
        QLabel* caption = printerLabels[f];
        caption->setText(Texts::at(captions[f]));
        place(caption, left + f * (feedSide + feedGap), feedCaptionTop, feedSide, 500, 13, true);
        caption->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    }
    feeds->showAt(places);
    // A stored printer type of 0 to 2 becomes the chosen feed. The default -1, or any other value,
    // leaves feed at -1 with nothing chosen.
    feed =
        ReadSetting(QStringLiteral("Printer Type"), QStringLiteral("-1"), printingSection).toInt();
    if (feed >= 0 && feed < 3) {
        chooseFeed(feed);
    } else {
        feed = -1;
    }
}

void PrintWizard::chooseFeed(int chosen) {
    feeds->choose(chosen);
    feed = chosen;
}

// Clicks that arrive while busy are dropped, so a second click during an action does nothing.
void PrintWizard::buttonClicked(int button) {
    if (isBusy()) {
        return;
    }
    act(button);
}

// Busy covers the whole action and is cleared afterwards only when the wizard stays on screen.
// left marks Cancel, Back with an empty history, and a Print that changed the current screen.
void PrintWizard::act(int button) {
    setBusy(true);
    bool left = false;
    HandlerGuard::inSystemBox().run([this, button, &left] {
        switch (button) {
        case Cancel:
            cancelToEditor();
            left = true;
            break;
        case Help:
            Dialogs::current().showHelp(App().ApplicationDrive + QStringLiteral("/Quillon.hlp"),
                                        HelpContext);
            break;
        case Back:
            // Read before goBack, since an empty history means goBack leaves for the intro screen.
            left = history.isEmpty();
            goBack();
            break;
        case Next:
        case PrintCards:
            goNext();
            break;
        case PrintTest:
            printTestClicked();
            break;
        case Print:
            printClicked();
            left = Navigator::instance().CurrentScreen != this;
            break;
        default:
            break;
        }
    });
    if (!left) {
        setBusy(false);
    }
}

// The print images are freed and the busy cursor is turned on before the editor is shown.
void PrintWizard::cancelToEditor() {
    CardPrint::ReleasePrintImages();
    BusyCursorOn();
    ShowScreen(CreationScreenId);
}

void PrintWizard::goBack() {
    arrivedByNext = false;
    if (history.isEmpty()) {
        BackToIntro();
        return;
    }
    const int target = history.last();
    // Going back from Adjust to Compare takes away the suggestion that was added when Adjust was
    // entered by Next. A Perfect choice never added one.
    if (target == Compare && diagrams->chosen() != DiagramGeometry::Perfect) {
        // The suggestion added on the way forward is taken back.
        ApplySuggestion(false);
    }
    history.removeLast();
    ShowStep(target);
}

void PrintWizard::goNext() {
    arrivedByNext = true;
    // The current step is pushed unless it already tops history, so repeated refused Nexts do not
    // stack it. refuse shows the message and pops only what this call pushed.
    const bool pushed = history.isEmpty() || history.last() != step;
    if (pushed) {
        history.append(step);
    }
    const auto refuse = [this, pushed](int text) {
        tell(text);
        if (pushed) {
            history.removeLast();
        }
    };
    switch (step) {
    case Compare:
        // No diagram (-1) is refused. Perfect skips adjustment and goes to the paper feed; any
        // other diagram leads to Adjust.
        if (diagrams->chosen() < 0) {
            refuse(721);
        } else if (diagrams->chosen() == DiagramGeometry::Perfect) {
            ShowStep(PaperFeed);
        } else {
            ShowStep(Adjust);
        }
        break;
    case PaperFeed:
        PrinterAlignment::SavePaperFeed(feed);
        if (feed < 0) {
            refuse(722);
        } else {
            // Feeds 0, 1 and 2 lead to the three loading steps in that order.
            ShowStep(FrontFeedPrint + feed);
        }
        break;
    case Adjust:
        // Adjust stores the nudges and scales and marks the printer as aligned before moving on to
        // the paper feed.
        SaveNudges();
        WriteSetting(QStringLiteral("PrinterAligned"), QStringLiteral("1"), printingSection);
        ShowStep(PaperFeed);
        break;
    default:
        break;
    }
}

void PrintWizard::printTestClicked() {
    // Nudges typed on Adjust are stored first so the test print uses them. If a quit is pending
    // when the print returns, the curtain and printing flag are left as they are.
    if (adjust->isVisible()) {
        SaveNudges();
    }
    Printing().KeepPrinting = true;
    printing = true;
    TestPrint();
    if (quitRequested) {
        return;
    }
    // The curtain goes whatever the outcome: after a good test print the diagrams lie under it.
    curtain->hide();
    printing = false;
}

// A successful print frees the images and returns to the editor. A failure shows the current step
// again to restore its controls, unless a quit is pending.
void PrintWizard::printClicked() {
    Printing().KeepPrinting = true;
    printing = true;
    if (PrintCardsNow()) {
        CardPrint::ReleasePrintImages();
        BusyCursorOn();
        ShowScreen(CreationScreenId);
        return;
    }
    if (quitRequested) {
        return;
    }
    printing = false;
    ShowStep(step);
}

void PrintWizard::ApplySuggestion(bool apply) {
    // The diagram's suggested shift is added, or subtracted when apply is false: x goes to
    // horizontal and y to vertical, in 16 bits. For a suggestion of (2, -3), nudges of 0, 0 become
    // 2, -3, and undoing brings them back to 0, 0.
    const QPoint change = DiagramGeometry::suggestion(diagrams->chosen()) * (apply ? 1 : -1);
    horizontal = static_cast<qint16>(horizontal + change.x());
    vertical = static_cast<qint16>(vertical + change.y());
}

void PrintWizard::SaveNudges() {
    // Box 0 holds the vertical nudge and box 1 the horizontal. Both are rounded and stored, then
    // the scales are saved, across before down.
    vertical = roundedNudge(adjust->txtAdjust(0)->number());
    horizontal = roundedNudge(adjust->txtAdjust(1)->number());
    PrintJob::SaveHNudge(horizontal);
    PrintJob::SaveVNudge(vertical);
    PrinterAlignment::SaveScale(adjust->txtScaleAcross()->value(), adjust->txtScaleDown()->value());
}

// Makes this screen the progress owner, resets progress to 0 and shows the panel with text
// caption, then marks a print as running.
void PrintWizard::StartPrintProgress(int caption) {
    Navigator::instance().ProgressOwner = this;
    ::ShowProgress(0);
    curtain->startProgress(Texts::at(caption));
    printing = true;
}

// Covers the window and loads the test pattern, then prints one copy only while KeepPrinting
// holds. On failure it switches to the end screen if a quit is pending, and otherwise shows text
// 726. The diagram choice is cleared to -1 so Compare starts with nothing chosen, and a success
// shows Compare.
bool PrintWizard::TestPrint() {
    curtain->cover();
    StartPrintProgress(725);
    const bool loaded = PrintJob::LoadTestPattern();
    Printing().NumberOfCopies = 1;
    ::BusyCursorOff();

    bool result = false;
    if (!loaded) {
        // Without a test pattern the panel is hidden and result stays false.
        hideProgressPanel();
    } else if (Printing().KeepPrinting) {
        result = PrintJob::SubmitPrintJob(Printing().LeadTestImage, *this);
    }
    if (!result) {
        if (quitRequested) {
            ShowScreen(EndProgramId);
            return false;
        }
        tell(726);
    }
    ::BusyCursorOff();
    diagrams->setChosen(-1);
    if (result) {
        ShowStep(Compare);
    }
    return result;
}

bool PrintWizard::PrintCardsNow() {
    curtain->cover();
    // Lets the curtain paint before progress starts. The copy count comes from the pages box,
    // narrowed to 16 bits.
    QCoreApplication::processEvents();
    StartPrintProgress(723);
    Printing().NumberOfCopies = static_cast<qint16>(pagesBox->pages());

    const bool result = CardPrint::ComposeAndPrintCard(*this);
    // A success records PrintedOnce. A failure with no quit pending shows text 726 and takes the
    // curtain away.
    if (result) {
        WriteSetting(QStringLiteral("PrintedOnce"), QStringLiteral("1"), printingSection);
    } else {
        if (quitRequested) {
            ShowScreen(EndProgramId);
            return false;
        }
        tell(726);
        curtain->hide();
    }
    ::BusyCursorOff();
    return result;
}

// Stops the job and removes the panel, leaving the curtain in place, then clears the printing
// flag.
void PrintWizard::cancelPrinting() {
    PrintJob::CancelPrinting();
    curtain->stopProgress();
    printing = false;
}

// The print images are freed before the intro screen is shown.
void PrintWizard::BackToIntro() {
    CardPrint::ReleasePrintImages();
    ShowScreen(PrintIntroScreenId);
}

// Runs from backTimer, which Load starts after a failed test print at start 1.
void PrintWizard::backAfterFailedTest() {
    backTimer.stop();
    // The screen change that showed the wizard ends first.
    while (Navigator::instance().PreviousScreen) {
        // Each pass handles events for at most 2 ms, until the navigator's PreviousScreen is null.
        QCoreApplication::processEvents(QEventLoop::AllEvents, timer1Ms);
    }
    BackToIntro();
}

void PrintWizard::tell(int text) {
    // The text is preceded by a blank line and the box has only an OK button.
    Dialogs::current().messageBox(lineBreak + Texts::at(text), Dialogs::Ok, QString());
}

void PrintWizard::keyPressEvent(QKeyEvent* event) {
    // Only a bare Escape is handled here; other keys go to Screen. Escape is ignored while
    // disabled, loading, or busy with something other than a print. With the panel hidden it acts
    // as Cancel; otherwise it stops the print.
    if (event->key() != Qt::Key_Escape || event->modifiers() != Qt::NoModifier) {
        Screen::keyPressEvent(event);
        return;
    }
    if (!isEnabled() || isLoading() || (isBusy() && !printing)) {
        return;
    }
    setBusy(true);
    if (progressPanel->isHidden()) {
        act(Cancel);
    } else {
        cancelPrinting();
    }
}

bool PrintWizard::focusNextPrevChild(bool next) {
    // Under the curtain only the print's Cancel and Escape act; Tab must not reach the steps'
    // controls that a click cannot reach either.
    if (curtain->isVisible()) {
        // Reporting the move as done keeps focus where it is.
        return true;
    }
    return Screen::focusNextPrevChild(next);
}

bool PrintWizard::QueryUnload() {
    // After confirmation, the program ends at once when nothing is printing. During a print the
    // close is refused and the print cancelled; TestPrint and PrintCardsNow then see quitRequested
    // and switch to the end screen.
    if (!ConfirmQuit()) {
        return false;
    }
    if (!printing) {
        Navigator::instance().EndProgram();
        return true;
    }
    // The print routine sees the request when it stops, and ends the program.
    quitRequested = true;
    cancelPrinting();
    return false;
}

void PrintWizard::closeEvent(QCloseEvent* event) {
    Screen::closeEvent(event);
    // Unlike the intro screen, an accepted close clears progress ownership whoever holds it, and
    // forgets the path taken.
    if (event->isAccepted()) {
        history.clear();
        Navigator::instance().ProgressOwner = nullptr;
    }
}

void PrintWizard::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The same cached background that the intro screen and the curtain draw.
    painter.drawPixmap(0, 0, PrintArt::background(size()));
}
