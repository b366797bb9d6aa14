/*
 * Checks the disc built beside the program against its catalogue database in two ways: through the
 * disc builder's own check, and by walking the catalogue as the program does, occasion by occasion
 * and style by style, requiring every path it hands out to name an existing file. DataManager
 * keeps a current occasion and style, so the lists read after each set call belong to that
 * selection.
 */
#include "catalogue/DataManager.h"
#include "core/Media.h"
#include "tests/common/TestSupport.h"
#include "tools/disc-builder/DiscCheck.h"

#include <gtest/gtest.h>

namespace {

const QString builtCatalogue = QStringLiteral(TESSALY_BIN_DIR "/Tessaly.db");

TEST(DiscConsistency, TheBuiltDiscMatchesItsCatalogue) {
    // An empty list passes; otherwise each problem is printed on its own line of the failure
    // message.
    const QStringList problems = CheckDisc(BuiltDiscFolder(), builtCatalogue);
    EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
}

// The program's own reading: every path the catalogue hands out opens as a file.
TEST(DiscConsistency, EveryPathTheCatalogueHandsOutIsAFile) {
    TestEnvironment env;
    DataManager catalogue(builtCatalogue, BuiltDiscFolder());
    const QStringList occasions = catalogue.Occasions();
    ASSERT_FALSE(occasions.isEmpty());
    for (int occasion = 0; occasion < occasions.size(); ++occasion) {
        catalogue.setCurrentOccasionIndex(occasion);
        for (const QString& path : catalogue.TheOccasionalArt()) {
            EXPECT_TRUE(FileExistsNow(path)) << path.toStdString();
        }
        const QStringList styles = catalogue.TheSelectedStyles();
        // The built disc must offer at least two styles per occasion and exactly six frames per
        // style; the occasion or style name is printed on failure.
        EXPECT_GE(styles.size(), 2) << occasions[occasion].toStdString();
        for (int style = 0; style < styles.size(); ++style) {
            catalogue.setCurrentStyleIndex(style);
            const QStringList frames = catalogue.TheSelectedTemplates();
            EXPECT_EQ(frames.size(), 6) << styles[style].toStdString();
            for (const QString& path : frames + catalogue.TheSelectedArt()) {
                EXPECT_TRUE(FileExistsNow(path)) << path.toStdString();
            }
        }
    }
    // Reading the catalogue must not have raised any dialog through the scripted dialogs.
    EXPECT_TRUE(env.dialogs.asked.empty());
}

} // namespace
