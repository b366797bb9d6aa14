#include "screens/text/TextArt.h"

#include "core/ProgramColours.h"

#include "core/Ornaments.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <array>

namespace {

using ProgramColours::party;

const QColor sheetTop(0xF1, 0xEA, 0xFB);
const QColor sheetBottom(0xD6, 0xCB, 0xEE);
const QColor ink(0x3E, 0x2F, 0x6E);
const QColor edge(0x58, 0x45, 0x88);

QPixmap canvas(const QSize& size, qreal ratio) {
    QPixmap picture(size * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    return picture;
}

// A rounded button face: raised when up, sunk and darker when down.
void drawFace(QPainter& painter, const QRectF& area, bool down) {
    QLinearGradient fill(area.topLeft(), area.bottomLeft());
    fill.setStops(
        down ? QGradientStops{{0, QColor(0xA8, 0x96, 0xD2)}, {1, QColor(0xC9, 0xBC, 0xE8)}}
             : QGradientStops{{0, QColor(0xFF, 0xFF, 0xFF)}, {1, QColor(0xDC, 0xD2, 0xF2)}});
    painter.setPen(QPen(edge, down ? 1.6 : 1.0));
    painter.setBrush(fill);
    painter.drawRoundedRect(area, 6, 6);
    if (!down) {
        Ornaments::fillGloss(painter, area.adjusted(2, 2, -2, -area.height() / 2), 4, 150, 20);
    }
}

QPixmap letterButton(const QString& letter, bool bold, bool italic, bool down, qreal ratio) {
    QPixmap picture = canvas(TextArt::buttonSize, ratio);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area(1, 1, TextArt::buttonSize.width() - 2, TextArt::buttonSize.height() - 2);
    drawFace(painter, area, down);
    QFont font(QStringLiteral("Times New Roman"));
    font.setPixelSize(20);
    font.setBold(bold);
    font.setItalic(italic);
    painter.setFont(font);
    painter.setPen(down ? QColor(Qt::white) : ink);
    painter.drawText(area.translated(down ? 1 : 0, down ? 1 : 0), Qt::AlignCenter, letter);
    return picture;
}

QPixmap colourButton(bool down, qreal ratio) {
    QPixmap picture = canvas(TextArt::buttonSize, ratio);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area(1, 1, TextArt::buttonSize.width() - 2, TextArt::buttonSize.height() - 2);
    drawFace(painter, area, down);
    const QPointF centre = area.center() + QPointF(down ? 1 : 0, down ? 1 : 0);
    // A painter's palette: four dabs of paint around the thumb hole.
    painter.setPen(QPen(edge, 1));
    painter.setBrush(QColor(0xF6, 0xD7, 0xA8));
    painter.drawEllipse(centre, 10, 8.5);
    const std::array<QPointF, 4> dabs{QPointF(-5, -3.5), QPointF(1, -5), QPointF(6, -1),
                                      QPointF(-5.5, 3)};
    painter.setPen(Qt::NoPen);
    for (std::size_t i = 0; i < dabs.size(); ++i) {
        painter.setBrush(party[i]);
        painter.drawEllipse(centre + dabs[i], 2.6, 2.6);
    }
    painter.setBrush(down ? QColor(0xC9, 0xBC, 0xE8) : QColor(0xEE, 0xE8, 0xF9));
    painter.drawEllipse(centre + QPointF(3, 4), 2, 1.8);
    return picture;
}

} // namespace

QPixmap TextArt::background(const QSize& size, qreal ratio) {
    QPixmap picture = canvas(size, ratio);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sheet(0, 0, 0, size.height());
    sheet.setStops({{0, sheetTop}, {1, sheetBottom}});
    painter.fillRect(QRect(QPoint(0, 0), size), sheet);
    const QRectF ribbon(0, 0, size.width(), 14);
    painter.fillRect(ribbon, QColor(0xB7, 0x9C, 0xF0, 120));
    const int stars = std::max(1, size.width() / 28);
    for (int i = 0; i < stars; ++i) {
        const double x = 14 + i * (size.width() - 28.0) / std::max(1, stars - 1);
        Ornaments::drawStar(painter, QPointF(x, 7), i % 2 ? 4.0 : 5.5, 5, 0.45,
                            party[static_cast<std::size_t>(i) % party.size()]);
    }
    painter.setPen(QPen(edge, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(1, 1, size.width() - 2, size.height() - 2), 8, 8);
    return picture;
}

QPixmap TextArt::resourcePicture(int number, qreal ratio) {
    switch (number) {
    case 117:
    case 118:
        return letterButton(QStringLiteral("B"), true, false, number == 117, ratio);
    case 119:
    case 120:
        return letterButton(QStringLiteral("I"), false, true, number == 119, ratio);
    case 121:
    case 122:
        return colourButton(number == 121, ratio);
    default:
        return {};
    }
}

QPixmap TextArt::alignPicture(int box, qreal ratio) {
    QPixmap picture = canvas(buttonSize, ratio);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area(1, 1, buttonSize.width() - 2, buttonSize.height() - 2);
    drawFace(painter, area, false);
    painter.setPen(QPen(ink, 2, Qt::SolidLine, Qt::RoundCap));
    const std::array<double, 4> lengths{18, 12, 16, 9};
    for (std::size_t i = 0; i < lengths.size(); ++i) {
        const double y = 8 + 4.5 * static_cast<double>(i);
        const double length = lengths[i];
        const double left = box == 0   ? 6
                            : box == 1 ? area.right() - 5 - length
                                       : area.center().x() - length / 2;
        painter.drawLine(QPointF(left, y), QPointF(left + length, y));
    }
    return picture;
}
