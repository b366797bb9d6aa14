/*
 * Draws the nine alignment diagrams and lays a ChoiceTarget over each one's click target. Each
 * target marks itself chosen and then forwards a click as diagramChosen, or a double click as
 * diagramConfirmed, with its number. setChosen keeps three things in step: the choice, each
 * target's picked state and the selection frame. -1 or any out-of-range number clears them all and
 * hides the frame. paintEvent draws the shadows, sheets and cards underneath the targets.
 */
#include "screens/print/DiagramPanel.h"

#include "screens/print/ChoiceTarget.h"
#include "screens/print/DiagramGeometry.h"
#include "screens/print/PrintArt.h"
#include "screens/print/SelectionFrame.h"

#include <QPainter>

namespace {
constexpr int frameBorder = 3;
const QColor cardBlue(0x1E, 0x5A, 0xD8);
} // namespace

DiagramPanel::DiagramPanel(QWidget* parent)
    : QWidget(parent), frame(new SelectionFrame(frameBorder, this)) {
    setObjectName(QStringLiteral("picAdjust"));
    resize(DiagramGeometry::PanelWidth, DiagramGeometry::PanelHeight);
    for (int b = 0; b < DiagramGeometry::Count; ++b) {
        auto* target = new ChoiceTarget(DiagramGeometry::name(b), this);
        target->setObjectName(QStringLiteral("lblWhich%1").arg(b));
        target->setGeometry(DiagramGeometry::target(b));
        // Only the perfect diagram gets a caption: its name in small white text, pushed down by
        // two empty lines.
        if (b == DiagramGeometry::Perfect) {
            QFont small = target->font();
            small.setPointSize(8);
            target->setFont(small);
            target->setStyleSheet(QStringLiteral("color: white"));
            target->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
            target->setText(QStringLiteral("\n\n") + DiagramGeometry::name(b));
        }
        // The choice is set before emitting, so listeners calling chosen() already see the new
        // number.
        connect(target, &ChoiceTarget::chosen, this, [this, b] {
            setChosen(b);
            Q_EMIT diagramChosen(b);
        });
        connect(target, &ChoiceTarget::chosenAndConfirmed, this, [this, b] {
            setChosen(b);
            Q_EMIT diagramConfirmed(b);
        });
        targets.append(target);
    }
    frame->setObjectName(QStringLiteral("Shape1"));
    // The frame was created before the targets, so it is raised to sit above them.
    frame->raise();
}

void DiagramPanel::setChosen(int diagram) {
    choice = diagram;
    for (int b = 0; b < DiagramGeometry::Count; ++b) {
        targets[b]->setPicked(b == diagram);
    }
    if (diagram < 0 || diagram >= DiagramGeometry::Count) {
        frame->hide();
        return;
    }
    frame->setGeometry(DiagramGeometry::frame(diagram));
    frame->show();
}

void DiagramPanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    PrintArt::paintPanel(p, QRectF(rect()).adjusted(1, 1, -2, -3), 150);
    // Antialiasing is turned off so the sheets and cards keep sharp pixel edges.
    p.setRenderHint(QPainter::Antialiasing, false);
    for (int b = 0; b < DiagramGeometry::Count; ++b) {
        const QRect sheet = DiagramGeometry::sheet(b);
        // The shadow is offset 2 pixels down and right and drawn first, so the sheet covers all of
        // it except that edge.
        p.fillRect(sheet.translated(2, 2), QColor(0x3C, 0x28, 0x5A, 40));
        p.setPen(Qt::black);
        p.setBrush(Qt::white);
        // Shrinking by one keeps the 1-pixel outline inside the sheet's rectangle.
        p.drawRect(sheet.adjusted(0, 0, -1, -1));
        for (int k = 0; k < 3; ++k) {
            p.fillRect(DiagramGeometry::card(b, k), cardBlue);
        }
    }
}
