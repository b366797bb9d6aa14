#include "core/InterfaceScale.h"

#include <QtGlobal>
#include <algorithm>
#include <array>
#include <cmath>

InterfaceScale::Environment InterfaceScale::Environment::current() {
    // Qt reads these at start-up; any one of them set means the user has chosen how Qt scales.
    constexpr std::array qtVariables{"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS",
                                     "QT_ENABLE_HIGHDPI_SCALING",
                                     "QT_SCALE_FACTOR_ROUNDING_POLICY"};
    Environment environment;
    environment.tessalyScale = qgetenv("TESSALY_SCALE");
    environment.qtScaling =
        std::any_of(qtVariables.begin(), qtVariables.end(),
                    [](const char* name) { return !qEnvironmentVariableIsEmpty(name); });
    return environment;
}

bool InterfaceScale::needsScreen(const Environment& environment) {
    return !environment.qtScaling && !manual(environment.tessalyScale);
}

std::optional<double> InterfaceScale::factor(const QSize& available,
                                             const Environment& environment) {
    if (environment.qtScaling) {
        return std::nullopt;
    }
    if (const std::optional<double> chosen = manual(environment.tessalyScale)) {
        return chosen;
    }
    return fitted(available);
}

double InterfaceScale::fitted(const QSize& available) {
    const double across = double(available.width() - FrameAllowance.width()) / Editor.width();
    const double down = double(available.height() - FrameAllowance.height()) / Editor.height();
    const double steps = std::floor(std::min(across, down) / Step);
    const double fitting = std::min(steps * Step, Largest);
    return std::max(fitting, 1.0);
}

std::optional<double> InterfaceScale::manual(const QByteArray& value) {
    bool ok = false;
    const double chosen = value.trimmed().toDouble(&ok);
    if (!ok || !(chosen >= 0.5 && chosen <= Largest)) {
        return std::nullopt;
    }
    return chosen;
}
