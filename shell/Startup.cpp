/*
 * Runs start-up once per process. A later copy only hands its joined command line to the first
 * copy and stops. The first copy claims any card recovery and then, under a busy cursor, sets up
 * fonts, the model and the catalogue in a fixed order. It then reads the command line and opens
 * the splash screen.
 */
#include "shell/Startup.h"

#include "card/AppModel.h"
#include "card/CardRecovery.h"
#include "catalogue/DataManager.h"
#include "core/AppState.h"
#include "core/Media.h"
#include "core/Settings.h"
#include "core/Texts.h"
#include "platform/Dialogs.h"
#include "platform/FontSystem.h"
#include "platform/SingleInstance.h"
#include "shell/BusyCursor.h"
#include "shell/Navigator.h"

#include <QApplication>
#include <QWidget>

namespace {

// Brings the program's window forward when a later start asks for it.
void comeForward() {
    const QString prefix = Texts::at(2001);
    // The first visible top-level window whose title starts with text 2001 wins; showNormal also
    // restores it from a minimised state.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->windowTitle().startsWith(prefix)) {
            window->showNormal();
            window->raise();
            window->activateWindow();
            return;
        }
    }
}

} // namespace

bool Startup::Run(const QStringList& arguments, SingleInstance& instance) {
    QString title = Texts::at(2001);
    title.chop(3);
    App().ApplicationTitle = title;

    const QString commandLine = arguments.join(QLatin1Char(' '));
    // The claim comes first, so a second copy changes nothing before it passes its command line on
    // and returns false.
    if (!instance.claim()) {
        instance.activateFirst(commandLine);
        return false;
    }
    QObject::connect(&instance, &SingleInstance::activationRequested, &instance,
                     [] { comeForward(); });
    if (CardRecovery* recovery = CardRecovery::current()) {
        recovery->Claim();
    }

    BusyCursorOn();
    // The family list is taken before InstallFonts runs, so it records the families as they were
    // before the program's own fonts were added.
    LoadFontFamilies();
    App().LineEndMarker = QChar(31);
    InstallFonts();
    // CreateModel must come before CheckCatalogue, which dereferences the data manager made there,
    // and before RegisterHelpFile, which uses the application drive set there. The command line
    // must be read before the splash screen opens.
    CreateModel();
    CheckCatalogue();
    RegisterHelpFile();
    ReadCommandLine(commandLine);
    ShowScreen(SplashScreenId);
    return true;
}

void Startup::ReadCommandLine(const QString& commandLine) {
    // The whole command line is matched without regard to case, so bmp stores BMP. Any other
    // non-empty text is taken as a card path and kept only when that file is found.
    const QString upper = commandLine.toUpper();
    if (upper == QLatin1String("BMP") || upper == QLatin1String("JPG")) {
        App().PrintToFileFormat = upper;
    } else if (upper == QLatin1String("_DEBUG_")) {
        App().DebugMode = true;
    } else if (!commandLine.isEmpty()) {
        if (CheckForFile(commandLine, false) == FileFound) {
            App().CurrentCardFile = commandLine;
        }
    }
}

void Startup::LoadFontFamilies() {
    App().FontFamilies = FontSystem::families();
}

void Startup::InstallFonts() {
    FontSystem::installProgramFonts();
}

void Startup::RegisterHelpFile() {
    WriteSetting(QStringLiteral("Help"), App().ApplicationDrive,
                 QStringLiteral("Software/Microsoft/Windows"), QStringLiteral("Quillon.hlp"));
}

void Startup::CheckCatalogue() {
    DataManager& catalogue = *Model().dataManager;
    if (!catalogue.IsReadable()) {
        Dialogs::current().messageBox(Texts::at(2007) + QStringLiteral("\r\n") +
                                          catalogue.CatalogueFile(),
                                      Dialogs::Ok, QString());
    }
}

void Startup::CreateModel() {
    App().ApplicationDrive = ResolveApplicationDrive();
    Model().pictureObjects = std::make_shared<PictureObjects>();
    Model().dataManager =
        std::make_unique<DataManager>(DataManager::DefaultCatalogueFile(), App().ApplicationDrive);
}
