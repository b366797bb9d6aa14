#pragma once

#include "card/PrintSetup.h"

#include <QImage>

class CardEditor;
class QLabel;
class QWidget;

// The editor's Print button: checks that printing is possible and that the user meant to print
// without a photo, covers the window with a still picture of itself, takes the card's snapshot
// for the print previews and the print set-up values of the card as shown, and leaves for the
// print introduction.
class PrintPreparation {
public:
    // cover: the still picture over the whole window (picCoverAll), hidden until it is needed.
    PrintPreparation(CardEditor& editor, QWidget& window, QLabel& cover);

    void ImagePrintButtonClick();

    // The card as the editor shows it, lying landscape: a portrait card is turned a quarter
    // counter-clockwise, its top edge becoming the left edge.
    QImage cardSnapshot() const;
    // The geometry of the card as shown, which the print scales from.
    PrintSetup setupValues() const;

private:
    // False when the user cancelled, or chose to insert a photo first.
    bool settleMissingPhoto();
    void coverWindow();

    CardEditor& editor;
    QWidget& window;
    QLabel& cover;
};
