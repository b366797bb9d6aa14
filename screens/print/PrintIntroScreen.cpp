/*
 * Lays out, in twips, the screen between the editor and the print wizard. A card-paper picture
 * sits behind three previews of the card snapshot, with two instruction labels and five navigation
 * buttons. Load sizes the previews from the snapshot's proportions and repaints the paper to fit
 * them. The buttons lead back to the editor, to help, to the printer set-up, or into the wizard
 * for a test print or for printing cards. Screen changes run inside the HandlerGuard system box.
 */
#include "screens/print/PrintIntroScreen.h"

#include "core/AppState.h"
#include "core/Texts.h"
#include "core/Twips.h"
#include "platform/Dialogs.h"
#include "printing/PrintState.h"
#include "printing/PrinterAlignment.h"
#include "screens/print/PreviewBox.h"
#include "screens/print/PrintArt.h"
#include "shell/BusyCursor.h"
#include "shell/ComicFont.h"
#include "shell/HandlerGuard.h"
#include "shell/Navigator.h"
#include "shell/PictureButton.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPainter>
#include <cmath>

namespace {

// The window's size in twips, passed to Screen.
constexpr int windowWidth = 9510;
constexpr int windowHeight = 6825;
constexpr int buttonWidth = 1050;
constexpr int buttonHeight = 630;

struct NavButton {
    int left, top, cell;
};
// Button 0 goes back to the editor, 1 opens help, 2 the printer set-up, 3 the test print and 4
// card printing, as the constructor connects them. cell is the picture index Load gives each one.
constexpr NavButton navButtons[] = {
    {360, 6180, 24}, {1660, 6180, 0}, {2960, 6180, 10}, {7080, 2760, 29}, {7080, 5160, 27}};

// The sheet of card paper: Letter, at the scale at which a 7-inch card is as wide as a preview,
// with the first card's cell 3/4 inch from its left and 1/4 inch from its top.
constexpr double twipsPerInch = PrintIntroScreen::PreviewWidth / 7.0;
// twipsPerInch is 3315 / 7 ≈ 473.57. The paper therefore lies at about (485, 587) and measures
// 4025 by 5209 twips.
const QRect paperPlace(
    static_cast<int>(std::lround(PrintIntroScreen::PreviewLeft - 0.75 * twipsPerInch)),
    static_cast<int>(std::lround(PrintIntroScreen::PreviewTops[0] - 0.25 * twipsPerInch)),
    static_cast<int>(std::lround(8.5 * twipsPerInch)),
    static_cast<int>(std::lround(11 * twipsPerInch)));

// The card paper's proportions stand in for a card that left no snapshot.
constexpr double cardPaperRatio = 3.5 / 7.0;

// Wrapping labels, centred from the top, in the 12-point comic font; place is in twips.
QLabel* instructionLabel(QWidget* parent, const QRect& place) {
    auto* label = new QLabel(parent);
    label->setGeometry(Twips::rect(place.x(), place.y(), place.width(), place.height()));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setFont(ComicFont(12));
    label->setStyleSheet(QStringLiteral("color: #2B1F4D"));
    return label;
}

} // namespace

PrintIntroScreen::PrintIntroScreen()
    : Screen(PrintIntroScreenId, windowWidth, windowHeight, 608), paper(new QLabel(this)),
      instructions(instructionLabel(this, QRect(5900, 720, 3300, 1950))),
      instructions2(instructionLabel(this, QRect(5900, 4290, 3300, 780))) {
    paper->setObjectName(QStringLiteral("ImagePaper"));
    paper->setGeometry(
        Twips::rect(paperPlace.x(), paperPlace.y(), paperPlace.width(), paperPlace.height()));
    paper->setScaledContents(true);
    instructions->setObjectName(QStringLiteral("LabelInstructions"));
    instructions2->setObjectName(QStringLiteral("lblInst2"));
    for (int i = 0; i < 3; ++i) {
        auto* preview = new PreviewBox(this);
        preview->setObjectName(QStringLiteral("picPreview%1").arg(i));
        previews.append(preview);
    }
    for (int i = 0; i < 5; ++i) {
        auto* button = new PictureButton(this);
        button->setObjectName(QStringLiteral("ImageNavButton%1").arg(i));
        button->setGeometry(
            Twips::rect(navButtons[i].left, navButtons[i].top, buttonWidth, buttonHeight));
        buttons.append(button);
    }
    connect(buttons[0], &PictureButton::clicked, this, &PrintIntroScreen::backToEditor);
    connect(buttons[1], &PictureButton::clicked, this, &PrintIntroScreen::showHelp);
    connect(buttons[2], &PictureButton::clicked, this, &PrintIntroScreen::printerSetup);
    connect(buttons[3], &PictureButton::clicked, this, &PrintIntroScreen::printTest);
    connect(buttons[4], &PictureButton::clicked, this, &PrintIntroScreen::printCards);
}

