#pragma once

#include <QWidget>

// The outline that follows the pointer while something is dragged: a frame the size of the
// dragged control over the window, which the pointer passes through to what lies beneath.
// Only the frame itself is part of the widget, so moving it redraws little of the window.
class DragOutline : public QWidget {
    Q_OBJECT
public:
    explicit DragOutline(QWidget* window);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
};
