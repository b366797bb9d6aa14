#include "printing/CardPrint.h"

#include "card/AppModel.h"
#include "card/CardComposer.h"
#include "card/ObjectDrawing.h"
#include "core/AppState.h"
#include "core/Texts.h"
#include "platform/Dialogs.h"
#include "platform/ImagingError.h"
#include "printing/PrintFeedback.h"
#include "printing/PrintJob.h"
#include "printing/PrintState.h"

#include <QCoreApplication>
#include <QDir>
#include <algorithm>
#include <cmath>

namespace {

constexpr int startProgress = 2;
constexpr int testJpegQuality = 50;

// Moves the bar by a step for each stage and each object; every update lets events run, which
// is when Cancel can clear KeepPrinting.
class ComposeProgress : public CardComposer::Observer {
public:
    ComposeProgress(PrintFeedback& feedback, bool photo, int objects) : feedback(feedback) {
        if (objects > 0) {
            stageStep = photo ? 15 : 20;
            objectStep = static_cast<int>(std::nearbyint((photo ? 40.0 : 60.0) / objects));
        } else {
            stageStep = photo ? 24 : 45;
        }
    }

    void show(int value) {
        progress = value;
        feedback.ShowProgress(std::min(progress, 100));
        QCoreApplication::processEvents();
    }
    void stageDone(CardComposer::Stage) override { show(progress + stageStep); }
    void objectStarting(const PictureObject&) override { show(progress + objectStep); }
    bool keepGoing() override { return Printing().KeepPrinting; }

private:
    PrintFeedback& feedback;
    int stageStep = 0;
    int objectStep = 0;
    int progress = 0;
};

// The diagnostic mode's test picture in the home folder, or "" when printing for real.
QString testPictureFile() {
    const QString format = App().PrintToFileFormat.toUpper();
    if (format == QLatin1String("JPG")) {
        return QDir::homePath() + QStringLiteral("/test.jpg");
    }
    if (format == QLatin1String("BMP")) {
        return QDir::homePath() + QStringLiteral("/test.bmp");
    }
    return {};
}

} // namespace

bool CardPrint::ComposeAndPrintCard(PrintFeedback& feedback) {
    PrintState& state = Printing();
    state.KeepPrinting = true;
    const AppModel& model = Model();
    const PhotoManager photo = model.photoManager ? *model.photoManager : PhotoManager();
    ComposeProgress progress(feedback, !photo.PhotoInProcess.trimmed().isEmpty(),
                             model.pictureObjects->Count());
    progress.show(startProgress);
    try {
        state.LeadPrintImage = CardComposer(state.setup, photo, *model.pictureObjects)
                                   .compose(CardComposer::Resolution::Print, progress);
    } catch (const ImagingError& failure) {
        ReleasePrintImages();
        Dialogs::current().messageBox(failure.description(), Dialogs::Ok, QString());
        return false;
    }
    if (!state.KeepPrinting) {
        ReleasePrintImages();
        return false;
    }
    progress.show(100);
    const QString testFile = testPictureFile();
    bool result = false;
    if (!testFile.isEmpty()) {
        result = state.LeadPrintImage.save(testFile, nullptr, testJpegQuality);
    } else {
        feedback.setPrintingCaption(Texts::at(724));
        result = PrintJob::SubmitPrintJob(state.LeadPrintImage, feedback);
    }
    ReleasePrintImages();
    return result;
}

void CardPrint::ReleasePrintImages() {
    Printing().LeadPrintImage = QImage();
}

QString CardPrint::PrintFileName(const QString& picturePath) {
    return ObjectDrawing::derivedPath(picturePath, QStringLiteral("b.jpg"));
}

QString CardPrint::MaskFileName(const QString& picturePath) {
    return ObjectDrawing::derivedPath(picturePath, QStringLiteral("m.bmp"));
}
