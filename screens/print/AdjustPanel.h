#pragma once

#include <QTimer>
#include <QVector>
#include <QWidget>

class HoldButton;
class NudgeBox;
class QDoubleSpinBox;
class QLabel;

// The adjustment panel of the wizard (Picture1): the vertical and horizontal nudge boxes with
// their arrows, which repeat every 200 ms while held; the readings of the test sheet, each of
// which sets its nudge to the stored nudge plus the reading; and the scale correction.
class AdjustPanel : public QWidget {
    Q_OBJECT
public:
    enum Arrow { Right = 0, Left = 1, Up = 2, Down = 3 };
    static constexpr int RepeatMs = 200;
    static constexpr int ReadingLimit = 16;

    explicit AdjustPanel(QWidget* parent);

    NudgeBox* txtAdjust(int index) const { return boxes[index]; }
    HoldButton* imgArrow(int arrow) const { return arrows[arrow]; }
    QLabel* lblVertHorz(int index) const { return labels[index]; }
    NudgeBox* txtReadAcross() const { return readAcross; }
    NudgeBox* txtReadDown() const { return readDown; }
    QDoubleSpinBox* txtScaleAcross() const { return scaleAcross; }
    QDoubleSpinBox* txtScaleDown() const { return scaleDown; }
    QTimer& tmrArrow() { return repeat; }
    int heldArrow() const { return held; }

    // Fills the texts of the labels from the text table.
    void setTexts();
    // The nudges the last test sheet was printed with, which readings add to; clears the
    // readings.
    void setStoredNudges(int vertical, int horizontal);
    void showNudges(int vertical, int horizontal);
    // The scale correction, percent.
    void showScales(double across, double down);

    // Moves the cards one step in the arrow's direction, within -99 to 99.
    void StepNudge(int arrow);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void hold(int arrow);
    void letGo(int arrow);
    void applyReading(NudgeBox* reading, NudgeBox* nudge, int stored);

    QVector<NudgeBox*> boxes;
    QVector<HoldButton*> arrows;
    QVector<QLabel*> labels;
    QLabel* readingHelp;
    QLabel* readAcrossLabel;
    QLabel* readDownLabel;
    QLabel* scaleAcrossLabel;
    QLabel* scaleDownLabel;
    NudgeBox* readAcross;
    NudgeBox* readDown;
    QDoubleSpinBox* scaleAcross;
    QDoubleSpinBox* scaleDown;
    QTimer repeat;
    int held = -1;
    int storedVertical = 0;
    int storedHorizontal = 0;
};
