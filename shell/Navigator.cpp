/*
 * Keeps a single Navigator that builds screens through registered factories, switches the current
 * screen and ends the program. ShowScreen keeps a fixed order: the old screen is disabled, the new
 * one loaded, shown, enabled and activated, and only then is the old one hidden and unloaded. A
 * screen flagged unloaded is rebuilt by its factory the next time it is asked for. reset deletes
 * every screen and forgets the factories.
 */
#include "shell/Navigator.h"

#include "core/Texts.h"
#include "platform/Dialogs.h"
#include "shell/BusyCursor.h"
#include "shell/ProgressDisplay.h"
#include "shell/Screen.h"
#include "shell/UIWindow.h"

#include <QApplication>

Navigator& Navigator::instance() {
    static Navigator navigator;
    return navigator;
}

void Navigator::registerScreen(int id, const Factory& factory) {
    factories.insert(id, factory);
}

Screen* Navigator::screen(int id) {
    // operator[] adds a null entry for an id never asked for; a null or unloaded entry is replaced
    // by a fresh screen from the factory, or by null when no factory is registered.
    QPointer<Screen>& existing = screens[id];
    if (existing.isNull() || existing->property("unloaded").toBool()) {
        const auto factory = factories.constFind(id);
        existing = factory == factories.constEnd() ? nullptr : (*factory)();
    }
    return existing.data();
}

void Navigator::ShowScreen(int id) {
    PreviousScreen = CurrentScreen;
    BusyCursorOn();
    // An id outside SplashScreenId..UIWindowId, or a factory that returns null, leaves
    // CurrentScreen unchanged, so sameScreen is true and the current screen is neither hidden nor
    // unloaded.
    if (id >= SplashScreenId && id <= UIWindowId) {
        if (Screen* target = screen(id)) {
            CurrentScreen = target;
        }
    }
    const bool sameScreen = PreviousScreen == CurrentScreen;
    if (PreviousScreen && !sameScreen) {
        PreviousScreen->setEnabled(false);
    }
    if (id != EndProgramId && CurrentScreen) {
        CurrentScreen->LoadScreen();
        CurrentScreen->show();
        CurrentScreen->setEnabled(true);
        // The keyboard moves on with the user, also where no window manager hands it over.
        CurrentScreen->activateWindow();
    }
    if (PreviousScreen) {
        if (!sameScreen) {
            PreviousScreen->hide();
        }
        // The design and creation screens are displayed only after the old screen has been hidden.
        if ((id == DesignScreenId || id == CreationScreenId) && CurrentScreen) {
            CurrentScreen->Display();
        }
        if (!sameScreen) {
            PreviousScreen->setProperty("unloaded", true);
            PreviousScreen->Unload();
        }
        PreviousScreen = nullptr;
    }
    // Lets pending show and paint events run before the hourglass goes.
    QCoreApplication::processEvents();
    BusyCursorOff();
    if (id == EndProgramId) {
        EndProgram();
    }
}

void Navigator::EndProgram() {
    ending = true;
    for (const QPointer<Screen>& existing : std::as_const(screens)) {
        if (existing) {
            existing->setProperty("unloaded", true);
            existing->Unload();
        }
    }
    CurrentScreen = nullptr;
    // An end handler, when one is set, replaces leaving the event loop.
    if (endHandler) {
        endHandler();
    } else {
        QCoreApplication::exit(0);
    }
}

void Navigator::reset() {
    for (const QPointer<Screen>& existing : std::as_const(screens)) {
        delete existing.data();
    }
    screens.clear();
    factories.clear();
    CurrentScreen = nullptr;
    PreviousScreen = nullptr;
    ProgressOwner = nullptr;
    endHandler = nullptr;
    ending = false;
}

void ShowScreen(int id) {
    Navigator::instance().ShowScreen(id);
}

bool ConfirmQuit() {
    return Dialogs::current().messageBox(Texts::at(2004), 52, Texts::at(2005)) == 6;
}

void PrepareForm(QWidget* screen) {
    screen->setWindowTitle(Texts::at(2001) + screen->windowTitle());
    screen->setWindowIcon(UIWindow::icon());
}

void ShowProgress(int percent) {
    Screen* owner = Navigator::instance().ProgressOwner;
    // Progress is dropped when no screen owns it or the owner has no display.
    if (owner == nullptr) {
        return;
    }
    if (ProgressDisplay* display = owner->progressDisplay()) {
        display->setPercent(percent);
    }
}
