/*
 * Works out and carries out what a change of frame costs a card. between compares the entry frame
 * with the new one, and warning turns that result into the text shown to the user. apply then
 * clears the photo in progress and removes art objects that would sit off the reshaped card.
 */
#include "screens/selection/FrameChange.h"

#include "card/PhotoManager.h"
#include "card/PictureObjects.h"
#include "core/Texts.h"

#include <QStringList>
#include <initializer_list>

namespace {

bool isFrame(int frame) {
    return frame >= 0 && frame < FrameChange::FrameCount;
}

// Half the object's size, capped at 250: a width of 300 gives a margin of 150, and a width of 800
// gives 250.
double marginFor(int size) {
    return size > 500 ? 250.0 : size / 2.0;
}

QString joinTexts(std::initializer_list<int> numbers) {
    QStringList lines;
    for (int number : numbers) {
        lines.append(Texts::at(number));
    }
    return lines.join(QStringLiteral("\r\n"));
}

} // namespace

FrameChange::Consequences FrameChange::between(int entryFrame, int newFrame, bool hasPhoto,
                                               bool hasArt) {
    Consequences consequences;
    // Any frame number outside 0 to FrameCount-1 returns default-constructed consequences, so
    // nothing is reported or removed.
    if (!isFrame(entryFrame) || !isFrame(newFrame)) {
        return consequences;
    }
    // A photo is lost only when moving from a non-blank frame to a blank one; art is at risk only
    // when the two frames differ in portrait orientation.
    consequences.photoLost = hasPhoto && !isBlank(entryFrame) && isBlank(newFrame);
    consequences.artAtRisk = hasArt && isPortrait(entryFrame) != isPortrait(newFrame);
    return consequences;
}

QString FrameChange::warning(const Consequences& consequences) {
    QString text;
    if (consequences.photoLost && consequences.artAtRisk) {
        text = joinTexts({221, 222, 223, 224, 225, 226});
    } else if (consequences.photoLost) {
        text = joinTexts({202, 203, 204});
    } else {
        text = joinTexts({211, 212, 213});
    }
    return text + QStringLiteral("\r\n\r\n") + Texts::at(230);
}

bool FrameChange::fallsOutside(int newFrame, int left, int top, int width, int height) {
    if (isPortrait(newFrame)) {
        return left > PortraitCardWidth - marginFor(width);
    }
    return top > LandscapeCardHeight - marginFor(height);
}

void FrameChange::apply(const Consequences& consequences, int newFrame, PhotoManager* photo,
                        PictureObjects& objects) {
    if (consequences.photoLost && photo != nullptr) {
        photo->PhotoInProcess.clear();
    }
    if (!consequences.artAtRisk) {
        return;
    }
    // Positions run from Count down to 1, so removing one object does not shift the objects still
    // waiting to be checked.
    for (int position = objects.Count(); position >= 1; --position) {
        const PictureObjects::Pointer object = objects.Item(position);
        if (fallsOutside(newFrame, object->Left, object->Top, object->Width, object->Height)) {
            objects.Remove(position);
        }
    }
}
