/*
 * Tests the print-job path against a scripted print engine that logs each call and returns the
 * statuses and result codes a test queues, while a recording feedback keeps progress values, panel
 * hides and cursor resets. Each test sets Printing() values and settings in the printing group,
 * calls SubmitPrintJob, then checks the call log, the dialogs asked and the progress shown. The
 * fixture installs the scripted engine as current when it is built and clears it when it is
 * destroyed, so every test in it prints through that engine. Further tests cover the message text
 * for each code, reading nudges and loading the test pattern from the application drive.
 */
#include "printing/PrintJob.h"
#include "core/AppState.h"
#include "core/Settings.h"
#include "core/Texts.h"
#include "platform/ScriptedPrintEngine.h"
#include "printing/PrintFeedback.h"
#include "printing/PrintState.h"
#include "tests/common/TestSupport.h"

#include <QFile>
#include <QImage>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Settings group the print code reads; tests write nudges, scale and printer here to feed
// SubmitPrintJob.
const QString printingSection = QStringLiteral("..Printing");

// Feedback that records instead of drawing: every progress value in order, and how many times the
// panel was hidden and the busy cursor turned off. The caption is dropped, so no test can check
// it.
class RecordingFeedback : public PrintFeedback {
public:
    QList<int> progress;
    int panelHidden = 0;
    int cursorOff = 0;
    void ShowProgress(int percent) override { progress.append(percent); }
    void setPrintingCaption(const QString&) override {}
    void hideProgressPanel() override { ++panelHidden; }
    void BusyCursorOff() override { ++cursorOff; }
};

class PrintJobs : public ::testing::Test {
protected:
    // A 30 by 15 red image is the page handed to SubmitPrintJob; the engine keeps what it
    // receives, so equality later shows these pixels reached it. One copy and KeepPrinting false
    // give every test the same start, since some tests change both.
    PrintJobs() : image(30, 15, QImage::Format_RGB32) {
        image.fill(Qt::red);
        // Set in the constructor body, after the members exist, so the print code talks to this
        // fixture's scripted engine.
        PrintEngine::setCurrent(&engine);
        Printing().NumberOfCopies = 1;
        Printing().KeepPrinting = false;
    }
    // The destructor body runs before the members are destroyed, so the current engine is cleared
    // while the scripted engine still exists.
    ~PrintJobs() override { PrintEngine::setCurrent(nullptr); }

    bool submit() { return PrintJob::SubmitPrintJob(image, feedback); }

    TestEnvironment env;
    ScriptedPrintEngine engine;
    RecordingFeedback feedback;
    QImage image;
};

// Expects these setup calls in this order before the image is sent, then one status read per
// queued status until 100. Worked values: three copies go out as SetNumCopies 3, VNudge -2.6 is
// rounded to -3, HScale 101.5 with no VScale gives 101.5 100. Progress starts at 2 then shows 40
// and 100, and a finished job sets KeepPrinting.
TEST_F(PrintJobs, SetsUpTheJobInOrderThenSubmitsAndWaits) {
    Printing().NumberOfCopies = 3;
    WriteSetting(QStringLiteral("HNudge"), QStringLiteral("5"), printingSection);
    WriteSetting(QStringLiteral("VNudge"), QStringLiteral("-2.6"), printingSection);
    WriteSetting(QStringLiteral("Printer"), QStringLiteral("Office"), printingSection);
    WriteSetting(QStringLiteral("HScale"), QStringLiteral("101.5"), printingSection);
    engine.statuses = {40, 100};

    EXPECT_TRUE(submit());
    EXPECT_EQ(
        engine.calls,
        QStringList({"selectVersion 1", "SetTemplateType 14", "SetGrouping 1", "SetOrientation 2",
                     "SetFixup 1", "SetJobName VARNO Tessaly", "SetNumCopies 3", "SetXNudge 5",
                     "SetYNudge -3", "setDestination Office", "setScaleCorrection 101.5 100",
                     "orvPrintDreamora", "GetPrintJobStatus", "GetPrintJobStatus"}));
    ASSERT_EQ(engine.images.size(), 1u);
    EXPECT_EQ(engine.images[0], image);
    // The bar shows the status over the whole job, whatever the number of pages.
    EXPECT_EQ(feedback.progress, QList<int>({2, 40, 100}));
    EXPECT_TRUE(env.dialogs.asked.empty());
    EXPECT_GE(feedback.panelHidden, 1);
    EXPECT_TRUE(Printing().KeepPrinting);
}

