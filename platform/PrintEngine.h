#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QtGlobal>

// The print engine: takes one finished card picture and the job's settings, lays the cards out on
// the card paper, prints them and reports the job's progress. The set-up calls come first, in the
// order of the declarations below; then orvPrintDreamora starts the job, GetPrintJobStatus follows
// it and CancelPrintJob stops it. The program installs the CUPS engine; tests install a scripted
// one.
class PrintEngine {
public:
    // Result codes the program acts on; the others are errors with a message of their own.
    enum Result : qint32 {
        Accepted = 0,
        InvalidArguments = 1,
        ImageMissing = 2,
        SpoolError = 16,
        Busy = 11,
        NoPrinter = 13,
        Offline = 14,
        OutOfPaper = 15,
        NeedsIntervention = 17,
        Paused = 20,
        UnknownError = 24,
    };
    // The card paper sheet: three cards a Letter page.
    static constexpr qint32 CardSheetTemplate = 14;

    virtual ~PrintEngine() = default;

    virtual void selectVersion(qint32 version) = 0;
    virtual void SetTemplateType(qint32 templateType) = 0;
    virtual void SetGrouping(qint32 grouping) = 0;
    virtual void SetOrientation(qint32 orientation) = 0;
    virtual void SetFixup(qint32 fixup) = 0;
    // The name the job is spooled under, 8-bit.
    virtual void SetJobName(const QByteArray& name) = 0;
    // Pages to print, each a sheet of cards.
    virtual void SetNumCopies(qint16 copies) = 0;
    // Every card is shifted by n/32 inch, positive to the right / downwards.
    virtual void SetXNudge(qint16 nudge) = 0;
    virtual void SetYNudge(qint16 nudge) = 0;
    // Starts the job for the picture with the settings made before; a result code, 0 when the job
    // runs, 11 when the printer is busy and the call is to be repeated. Returns at once.
    virtual qint32 orvPrintDreamora(const QImage& image) = 0;
    // The running job's progress over the whole job, 0 to 100 (100: done). A negative value ends
    // the job as failed: its result code negated (16 aborted or cancelled outside the program,
    // 20 the queue was stopped, ...).
    virtual qint16 GetPrintJobStatus() = 0;
    virtual void CancelPrintJob() = 0;

    // Where the pages go: a print queue's name, or the full path of a PDF file (queue names never
    // hold "/"); empty for the system's default destination.
    virtual void setDestination(const QString& destination) = 0;
    // The sheet is scaled about its centre by these percentages before the nudges apply.
    virtual void setScaleCorrection(double horizontalPercent, double verticalPercent) = 0;
    // Milliseconds to let pass, events still running, between two calls while the printer is
    // busy or the job runs.
    virtual int pollIntervalMs() const = 0;

    static PrintEngine& current();
    static void setCurrent(PrintEngine* engine);
};
