#pragma once

class CardEditor;
class Palettes;
class PhotoInsertion;

// Builds the card in the editor afresh from the model, with its progress: the photo settings of
// a card just opened, the frame's picture fitted into the card area, the frame style's clip art,
// the card's objects renumbered 1 to n in stacking order, and the photo in its hole.
class EditorLoader {
public:
    // How long the editor waits before it leaves after the user gave up waiting for the disc.
    static constexpr int LeaveAfterDiscPromptMs = 300;

    EditorLoader(CardEditor& editor, Palettes& palettes, PhotoInsertion& photos);

    // Returns -1 when the card is built, else the delay in milliseconds after which the editor
    // must leave for the welcome screen (the photo step or the disc prompt was cancelled).
    int loadCard();

private:
    // False when the user gave up waiting for the disc.
    bool loadTemplate();
    void fitCardArea();
    // False when the user gave up waiting for the disc while the photo loaded.
    bool LoadCardObjects(int start);

    CardEditor& editor;
    Palettes& palettes;
    PhotoInsertion& photos;
};