// Code 11 makes the submit send again: three 11s then 0 mean four sends, no message, and a single
// status read once the engine accepts.
TEST_F(PrintJobs, ABusyPrinterIsAskedAgainUntilItAccepts) {
    engine.results = {11, 11, 11, 0};
    EXPECT_TRUE(submit());
    EXPECT_EQ(engine.count(QStringLiteral("orvPrintDreamora")), 4);
    EXPECT_EQ(engine.count(QStringLiteral("GetPrintJobStatus")), 1);
    EXPECT_TRUE(env.dialogs.asked.empty());
}

// With nothing written, the nudges go out as 0, the scale as 100 100 and the destination as an
// empty string after the call name.
TEST_F(PrintJobs, AbsentNudgesAndScaleReachTheEngineAsDefaults) {
    EXPECT_TRUE(submit());
    EXPECT_TRUE(engine.calls.contains(QStringLiteral("SetXNudge 0")));
    EXPECT_TRUE(engine.calls.contains(QStringLiteral("SetYNudge 0")));
    EXPECT_TRUE(engine.calls.contains(QStringLiteral("setScaleCorrection 100 100")));
    EXPECT_TRUE(engine.calls.contains(QStringLiteral("setDestination ")));
}

// Status values below 2 are shown as 2: statuses 0, 1, 100 give the first 2, then 2, 2 and 100.
TEST_F(PrintJobs, ProgressNeverShowsBelowTwo) {
    engine.statuses = {0, 1, 100};
    EXPECT_TRUE(submit());
    EXPECT_EQ(feedback.progress, QList<int>({2, 2, 2, 100}));
}

// Each of these codes has an empty message (see EveryCodeHasItsMessage), so the submit fails with
// no dialog and no status read, and KeepPrinting stays false.
TEST_F(PrintJobs, CodesWithoutAMessageFailSilently) {
    for (const qint32 code : {25, -1, 100}) {
        engine.results = {code};
        EXPECT_FALSE(submit()) << code;
        EXPECT_FALSE(Printing().KeepPrinting);
    }
    EXPECT_TRUE(env.dialogs.asked.empty());
    EXPECT_EQ(engine.count(QStringLiteral("GetPrintJobStatus")), 0);
}

// A code with a message shows the Error 15 line plus its text in an Ok box with an empty caption,
// the busy cursor is turned off, and no status is read.
TEST_F(PrintJobs, AnErrorCodeShowsItsMessageAndFails) {
    engine.results = {15};
    EXPECT_FALSE(submit());
    ASSERT_EQ(env.dialogs.asked.size(), 1u);
    EXPECT_EQ(
        env.dialogs.asked[0].text,
        QStringLiteral("Error 15 has occurred while printing.\r\nYour printer is out of paper."));
    EXPECT_EQ(env.dialogs.asked[0].buttons, Dialogs::Ok);
    EXPECT_TRUE(env.dialogs.asked[0].caption.isEmpty());
    EXPECT_GE(feedback.cursorOff, 1);
    EXPECT_EQ(engine.count(QStringLiteral("GetPrintJobStatus")), 0);
}

// Zero copies is refused with the message for code 1 before anything is sent to the engine.
TEST_F(PrintJobs, NoPagesIsRefusedAsInvalidArguments) {
    Printing().NumberOfCopies = 0;
    EXPECT_FALSE(submit());
    EXPECT_EQ(engine.count(QStringLiteral("orvPrintDreamora")), 0);
    EXPECT_EQ(env.dialogs.messages(), QStringList(PrintJob::PrintMessage(1)));
}

// The hook cancels during the third send while every answer is 11, so the send loop must see the
// cancel: exactly three sends, one CancelPrintJob, no message.
TEST_F(PrintJobs, CancelWhileThePrinterIsBusyEndsWithoutAMessage) {
    engine.results = {11, 11, 11, 11, 11, 11};
    engine.onCall = [this](const QString& call) {
        if (call == QLatin1String("orvPrintDreamora") && engine.count(call) == 3) {
            PrintJob::CancelPrinting();
        }
    };
    EXPECT_FALSE(submit());
    EXPECT_EQ(engine.count(QStringLiteral("orvPrintDreamora")), 3);
    EXPECT_EQ(engine.count(QStringLiteral("CancelPrintJob")), 1);
    EXPECT_TRUE(env.dialogs.asked.empty());
}

