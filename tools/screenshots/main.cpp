// Shows the program's screens off the screen and saves them as the pictures that software
// centres show of the program:
//   screenshots DISC CATALOGUE OUTDIR
// writes OUTDIR/welcome.png (the main menu) and OUTDIR/editor.png (a sample card in the editor).

#include "card/AppModel.h"
#include "card/CardReader.h"
#include "core/AppState.h"
#include "platform/Clock.h"
#include "platform/Registry.h"
#include "platform/ScriptedDialogs.h"
#include "screens/editor/CreationScreen.h"
#include "screens/welcome/WelcomeScreen.h"
#include "shell/Navigator.h"
#include "shell/Screen.h"
#include "shell/Startup.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <cstdio>

namespace {

bool grabCurrentScreen(const QString& file) {
    QApplication::processEvents();
    Screen* screen = Navigator::instance().CurrentScreen;
    if (screen == nullptr || !screen->grab().save(file)) {
        std::fprintf(stderr, "screenshots: cannot write %s\n", qUtf8Printable(file));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() != 4) {
        std::fputs("usage: screenshots DISC CATALOGUE OUTDIR\n", stderr);
        return 1;
    }
    const QString disc = arguments[1];
    const QDir out(arguments[3]);
    if (!out.mkpath(QStringLiteral("."))) {
        return 1;
    }

    // The user's settings stay untouched, nobody is asked anything and nothing waits.
    QTemporaryDir scratch;
    Registry registry(scratch.filePath(QStringLiteral("registry.json")));
    Registry::setCurrent(&registry);
    ScriptedDialogs unattended;
    unattended.echoToStandardError = true;
    Dialogs::setCurrent(&unattended);
    ManualClock noWaiting;
    Clock::setCurrent(&noWaiting);

    Startup::LoadFontFamilies();
    Startup::InstallFonts();
    App().ApplicationDrive = disc;
    Model().pictureObjects = std::make_shared<PictureObjects>();
    Model().dataManager = std::make_unique<DataManager>(arguments[2], disc);
    Navigator& navigator = Navigator::instance();
    navigator.registerScreen(WelcomeScreenId, [] { return new WelcomeScreen; });
    navigator.registerScreen(CreationScreenId, [] { return new CreationScreen; });

    ShowScreen(WelcomeScreenId);
    if (!grabCurrentScreen(out.filePath(QStringLiteral("welcome.png")))) {
        return 1;
    }

    App().CurrentCardFile = disc + QStringLiteral("/SamplePictureCards/Beach Wedding.ocd");
    const int problem = ReadCardHeader();
    if (problem != 0 || !ReadCardObjects()) {
        std::fprintf(stderr, "screenshots: cannot read %s (%d)\n",
                     qUtf8Printable(App().CurrentCardFile), problem);
        return 1;
    }
    navigator.screen(CreationScreenId)->setProperty("GetPhotoStuffFromFile", true);
    ShowScreen(CreationScreenId);
    const bool grabbed = grabCurrentScreen(out.filePath(QStringLiteral("editor.png")));
    navigator.reset();
    // The catalogue's database connection has to close while the application still exists.
    Model().dataManager.reset();
    return grabbed ? 0 : 1;
}
