#pragma once

#include "shell/Screen.h"

#include <QVector>

class PictureButton;
class PreviewBox;
class QLabel;

// Between the editor and the print wizard: the card three times on a sheet of the card paper,
// why a test print is wise, and the ways on: a test print, straight to printing cards, the
// printer set-up, help, or back to the editor.
class PrintIntroScreen : public Screen {
    Q_OBJECT
public:
    static constexpr int HelpContext = 131177;
    static constexpr int PreviewLeft = 840;
    static constexpr int PreviewWidth = 3315;
    static constexpr int PreviewTops[] = {705, 2340, 3990};

    PrintIntroScreen();

    QLabel* ImagePaper() const { return paper; }
    PreviewBox* picPreview(int index) const { return previews[index]; }
    QLabel* LabelInstructions() const { return instructions; }
    QLabel* lblInst2() const { return instructions2; }
    PictureButton* ImageNavButton(int index) const { return buttons[index]; }

protected:
    void Load() override;
    void CancelRequested() override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void placePreviews();
    void backToEditor();
    void showHelp();
    void printerSetup();
    void printTest();
    void printCards();
    void showWizard(int whereToStart);

    QLabel* paper;
    QVector<PreviewBox*> previews;
    QLabel* instructions;
    QLabel* instructions2;
    QVector<PictureButton*> buttons;
};