// A cancel made inside the second status read is seen at the next turn of the wait, so exactly two
// reads happen and CancelPrintJob is the last call.
TEST_F(PrintJobs, CancelWhileWaitingEndsTheWaitAtItsNextTurn) {
    engine.statuses = {10, 20, 30, 40};
    engine.onCall = [this](const QString& call) {
        if (call == QLatin1String("GetPrintJobStatus") && engine.count(call) == 2) {
            PrintJob::CancelPrinting();
        }
    };
    EXPECT_FALSE(submit());
    EXPECT_EQ(engine.count(QStringLiteral("GetPrintJobStatus")), 2);
    EXPECT_EQ(engine.calls.last(), QStringLiteral("CancelPrintJob"));
    EXPECT_TRUE(env.dialogs.asked.empty());
}

// Each read is followed by a 50 ms pause. The 5 ms timer can cancel only if the wait runs the
// event loop meanwhile; then the wait stops after its first read and the submit fails.
TEST_F(PrintJobs, TheWaitPausesBetweenReadsWithEventsRunning) {
    engine.pauseMs = 50;
    engine.statuses = {10, 20, 30, 100};
    // Fires during the first pause only if events run meanwhile.
    QTimer::singleShot(5, [] { PrintJob::CancelPrinting(); });
    EXPECT_FALSE(submit());
    EXPECT_EQ(engine.count(QStringLiteral("GetPrintJobStatus")), 1);
}

TEST_F(PrintJobs, AJobThatFailsWhileWaitedForEndsTheWaitWithItsMessage) {
    // Aborted or cancelled outside the program (16); the queue stopped meanwhile (20).
    for (const qint16 code : {16, 20}) {
        env.dialogs.asked.clear();
        // A negative status is a failure: the reads go 30 then -code, stop there and show the
        // message for that code, so 100 is never reached.
        engine.statuses = {30, static_cast<qint16>(-code), 100};
        EXPECT_FALSE(submit()) << code;
        EXPECT_EQ(env.dialogs.messages(), QStringList(PrintJob::PrintMessage(code)));
        // Drops any unread status so the next code's run reads only its own list.
        engine.statuses.clear();
    }
}

// Every message opens with the Error line holding its code; codes 3 and 4, 16 and 21 to 23, and 18
// and 19 share their texts. Codes outside 1 to 24, and 11, give an empty string, which the
// silent-failure test relies on.
TEST_F(PrintJobs, EveryCodeHasItsMessage) {
    const QString first = QStringLiteral("Error %1 has occurred while printing.\r\n");
    const QString critical =
        QStringLiteral("There has been a critical error while printing.\r\n Please "
                       "check to ensure that your printer is online and turned on.");
    const QString spooling = QStringLiteral("There was an error spooling your Picture Card.");
    const QString deleted = QStringLiteral("Your print file has been deleted.");
    const std::vector<std::pair<qint32, QString>> table = {
        {1, "Invalid arguments were passed to the Print.dll."},
        {2, "Error finding or loading image or template file."},
        {3, critical},
        {4, critical},
        {5, "The paper type or size selected in the properties \r\ndialog of your printer is the "
            "incorrect type."},
        {6, "An unknown critical error has occurred."},
        {7, "Your system is very low on memory."},
        {8, "Your system is very low on disk space."},
        {9, "There has been a critical system error."},
        {10, "The cancel button was selected."},
        {12, "The application was unable to find the file \"template.ini\"."},
        {13, "There is no printer installed."},
        {14, "Your printer is offline."},
        {15, "Your printer is out of paper."},
        {16, spooling},
        {17, "Your printer requires user intervention."},
        {18, deleted},
        {19, deleted},
        {20, "Your printer is in the paused state."},
        {21, spooling},
        {22, spooling},
        {23, spooling},
        {24, "An unknown error has occurred while printing."},
    };
    for (const auto& [code, text] : table) {
        EXPECT_EQ(PrintJob::PrintMessage(code), first.arg(code) + text) << code;
    }
    for (const qint32 code : {-1, 0, 11, 25, 1000}) {
        EXPECT_TRUE(PrintJob::PrintMessage(code).isEmpty()) << code;
    }
}

