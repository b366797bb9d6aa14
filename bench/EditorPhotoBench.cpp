// The photo in the frame's hole on the built disc: inserting a 24-megapixel JPEG until the card
// is composed (goal: under 250 ms), one brightness step at zoom 10 and at zoom 40 (goals: 4 ms
// and 15 ms), and one pointer move while dragging the photo (goal: 4 ms).

#include "card/AppModel.h"
#include "core/AppState.h"
#include "platform/Registry.h"
#include "platform/ScriptedDialogs.h"
#include "screens/editor/AdjustBox.h"
#include "screens/editor/CardCanvas.h"
#include "screens/editor/CreationScreen.h"
#include "screens/editor/HoleOverlay.h"
#include "screens/editor/PhotoComposer.h"
#include "screens/editor/PhotoTools.h"
#include "shell/Navigator.h"
#include "shell/Screen.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cmath>

namespace {

class PlainScreen : public Screen {
public:
    explicit PlainScreen(int id) : Screen(id, 9510, 6825, 0) {}
};

// A camera-sized photo with detail everywhere, as a JPEG in folder.
QString cameraPhoto(const QTemporaryDir& folder) {
    QImage image(6000, 4000, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            line[x] = qRgb((x / 7 + y / 3) % 256, (x * y / 97) % 256, (x ^ y) % 256);
        }
    }
    const QString path = folder.filePath(QStringLiteral("camera.jpg"));
    image.save(path, "JPEG", 90);
    return path;
}

// The editor on the built disc with its own settings and scripted dialogs.
class PhotoScene {
public:
    PhotoScene()
        : registry(folder.filePath(QStringLiteral("registry.json"))),
          previousRegistry(&Registry::current()), previousDialogs(&Dialogs::current()) {
        Registry::setCurrent(&registry);
        Dialogs::setCurrent(&dialogs);
        const QString disc = QCoreApplication::applicationDirPath() + QStringLiteral("/disc");
        App().ApplicationDrive = disc;
        Model().dataManager =
            std::make_unique<DataManager>(DataManager::DefaultCatalogueFile(), disc);
        Navigator& navigator = Navigator::instance();
        navigator.registerScreen(CreationScreenId, [] { return new CreationScreen; });
        navigator.registerScreen(WelcomeScreenId, [] { return new PlainScreen(WelcomeScreenId); });
        Model().BeginNewCard();
        DataManager& catalogue = *Model().dataManager;
        catalogue.setCurrentOccasionIndex(0);
        catalogue.setCurrentStyleIndex(0);
        catalogue.setTheTemplate(0);
        ShowScreen(CreationScreenId);
        editor = qobject_cast<CreationScreen*>(navigator.screen(CreationScreenId));
        photo = cameraPhoto(folder);
    }
    ~PhotoScene() {
        Navigator::instance().reset();
        Model().dataManager.reset();
        Registry::setCurrent(previousRegistry);
        Dialogs::setCurrent(previousDialogs);
    }

    void insert() {
        dialogs.fileAnswers.push_back(photo);
        editor->PressTaskButton(0);
    }

    QTemporaryDir folder;
    Registry registry;
    ScriptedDialogs dialogs;
    Registry* previousRegistry;
    Dialogs* previousDialogs;
    CreationScreen* editor = nullptr;
    QString photo;
};

void InsertCameraPhoto(benchmark::State& state) {
    PhotoScene scene;
    for (auto _ : state) {
        scene.insert();
    }
    state.counters["megapixels"] = 24;
}
BENCHMARK(InsertCameraPhoto)->Unit(benchmark::kMillisecond);

void BrightnessStep(benchmark::State& state) {
    PhotoScene scene;
    scene.insert();
    scene.editor->PressTaskButton(1);
    Model().photoManager->ZoomFactor = static_cast<qint16>(state.range(0));
    scene.editor->photo().ApplyPhotoAdjustments(false);
    AdjustBox* box = scene.editor->photoTools().txtAdjust[0];
    int step = 0;
    for (auto _ : state) {
        step = (step + 1) % 2;
        box->setText(QString::number(step));
    }
}
BENCHMARK(BrightnessStep)->Arg(10)->Arg(40)->Unit(benchmark::kMillisecond);

void send(QWidget* view, QEvent::Type type, QPoint at, Qt::MouseButtons held) {
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(at), QPointF(view->mapToGlobal(at)), button, held,
                      Qt::NoModifier);
    QApplication::sendEvent(view, &event);
}

void PhotoDragStep(benchmark::State& state) {
    PhotoScene scene;
    scene.insert();
    HoleOverlay* overlay = scene.editor->canvas().lblInvisible();
    const QPoint from = overlay->rect().center();
    send(overlay, QEvent::MouseButtonPress, from, Qt::LeftButton);
    int step = 0;
    for (auto _ : state) {
        step = (step + 1) % 20;
        send(overlay, QEvent::MouseMove, from + QPoint(step, step / 2), Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    send(overlay, QEvent::MouseButtonRelease, from, Qt::NoButton);
}
BENCHMARK(PhotoDragStep)->Unit(benchmark::kMillisecond);

} // namespace
