/*
 * Builds a placeholder screen: a centred caption in the bold comic font above a column of buttons,
 * one per link, each opening its target screen when clicked. Cancel leads to the cancel target
 * when one is set.
 */
#include "shell/StandInScreen.h"

#include "core/Texts.h"
#include "shell/ComicFont.h"
#include "shell/Navigator.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

StandInScreen::StandInScreen(int screenId, int captionText, QVector<Link> links, int cancel)
    : Screen(screenId, 9510, 6825, captionText), cancelTarget(cancel) {
    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel(Texts::at(captionText), this);
    title->setFont(ComicFont(16, true));
    title->setAlignment(Qt::AlignCenter);
    layout->addWidget(title);
    for (const Link& link : links) {
        auto* button = new QPushButton(Texts::at(link.text), this);
        // Each button is named after the screen it opens, for example link5 for target 5, so it
        // can be found by its target.
        button->setObjectName(QStringLiteral("link%1").arg(link.target));
        const int target = link.target;
        connect(button, &QPushButton::clicked, this, [target] { ShowScreen(target); });
        layout->addWidget(button);
    }
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(0xC8, 0xBC, 0xD8));
    setPalette(colours);
    setAutoFillBackground(true);
}

void StandInScreen::Load() {}

void StandInScreen::CancelRequested() {
    // A cancel target of zero or less leaves Cancel without effect on this screen.
    if (cancelTarget > 0) {
        ShowScreen(cancelTarget);
    }
}
