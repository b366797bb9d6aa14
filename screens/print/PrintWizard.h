/*
 * The print wizard's screen: it is a Screen and also takes print feedback through the
 * PrintFeedback overrides, which show progress and the printing caption on the progress panel
 * under the curtain. Its state is the current step, the list of steps kept in history, the chosen
 * feed and the two nudges. The private step, button and printing methods work on that state. The
 * public accessors hand out the child widgets and the back timer so that other code can reach them
 * directly.
 */
#pragma once

#include "printing/PrintFeedback.h"
#include "screens/print/FeedChoice.h"
#include "screens/print/PrintCurtain.h"
#include "shell/Screen.h"

#include <QTimer>
#include <QVector>

class AdjustPanel;
class ChoiceTarget;
class DiagramPanel;
class PagesBox;
class PictureButton;
class PrintProgressPanel;
class QFrame;
class QLabel;
class SelectionFrame;
class SpinButton;

// From a test print to the printed cards: the test sheet is compared with the card paper by one
// of nine diagrams, the alignment is corrected in 1/32 inch, the paper feed is chosen, the paper
// loaded and the cards printed. While it prints, a curtain with the progress panel covers it.
class PrintWizard : public Screen, public PrintFeedback {
    Q_OBJECT
    Q_PROPERTY(int WhereToStart MEMBER whereToStart)
public:
    // Step values are not contiguous: nothing takes 5 or 6, and Adjust is 7.
    static constexpr int HelpContext = 131177;
    enum Step {
        Compare = 0,
        PaperFeed = 1,
        FrontFeedPrint = 2,
        TrayFeedPrint = 3,
        TopFeedPrint = 4,
        Adjust = 7
    };
    // Button values name the wizard's buttons; imgButton looks a button up by index.
    enum Button {
        Cancel = 0,
        Help = 1,
        Back = 2,
        Next = 3,
        PrintTest = 4,
        Print = 5,
        PrintCards = 6
    };

    PrintWizard();

    // -1 until a step has been shown.
    int currentStep() const { return step; }
    // Returns a copy of the history, so callers cannot change the wizard's own list.
    QVector<int> stepHistory() const { return history; }
    int chosenDiagram() const;
    // -1 while no paper feed has been chosen.
    int paperFeed() const { return feed; }
    // The alignment corrections, in the 1/32 inch steps the class comment names, held as 16-bit
    // values.
    qint16 verticalNudge() const { return vertical; }
    qint16 horizontalNudge() const { return horizontal; }
    bool isPrinting() const { return printing; }

    // The index must be a valid position in buttons; QVector's operator[] does not check it.
    PictureButton* imgButton(int index) const { return buttons[index]; }
    QLabel* lblHeading() const { return heading; }
    QLabel* lblPrintTest(int index) const { return printTestLabels[index]; }
    QLabel* lblPrinter(int index) const { return printerLabels[index]; }
    DiagramPanel* picAdjust() const { return diagrams; }
    // Forwards to the feed choice, which owns the printer pictures.
    ChoiceTarget* picPrinter(int feedIndex) const { return feeds->picture(feedIndex); }
    SelectionFrame* Shape2() const { return feeds->frame(); }
    QLabel* picSpecificPrinter() const { return loadingPicture; }
    AdjustPanel* Picture1() const { return adjust; }
    PagesBox* txtNumberOfCopies() const { return pagesBox; }
    SpinButton* UpDownFinal() const { return spin; }
    QWidget* Picture2() const { return curtain; }
    PrintProgressPanel* picAni() const { return progressPanel; }
    // Returns the member timer itself, not a copy, so callers can start or stop the wizard's own
    // timer.
    QTimer& Timer1() { return backTimer; }

    ProgressDisplay* progressDisplay() override;

    // What printing shows on the progress panel.
    void ShowProgress(int percent) override;
    void setPrintingCaption(const QString& caption) override;
    void hideProgressPanel() override;
    void BusyCursorOff() override;

protected:
    void Load() override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void closeEvent(QCloseEvent* event) override;
    bool QueryUnload() override;
    void paintEvent(QPaintEvent* event) override;

private:
    void ShowStep(int n);
    void showButtons(std::initializer_list<int> shown);
    void buttonClicked(int button);
    void act(int button);
    void goBack();
    void goNext();
    void printTestClicked();
    void printClicked();
    void cancelToEditor();
    void ShowFeedChoice();
    void chooseFeed(int feedIndex);
    void ApplySuggestion(bool apply);
    void SaveNudges();
    void StartPrintProgress(int caption);
    bool TestPrint();
    bool PrintCardsNow();
    void cancelPrinting();
    void BackToIntro();
    void backAfterFailedTest();
    void tell(int text);

    // Exposed through the WhereToStart Qt property, so it can be set with setProperty before the
    // wizard loads.
    int whereToStart = 0;
    int step = -1;
    QVector<int> history;
    qint16 vertical = 0;
    qint16 horizontal = 0;
    int feed = -1;
    bool arrivedByNext = false;
    bool printing = false;
    bool quitRequested = false;

    QVector<PictureButton*> buttons;
    QLabel* heading;
    QVector<QLabel*> printTestLabels;
    QVector<QLabel*> printerLabels;
    DiagramPanel* diagrams;
    FeedChoice* feeds;
    QLabel* loadingPicture;
    AdjustPanel* adjust;
    PagesBox* pagesBox;
    SpinButton* spin;
    QFrame* Line1;
    PrintCurtain* curtain;
    PrintProgressPanel* progressPanel;
    QTimer backTimer;
};
