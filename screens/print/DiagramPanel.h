#pragma once

#include <QVector>
#include <QWidget>

class ChoiceTarget;
class SelectionFrame;

// The nine alignment diagrams (picAdjust): a click on one chooses it and frames it in red; a
// double click chooses it and moves on.
class DiagramPanel : public QWidget {
    Q_OBJECT
public:
    explicit DiagramPanel(QWidget* parent);

    ChoiceTarget* lblWhich(int diagram) const { return targets[diagram]; }
    SelectionFrame* Shape1() const { return frame; }

    int chosen() const { return choice; }
    // -1 chooses none; the frame shows only around a chosen diagram.
    void setChosen(int diagram);

Q_SIGNALS:
    void diagramChosen(int diagram);
    void diagramConfirmed(int diagram);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QVector<ChoiceTarget*> targets;
    SelectionFrame* frame;
    int choice = -1;
};
