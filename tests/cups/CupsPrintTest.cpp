#include "core/Settings.h"
#include "platform/CupsPrintEngine.h"
#include "printing/PrintJob.h"
#include "printing/PrintState.h"
#include "printing/SilentFeedback.h"
#include "tests/common/TestSupport.h"
#include "tests/cups/PrivateCups.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

namespace {

const QString printingSection = QStringLiteral("..Printing");
const QString queue = QStringLiteral("capture");
// Pages are rasterised at 64 dots an inch: one dot is two nudge steps.
constexpr int dotsPerInch = 64;

QString runTool(const QString& tool, const QStringList& arguments) {
    QProcess process;
    process.start(tool, arguments);
    process.waitForFinished(20000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// A landscape card: blue along its top edge, red below.
QImage markedCard() {
    QImage card(2100, 1050, QImage::Format_RGB32);
    card.fill(Qt::red);
    for (int y = 0; y < 105; ++y) {
        for (int x = 0; x < card.width(); ++x) {
            card.setPixel(x, y, qRgb(0, 0, 255));
        }
    }
    return card;
}

bool isBlue(QRgb pixel) {
    return qBlue(pixel) > 180 && qRed(pixel) < 90;
}
bool isRed(QRgb pixel) {
    return qRed(pixel) > 180 && qBlue(pixel) < 90;
}
bool isInk(QRgb pixel) {
    return isBlue(pixel) || isRed(pixel);
}

class CupsPrinting : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        cups = std::make_unique<PrivateCups>();
        if (cups->running()) {
            qputenv("CUPS_SERVER", QFile::encodeName(cups->socketPath()));
            cups->addQueue(queue);
        }
    }
    static void TearDownTestSuite() { cups.reset(); }

    void SetUp() override {
        if (!cups->running()) {
            GTEST_SKIP() << qPrintable(cups->whyNot());
        }
        PrintEngine::setCurrent(&engine);
        WriteSetting(QStringLiteral("Printer"), queue, printingSection);
        Printing().NumberOfCopies = 1;
        arrivedBefore = cups->received().size();
    }
    void TearDown() override { PrintEngine::setCurrent(nullptr); }

    bool print(const QImage& card) { return PrintJob::SubmitPrintJob(card, feedback); }

    // The documents that arrived during this test.
    QStringList arrived() const { return cups->received().mid(arrivedBefore); }

    static std::unique_ptr<PrivateCups> cups;
    qsizetype arrivedBefore = 0;
    TestEnvironment env;
    CupsPrintEngine engine;
    SilentFeedback feedback;
};

std::unique_ptr<PrivateCups> CupsPrinting::cups;

TEST_F(CupsPrinting, TheSheetsArriveAsLetterPagesWithTheCardsInTheirNudgedPlaces) {
    PrintJob::SaveHNudge(8);
    PrintJob::SaveVNudge(-4);
    Printing().NumberOfCopies = 2;
    ASSERT_TRUE(print(markedCard())) << qPrintable(env.dialogs.messages().join(QLatin1Char('\n')));
    ASSERT_EQ(arrived().size(), 1);
    const QString pdf = arrived().constFirst();

    const QString info = runTool(QStringLiteral("pdfinfo"), {pdf});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\n"))))
        << qPrintable(info);
    EXPECT_TRUE(info.contains(QStringLiteral("612 x 792 pts (letter)"))) << qPrintable(info);
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().count("/Subtype /Image"), 1) << "the card is embedded once";

    const QString prefix = env.path(QStringLiteral("page"));
    runTool(QStringLiteral("pdftoppm"),
            {QStringLiteral("-r"), QString::number(dotsPerInch), QStringLiteral("-f"),
             QStringLiteral("2"), QStringLiteral("-l"), QStringLiteral("2"), QStringLiteral("-png"),
             QStringLiteral("-singlefile"), pdf, prefix});
    const QImage page(prefix + QStringLiteral(".png"));
    ASSERT_EQ(page.size(), QSize(544, 704));

