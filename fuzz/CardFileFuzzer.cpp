// Opens a card file as the editor does (header, objects, photo) over a small catalogue and disc
// of its own, and saves what it read. A card read back from its own save must save to the very
// same bytes: anything else is a card that changes each time it is opened and saved.

#include "card/AppModel.h"
#include "card/CardReader.h"
#include "card/CardSelection.h"
#include "card/CardWriter.h"
#include "core/AppState.h"
#include "core/Media.h"
#include "fuzz/FuzzSupport.h"
#include "platform/Clock.h"
#include "platform/Registry.h"
#include "platform/ScriptedDialogs.h"
#include "tools/disc-builder/CatalogueWriter.h"

#include <QDir>
#include <QFile>

namespace {

struct Disc {
    QString folder;
    QString catalogue;
};

DiscRows rows() {
    DiscRows rows;
    rows.occasions = {{QStringLiteral("BDAY"), QStringLiteral("Birthday")},
                      {QStringLiteral("XMAS"), QStringLiteral("Christmas")}};
    rows.styles = {
        {QStringLiteral("1001"), QStringLiteral("Balloons"), true, {QStringLiteral("BDAY")}},
        {QStringLiteral("2001"), QStringLiteral("Holly"), true, {QStringLiteral("XMAS")}},
        {QStringLiteral("4010"),
         QStringLiteral("Sentiments"),
         true,
         {QStringLiteral("BDAY"), QStringLiteral("XMAS")}}};
    for (int frame = 1; frame <= 3; ++frame) {
        rows.frames.append({QStringLiteral("F%1BAL").arg(frame), QStringLiteral("1001"),
                            QStringLiteral("\\Birthday\\Balloons\\F%1BALs.bmp").arg(frame)});
    }
    rows.frames.append({QStringLiteral("F5HOL"), QStringLiteral("2001"),
                        QStringLiteral("\\Christmas\\Holly\\F5HOLs.bmp")});
    rows.art = {{QStringLiteral("1001"),
                 QStringLiteral("\\Birthday\\Balloons\\cake"),
                 {QStringLiteral("BDAY")}},
                {QStringLiteral("2001"),
                 QStringLiteral("\\Christmas\\Holly\\berry"),
                 {QStringLiteral("XMAS")}},
                {QStringLiteral("4010"),
                 QStringLiteral("\\SNTIMNT\\wishes"),
                 {QStringLiteral("BDAY"), QStringLiteral("XMAS")}}};
    return rows;
}

// The disc: the clip art's screen pictures, the help file that tells the disc is there, and a
// sample photo; the catalogue beside it. Made once; nothing of it changes while cards are read.
const Disc& disc() {
    static const Disc made = [] {
        Disc disc;
        disc.folder = FuzzSupport::ScratchFolder() + QStringLiteral("/disc");
        const DiscRows catalogueRows = rows();
        for (const ArtRow& art : catalogueRows.art) {
            const QString stem = QString(art.stem).replace(QLatin1Char('\\'), QLatin1Char('/'));
            FuzzSupport::WriteFile(QStringLiteral("disc/Graphics") + stem + QStringLiteral("s.bmp"),
                                   "BM");
        }
        FuzzSupport::WriteFile(QStringLiteral("disc/Quillon.hlp"), "help");
        FuzzSupport::WriteFile(QStringLiteral("disc/SamplePictures/photo.jpg"), "photo");
        disc.catalogue = FuzzSupport::ScratchFolder() + QStringLiteral("/Tessaly.db");
        QString error;
        if (!WriteCatalogue(disc.catalogue, catalogueRows, &error)) {
            FuzzSupport::Fail("cannot write the catalogue", error.toUtf8());
        }
        // A missing file is missing at once: no wait for slow media.
        SetMediaWaits(0, 0);
        App().ApplicationTitle = QStringLiteral("Tessaly");
        App().ApplicationDrive = disc.folder;
        return disc;
    }();
    return made;
}

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Reads the card at path into a fresh model and saves it at target. False when the card was not
// read completely (a problem code, or a question answered with Cancel).
bool readAndSave(const QString& path, const QString& target) {
    AppModel& model = Model();
    model.dataManager = std::make_unique<DataManager>(disc().catalogue, disc().folder);
    App().CurrentCardFile = path;
    bool saved = false;
    if (ReadCardHeader() == CardProblem::None && ReadCardObjects() && ReadCardPhoto()) {
        QFile::remove(target);
        QString error;
        saved = WriteCardFile(target, CardSelection::FromCatalogue(*model.dataManager),
                              *model.photoManager, *model.pictureObjects,
                              model.dataManager->GraphicsPath(), &error);
        if (!saved) {
            FuzzSupport::Fail("a card that was read could not be saved", error.toUtf8());
        }
    }
    model.dataManager.reset();
    model.pictureObjects = std::make_shared<PictureObjects>();
    model.photoManager.reset();
    App().CurrentCardFile.clear();
    return saved;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const Disc& made = disc();
    Q_UNUSED(made);
    // Every input has its own settings, dialogs and clock: nothing one input leaves behind
    // reaches the next, and what one input leaks shows as its own leak.
    Registry settings(FuzzSupport::ScratchFolder() + QStringLiteral("/registry.json"));
    ScriptedDialogs dialogs;
    ManualClock clock;
    Registry::setCurrent(&settings);
    Dialogs::setCurrent(&dialogs);
    Clock::setCurrent(&clock);

    // In the sample-card folder, a card finds its photo on the disc.
    const QString card =
        FuzzSupport::WriteInput(QStringLiteral("SamplePictureCards/card.ocd"), data, size);
    const QString first = FuzzSupport::ScratchFolder() + QStringLiteral("/first.ocd");
    const QString second = FuzzSupport::ScratchFolder() + QStringLiteral("/second.ocd");
    if (readAndSave(card, first)) {
        if (!readAndSave(first, second)) {
            FuzzSupport::Fail("a saved card cannot be read", readAll(first));
        }
        const QByteArray once = readAll(first);
        const QByteArray twice = readAll(second);
        if (once != twice) {
            FuzzSupport::Fail("a card changes when it is saved again", once + "\n----\n" + twice);
        }
    }

    Registry::setCurrent(nullptr);
    Dialogs::setCurrent(nullptr);
    Clock::setCurrent(nullptr);
    return 0;
}
