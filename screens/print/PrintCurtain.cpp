/*
 * A hidden child widget. cover() stretches it over its parent and raises it, it paints the shared
 * print background, and it centres the progress panel it owns while a print is running.
 */
#include "screens/print/PrintCurtain.h"

#include "screens/print/PrintArt.h"
#include "screens/print/PrintProgressPanel.h"
#include "shell/PictureButton.h"

#include <QLabel>
#include <QPainter>

PrintCurtain::PrintCurtain(QWidget* parent)
    : QWidget(parent), progressPanel(new PrintProgressPanel(this)) {
    setObjectName(QStringLiteral("Picture2"));
    hide();
}

void PrintCurtain::cover() {
    // Takes the parent's size at the time of the call; raise puts it in front of the step
    // controls.
    setGeometry(parentWidget()->rect());
    show();
    raise();
}

void PrintCurtain::startProgress(const QString& caption) {
    progressPanel->lblPrinting()->setText(caption);
    progressPanel->imgCancel()->setCell(52);
    progressPanel->imgCancel()->setCursor(Qt::ArrowCursor);
    // The panel is centred on the curtain's current size. repaint paints at once, not on a later
    // pass of the event loop.
    progressPanel->move((width() - progressPanel->width()) / 2,
                        (height() - progressPanel->height()) / 2);
    progressPanel->show();
    progressPanel->repaint();
    repaint();
}

void PrintCurtain::stopProgress() {
    progressPanel->hide();
    repaint();
}

void PrintCurtain::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(0, 0, PrintArt::background(size()));
}
