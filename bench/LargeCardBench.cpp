// Opening a large card in the editor: 200 pieces of clip art and a 50-megapixel photo, from the
// card file to the end of the editor's loading (frame, palette, objects, the photo decoded and
// composed into the hole). Reports the peak memory of the whole run as peak_MB. Uses the catalogue
// and disc the build puts beside the programs. Goals: under 1 s, and under 600 MB.

#include "card/AppModel.h"
#include "card/CardReader.h"
#include "core/AppState.h"
#include "platform/ScriptedDialogs.h"
#include "screens/editor/CreationScreen.h"
#include "shell/Navigator.h"
#include "shell/Screen.h"
#include "tests/common/LargeCard.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

namespace {

class PlainScreen : public Screen {
public:
    explicit PlainScreen(int id) : Screen(id, 9510, 6825, 0) {}
};

double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void OpenLargeCardInEditor(benchmark::State& state) {
    ScriptedDialogs dialogs;
    Dialogs::setCurrent(&dialogs);
    const QString disc = QCoreApplication::applicationDirPath() + QStringLiteral("/disc");
    App().ApplicationDrive = disc;
    Model().dataManager = std::make_unique<DataManager>(DataManager::DefaultCatalogueFile(), disc);
    QTemporaryDir folder;
    const QString photo = folder.filePath(QStringLiteral("large.jpg"));
    const QString card = folder.filePath(QStringLiteral("large.ocd"));
    if (!LargeCard::WriteJpeg(photo, {8660, 5774}) || !LargeCard::WriteCard(card, photo, 200)) {
        state.SkipWithError("the large card could not be written");
        return;
    }
    Navigator& navigator = Navigator::instance();
    navigator.registerScreen(CreationScreenId, [] { return new CreationScreen; });
    navigator.registerScreen(WelcomeScreenId, [] { return new PlainScreen(WelcomeScreenId); });
    for (auto _ : state) {
        state.PauseTiming();
        ShowScreen(WelcomeScreenId);
        state.ResumeTiming();
        App().CurrentCardFile = card;
        if (ReadCardHeader() != CardProblem::None || !ReadCardObjects()) {
            state.SkipWithError("the large card could not be read");
            break;
        }
        navigator.screen(CreationScreenId)->setProperty("GetPhotoStuffFromFile", true);
        ShowScreen(CreationScreenId);
    }
    state.counters["peak_MB"] = peakMegabytes();
    if (!dialogs.asked.empty()) {
        state.SkipWithError(qPrintable(QStringLiteral("asked: ") + dialogs.asked.front().text));
    }
    navigator.reset();
}
BENCHMARK(OpenLargeCardInEditor)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
