/*
 * Builds the occasion screen, which has twelve picture buttons with word-wrapped captions in a
 * three-column grid, a heading, help and cancel buttons, and a single-shot timer. Load starts a
 * fresh card, reads the data manager's occasion list, and fills and shows one slot per occasion,
 * hiding the rest. With fewer than two occasions it starts the timer instead, and bugOut then
 * shows a message and returns to the welcome screen. Clicking a slot bolds its caption, records
 * the slot as the current occasion index and shows the design screen. Cancel, by button or by
 * CancelRequested, goes back to the welcome screen; positions are given in twips and converted by
 * Twips::rect.
 */
#include "screens/selection/OccasionScreen.h"

#include "card/AppModel.h"
#include "core/AppState.h"
#include "core/Texts.h"
#include "core/Twips.h"
#include "platform/Dialogs.h"
#include "screens/selection/OccasionPictures.h"
#include "screens/selection/SelectionBackdrops.h"
#include "screens/selection/SelectionFonts.h"
#include "shell/ButtonSheet.h"
#include "shell/HandlerGuard.h"
#include "shell/Navigator.h"
#include "shell/PictureButton.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPainter>
#include <QTimer>

namespace {

// The slot grid: three columns of four rows, twips.
constexpr int slotLefts[] = {540, 3360, 6180};
// The column comes from slotLefts[slot / 4] and the row from slotTops[slot % 4], so slots fill
// each column top to bottom; slot 5, for example, lands at column 1, row 1, which is left 3360 and
// top 2760.
constexpr int slotTops[] = {1740, 2760, 3780, 4800};
constexpr int slotSize = 795;
// A caption sits 960 twips right of its button's left edge, just past the 795-twip button, and 120
// twips below the button's top.
constexpr int captionOffsetX = 960;
constexpr int captionOffsetY = 120;
constexpr int captionWidth = 1860;
constexpr int captionHeight = 555;

// These are cell indices in the ButtonSheet; each cell's pressed look is the cell directly below
// it, at cell + ButtonSheet::Columns.
constexpr int helpCell = 48;
constexpr int cancelCell = 49;
constexpr int buttonTop = 6240;
constexpr int helpLeft = 6450;
constexpr int cancelLeft = 7920;
// This screen shows its button cells trimmed: 90 x 39 pixels from 3 pixels below the top.
constexpr int trimmedWidth = 90;
constexpr int trimmedHeight = 39;
constexpr int trimmedTop = 3;

// The timer's timeout arrives through the event loop, so bugOut runs after Load has returned
// rather than inside it.
constexpr int bugOutMs = 2;

// The sheet is read row-major: column = cell % Columns and row = cell / Columns, and the cut
// starts trimmedTop pixels below the cell's top.
QPixmap trimmedCell(int cell) {
    const QRect area((cell % ButtonSheet::Columns) * ButtonSheet::CellWidth,
                     (cell / ButtonSheet::Columns) * ButtonSheet::CellHeight + trimmedTop,
                     trimmedWidth, trimmedHeight);
    return ButtonSheet::piece(area);
}

void showTrimmedCell(PictureButton* button, int cell) {
    // The normal picture and the accessible name come from the given cell, and the pressed picture
    // from the cell one row below.
    button->setPictures(trimmedCell(cell), trimmedCell(cell + ButtonSheet::Columns));
    button->setAccessibleName(ButtonSheet::label(cell));
}

} // namespace

OccasionScreen::OccasionScreen() : Screen(OccasionScreenId, 9510, 6825, 400) {
    for (int slot = 0; slot < SlotCount; ++slot) {
        const int left = slotLefts[slot / 4];
        const int top = slotTops[slot % 4];
        auto* button = new PictureButton(this);
        button->setObjectName(QStringLiteral("CommandOccasion%1").arg(slot));
        button->setGeometry(Twips::rect(left, top, slotSize, slotSize));
        button->setPictures(OccasionPictures::slot(slot, false),
                            OccasionPictures::slot(slot, true));
        // The slot is captured by value, so each button's lambda passes its own index.
        connect(button, &PictureButton::clicked, this, [this, slot] { chooseOccasion(slot); });
        commandOccasion.append(button);

        auto* caption = new QLabel(this);
        caption->setObjectName(QStringLiteral("LabelOccasion%1").arg(slot));
        caption->setGeometry(
            Twips::rect(left + captionOffsetX, top + captionOffsetY, captionWidth, captionHeight));
        caption->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        caption->setWordWrap(true);
        // A translucent background lets the painted backdrop show behind the caption text.
        caption->setAttribute(Qt::WA_TranslucentBackground);
        labelOccasion.append(caption);
    }

    labelOccasionHead = new QLabel(this);
    labelOccasionHead->setObjectName(QStringLiteral("LabelOccasionHead"));
    labelOccasionHead->setGeometry(Twips::rect(0, 1020, 9510, 420));
    labelOccasionHead->setAlignment(Qt::AlignCenter);

    imageButtonHelp = new PictureButton(this);
    imageButtonHelp->setObjectName(QStringLiteral("ImageButtonHelp"));
    // The help and cancel buttons take the trimmed 90 x 39 pixel size converted to twips, so each
    // button matches the pictures it shows.
    imageButtonHelp->setGeometry(Twips::rect(helpLeft, buttonTop, Twips::fromPixels(trimmedWidth),
                                             Twips::fromPixels(trimmedHeight)));
    connect(imageButtonHelp, &PictureButton::clicked, this, &OccasionScreen::showHelp);

    imageButtonCancel = new PictureButton(this);
    imageButtonCancel->setObjectName(QStringLiteral("ImageButtonCancel"));
    imageButtonCancel->setGeometry(Twips::rect(
        cancelLeft, buttonTop, Twips::fromPixels(trimmedWidth), Twips::fromPixels(trimmedHeight)));
    connect(imageButtonCancel, &PictureButton::clicked, this, &OccasionScreen::cancel);

    bugOutTimer = new QTimer(this);
    bugOutTimer->setObjectName(QStringLiteral("tmrBugOut"));
    bugOutTimer->setSingleShot(true);
    bugOutTimer->setInterval(bugOutMs);
    connect(bugOutTimer, &QTimer::timeout, this, &OccasionScreen::bugOut);
}

