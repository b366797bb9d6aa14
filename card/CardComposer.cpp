#include "card/CardComposer.h"

#include "card/ObjectDrawing.h"
#include "card/PhotoGeometry.h"
#include "card/PhotoPipeline.h"
#include "card/TextDrawing.h"
#include "platform/FilePaths.h"
#include "platform/ImagingControl.h"
#include "platform/PhotoLoader.h"
#include "platform/PixelOperations.h"

#include <QPainter>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <functional>
#include <future>
#include <thread>
#include <vector>

namespace {

class GoOn : public CardComposer::Observer {
public:
    void stageDone(CardComposer::Stage) override {}
    void objectStarting(const PictureObject&) override {}
    bool keepGoing() override { return true; }
};

// No card prints without its frame or the photo it shows: the error names the file.
[[noreturn]] void unreadable(int number, const QString& path) {
    const int reason = number != ImagingError::None ? number : ImagingError::FileNotFound;
    throw ImagingError(reason, ImagingError::describe(reason) + QStringLiteral(": ") +
                                   FilePaths::native(path));
}

// Halves go to the even number.
int rounded(double value) {
    return static_cast<int>(std::nearbyint(value));
}

// The clip art of the card, each at its place's size, made on worker threads while the frame and
// the photo are composed; the objects are drawn in order as their art becomes ready.
class ArtMaker {
public:
    using Make = std::function<QImage(int)>;

    ArtMaker(int count, Make make) : made(static_cast<size_t>(count)), make(std::move(make)) {
        for (auto& promise : made) {
            ready.push_back(promise.get_future());
        }
        const int workers =
            std::min(count, std::max(1, static_cast<int>(std::thread::hardware_concurrency())));
        for (int n = 0; n < workers; ++n) {
            threads.emplace_back([this] { work(); });
        }
    }
    ~ArtMaker() {
        stopped = true;
        for (std::thread& thread : threads) {
            thread.join();
        }
    }
    ArtMaker(const ArtMaker&) = delete;
    ArtMaker& operator=(const ArtMaker&) = delete;

    // Art that could not be made (out of memory, say) is left out like unreadable art.
    QImage take(int n) {
        try {
            return ready[static_cast<size_t>(n)].get();
        } catch (...) {
            return {};
        }
    }

private:
    void work() {
        for (int n = next++; n < static_cast<int>(made.size()) && !stopped; n = next++) {
            try {
                made[static_cast<size_t>(n)].set_value(make(n));
            } catch (...) {
                made[static_cast<size_t>(n)].set_exception(std::current_exception());
            }
        }
    }

    std::vector<std::promise<QImage>> made;
    std::vector<std::future<QImage>> ready;
    Make make;
    std::atomic<int> next{0};
    std::atomic<bool> stopped{false};
    std::vector<std::thread> threads;
};

} // namespace

CardComposer::CardComposer(PrintSetup setup, const PhotoManager& photo,
                           const PictureObjects& objects)
    : setup(std::move(setup)), photo(photo), objects(objects) {}

QImage CardComposer::compose(Resolution resolution) const {
    GoOn observer;
    return compose(resolution, observer);
}

