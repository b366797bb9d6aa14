#pragma once

#include <QWidget>

class PrintProgressPanel;

// The curtain that covers the wizard while it prints: the introduction's background over the
// whole window, with the print progress panel in its middle.
class PrintCurtain : public QWidget {
    Q_OBJECT
public:
    explicit PrintCurtain(QWidget* parent);

    PrintProgressPanel* panel() const { return progressPanel; }
    // Covers the whole of the window, in front of everything.
    void cover();
    // Shows the progress panel in the middle, with its Cancel ready and the caption given.
    void startProgress(const QString& caption);
    // Takes the panel away; the curtain stays.
    void stopProgress();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PrintProgressPanel* progressPanel;
};
