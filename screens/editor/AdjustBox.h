#pragma once

#include <QLineEdit>

// A number box of the photo tools (txtAdjust): at most two characters, centred, and only the
// keys that can make a number from -9 to 99. Leaving it rewrites its text as a plain number.
class AdjustBox : public QLineEdit {
    Q_OBJECT
public:
    explicit AdjustBox(QWidget* parent);

    // Whether typing character key into text, whose part [selectionStart, +selectionLength) is
    // selected, is taken: Backspace always, "-" only into "" or "0", a digit only into "", "-"
    // or "0".
    static bool acceptsKey(const QString& text, int selectionStart, int selectionLength, QChar key);
    // The plain number a box text denotes ("05" is "5", "-0", "-" and "" are "0").
    static QString plainNumber(const QString& text);
    // The value of the text's leading number, 0 when there is none.
    static double valueOf(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};
