#pragma once

#include "screens/editor/PointerTarget.h"

#include <QColor>
#include <QRect>
#include <QString>
#include <QWidget>

// One of the eight resize handles (picThumb(k)) around the selected clip art: a small grey
// square on the card area that hands its pointer events on like the card's other views.
class ThumbHandle : public PointerView<QWidget> {
    Q_OBJECT
public:
    // Twips, both ways.
    static constexpr qint32 Size = 105;
    static const QColor Grey;

    ThumbHandle(int index, QWidget* canvas);

    int index() const { return number; }

    // Card coordinates, twips.
    QRect twipsRect() const { return rectangle; }
    void moveTo(qint32 left, qint32 top);

    QColor fillColor() const { return fill; }
    void setFillColor(const QColor& colour);

    // The blink's counter: its length picks the next colour.
    QString tag() const { return tagText; }
    void setTag(const QString& text) { tagText = text; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int number;
    QRect rectangle;
    QColor fill = Grey;
    QString tagText;
};
