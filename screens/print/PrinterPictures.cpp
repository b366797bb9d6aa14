#include "screens/print/PrinterPictures.h"

#include "core/Ornaments.h"
#include "core/ProgramColours.h"
#include "screens/print/PrintArt.h"
#include "shell/DevicePixels.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int cellSide = 160;
// Sheet columns: front, top, tray.
constexpr int columnOf[] = {0, 2, 1};

const QColor paperEdge(0x9A, 0x93, 0xA8);
const QColor pathColour(0xE8, 0x3E, 0x6C);

void prepare(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
}

// A sheet of card paper seen edge-on: a thin white strip.
void paperEdgeOn(QPainter& p, const QPolygonF& strip) {
    p.setPen(QPen(paperEdge, 1));
    p.setBrush(Qt::white);
    p.drawPolygon(strip);
}

void arrowHead(QPainter& p, QPointF tip, double angleDegrees, double size) {
    p.save();
    p.translate(tip);
    p.rotate(angleDegrees);
    p.setPen(Qt::NoPen);
    p.setBrush(pathColour);
    p.drawPolygon(
        QPolygonF({QPointF(0, 0), QPointF(-size, -size * 0.6), QPointF(-size, size * 0.6)}));
    p.restore();
}

void paperPath(QPainter& p, const QPainterPath& path) {
    QPen pen(pathColour, 2.6, Qt::DashLine, Qt::RoundCap, Qt::RoundJoin);
    pen.setDashPattern({2.2, 1.6});
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    const double end = path.length();
    const QPointF tip = path.pointAtPercent(1);
    const QPointF before = path.pointAtPercent(path.percentAtLength(end - 4));
    arrowHead(p, tip + (tip - before) * 0.8,
              qRadiansToDegrees(std::atan2(tip.y() - before.y(), tip.x() - before.x())), 7);
}

// A friendly inkjet printer seen from its side, its front to the right, in a box of 120 x 80
// whose top-left corner is `at`; `scale` grows it.
void printerBody(QPainter& p, QPointF at, double scale) {
    p.save();
    p.translate(at);
    p.scale(scale, scale);
    QPainterPath body;
    body.addRoundedRect(QRectF(10, 22, 100, 48), 9, 9);
    p.fillPath(body.translated(0, 3), QColor(0x3C, 0x28, 0x5A, 45));
    QLinearGradient shell(0, 22, 0, 70);
    shell.setColorAt(0, QColor(0xFD, 0xFC, 0xFF));
    shell.setColorAt(1, QColor(0xD6, 0xCF, 0xE4));
    p.fillPath(body, shell);
    p.strokePath(body, QPen(QColor(0x6E, 0x5C, 0x98), 1.4));
    // The lid and the band of colour along the printer.
    QPainterPath lid;
    lid.addRoundedRect(QRectF(14, 16, 92, 12), 5, 5);
    QLinearGradient lidShade(0, 16, 0, 28);
    lidShade.setColorAt(0, QColor(0xB9, 0xA6, 0xE4));
    lidShade.setColorAt(1, ProgramColours::violet);
    p.fillPath(lid, lidShade);
    p.strokePath(lid, QPen(QColor(0x4A, 0x34, 0x6E), 1));
    p.fillRect(QRectF(10, 52, 100, 4), QColor(0xF5, 0x8D, 0xB4));
    // Control panel with its green light, and the feet.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x3B, 0x2F, 0x52));
    p.drawRoundedRect(QRectF(84, 32, 20, 8), 2, 2);
    p.setBrush(ProgramColours::mint);
    p.drawEllipse(QPointF(99, 36), 2, 2);
    p.setBrush(QColor(0x58, 0x45, 0x88));
    p.drawRoundedRect(QRectF(18, 69, 14, 4), 2, 2);
    p.drawRoundedRect(QRectF(88, 69, 14, 4), 2, 2);
    // The slot the printed cards come out of, at the front.
    p.setBrush(QColor(0x2B, 0x1F, 0x4D));
    p.drawRoundedRect(QRectF(104, 44, 7, 3), 1, 1);
    p.restore();
}