void OccasionScreen::Load() {
    setLoading(true);
    labelOccasionHead->setFont(SelectionFonts::ui());

    // Every visit starts a new card: the current card file name is cleared and the data manager,
    // if any, is marked as saved since its last change.
    Model().BeginNewCard();
    App().CurrentCardFile.clear();
    if (Model().dataManager) {
        Model().dataManager->setSavedSinceChange(true);
    }

    showTrimmedCell(imageButtonCancel, cancelCell);
    showTrimmedCell(imageButtonHelp, helpCell);
    labelOccasionHead->setText(Texts::at(401));

    QStringList occasions;
    // A missing data manager or any std::exception from reading the occasions leaves the list
    // empty, which leads to the bug-out path below.
    try {
        if (Model().dataManager) {
            occasions = Model().dataManager->Occasions();
        }
    } catch (const std::exception&) {
        occasions.clear();
    }
    // Slots beyond the catalogue's occasions are hidden: they have nothing to select. A
    // catalogue of more than twelve occasions offers its first twelve.
    for (int slot = 0; slot < SlotCount; ++slot) {
        const bool used = slot < occasions.size();
        commandOccasion[slot]->setVisible(used);
        labelOccasion[slot]->setVisible(used);
    }
    // Zero or one occasion counts as failure: the timer is started and Load returns without
    // setting captions or calling setLoading(false).
    if (occasions.size() < 2) {
        bugOutTimer->start();
        return;
    }

    const QFont captionFont = SelectionFonts::occasionCaption();
    // The loop stops at whichever is smaller, twelve slots or the number of occasions.
    for (int slot = 0; slot < SlotCount && slot < occasions.size(); ++slot) {
        labelOccasion[slot]->setFont(captionFont);
        labelOccasion[slot]->setText(occasions[slot]);
        commandOccasion[slot]->setAccessibleName(occasions[slot]);
    }

    // Pending events, such as repaints for the new captions, run before loading is marked
    // finished.
    QCoreApplication::processEvents();
    setLoading(false);
}

void OccasionScreen::chooseOccasion(int slot) {
    // The body runs through HandlerGuard::inSystemBox, which is given the handler's name and the
    // application title.
    HandlerGuard::inSystemBox(QStringLiteral("Occasion Screen Command Occasion_Click"),
                              App().ApplicationTitle)
        .run([this, slot] {
            QCoreApplication::processEvents();
            // repaint() paints the bolded caption at once instead of queuing an update, so the
            // choice shows before the screen changes.
            QLabel* caption = labelOccasion[slot];
            QFont bold = caption->font();
            bold.setBold(true);
            caption->setFont(bold);
            caption->repaint();

            // The slot index is used as the occasion index because captions were filled in the
            // catalogue's order starting from slot 0.
            Model().dataManager->setCurrentOccasionIndex(slot);
            // ComingFromCreation is set to false on the design screen only when the navigator has
            // one; otherwise the screen is shown anyway.
            if (Screen* design = Navigator::instance().screen(DesignScreenId)) {
                design->setProperty("ComingFromCreation", false);
            }
            ShowScreen(DesignScreenId);
        });
}

void OccasionScreen::CancelRequested() {
    cancel();
}

void OccasionScreen::cancel() {
    HandlerGuard::inSystemBox(QString(), App().ApplicationTitle).run([] {
        ShowScreen(WelcomeScreenId);
    });
}

void OccasionScreen::showHelp() {
    Dialogs::current().showHelp(App().ApplicationDrive + QStringLiteral("/Quillon.hlp"),
                                HelpContext);
}

void OccasionScreen::bugOut() {
    bugOutTimer->stop();
    Dialogs::current().messageBox(QStringLiteral("Serious problems have occured"), 0, QString());
    ShowScreen(WelcomeScreenId);
}

void OccasionScreen::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // SelectionBackdrops caches the picture, so it is repainted only when the widget's size or the
    // pixel ratio changes.
    painter.drawPixmap(0, 0, SelectionBackdrops::occasionScreen(size()));
}
