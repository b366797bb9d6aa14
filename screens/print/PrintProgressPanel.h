#pragma once

#include <QWidget>

class PictureButton;
class ProgressDisplay;
class QLabel;

// The print progress panel (picAni): what is being printed (lblPrinting), the shared progress
// display and the Cancel picture (imgCancel).
class PrintProgressPanel : public QWidget {
    Q_OBJECT
public:
    explicit PrintProgressPanel(QWidget* parent);

    QLabel* lblPrinting() const { return caption; }
    ProgressDisplay* progress() const { return bar; }
    PictureButton* imgCancel() const { return cancel; }

Q_SIGNALS:
    void cancelClicked();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* caption;
    ProgressDisplay* bar;
    PictureButton* cancel;
};
