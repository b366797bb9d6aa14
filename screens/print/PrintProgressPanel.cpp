/*
 * A fixed-size panel laid out in twips. It holds a bold caption, the progress display and a
 * centred Cancel picture whose clicks it passes on as cancelClicked. It paints itself as a nearly
 * opaque raised panel with a small printer badge beside the caption.
 */
#include "screens/print/PrintProgressPanel.h"

#include "core/Twips.h"
#include "screens/print/PrintArt.h"
#include "shell/ComicFont.h"
#include "shell/PictureButton.h"
#include "shell/ProgressDisplay.h"

#include <QLabel>
#include <QPainter>

namespace {
constexpr int panelWidth = 4200;
constexpr int panelHeight = 2400;
constexpr int cancelCell = 52;
} // namespace

PrintProgressPanel::PrintProgressPanel(QWidget* parent)
    : QWidget(parent), caption(new QLabel(this)), bar(new ProgressDisplay(this)),
      cancel(new PictureButton(this)) {
    setObjectName(QStringLiteral("picAni"));
    resize(Twips::size(panelWidth, panelHeight));
    caption->setObjectName(QStringLiteral("lblPrinting"));
    caption->setGeometry(Twips::rect(900, 240, panelWidth - 1140, 600));
    caption->setFont(ComicFont(13, true));
    caption->setAlignment(Qt::AlignCenter);
    caption->setStyleSheet(QStringLiteral("color: #2B1F4D"));
    bar->setObjectName(QStringLiteral("picProgressOS"));
    bar->setGeometry(Twips::rect(360, 1020, panelWidth - 720, 360));
    cancel->setObjectName(QStringLiteral("imgCancel"));
    // The standard 1050 by 630 button, centred: (4200 - 1050) / 2 = 1575 twips from the left.
    cancel->setGeometry(Twips::rect((panelWidth - 1050) / 2, 1590, 1050, 630));
    cancel->setCell(cancelCell);
    cancel->setCursor(Qt::ArrowCursor);
    connect(cancel, &PictureButton::clicked, this, &PrintProgressPanel::cancelClicked);
}

void PrintProgressPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The insets leave room for the outline and for the shadow that paintPanel draws 2 pixels
    // lower. Alpha 250 keeps the curtain behind from showing through.
    PrintArt::paintPanel(painter, QRectF(rect()).adjusted(2, 2, -3, -5), 250);
    // A little printer badge beside the caption.
    const QRectF badge(Twips::toPixels(360), Twips::toPixels(300), 34, 30);
    painter.setPen(QPen(QColor(0x58, 0x45, 0x88), 1.4));
    painter.setBrush(QColor(0xF1, 0xEA, 0xFB));
    painter.drawRoundedRect(badge.adjusted(0, 8, 0, -4), 5, 5);
    painter.setBrush(Qt::white);
    painter.drawRect(badge.adjusted(8, 0, -8, -16));
    painter.drawRect(badge.adjusted(8, 18, -8, 2));
    PrintArt::paintLogo(painter, badge.adjusted(12, 20, -12, 0).adjusted(0, 0, 0, 0), 0.9);
}
