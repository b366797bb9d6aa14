#pragma once
#include <QString>

class PrintFeedback;

// The final print of the card: composed at print resolution from the print files and the set-up
// values of the editor's Print button, then submitted with NumberOfCopies pages, or written to a
// test picture in the home folder when the program was started with "JPG" or "BMP".
namespace CardPrint {
// True when the card was printed (or written); false on Cancel, a failed print or an error that
// stopped composing (after its message).
bool ComposeAndPrintCard(PrintFeedback& feedback);
// Empties the working images of composing, the kept composed card included.
void ReleasePrintImages();
// A picture's print companions: its path with the last five characters replaced by "b.jpg"
// (the print picture) or "m.bmp" (its mask).
QString PrintFileName(const QString& picturePath);
QString MaskFileName(const QString& picturePath);
} // namespace CardPrint
