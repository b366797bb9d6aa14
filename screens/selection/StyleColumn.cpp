#include "screens/selection/StyleColumn.h"

#include "core/Twips.h"
#include "screens/selection/PicturePanel.h"
#include "screens/selection/SelectionArt.h"
#include "screens/selection/SelectionBackdrops.h"
#include "screens/selection/SelectionFonts.h"
#include "screens/selection/StyleClickCatcher.h"
#include "shell/PictureButton.h"
#include "shell/Pressable.h"

#include <QLabel>
#include <algorithm>

namespace {

constexpr int headingHeight = 330;
constexpr int pageWidth = 2295;
constexpr int pageHeight = 5670;
constexpr int arrowTop = 6150;
constexpr int upArrowLeft = 600;
constexpr int downArrowLeft = 1260;
constexpr int arrowWidth = 450;
constexpr int arrowHeight = 390;
constexpr int badgeWidth = StyleListLayout::RowWidth + 300;
constexpr int badgeMargin = 120;

void showArrow(PictureButton* arrow, bool active, bool up) {
    const auto look = [up](SelectionArt::ArrowLook shown) {
        return SelectionArt::arrow(up, shown);
    };
    if (active) {
        arrow->setPictures(look(SelectionArt::ArrowLook::Normal),
                           look(SelectionArt::ArrowLook::Pressed));
    } else {
        arrow->setPictures(look(SelectionArt::ArrowLook::Greyed),
                           look(SelectionArt::ArrowLook::Greyed));
    }
    // Screen readers tell a greyed arrow by its state.
    arrow->setEnabled(active);
}

QRect pixels(const QRect& twips) {
    return Twips::rect(twips.left(), twips.top(), twips.width(), twips.height());
}

} // namespace

