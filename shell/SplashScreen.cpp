/*
 * Shows a frameless splash window that paints the splash picture and a version label, then hands
 * over after a single-shot timer, a click or a key. Load turns the busy cursor on and starts the
 * timer; HandOver picks the next screen from card recovery or the current card file and calls
 * ShowScreen.
 */
#include "shell/SplashScreen.h"

#include "card/CardReader.h"
#include "card/CardRecovery.h"
#include "core/AppState.h"
#include "core/Texts.h"
#include "core/Twips.h"
#include "shell/BusyCursor.h"
#include "shell/HandlerGuard.h"
#include "shell/Navigator.h"
#include "shell/SplashPicture.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

SplashScreen::SplashScreen() : Screen(SplashScreenId, 7410, 5805, 0), version(new QLabel(this)) {
    // Replaces every flag the Screen constructor set, so no title bar or buttons remain.
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground, false);
    version->setGeometry(Twips::rect(4980, 5415, 2295, 255));
    version->setAlignment(Qt::AlignCenter);
    version->setAttribute(Qt::WA_TranslucentBackground);
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(9);
    version->setFont(font);
    timer.setSingleShot(true);
    timer.setInterval(HandOverMs);
    connect(&timer, &QTimer::timeout, this, &SplashScreen::HandOver);
}

QString SplashScreen::VersionText() {
    // E.g. major 2 and minor 5 give the table text, a space and 2.5.
    return Texts::at(2003) + QLatin1Char(' ') + QString::number(TESSALY_VERSION_MAJOR) +
           QLatin1Char('.') + QString::number(TESSALY_VERSION_MINOR);
}

void SplashScreen::Load() {
    BusyCursorOn();
    version->setText(VersionText());
    timer.start();
}

void SplashScreen::mousePressEvent(QMouseEvent*) {
    HandOver();
}

void SplashScreen::keyPressEvent(QKeyEvent* event) {
    // The keyboard's way to skip the wait that a click skips.
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
    // Escape hands over here and never reaches Screen's Cancel handling.
    case Qt::Key_Escape:
        HandOver();
        return;
    default:
        Screen::keyPressEvent(event);
    }
}

void SplashScreen::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(rect(), SplashPicture::picture(size()));
}

void SplashScreen::HandOver() {
    // Stopping the timer first keeps a click and a later timeout from handing over twice; done
    // guards the rest.
    timer.stop();
    if (done) {
        return;
    }
    done = true;
    HandlerGuard::inSystemBox()
        .onError([this] {
            // Clearing done after a failure lets a later click or key try again.
            done = false;
            BusyCursorOff();
        })
        .run([] {
            int target = WelcomeScreenId;
            Navigator& navigator = Navigator::instance();
            CardRecovery* recovery = CardRecovery::current();
            // An accepted restore goes straight to the editor and skips the card file.
            if (recovery && recovery->OfferRestore()) {
                // The restored card is in the model already, photo settings included.
                target = CreationScreenId;
            } else if (!App().CurrentCardFile.isEmpty()) {
                // A nonzero result goes to the welcome screen through miLoadProblems; zero reads
                // the objects and tells the editor to take photo settings from the file, screen()
                // making either screen if needed.
                const int problem = ReadCardHeader();
                if (problem != 0) {
                    if (Screen* welcome = navigator.screen(WelcomeScreenId)) {
                        welcome->setProperty("miLoadProblems", problem);
                    }
                } else {
                    ReadCardObjects();
                    if (Screen* editor = navigator.screen(CreationScreenId)) {
                        editor->setProperty("GetPhotoStuffFromFile", true);
                    }
                    target = CreationScreenId;
                }
            }
            ShowScreen(target);
        });
}