// The printer with its paper and the paper's way through it, in a box of 120 x 80 at `at`.
void printerWithFeed(QPainter& p, QPointF at, double scale, int feed) {
    printerBody(p, at, scale);
    p.save();
    p.translate(at);
    p.scale(scale, scale);
    QPainterPath path;
    switch (feed) {
    case PrinterPictures::Front: {
        // An open flap at the front; the paper lies on it and goes straight in.
        p.setPen(QPen(QColor(0x6E, 0x5C, 0x98), 1.2));
        p.setBrush(QColor(0xC9, 0xB8, 0xF0));
        p.drawPolygon(
            QPolygonF({QPointF(108, 60), QPointF(134, 66), QPointF(134, 69), QPointF(108, 64)}));
        paperEdgeOn(p, QPolygonF({QPointF(96, 57.5), QPointF(133, 63.5), QPointF(133, 65.5),
                                  QPointF(96, 59.5)}));
        path.moveTo(126, 56);
        path.lineTo(92, 50);
        break;
    }
    case PrinterPictures::Tray: {
        // A cassette beneath: the paper turns over on its way to the front slot.
        p.setPen(QPen(QColor(0x6E, 0x5C, 0x98), 1.2));
        p.setBrush(QColor(0xC9, 0xB8, 0xF0));
        p.drawRoundedRect(QRectF(20, 58, 92, 10), 2, 2);
        paperEdgeOn(
            p, QPolygonF({QPointF(24, 60), QPointF(106, 60), QPointF(106, 62), QPointF(24, 62)}));
        path.moveTo(70, 76);
        path.cubicTo(QPointF(-8, 76), QPointF(-8, 38), QPointF(40, 40));
        path.lineTo(118, 40);
        break;
    }
    default: {
        // The paper stands in a slot on top at the back and drops in.
        paperEdgeOn(
            p, QPolygonF({QPointF(22, 18), QPointF(8, -14), QPointF(11, -15), QPointF(25, 17)}));
        p.setPen(QPen(QColor(0x6E, 0x5C, 0x98), 1.2));
        p.setBrush(QColor(0xC9, 0xB8, 0xF0));
        p.drawPolygon(
            QPolygonF({QPointF(18, 18), QPointF(4, -8), QPointF(8, -10), QPointF(24, 17)}));
        path.moveTo(-2, -12);
        path.cubicTo(QPointF(18, 30), QPointF(40, 44), QPointF(118, 44));
        break;
    }
    }
    paperPath(p, path);
    p.restore();
}

void paintFeedCell(QPainter& p, const QRect& cell, int feed, bool chosen) {
    const QRectF box = QRectF(cell).adjusted(5, 5, -5, -5);
    QPainterPath tile;
    tile.addRoundedRect(box, 16, 16);
    if (chosen) {
        QLinearGradient glow(box.topLeft(), box.bottomLeft());
        glow.setColorAt(0, QColor(0xFF, 0xF8, 0xCF));
        glow.setColorAt(1, QColor(0xFF, 0xDD, 0x7A));
        p.fillPath(tile.translated(0, 2), QColor(0x5A, 0x3E, 0x12, 50));
        p.fillPath(tile, glow);
        p.strokePath(tile, QPen(QColor(0xE0, 0x9C, 0x1E), 2));
    } else {
        PrintArt::paintPanel(p, box, 235);
    }
    printerWithFeed(p, box.topLeft() + QPointF(4, 40), 1.12, feed);
    if (chosen) {
        // A tick in the corner says which feed is chosen.
        const QPointF c = box.topRight() + QPointF(-20, 20);
        p.setPen(Qt::NoPen);
        p.setBrush(ProgramColours::mint.darker(115));
        p.drawEllipse(c, 11, 11);
        p.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF({c + QPointF(-5, 0), c + QPointF(-1, 4), c + QPointF(6, -4)}));
    }
}

