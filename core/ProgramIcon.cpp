#include "core/ProgramIcon.h"

#include "core/Ornaments.h"

#include <QPainter>

void ProgramIcon::paint(QPainter& painter, double size) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Drawn on a grid of 64 so that the shapes keep their proportions at every size; the small
    // details would only blur a picture smaller than 32 pixels.
    const bool detailed = size >= 32;
    painter.scale(size / 64.0, size / 64.0);
    painter.setPen(Qt::NoPen);

    QLinearGradient tile(0, 4, 0, 60);
    tile.setColorAt(0, QColor(0x9B, 0x7F, 0xD4));
    tile.setColorAt(1, QColor(0x6A, 0x4C, 0x93));
    painter.setBrush(tile);
    painter.drawRoundedRect(QRectF(4, 4, 56, 56), 12, 12);
    if (detailed) {
        Ornaments::fillGloss(painter, QRectF(7, 6, 50, 22), 10, 80, 0);
    }

    // A picture card, leaning slightly, with a photo in its oval hole and a heart.
    painter.save();
    painter.translate(31, 35);
    painter.rotate(-8);
    const QRectF card(-23, -15, 46, 30);
    if (detailed) {
        painter.setBrush(QColor(0x3B, 0x26, 0x5E, 90));
        painter.drawRoundedRect(card.translated(1.5, 2), 3, 3);
    }
    painter.setBrush(QColor(0xFF, 0xFB, 0xF2));
    painter.drawRoundedRect(card, 3, 3);
    const QRectF hole(-19, -11, 19, 22);
    QLinearGradient photo(hole.topLeft(), hole.bottomLeft());
    photo.setColorAt(0, QColor(0x8E, 0xD1, 0xFC));
    photo.setColorAt(1, QColor(0xA7, 0xE0, 0x9B));
    painter.setBrush(photo);
    painter.drawEllipse(hole);
    if (detailed) {
        painter.setBrush(QColor(0xFF, 0xD1, 0x66));
        painter.drawEllipse(QPointF(-6.5, -4), 2.6, 2.6);
    }
    Ornaments::drawHeart(painter, QPointF(11, 1), 17, QColor(0xE8, 0x3E, 0x6C));
    painter.restore();

    if (detailed) {
        Ornaments::drawStar(painter, QPointF(50, 13), 7, 4, 0.3, QColor(0xFF, 0xE0, 0x7A));
    }
    painter.restore();
}

QImage ProgramIcon::picture(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    paint(painter, size);
    return image;
}
