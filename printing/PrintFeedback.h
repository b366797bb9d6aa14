#pragma once
#include <QString>

// What the window that prints shows while a card or the test sheet is composed and printed:
// the print wizard's progress panel. Printing reaches the window only through this, so it runs
// without windows too (the card tool).
class PrintFeedback {
public:
    virtual ~PrintFeedback() = default;
    // The progress bar; values above 100 show as 100.
    virtual void ShowProgress(int percent) = 0;
    // The caption above the bar (lblPrinting).
    virtual void setPrintingCaption(const QString& caption) = 0;
    // Hides the progress panel (picAni) when printing ends.
    virtual void hideProgressPanel() = 0;
    virtual void BusyCursorOff() = 0;
};
