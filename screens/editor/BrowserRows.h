#pragma once

#include <QRect>

// Where the clip-art browser puts its items, one after another: two columns of art, row by
// row; a greeting (a sentiment) takes a whole row across both columns. The art after a
// greeting starts a new row, and so does a greeting after art that stands alone at the left.
// Places are twips inside the browser's scrolled content.
class BrowserRows {
public:
    static constexpr int FirstLeft = 60, SecondLeft = 1020, FirstTop = 360;
    static constexpr int ItemWidth = 855, ItemHeight = 555, Gap = 60;
    static constexpr int RowPitch = ItemHeight + Gap;
    // A greeting spans from the first column's left to the second's right.
    static constexpr int WholeWidth = SecondLeft + ItemWidth - FirstLeft;

    // The place of the next item.
    QRect place(bool sentiment);
    // The rows used so far.
    int rows() const { return nextRow + (rightIsNext ? 1 : 0); }

    static QRect cell(int row, int column);
    static QRect wholeRow(int row);

private:
    int nextRow = 0;
    bool rightIsNext = false;
};
