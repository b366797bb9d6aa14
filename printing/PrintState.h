#pragma once
#include "card/PrintSetup.h"

#include <QImage>
#include <QString>
#include <QtGlobal>

// The print state that lives for the whole run.
struct PrintState {
    // True while composing or printing may go on; Cancel clears it.
    bool KeepPrinting = false;
    // Pages to print: 1 for a test print, the entered number for the cards.
    qint16 NumberOfCopies = 1;
    // Written by the editor's Print button, read when the card is composed.
    PrintSetup setup;
    // The card as the editor showed it, always lying landscape (a portrait card turned a quarter
    // counter-clockwise); read by the print previews, released when the editor loads.
    QImage CardSnapshot;
    // The last composed card; kept after printing until ReleasePrintImages.
    QImage LeadPrintImage;
    // The test sheet, loaded once per run by LoadTestPattern; its path is empty until then.
    QString testPatternPath;
    QImage LeadTestImage;
};

PrintState& Printing();
