/*
 * Makes the resize handles: small widgets placed in twips on the card that paint themselves from
 * EditorArt in their fill colour. They report themselves to accessibility as grips through a
 * factory installed once.
 */
#include "screens/editor/ThumbHandle.h"

#include "core/Twips.h"
#include "screens/editor/EditorArt.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>

namespace {

// By handle number, clockwise from the top middle.
const char* const placeNames[] = {"top",    "top right",   "right", "bottom right",
                                  "bottom", "bottom left", "left",  "top left"};

// A handle is something the user takes hold of and drags: a grip.
QAccessibleInterface* accessibleThumb(const QString&, QObject* object) {
    // Only ThumbHandle objects get the grip role; returning null leaves every other object to the
    // other factories.
    if (auto* thumb = qobject_cast<ThumbHandle*>(object)) {
        return new QAccessibleWidget(thumb, QAccessible::Grip);
    }
    return nullptr;
}

} // namespace

const QColor ThumbHandle::Grey(128, 128, 128);

ThumbHandle::ThumbHandle(int index, QWidget* canvas)
    : PointerView<QWidget>(canvas), number(index), rectangle(0, 0, Size, Size) {
    // A function-local static runs the installation once, however many handles are made.
    static const bool roleInstalled = [] {
        QAccessible::installFactory(accessibleThumb);
        return true;
    }();
    Q_UNUSED(roleInstalled);
    setObjectName(QStringLiteral("picThumb(%1)").arg(index));
    // index picks the place name, so it must be 0 to 7.
    setAccessibleName(QStringLiteral("Resize handle, %1").arg(QLatin1String(placeNames[index])));
    setGeometry(Twips::rect(0, 0, Size, Size));
    hide();
}

void ThumbHandle::moveTo(qint32 left, qint32 top) {
    // The twips rectangle is kept alongside the pixel geometry, so card coordinates can be read
    // back without converting.
    rectangle.moveTo(left, top);
    setGeometry(Twips::rect(left, top, Size, Size));
}

void ThumbHandle::setFillColor(const QColor& colour) {
    // Only an actual change of colour repaints.
    if (fill != colour) {
        fill = colour;
        update();
    }
}

void ThumbHandle::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(rect(), EditorArt::handle(fill, devicePixelRatioF()));
}
