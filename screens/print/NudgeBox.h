#pragma once

#include <QLineEdit>

// A box for a small signed whole number: a digit is taken only when the text it makes reads as
// a number within -limit to limit; a minus sign only in front; backspace and the full stop always.
// Other typed characters are dropped; moving and editing keys work as usual. Focus selects the
// whole text.
class NudgeBox : public QLineEdit {
    Q_OBJECT
public:
    NudgeBox(int limit, QWidget* parent);

    // The number the text reads as; 0 when it reads as none.
    double number() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    bool accepts(QChar typed) const;

    int limit;
};
