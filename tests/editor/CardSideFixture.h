#pragma once

#include "card/AppModel.h"
#include "core/Twips.h"
#include "screens/editor/ArtView.h"
#include "tests/common/TestSupport.h"
#include "tests/editor/CardSideFake.h"

#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

inline void PrintTo(const QRect& rect, std::ostream* out) {
    *out << "QRect(" << rect.x() << ", " << rect.y() << ", " << rect.width() << ", "
         << rect.height() << ")";
}

inline void PrintTo(const QPoint& point, std::ostream* out) {
    *out << "QPoint(" << point.x() << ", " << point.y() << ")";
}

// The card side of the editor on an empty card, with a piece of clip art on disc to place, and
// the mouse driven on its real widgets in twips.
class CardSideFixture : public ::testing::Test {
protected:
    void SetUp() override {
        savedObjects = Model().pictureObjects;
        Model().pictureObjects = std::make_shared<PictureObjects>();
        artPath = env.path(QStringLiteral("balloons.bmp"));
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(Qt::white);
        QPainter painter(&picture);
        painter.setBrush(QColor(0xD0, 0x30, 0x60));
        painter.drawEllipse(QRect(4, 2, 32, 26));
        painter.end();
        picture.save(artPath);
        editor = std::make_unique<CardSideFake>();
        QCoreApplication::processEvents();
    }
    void TearDown() override {
        if (held) {
            QTest::mouseRelease(held, Qt::LeftButton);
        }
        editor.reset();
        Model().pictureObjects = savedObjects;
    }

    // A piece of clip art on the card, as a loaded card has it.
    ArtView* addArt(const QRect& twips, qint32 type = PictureObject::ArtObject) {
        const int index = editor->card->highestArtIndex() + 1;
        const PictureObjects::Pointer object = Model().pictureObjects->Add(
            static_cast<qint16>(index), static_cast<qint16>(type), 0, 0, 600, 450, false, 0,
            twips.x(), twips.y(), 0, twips.width(), twips.height(), nullptr, 0, nullptr,
            type == PictureObject::ArtObject ? artPath : QString(), 0, 12);
        if (type == PictureObject::TextObject) {
            object->Text = std::make_shared<TextLines>(QStringList{QStringLiteral("Hello")});
            object->setFontSize(12);
            object->BitmapWidth = twips.width() - 30;
            object->BitmapHeight = twips.height() - 30;
        }
        return editor->card->ShowCardObject(*object, index);
    }

    // Style palette item 0 at its place in the window, showing the clip art.
    PaletteItem* paletteItem() {
        auto* item = new PaletteItem(PaletteItem::StylePalette, 0, &editor->window);
        item->moveTo(6840 + 300, 4920 + 240, 825, 555);
        item->setArt(artPath);
        item->show();
        return item;
    }

    QPoint global(QWidget* widget, QPoint twips) const {
        return widget->mapToGlobal(twips / Twips::PerPixel);
    }

    // The left button on a widget at a point relative to it, twips; moves and the release go to
    // the same widget, as the window system sends them to the pressed one.
    void press(QWidget* widget, QPoint twips) {
        held = widget;
        QTest::mousePress(widget, Qt::LeftButton, {}, twips / Twips::PerPixel);
    }
    void move(QPoint twips) { QTest::mouseMove(held, twips / Twips::PerPixel); }
    void release(QPoint twips) {
        QWidget* widget = held;
        held = nullptr;
        QTest::mouseRelease(widget, Qt::LeftButton, {}, twips / Twips::PerPixel);
    }
    void drag(QWidget* widget, QPoint from, QPoint to) {
        press(widget, from);
        move(to);
        release(to);
    }

    PictureObjects::Pointer objectOf(const ArtView* view) const {
        return Model().pictureObjects->Item(PictureObjects::KeyOf(view->index()));
    }
    QRect storedRect(const ArtView* view) const {
        const PictureObjects::Pointer object = objectOf(view);
        return {object->Left, object->Top, object->Width, object->Height};
    }
    // The card's objects by index, bottom to top.
    std::vector<int> stacking() const {
        std::vector<int> order;
        for (const PictureObjects::Pointer& object : *Model().pictureObjects) {
            order.push_back(object->Index);
        }
        return order;
    }

    TestEnvironment env;
    std::shared_ptr<PictureObjects> savedObjects;
    QString artPath;
    std::unique_ptr<CardSideFake> editor;
    QPointer<QWidget> held;
};
