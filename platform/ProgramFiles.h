#pragma once

#include <QString>

// Where the program's own files lie (the disc folder, the catalogue, the fonts). The build
// folder keeps them beside the executables; an installation puts the executables in bin/ and
// the files in share/tessaly/ beside it, as desktop systems lay programs out.
class ProgramFiles {
public:
    // The file or folder called name for the running program.
    static QString path(const QString& name);
    // The same for a program in programFolder: beside it when it is there, else in the installed
    // data folder when it is there, else beside it (where a message about it should point).
    static QString path(const QString& programFolder, const QString& name);
};
