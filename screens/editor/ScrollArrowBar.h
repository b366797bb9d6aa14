#pragma once

#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QWidget>

// One arrow bar of the clip-art browser (imgTop or imgBottom): it shows a cell of the arrow
// sheet and reports the pointer on it, with the pointer's x in twips from its left edge.
class ScrollArrowBar : public QWidget {
    Q_OBJECT
public:
    ScrollArrowBar(const QImage& sheet, QWidget* parent);

    int cell() const { return shownCell; }
    void setCell(int cell);

    // Kept in twips, relative to the parent.
    QRect twipsRect() const { return rectangle; }
    void moveTo(const QRect& twips);

Q_SIGNALS:
    void pressed(Qt::MouseButton button, int x);
    void moved(int x);
    void released();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QImage pictures;
    QPixmap picture;
    int shownCell = -1;
    QRect rectangle;
};