QImage CardComposer::compose(Resolution resolution, Observer& observer) const {
    const bool print = resolution == Resolution::Print;
    const QString frame = setup.PrintTemplateFile.trimmed();
    std::vector<QRect> places;
    std::vector<const PictureObject*> drawn;
    for (const PictureObjects::Pointer& object : objects) {
        drawn.push_back(object.get());
    }

    if (!observer.keepGoing()) {
        return {};
    }
    // The mask is read first (as stored, a palette picture, scanned without converting it): its
    // hole tells the photo's print size, so the photo decodes while the frame's picture does.
    const QString maskFile = print ? ObjectDrawing::derivedPath(frame, QStringLiteral("m.bmp"))
                                   : ObjectDrawing::maskPathOf(frame);
    const PhotoLoader::Result mask =
        PhotoLoader::load(maskFile, ImagingControl::DefaultMaxDecodeSide);
    const ImageRegion hole =
        mask.image.isNull() ? ImageRegion() : ImageRegion::fromColor(mask.image, qRgb(0, 0, 0));
    const QSize photoSize = printPhotoSize(hole.bounds().size());
    std::future<PhotoLoader::Result> photoLoad;
    if (!photoSize.isEmpty()) {
        photoLoad = std::async(std::launch::async, [&] {
            return PhotoLoader::loadAtSize(photo.PhotoInProcess.trimmed(), photoSize);
        });
    }
    ImagingControl templ;
    const QString framePicture =
        print ? ObjectDrawing::derivedPath(frame, QStringLiteral("b.jpg")) : frame;
    try {
        templ.LoadImage(framePicture, 24);
    } catch (const ImagingError& failure) {
        if (print) {
            unreadable(failure.number(), framePicture);
        }
        throw;
    }
    observer.stageDone(Stage::TemplateLoaded);

    // Print pixels per screen twip.
    const double sx =
        setup.ScreenCardWidth > 0 ? double(templ.BitmapWidth()) / setup.ScreenCardWidth : 0;
    const double sy =
        setup.ScreenCardHeight > 0 ? double(templ.BitmapHeight()) / setup.ScreenCardHeight : 0;
    places.reserve(drawn.size());
    for (const PictureObject* object : drawn) {
        places.emplace_back(rounded(object->Left * sx), rounded(object->Top * sy),
                            rounded(object->Width * sx), rounded(object->Height * sy));
    }
    ArtMaker art(static_cast<int>(drawn.size()), [&](int n) {
        const PictureObject& object = *drawn[static_cast<size_t>(n)];
        if (object.PictureType != PictureObject::ArtObject) {
            return QImage();
        }
        const QSize size = places[static_cast<size_t>(n)].size();
        if (print) {
            return ObjectDrawing::printedArt(object.Source, size);
        }
        const QImage shaped = ObjectDrawing::shapedArt(object.Source);
        return shaped.isNull() || size.isEmpty()
                   ? shaped
                   : shaped.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    });

    // The screen picture of a frame without a hole may come without a mask.
    if (mask.image.isNull() && print) {
        unreadable(mask.error, maskFile);
    }
    observer.stageDone(Stage::MaskLoaded);
    if (!mask.image.isNull()) {
        templ.setRegion(hole);
    }
    if (photoLoad.valid()) {
        const PhotoLoader::Result loaded = photoLoad.get();
        // A card never prints without the photo it shows, say when the photo was deleted.
        if (loaded.image.isNull() && print && observer.keepGoing()) {
            unreadable(loaded.error, photo.PhotoInProcess.trimmed());
        }
        placePhoto(templ, loaded, photoSize, observer);
    }

    QImage card = templ.image();
    templ.setImage(QImage());
    QPainter painter(&card);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    for (size_t n = 0; n < drawn.size(); ++n) {
        if (!observer.keepGoing()) {
            break;
        }
        const PictureObject& object = *drawn[n];
        observer.objectStarting(object);
        if (object.PictureType == PictureObject::ArtObject) {
            const QImage shaped = art.take(static_cast<int>(n));
            if (!shaped.isNull()) {
                painter.drawImage(places[n].topLeft(), shaped);
            }
        } else if (object.PictureType == PictureObject::TextObject) {
            TextDrawing::DrawFittedText(painter, object, QRectF(places[n]), sy);
        }
    }
    painter.end();
    return card;
}

QSize CardComposer::printPhotoSize(QSize hole) const {
    if (photo.PhotoInProcess.trimmed().isEmpty() || !setup.hasPhoto() || !setup.hasHole() ||
        hole.isEmpty()) {
        return {};
    }
    // Screen hole to this picture's hole; the photo is sized before it is turned, so a quarter
    // turn swaps the shown width and height.
    const double fx = double(hole.width()) / setup.ScreenHoleWidth;
    const double fy = double(hole.height()) / setup.ScreenHoleHeight;
    const bool quarter = PhotoGeometry::isQuarterTurned(photo.RotationFactor);
    return {std::max(1, static_cast<int>(std::lround(
                            fx * (quarter ? setup.ScreenPhotoHeight : setup.ScreenPhotoWidth)))),
            std::max(1, static_cast<int>(std::lround(
                            fy * (quarter ? setup.ScreenPhotoWidth : setup.ScreenPhotoHeight))))};
}

void CardComposer::placePhoto(ImagingControl& templ, const PhotoLoader::Result& loaded, QSize size,
                              Observer& observer) const {
    const QSize hole(templ.RegionWidth(), templ.RegionHeight());
    if (!observer.keepGoing()) {
        return;
    }
    const double fx = double(hole.width()) / setup.ScreenHoleWidth;
    const double fy = double(hole.height()) / setup.ScreenHoleHeight;
    if (loaded.image.isNull()) {
        return;
    }
    observer.stageDone(Stage::PhotoLoaded);
    if (!observer.keepGoing()) {
        return;
    }
    const QPoint offsets(static_cast<int>(std::lround(photo.ViewableBitmapLeft * fx)),
                         static_cast<int>(std::lround(photo.ViewableBitmapTop * fy)));
    const PhotoPipeline::ShownPart part = PhotoPipeline::shownPart(
        PhotoPipeline::zoomed(PixelOperations::flattenedOnWhite(loaded.image), QImage(), size),
        photo, offsets, hole);
    ImagingControl shown;
    shown.setImage(part.image);
    PhotoPipeline::TemplateCombine(templ, shown, part.origin, offsets);
    observer.stageDone(Stage::PhotoPlaced);
}
