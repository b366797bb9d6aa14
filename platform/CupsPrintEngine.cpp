#include "platform/CupsPrintEngine.h"

#include "platform/AtomicFile.h"

#include <QBuffer>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <atomic>
#include <condition_variable>
#include <cups/cups.h>
#include <mutex>

// What the worker thread and the engine share about one job.
struct CupsPrintEngine::Job {
    std::atomic<int> status{0};
    std::mutex mutex;
    std::condition_variable wake;
    bool cancelled = false;

    void cancel() {
        {
            std::lock_guard lock(mutex);
            cancelled = true;
        }
        wake.notify_all();
    }
    bool isCancelled() {
        std::lock_guard lock(mutex);
        return cancelled;
    }
    // Waits a moment or until cancelled; true when cancelled.
    bool pause(std::chrono::milliseconds time) {
        std::unique_lock lock(mutex);
        return wake.wait_for(lock, time, [this] { return cancelled; });
    }
};

namespace {

// The whole job's progress: rendering, then sending the document, then the queue printing it.
constexpr int renderedShare = 40;
constexpr int sentShare = 60;
constexpr int fileRenderedShare = 90;
constexpr auto followInterval = std::chrono::milliseconds(100);
constexpr int pdfDotsPerInch = 300;

bool isFileDestination(const QString& destination) {
    return destination.contains(QLatin1Char('/'));
}

struct CupsDestination {
    cups_dest_t* dest = nullptr;
    cups_dinfo_t* info = nullptr;
    explicit CupsDestination(const QByteArray& name) {
        dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.constData(), nullptr);
        if (dest != nullptr) {
            info = cupsCopyDestInfo(CUPS_HTTP_DEFAULT, dest);
        }
    }
    ~CupsDestination() {
        if (info != nullptr) {
            cupsFreeDestInfo(info);
        }
        if (dest != nullptr) {
            cupsFreeDests(1, dest);
        }
    }
    CupsDestination(const CupsDestination&) = delete;
    CupsDestination& operator=(const CupsDestination&) = delete;
};

QByteArray printerUri(const QByteArray& queue) {
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof(uri), "ipp", nullptr, "localhost", ippPort(),
                     "/printers/%s", queue.constData());
    return uri;
}

// A state reason without its severity; warnings do not stop a job.
QByteArray problemReason(QByteArray reason) {
    if (reason.endsWith("-warning")) {
        return {};
    }
    for (const char* suffix : {"-error", "-report"}) {
        if (reason.endsWith(suffix)) {
            reason.chop(qstrlen(suffix));
        }
    }
    return reason == "none" ? QByteArray() : reason;
}

// The most pressing problem among the queue's state reasons: paused, offline, out of paper, then
// anything else a person has to mend.
qint32 codeForReasons(const QList<QByteArray>& reasons) {
    static const QList<QByteArray> intervention = {"media-jam",          "door-open",
                                                   "cover-open",         "interlock-open",
                                                   "input-tray-missing", "output-tray-missing",
                                                   "output-area-full",   "marker-supply-empty",
                                                   "toner-empty",        "other"};
    qint32 code = PrintEngine::Accepted;
    for (const QByteArray& raw : reasons) {
        const QByteArray reason = problemReason(raw);
        if (reason == "paused" || reason == "moving-to-paused") {
            return PrintEngine::Paused;
        }
        if (reason == "offline" || reason == "shutdown") {
            code = PrintEngine::Offline;
        } else if ((reason == "media-empty" || reason == "media-needed") &&
                   code != PrintEngine::Offline) {
            code = PrintEngine::OutOfPaper;
        } else if (intervention.contains(reason) && code == PrintEngine::Accepted) {
            code = PrintEngine::NeedsIntervention;
        }
    }
    return code;
}

// Follows a submitted job until it is done, failed or cancelled.
void followJob(CupsPrintEngine::Job& job, const QByteArray& queue, int jobId, int copies) {
    const QByteArray uri = printerUri(queue);
    for (;;) {
        if (job.pause(followInterval)) {
            cupsCancelJob2(CUPS_HTTP_DEFAULT, queue.constData(), jobId, 0);
            return;
        }
        ipp_t* request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
        ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr,
                     uri.constData());
        ippAddInteger(request, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", jobId);
        static const char* const wanted[] = {"job-state", "job-media-sheets-completed"};
        ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 2,
                      nullptr, wanted);
        ipp_t* response = cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/");
        if (response == nullptr) {
            continue; // the server is busy for a moment; ask again
        }
        ipp_attribute_t* stateAttribute = ippFindAttribute(response, "job-state", IPP_TAG_ENUM);
        const int state = stateAttribute ? ippGetInteger(stateAttribute, 0) : IPP_JSTATE_PENDING;
        ipp_attribute_t* sheetsAttribute =
            ippFindAttribute(response, "job-media-sheets-completed", IPP_TAG_INTEGER);
        const int sheets = sheetsAttribute ? ippGetInteger(sheetsAttribute, 0) : 0;
        ippDelete(response);

        if (state == IPP_JSTATE_COMPLETED) {
            job.status = 100;
            return;
        }
        if (state == IPP_JSTATE_CANCELED || state == IPP_JSTATE_ABORTED) {
            job.status = -PrintEngine::SpoolError;
            return;
        }
        const qint32 problem = CupsPrintEngine::queueProblem(QString::fromUtf8(queue));
        if (problem != PrintEngine::Accepted && problem != PrintEngine::Busy) {
            cupsCancelJob2(CUPS_HTTP_DEFAULT, queue.constData(), jobId, 0);
            job.status = -problem;
            return;
        }
        job.status = sentShare + (99 - sentShare) * std::min(sheets, copies) / copies;
    }
}

