/*
 * Builds the print wizard's adjustment panel and keeps its boxes in step. The two nudge boxes,
 * vertical at boxes[0] and horizontal at boxes[1], change by typing, by the four arrow buttons, or
 * through the two reading boxes. Holding an arrow steps once at once, then once on every tick of
 * the repeat timer until that arrow is released; held records which arrow owns the timer. A
 * reading sets its nudge to the stored nudge plus the reading, so setStoredNudges must run before
 * readings are meaningful. The scale boxes are only set and exposed.
 */
#include "screens/print/AdjustPanel.h"

#include "core/Texts.h"
#include "screens/print/HoldButton.h"
#include "screens/print/NudgeBox.h"
#include "screens/print/PrintArt.h"
#include "shell/ComicFont.h"

#include <QDoubleSpinBox>
#include <QLabel>
#include <QPainter>
#include <iterator>

namespace {

// This is the widest value, in either sign, that a nudge box accepts as typed.
constexpr int nudgeLimit = 99;
constexpr int panelWidth = 340;
constexpr int panelHeight = 226;
constexpr int arrowSide = 30;
constexpr int boxHeight = 26;

// Step limits: a step is taken unless the value already lies beyond them.
constexpr double lowestBeforeStep = -98;
// For example, a box at 98 steps to 99, and a box at 99 stays put, so the arrows keep values
// within -99 to 99.
constexpr double highestBeforeStep = 98;

// Makes a left-aligned, vertically centred label in the panel's dark text colour at a fixed place;
// setTexts fills in the words later.
QLabel* label(QWidget* parent, const QRect& place, double points, bool bold = false) {
    auto* text = new QLabel(parent);
    text->setGeometry(place);
    text->setFont(ComicFont(points, bold));
    text->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    text->setStyleSheet(QStringLiteral("color: #2B1F4D"));
    return text;
}

// This is a percent box limited to 95 to 105 in steps of 0.1, starting at 100.
QDoubleSpinBox* scaleBox(QWidget* parent, const QRect& place, const QString& name) {
    auto* box = new QDoubleSpinBox(parent);
    box->setGeometry(place);
    box->setRange(95.0, 105.0);
    box->setSingleStep(0.1);
    box->setDecimals(1);
    box->setValue(100.0);
    box->setSuffix(QStringLiteral(" %"));
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    box->setFont(ComicFont(10, true));
    box->setAccessibleName(name);
    return box;
}

} // namespace

