#pragma once

#include "printing/PrintFeedback.h"

// Printing with nothing to show its progress on: the card tool, and tests and benchmarks that
// print without the wizard.
class SilentFeedback : public PrintFeedback {
public:
    void ShowProgress(int) override {}
    void setPrintingCaption(const QString&) override {}
    void hideProgressPanel() override {}
    void BusyCursorOff() override {}
};
