#pragma once

#include "card/PhotoManager.h"
#include "card/PrintSetup.h"

#include <QString>

// The print set-up values of a saved card, worked out without the editor: what the editor's
// Print button records for the same card once the editor has loaded it.
//  - PrintTemplateFile: templatePath (the frame's screen picture).
//  - ScreenCardWidth/Height: the card area of the frame's layout (by templateId's first two
//    characters) shortened to the screen picture's proportions, as the editor shows it; for a
//    frame of no layout the screen picture at one pixel per screen pixel (15 twips), twips.
//  - ScreenHoleWidth/Height: the bounding box of the black pixels of the frame's screen mask
//    ("t.bmp" beside the picture); 0 x 0 when there is none.
//  - ScreenPhotoWidth/Height: the photo file's upright size fitted to that hole, zoomed by the
//    card's ZoomFactor and turned by its RotationFactor, as the editor shows it; 0 x 0 when the
//    card has no photo, the frame no hole, or the photo cannot be read.
// The card area and the hole stay 0 when the screen picture cannot be read.
PrintSetup PrintSetupOf(const QString& templatePath, const QString& templateId,
                        const PhotoManager& photo);
