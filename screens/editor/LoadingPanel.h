#pragma once

#include <QRect>
#include <QWidget>

class PictureButton;
class ProgressDisplay;
class QLabel;

// The editor's loading panel (picAni): a message (lblLoadingClipArt), the shared progress bar
// and the Cancel picture (imgCancel). The editor shows it while it loads, cut off above the
// Cancel picture; the clip-art browser shows it whole, so that its loading can be cancelled.
// Its place and size are kept in twips, relative to the window.
class LoadingPanel : public QWidget {
    Q_OBJECT
public:
    explicit LoadingPanel(QWidget* window);

    QLabel* lblLoadingClipArt() const { return message; }
    ProgressDisplay* progress() const { return bar; }
    PictureButton* imgCancel() const { return cancel; }

    void setMessage(const QString& text);
    // Shows the Cancel picture (button cell 52) or hides it.
    void setCancelShown(bool shown);
    // Cut: the panel ends just above the Cancel picture. Whole: the picture and a margin below
    // it show too.
    void setCutAboveCancel(bool cut);

    QRect twipsRect() const { return rectangle; }
    void placeAt(int left, int top);
    // Centres the panel in an area of the window, twips.
    void centreIn(const QRect& area);

Q_SIGNALS:
    // The Cancel picture was clicked.
    void cancelClicked();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void applyRect();

    QLabel* message;
    ProgressDisplay* bar;
    PictureButton* cancel;
    QRect rectangle;
};
