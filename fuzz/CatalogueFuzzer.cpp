// Opens a catalogue file, read-only, and walks it as the selection screens do: every occasion,
// its styles, their frames and clip art. A damaged catalogue reads as empty or answers with a
// CatalogueError, which the program reports; anything else is a fault.

#include "catalogue/DataManager.h"
#include "core/AppState.h"
#include "fuzz/FuzzSupport.h"
#include "platform/ScriptedDialogs.h"

#include <QFile>

namespace {

// Enough of each list to reach every query; more would only repeat them.
constexpr int walked = 3;

void walk(DataManager& catalogue) {
    const QStringList occasions = catalogue.Occasions();
    for (int occasion = 0; occasion < std::min<int>(occasions.size(), walked); ++occasion) {
        catalogue.setCurrentOccasionIndex(occasion);
        catalogue.TheOccasionalArt();
        const QStringList styles = catalogue.TheSelectedStyles();
        if (styles.size() != catalogue.TheSelectedStyleIDs().size()) {
            FuzzSupport::Fail("style names and IDs of different lengths");
        }
        for (int style = 0; style < std::min<int>(styles.size(), walked); ++style) {
            catalogue.setCurrentStyleIndex(style);
            catalogue.TheSelectedArt();
            const QStringList frames = catalogue.TheSelectedTemplates();
            if (frames.size() != catalogue.TheSelectedTemplateIDs().size()) {
                FuzzSupport::Fail("frame paths and IDs of different lengths");
            }
            for (int frame = 0; frame < std::min<int>(frames.size(), walked); ++frame) {
                catalogue.setTheTemplate(frame);
                catalogue.TheTemplateID();
                catalogue.TheTemplatePath();
            }
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString path = FuzzSupport::WriteInput(QStringLiteral("Tessaly.db"), data, size);
    // SQLite's journal of a damaged file must not carry over to the next input.
    QFile::remove(path + QStringLiteral("-journal"));
    QFile::remove(path + QStringLiteral("-wal"));
    ScriptedDialogs dialogs;
    Dialogs::setCurrent(&dialogs);
    App().ApplicationTitle = QStringLiteral("Tessaly");
    {
        DataManager catalogue(path, FuzzSupport::ScratchFolder());
        try {
            walk(catalogue);
        } catch (const CatalogueError&) {
            // The program's own report of a catalogue that cannot answer.
        }
    }
    Dialogs::setCurrent(nullptr);
    return 0;
}
