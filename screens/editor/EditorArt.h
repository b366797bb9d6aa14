#pragma once

#include <QColor>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QSize>

class QPainter;

// The card editor's own pictures. Each pixmap has the logical size asked for and is painted at
// the given device pixel ratio, which it carries, so that it stays sharp on dense screens.
namespace EditorArt {

// Logical sizes of the window and of the pieces whose size the editor fixes.
constexpr QSize windowSize(634, 455);
constexpr QSize taskButtonSize(41, 41);
constexpr QSize toolButtonSize(45, 43);
constexpr QSize scrollCellSize(127, 22);
constexpr QSize handleSize(7, 7);
constexpr QSize pointerSize(32, 32);
// Where the background's row of stars lies, in the window's logical pixels: the place for the
// star bar that takes part in dragging.
constexpr QRect starBarArea(12, 48, 404, 10);

enum class Tool { Delete, Undo, Help, Exit };

// A mouse pointer picture; the hot spot is in logical pixels.
struct Pointer {
    QPixmap picture;
    QPoint hotSpot;
};

// The whole window's background, laid out for the editor's design size and scaled to `size`:
// the heading strip, the task column, the calm table under the card and the clip-art tray.
QPixmap background(const QSize& size, qreal ratio);
// The row of stars alone.
QPixmap starBar(const QSize& size, qreal ratio);

// Task 0 adds or changes the photo, 1 edits it, 2 adds or edits text, 3 adds more clip art,
// 4 changes the frame. A null pixmap for any other number.
QPixmap taskButton(int task, bool pressed, qreal ratio);
// Delete, Undo, Help and Exit, each with its word under its symbol.
QPixmap toolButton(Tool tool, bool pressed, qreal ratio);

// The clip-art browser's arrow bars: cell 0 up greyed, 1 up, 2 down greyed, 3 down. A null
// pixmap for any other cell.
QPixmap scrollCell(int cell, const QSize& size, qreal ratio);
// The four cells stacked from top to bottom.
QPixmap scrollsSheet(const QSize& cell, qreal ratio);

// The loading panel under the message, the progress bar and the Cancel button. It keeps its
// decoration near the top, so that a panel cut short above Cancel still looks whole.
QPixmap loadingPanel(const QSize& size, qreal ratio);
// Percentages outside 0 to 100 show as the nearer end.
QPixmap progressBar(const QSize& size, int percent, qreal ratio);

// A resize handle: the fill with a dark edge one logical pixel wide.
QPixmap handle(const QColor& fill, qreal ratio);
// The outline that follows the pointer during a drag, inside `area`; it shows on light and
// dark cards alike.
void paintDragOutline(QPainter& painter, const QRect& area);

// Over the photo in the frame's hole: an open hand with four arrows, "the photo can move".
Pointer photoPointer(qreal ratio);
// While the photo is being moved: a closed, grabbing hand.
Pointer photoDragPointer(qreal ratio);

} // namespace EditorArt
