/*
 * Lays out browser items in rows. Ordinary items fill the left cell of a row, then the right one.
 * A sentiment takes a whole row of its own, and starts a fresh row when only the left cell was
 * filled.
 */
#include "screens/editor/BrowserRows.h"

QRect BrowserRows::place(bool sentiment) {
    if (sentiment) {
        // A half-filled row is left as it is.
        if (rightIsNext) {
            ++nextRow;
            rightIsNext = false;
        }
        return wholeRow(nextRow++);
    }
    const QRect here = cell(nextRow, rightIsNext ? 1 : 0);
    if (rightIsNext) {
        ++nextRow;
    }
    rightIsNext = !rightIsNext;
    return here;
}

QRect BrowserRows::cell(int row, int column) {
    return {column == 0 ? FirstLeft : SecondLeft, FirstTop + row * RowPitch, ItemWidth, ItemHeight};
}

QRect BrowserRows::wholeRow(int row) {
    return {FirstLeft, FirstTop + row * RowPitch, WholeWidth, ItemHeight};
}
