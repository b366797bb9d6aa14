#include "core/Settings.h"
#include "platform/CupsPrintEngine.h"
#include "platform/Registry.h"
#include "printing/PrintJob.h"
#include "printing/PrintState.h"
#include "printing/SilentFeedback.h"

#include <QFileInfo>
#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// A print-size card with a photo's worth of detail, so the PDF's picture costs what a real one
// does.
QImage detailedCard() {
    QImage card(2100, 1050, QImage::Format_RGB32);
    QRandomGenerator random(11);
    for (int y = 0; y < card.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(card.scanLine(y));
        for (int x = 0; x < card.width(); ++x) {
            line[x] = qRgb((x / 8 + random.bounded(24)) % 256, (y / 4 + random.bounded(24)) % 256,
                           random.bounded(256));
        }
    }
    return card;
}

// Ten pages of cards rendered to PDF and spooled to the file destination, through the whole
// print job: set-up, submission, the wait until the job is done.
void TenPagesRenderedAndSpooled(benchmark::State& state) {
    QTemporaryDir folder;
    Registry registry(folder.filePath(QStringLiteral("registry.json")));
    Registry::setCurrent(&registry);
    const QString target = folder.filePath(QStringLiteral("cards.pdf"));
    WriteSetting(QStringLiteral("Printer"), target, QStringLiteral("..Printing"));
    CupsPrintEngine engine;
    PrintEngine::setCurrent(&engine);
    SilentFeedback feedback;
    const QImage card = detailedCard();
    Printing().NumberOfCopies = 10;
    for (auto _ : state) {
        if (!PrintJob::SubmitPrintJob(card, feedback)) {
            state.SkipWithError("the print failed");
            break;
        }
    }
    state.counters["pdf_bytes"] = static_cast<double>(QFileInfo(target).size());
    PrintEngine::setCurrent(nullptr);
    Registry::setCurrent(nullptr);
}
BENCHMARK(TenPagesRenderedAndSpooled)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
