#pragma once

#include "platform/PrintEngine.h"

#include <QStringList>
#include <deque>
#include <functional>

// A print engine for tests: records every call in order ("SetNumCopies 3", "orvPrintDreamora",
// ...) and answers from scripts. With an empty script a submission is accepted (0) and the job is
// done at once (status 100).
class ScriptedPrintEngine : public PrintEngine {
public:
    std::deque<qint32> results;
    std::deque<qint16> statuses;
    QStringList calls;
    // The pictures submitted, in order.
    std::vector<QImage> images;
    QString destination;
    double horizontalScale = 100.0;
    double verticalScale = 100.0;
    int pauseMs = 0;
    // Called after each call is recorded, with its record; lets a test act in the middle of a job
    // (e.g. cancel it).
    std::function<void(const QString& call)> onCall;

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
    int pollIntervalMs() const override { return pauseMs; }

    // How often a call was made (its name, without the argument).
    int count(const QString& name) const;

private:
    void record(const QString& call);
};
