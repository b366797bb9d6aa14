/*
 * Computes where each of the nine alignment diagrams is drawn and where clicks land on it. Diagram
 * number b splits into column b / 3 and row b % 3. Sheets sit on a 70 by 90 pixel grid from (15,
 * 15), and cards on a 76 by 96 grid from (12, 12), so outer cards stick out past their sheets
 * while centred ones stay inside. target, frame, suggestion and name all derive from that same
 * column and row.
 */
#include "screens/print/DiagramGeometry.h"

namespace {

constexpr int sheetWidth = 47, sheetHeight = 63;
constexpr int cardWidth = 41, cardHeight = 18;
constexpr int overhang = 3;
constexpr int step = 2;

int column(int diagram) {
    return diagram / 3;
}
int row(int diagram) {
    return diagram % 3;
}
bool valid(int diagram) {
    return diagram >= 0 && diagram < DiagramGeometry::Count;
}

} // namespace

QRect DiagramGeometry::sheet(int diagram) {
    return {15 + 70 * column(diagram), 15 + 90 * row(diagram), sheetWidth, sheetHeight};
}

QRect DiagramGeometry::card(int diagram, int k) {
    return {12 + 76 * column(diagram), 12 + 96 * row(diagram) + 20 * k, cardWidth, cardHeight};
}

// For example, diagram 0 has sheet (15, 15, 47, 63) and target (12, 12, 50, 66), widened left and
// up; the centred diagram 4 gets its sheet unchanged.
QRect DiagramGeometry::target(int diagram) {
    const QRect paper = sheet(diagram);
    const int i = column(diagram);
    const int j = row(diagram);
    return {paper.left() - (i == 0 ? overhang : 0), paper.top() - (j == 0 ? overhang : 0),
            sheetWidth + (i == 1 ? 0 : overhang), sheetHeight + (j == 1 ? 0 : overhang)};
}

// For example, diagram 0's target (12, 12, 50, 66) gives the frame (10, 10, 55, 71).
QRect DiagramGeometry::frame(int diagram) {
    const QRect around = target(diagram);
    return {around.left() - overhang + 1, around.top() - overhang + 1,
            around.width() + 2 * overhang - 1, around.height() + 2 * overhang - 1};
}

// For example, diagram 0 gives (2, 2), diagram 8 gives (-2, -2), and diagram 4 gives (0, 0).
QPoint DiagramGeometry::suggestion(int diagram) {
    if (!valid(diagram)) {
        return {};
    }
    // Cards printed too far left or too high move right or down, and the opposite.
    return {step * (1 - column(diagram)), step * (1 - row(diagram))};
}

// The row picks the vertical word and the column the horizontal one, with the centre giving an
// empty word. For example, diagram 6 (column 2, row 0) reads "Cards too far up and right", and
// diagram 3 reads "Cards too far up".
QString DiagramGeometry::name(int diagram) {
    if (!valid(diagram)) {
        return {};
    }
    static const char* const vertical[] = {"up", "", "down"};
    static const char* const horizontal[] = {"left", "", "right"};
    const QString across = QString::fromLatin1(horizontal[column(diagram)]);
    const QString down = QString::fromLatin1(vertical[row(diagram)]);
    if (across.isEmpty() && down.isEmpty()) {
        return QStringLiteral("Perfect");
    }
    QString where = down;
    if (!across.isEmpty()) {
        where += (where.isEmpty() ? QString() : QStringLiteral(" and ")) + across;
    }
    return QStringLiteral("Cards too far ") + where;
}