// Everything is placed and filled while the screen is marked as loading. The paper's picture
// depends on where placePreviews puts the previews.
void PrintIntroScreen::Load() {
    setLoading(true);
    placePreviews();
    instructions->setText(Texts::at(601));
    instructions2->setText(Texts::at(602));
    for (int i = 0; i < 5; ++i) {
        buttons[i]->setCell(navButtons[i].cell);
    }
    show();
    setLoading(false);
}

// The previews take the snapshot's height-to-width ratio, or 3.5 / 7 when the snapshot is empty. A
// 700 by 350 snapshot gives previews of 3315 by 1658 twips, since 1657.5 rounds to even.
void PrintIntroScreen::placePreviews() {
    const QImage& snapshot = Printing().CardSnapshot;
    const double ratio = snapshot.width() > 0 && snapshot.height() > 0
                             ? double(snapshot.height()) / snapshot.width()
                             : cardPaperRatio;
    const int heightTwips = static_cast<int>(std::nearbyint(PreviewWidth * ratio));
    QVector<QRect> cells;
    for (int i = 0; i < 3; ++i) {
        PreviewBox* preview = previews[i];
        preview->setGeometry(Twips::rect(PreviewLeft, PreviewTops[i], PreviewWidth, heightTwips));
        preview->setSnapshot(snapshot);
        // Each cell is a preview's pixel rectangle moved into the paper label's coordinates, so
        // the perforations frame the previews.
        cells.append(preview->geometry().translated(-paper->pos()));
    }
    paper->setPixmap(PrintArt::paperSheet(paper->size(), cells));
    // Keeps the paper behind the previews and the other controls.
    paper->lower();
}

// Cancel takes the same way as the button back to the editor.
void PrintIntroScreen::CancelRequested() {
    backToEditor();
}

void PrintIntroScreen::backToEditor() {
    HandlerGuard::inSystemBox().run([] {
        BusyCursorOn();
        ShowScreen(CreationScreenId);
    });
}

void PrintIntroScreen::showHelp() {
    Dialogs::current().showHelp(App().ApplicationDrive + QStringLiteral("/Quillon.hlp"),
                                HelpContext);
}

void PrintIntroScreen::printerSetup() {
    // Whatever goes wrong in the set-up leaves this screen as it was.
    try {
        // Only std::exception and its subclasses are caught here.
        PrinterAlignment::DisplayPrint();
    } catch (const std::exception&) {
    }
}

void PrintIntroScreen::printTest() {
    // Set before the wizard opens, because its test print submits only while KeepPrinting holds.
    Printing().KeepPrinting = true;
    showWizard(1);
}

void PrintIntroScreen::printCards() {
    showWizard(0);
}

// Passes 1 for the test print or 0 for printing cards. The value is set only when the navigator
// already has the wizard screen.
void PrintIntroScreen::showWizard(int whereToStart) {
    HandlerGuard::inSystemBox().run([whereToStart] {
        if (Screen* wizard = Navigator::instance().screen(PrintWizardId)) {
            wizard->setProperty("WhereToStart", whereToStart);
        }
        ShowScreen(PrintWizardId);
    });
}

void PrintIntroScreen::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(0, 0, PrintArt::background(size()));
}

// Only an accepted close clears the navigator's progress owner, and only when that owner is still
// this screen.
void PrintIntroScreen::closeEvent(QCloseEvent* event) {
    Screen::closeEvent(event);
    if (event->isAccepted() && Navigator::instance().ProgressOwner == this) {
        Navigator::instance().ProgressOwner = nullptr;
    }
}