AdjustPanel::AdjustPanel(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Picture1"));
    resize(panelWidth, panelHeight);

    // Row tops 12 and 48 serve both the label and the nudge box of each row, which is why boxes[0]
    // is vertical and boxes[1] is horizontal.
    const QRect rows[] = {QRect(12, 12, 96, boxHeight), QRect(12, 48, 96, boxHeight)};
    const char* const boxNames[] = {"Vertical", "Horizontal"};
    for (int i = 0; i < 2; ++i) {
        labels.append(label(this, rows[i], 10));
        auto* box = new NudgeBox(nudgeLimit, this);
        box->setObjectName(QStringLiteral("txtAdjust%1").arg(i));
        box->setGeometry(112, rows[i].top(), 44, boxHeight);
        box->setFont(ComicFont(11, true));
        box->setAccessibleName(QString::fromLatin1(boxNames[i]));
        boxes.append(box);
    }
    // This is labels[2], a full-width line under the two rows.
    labels.append(label(this, QRect(12, 80, 316, 18), 9));

    const char* const arrowNames[] = {"Move right", "Move left", "Move up", "Move down"};
    // Right and left beside the horizontal box, up and down beside the vertical one.
    const QPoint arrowPlaces[] = {{198, 46}, {164, 46}, {164, 10}, {198, 10}};
    for (int arrow = 0; arrow < 4; ++arrow) {
        auto* button = new HoldButton(this);
        button->setObjectName(QStringLiteral("imgArrow%1").arg(arrow));
        button->setGeometry(QRect(arrowPlaces[arrow], QSize(arrowSide, arrowSide)));
        button->setAccessibleName(QString::fromLatin1(arrowNames[arrow]));
        // Up and Down (2 and 3) use the up-down sheet; Right and Left use the left-right sheet.
        const PictureSheet& sheet =
            arrow >= Up ? PrintArt::upDownArrows() : PrintArt::leftRightArrows();
        // The sheets hold up, down (or left, right), then their pressed looks.
        const int cell = arrow == Up ? 0 : arrow == Down ? 1 : arrow == Left ? 0 : 1;
        // The pressed look is the cell two places further on.
        button->setPictures(sheet.cellPicture(cell), sheet.cellPicture(cell + 2));
        // Each arrow reports its own number, so letGo can tell whether the release belongs to the
        // arrow that owns the timer.
        connect(button, &HoldButton::held, this, [this, arrow] { hold(arrow); });
        connect(button, &HoldButton::released, this, [this, arrow] { letGo(arrow); });
        arrows.append(button);
    }

    readingHelp = label(this, QRect(12, 108, 316, 48), 9);
    readingHelp->setWordWrap(true);
    readingHelp->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    readAcrossLabel = label(this, QRect(12, 160, 92, boxHeight), 9);
    readDownLabel = label(this, QRect(12, 192, 92, boxHeight), 9);
    // The reading boxes accept at most ReadingLimit (16) in either direction.
    readAcross = new NudgeBox(ReadingLimit, this);
    readDown = new NudgeBox(ReadingLimit, this);
    for (NudgeBox* reading : {readAcross, readDown}) {
        reading->setGeometry(104, reading == readAcross ? 160 : 192, 40, boxHeight);
        reading->setFont(ComicFont(10, true));
    }
    readAcross->setObjectName(QStringLiteral("txtReadAcross"));
    readDown->setObjectName(QStringLiteral("txtReadDown"));
    readAcross->setAccessibleName(QStringLiteral("Read across"));
    readDown->setAccessibleName(QStringLiteral("Read down"));
    // Reading across drives the horizontal box and reading down drives the vertical one. Only user
    // edits emit textEdited, so the clearing in setStoredNudges does not touch the nudges.
    connect(readAcross, &QLineEdit::textEdited, this,
            [this] { applyReading(readAcross, boxes[1], storedHorizontal); });
    connect(readDown, &QLineEdit::textEdited, this,
            [this] { applyReading(readDown, boxes[0], storedVertical); });

    scaleAcrossLabel = label(this, QRect(160, 160, 92, boxHeight), 9);
    scaleDownLabel = label(this, QRect(160, 192, 92, boxHeight), 9);
    scaleAcross = scaleBox(this, QRect(252, 160, 78, boxHeight), QStringLiteral("Scale across"));
    scaleDown = scaleBox(this, QRect(252, 192, 78, boxHeight), QStringLiteral("Scale down"));
    scaleAcross->setObjectName(QStringLiteral("txtScaleAcross"));
    scaleDown->setObjectName(QStringLiteral("txtScaleDown"));
    // Tab reads the panel as it stands: each box with its arrows, then each reading with the
    // scale beside it.
    QWidget* const tabOrder[] = {boxes[0],      arrows[Up], arrows[Down], boxes[1], arrows[Left],
                                 arrows[Right], readAcross, scaleAcross,  readDown, scaleDown};
    // Links each widget to the one after it; starting at 1 makes every pair (previous, current).
    for (std::size_t i = 1; i < std::size(tabOrder); ++i) {
        setTabOrder(tabOrder[i - 1], tabOrder[i]);
    }

    // The first step happens on the press in hold, so the timer only supplies the repeats.
    repeat.setInterval(RepeatMs);
    // A tick that arrives after release does nothing, because letGo sets held back to -1.
    connect(&repeat, &QTimer::timeout, this, [this] {
        if (held >= 0) {
            StepNudge(held);
        }
    });
}

