/*
 * Filters typing in a two-character number box and tidies its text. keyPressEvent always passes
 * Backspace and keys that type nothing to QLineEdit. A printable key is passed on only when
 * acceptsKey allows it for the text as it would be once the selection is replaced. On losing
 * focus, the text is rewritten by plainNumber, which reads it with valueOf.
 */
#include "screens/editor/AdjustBox.h"

#include <QKeyEvent>

namespace {

// Two characters are enough for "-9" or "99".
constexpr int longestText = 2;

} // namespace

AdjustBox::AdjustBox(QWidget* parent) : QLineEdit(parent) {
    setMaxLength(longestText);
    setAlignment(Qt::AlignCenter);
    setText(QStringLiteral("0"));
}

bool AdjustBox::acceptsKey(const QString& text, int selectionStart, int selectionLength,
                           QChar key) {
    if (key == QChar(u'\b')) {
        return true;
    }
    QString rest = text;
    // A typed key replaces the selection, so the selection is removed before judging. With "7"
    // fully selected, rest is "" and a digit is taken.
    if (selectionStart >= 0 && selectionLength > 0) {
        rest.remove(selectionStart, selectionLength);
    }
    const bool empty = rest.isEmpty() || rest == QStringLiteral("0");
    if (key == QChar(u'-')) {
        return empty;
    }
    if (key.isDigit()) {
        return empty || rest == QStringLiteral("-");
    }
    return false;
}

QString AdjustBox::plainNumber(const QString& text) {
    return QString::number(static_cast<int>(valueOf(text)));
}

double AdjustBox::valueOf(const QString& text) {
    const QString trimmed = text.trimmed();
    int end = 0;
    // An optional leading minus, then as many digits as follow; "12a" reads as 12.
    if (end < trimmed.size() && trimmed.at(end) == QChar(u'-')) {
        ++end;
    }
    while (end < trimmed.size() && trimmed.at(end).isDigit()) {
        ++end;
    }
    return trimmed.left(end).toDouble();
}

void AdjustBox::keyPressEvent(QKeyEvent* event) {
    const QString typed = event->text();
    if (event->key() == Qt::Key_Backspace) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    if (typed.size() != 1 || !typed.at(0).isPrint()) {
        // Keys that type nothing (arrows, Home, Tab) keep their usual work.
        QLineEdit::keyPressEvent(event);
        return;
    }
    // -1 when nothing is selected, so acceptsKey removes nothing.
    const int start = hasSelectedText() ? selectionStart() : -1;
    if (acceptsKey(text(), start, static_cast<int>(selectedText().size()), typed.at(0))) {
        QLineEdit::keyPressEvent(event);
    }
}

void AdjustBox::focusOutEvent(QFocusEvent* event) {
    // Rewritten before the base class handles the focus change.
    setText(plainNumber(text()));
    QLineEdit::focusOutEvent(event);
}
