#include "printing/PrintJob.h"

#include "card/AppModel.h"
#include "core/Settings.h"
#include "core/Texts.h"
#include "platform/Dialogs.h"
#include "platform/FilePaths.h"
#include "platform/PrintEngine.h"
#include "printing/PrintFeedback.h"
#include "printing/PrintState.h"
#include "printing/PrinterAlignment.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QImageReader>
#include <QTimer>
#include <algorithm>

namespace {

const QString printingSection = QStringLiteral("..Printing");
const QByteArray jobName = QByteArrayLiteral("VARNO Tessaly");

// Window events run meanwhile, so Cancel reaches CancelPrinting.
void letEventsRun(int ms) {
    if (ms <= 0) {
        QCoreApplication::processEvents();
        return;
    }
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// The text of a result code, after the line naming it; empty for codes without a message.
QString codeText(qint32 code) {
    const QString lineBreak = QStringLiteral("\r\n");
    switch (code) {
    case 3:
    case 4:
        return Texts::at(1403) + lineBreak + Texts::at(1404);
    case 5:
        return Texts::at(1405) + lineBreak + Texts::at(1425);
    case PrintEngine::Busy:
        return {};
    default:
        return code >= 1 && code <= 24 ? Texts::at(1400 + code) : QString();
    }
}

void reportFailure(qint32 code, PrintFeedback& feedback) {
    const QString message = PrintJob::PrintMessage(code);
    if (message.isEmpty()) {
        return;
    }
    feedback.BusyCursorOff();
    feedback.hideProgressPanel();
    Dialogs::current().messageBox(message, Dialogs::Ok, QString());
}

qint32 submit(const QImage& image, PrintEngine& engine) {
    PrintState& state = Printing();
    if (state.NumberOfCopies < 1) {
        return PrintEngine::InvalidArguments;
    }
    qint32 result = engine.orvPrintDreamora(image);
    letEventsRun(0);
    while (result == PrintEngine::Busy && state.KeepPrinting) {
        letEventsRun(engine.pollIntervalMs());
        if (!state.KeepPrinting) {
            break;
        }
        result = engine.orvPrintDreamora(image);
        letEventsRun(0);
    }
    return result;
}

// Follows the accepted job until it is done, cancelled or failed.
void waitForJob(PrintEngine& engine, PrintFeedback& feedback) {
    PrintState& state = Printing();
    qint16 status = 0;
    bool firstRead = true;
    while (state.KeepPrinting && status < 100) {
        if (!firstRead) {
            letEventsRun(engine.pollIntervalMs());
            if (!state.KeepPrinting) {
                break;
            }
        }
        firstRead = false;
        status = engine.GetPrintJobStatus();
        if (status < 0) {
            state.KeepPrinting = false;
            reportFailure(-status, feedback);
            break;
        }
        feedback.ShowProgress(std::max<int>(2, status));
        letEventsRun(0);
    }
}

} // namespace

bool PrintJob::SubmitPrintJob(const QImage& image, PrintFeedback& feedback) {
    PrintState& state = Printing();
    PrintEngine& engine = PrintEngine::current();
    feedback.ShowProgress(2);
    letEventsRun(0);

    engine.selectVersion(1);
    engine.SetTemplateType(PrintEngine::CardSheetTemplate);
    engine.SetGrouping(1);
    engine.SetOrientation(2);
    engine.SetFixup(1);
    engine.SetJobName(jobName);
    engine.SetNumCopies(state.NumberOfCopies);
    engine.SetXNudge(GetHNudge());
    engine.SetYNudge(GetVNudge());
    engine.setDestination(PrinterAlignment::CurrentPrinter());
    engine.setScaleCorrection(PrinterAlignment::GetHScale(), PrinterAlignment::GetVScale());

    state.KeepPrinting = true;
    const qint32 result = submit(image, engine);
    if (state.KeepPrinting) {
        state.KeepPrinting = false;
        if (result == PrintEngine::Accepted) {
            state.KeepPrinting = true;
            waitForJob(engine, feedback);
        } else {
            reportFailure(result, feedback);
        }
    }
    feedback.hideProgressPanel();
    feedback.BusyCursorOff();
    return state.KeepPrinting;
}

void PrintJob::CancelPrinting() {
    Printing().KeepPrinting = false;
    PrintEngine::current().CancelPrintJob();
}

qint16 PrintJob::GetHNudge() {
    return PrinterAlignment::ReadNudge(QStringLiteral("HNudge"), printingSection);
}

qint16 PrintJob::GetVNudge() {
    return PrinterAlignment::ReadNudge(QStringLiteral("VNudge"), printingSection);
}

void PrintJob::GetNudges(qint16& vertical, qint16& horizontal) {
    vertical = GetVNudge();
    horizontal = GetHNudge();
}

void PrintJob::SaveHNudge(qint16 value) {
    WriteSetting(QStringLiteral("HNudge"), QString::number(value), printingSection);
    PrinterAlignment::KeepForCurrentPrinter();
}

void PrintJob::SaveVNudge(qint16 value) {
    WriteSetting(QStringLiteral("VNudge"), QString::number(value), printingSection);
    PrinterAlignment::KeepForCurrentPrinter();
}

bool PrintJob::LoadTestPattern() {
    PrintState& state = Printing();
    if (!state.testPatternPath.isEmpty()) {
        return true;
    }
    const AppModel& model = Model();
    const QString graphics = model.dataManager
                                 ? model.dataManager->GraphicsPath()
                                 : model.ApplicationDrive() + QStringLiteral("\\Graphics");
    state.testPatternPath = graphics + QStringLiteral("\\xpicture.jpg");
    QImageReader reader(FilePaths::native(state.testPatternPath));
    reader.setAutoTransform(true);
    state.LeadTestImage = reader.read();
    letEventsRun(0);
    if (state.LeadTestImage.isNull()) {
        Dialogs::current().messageBox(Texts::at(1402) + QStringLiteral("\r\n") +
                                          FilePaths::native(state.testPatternPath),
                                      Dialogs::Ok, QString());
        state.testPatternPath.clear();
        return false;
    }
    return true;
}

QString PrintJob::PrintMessage(qint32 code) {
    const QString text = codeText(code);
    if (text.isEmpty()) {
        return {};
    }
    return Texts::at(727) + QLatin1Char(' ') + QString::number(code) + QLatin1Char(' ') +
           Texts::at(728) + QStringLiteral("\r\n") + text;
}
