#pragma once

#include <QObject>
#include <QSize>
#include <array>

class AdjustBox;
class CardEditor;
class ClipArtBrowser;
class PictureButton;
class QLabel;
class QWidget;
class TaskPanel;

// The photo tools ("Edit Picture..."): brightness and contrast boxes with arrows, zoom in and
// out, quarter turns, Done and Cancel. Every change is applied to the photo at once and recorded
// for undo; Cancel returns to the photo as it was when the tools opened.
class PhotoTools : public QObject {
    Q_OBJECT
public:
    // done is the window's Done picture, which the clip-art browser shares.
    PhotoTools(CardEditor& editor, QWidget* window, TaskPanel& tasks, ClipArtBrowser& browser,
               PictureButton* done);

    void ShowPhotoTools();
    void ShowPhotoToolControls(bool visible);
    bool isOpen() const;
    // The Cancel picture is shown: Escape cancels the tools.
    bool cancelShown() const;
    bool typingInBox() const;

    void Done();
    void Cancel();
    void ZoomIn();
    void ZoomOut();
    void Turn(bool clockwise);
    // Writes value into box (0 brightness, 1 contrast); records nothing when it is the value the
    // photo already has.
    void showValue(int box, int value);

    std::array<QLabel*, 5> imgEditIcon{};
    std::array<QLabel*, 5> lblEdit{};
    std::array<AdjustBox*, 2> txtAdjust{};
    std::array<PictureButton*, 2> upButton{};
    std::array<PictureButton*, 2> downButton{};
    PictureButton* CommandZoom;
    PictureButton* CommandUnZoom;
    std::array<PictureButton*, 2> cmdRotate{};
    PictureButton* imgCancelButton;

private:
    void build(QWidget* window);
    void layOut();
    void boxChanged(int box);
    void arrow(int box, int delta);
    void zoomBy(int delta);
    // oldShown: the shown photo's size before the zoom factor changed.
    void ZoomAroundCentre(QSize oldShown);
    void ShowDoneButton();
    void ShowCancelButton();
    void recordPhotoChange();

    CardEditor& editor;
    TaskPanel& tasks;
    ClipArtBrowser& browser;
    PictureButton* imgDoneButton;
};
