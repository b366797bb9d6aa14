#pragma once

#include "card/CardSelection.h"
#include "screens/editor/CardEditor.h"
#include "screens/editor/EditorState.h"
#include "shell/Screen.h"

#include <QTimer>

class ArtMgr;
class ArtPlacer;
class DragController;
class LoadingPanel;
class Palettes;
class PhotoComposer;
class PhotoInsertion;
class PhotoTools;
class PictureButton;
class PrintPreparation;
class RecoveryLink;
class QLabel;
class TaskPanel;
class TextTask;
class UndoDispatch;

// The card editor: the card on its frame with its photo, clip art and text; the task buttons
// down the left, the clip-art palettes at the lower right, Delete, Undo, Help and Exit at the
// top, Save, Print and Main Menu at the bottom. It builds the controls, owns the editor's state
// and routes events; the pieces (palettes, drag, placing, selection, undo) do the work and reach
// the editor through CardEditor. Every visit loads the card afresh from the model.
class CreationScreen : public Screen, public CardEditor {
    Q_OBJECT
    Q_PROPERTY(bool GetPhotoStuffFromFile READ photoFromFile WRITE setPhotoFromFile)
public:
    CreationScreen();
    ~CreationScreen() override;

    bool photoFromFile() const { return st.GetPhotoStuffFromFile; }
    void setPhotoFromFile(bool on) { st.GetPhotoStuffFromFile = on; }

    void Display() override;
    ProgressDisplay* progressDisplay() override;

    // CardEditor
    EditorState& state() override { return st; }
    CardCanvas& canvas() override { return *LEADTemplate; }
    PhotoComposer& photo() override { return *composer; }
    void NoteChange() override;
    void SetMouseDown(int source) override;
    bool IsMouseDown() const override { return st.mbMouseDown; }
    void ShowTaskButtons(bool visible) override;
    void ReturnToTasks() override;
    void ShowMoreClipArt() override;
    void ShowFileButtons(bool visible) override;
    void SetHeading(const QString& heading) override;
    void CloseToolPanel() override;
    void PressTaskButton(int task) override;
    QString NoPictureMessage() const override;
    ArtView* SelectedArt() const override;
    void SelectArt(int index) override;
    void DeselectArt() override;
    void ShowThumbs(bool visible) override;
    void PositionThumbs() override;
    bool PointInSelectedArt(int index, double x, double y) const override;
    void DeleteSelectedArt(bool recordUndo) override;
    void BeginDrag(QWidget* source, QPoint global) override;
    void DragMove(QPoint global) override;
    void Drop(QPoint global) override;
    void DropOn(QWidget* target, QPoint twips) override;
    QWidget* DragSource() const override;
    void EndDrag() override;
    void FinishPendingPaletteDrag() override;
    void EndPaletteDrag(QWidget* source) override;
    QString ArtSourcePath(const PaletteItem& item) const override;

    // The controls, for the pieces that come with later work and for tests.
    TaskPanel& tasks() const { return *taskPanel; }
    Palettes& palettes() const { return *paletteSet; }
    LoadingPanel& loadingPanel() const { return *picAni; }
    ArtMgr& artMgr() const { return *selection; }
    PhotoInsertion& photoInsertion() const { return *insertion; }
    PhotoTools& photoTools() const { return *tools; }
    PrintPreparation& printPreparation() const { return *printer; }
    PictureButton* CommandDelete;
    PictureButton* CommandUndo;
    PictureButton* CommandHelp;
    PictureButton* CommandExit;
    PictureButton* ImageSaveButton;
    PictureButton* ImagePrintButton;
    PictureButton* ImageMainMenuButton;
    PictureButton* imgDoneButton;

protected:
    void Load() override;
    void CancelRequested() override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void buildControls();
    void loadCard();
    void leaveLater(int milliseconds);

    void taskClicked(int task);
    void photoTask(int task);
    void ShowPhotoTools();
    void changeFrame();
    void save();
    void mainMenu();
    void exitProgram();
    void undo();
    void deleteClicked();
    void tabPressed();
    // Asks to save an unsaved card; false when the user stays.
    bool settleUnsavedWork(int captionText);
    // The catalogue values the card is saved with: those of the card the editor loaded.
    CardSelection cardSelection() const;

    EditorState st;
    CardCanvas* LEADTemplate;
    TaskPanel* taskPanel;
    LoadingPanel* picAni;
    Palettes* paletteSet;
    ArtMgr* selection;
    ArtPlacer* placer;
    DragController* dragger;
    UndoDispatch* undoDispatch;
    TextTask* textTask;
    PhotoComposer* composer;
    PhotoInsertion* insertion;
    PhotoTools* tools;
    // A still picture of the whole window, shown while printing is prepared.
    QLabel* picCoverAll;
    PrintPreparation* printer;
    RecoveryLink* recoveryLink = nullptr;
    QWidget* ImageStarBar;
    QTimer tmrCtrlV;
    QPixmap backgroundPicture;
};
