/*
 * Builds a small disc for the occasion and style screen tests, and puts the shared application
 * state back afterwards. SetUp points the application drive at a temporary disc folder that holds
 * the help file, and registers two real selection screens and two RecordingScreens with the
 * navigator. Tests fill rows with addOccasions and addStyle and must then call openCatalogue,
 * which writes rows to the catalogue file once and installs the DataManager. TearDown resets the
 * navigator, delivers pending deferred deletions, and only then drops the catalogue and restores
 * the saved drive and dialogs.
 */
#include "tests/selection/SelectionFixture.h"

#include "card/AppModel.h"
#include "core/AppState.h"
#include "platform/FontSystem.h"
#include "screens/selection/DesignScreen.h"
#include "screens/selection/OccasionScreen.h"
#include "shell/BusyCursor.h"
#include "shell/Navigator.h"
#include "tools/disc-builder/CatalogueWriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QTest>

namespace {

// One code per frame picture of a style. In addStyle, indices 0–2 are drawn landscape and 3–5
// portrait. Each code prefixes both the frame row id and the bitmap file name.
const QStringList frameCodes = {"F1", "F2", "F3", "F5", "F6", "F7"};

} // namespace

void SelectionTest::SetUp() {
    FontSystem::installSubstitutes();
    Dialogs::setCurrent(&dialogs);
    discRoot = env.path(QStringLiteral("disc"));
    QDir().mkpath(discRoot);
    env.writeFile(QStringLiteral("disc/Quillon.hlp"), "help");
    catalogueFile = env.path(QStringLiteral("Tessaly.db"));
    // App() is shared by every test in the process, so the drive is saved here for TearDown to
    // restore.
    savedDrive = App().ApplicationDrive;
    App().ApplicationDrive = discRoot;
    App().CurrentCardFile.clear();

    Navigator& navigator = Navigator::instance();
    // The navigator is a singleton that outlives each test, so it is reset before this test's
    // screens are registered.
    navigator.reset();
    navigator.registerScreen(OccasionScreenId, [] { return new OccasionScreen; });
    navigator.registerScreen(DesignScreenId, [] { return new DesignScreen; });
    // The welcome and creation screens are only ever reached, never examined, so each is a
    // RecordingScreen that counts its displays. id is captured by value because the lambda
    // outlives the loop.
    for (int id : {WelcomeScreenId, CreationScreenId}) {
        navigator.registerScreen(id, [id] { return new RecordingScreen(id); });
    }
    // ends counts each call of the navigator's end handler.
    navigator.setEndHandler([this] { ++ends; });
}

void SelectionTest::TearDown() {
    Navigator::instance().reset();
    flushDeletes();
    // Drops the catalogue and starts a new card, so the next test's Model() begins empty.
    Model().dataManager.reset();
    Model().BeginNewCard();
    App().ApplicationDrive = savedDrive;
    App().CurrentCardFile.clear();
    BusyCursorOff();
    // Hands dialogs back to env's own scripted dialogs, which SetUp had replaced with the hooked
    // ones.
    Dialogs::setCurrent(&env.dialogs);
}

void SelectionTest::addOccasions(int count) {
    for (int i = 0; i < count; ++i) {
        rows.occasions.append({QStringLiteral("O%1").arg(i), QStringLiteral("Occasion %1").arg(i)});
    }
}

QString SelectionTest::addStyle(const QString& occasionId, const QString& name,
                                const QColor& colour) {
    // Style ids number from one in the order they are added, across all occasions: the first style
    // is S1 and the second is S2.
    const QString id = QStringLiteral("S%1").arg(rows.styles.size() + 1);
    // true marks the style visible, and the last field lists its single occasion.
    rows.styles.append({id, name, true, {occasionId}});
    for (int frame = 0; frame < frameCodes.size(); ++frame) {
        // Frames 0–2 (F1–F3) are 20x10 pixels and frames 3–5 (F5–F7) are 10x20.
        const bool portrait = frame >= 3;
        QImage picture(portrait ? 10 : 20, portrait ? 20 : 10, QImage::Format_RGB32);
        picture.fill(colour);
        // Each frame of a style differs, so a test can tell which picture a thumbnail holds.
        picture.setPixelColor(0, 0, QColor(frame * 40, frame * 40, frame * 40));
        const QString file = frameFile(id, frame);
        QDir().mkpath(QFileInfo(file).absolutePath());
        picture.save(file, "BMP");
        // The row id joins code and style, so frame 0 of S2 is F1S2. The row stores the
        // disc-relative backslash path, while the bitmap itself is written under
        // discRoot/Graphics.
        rows.frames.append({frameCodes[frame] + id, id, framePath(id, frame)});
    }
    return id;
}

