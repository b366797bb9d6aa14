#pragma once

#include "card/AppModel.h"
#include "core/AppState.h"
#include "screens/editor/CreationScreen.h"
#include "shell/Navigator.h"
#include "shell/Screen.h"
#include "tests/common/TestSupport.h"

#include <gtest/gtest.h>

// The editor on the built disc, with the screens it leaves for standing by; the welcome screen
// is shown first, so that the editor takes over from another screen as in the program.
class EditorFixture : public ::testing::Test {
protected:
    class TargetScreen : public Screen {
    public:
        explicit TargetScreen(int id) : Screen(id, 9510, 6825, 0) {}
    };

    void SetUp() override {
        saved = App();
        App().ApplicationDrive = BuiltDiscFolder();
        Model().dataManager = std::make_unique<DataManager>(
            QStringLiteral(TESSALY_BIN_DIR "/Tessaly.db"), BuiltDiscFolder());
        Navigator& navigator = Navigator::instance();
        navigator.reset();
        navigator.registerScreen(CreationScreenId, [] { return new CreationScreen; });
        for (int id : {WelcomeScreenId, DesignScreenId, PrintIntroScreenId}) {
            navigator.registerScreen(id, [id] { return new TargetScreen(id); });
        }
        navigator.setEndHandler([this] { ++ends; });
        ShowScreen(WelcomeScreenId);
    }
    void TearDown() override {
        Navigator::instance().reset();
        Model().dataManager.reset();
        Model().photoManager.reset();
        Model().pictureObjects = std::make_shared<PictureObjects>();
        App() = saved;
    }

    // A new card of the first occasion's first style in the given frame.
    static void beginCard(int frame) {
        Model().BeginNewCard();
        App().CurrentCardFile.clear();
        DataManager& catalogue = *Model().dataManager;
        catalogue.setCurrentOccasionIndex(0);
        catalogue.setCurrentStyleIndex(0);
        catalogue.setTheTemplate(frame);
    }

    TestEnvironment env;
    AppState saved;
    int ends = 0;
};
