/*
 * Keeps a crash copy of the card being edited in a folder that one run at a time holds through a
 * lock file, beside a small JSON record of the card's own file name. Claim must succeed before
 * anything is written, restored or removed. Changed keeps the selection and restarts a single-shot
 * timer; due may put the write off, then WriteNow writes the record and then the card through
 * WriteCardFile. Saved and Closed stop the timer and remove both files. OfferRestore points
 * CurrentCardFile at the copy so the card reader reads it, then puts back the recorded name.
 */
#include "card/CardRecovery.h"

#include "card/AppModel.h"
#include "card/CardReader.h"
#include "card/CardWriter.h"
#include "core/AppState.h"
#include "core/Texts.h"
#include "platform/AtomicFile.h"
#include "platform/Dialogs.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QtDebug>

namespace {

// The store that current() returns; the destructor clears it only when it still points at the
// store being destroyed, so a store set later is kept.
CardRecovery* currentStore = nullptr;

const QString cardFileField = QStringLiteral("cardFile");

// The record is far smaller than this; anything larger is not ours.
constexpr qint64 recordLimit = 64 * 1024;

} // namespace

CardRecovery::CardRecovery(QString folder, int delayMs) : folder(std::move(folder)) {
    // Each Changed restarts this single-shot timer, so a burst of changes gives one write, delayMs
    // after the last of them.
    timer.setSingleShot(true);
    timer.setInterval(delayMs);
    connect(&timer, &QTimer::timeout, this, &CardRecovery::due);
}

CardRecovery::~CardRecovery() {
    if (currentStore == this) {
        currentStore = nullptr;
    }
}

QString CardRecovery::DefaultFolder() {
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    if (state.isEmpty()) {
        state = QDir::homePath() + QStringLiteral("/.local/state");
    }
    return state + QStringLiteral("/tessaly");
}

CardRecovery* CardRecovery::current() {
    return currentStore;
}

void CardRecovery::setCurrent(CardRecovery* store) {
    currentStore = store;
}

QString CardRecovery::CopyPath() const {
    return folder + QStringLiteral("/recovered-card.ocd");
}

QString CardRecovery::RecordPath() const {
    return folder + QStringLiteral("/recovered-card.json");
}

// Repeated calls after a success return true at once; the lock is held for as long as this object
// keeps it.
bool CardRecovery::Claim() {
    if (claimed) {
        return true;
    }
    if (!QDir().mkpath(folder)) {
        qWarning().noquote() << "No recovery copies this run: cannot make" << folder;
        return false;
    }
    lock = std::make_unique<QLockFile>(folder + QStringLiteral("/running.lock"));
    // Only a live run keeps the folder: a lock left by a run that was killed counts as stale
    // however young it is, and a long run's lock never does.
    lock->setStaleLockTime(0);
    // A wait of 0 means a held lock fails the claim at once instead of blocking start-up.
    claimed = lock->tryLock(0);
    if (!claimed) {
        qWarning().noquote() << "No recovery copies this run: another run keeps" << folder;
    }
    return claimed;
}

void CardRecovery::Changed(const CardSelection& changed) {
    selection = changed;
    // Before a claim the selection is still kept, but no write is scheduled.
    if (claimed) {
        timer.start();
    }
}

void CardRecovery::Saved() {
    // The timer is stopped first so that a pending write cannot bring the copy back right after it
    // is removed.
    timer.stop();
    removeCopy();
}

void CardRecovery::Closed() {
    timer.stop();
    removeCopy();
}

void CardRecovery::setWriteAllowed(std::function<bool()> allowed) {
    writeAllowed = std::move(allowed);
}

void CardRecovery::due() {
    // With no predicate set, writing is always allowed; a refusal waits a full delay again instead
    // of retrying at once.
    if (writeAllowed && !writeAllowed()) {
        timer.start();
        return;
    }
    WriteNow();
}

bool CardRecovery::WriteNow() {
    if (!claimed) {
        return false;
    }
    AppModel& model = Model();
    const PhotoManager noPhoto;
    const PictureObjects noObjects;
    QString error;
    // The record comes first: a copy is never read with another card's file name.
    bool written = AtomicFile::write(
        RecordPath(), QJsonDocument(QJsonObject{{cardFileField, App().CurrentCardFile}}).toJson(),
        &error);
    if (written) {
        written = WriteCardFile(
            CopyPath(), selection, model.photoManager ? *model.photoManager : noPhoto,
            model.pictureObjects ? *model.pictureObjects : noObjects,
            model.dataManager ? model.dataManager->GraphicsPath() : QString(), &error);
    }
    // failureLogged is only ever set, so only the first failure of the run is logged; later ones
    // only return false.
    if (!written && !failureLogged) {
        failureLogged = true;
        qWarning().noquote() << "Cannot keep a recovery copy in" << folder << ":" << error;
    }
    return written;
}

void CardRecovery::removeCopy() {
    // An unclaimed run removes nothing, so it leaves the files of the run that holds the folder
    // alone.
    if (claimed) {
        QFile::remove(CopyPath());
        QFile::remove(RecordPath());
    }
}

// Reads at most recordLimit bytes; a missing or malformed record, or one without the field, gives
// an empty name, so a restored card then has no file and the next save asks for one.
QString CardRecovery::recordedCardFile() const {
    QFile record(RecordPath());
    if (!record.open(QIODevice::ReadOnly)) {
        return QString();
    }
    return QJsonDocument::fromJson(record.read(recordLimit))
        .object()
        .value(cardFileField)
        .toString();
}

bool CardRecovery::OfferRestore() {
    if (!claimed || !QFile::exists(CopyPath())) {
        return false;
    }
    AppState& app = App();
    const QString namedCard = app.CurrentCardFile;
    // ReadCardHeader, ReadCardObjects and ReadCardPhoto take no path; CurrentCardFile is set to
    // the copy before them.
    app.CurrentCardFile = CopyPath();
    // Taken on every way out but success, including the user's No: the copy goes and the previous
    // name comes back.
    const auto giveUp = [&] {
        removeCopy();
        app.CurrentCardFile = namedCard;
        return false;
    };
    // The header is checked before the question, so a copy that cannot be read is removed without
    // asking.
    if (ReadCardHeader() != CardProblem::None) {
        return giveUp();
    }
    if (Dialogs::current().messageBox(Texts::at(2006), Dialogs::YesNo, QString()) !=
        Dialogs::AnswerYes) {
        return giveUp();
    }
    if (!ReadCardObjects() || !ReadCardPhoto()) {
        return giveUp();
    }
    // The card takes its recorded name and is marked unsaved, so it stays changed until the user
    // saves it.
    app.CurrentCardFile = recordedCardFile();
    Model().dataManager->setSavedSinceChange(false);
    return true;
}
