/*
 * Builds and runs the welcome menu. The constructor lays out picture buttons and caption labels
 * from twip positions, and Load fills the captions, reports problems left by a card load and shows
 * the window. Each button's clicked signal leads to one handler; opening a card, starting the
 * demonstration and exiting hand over through ShowScreen or a blocking process. While visible, the
 * About panel (Picture1) takes Enter and Tab, and Exit and a second About do nothing.
 * PicturePleaseWait is kept off the window and is moved into view only while the demonstration
 * runs.
 */
#include "screens/welcome/WelcomeScreen.h"

#include "card/CardReader.h"
#include "card/FileSaveDialog.h"
#include "catalogue/DataManager.h"
#include "core/AppState.h"
#include "core/Texts.h"
#include "core/Twips.h"
#include "platform/Dialogs.h"
#include "platform/ProcessRunner.h"
#include "screens/welcome/WelcomeArt.h"
#include "shell/BusyCursor.h"
#include "shell/BusyScope.h"
#include "shell/ComicFont.h"
#include "shell/HandlerGuard.h"
#include "shell/Navigator.h"
#include "shell/PictureButton.h"
#include "shell/SplashScreen.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace {

// The window's size in twips, also used in Load to mirror the About button against the Exit
// button.
constexpr int windowWidth = 7305;
constexpr int windowHeight = 5025;
// The Please Wait picture's top while the demonstration runs; seeWhatYouCanDoClicked compares the
// label's y with it to tell whether a run is already under way.
constexpr int pleaseWaitTop = 2610;

// Captions ignore the mouse, so a click on a caption reaches whatever widget lies beneath it.
QLabel* makeLabel(QWidget* parent, int left, int top, int width, int height, const QFont& font) {
    auto* label = new QLabel(parent);
    label->setGeometry(Twips::rect(left, top, width, height));
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setWordWrap(true);
    label->setFont(font);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

// Every big button is 1815 by 975 twips; paint is called twice at the button's pixel size, once
// for the normal look and once, with pressed true, for the pressed look.
PictureButton* makeBigButton(QWidget* parent, int left, int top,
                             QPixmap (*paint)(const QSize&, bool)) {
    auto* button = new PictureButton(parent);
    button->setGeometry(Twips::rect(left, top, 1815, 975));
    button->setPictures(paint(button->size(), false), paint(button->size(), true));
    return button;
}

} // namespace

// VersionNumber is created as a child of Picture1, so it relies on Picture1 being declared, and so
// built, before it; as a child it moves, shows and hides with the About panel.
WelcomeScreen::WelcomeScreen()
    : Screen(WelcomeScreenId, windowWidth, windowHeight, 1005),
      CreateNewCard(makeBigButton(this, 1170, 1200, WelcomeArt::newCardButton)),
      OpenCard(makeBigButton(this, 4380, 1200, WelcomeArt::openCardButton)),
      SeeWhatYouCanDo(makeBigButton(this, 2760, 3000, WelcomeArt::showButton)),
      ImageExitButton(new PictureButton(this)), ImageAboutButton(new PictureButton(this)),
      PicturePleaseWait(new QLabel(this)), Picture1(new PictureButton(this)),
      VersionNumber(new QLabel(Picture1)),
      WelcomeText(makeLabel(this, 840, 330, 5415, 735, ComicFont(12))),
      CreateNewCardText(makeLabel(this, 1260, 2190, 1575, 825, ComicFont(12))),
      OpenExistingCardText(makeLabel(this, 4100, 2220, 2500, 825, ComicFont(12))),
      SeeWhatYouCanDoText(makeLabel(this, 2760, 4050, 1900, 700, ComicFont(12))),
      cmdTakeTab(new QPushButton(this)) {
    // The welcome line is centred vertically as well as across; the other captions keep the top
    // alignment makeLabel gives.
    WelcomeText->setAlignment(Qt::AlignCenter);
    ImageExitButton->setGeometry(Twips::rect(5640, 4080, 1215, 615));
    ImageAboutButton->setGeometry(Twips::rect(450, 4080, 1215, 615));

    // Its picture is painted once at the label's pixel size; afterwards only its position changes.
    PicturePleaseWait->resize(Twips::size(1920, 1560));
    PicturePleaseWait->setPixmap(WelcomeArt::pleaseWait(PicturePleaseWait->size()));

    // The panel is a button with the same picture for both looks, so pressing it shows no change
    // and its click only closes it; it starts hidden.
    Picture1->resize(Twips::size(6840, 4545));
    const QPixmap about = WelcomeArt::aboutPanel(Picture1->size());
    Picture1->setPictures(about, about);
    Picture1->setAccessibleName(WelcomeArt::aboutTitle());
    Picture1->setAccessibleDescription(WelcomeArt::aboutText());
    Picture1->hide();
    VersionNumber->setAttribute(Qt::WA_TransparentForMouseEvents);
    // In the panel's own coordinates, since the label is the panel's child.
    VersionNumber->move(Twips::point(3750, 1350));
    QFont versionFont(QStringLiteral("MS Sans Serif"));
    versionFont.setPointSizeF(8.25);
    versionFont.setBold(true);
    VersionNumber->setFont(versionFont);
    VersionNumber->setStyleSheet(QStringLiteral("color: white"));

    // Clicking this button, like clicking the panel, closes About; Load parks it just off the
    // window's left edge.
    cmdTakeTab->setDefault(true);
    cmdTakeTab->setAccessibleName(QStringLiteral("Close About"));
    // Out of sight, it has no place in the Tab chain; the window's key handler takes Enter.
    cmdTakeTab->setFocusPolicy(Qt::NoFocus);
    cmdTakeTab->resize(10, 10);
    // One second after the demonstration ends, the picture is moved to (-3000, -2760) twips; its y
    // then no longer matches pleaseWaitTop, so the demonstration button works again.
    Timer1.setSingleShot(true);
    Timer1.setInterval(1000);
    connect(&Timer1, &QTimer::timeout, this, [this] {
        PicturePleaseWait->move(Twips::point(-3000, -2760));
        Timer1.stop();
    });

    connect(CreateNewCard, &PictureButton::clicked, this, &WelcomeScreen::createNewCardClicked);
    connect(OpenCard, &PictureButton::clicked, this, &WelcomeScreen::openCardClicked);
    connect(SeeWhatYouCanDo, &PictureButton::clicked, this, &WelcomeScreen::seeWhatYouCanDoClicked);
    connect(ImageAboutButton, &PictureButton::clicked, this, &WelcomeScreen::aboutClicked);
    connect(ImageExitButton, &PictureButton::clicked, this, &WelcomeScreen::exitClicked);
    connect(cmdTakeTab, &QPushButton::clicked, this, &WelcomeScreen::hideAbout);
    connect(Picture1, &PictureButton::clicked, this, &WelcomeScreen::hideAbout);
}

