// Opening the editor on a card of 20 clip-art objects, from the editor's creation to the end of
// its loading (the frame, the frame style's palette, the objects): what a user waits for after
// choosing a frame or opening a card. Uses the catalogue and disc the build puts beside the
// programs. Goal: under 150 ms.

#include "card/AppModel.h"
#include "core/AppState.h"
#include "screens/editor/CreationScreen.h"
#include "shell/Navigator.h"
#include "shell/Screen.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace {

constexpr int objectCount = 20;

class PlainScreen : public Screen {
public:
    explicit PlainScreen(int id) : Screen(id, 9510, 6825, 0) {}
};

// A card of the first occasion's first style with objectCount pieces of its clip art.
void makeCard() {
    Model().BeginNewCard();
    DataManager& catalogue = *Model().dataManager;
    catalogue.setCurrentOccasionIndex(0);
    catalogue.setCurrentStyleIndex(0);
    catalogue.setTheTemplate(0);
    const QStringList art = catalogue.TheSelectedArt();
    for (int i = 0; i < objectCount; ++i) {
        Model().pictureObjects->Add(static_cast<qint16>(i), PictureObject::ArtObject, 0, 0, 1200,
                                    900, false, 0, 150 * i, 100 * (i % 10), 0, 900, 700, nullptr, 0,
                                    nullptr, art.at(i % art.size()), 0, 12);
    }
}

void LoadCardInEditor(benchmark::State& state) {
    const QString disc = QCoreApplication::applicationDirPath() + QStringLiteral("/disc");
    App().ApplicationDrive = disc;
    Model().dataManager = std::make_unique<DataManager>(DataManager::DefaultCatalogueFile(), disc);
    Navigator& navigator = Navigator::instance();
    navigator.registerScreen(CreationScreenId, [] { return new CreationScreen; });
    navigator.registerScreen(WelcomeScreenId, [] { return new PlainScreen(WelcomeScreenId); });
    for (auto _ : state) {
        state.PauseTiming();
        ShowScreen(WelcomeScreenId);
        makeCard();
        state.ResumeTiming();
        ShowScreen(CreationScreenId);
    }
    navigator.reset();
}
BENCHMARK(LoadCardInEditor)->Unit(benchmark::kMillisecond);

} // namespace
