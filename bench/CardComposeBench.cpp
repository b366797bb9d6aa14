// The card composed at print resolution from the built disc's files (the frame of the sample
// card "Beach Wedding", 20 clip art, 3 texts): with a 12-megapixel phone photo (goal: at most
// 100 ms) and with the disc's 2-megapixel sample photo (goal: at most 40 ms).
//
// With TESSALY_BENCH_OUT set, the card with the 12-megapixel photo is also written there for
// bench/compose-imagemagick.sh: "card.ocd" for tessaly-card render and "imagemagick.args", the
// same work as arguments of ImageMagick's convert (one a line).

#include "card/AppModel.h"
#include "card/CardComposer.h"
#include "card/CardReader.h"
#include "card/CardSelection.h"
#include "card/CardWriter.h"
#include "card/ObjectDrawing.h"
#include "card/PhotoGeometry.h"
#include "card/PrintSetupOf.h"
#include "core/AppState.h"
#include "platform/FilePaths.h"
#include "platform/FontSystem.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cmath>

namespace {

constexpr int artCount = 20;

QString discFolder() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/disc");
}

// A 12-megapixel phone photo: the disc's sample photo enlarged, with a phone sensor's grain, so
// that it is about as large a JPEG (3 to 5 MB) as a phone writes.
QString phonePhoto(const QString& folder) {
    QImage image = QImage(discFolder() + QStringLiteral("/SamplePictures/Beach Sunset.jpg"))
                       .scaled(4000, 3000, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                       .convertToFormat(QImage::Format_RGB32);
    quint32 seed = 12345;
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            seed = seed * 1664525u + 1013904223u;
            const int grain = static_cast<int>(seed >> 27) - 16;
            const QRgb pixel = line[x];
            line[x] = qRgb(std::clamp(qRed(pixel) + grain, 0, 255),
                           std::clamp(qGreen(pixel) + grain, 0, 255),
                           std::clamp(qBlue(pixel) + grain, 0, 255));
        }
    }
    const QString path = folder + QStringLiteral("/phone.jpg");
    image.save(path, "JPEG", 90);
    return path;
}

// The clip art of the disc, by name order.
QStringList discArt() {
    QStringList art;
    QDirIterator files(discFolder() + QStringLiteral("/Graphics"), {QStringLiteral("*s.bmp")},
                       QDir::Files, QDirIterator::Subdirectories);
    const QRegularExpression frame(QStringLiteral("/F\\d[^/]*s\\.bmp$"));
    while (files.hasNext()) {
        const QString file = files.next();
        if (!frame.match(file).hasMatch() && !file.contains(QLatin1String("SNTIMNT"))) {
            art << file;
        }
    }
    art.sort();
    return art;
}

