#include "screens/print/PrintIntroScreen.h"

#include "core/Texts.h"
#include "core/Twips.h"
#include "printing/PrintState.h"
#include "screens/print/PreviewBox.h"
#include "shell/Navigator.h"
#include "shell/PictureButton.h"
#include "tests/common/AccessibleControls.h"
#include "tests/print/PrintFixture.h"

#include <QLabel>
#include <QTest>
#include <gmock/gmock.h>

namespace {

class PrintIntroTest : public PrintScreensTest {
protected:
    void SetUp() override {
        PrintScreensTest::SetUp();
        useRecording(PrintWizardId);
    }
};

// Escape pressed while the screen loads.
class IntroPressedWhileLoading : public PrintIntroScreen {
protected:
    void Load() override {
        setLoading(true);
        QTest::keyClick(this, Qt::Key_Escape);
        PrintIntroScreen::Load();
    }
};

struct PreviewCase {
    const char* name;
    QSize snapshot;
    int heightTwips;
};

class IntroPreviews : public PrintIntroTest, public ::testing::WithParamInterface<PreviewCase> {};

} // namespace

TEST_P(IntroPreviews, ShowTheWholeSnapshotThreeTimesInItsProportionsOnTheCardPaper) {
    const PreviewCase& c = GetParam();
    QImage snapshot;
    if (!c.snapshot.isEmpty()) {
        snapshot = QImage(c.snapshot, QImage::Format_RGB32);
        snapshot.fill(Qt::red);
        // A blue left column: the snapshot is stretched into the whole box, not cropped.
        for (int y = 0; y < snapshot.height(); ++y) {
            for (int x = 0; x < snapshot.width() / 10; ++x) {
                snapshot.setPixelColor(x, y, Qt::blue);
            }
        }
    }
    Printing().CardSnapshot = snapshot;
    PrintIntroScreen* intro = showIntro();
    ASSERT_NE(intro, nullptr);

    const int tops[] = {705, 2340, 3990};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        PreviewBox* preview = intro->picPreview(i);
        EXPECT_EQ(preview->geometry(), Twips::rect(840, tops[i], 3315, c.heightTwips));
        EXPECT_TRUE(intro->ImagePaper()->geometry().contains(preview->geometry().topLeft()));
        const QImage shown = preview->grab().toImage();
        if (snapshot.isNull()) {
            EXPECT_EQ(shown.pixelColor(shown.rect().center()), QColor(Qt::white));
            continue;
        }
        EXPECT_EQ(shown.pixelColor(1, shown.height() / 2), QColor(Qt::blue));
        EXPECT_EQ(shown.pixelColor(shown.width() - 2, shown.height() - 2), QColor(Qt::red));
    }
    EXPECT_TRUE(intro->picPreview(0)->isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Snapshots, IntroPreviews,
    ::testing::Values(
        // A landscape card's snapshot: 3315 x 1/2, halves to even.
        PreviewCase{"Landscape", QSize(420, 210), 1658},
        // A portrait card's snapshot lies on its side, so its previews are as wide and flat.
        PreviewCase{"PortraitTurned", QSize(226, 113), 1658},
        PreviewCase{"Squarer", QSize(300, 200), 2210},
        // No snapshot: white boxes of the card paper's shape.
        PreviewCase{"NoSnapshot", QSize(), 1658}),
    [](const ::testing::TestParamInfo<PreviewCase>& info) { return info.param.name; });

TEST_F(PrintIntroTest, ShowsItsCaptionTextsAndButtonsAtTheirPlaces) {
    PrintIntroScreen* intro = showIntro();
    ASSERT_NE(intro, nullptr);
    EXPECT_EQ(intro->windowTitle(), Texts::at(2001) + Texts::at(608));
    EXPECT_EQ(intro->LabelInstructions()->text(), Texts::at(601));
    EXPECT_EQ(intro->lblInst2()->text(), Texts::at(602));
    struct Expected {
        int left, top, cell;
        const char* name;
    };
    const Expected buttons[] = {{360, 6180, 24, "Cancel"},
                                {1660, 6180, 0, "Help"},
                                {2960, 6180, 10, "Printer Setup"},
                                {7080, 2760, 29, "Print Test"},
                                {7080, 5160, 27, "Print Cards"}};
    QVector<NamedControl> expected;
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(intro->ImageNavButton(i)->pos(), Twips::point(buttons[i].left, buttons[i].top));
        EXPECT_EQ(intro->ImageNavButton(i)->cell(), buttons[i].cell);
        expected.append({QString::fromLatin1(buttons[i].name), QAccessible::Button});
    }
    EXPECT_THAT(namedControls(intro), ::testing::UnorderedElementsAreArray(expected));
    EXPECT_THAT(accessibilityProblems(intro), ::testing::IsEmpty());
}

