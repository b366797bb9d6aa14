/*
 * Tests how printing alignment is kept per destination: ChoosePrinter stores the chosen printer
 * and switches the nudges, paper feed and scale that PrintJob and PrinterAlignment read, each
 * destination keeping its own values under a Printers subgroup of the printing settings. File
 * paths share one entry named Print to File. The tests also cover the printer setup dialog,
 * reading another destination's alignment without switching to it, taking over values stored
 * before printers had their own, and the limits on the scale.
 */
#include "printing/PrinterAlignment.h"
#include "core/Settings.h"
#include "printing/PrintJob.h"
#include "tests/common/TestSupport.h"

#include <gtest/gtest.h>

namespace {

const QString printingSection = QStringLiteral("..Printing");

// Returns the word absent for a missing setting, so missing and empty values can be told apart.
QString setting(const QString& name, const QString& section = printingSection) {
    return ReadSetting(name, QStringLiteral("absent"), section);
}

class PrinterAlignments : public ::testing::Test {
protected:
    TestEnvironment env;
};

// The printer dialog answers a file path first, then an empty string treated as a cancel, which
// leaves the stored printer as it was. Each dialog opens with the stored destination as its
// caption.
TEST_F(PrinterAlignments, PrinterSetupStartsOnTheRememberedDestinationAndKeepsTheChoice) {
    const QString printing = QStringLiteral("..Printing");
    WriteSetting(QStringLiteral("Printer"), QStringLiteral("Office"), printing);
    env.dialogs.printerAnswers = {QStringLiteral("/home/ann/cards.pdf"), QString()};
    EXPECT_FALSE(PrinterAlignment::DisplayPrint());
    ASSERT_EQ(env.dialogs.asked.size(), 1u);
    EXPECT_EQ(env.dialogs.asked[0].kind, QStringLiteral("printer"));
    EXPECT_EQ(env.dialogs.asked[0].text, QStringLiteral("Printer Setup"));
    EXPECT_EQ(env.dialogs.asked[0].caption, QStringLiteral("Office"));
    EXPECT_EQ(ReadSetting(QStringLiteral("Printer"), QString(), printing),
              QStringLiteral("/home/ann/cards.pdf"));

    // Cancelled: the destination stays.
    EXPECT_FALSE(PrinterAlignment::DisplayPrint());
    EXPECT_EQ(env.dialogs.asked[1].caption, QStringLiteral("/home/ann/cards.pdf"));
    EXPECT_EQ(ReadSetting(QStringLiteral("Printer"), QString(), printing),
              QStringLiteral("/home/ann/cards.pdf"));
}

// Saves made after ChoosePrinter land under that printer's group, as the HNudge check shows. A
// fresh destination reads nudge 0, scale 100 and Printer Type -1; back on Office the values 3, -2,
// type 1 and scales 101.5 and 99 return.
TEST_F(PrinterAlignments, EachPrinterBringsBackItsOwnAlignment) {
    PrinterAlignment::ChoosePrinter(QStringLiteral("Office"));
    PrintJob::SaveHNudge(3);
    PrintJob::SaveVNudge(-2);
    PrinterAlignment::SavePaperFeed(1);
    PrinterAlignment::SaveScale(101.5, 99.0);
    EXPECT_EQ(
        setting(QStringLiteral("HNudge"), printingSection + QStringLiteral("/Printers/Office")),
        QStringLiteral("3"));

    // A printer never aligned starts from nothing.
    PrinterAlignment::ChoosePrinter(QStringLiteral("/home/ann/cards.pdf"));
    EXPECT_EQ(setting(QStringLiteral("Printer")), QStringLiteral("/home/ann/cards.pdf"));
    EXPECT_EQ(PrintJob::GetHNudge(), 0);
    EXPECT_EQ(setting(QStringLiteral("Printer Type")), QStringLiteral("-1"));
    EXPECT_EQ(PrinterAlignment::GetHScale(), 100.0);
    PrintJob::SaveVNudge(7);
    EXPECT_EQ(setting(QStringLiteral("VNudge"),
                      printingSection + QStringLiteral("/Printers/Print to File")),
              QStringLiteral("7"));

    PrinterAlignment::ChoosePrinter(QStringLiteral("Office"));
    EXPECT_EQ(PrintJob::GetHNudge(), 3);
    EXPECT_EQ(PrintJob::GetVNudge(), -2);
    EXPECT_EQ(setting(QStringLiteral("Printer Type")), QStringLiteral("1"));
    EXPECT_EQ(PrinterAlignment::GetHScale(), 101.5);
    EXPECT_EQ(PrinterAlignment::GetVScale(), 99.0);

    // Another file is the same destination for alignment.
    PrinterAlignment::ChoosePrinter(QStringLiteral("/tmp/other.pdf"));
    // A second file after the first still reads the 7 saved under Print to File, since file paths
    // map there.
    PrinterAlignment::ChoosePrinter(QStringLiteral("/tmp/third.pdf"));
    EXPECT_EQ(PrintJob::GetVNudge(), 7);
}

// AlignmentOf reads a named destination's values without choosing it: Office has only its HNudge
// and scales, Studio only its VNudge, and a never-used file gives zeros.
TEST_F(PrinterAlignments, ADestinationPrintsWithItsOwnAlignment) {
    PrinterAlignment::ChoosePrinter(QStringLiteral("Office"));
    PrintJob::SaveHNudge(4);
    PrinterAlignment::SaveScale(102.0, 98.5);
    PrinterAlignment::ChoosePrinter(QStringLiteral("Studio"));
    PrintJob::SaveVNudge(-6);

    const PrinterAlignment::Alignment office =
        PrinterAlignment::AlignmentOf(QStringLiteral("Office"));
    EXPECT_EQ(office.horizontalNudge, 4);
    EXPECT_EQ(office.verticalNudge, 0);
    EXPECT_EQ(office.horizontalScale, 102.0);
    EXPECT_EQ(office.verticalScale, 98.5);
    const PrinterAlignment::Alignment studio =
        PrinterAlignment::AlignmentOf(QStringLiteral("Studio"));
    EXPECT_EQ(studio.horizontalNudge, 0);
    EXPECT_EQ(studio.verticalNudge, -6);
    EXPECT_EQ(studio.horizontalScale, 100.0);
    const PrinterAlignment::Alignment never =
        PrinterAlignment::AlignmentOf(QStringLiteral("/tmp/a.pdf"));
    EXPECT_EQ(never.horizontalNudge, 0);
    EXPECT_EQ(never.verticalNudge, 0);
}

// An HNudge stored straight in the printing group while Office is the printer belongs to Office:
// Studio starts at 0 and Office gets 5 back.
TEST_F(PrinterAlignments, AlignmentKeptBeforePrintersHadTheirOwnIsNotLost) {
    WriteSetting(QStringLiteral("Printer"), QStringLiteral("Office"), printingSection);
    WriteSetting(QStringLiteral("HNudge"), QStringLiteral("5"), printingSection);
    PrinterAlignment::ChoosePrinter(QStringLiteral("Studio"));
    EXPECT_EQ(PrintJob::GetHNudge(), 0);
    PrinterAlignment::ChoosePrinter(QStringLiteral("Office"));
    EXPECT_EQ(PrintJob::GetHNudge(), 5);
}

// The scale is held within 95 to 105 and rounded to one decimal: 104.96 reads 105.0, 120 is held
// at 105, 90 at 95, 99.94 becomes 99.9, and empty or non-numeric text gives 100.
TEST_F(PrinterAlignments, TheScaleCorrectionStaysWithinItsRange) {
    struct Case {
        const char* stored;
        double read;
    };
    for (const Case& test : {Case{"", 100.0}, Case{"104.96", 105.0}, Case{"120", 105.0},
                             Case{"90", 95.0}, Case{"99.94", 99.9}, Case{"wide", 100.0}}) {
        WriteSetting(QStringLiteral("HScale"), QString::fromLatin1(test.stored), printingSection);
        EXPECT_DOUBLE_EQ(PrinterAlignment::GetHScale(), test.read) << test.stored;
    }
}

// A stored file path alone is enough for AnyDestination to report true.
TEST_F(PrinterAlignments, AFileDestinationCountsAsSomewhereToPrint) {
    WriteSetting(QStringLiteral("Printer"), QStringLiteral("/home/ann/cards.pdf"), printingSection);
    EXPECT_TRUE(PrinterAlignment::AnyDestination());
}

} // namespace
