#pragma once

#include <QPixmap>
#include <QWidget>

// A picture that acts while the mouse is held down on it (an arrow that repeats, a spin button):
// held when the button goes down, released when it comes up. A screen reader's press is a
// hold and a release at once.
class HoldButton : public QWidget {
    Q_OBJECT
public:
    explicit HoldButton(QWidget* parent);

    void setPictures(const QPixmap& normal, const QPixmap& pressed);
    bool isHeld() const { return down; }

Q_SIGNALS:
    void held();
    void released();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void setHeld(bool on);

    QPixmap normalPicture;
    QPixmap pressedPicture;
    bool down = false;
};
