#pragma once

#include "card/AppModel.h"
#include "core/AppState.h"
#include "screens/editor/CardCanvas.h"
#include "screens/editor/CreationScreen.h"
#include "screens/editor/HoleOverlay.h"
#include "shell/Navigator.h"
#include "tests/common/TestSupport.h"
#include "tests/editor/EditorFixture.h"

#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

// The editor on the built disc, on a picture card, with photos made by the test.
class PhotoEditorFixture : public EditorFixture {
protected:
    void SetUp() override {
        EditorFixture::SetUp();
        openEditor();
    }
    // A new card in the first frame, in the editor.
    void openEditor() {
        beginCard(0);
        ShowScreen(CreationScreenId);
        editor = qobject_cast<CreationScreen*>(Navigator::instance().screen(CreationScreenId));
    }
    void TearDown() override {
        if (editor) {
            QTest::mouseRelease(editor->canvas().lblInvisible(), Qt::LeftButton);
        }
        EditorFixture::TearDown();
    }

    // A photo with a left half red and a right half blue.
    QString photoFile(const QString& name, QSize size, const char* format) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::red);
        for (int y = 0; y < size.height(); ++y) {
            for (int x = size.width() / 2; x < size.width(); ++x) {
                image.setPixel(x, y, qRgb(0, 0, 255));
            }
        }
        const QString path = env.path(name);
        EXPECT_TRUE(image.save(path, format));
        return path;
    }

    // A photo whose every pixel differs from its neighbours, so a shifted or scaled crop shows.
    QString gradientFile(const QString& name, QSize size) {
        QImage image(size, QImage::Format_RGB32);
        for (int y = 0; y < size.height(); ++y) {
            for (int x = 0; x < size.width(); ++x) {
                image.setPixel(x, y, qRgb(x % 256, y % 256, (x + 3 * y) % 256));
            }
        }
        const QString path = env.path(name);
        EXPECT_TRUE(image.save(path, "PNG"));
        return path;
    }

    void insert(const QString& path) {
        env.dialogs.fileAnswers.push_back(path);
        editor->PressTaskButton(0);
    }

    PhotoManager& photo() { return *Model().photoManager; }

    // Leaving the editor deletes it.
    QPointer<CreationScreen> editor;
};
