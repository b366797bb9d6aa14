#include "tools/tessaly-card/CardRender.h"

#include "card/AppModel.h"
#include "card/CardComposer.h"
#include "card/PrintSetupOf.h"
#include "platform/ImagingError.h"

#include <QFileInfo>
#include <QImageWriter>
#include <QPainter>
#include <QPdfWriter>
#include <cstdio>

namespace {

constexpr int exitDone = 0;
constexpr int exitFailed = 1;
// Print pictures are made for 300 dots per inch.
constexpr int printDpi = 300;
constexpr int jpegQuality = 90;

void complain(const QString& text) {
    std::fprintf(stderr, "tessaly-card: %s\n", qUtf8Printable(text));
}

QString extensionOf(const QString& file) {
    return QFileInfo(file).suffix().toLower();
}

// The card alone on a page of its own size.
bool writePdf(const QImage& card, const QString& file) {
    QPdfWriter pdf(file);
    pdf.setResolution(printDpi);
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    pdf.setPageSize(QPageSize(QSizeF(card.width(), card.height()) / printDpi, QPageSize::Inch,
                              QString(), QPageSize::ExactMatch));
    QPainter painter;
    if (!painter.begin(&pdf)) {
        return false;
    }
    painter.drawImage(QRect(QPoint(0, 0), card.size()), card);
    return painter.end();
}

bool writePicture(const QImage& card, const QString& file) {
    const QString extension = extensionOf(file);
    QImageWriter writer(file, extension == QLatin1String("jpg") ? "jpeg" : extension.toLatin1());
    if (extension == QLatin1String("jpg") || extension == QLatin1String("jpeg")) {
        writer.setQuality(jpegQuality);
    }
    return writer.write(card);
}

} // namespace

QStringList CardRender::Extensions() {
    return {QStringLiteral("png"), QStringLiteral("jpg"), QStringLiteral("jpeg"),
            QStringLiteral("bmp"), QStringLiteral("ppm"), QStringLiteral("pdf")};
}

bool CardRender::IsRenderable(const QString& outFile) {
    return Extensions().contains(extensionOf(outFile));
}

QImage CardRender::Compose() {
    AppModel& model = Model();
    const PhotoManager& photo = *model.photoManager;
    const PrintSetup setup = PrintSetupOf(model.dataManager->TheTemplatePath(),
                                          model.dataManager->TheTemplateID(), photo);
    try {
        return CardComposer(setup, photo, *model.pictureObjects)
            .compose(CardComposer::Resolution::Print);
    } catch (const ImagingError& failure) {
        complain(failure.description());
        return {};
    }
}

int CardRender::Render(const QString& outFile) {
    const QImage card = Compose();
    if (card.isNull()) {
        return exitFailed;
    }
    const bool written = extensionOf(outFile) == QLatin1String("pdf") ? writePdf(card, outFile)
                                                                      : writePicture(card, outFile);
    if (!written) {
        complain(QStringLiteral("cannot write ") + outFile);
        return exitFailed;
    }
    return exitDone;
}
