#pragma once

#include <QLabel>

// Something the user picks with a click (a diagram, a paper feed); a double click picks it and
// moves on. Screen readers see a radio button that their press picks.
class ChoiceTarget : public QLabel {
    Q_OBJECT
public:
    ChoiceTarget(const QString& accessibleName, QWidget* parent);

Q_SIGNALS:
    void chosen();
    void chosenAndConfirmed();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};
