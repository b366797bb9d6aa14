#pragma once

#include <QPoint>
#include <QRect>
#include <QString>

// The nine alignment diagrams of the wizard: diagram b = 3i + j shows a test print whose cards
// lie in column i (0 left, 1 centred, 2 right) and row j (0 up, 1 centred, 2 down) of the paper.
// Measures are pixels of the diagram panel.
namespace DiagramGeometry {

constexpr int Count = 9;
constexpr int Perfect = 4;
constexpr int PanelWidth = 222;
constexpr int PanelHeight = 285;

QRect sheet(int diagram);
// Card k (0 to 2) of a diagram.
QRect card(int diagram, int k);
// Where a click chooses the diagram: the sheet, widened by 3 pixels where the cards stick out.
QRect target(int diagram);
// The red frame around a chosen diagram's target.
QRect frame(int diagram);
// The correction that undoes a diagram's offset, 1/32 inch: x to the right, y downwards;
// (0, 0) for a number outside 0 to 8.
QPoint suggestion(int diagram);
// How a screen reader names a diagram ("Cards too far up and left", ..., "Perfect").
QString name(int diagram);

} // namespace DiagramGeometry
