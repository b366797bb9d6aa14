/*
 * Composes the fixture's card with CardPrint::ComposeAndPrintCard and checks the progress
 * percentages it reports and the picture it produces. When App().PrintToFileFormat is set, the
 * card is written as test.bmp or test.jpg in a temporary HOME. When it is cleared, the card goes
 * to a scripted print engine. The tests also cover cancelling through Printing().KeepPrinting, a
 * missing print file stopping the print, and the naming of print and mask files.
 */
#include "card/AppModel.h"
#include "core/AppState.h"
#include "core/Texts.h"
#include "platform/ScriptedPrintEngine.h"
#include "printing/CardPrint.h"
#include "printing/PrintFeedback.h"
#include "printing/PrintState.h"
#include "tests/card/CardComposerFixture.h"

#include <QImageReader>
#include <functional>
#include <vector>

namespace {

// Records what the print wizard's progress panel would show.
class RecordedFeedback : public PrintFeedback {
public:
    // Each percent is kept in order, and onProgress lets a test act at a given stage, as the
    // cancel test does at the third report.
    void ShowProgress(int percent) override {
        shown.push_back(percent);
        if (onProgress) {
            onProgress();
        }
    }
    void setPrintingCaption(const QString& caption) override { captions << caption; }
    void hideProgressPanel() override {}
    void BusyCursorOff() override {}

    std::vector<int> shown;
    QStringList captions;
    std::function<void()> onProgress;
};

// The fixture's card installed as the program's card, printing into test pictures in a
// temporary home folder.
class ComposeAndPrintCardTest : public CardComposerFixture {
protected:
    void SetUp() override {
        CardComposerFixture::SetUp();
        // HOME is redirected so the written card picture lands in the temporary folder, and
        // TearDown puts the old value back.
        home = qEnvironmentVariable("HOME");
        qputenv("HOME", env.path(QStringLiteral("home")).toUtf8());
        QDir().mkpath(env.path(QStringLiteral("home")));
        App().PrintToFileFormat = QStringLiteral("BMP");
        Model().photoManager = std::make_shared<PhotoManager>();
        Model().pictureObjects = std::make_shared<PictureObjects>();
    }
    void TearDown() override {
        qputenv("HOME", home.toUtf8());
        App().PrintToFileFormat.clear();
        // Resetting PrintState clears what a test changed, such as KeepPrinting, before the next
        // test.
        Printing() = PrintState();
        Model().photoManager.reset();
        Model().pictureObjects = std::make_shared<PictureObjects>();
    }

    // Copies the fixture's setup, photo and objects into the program state before composing.
    // Objects are added on every call, so a test that prints repeatedly replaces pictureObjects
    // first.
    bool printCard() {
        Printing().setup = setup;
        *Model().photoManager = photo;
        for (const PictureObjects::Pointer& object : objects) {
            Model().pictureObjects->AddClass(object);
        }
        return CardPrint::ComposeAndPrintCard(feedback);
    }
    QString homeFile(const QString& name) const { return env.path(QStringLiteral("home/") + name); }

