/*
 * A line edit that checks each typed character against the text it would produce. Key events
 * carrying one printable character without Ctrl or Alt go through accepts, and the key is dropped
 * if refused; all other keys reach QLineEdit unchanged.
 */
#include "screens/print/NudgeBox.h"

#include "card/CardParsing.h"

#include <QKeyEvent>
#include <QTimer>

NudgeBox::NudgeBox(int limit, QWidget* parent) : QLineEdit(parent), limit(limit) {
    setMaxLength(3);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setContextMenuPolicy(Qt::NoContextMenu);
}

double NudgeBox::number() const {
    return CardParsing::ParseDouble(text());
}

bool NudgeBox::accepts(QChar typed) const {
    // Builds the text as it would read after the key: the typed character replaces the selection,
    // or is inserted at the cursor.
    const int from = hasSelectedText() ? selectionStart() : cursorPosition();
    QString after = text();
    after.replace(from, selectedText().size(), typed);
    if (typed == QLatin1Char('-')) {
        // A minus sign is allowed only at the start, and only when the rest does not already begin
        // with one. For example, typing '-' at the front of "-5" would give "--5", so it is
        // refused.
        return from == 0 && !after.mid(1).startsWith(QLatin1Char('-'));
    }
    if (typed == QLatin1Char('.')) {
        return true;
    }
    if (!typed.isDigit()) {
        return false;
    }
    const double value = CardParsing::ParseDouble(after);
    // The bounds are limit + 1 on either side, exclusive; with limit 99, "99" passes and "-100"
    // does not.
    return value > -(limit + 1) && value < limit + 1;
}

void NudgeBox::keyPressEvent(QKeyEvent* event) {
    const QString typed = event->text();
    const bool character = typed.size() == 1 && typed.at(0).isPrint() &&
                           !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (character && !accepts(typed.at(0))) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void NudgeBox::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    // After the click that gave the focus has placed the cursor.
    QTimer::singleShot(0, this, &QLineEdit::selectAll);
}
