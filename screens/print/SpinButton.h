#pragma once

#include <QWidget>

class HoldButton;

// A spin button: an up half and a down half, each a click that steps a number.
class SpinButton : public QWidget {
    Q_OBJECT
public:
    explicit SpinButton(QWidget* parent);

    HoldButton* upHalf() const { return up; }
    HoldButton* downHalf() const { return down; }

Q_SIGNALS:
    void upClicked();
    void downClicked();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    HoldButton* up;
    HoldButton* down;
};