void WelcomeScreen::Load() {
    // The Please Wait picture is parked off the window, and cmdTakeTab, 10 pixels wide, lands at x
    // = -20, ending 10 pixels before the left edge.
    PicturePleaseWait->move(Twips::point(-2000, -2000));
    cmdTakeTab->move(-cmdTakeTab->width() - 10, 0);
    setBusy(false);

    // The captions are set on every Load, before the big buttons take them as accessible names
    // below.
    WelcomeText->setText(Texts::at(1001));
    CreateNewCardText->setText(Texts::at(1002));
    OpenExistingCardText->setText(Texts::at(1003));
    SeeWhatYouCanDoText->setText(Texts::at(1004));
    // The big buttons are named by the captions beneath them.
    CreateNewCard->setAccessibleName(CreateNewCardText->text());
    OpenCard->setAccessibleName(OpenExistingCardText->text());
    SeeWhatYouCanDo->setAccessibleName(SeeWhatYouCanDoText->text());
    ImageExitButton->setCell(50);
    ImageAboutButton->setCell(5);
    // The About button mirrors the Exit button.
    const int exitRight = windowWidth - (5640 + 1215);
    ImageAboutButton->move(Twips::point(exitRight, 4080));

    // The window is shown before any load-problem message, so the box appears over the menu.
    show();
    // A problem code is reported only when a card file is still recorded as current and the code
    // is non-zero; both are then reset so the next Load does not report it again.
    if (!App().CurrentCardFile.isEmpty()) {
        if (miLoadProblems != 0) {
            Dialogs::current().messageBox(CardProblemMessage(miLoadProblems), 0, QString());
        }
    }
    App().CurrentCardFile.clear();
    miLoadProblems = 0;
    VersionNumber->setText(SplashScreen::VersionText());
    VersionNumber->adjustSize();
}

// The background is cached in a function-static pixmap shared by every WelcomeScreen and repainted
// only when the window's logical size changes; the first call always paints, as a null pixmap's
// size is 0 by 0.
void WelcomeScreen::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    static QPixmap background;
    if (background.deviceIndependentSize() != size()) {
        background = WelcomeArt::background(size());
    }
    painter.drawPixmap(0, 0, background);
}

// Enter closes the About panel while it shows; any other key, and Enter without the panel, goes to
// Screen's own handling.
void WelcomeScreen::keyPressEvent(QKeyEvent* event) {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        Picture1->isVisible()) {
        hideAbout();
        return;
    }
    Screen::keyPressEvent(event);
}

bool WelcomeScreen::focusNextPrevChild(bool next) {
    // The About panel covers the menu: Tab stays on it, as a click cannot pass it either.
    if (Picture1->isVisible()) {
        // Returning true tells Qt the focus move is handled, so it does not walk the Tab chain.
        Picture1->setFocus(Qt::TabFocusReason);
        return true;
    }
    return Screen::focusNextPrevChild(next);
}

