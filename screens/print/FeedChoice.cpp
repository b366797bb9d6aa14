/*
 * Places three paper feed pictures and a selection frame directly on the window given at
 * construction; all stay hidden until showAt positions them. Each picture forwards its click or
 * double click as chosen or chosenAndConfirmed with its feed number. The object does not mark a
 * choice on its own; callers call choose for that. Every picture's look is a normal or chosen cell
 * of one shared printer picture sheet.
 */
#include "screens/print/FeedChoice.h"

#include "core/Texts.h"
#include "core/Twips.h"
#include "screens/print/ChoiceTarget.h"
#include "screens/print/PictureSheet.h"
#include "screens/print/PrinterPictures.h"
#include "screens/print/SelectionFrame.h"

namespace {

constexpr int frameBorder = 3;
// These are the text table numbers of each feed's accessible name, indexed by feed.
constexpr int captions[FeedChoice::Feeds] = {707, 708, 709};

} // namespace

FeedChoice::FeedChoice(QWidget* window)
    : QObject(window), chosenFrame(new SelectionFrame(frameBorder, window)) {
    for (int f = 0; f < Feeds; ++f) {
        auto* picture = new ChoiceTarget(Texts::at(captions[f]), window);
        picture->setObjectName(QStringLiteral("picPrinter%1").arg(f));
        picture->setScaledContents(true);
        picture->hide();
        connect(picture, &ChoiceTarget::chosen, this, [this, f] { Q_EMIT chosen(f); });
        connect(picture, &ChoiceTarget::chosenAndConfirmed, this,
                [this, f] { Q_EMIT chosenAndConfirmed(f); });
        pictures.append(picture);
    }
    chosenFrame->setObjectName(QStringLiteral("Shape2"));
    chosenFrame->hide();
}

void FeedChoice::showAt(const QRect (&places)[Feeds]) {
    const PictureSheet& sheet = PrinterPictures::feeds();
    for (int f = 0; f < Feeds; ++f) {
        pictures[f]->setGeometry(
            Twips::rect(places[f].x(), places[f].y(), places[f].width(), places[f].height()));
        pictures[f]->setPixmap(sheet.cellPicture(PrinterPictures::normalCell(f)));
        // Clearing picked makes screen readers report that no feed is chosen.
        pictures[f]->setPicked(false);
        pictures[f]->show();
    }
    chosenFrame->hide();
}

void FeedChoice::choose(int feed) {
    const PictureSheet& sheet = PrinterPictures::feeds();
    for (int f = 0; f < Feeds; ++f) {
        pictures[f]->setPixmap(sheet.cellPicture(f == feed ? PrinterPictures::chosenCell(f)
                                                           : PrinterPictures::normalCell(f)));
        pictures[f]->setPicked(f == feed);
    }
    // The frame grows by its border width on every side so it surrounds the picture. For example,
    // a picture at (100, 50, 80, 60) with border 3 gives (97, 47, 86, 66).
    const int border = chosenFrame->borderWidth();
    // feed must be 0 to 2, because pictures is indexed directly here.
    chosenFrame->setGeometry(pictures[feed]->geometry().adjusted(-border, -border, border, border));
    chosenFrame->show();
    chosenFrame->raise();
}

void FeedChoice::hide() {
    for (ChoiceTarget* picture : std::as_const(pictures)) {
        picture->hide();
    }
    chosenFrame->hide();
}
