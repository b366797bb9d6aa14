#pragma once

#include "card/CardSelection.h"

#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>
#include <memory>

class QLockFile;

// Keeps a copy of the card being edited while it has unsaved changes, so that a run that ends
// without closing loses nothing: the card file as the card writer writes it, beside a small
// record of the card's own file name. The copy is written a moment after the last change,
// never while the pointer is busy, and goes when the card is saved or closed.
class CardRecovery : public QObject {
    Q_OBJECT
public:
    static constexpr int DefaultDelayMs = 3000;

    explicit CardRecovery(QString folder, int delayMs = DefaultDelayMs);
    ~CardRecovery() override;

    // $XDG_STATE_HOME/tessaly, or ~/.local/state/tessaly.
    static QString DefaultFolder();
    // The store of this run; none until one is set, so tools and most tests keep no copies.
    static CardRecovery* current();
    static void setCurrent(CardRecovery* store);

    // Takes the folder for this run. False when a run that is still going holds it: this run
    // then neither offers nor keeps copies, so two runs never take each other's card.
    bool Claim();

    // What the editor reports.
    void Changed(const CardSelection& selection);
    void Saved();
    void Closed();

    // A due copy waits one more delay while this says no (a press or drag is going on).
    void setWriteAllowed(std::function<bool()> allowed);

    // Writes the copy at once. False when the folder cannot take it: the run goes on and the
    // first such failure is logged.
    bool WriteNow();

    // At start-up: when a copy from a run that ended without closing is there, asks whether
    // to open it. Yes reads it into the model as it was, unsaved, under its own file name, and
    // returns true (the caller shows the editor). No, or a copy that cannot be read, removes it.
    bool OfferRestore();

    QString CopyPath() const;
    QString RecordPath() const;

private:
    void due();
    void removeCopy();
    QString recordedCardFile() const;

    QString folder;
    QTimer timer;
    CardSelection selection;
    std::function<bool()> writeAllowed;
    std::unique_ptr<QLockFile> lock;
    bool claimed = false;
    bool failureLogged = false;
};
