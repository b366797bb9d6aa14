#pragma once
#include <QImage>
#include <QString>
#include <QtGlobal>

class PrintFeedback;

// The program's one gateway to the print engine: sets up a job, submits the image, retries a
// busy printer, turns the engine's result codes into messages, waits for the job while showing
// its progress, and cancels. Messages go through Dialogs, progress through feedback.
namespace PrintJob {
// True when the engine accepted the job and reported it complete; false on an error code (after
// its message), on Cancel, or on a code outside the message table (no message).
bool SubmitPrintJob(const QImage& image, PrintFeedback& feedback);
// KeepPrinting := false, then the engine's cancel.
void CancelPrinting();
// The alignment settings "HNudge" and "VNudge" in 1/32 inch, read as numbers and rounded;
// 0 when absent.
qint16 GetHNudge();
qint16 GetVNudge();
void GetNudges(qint16& vertical, qint16& horizontal);
void SaveHNudge(qint16 value);
void SaveVNudge(qint16 value);
// Loads the test sheet "xpicture.jpg" of the graphics folder into LeadTestImage, once a run.
// A sheet that cannot be read is reported with its path, tried again next time, and gives false.
bool LoadTestPattern();
// The message for an engine result code ("Error N has occurred while printing." CR LF and the
// code's text); empty for codes without a message.
QString PrintMessage(qint32 code);
} // namespace PrintJob
