#include "platform/ScriptedPrintEngine.h"

void ScriptedPrintEngine::record(const QString& call) {
    calls.append(call);
    if (onCall) {
        onCall(call);
    }
}

void ScriptedPrintEngine::selectVersion(qint32 version) {
    record(QStringLiteral("selectVersion %1").arg(version));
}

void ScriptedPrintEngine::SetTemplateType(qint32 templateType) {
    record(QStringLiteral("SetTemplateType %1").arg(templateType));
}

void ScriptedPrintEngine::SetGrouping(qint32 grouping) {
    record(QStringLiteral("SetGrouping %1").arg(grouping));
}

void ScriptedPrintEngine::SetOrientation(qint32 orientation) {
    record(QStringLiteral("SetOrientation %1").arg(orientation));
}

void ScriptedPrintEngine::SetFixup(qint32 fixup) {
    record(QStringLiteral("SetFixup %1").arg(fixup));
}

void ScriptedPrintEngine::SetJobName(const QByteArray& name) {
    record(QStringLiteral("SetJobName ") + QString::fromLatin1(name));
}

void ScriptedPrintEngine::SetNumCopies(qint16 copies) {
    record(QStringLiteral("SetNumCopies %1").arg(copies));
}

void ScriptedPrintEngine::SetXNudge(qint16 nudge) {
    record(QStringLiteral("SetXNudge %1").arg(nudge));
}

void ScriptedPrintEngine::SetYNudge(qint16 nudge) {
    record(QStringLiteral("SetYNudge %1").arg(nudge));
}

qint32 ScriptedPrintEngine::orvPrintDreamora(const QImage& image) {
    images.push_back(image);
    qint32 result = Accepted;
    if (!results.empty()) {
        result = results.front();
        results.pop_front();
    }
    record(QStringLiteral("orvPrintDreamora"));
    return result;
}

qint16 ScriptedPrintEngine::GetPrintJobStatus() {
    qint16 status = 100;
    if (!statuses.empty()) {
        status = statuses.front();
        statuses.pop_front();
    }
    record(QStringLiteral("GetPrintJobStatus"));
    return status;
}

void ScriptedPrintEngine::CancelPrintJob() {
    record(QStringLiteral("CancelPrintJob"));
}

void ScriptedPrintEngine::setDestination(const QString& newDestination) {
    destination = newDestination;
    record(QStringLiteral("setDestination ") + newDestination);
}

void ScriptedPrintEngine::setScaleCorrection(double horizontalPercent, double verticalPercent) {
    horizontalScale = horizontalPercent;
    verticalScale = verticalPercent;
    record(QStringLiteral("setScaleCorrection %1 %2").arg(horizontalPercent).arg(verticalPercent));
}

int ScriptedPrintEngine::count(const QString& name) const {
    int found = 0;
    for (const QString& call : calls) {
        if (call == name || call.startsWith(name + QLatin1Char(' '))) {
            ++found;
        }
    }
    return found;
}