// Sends the document to the queue and follows the job.
void spool(CupsPrintEngine::Job& job, const QByteArray& pdf, const QByteArray& queue,
           const QByteArray& jobName, int copies) {
    CupsDestination destination(queue);
    if (destination.dest == nullptr || destination.info == nullptr) {
        job.status = -PrintEngine::NoPrinter;
        return;
    }
    cups_option_t* options = nullptr;
    int optionCount = cupsAddOption("print-scaling", "none", 0, &options);
    int jobId = 0;
    if (cupsCreateDestJob(CUPS_HTTP_DEFAULT, destination.dest, destination.info, &jobId,
                          jobName.constData(), optionCount, options) > IPP_STATUS_OK_CONFLICTING) {
        cupsFreeOptions(optionCount, options);
        const qint32 problem = CupsPrintEngine::queueProblem(QString::fromUtf8(queue));
        job.status = -(problem != PrintEngine::Accepted ? problem : PrintEngine::SpoolError);
        return;
    }
    bool sent = cupsStartDestDocument(CUPS_HTTP_DEFAULT, destination.dest, destination.info, jobId,
                                      jobName.constData(), CUPS_FORMAT_PDF, 0, nullptr,
                                      1) == HTTP_STATUS_CONTINUE;
    constexpr qsizetype chunk = qsizetype{64} * 1024;
    for (qsizetype offset = 0; sent && offset < pdf.size(); offset += chunk) {
        const qsizetype length = std::min(chunk, pdf.size() - offset);
        sent = cupsWriteRequestData(CUPS_HTTP_DEFAULT, pdf.constData() + offset,
                                    static_cast<size_t>(length)) == HTTP_STATUS_CONTINUE;
        job.status = renderedShare + (sentShare - renderedShare) * (offset + length) / pdf.size();
    }
    sent = cupsFinishDestDocument(CUPS_HTTP_DEFAULT, destination.dest, destination.info) <=
               IPP_STATUS_OK_CONFLICTING &&
           sent;
    cupsFreeOptions(optionCount, options);
    if (!sent) {
        cupsCancelJob2(CUPS_HTTP_DEFAULT, queue.constData(), jobId, 0);
        job.status = -PrintEngine::SpoolError;
        return;
    }
    followJob(job, queue, jobId, copies);
}

struct JobOrder {
    QImage card;
    int pages = 1;
    CardSheet sheet{100.0, 100.0, 0, 0};
    QString destination;
    QByteArray jobName;
};

void runJob(const std::shared_ptr<CupsPrintEngine::Job>& job, const JobOrder& order) {
    const bool toFile = isFileDestination(order.destination);
    const int renderShare = toFile ? fileRenderedShare : renderedShare;
    const QByteArray pdf =
        CupsPrintEngine::renderSheets(order.card, order.pages, order.sheet, [&](int page) {
            job->status = std::max(1, renderShare * page / order.pages);
            return !job->isCancelled();
        });
    if (job->isCancelled()) {
        return;
    }
    if (pdf.isEmpty()) {
        job->status = -PrintEngine::UnknownError;
        return;
    }
    if (toFile) {
        const bool written = AtomicFile::write(order.destination, pdf);
        job->status = written ? 100 : -PrintEngine::SpoolError;
        return;
    }
    spool(*job, pdf, order.destination.toUtf8(), order.jobName, order.pages);
}

} // namespace

CupsPrintEngine::CupsPrintEngine() = default;

CupsPrintEngine::~CupsPrintEngine() {
    if (job) {
        job->cancel();
    }
    finishWorker();
}

void CupsPrintEngine::finishWorker() {
    if (worker.joinable()) {
        worker.join();
    }
}

void CupsPrintEngine::selectVersion(qint32) {}

void CupsPrintEngine::SetTemplateType(qint32 type) {
    templateType = type;
}

// The card paper knows one grouping, orientation and fix-up.
void CupsPrintEngine::SetGrouping(qint32) {}
void CupsPrintEngine::SetOrientation(qint32) {}
void CupsPrintEngine::SetFixup(qint32) {}

