#include "core/InterfaceScale.h"
#include "shell/DevicePixels.h"

#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace {

struct ScaleCase {
    const char* name;
    QSize available;
    const char* tessalyScale;
    bool qtScaling;
    std::optional<double> factor;
};

const ScaleCase cases[] = {
    // A screen that cannot hold the editor a quarter larger keeps the design size; a larger one
    // gets the largest quarter step that fits.
    {"Small_800x600", {800, 600}, "", false, 1.0},
    {"Sxga_1280x1024", {1280, 1024}, "", false, 1.75},
    {"Laptop_1366x768", {1366, 768}, "", false, 1.5},
    {"Hd_1600x900", {1600, 900}, "", false, 1.75},
    // The editor twice over and its frame fit; at 2.25 it would be 1024 high plus the frame.
    {"FullHd_1920x1080", {1920, 1080}, "", false, 2.0},
    {"FullHdWithPanel_1920x1040", {1920, 1040}, "", false, 2.0},
    {"Qhd_2560x1440", {2560, 1440}, "", false, 3.0},
    {"Uhd_3840x2160", {3840, 2160}, "", false, 4.5},
    {"UhdWithPanel_3840x2100", {3840, 2100}, "", false, 4.25},
    // Width, not height, decides on a tall screen.
    {"Portrait_1440x2560", {1440, 2560}, "", false, 2.0},
    {"Huge_15360x8640", {15360, 8640}, "", false, 8.0},
    {"NoScreen", {}, "", false, 1.0},
    // By hand, whatever the screen.
    {"Manual_1_5", {1920, 1080}, "1.5", false, 1.5},
    {"ManualWithBlanks", {800, 600}, " 3 ", false, 3.0},
    {"ManualOne", {3840, 2160}, "1", false, 1.0},
    {"ManualNotANumber", {1920, 1080}, "big", false, 2.0},
    {"ManualTooSmall", {1920, 1080}, "0.1", false, 2.0},
    {"ManualTooLarge", {1920, 1080}, "40", false, 2.0},
    {"ManualNaN", {1920, 1080}, "nan", false, 2.0},
    // Qt's own variables leave scaling to Qt, even over TESSALY_SCALE.
    {"QtChosen", {3840, 2160}, "", true, std::nullopt},
    {"QtChosenOverManual", {3840, 2160}, "2", true, std::nullopt},
};

class Scale : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(Scale, FollowsTheScreenAndTheEnvironment) {
    const ScaleCase& c = GetParam();
    const InterfaceScale::Environment environment{c.tessalyScale, c.qtScaling};
    EXPECT_EQ(InterfaceScale::factor(c.available, environment), c.factor);
}

INSTANTIATE_TEST_SUITE_P(InterfaceScale, Scale, ::testing::ValuesIn(cases),
                         [](const ::testing::TestParamInfo<ScaleCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(InterfaceScale, LooksAtTheScreenOnlyWhenTheFactorDependsOnIt) {
    EXPECT_TRUE(InterfaceScale::needsScreen({"", false}));
    EXPECT_TRUE(InterfaceScale::needsScreen({"wide", false}));
    EXPECT_FALSE(InterfaceScale::needsScreen({"2", false}));
    EXPECT_FALSE(InterfaceScale::needsScreen({"", true}));
}

// Each of Qt's own scaling variables hands scaling to Qt; TESSALY_SCALE is read as it is.
TEST(InterfaceScale, ReadsTheEnvironment) {
    const char* const names[] = {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS",
                                 "QT_ENABLE_HIGHDPI_SCALING", "QT_SCALE_FACTOR_ROUNDING_POLICY",
                                 "TESSALY_SCALE"};
    std::vector<std::optional<QByteArray>> saved;
    for (const char* name : names) {
        saved.push_back(qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name))
                                                        : std::nullopt);
        qunsetenv(name);
    }
    EXPECT_FALSE(InterfaceScale::Environment::current().qtScaling);
    for (const char* name : {names[0], names[1], names[2], names[3]}) {
        SCOPED_TRACE(name);
        qputenv(name, "1");
        EXPECT_TRUE(InterfaceScale::Environment::current().qtScaling);
        qunsetenv(name);
    }
    qputenv("TESSALY_SCALE", "2.5");
    EXPECT_EQ(InterfaceScale::Environment::current().tessalyScale, "2.5");
    for (std::size_t i = 0; i < saved.size(); ++i) {
        if (saved[i]) {
            qputenv(names[i], *saved[i]);
        } else {
            qunsetenv(names[i]);
        }
    }
}

// The test programs also run with Qt's factor set: the program's pictures must follow it.
TEST(InterfaceScale, QtsFactorIsTheRatioThePicturesArePaintedAt) {
    EXPECT_EQ(DevicePixels::ratio(), qEnvironmentVariable("QT_SCALE_FACTOR", "1").toDouble());
}

} // namespace
