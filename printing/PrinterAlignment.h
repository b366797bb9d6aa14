#pragma once

#include <QString>
#include <QtGlobal>

// The chosen printer and its alignment. "..Printing" keeps the current destination ("Printer": a
// queue's name, or a PDF file's full path) and its alignment: the nudges "HNudge" and "VNudge",
// the paper feed "Printer Type" and the scale correction "HScale" and "VScale". Every printer
// keeps a copy of its own alignment under "..Printing/Printers/<queue>" ("Print to File" for
// files), written whenever the alignment is saved and brought back when it is chosen again.
namespace PrinterAlignment {
// The setting "Printer"; empty when none was chosen (the system's default destination).
QString CurrentPrinter();
// True when there is somewhere to print: CUPS lists a destination, or "Printer" names a file.
bool AnyDestination();
// Makes destination the current printer; when it is another printer than before, its own
// alignment replaces the current one (none kept yet: no nudges, no feed, no scale correction).
void ChoosePrinter(const QString& destination);
// The printer set-up, started on the current printer; the destination chosen there becomes the
// current printer (ChoosePrinter). Always false.
bool DisplayPrint();

// A nudge setting ("HNudge", "VNudge") of a section, read as a number and rounded; 0 when absent.
qint16 ReadNudge(const QString& name, const QString& section);

// What a destination prints with: its own alignment, the current one for the current printer.
struct Alignment {
    qint16 horizontalNudge = 0;
    qint16 verticalNudge = 0;
    double horizontalScale = 100.0;
    double verticalScale = 100.0;
};
Alignment AlignmentOf(const QString& destination);

// The scale correction in percent, 95.0 to 105.0 in steps of 0.1; 100.0 when absent.
double GetHScale();
double GetVScale();
void SaveScale(double horizontalPercent, double verticalPercent);
// Writes "Printer Type" (-1 none, 0 front, 1 tray, 2 top).
void SavePaperFeed(int feed);
// Copies the current alignment into the current printer's own keeping.
void KeepForCurrentPrinter();
} // namespace PrinterAlignment