void CupsPrintEngine::SetJobName(const QByteArray& name) {
    jobName = name;
}

void CupsPrintEngine::SetNumCopies(qint16 count) {
    copies = count;
}

void CupsPrintEngine::SetXNudge(qint16 nudge) {
    xNudge = nudge;
}

void CupsPrintEngine::SetYNudge(qint16 nudge) {
    yNudge = nudge;
}

void CupsPrintEngine::setDestination(const QString& newDestination) {
    destination = newDestination;
}

void CupsPrintEngine::setScaleCorrection(double horizontalPercent, double verticalPercent) {
    horizontalScale = horizontalPercent;
    verticalScale = verticalPercent;
}

qint32 CupsPrintEngine::orvPrintDreamora(const QImage& image) {
    // The job before has ended or been cancelled: its worker is done or about to be.
    finishWorker();
    job.reset();
    if (templateType != CardSheetTemplate || copies < 1) {
        return InvalidArguments;
    }
    if (image.isNull()) {
        return ImageMissing;
    }
    JobOrder order{image, copies, CardSheet(horizontalScale, verticalScale, xNudge, yNudge),
                   destination, jobName};
    if (!isFileDestination(destination)) {
        order.destination = destination.isEmpty() ? defaultQueue() : destination;
        if (order.destination.isEmpty()) {
            return NoPrinter;
        }
        const qint32 problem = queueProblem(order.destination);
        if (problem != Accepted) {
            return problem;
        }
    }
    job = std::make_shared<Job>();
    worker = std::thread([job = job, order = std::move(order)] { runJob(job, order); });
    return Accepted;
}

qint16 CupsPrintEngine::GetPrintJobStatus() {
    return job ? static_cast<qint16>(job->status.load()) : 0;
}

void CupsPrintEngine::CancelPrintJob() {
    if (job) {
        job->cancel();
    }
}

QStringList CupsPrintEngine::queueNames() {
    cups_dest_t* dests = nullptr;
    const int count = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
    QStringList names;
    for (int i = 0; i < count; ++i) {
        if (dests[i].instance == nullptr) {
            names.append(QString::fromUtf8(dests[i].name));
        }
    }
    cupsFreeDests(count, dests);
    return names;
}

QString CupsPrintEngine::defaultQueue() {
    cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, nullptr, nullptr);
    if (dest == nullptr) {
        return {};
    }
    QString name = QString::fromUtf8(dest->name);
    cupsFreeDests(1, dest);
    return name;
}

qint32 CupsPrintEngine::queueProblem(const QString& queue) {
    const QByteArray uri = printerUri(queue.toUtf8());
    ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri.constData());
    static const char* const wanted[] = {"printer-state", "printer-state-reasons",
                                         "printer-is-accepting-jobs"};
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 3, nullptr,
                  wanted);
    ipp_t* response = cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/");
    const ipp_status_t status = cupsLastError();
    if (response == nullptr || status > IPP_STATUS_OK_CONFLICTING) {
        ippDelete(response);
        return status == IPP_STATUS_ERROR_NOT_FOUND ? NoPrinter : Busy;
    }
    ipp_attribute_t* state = ippFindAttribute(response, "printer-state", IPP_TAG_ENUM);
    ipp_attribute_t* reasonsAttribute =
        ippFindAttribute(response, "printer-state-reasons", IPP_TAG_KEYWORD);
    QList<QByteArray> reasons;
    for (int i = 0; reasonsAttribute && i < ippGetCount(reasonsAttribute); ++i) {
        reasons.append(ippGetString(reasonsAttribute, i, nullptr));
    }
    ipp_attribute_t* accepting =
        ippFindAttribute(response, "printer-is-accepting-jobs", IPP_TAG_BOOLEAN);
    const bool stopped = state && ippGetInteger(state, 0) == IPP_PSTATE_STOPPED;
    const bool acceptingJobs = accepting == nullptr || ippGetBoolean(accepting, 0);
    ippDelete(response);

    if (stopped) {
        return Paused;
    }
    const qint32 code = codeForReasons(reasons);
    if (code != Accepted) {
        return code;
    }
    return acceptingJobs ? Accepted : SpoolError;
}

QByteArray CupsPrintEngine::renderSheets(const QImage& card, int pages, const CardSheet& sheet,
                                         const std::function<bool(int)>& pageDone) {
    const QImage lying = CardSheet::lyingCard(card);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setCreator(QStringLiteral("VARNO Tessaly"));
        writer.setResolution(pdfDotsPerInch);
        writer.setPageLayout(
            QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF()));
        QPainter painter(&writer);
        for (int page = 0; page < pages; ++page) {
            if (page > 0) {
                writer.newPage();
            }
            sheet.paintPage(painter, lying);
            if (pageDone && !pageDone(page + 1)) {
                return {};
            }
        }
    }
    return buffer.data();
}
