/*
 * Wraps Qt's override-cursor stack as one wait cursor: On pushes only onto an empty stack, and Off
 * pops until it is empty.
 */
#include "shell/BusyCursor.h"

#include <QApplication>

void BusyCursorOn() {
    if (QApplication::overrideCursor() == nullptr) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
}

void BusyCursorOff() {
    while (QApplication::overrideCursor() != nullptr) {
        QApplication::restoreOverrideCursor();
    }
}

bool BusyCursorShown() {
    return QApplication::overrideCursor() != nullptr;
}
