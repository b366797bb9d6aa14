#pragma once

#include <QtGlobal>
#include <functional>
#include <map>

class CardEditor;
class Undo;

// The Undo button: takes the newest record of the editor's history back. Each kind of change
// has its restore, registered by the piece that records that kind; the card's object changes
// (added, moved or resized, deleted) are restored here. A record of a kind without a restore is
// dropped without effect.
class UndoDispatch {
public:
    using Restore = std::function<void(const Undo& record)>;

    explicit UndoDispatch(CardEditor& editor);

    // Restores the records of action code action (replacing any restore it had).
    void setRestore(qint32 action, Restore restore);

    // The click on CommandUndo; ignored while the editor is busy.
    void CommandUndoClick();

private:
    void restoreAdded(const Undo& record);
    void restoreMoved(const Undo& record);
    void restoreDeleted(const Undo& record);

    CardEditor& editor;
    std::map<qint32, Restore> restores;
};
