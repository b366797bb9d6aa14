#pragma once

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>

// What every fuzz target needs: the Qt application object, and a scratch folder of its own for
// the files it hands to the readers (which read paths, not bytes).
namespace FuzzSupport {

// Creates the application object on the first call (offscreen, so that image plugins and fonts
// work without a display) and the scratch folder. Later calls do nothing.
void StartQt();

// A folder of this process, on a memory file system where there is one; removed at exit.
QString ScratchFolder();

// Writes bytes to name in the scratch folder, replacing the file; returns its path.
QString WriteFile(const QString& name, const QByteArray& bytes);
QString WriteInput(const QString& name, const uint8_t* data, size_t size);

// Stops the run with a message: for a property of the program that an input broke.
[[noreturn]] void Fail(const char* what, const QByteArray& detail = QByteArray());

} // namespace FuzzSupport