// The sample card's frame with photo, 20 clip art in a grid and 3 texts.
class BenchCard {
public:
    explicit BenchCard(const QString& photoPath) {
        FontSystem::installProgramFonts();
        const QString disc = discFolder();
        App().ApplicationDrive = disc;
        App().LineEndMarker = QChar(31);
        Model().dataManager =
            std::make_unique<DataManager>(DataManager::DefaultCatalogueFile(), disc);
        App().CurrentCardFile = disc + QStringLiteral("/SamplePictureCards/Beach Wedding.ocd");
        if (ReadCardHeader() != CardProblem::None || !ReadCardObjects() || !ReadCardPhoto()) {
            Model().dataManager.reset();
            return;
        }
        DataManager& catalogue = *Model().dataManager;
        selection = CardSelection::FromCatalogue(catalogue);
        graphicsPath = catalogue.GraphicsPath();
        // The catalogue must be closed before the application ends.
        const auto closeCatalogue = qScopeGuard([] { Model().dataManager.reset(); });
        photo.PhotoInProcess = photoPath;
        setup = PrintSetupOf(catalogue.TheTemplatePath(), catalogue.TheTemplateID(), photo);
        const QPoint centred =
            PhotoGeometry::centredOffsets({setup.ScreenPhotoWidth, setup.ScreenPhotoHeight},
                                          {setup.ScreenHoleWidth, setup.ScreenHoleHeight});
        photo.ViewableBitmapLeft = static_cast<qint16>(centred.x());
        photo.ViewableBitmapTop = static_cast<qint16>(centred.y());
        photo.Contrast = 1;
        const QStringList art = discArt();
        const int cellWidth = setup.ScreenCardWidth / 5;
        const int cellHeight = setup.ScreenCardHeight / 4;
        for (int n = 0; n < artCount && !art.isEmpty(); ++n) {
            objects.Add(static_cast<qint16>(n + 1), PictureObject::ArtObject, 0, 0, 0, 0, false, 0,
                        (n % 5) * cellWidth, (n / 5) * cellHeight, 0, cellWidth, cellHeight,
                        nullptr, 0, nullptr, art.at(n % art.size()), 0, 0);
        }
        const char* texts[] = {"Anna & Tom", "June 14th at Seaview Beach", "With love"};
        for (int n = 0; n < 3; ++n) {
            objects.Add(static_cast<qint16>(artCount + n + 1), PictureObject::TextObject, 0, 0,
                        2400, 450, false, 3, 3000, 400 + n * 900, 1, 2430, 480,
                        std::make_shared<TextLines>(QStringList{QString::fromUtf8(texts[n])}),
                        0x3C1482,
                        std::make_shared<CardFont>(
                            CardFont{QStringLiteral("Liberation Serif"), 20, true, false}),
                        QString(), 450, 20);
        }
        ready = true;
    }

    QImage compose() const {
        return CardComposer(setup, photo, objects).compose(CardComposer::Resolution::Print);
    }

