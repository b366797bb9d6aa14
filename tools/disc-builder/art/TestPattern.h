#pragma once

#include <QImage>

// The alignment test sheet, printed into every card of the card paper: a card-sized picture
// (7 x 3.5 inches at 300 dpi) with vernier marks along its four edges. Mark k of an edge is a
// short line parallel to the edge, k/32 inch in from it; the marks of an edge stand side by side
// along it like stairs, each numbered with the correction it stands for. Where a perforation
// runs along a mark, its number is how far, in 1/32 inch, to move the cards.
namespace TestPattern {

constexpr int Width = 2100;
constexpr int Height = 1050;
// 1/32 inch at 300 dpi, in pixels.
constexpr double Step = 300.0 / 32;
constexpr int MaxMark = 16;
// A mark's length along its edge, the distance from one mark's start to the next one's along
// the edge (mark k + 1 follows mark k rightwards or downwards), and its thickness.
constexpr int MarkLength = 42;
constexpr int MarkPitch = 54;
constexpr double MarkThickness = 4;

enum class Edge { Top, Left, Bottom, Right };

// The number of mark k: the nudge that moves the cards onto a perforation that runs along it
// (top and left +k: down and right; bottom and right -k).
int correction(Edge edge, int mark);

QImage paint();

} // namespace TestPattern
