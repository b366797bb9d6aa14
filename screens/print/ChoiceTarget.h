#pragma once

#include <QLabel>

// Something the user picks with a click (a diagram, a paper feed); a double click picks it and
// moves on. Screen readers see a radio button that their press picks, checked while it is the
// one picked.
class ChoiceTarget : public QLabel {
    Q_OBJECT
public:
    ChoiceTarget(const QString& accessibleName, QWidget* parent);

    // Whether this is the choice that is shown picked.
    void setPicked(bool on);

Q_SIGNALS:
    void chosen();
    void chosenAndConfirmed();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    bool picked = false;
};