    // The card file and ImageMagick's arguments for the same work.
    void writeFor(const QString& folder) const {
        WriteCardFile(folder + QStringLiteral("/card.ocd"), selection, photo, objects, graphicsPath,
                      nullptr);
        const QString frame = FilePaths::native(setup.PrintTemplateFile);
        const QImage print(ObjectDrawing::derivedPath(frame, QStringLiteral("b.jpg")));
        QImage mask(ObjectDrawing::derivedPath(frame, QStringLiteral("m.bmp")));
        const double sx = double(print.width()) / setup.ScreenCardWidth;
        const double sy = double(print.height()) / setup.ScreenCardHeight;
        QRect hole;
        mask = mask.convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < mask.height(); ++y) {
            for (int x = 0; x < mask.width(); ++x) {
                if ((mask.pixel(x, y) & 0xFFFFFF) == 0) {
                    hole |= QRect(x, y, 1, 1);
                }
            }
        }
        const double fx = double(hole.width()) / setup.ScreenHoleWidth;
        const double fy = double(hole.height()) / setup.ScreenHoleHeight;
        const auto geometry = [](int w, int h, int x, int y) {
            return QStringLiteral("%1x%2+%3+%4").arg(w).arg(h).arg(x).arg(y);
        };
        const auto round = [](double v) { return static_cast<int>(std::nearbyint(v)); };
        // A picture shaped by its mask (black where it shows), laid over the card at place.
        const auto shaped = [&](const QStringList& picture, const QStringList& mask, QPoint at) {
            return QStringList{QStringLiteral("("), QStringLiteral("(")} + picture +
                   QStringList{QStringLiteral(")"), QStringLiteral("(")} + mask +
                   QStringList{QStringLiteral("-negate"),
                               QStringLiteral(")"),
                               QStringLiteral("-alpha"),
                               QStringLiteral("off"),
                               QStringLiteral("-compose"),
                               QStringLiteral("CopyOpacity"),
                               QStringLiteral("-composite"),
                               QStringLiteral(")"),
                               QStringLiteral("-compose"),
                               QStringLiteral("Over"),
                               QStringLiteral("-geometry"),
                               QStringLiteral("+%1+%2").arg(at.x()).arg(at.y()),
                               QStringLiteral("-composite")};
        };
        const QString holeSize = QStringLiteral("%1x%2").arg(hole.width()).arg(hole.height());
        QStringList args{ObjectDrawing::derivedPath(frame, QStringLiteral("b.jpg"))};
        args += shaped(
            {photo.PhotoInProcess, QStringLiteral("-resize"),
             QStringLiteral("%1x%2!")
                 .arg(std::lround(fx * setup.ScreenPhotoWidth))
                 .arg(std::lround(fy * setup.ScreenPhotoHeight)),
             QStringLiteral("-brightness-contrast"), QStringLiteral("0x10"),
             QStringLiteral("-crop"),
             geometry(hole.width(), hole.height(), int(std::lround(photo.ViewableBitmapLeft * fx)),
                      int(std::lround(photo.ViewableBitmapTop * fy))),
             QStringLiteral("+repage"), QStringLiteral("-extent"), holeSize},
            {ObjectDrawing::derivedPath(frame, QStringLiteral("m.bmp")), QStringLiteral("-crop"),
             geometry(hole.width(), hole.height(), hole.x(), hole.y()), QStringLiteral("+repage")},
            hole.topLeft());
        for (const PictureObjects::Pointer& object : objects) {
            const QRect place(round(object->Left * sx), round(object->Top * sy),
                              round(object->Width * sx), round(object->Height * sy));
            if (object->PictureType == PictureObject::ArtObject) {
                const QString size =
                    QStringLiteral("%1x%2!").arg(place.width()).arg(place.height());
                args += shaped({ObjectDrawing::derivedPath(object->Source, QStringLiteral("b.jpg")),
                                QStringLiteral("-resize"), size},
                               {ObjectDrawing::derivedPath(object->Source, QStringLiteral("m.bmp")),
                                QStringLiteral("-resize"), size},
                               place.topLeft());
            } else {
                args << QStringLiteral("-font") << QStringLiteral("Liberation-Serif-Bold")
                     << QStringLiteral("-pointsize")
                     << QString::number(object->FontSize() * 20 * sy * 0.75)
                     << QStringLiteral("-fill") << QStringLiteral("#82143C")
                     << QStringLiteral("-annotate")
                     << QStringLiteral("+%1+%2").arg(place.x()).arg(place.bottom())
                     << object->Text->Item(1);
            }
        }
        args << folder + QStringLiteral("/imagemagick.ppm");
        QFile file(folder + QStringLiteral("/imagemagick.args"));
        if (file.open(QIODevice::WriteOnly | QIODevice::Text)) {
            QTextStream(&file) << args.join(QLatin1Char('\n')) << '\n';
        }
    }

    bool ready = false;
    CardSelection selection;
    QString graphicsPath;
    PrintSetup setup;
    PhotoManager photo;
    PictureObjects objects;
};

void compose(benchmark::State& state, const BenchCard& card, double megapixels) {
    if (!card.ready) {
        state.SkipWithError("the built disc's sample card cannot be read");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(card.compose());
    }
    state.counters["megapixels"] = megapixels;
}

void TwelveMegapixelPhoto(benchmark::State& state) {
    static QTemporaryDir folder;
    static const QString out = qEnvironmentVariable("TESSALY_BENCH_OUT");
    static const BenchCard card(phonePhoto(out.isEmpty() ? folder.path() : out));
    static const bool written = [] {
        if (card.ready && !out.isEmpty()) {
            card.writeFor(out);
        }
        return true;
    }();
    benchmark::DoNotOptimize(written);
    compose(state, card, 12);
    state.counters["photo MB"] = QFileInfo(card.photo.PhotoInProcess).size() / 1e6;
}
BENCHMARK(TwelveMegapixelPhoto)->Unit(benchmark::kMillisecond);

void DiscSamplePhoto(benchmark::State& state) {
    static const BenchCard card(discFolder() + QStringLiteral("/SamplePictures/Beach Sunset.jpg"));
    compose(state, card, 1.92);
}
BENCHMARK(DiscSamplePhoto)->Unit(benchmark::kMillisecond);

} // namespace
