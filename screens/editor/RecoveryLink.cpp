/*
 * Connects the model's data manager to the current card recovery. After attach, each saved-state
 * report either tells the recovery the card was saved or hands it the editor's current selection
 * as a change. The destructor clears both hooks, so neither calls back into a link that is gone.
 */
#include "screens/editor/RecoveryLink.h"

#include "card/AppModel.h"
#include "card/CardRecovery.h"

RecoveryLink::RecoveryLink(std::function<CardSelection()> selection,
                           std::function<bool()> writeAllowed)
    : selection(std::move(selection)), writeAllowed(std::move(writeAllowed)) {}

RecoveryLink::~RecoveryLink() {
    if (Model().dataManager) {
        Model().dataManager->setSavedObserver(nullptr);
    }
    if (CardRecovery* recovery = CardRecovery::current()) {
        recovery->setWriteAllowed(nullptr);
    }
}

void RecoveryLink::attach() {
    CardRecovery* recovery = CardRecovery::current();
    if (!recovery) {
        return;
    }
    // Writing the copy is kept out of presses and drags, where a pause would be felt.
    recovery->setWriteAllowed(writeAllowed);
    // The observer captures this, so the link has to outlive it; the destructor removes it.
    Model().dataManager->setSavedObserver([this, recovery](bool saved) {
        if (saved) {
            recovery->Saved();
        } else {
            recovery->Changed(selection());
        }
    });
}

void RecoveryLink::keepIfUnsaved() {
    // A card saved since its last change needs no recovery copy.
    if (Model().dataManager->SavedSinceChange()) {
        return;
    }
    if (CardRecovery* recovery = CardRecovery::current()) {
        recovery->Changed(selection());
    }
}

void RecoveryLink::closed() {
    if (CardRecovery* recovery = CardRecovery::current()) {
        recovery->Closed();
    }
}
