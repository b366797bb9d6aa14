// Reads the settings file and changes it as the program does. Whatever the file holds, a value
// that was set reads back, and every other value that could be read before still reads the same
// (a damaged file reads as empty and is set aside).

#include "fuzz/FuzzSupport.h"
#include "platform/Registry.h"

#include <QDir>
#include <QHash>

namespace {

const QStringList keyPaths[] = {
    {},
    {QStringLiteral("Software")},
    {QStringLiteral("Software"), QStringLiteral("VARNO"), QStringLiteral("TsOccasions")},
    {QStringLiteral("Software"), QStringLiteral("VARNO"), QStringLiteral("TsOccasions"),
     QStringLiteral("..Files")},
};

using Values = QHash<QString, QString>;

// Every value of every key that is read, by key path and name.
Values readable(const Registry& registry) {
    Values values;
    for (const QStringList& keyPath : keyPaths) {
        for (const QString& name : registry.valueNames(keyPath)) {
            if (const std::optional<QString> value = registry.value(keyPath, name)) {
                values.insert(keyPath.join(QLatin1Char('/')) + QLatin1Char(':') + name, *value);
            }
        }
    }
    return values;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // A damaged file is set aside beside the store: each input starts in an empty folder.
    QDir folder(FuzzSupport::ScratchFolder() + QStringLiteral("/settings"));
    folder.removeRecursively();
    const QString path =
        FuzzSupport::WriteInput(QStringLiteral("settings/registry.json"), data, size);
    Registry registry(path);
    const Values before = readable(registry);

    const QStringList& drive = keyPaths[2];
    const QString setting = QStringLiteral("CDDrive");
    const QString disc = QStringLiteral("/media/disc");
    if (!registry.setValue(drive, setting, disc)) {
        FuzzSupport::Fail("the settings file cannot be written");
    }
    if (registry.value(drive, setting) != disc) {
        FuzzSupport::Fail("a value that was set reads differently");
    }
    if (!registry.createKey(keyPaths[3]) || !registry.keyExists(keyPaths[3])) {
        FuzzSupport::Fail("a key that was made is not there");
    }
    const Values after = readable(registry);
    for (auto value = before.cbegin(); value != before.cend(); ++value) {
        const bool changed =
            value.key() == drive.join(QLatin1Char('/')) + QLatin1Char(':') + setting;
        if (!changed && after.value(value.key()) != value.value()) {
            FuzzSupport::Fail("a value was lost when another was set", value.key().toUtf8());
        }
    }
    return 0;
}