QString SelectionTest::framePath(const QString& styleId, int frame) const {
    // %1 appears twice. For style S2 and frame 1 this gives \Frames\S2\F2S2s.bmp.
    return QStringLiteral("\\Frames\\%1\\%2%1s.bmp").arg(styleId, frameCodes[frame]);
}

QString SelectionTest::frameFile(const QString& styleId, int frame) const {
    // The same name as framePath, but as a real file, for example
    // <discRoot>/Graphics/Frames/S2/F2S2s.bmp.
    return discRoot +
           QStringLiteral("/Graphics/Frames/%1/%2%1s.bmp").arg(styleId, frameCodes[frame]);
}

void SelectionTest::openCatalogue() {
    QString error;
    // ASSERT_TRUE in a void helper returns only from this helper. A failed write therefore skips
    // installing the DataManager, and the calling test goes on unless it checks HasFatalFailure.
    ASSERT_TRUE(WriteCatalogue(catalogueFile, rows, &error)) << error.toStdString();
    Model().dataManager = std::make_unique<DataManager>(catalogueFile, discRoot);
}

void SelectionTest::show(int id) {
    ShowScreen(id);
}

int SelectionTest::currentId() {
    const Screen* current = Navigator::instance().CurrentScreen;
    // 0 when no screen is current.
    return current ? current->screenId() : 0;
}

OccasionScreen* SelectionTest::occasionScreen() {
    // qobject_cast gives null when no screen is shown or the current one is of another type.
    return qobject_cast<OccasionScreen*>(Navigator::instance().CurrentScreen.data());
}

DesignScreen* SelectionTest::designScreen() {
    return qobject_cast<DesignScreen*>(Navigator::instance().CurrentScreen.data());
}

RecordingScreen* SelectionTest::recording(int id) {
    Screen* current = Navigator::instance().CurrentScreen.data();
    // The static_cast holds only for ids that SetUp registered with RecordingScreen, namely the
    // welcome and creation ids.
    return current && current->screenId() == id ? static_cast<RecordingScreen*>(current) : nullptr;
}

// Processes events between checks for up to 5000 ms. Returns whether the screen became current in
// that time.
bool SelectionTest::waitForScreen(int id) {
    // Lets the screens' own short timers fire; nothing here waits on the test's clock.
    return QTest::qWaitFor([id] { return currentId() == id; }, 5000);
}

void SelectionTest::flushDeletes() {
    // Delivers every pending deleteLater now, instead of on some later event-loop pass.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

namespace {

QWidget* widgetAt(QWidget* window, const QPoint& pos, QPoint* local) {
    // childAt finds the visible child at pos in window coordinates. When nothing is there, the
    // window itself takes the click.
    QWidget* target = window->childAt(pos);
    if (target == nullptr) {
        target = window;
    }
    *local = target->mapFrom(window, pos);
    return target;
}

} // namespace

void SelectionTest::clickAt(QWidget* window, const QPoint& pos) {
    QPoint local;
    QWidget* target = widgetAt(window, pos, &local);
    // No modifiers. The position is in the target's own coordinates.
    QTest::mouseClick(target, Qt::LeftButton, {}, local);
}

void SelectionTest::doubleClickAt(QWidget* window, const QPoint& pos) {
    QPoint local;
    QWidget* target = widgetAt(window, pos, &local);
    QTest::mouseDClick(target, Qt::LeftButton, {}, local);
}
