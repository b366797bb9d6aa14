#pragma once

#include "platform/CardSheet.h"
#include "platform/PrintEngine.h"

#include <QStringList>
#include <functional>
#include <memory>
#include <thread>

// The print engine on CUPS: lays the card out on the card paper sheet, renders the pages to a PDF
// on a worker thread and submits it to a CUPS queue (or writes it to a file), then follows the job
// until CUPS reports it completed. The queue's state is read before the job is submitted and
// while it runs, and turned into the engine's result codes.
class CupsPrintEngine : public PrintEngine {
public:
    CupsPrintEngine();
    ~CupsPrintEngine() override;
    CupsPrintEngine(const CupsPrintEngine&) = delete;
    CupsPrintEngine& operator=(const CupsPrintEngine&) = delete;

    void selectVersion(qint32 version) override;
    void SetTemplateType(qint32 templateType) override;
    void SetGrouping(qint32 grouping) override;
    void SetOrientation(qint32 orientation) override;
    void SetFixup(qint32 fixup) override;
    void SetJobName(const QByteArray& name) override;
    void SetNumCopies(qint16 copies) override;
    void SetXNudge(qint16 nudge) override;
    void SetYNudge(qint16 nudge) override;
    qint32 orvPrintDreamora(const QImage& image) override;
    qint16 GetPrintJobStatus() override;
    void CancelPrintJob() override;
    void setDestination(const QString& destination) override;
    void setScaleCorrection(double horizontalPercent, double verticalPercent) override;
    int pollIntervalMs() const override { return 100; }

    // The queues CUPS lists, and the system's default one ("" when there is none).
    static QStringList queueNames();
    static QString defaultQueue();
    // A result code for the queue's state: 0 ready, 13 no such queue, 20 stopped or paused,
    // 14 offline, 15 out of paper, 17 needs a person, 16 not accepting jobs, 11 server busy.
    static qint32 queueProblem(const QString& queue);
    // The sheets of a job as a PDF: pages Letter sheets, each with the card in its three cells.
    // pageDone hears of every page finished and stops the rendering by answering false (an empty
    // result).
    static QByteArray renderSheets(const QImage& card, int pages, const CardSheet& sheet,
                                   const std::function<bool(int)>& pageDone = {});

    struct Job;

private:
    void finishWorker();

    qint32 templateType = CardSheetTemplate;
    QByteArray jobName;
    qint16 copies = 1;
    qint16 xNudge = 0;
    qint16 yNudge = 0;
    QString destination;
    double horizontalScale = 100.0;
    double verticalScale = 100.0;
    std::shared_ptr<Job> job;
    std::thread worker;
};