// Ignored while the screen is busy, as it is during openCardClicked.
void WelcomeScreen::createNewCardClicked() {
    if (isBusy()) {
        return;
    }
    ShowScreen(OccasionScreenId);
}

void WelcomeScreen::openCardClicked() {
    if (isBusy()) {
        return;
    }
    // The busy flag stays raised for the whole handler, so a second click on a big button returns
    // early; the scope lowers it on every way out unless keepRaised is called.
    BusyScope busy({busyFlag()});
    bool opened = false;
    // Errors thrown while loading are caught by the guard and shown in the system's plain message
    // box, and the handler then goes on to the cursor clean-up below.
    HandlerGuard::inSystemBox().run([this, &opened] {
        // Reset for each attempt, so a cancelled or failed open leaves no code from an earlier
        // load.
        miLoadProblems = 0;
        if (!FileSaveDialog::DisplayLoad()) {
            return;
        }
        // A non-zero header code is shown at once and the objects are not read; the editor is
        // shown only when ReadCardObjects succeeds.
        const int code = ReadCardHeader();
        if (code != 0) {
            Dialogs::current().messageBox(CardProblemMessage(code), 0, QString());
        } else if (ReadCardObjects()) {
            // The editor is fetched, or built, through the Navigator before ShowScreen, so its
            // GetPhotoStuffFromFile property is set before it loads.
            if (Screen* editor = Navigator::instance().screen(CreationScreenId)) {
                editor->setProperty("GetPhotoStuffFromFile", true);
            }
            ShowScreen(CreationScreenId);
            opened = true;
        }
    });
    if (opened) {
        // The editor has taken over.
        busy.keepRaised();
        return;
    }
    // Reached on cancel, failure or error; BusyCursorOff removes every override cursor at once.
    BusyCursorOff();
}

void WelcomeScreen::seeWhatYouCanDoClicked() {
    // A second click while the Please Wait picture still stands at pleaseWaitTop is ignored; the
    // constant goes through Twips::toPixels to be compared with the label's y.
    if (PicturePleaseWait->y() == Twips::toPixels(pleaseWaitTop)) {
        return;
    }
    PicturePleaseWait->move(Twips::point(2670, pleaseWaitTop));
    // raise puts the picture above the big buttons, and repaint paints it at once, because the
    // blocking call below keeps the event loop from running.
    PicturePleaseWait->raise();
    repaint();
    // The demonstration reads the same disc and catalogue as the program.
    WaitForProcessToEnd(App().ApplicationDrive + QStringLiteral("/What you can do/vimble"),
                        {QStringLiteral("--disc"), App().ApplicationDrive,
                         QStringLiteral("--catalogue"), DataManager::DefaultCatalogueFile()});
    Timer1.start();
    // Takes the keyboard back to this window once the other program has ended.
    activateWindow();
    setFocus();
    setBusy(false);
}

void WelcomeScreen::WaitForProcessToEnd(const QString& command, const QStringList& arguments) {
    // A false result from runAndWait is shown as text 1409 followed by the place name, under the
    // caption System Error.
    if (!ProcessRunner::runAndWait(command, arguments)) {
        Dialogs::current().messageBox(Texts::at(1409) +
                                          QStringLiteral(" Utilities:WaitForProcessToEnd"),
                                      0, QStringLiteral("System Error"));
    }
}

void WelcomeScreen::aboutClicked() {
    if (Picture1->isVisible()) {
        return;
    }
    // Raised above the screen's other widgets, so the panel covers the menu.
    Picture1->move(Twips::point(240, 240));
    Picture1->raise();
    VersionNumber->show();
    Picture1->show();
    // Focus moves into the panel only when the About button held the keyboard focus.
    if (ImageAboutButton->hasFocus()) {
        Picture1->setFocus(Qt::TabFocusReason);
    }
}

void WelcomeScreen::hideAbout() {
    // Read before hiding, since hiding the panel takes the focus from it; focus returns to the
    // About button only if the panel had it.
    const bool hadFocus = Picture1->hasFocus();
    Picture1->hide();
    if (hadFocus) {
        ImageAboutButton->setFocus(Qt::TabFocusReason);
    }
}

void WelcomeScreen::exitClicked() {
    if (Picture1->isVisible()) {
        return;
    }
    // The hourglass shows while the question is asked; only a result of 6 ends the program, and
    // any other answer clears the cursor and stays on the menu.
    BusyCursorOn();
    if (Dialogs::current().messageBox(Texts::at(1006), 4, Texts::at(2001)) == 6) {
        ShowScreen(EndProgramId);
        return;
    }
    BusyCursorOff();
}
