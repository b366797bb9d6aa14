/*
 * Exercises the card tool's print command against a private CUPS server started once for the whole
 * suite, with a queue named cards. Each test records how many jobs had arrived before it and looks
 * only at later ones. The first test renders the first page of each printed PDF and measures where
 * the top card starts, to check how stored and given horizontal nudges move it. The second checks
 * exit codes and messages when the queue is paused or missing.
 */
#include "core/Settings.h"
#include "tests/common/TestSupport.h"
#include "tests/cups/PrivateCups.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>
#include <memory>

namespace {

const QString queue = QStringLiteral("cards");
// A low resolution keeps rendering fast: at 64 dots per inch, one 32nd of an inch is two pixels.
constexpr int dotsPerInch = 64;

// The left edge of the top card on the first page: the first column that is not paper white
// halfway down the card.
int firstCardLeft(const QString& pdf, const QString& prefix) {
    QProcess raster;
    raster.start(QStringLiteral("pdftoppm"),
                 {QStringLiteral("-r"), QString::number(dotsPerInch), QStringLiteral("-f"),
                  QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
                  QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf, prefix});
    // The exit status is not checked; a failed render leaves no image, and the search below then
    // returns -1.
    raster.waitForFinished(20000);
    const QImage page(prefix + QStringLiteral(".png"));
    // Row 128 is two inches down the page at 64 dots per inch.
    const int row = 2 * dotsPerInch;
    for (int x = 0; x < page.width(); ++x) {
        // A gray value below 235 counts as ink; anything lighter is paper.
        if (qGray(page.pixel(x, row)) < 235) {
            return x;
        }
    }
    return -1;
}

class CardToolPrinting : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        cups = std::make_unique<PrivateCups>();
        // When the server fails to start, no queue is added, and each test then skips in SetUp
        // with the reason.
        if (cups->running()) {
            cups->addQueue(queue);
        }
    }
    static void TearDownTestSuite() { cups.reset(); }

    void SetUp() override {
        if (!cups->running()) {
            GTEST_SKIP() << qPrintable(cups->whyNot());
        }
        // arrived() skips the jobs received before this test.
        arrivedBefore = cups->received().size();
    }

    ToolRun print(const QStringList& options) const {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Setting CUPS_SERVER to the private socket sends the tool's CUPS calls to the private
        // server.
        environment.insert(QStringLiteral("CUPS_SERVER"), cups->socketPath());
        return RunCardTool(
            QStringList{QStringLiteral("print"),
                        BuiltDiscFolder() + QStringLiteral("/SamplePictureCards/Best Dad.ocd"),
                        QStringLiteral("--disc"), BuiltDiscFolder(), QStringLiteral("--settings"),
                        env.registry.filePath()} +
                options,
            environment);
    }

    QStringList arrived() const { return cups->received().mid(arrivedBefore); }

    static std::unique_ptr<PrivateCups> cups;
    qsizetype arrivedBefore = 0;
    TestEnvironment env;
};

std::unique_ptr<PrivateCups> CardToolPrinting::cups;

TEST_F(CardToolPrinting, PrintsWithTheDestinationsStoredAlignmentUnlessANudgeIsGiven) {
    // The general Printer setting names another destination and the general nudge is -10, so only
    // the per-queue value of 16 should apply when printing to cards.
    WriteSetting(QStringLiteral("Printer"), QStringLiteral("elsewhere"),
                 QStringLiteral("..Printing"));
    WriteSetting(QStringLiteral("HNudge"), QStringLiteral("-10"), QStringLiteral("..Printing"));
    WriteSetting(QStringLiteral("HNudge"), QStringLiteral("16"),
                 QStringLiteral("..Printing/Printers/") + queue);
    QFile settings(env.registry.filePath());
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
    const QByteArray settingsBefore = settings.readAll();
    settings.close();

    const ToolRun stored = print(
        {QStringLiteral("--printer"), queue, QStringLiteral("--copies"), QStringLiteral("2")});
    ASSERT_EQ(stored.exitCode, 0) << stored.err.constData();
    // With --hnudge 0 the card should start at its base position, 0.75 inch, which is 48 pixels.
    const ToolRun given = print(
        {QStringLiteral("--printer"), queue, QStringLiteral("--hnudge"), QStringLiteral("0")});
    ASSERT_EQ(given.exitCode, 0) << given.err.constData();
    ASSERT_EQ(arrived().size(), 2);

    // Half an inch (16/32) further right with the stored alignment.
    const int storedLeft = firstCardLeft(arrived().at(0), env.path(QStringLiteral("stored")));
    const int givenLeft = firstCardLeft(arrived().at(1), env.path(QStringLiteral("given")));
    EXPECT_NEAR(givenLeft, 0.75 * dotsPerInch, 2);
    // 16/32 inch at 64 dots per inch is 32 pixels.
    EXPECT_EQ(storedLeft - givenLeft, dotsPerInch / 2);

    ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
    EXPECT_EQ(settings.readAll(), settingsBefore) << "the options change no setting";
}

TEST_F(CardToolPrinting, AQueueThatCannotPrintFailsAtOnceWithTheEnginesMessage) {
    // The queue is re-enabled before any expectation is checked, so a failure here cannot leave it
    // paused for later tests.
    ASSERT_TRUE(cups->run(QStringLiteral("cupsdisable"), {queue}));
    const ToolRun stopped = print({QStringLiteral("--printer"), queue});
    const ToolRun missing = print({QStringLiteral("--printer"), QStringLiteral("nowhere")});
    ASSERT_TRUE(cups->run(QStringLiteral("cupsenable"), {queue}));

    EXPECT_EQ(stopped.exitCode, 4);
    EXPECT_TRUE(stopped.err.contains("Error 20 has occurred while printing."))
        << stopped.err.constData();
    EXPECT_TRUE(stopped.err.contains("Your printer is in the paused state."))
        << stopped.err.constData();
    EXPECT_EQ(missing.exitCode, 4);
    EXPECT_TRUE(missing.err.contains("Error 13 has occurred while printing."))
        << missing.err.constData();
    // Neither run may have delivered a job.
    EXPECT_TRUE(arrived().isEmpty());
}

} // namespace
