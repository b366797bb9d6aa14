#pragma once

#include <functional>

class CardEditor;
class PictureObject;
class QWidget;
class Undo;

// The task "Add/Edit Text...": opens the text dialog on a new text object or on the selected
// one, puts the result on the card with its undo record, and takes an edit back. It reaches
// the editor only through CardEditor.
class TextTask {
public:
    // Shows the text dialog over owner on object; true when the user confirmed with OK.
    using TextDialog = std::function<bool(QWidget* owner, PictureObject& object)>;

    // The dialog defaults to the program's text dialog.
    TextTask(CardEditor& editor, QWidget* owner, TextDialog dialog = {});

    // selected: the index of the selected text object, or -1 for a new text.
    void AddOrEditText(int selected);
    // Undo of an edit: the text object as it was before, on top, selected.
    void restoreEdited(const Undo& record);

    // The object's bottom-right corner at the card's, its top-left corner kept on the card.
    static void PlaceAtBottomRight(PictureObject& object, int cardWidth, int cardHeight);

private:
    CardEditor& editor;
    QWidget* owner;
    TextDialog dialog;
};
