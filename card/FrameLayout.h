#pragma once

#include <QRect>
#include <QSize>
#include <QString>
#include <QVector>

// Where a frame lies in the editor, by its layout code (the first two characters of the frame's
// ID): the card area in the editor's window, and the photo hole in card coordinates, twips. The
// disc's frame pictures and masks are made to match.
struct FrameLayout {
    QString code;
    QRect cardArea;
    // Null for a frame without a hole.
    QRect hole;

    // The six layouts in frame order: three landscape, then three portrait.
    static const QVector<FrameLayout>& all();
    // The layout of a frame ID, or null for a code of no layout.
    static const FrameLayout* of(const QString& templateId);
    // The card area of a frame of no layout.
    static QRect designedCardArea() { return {2400, 1125, 5175, 2535}; }
    // The card area as the editor shows a frame picture of size picture in area: shortened in
    // one direction so that it keeps the picture's proportions.
    static QRect fittedCardArea(QRect area, QSize picture);
};
