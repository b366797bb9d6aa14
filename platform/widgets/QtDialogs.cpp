#include "platform/widgets/QtDialogs.h"

#include "platform/widgets/HelpViewer.h"

#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QTimer>

namespace {

QFileDialog* makeFileDialog(const FileDialogRequest& request, QFileDialog::AcceptMode mode) {
    auto* dialog = new QFileDialog(QApplication::activeWindow(), request.title,
                                   request.initialFolder, request.filter);
    // Qt's own dialog looks and behaves the same on every desktop.
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setAcceptMode(mode);
    dialog->setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                        : QFileDialog::AnyFile);
    dialog->setOption(QFileDialog::DontConfirmOverwrite, !request.confirmOverwrite);
    if (!request.defaultExtension.isEmpty()) {
        dialog->setDefaultSuffix(request.defaultExtension);
    }
    if (!request.initialName.isEmpty()) {
        dialog->selectFile(request.initialName);
    }
    return dialog;
}

QString runFileDialog(const FileDialogRequest& request, QFileDialog::AcceptMode mode) {
    QFileDialog* dialog = makeFileDialog(request, mode);
    QString chosen;
    if (dialog->exec() == QDialog::Accepted && !dialog->selectedFiles().isEmpty()) {
        chosen = dialog->selectedFiles().constFirst();
    }
    delete dialog;
    return chosen;
}

} // namespace

void QtDialogs::plainMessage(const QString& message, const QString& caption) {
    beforeDialog();
    QMessageBox::information(QApplication::activeWindow(),
                             caption.isEmpty() ? defaultCaption() : caption, message);
}

QString QtDialogs::openFile(const FileDialogRequest& request) {
    beforeDialog();
    return runFileDialog(request, QFileDialog::AcceptOpen);
}

QString QtDialogs::saveFile(const FileDialogRequest& request) {
    beforeDialog();
    return runFileDialog(request, QFileDialog::AcceptSave);
}

std::optional<QColor> QtDialogs::chooseColor(const QColor& initial) {
    beforeDialog();
    const QColor chosen = QColorDialog::getColor(initial, QApplication::activeWindow());
    if (!chosen.isValid()) {
        return std::nullopt;
    }
    return chosen;
}

void QtDialogs::showHelp(const QString& helpFile, int context) {
    HelpViewer::showTopic(helpFile, context);
}

QString QtDialogs::printerSetup(const QString& title, const QString& current) {
    QPrinter printer;
    // A destination with a "/" is a PDF file; queue names never hold one.
    const bool toFile = current.contains(QLatin1Char('/'));
    if (toFile) {
        printer.setOutputFileName(current);
    } else if (!current.isEmpty()) {
        printer.setPrinterName(current);
    }
    QPrintDialog dialog(&printer, QApplication::activeWindow());
    dialog.setWindowTitle(title);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    dialog.setOption(QAbstractPrintDialog::PrintShowPageSize, false);
    if (toFile) {
        // Qt's dialog adds its file entry, the last of the destinations, only when it shows.
        QTimer::singleShot(0, &dialog, [&dialog] {
            if (auto* destinations = dialog.findChild<QComboBox*>(QStringLiteral("printers"))) {
                destinations->setCurrentIndex(destinations->count() - 1);
            }
        });
    }
    beforeDialog();
    if (dialog.exec() != QDialog::Accepted) {
        return {};
    }
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        return QFileInfo(printer.outputFileName()).absoluteFilePath();
    }
    return printer.printerName();
}