// The card paper as the user sees it: flat in a tray (in perspective) or standing up; its
// printed side with cells and logo, or its back with the logo shining through.
void paperAsSeen(QPainter& p, const QRectF& area, bool lying, bool logoShown) {
    QPolygonF outline;
    if (lying) {
        const double slant = area.width() * 0.18;
        outline << QPointF(area.left() + slant, area.top())
                << QPointF(area.right() - slant, area.top()) << area.bottomRight()
                << area.bottomLeft();
    } else {
        outline << area.topLeft() << area.topRight() << area.bottomRight() << area.bottomLeft();
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x3C, 0x28, 0x5A, 40));
    p.drawPolygon(outline.translated(2, 3));
    p.setPen(QPen(paperEdge, 1.2));
    p.setBrush(logoShown ? QColor(Qt::white) : QColor(0xF2, 0xF0, 0xF5));
    p.drawPolygon(outline);
    // The three cells, as lines between the sheet's sides at 1/11, 4.5/11 and 8/11 of its height.
    const auto across = [&outline](double t, double inset) {
        const QPointF left = outline[0] + (outline[3] - outline[0]) * t;
        const QPointF right = outline[1] + (outline[2] - outline[1]) * t;
        return QLineF(left + (right - left) * inset, right - (right - left) * inset);
    };
    QPen dashed(logoShown ? paperEdge : QColor(0xC8, 0xC2, 0xD2), 1, Qt::DashLine);
    p.setPen(dashed);
    for (double t : {0.25 / 11, 3.75 / 11, 7.25 / 11, 10.75 / 11}) {
        p.drawLine(across(t, 0.75 / 8.5));
    }
    const QLineF top = across(0.25 / 11, 0.75 / 8.5);
    const QLineF bottom = across(10.75 / 11, 0.75 / 8.5);
    p.drawLine(top.p1(), bottom.p1());
    p.drawLine(top.p2(), bottom.p2());
    const QLineF last = across(10.4 / 11, 0.89);
    const double side = area.width() * 0.09;
    PrintArt::paintLogo(p, QRectF(last.p1().x() - side / 2, last.p1().y() - side * 0.6, side, side),
                        logoShown ? 1.0 : 0.25);
}

} // namespace

const PictureSheet& PrinterPictures::feeds() {
    static PictureSheet sheet = [] {
        PictureSheet made(3, 3, QSize(cellSide, cellSide));
        QPainter p(&made.image());
        prepare(p);
        for (int feed : {Front, Tray, Top}) {
            paintFeedCell(p, made.cellRect(normalCell(feed)), feed, false);
            paintFeedCell(p, made.cellRect(chosenCell(feed)), feed, true);
        }
        return made;
    }();
    return sheet;
}

int PrinterPictures::normalCell(int feed) {
    return columnOf[feed];
}

int PrinterPictures::chosenCell(int feed) {
    return 6 + columnOf[feed];
}

int PrinterPictures::loadingPictureOf(int feed) {
    return columnOf[feed] + 1;
}

QPixmap PrinterPictures::loading(int picture, const QSize& size) {
    QImage image = DevicePixels::canvas(size, PictureSheet::sharpness());
    QPainter p(&image);
    prepare(p);
    const QRectF box = QRectF(QPointF(0, 0), QSizeF(size)).adjusted(3, 3, -3, -3);
    PrintArt::paintPanel(p, box, 235);
    const int feed = picture == 1 ? Front : picture == 2 ? Top : Tray;
    const double scale = (box.width() - 40) / 140.0;
    printerWithFeed(p, box.topLeft() + QPointF(14, 24 + 18 * scale), scale, feed);

    // Below the printer: the paper as it goes in, seen by the user.
    const double paperWidth = box.width() * 0.34;
    const QRectF paperArea(box.center().x() - paperWidth / 2, box.top() + box.height() * 0.64,
                           paperWidth, box.height() * 0.32);
    if (feed == Top) {
        const double w = paperArea.height() * 8.5 / 11;
        paperAsSeen(p,
                    QRectF(paperArea.center().x() - w / 2, paperArea.top(), w, paperArea.height()),
                    false, false);
    } else {
        paperAsSeen(
            p, paperArea.adjusted(-paperWidth * 0.3, paperArea.height() * 0.2, paperWidth * 0.3, 0),
            true, feed == Front);
    }
    if (feed == Tray) {
        // A turning arrow: the printed side faces down.
        QPainterPath turn;
        const QPointF c(paperArea.right() + paperWidth * 0.45, paperArea.center().y());
        turn.moveTo(c + QPointF(-10, -14));
        turn.cubicTo(c + QPointF(12, -14), c + QPointF(12, 12), c + QPointF(-6, 12));
        paperPath(p, turn);
    }
    return QPixmap::fromImage(image);
}
