#include "card/AppModel.h"
#include "screens/editor/ArtView.h"
#include "screens/editor/ThumbHandle.h"
#include "tests/editor/CardSideFake.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

// The card side of the editor with one piece of clip art selected, at 1500, 900.
struct PointerScene {
    PointerScene() {
        Model().pictureObjects = std::make_shared<PictureObjects>();
        Model().pictureObjects->Add(1, PictureObject::ArtObject, 0, 0, 2400, 1800, false, 0, 1500,
                                    900, 0, 1200, 900, nullptr, 0, nullptr, QString(), 0, 0);
        art = editor.card->createArt(1);
        QImage picture(160, 120, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        painter.setBrush(QColor(0xD0, 0x30, 0x60));
        painter.drawEllipse(picture.rect().adjusted(4, 4, -4, -4));
        painter.end();
        art->control().setImage(picture);
        art->moveTo(1500, 900, 1200, 900);
        art->show();
        editor.SelectArt(1);
        QCoreApplication::processEvents();
    }

    static void send(QWidget* view, QEvent::Type type, QPoint at, Qt::MouseButtons held) {
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, QPointF(at), QPointF(view->mapToGlobal(at)), button, held,
                          Qt::NoModifier);
        QApplication::sendEvent(view, &event);
    }

    // Moves the held pointer to and fro over view, each move painted before the next.
    static void moveToAndFro(benchmark::State& state, QWidget* view, QPoint from) {
        int step = 0;
        for (auto _ : state) {
            step = (step + 1) % 40;
            send(view, QEvent::MouseMove, from + QPoint(step, step / 2), Qt::LeftButton);
            QCoreApplication::processEvents();
        }
    }

    CardSideFake editor;
    ArtView* art = nullptr;
};

void PointerMoveWhileDraggingAnObject(benchmark::State& state) {
    PointerScene scene;
    PointerScene::send(scene.art, QEvent::MouseButtonPress, {20, 20}, Qt::LeftButton);
    PointerScene::moveToAndFro(state, scene.art, {20, 20});
    PointerScene::send(scene.art, QEvent::MouseButtonRelease, {20, 20}, Qt::NoButton);
}
BENCHMARK(PointerMoveWhileDraggingAnObject)->Unit(benchmark::kMicrosecond);

void PointerMoveWhileResizing(benchmark::State& state) {
    PointerScene scene;
    ThumbHandle* corner = scene.editor.art.picThumb(3);
    PointerScene::send(corner, QEvent::MouseButtonPress, {3, 3}, Qt::LeftButton);
    PointerScene::moveToAndFro(state, corner, {3, 3});
    PointerScene::send(corner, QEvent::MouseButtonRelease, {3, 3}, Qt::NoButton);
}
BENCHMARK(PointerMoveWhileResizing)->Unit(benchmark::kMicrosecond);

} // namespace
