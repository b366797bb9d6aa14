#include "tools/tessaly-card/CardSheetPrint.h"

#include "platform/Clock.h"
#include "platform/CupsPrintEngine.h"
#include "printing/PrintJob.h"
#include "printing/PrintState.h"
#include "printing/PrinterAlignment.h"
#include "printing/SilentFeedback.h"

#include <QFileInfo>
#include <cstdio>

namespace {

constexpr int exitDone = 0;
constexpr int exitPrintFailed = 4;
constexpr qint64 busyPatienceMs = 30000;
constexpr int mostCopies = 999;
constexpr int widestNudge = 99;

// The CUPS engine with the command line's destination and alignment in place of the settings',
// which gives a printer that stays busy up.
class CommandLineEngine : public CupsPrintEngine {
public:
    CommandLineEngine(const CardSheetPrint::Options& options,
                      const PrinterAlignment::Alignment& stored)
        : options(options), stored(stored) {}

    bool gaveUp = false;

    void SetXNudge(qint16) override {
        CupsPrintEngine::SetXNudge(options.horizontalNudge.value_or(stored.horizontalNudge));
    }
    void SetYNudge(qint16) override {
        CupsPrintEngine::SetYNudge(options.verticalNudge.value_or(stored.verticalNudge));
    }
    void setDestination(const QString&) override {
        CupsPrintEngine::setDestination(options.destination);
    }
    void setScaleCorrection(double, double) override {
        CupsPrintEngine::setScaleCorrection(stored.horizontalScale, stored.verticalScale);
    }
    qint32 orvPrintDreamora(const QImage& image) override {
        const qint32 result = CupsPrintEngine::orvPrintDreamora(image);
        if (result != Busy) {
            return result;
        }
        Clock& clock = Clock::current();
        if (!busySince) {
            busySince = clock.elapsedMs();
        } else if (clock.elapsedMs() - *busySince >= busyPatienceMs) {
            gaveUp = true;
            PrintJob::CancelPrinting();
        }
        return result;
    }

private:
    const CardSheetPrint::Options& options;
    PrinterAlignment::Alignment stored;
    std::optional<qint64> busySince;
};

std::optional<int> wholeNumber(const QString& text, int lowest, int highest) {
    bool number = false;
    const int value = text.toInt(&number);
    if (!number || value < lowest || value > highest) {
        return std::nullopt;
    }
    return value;
}

} // namespace

bool CardSheetPrint::TakeOptions(QStringList& arguments, Options& options, QString* error) {
    const QStringList names = {QStringLiteral("--pdf"), QStringLiteral("--printer"),
                               QStringLiteral("--copies"), QStringLiteral("--hnudge"),
                               QStringLiteral("--vnudge")};
    for (qsizetype i = 0; i < arguments.size();) {
        const QString name = arguments.at(i);
        if (!names.contains(name)) {
            ++i;
            continue;
        }
        if (i + 1 >= arguments.size()) {
            *error = name + QStringLiteral(" needs a value");
            return false;
        }
        const QString value = arguments.at(i + 1);
        arguments.remove(i, 2);
        options.given = true;
        if (name == QLatin1String("--pdf") || name == QLatin1String("--printer")) {
            if (!options.destination.isEmpty()) {
                *error = QStringLiteral("print takes one of --pdf and --printer");
                return false;
            }
            const bool file = name == QLatin1String("--pdf");
            // Queue names never hold "/"; a file's path always does.
            if (value.isEmpty() || (!file && value.contains(QLatin1Char('/')))) {
                *error = name + QStringLiteral(" needs a ") +
                         (file ? QStringLiteral("file") : QStringLiteral("queue"));
                return false;
            }
            options.destination = file ? QFileInfo(value).absoluteFilePath() : value;
            continue;
        }
        const bool copies = name == QLatin1String("--copies");
        const auto number = copies ? wholeNumber(value, 1, mostCopies)
                                   : wholeNumber(value, -widestNudge, widestNudge);
        if (!number) {
            *error = copies
                         ? QStringLiteral("--copies takes 1 to %1").arg(mostCopies)
                         : name + QStringLiteral(" takes -%1 to %1 (1/32 inch)").arg(widestNudge);
            return false;
        }
        if (copies) {
            options.copies = static_cast<qint16>(*number);
        } else {
            (name == QLatin1String("--hnudge") ? options.horizontalNudge : options.verticalNudge) =
                static_cast<qint16>(*number);
        }
    }
    return true;
}

QString CardSheetPrint::Usage() {
    return QStringLiteral(
        "print   prints the card on sheets of card paper (three cards a Letter page) to a CUPS\n"
        "        queue or into a PDF file, and returns once the job is complete:\n"
        "        --pdf OUT | --printer QUEUE   where the sheets go (one of them)\n"
        "        --copies N                    pages (1 to 999, default 1)\n"
        "        --hnudge H, --vnudge V        move every card by 1/32 inch, right and down\n"
        "                                      (default: the destination's stored alignment)\n");
}

int CardSheetPrint::Print(const QImage& card, const Options& options) {
    CommandLineEngine engine(options, PrinterAlignment::AlignmentOf(options.destination));
    PrintEngine::setCurrent(&engine);
    PrintState& state = Printing();
    state.NumberOfCopies = options.copies;
    SilentFeedback feedback;
    const bool printed = PrintJob::SubmitPrintJob(card, feedback);
    PrintEngine::setCurrent(nullptr);
    if (printed) {
        return exitDone;
    }
    if (engine.gaveUp) {
        std::fprintf(stderr, "tessaly-card: the printer stayed busy for %lld seconds\n",
                     static_cast<long long>(busyPatienceMs / 1000));
    }
    return exitPrintFailed;
}
