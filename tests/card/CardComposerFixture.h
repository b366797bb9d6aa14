#pragma once

#include "card/CardComposer.h"
#include "card/PictureObjects.h"
#include "tests/common/TestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

// A tiny frame with screen and print files, a photo and clip art in a temporary folder. The
// print "b.jpg" files hold PNG data (pictures are read by their content), so every pixel is
// exact. The screen picture is 40 x 20 (a card area of 600 x 300 twips), the print picture
// 300 x 150: half a print pixel per twip.
class CardComposerFixture : public ::testing::Test {
protected:
    static constexpr QRgb frameColour = 0xFF808080;
    // The hole: 20 x 10 on the screen, 120 x 60 in print (6 print pixels a screen pixel).
    static constexpr QRect screenHole{10, 5, 20, 10};
    static constexpr QRect printHole{60, 30, 120, 60};

    void SetUp() override {
        frame = env.path(QStringLiteral("Graphics/F9TSTs.bmp"));
        writeFrame(printHole);
        setup.PrintTemplateFile = frame;
        setup.ScreenCardWidth = 600;
        setup.ScreenCardHeight = 300;
        setup.ScreenHoleWidth = screenHole.width();
        setup.ScreenHoleHeight = screenHole.height();
    }

    static QImage filled(QSize size, QColor colour) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(colour);
        return image;
    }
    static QImage maskWith(QSize size, const QRect& black) {
        QImage mask = filled(size, Qt::white);
        QPainter(&mask).fillRect(black, Qt::black);
        return mask;
    }
    QString save(const QImage& image, const QString& name) const {
        const QString path = env.path(name);
        QDir().mkpath(QFileInfo(path).path());
        EXPECT_TRUE(image.save(path, "PNG"));
        return path;
    }

    // The frame's files; an empty hole makes a frame without one.
    void writeFrame(const QRect& hole) const {
        save(filled({40, 20}, frameColour), QStringLiteral("Graphics/F9TSTs.bmp"));
        save(maskWith({40, 20}, hole.isEmpty() ? QRect() : screenHole),
             QStringLiteral("Graphics/F9TSTt.bmp"));
        save(filled({300, 150}, frameColour), QStringLiteral("Graphics/F9TSTb.jpg"));
        save(maskWith({300, 150}, hole), QStringLiteral("Graphics/F9TSTm.bmp"));
    }

    // A photo file: red left of splitX, blue from it on; green below splitY when given.
    QString writePhoto(QSize size, int splitX, int splitY = -1) const {
        QImage photo = filled(size, Qt::red);
        QPainter painter(&photo);
        painter.fillRect(QRect(splitX, 0, size.width() - splitX, size.height()), Qt::blue);
        if (splitY >= 0) {
            painter.fillRect(QRect(0, splitY, size.width(), size.height() - splitY), Qt::green);
        }
        painter.end();
        return save(photo, QStringLiteral("photo.png"));
    }

    // Clip art "art" on the disc: a print picture of colour with a print mask black in shape.
    QString writeArt(QColor colour, const QRect& shape) const {
        save(filled({20, 20}, colour), QStringLiteral("Graphics/artb.jpg"));
        save(maskWith({20, 20}, shape), QStringLiteral("Graphics/artm.bmp"));
        return env.path(QStringLiteral("Graphics/arts.bmp"));
    }

    void addArt(qint16 index, const QString& source, const QRect& twips) {
        objects.Add(index, PictureObject::ArtObject, 0, 0, 0, 0, false, 0, twips.x(), twips.y(), 0,
                    twips.width(), twips.height(), nullptr, 0, nullptr, source, 0, 0);
    }
    // Red text lines in a box (twips); LineHeight as the editor measured it.
    void addText(qint16 index, const QStringList& lines, const QRect& twips, float points,
                 qint32 lineHeight) {
        objects.Add(index, PictureObject::TextObject, 0, 0, twips.width() - 30, twips.height() - 30,
                    false, 0, twips.x(), twips.y(), 1, twips.width(), twips.height(),
                    std::make_shared<TextLines>(lines), 0xFF,
                    std::make_shared<CardFont>(CardFont{QStringLiteral("DejaVu Sans"), points}),
                    QString(), lineHeight, points);
    }

    QImage print() const {
        return CardComposer(setup, photo, objects).compose(CardComposer::Resolution::Print);
    }

    TestEnvironment env;
    QString frame;
    PrintSetup setup;
    PhotoManager photo;
    PictureObjects objects;
};
