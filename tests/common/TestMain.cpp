/*
 * Starts the test run headless and isolated. The offscreen platform is used unless one is already
 * chosen, and the configuration, registry, runtime and state locations all point into a temporary
 * folder that lives until the run ends.
 */
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // Tests never touch the user's real settings, configuration or recovery copies.
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    qputenv("TESSALY_REGISTRY",
            QFile::encodeName(config.path() + QStringLiteral("/registry.json")));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(config.path()));
    qputenv("XDG_STATE_HOME", QFile::encodeName(config.path() + QStringLiteral("/state")));

    // The environment is set before QApplication is built, so the application starts with it in
    // place.
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
