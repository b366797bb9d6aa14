#include "printing/PrinterAlignment.h"

#include "card/CardParsing.h"
#include "core/Settings.h"
#include "core/Texts.h"
#include "platform/CupsPrintEngine.h"
#include "platform/Dialogs.h"

#include <algorithm>
#include <cmath>

namespace {

const QString printingSection = QStringLiteral("..Printing");
const QString printerName = QStringLiteral("Printer");

struct AlignmentSetting {
    QString name;
    QString absent;
};

const AlignmentSetting alignmentSettings[] = {
    {QStringLiteral("HNudge"), QStringLiteral("0")},
    {QStringLiteral("VNudge"), QStringLiteral("0")},
    {QStringLiteral("Printer Type"), QStringLiteral("-1")},
    {QStringLiteral("HScale"), QStringLiteral("100")},
    {QStringLiteral("VScale"), QStringLiteral("100")},
};

bool isFile(const QString& destination) {
    return destination.contains(QLatin1Char('/'));
}

// Where a destination keeps its own alignment; empty when there is no printer at all.
QString keepingOf(const QString& destination) {
    QString name = destination;
    if (isFile(destination)) {
        name = QStringLiteral("Print to File");
    } else if (destination.isEmpty()) {
        name = CupsPrintEngine::defaultQueue();
    }
    return name.isEmpty() ? QString() : printingSection + QStringLiteral("/Printers/") + name;
}

double readScale(const QString& name, const QString& section = printingSection) {
    const double percent = CardParsing::ParseDouble(ReadSetting(name, QString(), section));
    // Absent or not a number: no correction.
    if (percent == 0.0) {
        return 100.0;
    }
    return std::round(std::clamp(percent, 95.0, 105.0) * 10.0) / 10.0;
}

} // namespace

QString PrinterAlignment::CurrentPrinter() {
    return ReadSetting(printerName, QString(), printingSection);
}

bool PrinterAlignment::AnyDestination() {
    return isFile(CurrentPrinter()) || !CupsPrintEngine::queueNames().isEmpty();
}

void PrinterAlignment::ChoosePrinter(const QString& destination) {
    const QString after = keepingOf(destination);
    const bool another = after != keepingOf(CurrentPrinter());
    if (another) {
        KeepForCurrentPrinter();
    }
    WriteSetting(printerName, destination, printingSection);
    if (!another) {
        return;
    }
    for (const AlignmentSetting& setting : alignmentSettings) {
        const QString own =
            after.isEmpty() ? setting.absent : ReadSetting(setting.name, setting.absent, after);
        WriteSetting(setting.name, own, printingSection);
    }
}

qint16 PrinterAlignment::ReadNudge(const QString& name, const QString& section) {
    const double value = CardParsing::ParseDouble(ReadSetting(name, QStringLiteral("0"), section),
                                                  -32768.0, 32767.0);
    return static_cast<qint16>(qRound(value));
}

PrinterAlignment::Alignment PrinterAlignment::AlignmentOf(const QString& destination) {
    const QString keeping = keepingOf(destination);
    const QString section = keeping == keepingOf(CurrentPrinter()) ? printingSection : keeping;
    Alignment alignment;
    if (section.isEmpty()) {
        return alignment;
    }
    alignment.horizontalNudge = ReadNudge(QStringLiteral("HNudge"), section);
    alignment.verticalNudge = ReadNudge(QStringLiteral("VNudge"), section);
    alignment.horizontalScale = readScale(QStringLiteral("HScale"), section);
    alignment.verticalScale = readScale(QStringLiteral("VScale"), section);
    return alignment;
}

double PrinterAlignment::GetHScale() {
    return readScale(QStringLiteral("HScale"));
}

double PrinterAlignment::GetVScale() {
    return readScale(QStringLiteral("VScale"));
}

void PrinterAlignment::SaveScale(double horizontalPercent, double verticalPercent) {
    WriteSetting(QStringLiteral("HScale"), QString::number(horizontalPercent, 'f', 1),
                 printingSection);
    WriteSetting(QStringLiteral("VScale"), QString::number(verticalPercent, 'f', 1),
                 printingSection);
    KeepForCurrentPrinter();
}

void PrinterAlignment::SavePaperFeed(int feed) {
    WriteSetting(QStringLiteral("Printer Type"), QString::number(feed), printingSection);
    KeepForCurrentPrinter();
}

void PrinterAlignment::KeepForCurrentPrinter() {
    const QString keeping = keepingOf(CurrentPrinter());
    if (keeping.isEmpty()) {
        return;
    }
    for (const AlignmentSetting& setting : alignmentSettings) {
        WriteSetting(setting.name, ReadSetting(setting.name, setting.absent, printingSection),
                     keeping);
    }
}

bool PrinterAlignment::DisplayPrint() {
    const QString chosen = Dialogs::current().printerSetup(Texts::at(304), CurrentPrinter());
    if (!chosen.isEmpty()) {
        ChoosePrinter(chosen);
    }
    return false;
}
