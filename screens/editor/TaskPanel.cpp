/*
 * Creates the editor's heading and, for each of the five tasks, a picture button and a caption
 * label, placed in twips from the tables below. Each button's click is passed on as taskClicked
 * with its task number. setTexts fills the heading and captions from Texts, and setCaption keeps
 * each button's accessible name the same as its caption.
 */
#include "screens/editor/TaskPanel.h"

#include "core/Texts.h"
#include "core/Twips.h"
#include "screens/editor/EditorArt.h"
#include "shell/ComicFont.h"
#include "shell/PictureButton.h"

#include <QLabel>

namespace {

// These tables are indexed by task. The buttons run down the left side, and each caption sits to
// the right of its button.
constexpr int buttonTops[TaskPanel::TaskCount] = {900, 2160, 3420, 4680, 5880};
constexpr int captionTops[TaskPanel::TaskCount] = {960, 2220, 3480, 4740, 5960};
constexpr int captionTexts[TaskPanel::TaskCount] = {108, 104, 105, 106, 107};

} // namespace

TaskPanel::TaskPanel(QWidget* window) : QObject(window), heading(new QLabel(window)) {
    heading->setObjectName(QStringLiteral("LabelHeader"));
    heading->setGeometry(Twips::rect(240, 60, 6000, 500));
    heading->setFont(ComicFont(12, true));
    for (int i = 0; i < TaskCount; ++i) {
        auto* button = new PictureButton(window);
        button->setObjectName(QStringLiteral("CommandToDo(%1)").arg(i));
        button->setGeometry(Twips::rect(120, buttonTops[i], 615, 615));
        // The button pictures are drawn once, at the window's pixel ratio when the panel is made.
        const qreal ratio = window->devicePixelRatioF();
        button->setPictures(EditorArt::taskButton(i, false, ratio),
                            EditorArt::taskButton(i, true, ratio));
        connect(button, &PictureButton::clicked, this, [this, i] { Q_EMIT taskClicked(i); });
        buttons[i] = button;

        auto* caption = new QLabel(window);
        caption->setObjectName(QStringLiteral("LabelToDo(%1)").arg(i));
        caption->setGeometry(Twips::rect(960, captionTops[i], 1400, 500));
        caption->setFont(ComicFont(9, true));
        caption->setWordWrap(true);
        caption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // Clicks pass through the caption to whatever lies beneath it.
        caption->setAttribute(Qt::WA_TransparentForMouseEvents);
        captions[i] = caption;
    }
}

void TaskPanel::setTexts() {
    setHeading(Texts::at(102));
    for (int i = 0; i < TaskCount; ++i) {
        setCaption(i, Texts::at(captionTexts[i]));
    }
}

void TaskPanel::setCaption(int i, const QString& text) {
    captions[i]->setText(text);
    buttons[i]->setAccessibleName(text);
}

void TaskPanel::setHeading(const QString& text) {
    heading->hide();
    heading->setText(text);
    heading->show();
}

void TaskPanel::ShowTaskButtons(bool visible) {
    for (int i = 0; i < TaskCount; ++i) {
        buttons[i]->setVisible(visible);
        captions[i]->setVisible(visible);
    }
}

bool TaskPanel::tasksVisible() const {
    // Button 0 stands for all of them, since ShowTaskButtons sets every button and caption
    // together. isHidden reflects the button's own setting even while the window is not shown.
    return !buttons[0]->isHidden();
}