// Absent nudges read as 0 and overwrite what the caller passed (99 here); GetNudges takes the
// vertical one first. Stored text is rounded to a whole number: 3.5 reads as 4, 4x as its leading
// 4, and text with no leading number as 0.
TEST_F(PrintJobs, NudgesAreReadAsRoundedNumbers) {
    qint16 vertical = 99;
    qint16 horizontal = 99;
    PrintJob::GetNudges(vertical, horizontal);
    EXPECT_EQ(vertical, 0);
    EXPECT_EQ(horizontal, 0);

    PrintJob::SaveHNudge(-7);
    PrintJob::SaveVNudge(12);
    EXPECT_EQ(ReadSetting(QStringLiteral("HNudge"), QString(), printingSection),
              QStringLiteral("-7"));
    PrintJob::GetNudges(vertical, horizontal);
    EXPECT_EQ(vertical, 12);
    EXPECT_EQ(horizontal, -7);

    WriteSetting(QStringLiteral("HNudge"), QStringLiteral("3.5"), printingSection);
    WriteSetting(QStringLiteral("VNudge"), QStringLiteral("4x"), printingSection);
    EXPECT_EQ(PrintJob::GetHNudge(), 4);
    EXPECT_EQ(PrintJob::GetVNudge(), 4);
    WriteSetting(QStringLiteral("VNudge"), QStringLiteral("left"), printingSection);
    EXPECT_EQ(PrintJob::GetVNudge(), 0);
}

// The pattern path is the application drive joined with a backslash path. Once loaded, the path
// and image are kept, so a second call succeeds from the kept image even after the file is gone,
// with no dialog.
TEST_F(PrintJobs, TheTestPatternIsLoadedOncePerRun) {
    PrintState& state = Printing();
    // Cleared so this test starts with nothing loaded, whatever an earlier test left in the shared
    // print state.
    state.testPatternPath.clear();
    state.LeadTestImage = QImage();
    const QString drive = env.path(QStringLiteral("disc"));
    App().ApplicationDrive = drive;
    QImage pattern(20, 10, QImage::Format_RGB32);
    pattern.fill(Qt::blue);
    env.writeFile(QStringLiteral("disc/Graphics/xpicture.jpg"), QByteArray());
    ASSERT_TRUE(pattern.save(env.path(QStringLiteral("disc/Graphics/xpicture.jpg")), "JPG"));

    PrintJob::LoadTestPattern();
    EXPECT_EQ(state.LeadTestImage.size(), QSize(20, 10));
    EXPECT_EQ(state.testPatternPath, drive + QStringLiteral("\\Graphics\\xpicture.jpg"));

    QFile::remove(env.path(QStringLiteral("disc/Graphics/xpicture.jpg")));
    EXPECT_TRUE(PrintJob::LoadTestPattern());
    EXPECT_EQ(state.LeadTestImage.size(), QSize(20, 10));
    EXPECT_TRUE(env.dialogs.asked.empty());
}

// A missing or damaged test sheet names its file, and a sheet put back later is read then.
TEST_F(PrintJobs, ATestSheetThatCannotBeReadIsNamedAndTriedAgain) {
    PrintState& state = Printing();
    const QString drive = env.path(QStringLiteral("disc"));
    App().ApplicationDrive = drive;
    const QString sheet = env.path(QStringLiteral("disc/Graphics/xpicture.jpg"));
    // A null array stands for no file at all; the second is a short content that cannot be read as
    // a picture.
    const QByteArray damaged[] = {QByteArray(), QByteArray("\xff\xd8\xff\xe0 cut short")};
    for (const QByteArray& content : damaged) {
        state.testPatternPath.clear();
        state.LeadTestImage = QImage();
        env.dialogs.asked.clear();
        QFile::remove(sheet);
        // isNull rather than isEmpty tells the no-file case apart from a file written with
        // content.
        if (!content.isNull()) {
            env.writeFile(QStringLiteral("disc/Graphics/xpicture.jpg"), content);
        }
        EXPECT_FALSE(PrintJob::LoadTestPattern());
        // The message is text 1402, a CR LF, then the full sheet path.
        EXPECT_EQ(env.dialogs.messages(),
                  QStringList{Texts::at(1402) + QStringLiteral("\r\n") + sheet});
    }
    // A good file saved after the failures is read on the next call, so a failed load does not
    // stop later attempts.
    QImage pattern(20, 10, QImage::Format_RGB32);
    pattern.fill(Qt::blue);
    ASSERT_TRUE(pattern.save(sheet, "JPG"));
    EXPECT_TRUE(PrintJob::LoadTestPattern());
    EXPECT_EQ(state.LeadTestImage.size(), QSize(20, 10));
}

} // namespace
