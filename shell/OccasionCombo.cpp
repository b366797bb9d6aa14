/*
 * Fills a combo box with the catalogue's occasion names inside a handler guard, then selects the
 * catalogue's current occasion.
 */
#include "shell/OccasionCombo.h"

#include "catalogue/DataManager.h"
#include "core/AppState.h"
#include "shell/HandlerGuard.h"

#include <QComboBox>

void SetUpOccasionCombo(QComboBox* occCombo, DataManager& catalogue) {
    HandlerGuard::inSystemBox(QStringLiteral("SetUpOccasionCombo"), App().ApplicationTitle)
        .run([occCombo, &catalogue] {
            const QStringList names = catalogue.Occasions();
            // Filling the list is no pick; only the final selection reaches the screen.
            {
                const QSignalBlocker blocker(occCombo);
                occCombo->clear();
                occCombo->addItems(names);
            }
            // Going through -1 makes the next line emit a change even when the catalogue's index
            // equals the row addItems selected silently, such as 0.
            occCombo->setCurrentIndex(-1);
            occCombo->setCurrentIndex(catalogue.CurrentOccasionIdx());
        });
}
