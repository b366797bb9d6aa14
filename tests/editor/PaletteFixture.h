/*
 * Builds a small clip-art world on disk for each test. SetUp writes coloured BMP files and a
 * catalogue database into a temporary folder, points the application and a new data manager at
 * them and chooses Birthday's Balloons style. It then makes a window with the palettes, a fake
 * editor and a hidden Done picture. TearDown deletes the window before the data manager and then
 * restores the saved application state. The mouse helpers remember a pressed widget, so a test
 * that stops early does not leave a button down.
 */
#pragma once

#include "card/AppModel.h"
#include "catalogue/DataManager.h"
#include "core/AppState.h"
#include "core/Twips.h"
#include "screens/editor/ClipArtBrowser.h"
#include "screens/editor/LoadingPanel.h"
#include "screens/editor/PaletteItem.h"
#include "screens/editor/Palettes.h"
#include "screens/editor/StylePalette.h"
#include "shell/Navigator.h"
#include "shell/PictureButton.h"
#include "shell/Screen.h"
#include "tests/common/TestSupport.h"
#include "tests/editor/PaletteFake.h"
#include "tools/disc-builder/CatalogueWriter.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPointer>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

// A window with the palettes, the loading panel and a Done picture, like the editor's. Each
// time the palettes draw progress, onProgress runs first: a test acts there in the middle of a
// loading.
class PaletteWindow : public Screen {
public:
    // 9510 × 6825 twips is 634 × 455 pixels at 15 twips to one; the loading panel starts hidden.
    PaletteWindow() : Screen(CreationScreenId, 9510, 6825, 0), panel(new LoadingPanel(this)) {
        panel->hide();
    }
    ProgressDisplay* progressDisplay() override {
        // The hook runs before the display is handed back, so a test can change state in the
        // middle of a load.
        if (onProgress) {
            onProgress();
        }
        return panel->progress();
    }

    LoadingPanel* panel;
    // Empty by default; then progressDisplay only returns the panel's display.
    std::function<void()> onProgress;
};

// A small catalogue and disc of clip art, with the palettes on a window and a fake editor.
//
// Birthday: styles Balloons (5 art, 40 x 30 pixels), Party (14 art, 100 x 40, larger than an
// item), Confetti (10 art), Streamers (one art whose file is missing) and two greetings
// (200 x 40). Wedding: three art and two greetings. Greetings: three greetings only.
// Retirement: no art at all.
class PaletteFixture : public ::testing::Test {
protected:
    // Top of the Done picture in twips, used both for its geometry and for setDoneButton.
    static constexpr int DoneTop = 6180;

    void SetUp() override {
        // The whole application state is saved here and copied back in TearDown, since SetUp
        // changes ApplicationDrive.
        saved = App();
        disc = env.path(QStringLiteral("disc"));
        DiscRows rows = catalogueRows();
        for (const ArtRow& art : rows.art) {
            // Stems ending in gone get no file, so Streamers' one art is in the catalogue but
            // missing from the disc.
            if (!art.stem.endsWith(QStringLiteral("gone"))) {
                writeArt(art.stem);
            }
        }
        catalogueFile = env.path(QStringLiteral("Tessaly.db"));
        QString error;
        // The catalogue must exist before the DataManager is made on it.
        ASSERT_TRUE(WriteCatalogue(catalogueFile, rows, &error)) << error.toStdString();
        App().ApplicationDrive = disc;
        Model().dataManager = std::make_unique<DataManager>(catalogueFile, disc);
        chooseStyle(QStringLiteral("Birthday"), QStringLiteral("1001"));

        window = new PaletteWindow;
        fake = std::make_unique<PaletteFake>(window);
        // The palettes get the fake as their editor; the fake learns of the palettes and the panel
        // only through attach, right after.
        palettes = new Palettes(*fake, window, *window->panel);
        fake->attach(*palettes, *window->panel);
        done = new PictureButton(window);
        done->setGeometry(Twips::rect(0, DoneTop, 1050, 630));
        done->hide();
        // The Done picture starts hidden; the palettes are given it together with its top.
        palettes->setDoneButton(done, DoneTop);
        window->show();
    }

    void TearDown() override {
        // Releases a button a test left pressed, unless that widget is gone, as the QPointer then
        // reads null.
        if (pressed) {
            QTest::mouseRelease(pressed, Qt::LeftButton);
        }
        // The window goes first, while the fake (a member destroyed after TearDown) and the data
        // manager still exist.
        delete window;
        Navigator::instance().ProgressOwner = nullptr;
        Model().dataManager.reset();
        App() = saved;
    }

