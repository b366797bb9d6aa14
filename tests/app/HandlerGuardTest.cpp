/*
 * Checks HandlerGuard, which runs a handler and, when it throws, shows the exception's text behind
 * an optional label in a dialog recorded by TestEnvironment. It also checks BusyScope, which
 * raises flags and disables widgets for as long as it lives. The tests show that run returns false
 * after a throw and true after a normal end, and that an onError callback runs before the dialog.
 * They also show that a BusyScope created inside the handler is unwound before the guard reports
 * the exception.
 */
#include "shell/HandlerGuard.h"
#include "card/CollectionError.h"
#include "catalogue/DataManager.h"
#include "platform/ImagingError.h"
#include "shell/BusyScope.h"
#include "tests/common/TestSupport.h"

#include <QComboBox>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

TEST(HandlerGuard, ShowsTheErrorsDescriptionAfterItsLabelInTheChosenBox) {
    // Each case pairs a guard with a throwing handler and the dialog it must produce. The label is
    // joined to the description with no separator, so "Design Screen Form_load" and "no such
    // column in Styles: X" give "Design Screen Form_loadno such column in Styles: X".
    struct Case {
        const char* name;
        HandlerGuard guard;
        std::function<void()> fault;
        QString kind;
        QString text;
        QString caption;
    };
    const std::vector<Case> cases = {
        {"program box", HandlerGuard::inProgramBox(),
         [] { throw std::runtime_error("The catalogue is not open."); }, "message",
         "The catalogue is not open.", ""},
        {"program box with a label", HandlerGuard::inProgramBox("Design Screen Form_load"),
         [] { throw CatalogueError("no such column in Styles: X"); }, "message",
         "Design Screen Form_loadno such column in Styles: X", ""},
        {"system box with label and caption",
         HandlerGuard::inSystemBox("SetUpOccasionCombo", "Tessaly"),
         [] { throw ImagingError(ImagingError::FileNotFound, "File not found"); }, "plain",
         "SetUpOccasionComboFile not found", "Tessaly"},
        {"system box", HandlerGuard::inSystemBox(),
         [] { throw CollectionError(CollectionError::OutOfRange, "Invalid index"); }, "plain",
         "Invalid index", ""},
    };
    for (const Case& c : cases) {
        // A fresh environment for each case keeps asked down to this case's single dialog.
        TestEnvironment env;
        EXPECT_FALSE(c.guard.run(c.fault)) << c.name;
        ASSERT_EQ(env.dialogs.asked.size(), 1u) << c.name;
        const ScriptedDialogs::Asked& shown = env.dialogs.asked[0];
        EXPECT_EQ(shown.kind, c.kind) << c.name;
        EXPECT_EQ(shown.text, c.text) << c.name;
        EXPECT_EQ(shown.caption, c.caption) << c.name;
        // Buttons are checked only for the program box, which is expected to use the value 0.
        if (c.kind == QStringLiteral("message")) {
            EXPECT_EQ(shown.buttons, 0) << c.name;
        }
    }
}

TEST(HandlerGuard, AHandlerThatEndsShowsNothing) {
    TestEnvironment env;
    bool ran = false;
    EXPECT_TRUE(HandlerGuard::inProgramBox("label").run([&ran] { ran = true; }));
    EXPECT_TRUE(ran);
    EXPECT_TRUE(env.dialogs.asked.empty());
}

TEST(HandlerGuard, UndoesBeforeTheErrorIsShown) {
    TestEnvironment env;
    // Starts at 99 so that a callback that never ran fails the check against 0.
    std::size_t shownWhenUndone = 99;
    HandlerGuard::inProgramBox()
        .onError([&] { shownWhenUndone = env.dialogs.asked.size(); })
        .run([] { throw std::runtime_error("failed"); });
    EXPECT_EQ(shownWhenUndone, 0u);
    EXPECT_EQ(env.dialogs.messages(), QStringList{QStringLiteral("failed")});
}

TEST(BusyScope, LowersTheFlagsAndEnablesTheWidgetsWhenTheHandlerFails) {
    TestEnvironment env;
    bool busy = false;
    bool choosing = false;
    QComboBox occasions;
    bool raisedInside = false;
    HandlerGuard::inProgramBox().run([&] {
        // Construction raises both flags and disables the combo box. The exception unwinds this
        // scope before the guard reports it, so the destructor restores all three.
        BusyScope scope({busy, choosing}, {&occasions});
        raisedInside = busy && choosing && !occasions.isEnabled();
        throw std::runtime_error("failed");
    });
    EXPECT_TRUE(raisedInside);
    EXPECT_FALSE(busy);
    EXPECT_FALSE(choosing);
    EXPECT_TRUE(occasions.isEnabled());
    EXPECT_EQ(env.dialogs.messages(), QStringList{QStringLiteral("failed")});
}

TEST(BusyScope, LowersTheFlagsOnReturnUnlessKeptRaised) {
    bool busy = false;
    QComboBox occasions;
    { BusyScope scope({busy}, {&occasions}); }
    EXPECT_FALSE(busy);
    EXPECT_TRUE(occasions.isEnabled());
    {
        // keepRaised makes the end of the scope leave the flag raised and the widget disabled.
        BusyScope scope({busy}, {&occasions});
        scope.keepRaised();
    }
    EXPECT_TRUE(busy);
    EXPECT_FALSE(occasions.isEnabled());
}

} // namespace
