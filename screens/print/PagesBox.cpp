/*
 * A page count box that starts at "1". Typed printable characters other than digits are dropped,
 * and pages reads the text as a number rounded to a whole one. stepUp and stepDown change the
 * count by one, staying within 1 to 999.
 */
#include "screens/print/PagesBox.h"

#include "card/CardParsing.h"

#include <QKeyEvent>
#include <QTimer>
#include <cmath>

PagesBox::PagesBox(QWidget* parent) : QLineEdit(QStringLiteral("1"), parent) {
    setMaxLength(3);
    setAlignment(Qt::AlignCenter);
    setContextMenuPolicy(Qt::NoContextMenu);
}

int PagesBox::pages() const {
    return static_cast<int>(std::nearbyint(CardParsing::ParseDouble(text())));
}

void PagesBox::stepUp() {
    if (pages() < Most) {
        setText(QString::number(pages() + 1));
    }
}

void PagesBox::stepDown() {
    // From an empty box, which reads as 0, stepDown does nothing, while stepUp gives 1.
    if (pages() > 1) {
        setText(QString::number(pages() - 1));
    }
}

void PagesBox::keyPressEvent(QKeyEvent* event) {
    const QString typed = event->text();
    const bool character = typed.size() == 1 && typed.at(0).isPrint() &&
                           !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (character && !typed.at(0).isDigit()) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void PagesBox::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    // Selecting on a later event loop turn keeps the click that gave focus from replacing the
    // selection with a cursor.
    QTimer::singleShot(0, this, &QLineEdit::selectAll);
}