StyleColumn::StyleColumn(QWidget* screen) : QObject(screen) {
    for (int index = 0; index < StyleListLayout::FirstPageRows; ++index) {
        styleLabels.append(new QLabel(screen));
    }
    upArrows.append(new PictureButton(screen));
    downArrows.append(new PictureButton(screen));
    catchers.append(new StyleClickCatcher(screen));

    moreStyles = new PicturePanel(
        [screen](const QSize& page) {
            return SelectionBackdrops::secondStylePage(screen->size(),
                                                       Twips::point(0, SecondPageTop), page);
        },
        screen);
    moreStyles->setObjectName(QStringLiteral("PictureMoreStyles"));
    moreStyles->setGeometry(Twips::rect(0, SecondPageTop, pageWidth, pageHeight));
    moreStyles->hide();
    pageHeading = new QLabel(moreStyles);
    pageHeading->setGeometry(Twips::rect(StyleListLayout::RowLeft, 0, 2000, headingHeight));
    pageHeading->setAttribute(Qt::WA_TranslucentBackground);
    for (int index = StyleListLayout::FirstPageRows; index < StyleLabelCount; ++index) {
        styleLabels.append(new QLabel(moreStyles));
    }
    upArrows.append(new PictureButton(moreStyles));
    downArrows.append(new PictureButton(moreStyles));
    catchers.append(new StyleClickCatcher(moreStyles));

    for (int index = 0; index < StyleLabelCount; ++index) {
        // The clicks reach a page's catcher; screen readers press the rows themselves.
        Pressable::expose(styleLabels[index], QAccessible::ListItem,
                          [this, index] { Q_EMIT rowPressed(index); });
        const int row = index % StyleListLayout::FirstPageRows;
        const int firstTop = index < StyleListLayout::FirstPageRows
                                 ? StyleListLayout::FirstRowTop
                                 : StyleListLayout::SecondPageFirstTop;
        styleLabels[index]->setGeometry(
            Twips::rect(StyleListLayout::RowLeft, firstTop + row * StyleListLayout::RowPitch,
                        StyleListLayout::RowWidth, StyleListLayout::RowHeight));
        styleLabels[index]->setObjectName(QStringLiteral("LabelStyle%1").arg(index));
        styleLabels[index]->setWordWrap(true);
        styleLabels[index]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    for (int page = 0; page < 2; ++page) {
        const int top = arrowTop - (page == 0 ? 0 : SecondPageTop);
        upArrows[page]->setGeometry(Twips::rect(upArrowLeft, top, arrowWidth, arrowHeight));
        downArrows[page]->setGeometry(Twips::rect(downArrowLeft, top, arrowWidth, arrowHeight));
        upArrows[page]->setObjectName(QStringLiteral("ImageUpArrow%1").arg(page));
        downArrows[page]->setObjectName(QStringLiteral("ImageDownArrow%1").arg(page));
        upArrows[page]->setAccessibleName(QStringLiteral("Scroll up"));
        downArrows[page]->setAccessibleName(QStringLiteral("Scroll down"));
        catchers[page]->setObjectName(QStringLiteral("lblInvisible%1").arg(page));
        // The arrows stay clickable where a catcher reaches over them.
        upArrows[page]->raise();
        downArrows[page]->raise();
        connect(catchers[page], &StyleClickCatcher::clickedAt, this, [this, page](int y) {
            const int top = Twips::fromPixels(catchers[page]->y());
            Q_EMIT rowPressed(layout.rowAt(page == 1, top + Twips::fromPixels(y)));
        });
    }
    connect(downArrows[0], &PictureButton::clicked, this, &StyleColumn::nextPageClicked);
    connect(upArrows[1], &PictureButton::clicked, this, &StyleColumn::previousPageClicked);

    badge = new PicturePanel(&SelectionArt::badge, screen);
    badge->setObjectName(QStringLiteral("picSelect"));
    badge->hide();
    badgeLabel = new QLabel(badge);
    badgeLabel->setObjectName(QStringLiteral("lblPicStyle"));
    badgeLabel->setWordWrap(true);
    badgeLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void StyleColumn::prepare() {
    const QRect firstRow = styleLabels[0]->geometry();
    for (QLabel* label : std::as_const(styleLabels)) {
        QPalette colours = label->palette();
        colours.setColor(QPalette::WindowText, Qt::black);
        label->setPalette(colours);
        label->setAttribute(Qt::WA_TranslucentBackground);
        label->setGeometry(firstRow.left(), label->y(), firstRow.width(), label->height());
    }
    badge->hide();
    badgeLabel->setFont(SelectionFonts::styleLabels(false));
    setArrowsGreyed();
}

void StyleColumn::ClearStyles() {
    const QFont font = SelectionFonts::styleLabels(false);
    for (QLabel* label : std::as_const(styleLabels)) {
        label->setFont(font);
        label->clear();
        label->setAccessibleName(QString());
        label->hide();
        QPalette colours = label->palette();
        colours.setColor(QPalette::WindowText, Qt::black);
        label->setPalette(colours);
        label->resize(label->width(), Twips::toPixels(StyleListLayout::RowHeight));
    }
}

void StyleColumn::setArrowsGreyed() {
    for (int page = 0; page < 2; ++page) {
        showArrow(upArrows[page], false, true);
        showArrow(downArrows[page], false, false);
    }
}

void StyleColumn::FillStyleList(const QStringList& styles) {
    ClearStyles();
    twoPages = false;
    setArrowsGreyed();

    layout = StyleListLayout(styles, SelectionFonts::styleLabels(true), arrowTop);
    for (int index = 0; index < layout.count(); ++index) {
        const StyleListLayout::Row& row = layout.row(index);
        QLabel* label = styleLabels[index];
        label->setGeometry(
            Twips::rect(StyleListLayout::RowLeft, row.top, StyleListLayout::RowWidth, row.height));
        label->setText(row.name);
        label->setAccessibleName(row.name);
        label->show();
        label->repaint();
    }

    if (layout.hasSecondPage()) {
        twoPages = true;
        showArrow(downArrows[0], true, false);
        showArrow(upArrows[1], true, true);
        catchers[1]->setGeometry(pixels(layout.secondPageCatcher(pageWidth)));
    }
    catchers[0]->setGeometry(pixels(layout.firstPageCatcher()));
}

void StyleColumn::showSecondPage(bool shown, int topTwips) {
    if (shown) {
        moreStyles->move(0, Twips::toPixels(topTwips));
        moreStyles->show();
        moreStyles->raise();
    } else {
        moreStyles->hide();
    }
}

void StyleColumn::HighlightStyle(int row) {
    if (row < 0 || row >= layout.count()) {
        return;
    }
    const StyleListLayout::Row& style = layout.row(row);
    const int pageTop = StyleListLayout::onSecondPage(row) ? Twips::fromPixels(moreStyles->y()) : 0;
    const int top = style.top + pageTop - badgeMargin;
    const int height = std::min(style.height + 2 * badgeMargin, arrowTop - top);
    badge->setGeometry(
        Twips::rect(StyleListLayout::RowLeft - badgeMargin, top, badgeWidth, height));
    badgeLabel->setGeometry(
        Twips::rect(badgeMargin, badgeMargin, StyleListLayout::RowWidth + 60, style.height));
    QFont bold = badgeLabel->font();
    bold.setBold(true);
    badgeLabel->setFont(bold);
    badgeLabel->setText(style.name);
    badge->raise();
    badge->show();
}

void StyleColumn::hideBadge() {
    badge->hide();
}
