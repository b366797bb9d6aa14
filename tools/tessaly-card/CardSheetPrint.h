#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <optional>

class QImage;

// "tessaly-card print CARD (--pdf OUT | --printer QUEUE) [--copies N] [--hnudge H] [--vnudge V]":
// the card composed as it prints, laid out on sheets of card paper and printed through the print
// job gateway; returns once CUPS has completed the job. The destination's stored alignment
// applies unless a nudge is given; no setting changes.
namespace CardSheetPrint {

struct Options {
    // A queue's name, or the PDF file's absolute path.
    QString destination;
    qint16 copies = 1;
    std::optional<qint16> horizontalNudge;
    std::optional<qint16> verticalNudge;
    // True when any print option was given.
    bool given = false;
};

// Takes the print options out of arguments into options; false on a wrong value (the reason in
// *error).
bool TakeOptions(QStringList& arguments, Options& options, QString* error);
// The usage lines of the command and its options.
QString Usage();
// Prints the card; an exit code of the tool: 0 printed, 4 the print failed (the engine's message
// on standard error).
int Print(const QImage& card, const Options& options);

} // namespace CardSheetPrint
