/*
 * Builds the card in the editor step by step while moving the shared progress bar forward.
 * loadCard first reads a just-opened card's photo settings, then loads the frame template
 * (retrying through the disc prompt), fits the card area to the frame, loads the style's clip art,
 * and finally calls LoadCardObjects. LoadCardObjects draws each card object, rebuilds the object
 * list in stacking order, loads the photo into the hole and copies the catalogue selection into
 * EditorState. A cancelled disc prompt or a failed photo step ends the load early; loadCard then
 * returns a delay for leaving the editor.
 */
#include "screens/editor/EditorLoader.h"

#include "card/AppModel.h"
#include "card/CardReader.h"
#include "card/FrameLayout.h"
#include "core/AppState.h"
#include "core/Media.h"
#include "core/WaitForImage.h"
#include "platform/Dialogs.h"
#include "screens/editor/ArtView.h"
#include "screens/editor/CardCanvas.h"
#include "screens/editor/CardEditor.h"
#include "screens/editor/EditorState.h"
#include "screens/editor/HoleOverlay.h"
#include "screens/editor/Palettes.h"
#include "screens/editor/PhotoInsertion.h"
#include "screens/editor/StylePalette.h"
#include "shell/BusyCursor.h"
#include "shell/Navigator.h"

#include <QCoreApplication>
#include <cmath>

namespace {

// The delay in milliseconds that loadCard returns when reading a just-opened card's photo settings
// fails.
constexpr int leaveAfterPhotoStep = 2;

} // namespace

EditorLoader::EditorLoader(CardEditor& editor, Palettes& palettes, PhotoInsertion& photos)
    : editor(editor), palettes(palettes), photos(photos) {}

int EditorLoader::loadCard() {
    EditorState& st = editor.state();
    // The photo settings are read only for a card opened from a named file. When reading fails,
    // the function returns before the flag is cleared below.
    if (st.GetPhotoStuffFromFile && !App().CurrentCardFile.isEmpty() && !ReadCardPhoto()) {
        return leaveAfterPhotoStep;
    }
    BusyCursorOn();
    // The flag is cleared so that a later rebuild in the same session does not read the photo
    // settings from the file again.
    st.GetPhotoStuffFromFile = false;
    const PhotoManager& photo = *Model().photoManager;
    // An empty card has few steps; they are spread over the bar.
    const int k = !photo.PhotoInProcess.isEmpty() || Model().pictureObjects->Count() > 0 ? 1 : 4;
    if (!loadTemplate()) {
        return LeaveAfterDiscPromptMs;
    }
    ShowProgress(10 * k);
    // Lets the progress bar repaint before fitting the card area and loading the style art, which
    // take time.
    QCoreApplication::processEvents();
    fitCardArea();

    // The art offset is reset before the style's clip art loads.
    Model().dataManager->setTotalArtOffset(0);
    ShowProgress(15 * k);
    palettes.styles().LoadStyleArt();
    ShowProgress(24 * k);
    if (!LoadCardObjects(24 * k)) {
        return LeaveAfterDiscPromptMs;
    }
    ShowProgress(98);
    return -1;
}

// Points the frame's imaging control at the template and waits for the picture. An ImagingError is
// turned into its error number, so LoadWithDiscPrompt gets a number on both paths. The result is
// LoadWithDiscPrompt's, which is false when the user stops waiting for the disc.
bool EditorLoader::loadTemplate() {
    ImagingControl& frame = editor.canvas().control();
    const QString path = Model().dataManager->TheTemplatePath();
    return LoadWithDiscPrompt([&] {
        try {
            frame.setBitmapDataPath(path);
            return WaitForImage(frame);
        } catch (const ImagingError& failure) {
            return failure.number();
        }
    });
}

void EditorLoader::fitCardArea() {
    CardCanvas& card = editor.canvas();
    ImagingControl& frame = card.control();
    // A template with no width or height is cleared and reported to the user. The card area then
    // keeps its old size, and loadCard goes on loading.
    if (frame.BitmapWidth() == 0 || frame.BitmapHeight() == 0) {
        frame.setBitmapDataPath(QString());
        Dialogs::current().messageBox(QStringLiteral("Can't load template"), Dialogs::Ok,
                                      QString());
        return;
    }
    card.setTwipsRect(FrameLayout::fittedCardArea(
        card.twipsRect(), QSize(frame.BitmapWidth(), frame.BitmapHeight())));
}

bool EditorLoader::LoadCardObjects(int start) {
    CardCanvas& card = editor.canvas();
    const PhotoManager& photo = *Model().photoManager;
    // Without a photo, the objects take the bar up to 98. With a photo, they get only ten points,
    // and the photo gets the rest of the bar up to 98.
    const int end = photo.PhotoInProcess.isEmpty() ? 98 : start + 10;
    const std::shared_ptr<PictureObjects> old = Model().pictureObjects;
    // Halves go to the even number.
    const int step =
        static_cast<int>(std::nearbyint(double(end - start) / std::max(old->Count(), 1)));
    auto renumbered = std::make_shared<PictureObjects>();
    int progress = start;
    int n = 0;
    for (const PictureObjects::Pointer& object : *old) {
        ++n;
        // The minimum keeps a rounded-up step from passing the end. Example: start 24, end 34 and
        // six objects give step round(10/6) = 2, so progress runs 26, 28, 30, 32, 34 and then 34
        // again instead of 36.
        progress = std::min(progress + step, end);
        ShowProgress(progress);
        card.RepaintArt(card.ShowCardObject(*object, n));
        // Each object is appended to the new list in the order it is drawn, so the new list's
        // numbering 1 to n follows the stacking order. The model switches to this list only after
        // every object is shown.
        renumbered->AddClass(object);
    }
    Model().pictureObjects = renumbered;

    // The photo's share of the bar starts where the objects stopped and ends at 98.
    if (!photos.LoadPhoto(photo.PhotoInProcess, progress, 98, false)) {
        return false;
    }
    // The hole overlay is visible only when there is a photo.
    card.lblInvisible()->setVisible(!photo.PhotoInProcess.isEmpty());
    EditorState& st = editor.state();
    DataManager& catalogue = *Model().dataManager;
    // Records the catalogue selection that the card was built with; the template number is stored
    // as a decimal string.
    st.msOccasionID = catalogue.CurrentOccasionID();
    st.msStyleID = catalogue.CurrentStyleID();
    st.msTemplate = QString::number(catalogue.TheTemplate());
    return true;
}
