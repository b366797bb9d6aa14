#pragma once

#include "card/PhotoManager.h"
#include "card/Undos.h"

#include <QString>
#include <memory>

// The editor's state while its window is loaded; every load starts from these values.
struct EditorState {
    // What a press in progress started on (miMouseDownSource).
    enum MouseDownSource : qint16 {
        NoPress = 0,
        HoleOverlay = 1,
        CardObject = 2,
        ResizeHandle = 3
    };

    // The card was just read from a file: its photo settings are read first.
    bool GetPhotoStuffFromFile = false;
    // Loading or a long operation is running; almost every handler returns at once.
    bool mbBusy = true;
    // A fatal load problem: the leave timer shows the welcome screen.
    bool mbLeaveEditor = false;
    bool mbLoadingClipArt = false;
    bool mbCancelLoading = false;
    // While set, Tab does not move the selection.
    bool mbTabLocked = false;
    bool mbMouseDown = false;
    qint16 miMouseDownSource = NoPress;
    // Where inside the pressed control the press happened, twips.
    float msngGrabX = 0;
    float msngGrabY = 0;
    // The pressed palette items whose drag is not finished; -1 none.
    qint16 miPendingOccArt = -1;
    qint16 miPendingStyleArt = -1;
    // The handle under the pointer; -1 none.
    qint16 miHoverThumb = -1;
    qint16 miPhotoLeftAtPress = 0;
    qint16 miPhotoTopAtPress = 0;
    // The browser's auto-scroll: 0 up, 1 down.
    qint16 miScrollDirection = 0;
    // The catalogue selection the editor was opened with; written back by Change Frame and
    // read by the card writer.
    QString msOccasionName;
    QString msOccasionID;
    QString msStyleName;
    QString msStyleID;
    QString msTemplate;
    Undos mUndos;
    // The undo count and the photo state when photo editing began.
    qint16 miUndoMark = 0;
    std::shared_ptr<PhotoManager> mPhotoAtEditStart;
    // The photo hole in card coordinates, twips; all 0 when the frame has no hole.
    qint32 mlHoleLeft = 0;
    qint32 mlHoleTop = 0;
    qint32 mlHoleWidth = 0;
    qint32 mlHoleHeight = 0;
};
