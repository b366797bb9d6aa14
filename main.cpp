#include "card/AppModel.h"
#include "card/CardRecovery.h"
#include "core/InterfaceScale.h"
#include "platform/CupsPrintEngine.h"
#include "platform/Registry.h"
#include "platform/ScreenProbe.h"
#include "platform/SingleInstance.h"
#include "screens/editor/CreationScreen.h"
#include "screens/print/PrintIntroScreen.h"
#include "screens/print/PrintWizard.h"
#include "screens/selection/DesignScreen.h"
#include "screens/selection/OccasionScreen.h"
#include "screens/welcome/WelcomeScreen.h"
#include "shell/Navigator.h"
#include "shell/ShellDialogs.h"
#include "shell/SplashScreen.h"
#include "shell/Startup.h"

#include <QApplication>

namespace {

// Qt reads its scale factor when the application object is made, so it is chosen before that.
void chooseScale(int argc, char** argv) {
    const InterfaceScale::Environment environment = InterfaceScale::Environment::current();
    const QSize available =
        InterfaceScale::needsScreen(environment) ? ScreenProbe::availableSize(argc, argv) : QSize();
    if (const std::optional<double> factor = InterfaceScale::factor(available, environment)) {
        qputenv("QT_SCALE_FACTOR", QByteArray::number(*factor));
    }
}

void registerScreens(Navigator& navigator) {
    navigator.registerScreen(SplashScreenId, [] { return new SplashScreen; });
    navigator.registerScreen(WelcomeScreenId, [] { return new WelcomeScreen; });
    navigator.registerScreen(OccasionScreenId, [] { return new OccasionScreen; });
    navigator.registerScreen(DesignScreenId, [] { return new DesignScreen; });
    navigator.registerScreen(CreationScreenId, [] { return new CreationScreen; });
    navigator.registerScreen(PrintIntroScreenId, [] { return new PrintIntroScreen; });
    navigator.registerScreen(PrintWizardId, [] { return new PrintWizard; });
}

} // namespace

int main(int argc, char** argv) {
    chooseScale(argc, argv);
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tessaly"));
    // Ties the windows to the launcher entry, whose icon and name the desktop shows for them.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.varno.Tessaly"));
    QApplication::setQuitOnLastWindowClosed(false);

    Registry registry(Registry::defaultPath());
    Registry::setCurrent(&registry);
    ShellDialogs dialogs;
    Dialogs::setCurrent(&dialogs);
    CupsPrintEngine printEngine;
    PrintEngine::setCurrent(&printEngine);
    CardRecovery recovery(CardRecovery::DefaultFolder());
    CardRecovery::setCurrent(&recovery);

    registerScreens(Navigator::instance());
    SingleInstance instance;
    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();
    if (!Startup::Run(arguments, instance)) {
        return 0;
    }
    const int result = QApplication::exec();
    // A run that ends normally has settled its card; only a crash leaves a copy behind.
    recovery.Closed();
    // The catalogue's database connection must close while the application still exists.
    Model().dataManager.reset();
    return result;
}
