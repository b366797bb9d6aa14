#include "screens/text/ColorSwatches.h"

#include "core/Texts.h"
#include "core/Twips.h"
#include "shell/ComicFont.h"
#include "shell/PictureButton.h"

#include <QPainter>
#include <QPushButton>

namespace {

// Design measures, twips.
constexpr int swatchSide = 400;
constexpr std::array<int, 4> edges{25, 450, 875, 1300};
constexpr int panelSide = 1725;
constexpr int moreTop = 1760;
constexpr int moreHeight = 380;
constexpr int panelHeight = moreTop + moreHeight + 40;

QPixmap swatchPicture(const QColor& colour, bool pressed, qreal ratio) {
    const QSize size = Twips::size(swatchSide, swatchSide);
    QPixmap picture(size * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(colour);
    if (pressed) {
        QPainter painter(&picture);
        painter.setPen(QPen(Qt::black, 1));
        painter.drawRect(QRect(QPoint(0, 0), size).adjusted(0, 0, -1, -1));
    }
    return picture;
}

} // namespace

const std::array<ColorSwatches::Swatch, ColorSwatches::Count>& ColorSwatches::swatches() {
    static const std::array<Swatch, Count> all{{
        {QColor(244, 244, 244), "White"},
        {QColor(189, 189, 193), "Silver"},
        {QColor(124, 126, 124), "Grey"},
        {QColor(0, 0, 0), "Black"},
        {QColor(247, 245, 7), "Yellow"},
        {QColor(255, 166, 9), "Orange"},
        {QColor(234, 169, 163), "Pink"},
        {QColor(248, 28, 6), "Red"},
        {QColor(62, 187, 97), "Light Green"},
        {QColor(74, 146, 95), "Green"},
        {QColor(45, 103, 22), "Dark Green"},
        {QColor(86, 114, 101), "Grey Green"},
        {QColor(174, 178, 229), "Lavender"},
        {QColor(100, 108, 225), "Blue"},
        {QColor(7, 24, 241), "Bright Blue"},
        {QColor(10, 18, 121), "Navy"},
    }};
    return all;
}

ColorSwatches::ColorSwatches(QWidget* dialog)
    : QWidget(dialog), CommandMoreColors(new QPushButton(Texts::at(905), this)) {
    setObjectName(QStringLiteral("PictureColorPicker"));
    resize(Twips::size(panelSide, panelHeight));
    const qreal ratio = dialog->devicePixelRatioF();
    for (int i = 0; i < Count; ++i) {
        const Swatch& look = swatches()[static_cast<std::size_t>(i)];
        auto* button = new PictureButton(this);
        button->setObjectName(QStringLiteral("PictureColor%1").arg(i));
        button->setAccessibleName(QString::fromLatin1(look.name));
        button->setPictures(swatchPicture(look.colour, false, ratio),
                            swatchPicture(look.colour, true, ratio));
        button->setGeometry(Twips::rect(edges[static_cast<std::size_t>(i % 4)],
                                        edges[static_cast<std::size_t>(i / 4)], swatchSide,
                                        swatchSide));
        connect(button, &PictureButton::clicked, this,
                [this, colour = look.colour] { Q_EMIT colourChosen(colour); });
        buttons[static_cast<std::size_t>(i)] = button;
    }
    CommandMoreColors->setObjectName(QStringLiteral("CommandMoreColors"));
    CommandMoreColors->setFont(ComicFont(8, true));
    CommandMoreColors->setGeometry(
        Twips::rect(edges[0], moreTop, panelSide - 2 * edges[0], moreHeight));
    connect(CommandMoreColors, &QPushButton::clicked, this, &ColorSwatches::moreColorsClicked);
}

void ColorSwatches::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(193, 190, 211));
    painter.setPen(QColor(0x58, 0x45, 0x88));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
