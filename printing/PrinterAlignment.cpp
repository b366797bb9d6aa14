#include "printing/PrinterAlignment.h"

#include "card/CardParsing.h"
#include "core/Settings.h"

#include <cmath>

namespace {

const QString printingSection = QStringLiteral("..Printing");

double readScale(const QString& name) {
    const QString text = ReadSetting(name, QString(), printingSection);
    if (text.trimmed().isEmpty()) {
        return 100.0;
    }
    const double percent = CardParsing::ParseDouble(text, 95.0, 105.0, 100.0);
    return std::round(percent * 10.0) / 10.0;
}

} // namespace

QString PrinterAlignment::CurrentPrinter() {
    return ReadSetting(QStringLiteral("Printer"), QString(), printingSection);
}

double PrinterAlignment::GetHScale() {
    return readScale(QStringLiteral("HScale"));
}

double PrinterAlignment::GetVScale() {
    return readScale(QStringLiteral("VScale"));
}
