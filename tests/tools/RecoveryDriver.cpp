// Runs the program's start-up, splash and editor as the program does, with scripted answers,
// so that a test can change a card, kill this process and start it again. The program itself
// takes no input from another process under the offscreen platform; this driver makes the
// change through the editor's own handlers instead.
//
//   recovery-driver edit CARD      opens CARD, deletes its first object, says "changed" and
//                                  runs until it is killed
//   recovery-driver reopen ANSWER  starts with ANSWER (6 Yes, 7 No) to every question, prints
//                                  what the editor holds as JSON and ends normally
#include "card/AppModel.h"
#include "card/CardRecovery.h"
#include "core/AppState.h"
#include "platform/Registry.h"
#include "platform/ScriptedDialogs.h"
#include "platform/SingleInstance.h"
#include "screens/editor/CreationScreen.h"
#include "screens/welcome/WelcomeScreen.h"
#include "shell/Navigator.h"
#include "shell/SplashScreen.h"
#include "shell/Startup.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <QTimer>
#include <cstdio>

namespace {

// Short, so that the test waits only a moment for the copy.
constexpr int recoveryDelayMs = 100;

QJsonObject report(const ScriptedDialogs& dialogs) {
    QJsonArray questions;
    for (const ScriptedDialogs::Asked& asked : dialogs.asked) {
        questions.append(QJsonObject{{QStringLiteral("text"), asked.text},
                                     {QStringLiteral("buttons"), asked.buttons}});
    }
    QJsonArray objects;
    for (const PictureObjects::Pointer& object : *Model().pictureObjects) {
        objects.append(
            QJsonObject{{QStringLiteral("type"), object->PictureType},
                        {QStringLiteral("source"), object->Source},
                        {QStringLiteral("text"),
                         object->Text ? object->Text->toList().join(QLatin1Char('|')) : QString()},
                        {QStringLiteral("left"), object->Left},
                        {QStringLiteral("top"), object->Top},
                        {QStringLiteral("width"), object->Width},
                        {QStringLiteral("height"), object->Height}});
    }
    const PhotoManager noPhoto;
    const PhotoManager& photo = Model().photoManager ? *Model().photoManager : noPhoto;
    const Screen* screen = Navigator::instance().CurrentScreen;
    return {{QStringLiteral("questions"), questions},
            {QStringLiteral("screen"), screen ? screen->screenId() : 0},
            {QStringLiteral("cardFile"), App().CurrentCardFile},
            {QStringLiteral("saved"), Model().dataManager->SavedSinceChange()},
            {QStringLiteral("objects"), objects},
            {QStringLiteral("photo"), photo.PhotoInProcess},
            {QStringLiteral("brightness"), photo.Brightness},
            {QStringLiteral("contrast"), photo.Contrast},
            {QStringLiteral("rotation"), photo.RotationFactor},
            {QStringLiteral("zoom"), photo.ZoomFactor},
            {QStringLiteral("hOffset"), photo.ViewableBitmapLeft},
            {QStringLiteral("vOffset"), photo.ViewableBitmapTop}};
}

void say(const QByteArray& line) {
    std::fputs(line.constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tessaly"));
    QApplication::setQuitOnLastWindowClosed(false);
    const QStringList arguments = QApplication::arguments();
    const bool edit = arguments.size() == 3 && arguments[1] == QLatin1String("edit");
    const bool reopen = arguments.size() == 3 && arguments[1] == QLatin1String("reopen");
    if (!edit && !reopen) {
        return 2;
    }

    Registry registry(Registry::defaultPath());
    Registry::setCurrent(&registry);
    ScriptedDialogs dialogs;
    if (reopen) {
        dialogs.messageAnswers.push_back(arguments[2].toInt());
    }
    Dialogs::setCurrent(&dialogs);
    CardRecovery recovery(CardRecovery::DefaultFolder(), recoveryDelayMs);
    CardRecovery::setCurrent(&recovery);

    Navigator& navigator = Navigator::instance();
    navigator.registerScreen(SplashScreenId, [] { return new SplashScreen; });
    navigator.registerScreen(WelcomeScreenId, [] { return new WelcomeScreen; });
    navigator.registerScreen(CreationScreenId, [] { return new CreationScreen; });
    SingleInstance instance;
    if (!Startup::Run(edit ? QStringList{arguments[2]} : QStringList(), instance)) {
        return 3;
    }
    // The splash hands over at a click instead of after its wait.
    QTest::mouseClick(navigator.screen(SplashScreenId), Qt::LeftButton);

    if (edit) {
        auto* editor = qobject_cast<CreationScreen*>(navigator.CurrentScreen.data());
        if (!editor) {
            return 4;
        }
        editor->SelectArt(1);
        editor->DeleteSelectedArt(true);
        say("changed");
        return QApplication::exec();
    }
    say(QJsonDocument(report(dialogs)).toJson(QJsonDocument::Compact));
    QTimer::singleShot(0, [] { ShowScreen(EndProgramId); });
    const int result = QApplication::exec();
    recovery.Closed();
    // The catalogue's database connection must close while the application still exists.
    Model().dataManager.reset();
    return result;
}
