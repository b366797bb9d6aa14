#pragma once

#include <QMouseEvent>
#include <QPoint>
#include <QWidget>

// One phase of the pointer on a view of the editor, as the view hands it on. The view that had
// the press keeps the mouse until the release, so moves and the release come from it too.
struct PointerEvent {
    QWidget* view = nullptr;
    // The pointer relative to the view, twips.
    QPoint twips;
    // The pointer on the screen, pixels.
    QPoint global;
    // The button that went down or up; NoButton for a move.
    Qt::MouseButton button = Qt::NoButton;
    Qt::MouseButtons buttons;
};

// Whoever acts on a view's pointer events: the drag controller for the card's views, the
// palettes for their items.
class PointerTarget {
public:
    virtual ~PointerTarget() = default;
    virtual void pointerPressed(const PointerEvent& event) = 0;
    virtual void pointerMoved(const PointerEvent& event) = 0;
    virtual void pointerReleased(const PointerEvent& event) = 0;
    virtual void pointerDoubleClicked(const PointerEvent& event) = 0;
};

PointerEvent pointerEventOf(QWidget* view, const QMouseEvent& event);

// A view that hands its mouse events to a target instead of acting on them itself.
template <typename Base> class PointerView : public Base {
public:
    using Base::Base;

    void setPointerTarget(PointerTarget* newTarget) {
        target = newTarget;
        this->setMouseTracking(newTarget != nullptr);
    }
    PointerTarget* pointerTarget() const { return target; }

protected:
    void mousePressEvent(QMouseEvent* event) override {
        if (target) {
            target->pointerPressed(pointerEventOf(this, *event));
        }
    }
    void mouseMoveEvent(QMouseEvent* event) override {
        if (target) {
            target->pointerMoved(pointerEventOf(this, *event));
        }
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (target) {
            target->pointerReleased(pointerEventOf(this, *event));
        }
    }
    void mouseDoubleClickEvent(QMouseEvent* event) override {
        if (target) {
            target->pointerDoubleClicked(pointerEventOf(this, *event));
        }
    }

private:
    PointerTarget* target = nullptr;
};
