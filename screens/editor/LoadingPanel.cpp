/*
 * Lays out the loading panel in twips on a design 2040 twips wide: the message at the top, the
 * progress bar below it and the Cancel picture at the bottom. The panel's own place and size are
 * kept in `rectangle`, and applyRect turns them into pixels after every change. paintEvent draws
 * the panel's rounded background with a vertical gradient behind the children.
 */
#include "screens/editor/LoadingPanel.h"

#include "core/Twips.h"
#include "screens/editor/PressableAccessible.h"
#include "shell/PictureButton.h"
#include "shell/ProgressDisplay.h"

#include <QLabel>
#include <QPainter>

namespace {

constexpr int panelWidth = 2040;
constexpr int cancelCell = 52;
constexpr int margin = 60;
const QRect messagePlace(margin, 90, panelWidth - 2 * margin, 330);
const QRect progressPlace(120, 480, panelWidth - 240, 300);
// Centred across the panel: (2040 - 1050) / 2 = 495 twips from the left edge.
const QRect cancelPlace((panelWidth - 1050) / 2, 900, 1050, 630);

} // namespace

// The panel starts whole: 900 + 630 + 60 = 1590 twips high, which includes the Cancel picture and
// a margin below it.
LoadingPanel::LoadingPanel(QWidget* window)
    : QWidget(window), message(new QLabel(this)), bar(new ProgressDisplay(this)),
      cancel(new PictureButton(this)),
      rectangle(0, 0, panelWidth, cancelPlace.y() + cancelPlace.height() + margin) {
    setObjectName(QStringLiteral("picAni"));
    message->setObjectName(QStringLiteral("lblLoadingClipArt"));
    cancel->setObjectName(QStringLiteral("imgCancel"));
    QFont font(QStringLiteral("Comic Sans MS"));
    font.setPointSize(10);
    font.setBold(true);
    message->setFont(font);
    message->setAlignment(Qt::AlignCenter);
    message->setStyleSheet(QStringLiteral("color: #3B265E"));
    message->setGeometry(Twips::rect(messagePlace.x(), messagePlace.y(), messagePlace.width(),
                                     messagePlace.height()));
    bar->setGeometry(Twips::rect(progressPlace.x(), progressPlace.y(), progressPlace.width(),
                                 progressPlace.height()));
    cancel->setGeometry(
        Twips::rect(cancelPlace.x(), cancelPlace.y(), cancelPlace.width(), cancelPlace.height()));
    cancel->setCell(cancelCell);
    MakePressable(cancel, QAccessible::Button, PressBy::Click);
    cancel->setAccessibleName(QStringLiteral("Cancel"));
    connect(cancel, &PictureButton::clicked, this, &LoadingPanel::cancelClicked);
    // Turns the twips rectangle into the panel's first pixel geometry.
    applyRect();
}

void LoadingPanel::setMessage(const QString& text) {
    message->setText(text);
}

void LoadingPanel::setCancelShown(bool shown) {
    if (shown) {
        // Each time the picture is shown, it is set back to cell 52, whatever cell it was left on.
        cancel->setCell(cancelCell);
    }
    cancel->setVisible(shown);
}

void LoadingPanel::setCutAboveCancel(bool cut) {
    // Cut, the panel is 900 twips high and ends where the Cancel picture begins. Whole, it is 1590
    // twips high.
    rectangle.setHeight(cut ? cancelPlace.y() : cancelPlace.y() + cancelPlace.height() + margin);
    applyRect();
}

void LoadingPanel::placeAt(int left, int top) {
    rectangle.moveTo(left, top);
    applyRect();
}

// Uses the panel's current height, so after setCutAboveCancel the panel must be centred again.
// Example: an area 9000 twips wide puts the left edge at x + (9000 - 2040) / 2 = x + 3480.
void LoadingPanel::centreIn(const QRect& area) {
    placeAt(area.x() + (area.width() - rectangle.width()) / 2,
            area.y() + (area.height() - rectangle.height()) / 2);
}

void LoadingPanel::applyRect() {
    setGeometry(Twips::rect(rectangle.x(), rectangle.y(), rectangle.width(), rectangle.height()));
}

void LoadingPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient back(0, 0, 0, height());
    back.setColorAt(0, QColor(0xFF, 0xFD, 0xF6));
    back.setColorAt(1, QColor(0xF1, 0xEA, 0xF8));
    painter.setPen(QPen(QColor(0x8A, 0x70, 0xB0), 1.5));
    painter.setBrush(back);
    // The one-pixel inset keeps the outline, 1.5 pixels wide, from being clipped at the widget's
    // edges.
    painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 8, 8);
}
