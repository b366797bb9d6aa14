/*
 * A clickable label for one of several choices. A left click or a screen reader's press emits
 * chosen; a left double click emits chosenAndConfirmed. picked only affects what assistive tools
 * report as checked, and setPicked notifies them only when the value actually changes.
 */
#include "screens/print/ChoiceTarget.h"

#include "shell/Pressable.h"

#include <QMouseEvent>

ChoiceTarget::ChoiceTarget(const QString& name, QWidget* parent) : QLabel(parent) {
    setAccessibleName(name);
    Pressable::expose(
        this, QAccessible::RadioButton, [this] { Q_EMIT chosen(); },
        [this] { return std::optional<bool>(picked); });
    setCursor(Qt::PointingHandCursor);
}

void ChoiceTarget::setPicked(bool on) {
    if (picked == on) {
        return;
    }
    picked = on;
    Pressable::checkedChanged(this);
}

void ChoiceTarget::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        Q_EMIT chosen();
    }
}

// The first press of a double click has already emitted chosen, so listeners see chosen and then
// chosenAndConfirmed.
void ChoiceTarget::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        Q_EMIT chosenAndConfirmed();
    }
}
