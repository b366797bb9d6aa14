/*
 * Registers with the dispatcher how each photo record is undone. Each restore writes the record's
 * remembered values back into the model's photo manager and then recomposes the photo through the
 * editor. Brightness and contrast also write the restored value into their box through showValue.
 * The fields are not laid out the same in every record: zoom and turn keep left and top in
 * PreviousValue2 and 3, while the drag record keeps top in PreviousValue1 and left in
 * PreviousValue2.
 */
#include "screens/editor/PhotoUndo.h"

#include "card/AppModel.h"
#include "card/Undo.h"
#include "screens/editor/CardEditor.h"
#include "screens/editor/PhotoComposer.h"
#include "screens/editor/UndoDispatch.h"

void registerPhotoRestores(UndoDispatch& dispatch, CardEditor& editor,
                           const std::function<void(int box, int value)>& showValue) {
    // The editor is captured by reference, so it has to outlive every restore registered here.
    const auto recompose = [&editor] { editor.photo().ApplyPhotoAdjustments(false); };
    dispatch.setRestore(Undo::BrightnessChanged, [recompose, showValue](const Undo& record) {
        Model().photoManager->Brightness = static_cast<qint16>(record.PreviousValue1);
        recompose();
        // The box is written only after the photo has been recomposed with the restored value.
        showValue(0, record.PreviousValue1);
    });
    dispatch.setRestore(Undo::ContrastChanged, [recompose, showValue](const Undo& record) {
        Model().photoManager->Contrast = static_cast<qint16>(record.PreviousValue1);
        recompose();
        showValue(1, record.PreviousValue1);
    });
    dispatch.setRestore(Undo::PhotoZoomed, [recompose](const Undo& record) {
        PhotoManager& photo = *Model().photoManager;
        photo.ZoomFactor = static_cast<qint16>(record.PreviousValue1);
        photo.ViewableBitmapLeft = static_cast<qint16>(record.PreviousValue2);
        photo.ViewableBitmapTop = static_cast<qint16>(record.PreviousValue3);
        recompose();
    });
    dispatch.setRestore(Undo::PhotoTurned, [recompose](const Undo& record) {
        PhotoManager& photo = *Model().photoManager;
        photo.RotationFactor = static_cast<qint16>(record.PreviousValue1);
        photo.ViewableBitmapLeft = static_cast<qint16>(record.PreviousValue2);
        photo.ViewableBitmapTop = static_cast<qint16>(record.PreviousValue3);
        recompose();
    });
    dispatch.setRestore(Undo::PhotoDragged, [recompose](const Undo& record) {
        PhotoManager& photo = *Model().photoManager;
        // Top comes from PreviousValue1 and left from PreviousValue2, the reverse of the zoom and
        // turn records, so the two kinds of record cannot share one restore.
        photo.ViewableBitmapTop = static_cast<qint16>(record.PreviousValue1);
        photo.ViewableBitmapLeft = static_cast<qint16>(record.PreviousValue2);
        recompose();
    });
}
