#include "screens/editor/ArtView.h"

#include "core/Twips.h"
#include "screens/editor/PressableAccessible.h"

ArtView::ArtView(int index, QWidget* canvas) : PointerView<ImagingView>(canvas), number(index) {
    setObjectName(QStringLiteral("LEADArt(%1)").arg(index));
    control().setDisplayFit(ImagingControl::DisplayFit::Stretch);
    // Pressed through a screen reader, it is chosen as a click chooses it.
    MakePressable(this, QAccessible::Graphic, PressBy::Click);
    hide();
}

void ArtView::moveTo(qint32 left, qint32 top, qint32 width, qint32 height) {
    rectangle = QRect(left, top, width, height);
    setGeometry(Twips::rect(left, top, width, height));
}