    // Cards at 0.75 inch + 8/32 right, tops at 0.25, 3.75, 7.25 inch - 4/32 up.
    const int middleRow = (3.75 - 0.125 + 1.75) * dotsPerInch;
    int left = -1;
    int right = -1;
    for (int x = 0; x < page.width(); ++x) {
        if (isInk(page.pixel(x, middleRow))) {
            right = x;
            if (left < 0) {
                left = x;
            }
        }
    }
    EXPECT_NEAR(left, 1.0 * dotsPerInch, 1);
    EXPECT_NEAR(right + 1, 8.0 * dotsPerInch, 1);
    const int column = 4 * dotsPerInch;
    QList<int> tops;
    int bottom = -1;
    for (int y = 0; y < page.height(); ++y) {
        const QRgb pixel = page.pixel(column, y);
        if (isBlue(pixel) && (y == 0 || !isBlue(page.pixel(column, y - 1)))) {
            tops.append(y);
        }
        if (isInk(pixel)) {
            bottom = y;
        }
    }
    ASSERT_EQ(tops.size(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(tops[i], (0.125 + 3.5 * i) * dotsPerInch, 1) << i;
    }
    EXPECT_NEAR(bottom + 1, 10.625 * dotsPerInch, 1);
}

TEST_F(CupsPrinting, AQueueThatCannotPrintFailsAtOnceWithItsCode) {
    struct Case {
        QString printer;
        QString stop;
        QString resume;
        qint32 code;
    };
    const QList<Case> cases = {
        {queue, QStringLiteral("cupsdisable"), QStringLiteral("cupsenable"), 20},
        {queue, QStringLiteral("cupsreject"), QStringLiteral("cupsaccept"), 16},
        {QStringLiteral("nowhere"), QString(), QString(), 13},
    };
    for (const Case& test : cases) {
        env.dialogs.asked.clear();
        WriteSetting(QStringLiteral("Printer"), test.printer, printingSection);
        if (!test.stop.isEmpty()) {
            ASSERT_TRUE(cups->run(test.stop, {queue}));
        }
        EXPECT_FALSE(print(markedCard())) << test.code;
        EXPECT_EQ(env.dialogs.messages(), QStringList(PrintJob::PrintMessage(test.code)));
        EXPECT_EQ(engine.GetPrintJobStatus(), 0) << "no job was started";
        if (!test.resume.isEmpty()) {
            ASSERT_TRUE(cups->run(test.resume, {queue}));
        }
    }
    EXPECT_TRUE(arrived().isEmpty());
}

TEST_F(CupsPrinting, AJobStoppedOrCancelledOutsideTheProgramEndsTheWaitWithItsCode) {
    struct Case {
        QString command;
        QStringList arguments;
        QString resume;
        qint32 code;
    };
    const QList<Case> cases = {
        {QStringLiteral("cupsdisable"), {queue}, QStringLiteral("cupsenable"), 20},
        {QStringLiteral("cancel"), {QStringLiteral("-a"), queue}, QString(), 16},
    };
    for (const Case& test : cases) {
        env.dialogs.asked.clear();
        cups->holdJobs(true);
        // Acts while the job is printing; the wait lets events run.
        QTimer::singleShot(300, [&test] { cups->run(test.command, test.arguments); });
        EXPECT_FALSE(print(markedCard())) << test.code;
        EXPECT_EQ(env.dialogs.messages(), QStringList(PrintJob::PrintMessage(test.code)));
        cups->holdJobs(false);
        if (!test.resume.isEmpty()) {
            ASSERT_TRUE(cups->run(test.resume, {queue}));
        }
    }
    EXPECT_TRUE(arrived().isEmpty());
}

TEST_F(CupsPrinting, ThePrintToFileDestinationWritesTheSamePdf) {
    const QString target = env.path(QStringLiteral("cards.pdf"));
    WriteSetting(QStringLiteral("Printer"), target, printingSection);
    Printing().NumberOfCopies = 3;
    ASSERT_TRUE(print(markedCard()));
    const QString info = runTool(QStringLiteral("pdfinfo"), {target});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+3\\n"))))
        << qPrintable(info);
    EXPECT_TRUE(arrived().isEmpty());
}

} // namespace
