#pragma once

class DataManager;
class QComboBox;

// Fills the occasion list with the catalogue's occasions and selects the current one. A
// catalogue that cannot answer is reported in a plain message that names this routine.
void SetUpOccasionCombo(QComboBox* occCombo, DataManager& catalogue);
