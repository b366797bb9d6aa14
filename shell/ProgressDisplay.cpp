/*
 * Paints a percentage bar: the whole area in the empty colour with the text in the filled colour,
 * then, clipped to the filled width, the filled colour with the text in the empty colour, so the
 * digits change colour exactly where the bar ends. Widths are worked out in twips and turned into
 * pixels only for drawing.
 */
#include "shell/ProgressDisplay.h"

#include "core/Twips.h"
#include "shell/ComicFont.h"

#include <QPainter>
#include <cmath>

namespace {
constexpr int innerMargin = 30; // twips
const QColor emptyColour(0xFF, 0xFF, 0xFF);
const QColor filledColour(0x6A, 0x4C, 0x93);
} // namespace

ProgressDisplay::ProgressDisplay(QWidget* parent) : QWidget(parent) {
    setFont(ComicFont(9, true));
}

void ProgressDisplay::setPercent(int percent) {
    // Negative values show as 0; repaint draws at once, before the signal goes out.
    shown = std::clamp(percent, 0, 100);
    repaint();
    Q_EMIT percentShown(shown);
}

QString ProgressDisplay::text() const {
    return QString::number(shown) + QLatin1Char('%');
}

int ProgressDisplay::innerWidthTwips() const {
    // The margin comes off before scaling: a 1500-twip display at 50% fills (1500 - 30) * 50 / 100
    // = 735 twips.
    return (Twips::fromPixels(width()) - innerMargin) * shown / 100;
}

int ProgressDisplay::textLeftTwips() const {
    const int textWidth = Twips::fromPixels(fontMetrics().horizontalAdvance(text()));
    return static_cast<int>(std::lround((Twips::fromPixels(width()) - textWidth) / 2.0));
}

void ProgressDisplay::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), emptyColour);
    painter.setPen(QColor(0x40, 0x30, 0x60));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));

    const QPoint textAt(Twips::toPixels(textLeftTwips()),
                        Twips::toPixels(innerMargin) + fontMetrics().ascent());
    painter.setPen(filledColour);
    painter.drawText(textAt, text());

    // The filled part shows the same text in the background colour.
    const QRect inner(0, 0, Twips::toPixels(innerWidthTwips()), height());
    painter.setClipRect(inner);
    painter.fillRect(inner, filledColour);
    painter.setPen(emptyColour);
    painter.drawText(textAt, text());
}
