#pragma once

#include <QAccessible>

class QWidget;

// Tells assistive technology what a pressable picture of the editor is (a button, or a graphic
// that can be pressed) and lets it press one: the press action acts as a click, or, where a
// double-click is what the picture answers (a palette item places its art on the card), as a
// double-click. Its name is its accessible name.
enum class PressBy { Click, DoubleClick };
void MakePressable(QWidget* widget, QAccessible::Role role, PressBy press);
