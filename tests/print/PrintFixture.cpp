#include "tests/print/PrintFixture.h"

#include "core/AppState.h"
#include "core/Settings.h"
#include "platform/FontSystem.h"
#include "printing/PrintState.h"
#include "screens/print/PrintIntroScreen.h"
#include "screens/print/PrintWizard.h"
#include "shell/BusyCursor.h"
#include "shell/Navigator.h"

#include <QAccessibleInterface>
#include <QCoreApplication>
#include <QMetaEnum>
#include <QTest>
#include <functional>

namespace {

const QString printingSection = QStringLiteral("..Printing");

bool isNamedControl(QAccessible::Role role) {
    switch (role) {
    case QAccessible::Button:
    case QAccessible::RadioButton:
    case QAccessible::EditableText:
    case QAccessible::SpinBox:
        return true;
    default:
        return false;
    }
}

void collect(QAccessibleInterface* node, QVector<NamedControl>& found) {
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface* child = node->child(i);
        if (child == nullptr || child->state().invisible) {
            continue;
        }
        if (isNamedControl(child->role())) {
            found.append({child->text(QAccessible::Name), child->role()});
        } else {
            collect(child, found);
        }
    }
}

} // namespace

void PrintTo(const NamedControl& control, std::ostream* out) {
    *out << '{' << control.name.toStdString() << ", "
         << QMetaEnum::fromType<QAccessible::Role>().valueToKey(control.role) << '}';
}

void PrintScreensTest::SetUp() {
    FontSystem::installSubstitutes();
    PrintEngine::setCurrent(&engine);
    savedDrive = App().ApplicationDrive;
    App().ApplicationDrive = env.path(QStringLiteral("disc"));
    PrintState& state = Printing();
    state.KeepPrinting = false;
    state.NumberOfCopies = 1;
    state.CardSnapshot = QImage(140, 70, QImage::Format_RGB32);
    state.CardSnapshot.fill(Qt::darkCyan);

    Navigator& navigator = Navigator::instance();
    navigator.reset();
    useRealIntro();
    useRealWizard();
    useRecording(CreationScreenId);
    navigator.setEndHandler([this] { ++ends; });
}

void PrintScreensTest::TearDown() {
    Navigator::instance().reset();
    flushDeletes();
    PrintEngine::setCurrent(nullptr);
    Printing().CardSnapshot = QImage();
    Printing().KeepPrinting = false;
    App().ApplicationDrive = savedDrive;
    BusyCursorOff();
}

void PrintScreensTest::useRealIntro() {
    Navigator::instance().registerScreen(PrintIntroScreenId, [] { return new PrintIntroScreen; });
}

void PrintScreensTest::useRealWizard() {
    Navigator::instance().registerScreen(PrintWizardId, [] { return new PrintWizard; });
}

void PrintScreensTest::useRecording(int id) {
    Navigator::instance().registerScreen(id, [id] { return new RecordingScreen(id); });
}

PrintIntroScreen* PrintScreensTest::showIntro() {
    ShowScreen(PrintIntroScreenId);
    return qobject_cast<PrintIntroScreen*>(Navigator::instance().CurrentScreen.data());
}

PrintWizard* PrintScreensTest::showWizard(int whereToStart) {
    Navigator::instance().screen(PrintWizardId)->setProperty("WhereToStart", whereToStart);
    if (whereToStart == 1) {
        Printing().KeepPrinting = true;
    }
    ShowScreen(PrintWizardId);
    return qobject_cast<PrintWizard*>(Navigator::instance().CurrentScreen.data());
}

int PrintScreensTest::currentId() {
    const Screen* current = Navigator::instance().CurrentScreen;
    return current ? current->screenId() : 0;
}

void PrintScreensTest::flushDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void PrintScreensTest::click(QWidget* widget) {
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

void PrintScreensTest::click(QWidget* widget, const QPoint& at) {
    QWidget* target = widget->childAt(at);
    if (target == nullptr) {
        target = widget;
    }
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(widget, at));
}

QVector<NamedControl> PrintScreensTest::namedControls(QWidget* window) {
    QVector<NamedControl> found;
    collect(QAccessible::queryAccessibleInterface(window), found);
    return found;
}

void PrintScreensTest::writePrinting(const QString& name, const QString& value) {
    WriteSetting(name, value, printingSection);
}

QString PrintScreensTest::readPrinting(const QString& name) const {
    return ReadSetting(name, QStringLiteral("(none)"), printingSection);
}
