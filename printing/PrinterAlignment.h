#pragma once

#include <QString>

// The chosen printer and its alignment. "..Printing" keeps the current destination ("Printer": a
// queue's name, or a PDF file's full path) and its alignment: the nudges "HNudge" and "VNudge",
// the paper feed "Printer Type" and the scale correction "HScale" and "VScale".
namespace PrinterAlignment {
// The setting "Printer"; empty when none was chosen (the system's default destination).
QString CurrentPrinter();
// The scale correction in percent, 95.0 to 105.0 in steps of 0.1; 100.0 when absent.
double GetHScale();
double GetVScale();
} // namespace PrinterAlignment
