#pragma once

#include <functional>

class CardEditor;
class UndoDispatch;

// The restores of the photo records: brightness, contrast, zoom, turn and move in the hole. Each
// puts the remembered values back and composes the photo again; showValue writes a restored
// brightness (box 0) or contrast (box 1) into its box.
void registerPhotoRestores(UndoDispatch& dispatch, CardEditor& editor,
                           const std::function<void(int box, int value)>& showValue);
