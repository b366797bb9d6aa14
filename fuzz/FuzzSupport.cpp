#include "fuzz/FuzzSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

// Lives to the end of the process: Qt's own statics go before any destructor of ours could run.
QGuiApplication* application = nullptr;
std::unique_ptr<QTemporaryDir> scratch;

} // namespace

void FuzzSupport::StartQt() {
    if (application) {
        return;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Nothing of the user's is read or written: settings and runtime files go to the scratch.
    // TMPDIR (scripts/fuzz points it at memory where it can) holds the scratch.
    scratch =
        std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/tessaly-fuzz-XXXXXX"));
    if (!scratch->isValid()) {
        Fail("no scratch folder");
    }
    const QByteArray folder = QFile::encodeName(scratch->path());
    qputenv("XDG_CONFIG_HOME", folder);
    qputenv("XDG_RUNTIME_DIR", folder);
    qputenv("TESSALY_REGISTRY", folder + "/registry.json");
    static int argc = 1;
    static char name[] = "tessaly-fuzz";
    static char* argv[] = {name, nullptr};
    application = new QGuiApplication(argc, argv);
    // Qt's warnings about damaged pictures would bury libFuzzer's own output.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtFatalMsg) {
            std::fprintf(stderr, "%s\n", qPrintable(message));
            std::abort();
        }
    });
}

QString FuzzSupport::ScratchFolder() {
    StartQt();
    return scratch->path();
}

QString FuzzSupport::WriteFile(const QString& name, const QByteArray& bytes) {
    const QString path = ScratchFolder() + QLatin1Char('/') + name;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes) != bytes.size()) {
        Fail("cannot write the input", path.toUtf8());
    }
    return path;
}

QString FuzzSupport::WriteInput(const QString& name, const uint8_t* data, size_t size) {
    return WriteFile(name, QByteArray::fromRawData(reinterpret_cast<const char*>(data),
                                                   static_cast<qsizetype>(size)));
}

void FuzzSupport::Fail(const char* what, const QByteArray& detail) {
    std::fprintf(stderr, "fuzz target: %s\n%s\n", what, detail.constData());
    std::abort();
}
