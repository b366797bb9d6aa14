#pragma once

#include <QLineEdit>

// The number of pages to print: up to three digits, centred; only digits and backspace are
// typed; focus selects the whole text.
class PagesBox : public QLineEdit {
    Q_OBJECT
public:
    static constexpr int Most = 999;

    explicit PagesBox(QWidget* parent);

    // The number the text reads as, rounded; 0 for an empty box.
    int pages() const;
    // The spin button's clicks: up adds one below 999, down takes one above 1.
    void stepUp();
    void stepDown();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
};
