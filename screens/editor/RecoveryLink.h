#pragma once

#include "card/CardSelection.h"

#include <functional>

// Keeps the program's recovery copy in step with the editor's card: written after each change
// while the pointer is free, removed when the card is saved or closed.
class RecoveryLink {
public:
    RecoveryLink(std::function<CardSelection()> selection, std::function<bool()> writeAllowed);
    ~RecoveryLink();
    RecoveryLink(const RecoveryLink&) = delete;
    RecoveryLink& operator=(const RecoveryLink&) = delete;

    // Follows the card's saved state from now on (each load of the editor).
    void attach();
    // A card that comes in unsaved (restored, reframed, or short of art or photo) is kept too.
    void keepIfUnsaved();
    // The card was closed without saving.
    void closed();

private:
    std::function<CardSelection()> selection;
    std::function<bool()> writeAllowed;
};