// Each label takes a fixed entry of the text table.
void AdjustPanel::setTexts() {
    labels[0]->setText(Texts::at(718));
    labels[1]->setText(Texts::at(719));
    labels[2]->setText(Texts::at(720));
    readingHelp->setText(Texts::at(733));
    readAcrossLabel->setText(Texts::at(734));
    readDownLabel->setText(Texts::at(735));
    scaleAcrossLabel->setText(Texts::at(736));
    scaleDownLabel->setText(Texts::at(737));
}

// Both readings start empty, so the next reading typed is measured against these stored nudges.
void AdjustPanel::setStoredNudges(int vertical, int horizontal) {
    storedVertical = vertical;
    storedHorizontal = horizontal;
    readAcross->clear();
    readDown->clear();
}

// Writes the nudges as whole numbers into boxes[0] (vertical) and boxes[1] (horizontal).
void AdjustPanel::showNudges(int vertical, int horizontal) {
    boxes[0]->setText(QString::number(vertical));
    boxes[1]->setText(QString::number(horizontal));
}

// The spin boxes clamp any value outside 95 to 105.
void AdjustPanel::showScales(double across, double down) {
    scaleAcross->setValue(across);
    scaleDown->setValue(down);
}

// Reads both boxes as numbers and moves one by a single step. Up and Left subtract one; Down and
// Right add one. For example, a vertical value of -98 steps up to -99, and -99 stays because it is
// below -98.
void AdjustPanel::StepNudge(int arrow) {
    const double vertical = boxes[0]->number();
    const double horizontal = boxes[1]->number();
    switch (arrow) {
    case Up:
        if (vertical >= lowestBeforeStep) {
            boxes[0]->setText(QString::number(vertical - 1));
        }
        break;
    case Down:
        if (vertical <= highestBeforeStep) {
            boxes[0]->setText(QString::number(vertical + 1));
        }
        break;
    case Left:
        if (horizontal >= lowestBeforeStep) {
            boxes[1]->setText(QString::number(horizontal - 1));
        }
        break;
    case Right:
        if (horizontal <= highestBeforeStep) {
            boxes[1]->setText(QString::number(horizontal + 1));
        }
        break;
    default:
        break;
    }
}

// The press steps straight away; the timer then repeats the step every RepeatMs (200 ms).
void AdjustPanel::hold(int arrow) {
    held = arrow;
    StepNudge(arrow);
    repeat.start();
}

// Only the release of the held arrow stops the timer, so a stray release from another arrow leaves
// a hold running.
void AdjustPanel::letGo(int arrow) {
    if (held == arrow) {
        repeat.stop();
        held = -1;
    }
}

// For example, a stored horizontal of 5 and a reading of -3 give a horizontal nudge of 2. Text
// that is not a whole number, including a lone minus sign, or a value beyond ±16 leaves the nudge
// unchanged.
void AdjustPanel::applyReading(NudgeBox* reading, NudgeBox* nudge, int stored) {
    bool isNumber = false;
    const int value = reading->text().toInt(&isNumber);
    if (isNumber && value >= -ReadingLimit && value <= ReadingLimit) {
        nudge->setText(QString::number(stored + value));
    }
}

// Draws the panel background slightly inset, then a dashed rule at y 103.5. The rule runs between
// the nudge rows and the readings that start at y 108; the half pixel centres the 1-pixel line on
// a pixel row.
void AdjustPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    PrintArt::paintPanel(painter, QRectF(rect()).adjusted(1, 1, -2, -4), 215);
    // The readings and the scale are a second way to the same end: a line sets them apart.
    painter.setPen(QPen(QColor(0xA8, 0x96, 0xD2, 160), 1, Qt::DashLine));
    painter.drawLine(QPointF(14, 103.5), QPointF(width() - 16, 103.5));
}