    QString home;
    RecordedFeedback feedback;
};

TEST_F(ComposeAndPrintCardTest, ABareCardGoesTwoFortySevenNinetyTwoHundred) {
    ASSERT_TRUE(printCard());
    // A bare card reports 2, 47, 92 and 100. The file holds a 300 by 150 picture in the frame
    // colour, and the lead image is released afterwards.
    EXPECT_EQ(feedback.shown, (std::vector<int>{2, 47, 92, 100}));
    const QImage written(homeFile(QStringLiteral("test.bmp")));
    EXPECT_EQ(written.convertToFormat(QImage::Format_RGB32), filled({300, 150}, frameColour));
    EXPECT_TRUE(Printing().LeadPrintImage.isNull());
    EXPECT_TRUE(feedback.captions.isEmpty());
}

TEST_F(ComposeAndPrintCardTest, APhotoAndObjectsShareTheBar) {
    photo.PhotoInProcess = writePhoto({80, 40}, 30);
    setup.ScreenPhotoWidth = 40;
    setup.ScreenPhotoHeight = 20;
    const QString art = writeArt(Qt::green, QRect(0, 0, 20, 20));
    for (qint16 n = 1; n <= 3; ++n) {
        addArt(n, art, QRect(40 * n, 0, 40, 40));
    }
    // From 2, five steps of 15 reach 62. The three objects then add 13 each, the last shown as
    // 100, and a final 100 follows.
    ASSERT_TRUE(printCard());
    // Stages of 15, objects of 40 / 3 = 13.
    EXPECT_EQ(feedback.shown, (std::vector<int>{2, 17, 32, 47, 62, 75, 88, 100, 100}));
}

TEST_F(ComposeAndPrintCardTest, WithoutAPhotoObjectsTakeSixtyBetweenThem) {
    addText(1, {QStringLiteral("Hi")}, QRect(0, 0, 300, 150), 12, 240);
    addText(2, {QStringLiteral("there")}, QRect(0, 150, 300, 150), 12, 240);
    ASSERT_TRUE(printCard());
    // Two objects split 60, so each adds 30 after 42, the second shown as 100.
    EXPECT_EQ(feedback.shown, (std::vector<int>{2, 22, 42, 72, 100, 100}));
}

TEST_F(ComposeAndPrintCardTest, CancelStopsComposingAndPrintsNothing) {
    const QString art = writeArt(Qt::green, QRect(0, 0, 20, 20));
    addArt(1, art, QRect(0, 0, 40, 40));
    addArt(2, art, QRect(80, 0, 40, 40));
    // The third report (42) turns KeepPrinting off, so composing stops there, returns false and
    // writes no file.
    feedback.onProgress = [this] {
        if (feedback.shown.size() == 3) {
            Printing().KeepPrinting = false;
        }
    };
    EXPECT_FALSE(printCard());
    EXPECT_EQ(feedback.shown, (std::vector<int>{2, 22, 42}));
    EXPECT_FALSE(QFile::exists(homeFile(QStringLiteral("test.bmp"))));
    EXPECT_TRUE(Printing().LeadPrintImage.isNull());
}

TEST_F(ComposeAndPrintCardTest, JpgWritesAJpegPictureInTheHomeFolder) {
    App().PrintToFileFormat = QStringLiteral("JPG");
    ASSERT_TRUE(printCard());
    QImageReader reader(homeFile(QStringLiteral("test.jpg")));
    EXPECT_EQ(reader.format(), "jpeg");
    // With JPG the picture is written as a JPEG of the card's 300 by 150 size, and no BMP appears.
    EXPECT_EQ(reader.size(), QSize(300, 150));
    EXPECT_FALSE(QFile::exists(homeFile(QStringLiteral("test.bmp"))));
}

// The frame's print files gone from the disc, or a photo deleted while the card was open: the
// message names the file and nothing prints (clip art without its print files is left out).
TEST_F(ComposeAndPrintCardTest, AMissingPrintFileIsNamedAndNothingPrints) {
    photo.PhotoInProcess = writePhoto({80, 40}, 30);
    setup.ScreenPhotoWidth = 40;
    setup.ScreenPhotoHeight = 20;
    // Each file is removed in turn, checked for a single message naming it and a false result,
    // then written back before the next round.
    const QString files[] = {QStringLiteral("Graphics/F9TSTb.jpg"),
                             QStringLiteral("Graphics/F9TSTm.bmp"), QStringLiteral("photo.png")};
    for (const QString& name : files) {
        SCOPED_TRACE(name.toStdString());
        const QString path = env.path(name);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray content = file.readAll();
        file.close();
        QFile::remove(path);
        env.dialogs.asked.clear();
        Model().pictureObjects = std::make_shared<PictureObjects>();
        EXPECT_FALSE(printCard());
        ASSERT_EQ(env.dialogs.messages().size(), 1);
        EXPECT_TRUE(env.dialogs.messages().at(0).contains(QFileInfo(path).fileName()))
            << env.dialogs.messages().at(0).toStdString();
        EXPECT_FALSE(QFile::exists(homeFile(QStringLiteral("test.bmp"))));
        env.writeFile(name, content);
    }
}

// With no file format the card goes to the engine. The hook copies the captions at the moment the
// print is submitted, so caption 724 must already be set by then.
TEST_F(ComposeAndPrintCardTest, ThePrintIsSubmittedAfterTheCaptionSaysSo) {
    App().PrintToFileFormat.clear();
    ScriptedPrintEngine engine;
    PrintEngine::setCurrent(&engine);
    QStringList captionsAtSubmit;
    engine.onCall = [&](const QString& call) {
        if (call.startsWith(QLatin1String("orvPrintDreamora"))) {
            captionsAtSubmit = feedback.captions;
        }
    };
    const bool printed = printCard();
    // The engine is unset before the checks so a failing check cannot leave it current.
    PrintEngine::setCurrent(nullptr);
    EXPECT_TRUE(printed);
    EXPECT_EQ(captionsAtSubmit, QStringList{Texts::at(724)});
    ASSERT_EQ(engine.images.size(), 1u);
    EXPECT_EQ(engine.images[0].convertToFormat(QImage::Format_RGB32),
              filled({300, 150}, frameColour));
    EXPECT_FALSE(QFile::exists(homeFile(QStringLiteral("test.bmp"))));
}

// The print file swaps the last five characters for "b.jpg", and the mask file swaps them for
// "m.bmp".
TEST(CardPrintFiles, PrintCompanionsReplaceTheLastFiveCharacters) {
    EXPECT_EQ(CardPrint::PrintFileName(QStringLiteral("/disc/Graphics/cakes.bmp")),
              QStringLiteral("/disc/Graphics/cakeb.jpg"));
    EXPECT_EQ(CardPrint::MaskFileName(QStringLiteral("/disc/Graphics/F1BALs.bmp")),
              QStringLiteral("/disc/Graphics/F1BALm.bmp"));
}

} // namespace
