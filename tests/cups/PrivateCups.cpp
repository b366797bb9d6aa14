#include "tests/cups/PrivateCups.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>
#include <algorithm>

namespace {

const QString cupsLibrary = QStringLiteral("/usr/lib/cups");

bool writeText(const QString& path, const QString& text) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) > 0;
}

// Copies the job's document into the folder named by the device URI.
const char* const captureBackend = R"(#!/bin/sh
if [ $# -eq 0 ]; then
    echo 'direct tessaly-capture "Unknown" "Tessaly test capture"'
    exit 0
fi
out="${DEVICE_URI#tessaly-capture:}"
# The test holds jobs in the middle of printing while this file exists (10 s at most).
tries=0
while [ -e "$out/hold" ] && [ $tries -lt 100 ]; do sleep 0.1; tries=$((tries + 1)); done
if [ -n "$6" ]; then cat "$6" > "$out/.job-$1"; else cat > "$out/.job-$1"; fi
mv "$out/.job-$1" "$out/job-$(printf %06d "$1").pdf"
)";

} // namespace

PrivateCups::PrivateCups() {
    start();
}

void PrivateCups::start() {
    const QString cupsd =
        QStandardPaths::findExecutable(QStringLiteral("cupsd"), {"/usr/sbin", "/sbin"});
    if (cupsd.isEmpty() || !QFileInfo::exists(cupsLibrary + QStringLiteral("/daemon/cups-exec"))) {
        error = QStringLiteral("cupsd is not installed");
        return;
    }
    const QDir root(folder.path());
    for (const char* name :
         {"conf", "state", "cache", "spool", "tmp", "bin/backend", "log", "received"}) {
        root.mkpath(QString::fromLatin1(name));
    }
    // The daemon runs its helpers from its own ServerBin.
    QFile::link(cupsLibrary + QStringLiteral("/daemon"), path(QStringLiteral("bin/daemon")));
    QFile::link(cupsLibrary + QStringLiteral("/filter"), path(QStringLiteral("bin/filter")));
    const QString backend = path(QStringLiteral("bin/backend/tessaly-capture"));
    writeText(backend, QString::fromLatin1(captureBackend));
    // cupsd refuses backends others may change; owner-only also runs it as the daemon's owner.
    QFile::setPermissions(backend, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    writeText(
        path(QStringLiteral("conf/cupsd.conf")),
        QStringLiteral("Listen %1\nLogLevel info\nWebInterface No\nBrowsing No\n"
                       "DefaultAuthType None\n<Policy default>\n<Limit All>\nOrder deny,allow\n"
                       "</Limit>\n</Policy>\n<Location />\nOrder allow,deny\nAllow all\n"
                       "</Location>\n")
            .arg(socketPath()));
    QString files = QStringLiteral("ServerRoot %1/conf\nStateDir %1/state\nCacheDir %1/cache\n"
                                   "RequestRoot %1/spool\nTempDir %1/tmp\nServerBin %1/bin\n"
                                   "DataDir /usr/share/cups\nAccessLog %1/log/access_log\n"
                                   "ErrorLog %1/log/error_log\nPageLog %1/log/page_log\n"
                                   "Printcap %1/printcap\n")
                        .arg(folder.path());
    if (QFileInfo(folder.path()).ownerId() == 0) {
        // As root (CI) the jobs run as lp, which must be able to reach the spool.
        files += QStringLiteral("User lp\nGroup lp\nSystemGroup root\n");
    }
    writeText(path(QStringLiteral("conf/cups-files.conf")), files);
    QFile::setPermissions(folder.path(), QFile::permissions(folder.path()) | QFile::ExeOther |
                                             QFile::ReadOther | QFile::ExeGroup | QFile::ReadGroup);

    daemon.setProcessChannelMode(QProcess::MergedChannels);
    daemon.start(cupsd, {QStringLiteral("-f"), QStringLiteral("-c"),
                         path(QStringLiteral("conf/cupsd.conf")), QStringLiteral("-s"),
                         path(QStringLiteral("conf/cups-files.conf"))});
    if (!daemon.waitForStarted(5000)) {
        error = QStringLiteral("cupsd did not start");
        return;
    }
    const QDeadlineTimer deadline(10000);
    while (!deadline.hasExpired()) {
        QLocalSocket probe;
        probe.connectToServer(socketPath());
        if (probe.waitForConnected(100)) {
            return;
        }
        if (daemon.state() == QProcess::NotRunning) {
            break;
        }
        QThread::msleep(20);
    }
    error = QStringLiteral("cupsd did not listen: ") + QString::fromLocal8Bit(daemon.readAll());
}

PrivateCups::~PrivateCups() {
    if (daemon.state() != QProcess::NotRunning) {
        daemon.terminate();
        if (!daemon.waitForFinished(5000)) {
            daemon.kill();
            daemon.waitForFinished(2000);
        }
    }
}

QString PrivateCups::socketPath() const {
    return path(QStringLiteral("cups.sock"));
}

bool PrivateCups::run(const QString& command, const QStringList& arguments) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(command, QStringList{QStringLiteral("-h"), socketPath()} + arguments);
    return process.waitForFinished(10000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

bool PrivateCups::addQueue(const QString& queue) {
    return run(QStringLiteral("lpadmin"),
               {QStringLiteral("-p"), queue, QStringLiteral("-E"), QStringLiteral("-v"),
                QStringLiteral("tessaly-capture:") + path(QStringLiteral("received")),
                QStringLiteral("-m"), QStringLiteral("raw")});
}

void PrivateCups::holdJobs(bool hold) {
    const QString flag = path(QStringLiteral("received/hold"));
    if (hold) {
        QFile file(flag);
        file.open(QIODevice::WriteOnly);
    } else {
        QFile::remove(flag);
    }
}

QStringList PrivateCups::received() const {
    const QDir box(path(QStringLiteral("received")));
    QStringList documents;
    for (const QString& name :
         box.entryList({QStringLiteral("job-*.pdf")}, QDir::Files, QDir::Name)) {
        documents.append(box.filePath(name));
    }
    return documents;
}