TEST_F(PrintIntroTest, TabGoesRoundTheButtonsAndSpacePressesTheFocusedOne) {
    PrintIntroScreen* intro = showIntro();
    EXPECT_EQ(tabChain(intro),
              QStringList({QStringLiteral("Cancel"), QStringLiteral("Help"),
                           QStringLiteral("Printer Setup"), QStringLiteral("Print Test"),
                           QStringLiteral("Print Cards")}));
    intro->ImageNavButton(4)->setFocus(Qt::TabFocusReason);
    typeKey(intro, Qt::Key_Space);
    ASSERT_EQ(currentId(), PrintWizardId);
    EXPECT_EQ(Navigator::instance().CurrentScreen->property("WhereToStart").toInt(), 0);
}

TEST_F(PrintIntroTest, PrintTestAsksTheWizardToBeginWithATestPrint) {
    PrintIntroScreen* intro = showIntro();
    click(intro->ImageNavButton(3));
    ASSERT_EQ(currentId(), PrintWizardId);
    EXPECT_EQ(Navigator::instance().CurrentScreen->property("WhereToStart").toInt(), 1);
    EXPECT_TRUE(Printing().KeepPrinting);
}

TEST_F(PrintIntroTest, PrintCardsSendsTheWizardToThePaperFeed) {
    PrintIntroScreen* intro = showIntro();
    click(intro->ImageNavButton(4));
    ASSERT_EQ(currentId(), PrintWizardId);
    EXPECT_EQ(Navigator::instance().CurrentScreen->property("WhereToStart").toInt(), 0);
    EXPECT_FALSE(Printing().KeepPrinting);
}

TEST_F(PrintIntroTest, HelpOpensTheSharedPrintTopic) {
    PrintIntroScreen* intro = showIntro();
    click(intro->ImageNavButton(1));
    ASSERT_EQ(env.dialogs.asked.size(), 1u);
    EXPECT_EQ(env.dialogs.asked[0].kind, QStringLiteral("help"));
    EXPECT_EQ(env.dialogs.asked[0].context, 131177);
    EXPECT_EQ(currentId(), PrintIntroScreenId);
}

TEST_F(PrintIntroTest, CancellingThePrinterSetUpLeavesTheScreenAsItWas) {
    PrintIntroScreen* intro = showIntro();
    click(intro->ImageNavButton(2));
    ASSERT_EQ(env.dialogs.asked.size(), 1u);
    EXPECT_EQ(env.dialogs.asked[0].kind, QStringLiteral("printer"));
    EXPECT_EQ(currentId(), PrintIntroScreenId);
    EXPECT_TRUE(intro->isVisible());
    EXPECT_TRUE(intro->isEnabled());
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(PrintIntroTest, EscapeGoesBackToTheEditorButNotWhileLoading) {
    Navigator::instance().registerScreen(PrintIntroScreenId,
                                         [] { return new IntroPressedWhileLoading; });
    PrintIntroScreen* intro = showIntro();
    ASSERT_NE(intro, nullptr);
    EXPECT_EQ(currentId(), PrintIntroScreenId);

    QTest::keyClick(intro, Qt::Key_Escape);
    EXPECT_EQ(currentId(), CreationScreenId);
}

TEST_F(PrintIntroTest, ClosingAsksWhetherToQuit) {
    PrintIntroScreen* intro = showIntro();
    env.dialogs.messageAnswers = {7};
    EXPECT_FALSE(intro->close());
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(messages(), QStringList({Texts::at(2004)}));

    env.dialogs.messageAnswers = {6};
    intro->close();
    EXPECT_EQ(ends, 1);
}
