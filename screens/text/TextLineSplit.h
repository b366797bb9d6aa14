#pragma once

#include "card/TextLines.h"

#include <QString>

class QTextDocument;

// Turns what a text box shows into a text object's stored lines, line for line as the box
// wrapped them.
namespace TextLineSplit {

// The document's text with its soft line breaks showing: a line the box wrapped ends with
// CR CR LF, a line ended with Enter with CR LF.
QString ShownText(const QTextDocument& document);

// The stored lines of a shown text: leading blanks and leading empty lines dropped, a line
// ended with Enter marked with the line-end marker, wrapped lines unmarked, the text after the
// last line break kept as it is, and no empty lines at the end.
TextLines SplitShownText(const QString& shown);

} // namespace TextLineSplit