    static DiscRows catalogueRows() {
        DiscRows rows;
        rows.occasions = {{QStringLiteral("BDAY"), QStringLiteral("Birthday")},
                          {QStringLiteral("WED"), QStringLiteral("Wedding")},
                          {QStringLiteral("GRT"), QStringLiteral("Greetings")},
                          {QStringLiteral("RET"), QStringLiteral("Retirement")}};
        // Adds a style with its id, name, visibility and one occasion code; the greeting styles
        // are added hidden.
        const auto style = [&rows](const char* id, const char* name, bool visible,
                                   const char* occasion) {
            rows.styles.append({QString::fromLatin1(id),
                                QString::fromLatin1(name),
                                visible,
                                {QString::fromLatin1(occasion)}});
        };
        // Adds one art row: its style id, its file stem and its one occasion code.
        const auto art = [&rows](const char* style, const char* occasion, const QString& stem) {
            rows.art.append({QString::fromLatin1(style), stem, {QString::fromLatin1(occasion)}});
        };
        style("1001", "Balloons", true, "BDAY");
        style("1002", "Party", true, "BDAY");
        style("1003", "Confetti", true, "BDAY");
        style("1004", "Streamers", true, "BDAY");
        style("4101", "Birthday Greetings", false, "BDAY");
        style("2001", "Lace", true, "WED");
        style("4201", "Wedding Greetings", false, "WED");
        style("4301", "Greetings", false, "GRT");
        style("5001", "Gold Watch", true, "RET");
        for (int n = 1; n <= 5; ++n) {
            art("1001", "BDAY", QStringLiteral("\\Birthday\\Balloons\\balloon%1").arg(n));
        }
        for (int n = 1; n <= 14; ++n) {
            art("1002", "BDAY", QStringLiteral("\\Birthday\\Party\\hat%1").arg(n));
        }
        for (int n = 1; n <= 10; ++n) {
            art("1003", "BDAY", QStringLiteral("\\Birthday\\Confetti\\star%1").arg(n));
        }
        // The single Streamers art, for which SetUp writes no file.
        art("1004", "BDAY", QStringLiteral("\\Birthday\\Streamers\\gone"));
        art("4101", "BDAY", QStringLiteral("\\Birthday\\SNTIMNT\\hbday"));
        art("4101", "BDAY", QStringLiteral("\\Birthday\\SNTIMNT\\wish"));
        for (const char* stem : {"ring", "bells", "dove"}) {
            art("2001", "WED", QStringLiteral("\\Wedding\\Lace\\") + QLatin1String(stem));
        }
        art("4201", "WED", QStringLiteral("\\Wedding\\SNTIMNT\\vows"));
        art("4201", "WED", QStringLiteral("\\Wedding\\SNTIMNT\\joy"));
        for (const char* stem : {"hello", "thanks", "cheers"}) {
            art("4301", "GRT", QStringLiteral("\\Greetings\\SNTIMNT\\") + QLatin1String(stem));
        }
        return rows;
    }

    // Greetings are wide, party hats larger than an item, the rest small.
    void writeArt(const QString& stem) const {
        // Stems holding SNTIMNT are greetings at 200 × 40, Party stems are hats at 100 × 40, and
        // the rest are 40 × 30.
        QSize size(40, 30);
        if (stem.contains(QStringLiteral("SNTIMNT"))) {
            size = QSize(200, 40);
        } else if (stem.contains(QStringLiteral("Party"))) {
            size = QSize(100, 40);
        }
        QImage picture(size, QImage::Format_RGB32);
        // A flat colour with hue qHash(stem) mod 360 at fixed saturation and value, so different
        // pieces mostly look different.
        picture.fill(QColor::fromHsv(static_cast<int>(qHash(stem) % 360), 200, 200));
        // Backslashes become slashes under Graphics with s.bmp appended, so \Wedding\Lace\ring
        // becomes disc/Graphics/Wedding/Lace/rings.bmp.
        const QString file = disc + QStringLiteral("/Graphics") +
                             QString(stem).replace(QLatin1Char('\\'), QLatin1Char('/')) +
                             QStringLiteral("s.bmp");
        // The folder is made first, since saving into a folder that does not exist fails.
        QDir().mkpath(QFileInfo(file).absolutePath());
        ASSERT_TRUE(picture.save(file, "BMP")) << file.toStdString();
    }

    static DataManager& catalogue() { return *Model().dataManager; }

    static void chooseStyle(const QString& occasion, const QString& styleId) {
        catalogue().setCurrentOccasionName(occasion);
        catalogue().setCurrentStyleID(styleId);
        // Starts from the first art of the style.
        catalogue().setTotalArtOffset(0);
    }

    StylePalette& styles() { return palettes->styles(); }
    ClipArtBrowser& browser() { return palettes->browser(); }
    EditorState& state() { return fake->state(); }

    // Opens the browser on an occasion, as "Add More Clip Art..." does.
    bool openBrowser(const QString& occasion) {
        catalogue().setCurrentOccasionName(occasion);
        return palettes->OpenBrowser();
    }
    void loadStyleArt() {
        styles().LoadStyleArt();
        styles().showItems();
    }
    // The browser items that show art, in order.
    QList<PaletteItem*> shownItems() {
        QList<PaletteItem*> shown;
        for (int i = 0; i < browser().itemCount(); ++i) {
            // Items hidden within the window are left out, so the list holds only items showing
            // art, in index order.
            if (browser().LEADOccArt(i)->isVisibleTo(window)) {
                shown.append(browser().LEADOccArt(i));
            }
        }
        return shown;
    }

    // Mouse helpers, positions in pixels; a pressed button is released at teardown.
    void press(QWidget* widget, QPoint at) {
        QTest::mousePress(widget, Qt::LeftButton, {}, at);
        // Remembered for TearDown in case the test ends before releasing.
        pressed = widget;
    }
    void release(QWidget* widget, QPoint at) {
        QTest::mouseRelease(widget, Qt::LeftButton, {}, at);
        pressed = nullptr;
    }
    // Releases the pressed widget with the pointer over another place of the window.
    void releaseOver(QWidget* widget, QWidget* over, QPoint at) {
        // The release goes to the pressed widget, which holds the mouse, at the other widget's
        // point translated through screen coordinates, so the pointer is over that other widget;
        // the fake's Drop looks up the widget there.
        release(widget, widget->mapFromGlobal(over->mapToGlobal(at)));
    }

    // The item's rectangle in twips, as the palettes keep it.
    static QRect twips(const PaletteItem* item) { return item->twipsRect(); }

    TestEnvironment env;
    AppState saved;
    QString disc;
    QString catalogueFile;
    PaletteWindow* window = nullptr;
    std::unique_ptr<PaletteFake> fake;
    Palettes* palettes = nullptr;
    PictureButton* done = nullptr;
    // A QPointer, so it reads null if the widget is deleted before TearDown.
    QPointer<QWidget> pressed;
};
