#pragma once

#include "card/CardFont.h"

#include <QColor>
#include <QDialog>
#include <QPixmap>
#include <array>

class ColorSwatches;
class PictureButton;
class PictureObject;
class QComboBox;
class QLabel;
class QRadioButton;
class QTextEdit;

// The text dialog: the user types a text object's lines and chooses their font, size, bold
// and italic, colour and alignment. Three text boxes lie at one place, aligned left, right and
// centred; the one of the chosen alignment shows. OK stores the text in the object as the box
// shows it, wrapped line for line.
class TextScreen : public QDialog {
    Q_OBJECT
public:
    static constexpr int HelpContext = 131176;
    // The text box's width, twips: a card's lines break where they break in it.
    static constexpr int TextBoxWidth = 5295;

    explicit TextScreen(QWidget* owner);

    // Fills the dialog from object and shows it modally over its owner; true when the user
    // confirmed with OK. A new object (a placeholder) gets the default place, font and colour.
    bool Display(PictureObject& object);
    // Everything Display does before showing the dialog.
    void Load(PictureObject& object);
    bool result() const { return mbDialogResult; }

    // The box in use: 0 left-aligned, 1 right-aligned, 2 centred.
    int alignIndex() const { return miAlignIndex; }
    QTextEdit* shownBox() const { return TextUser[static_cast<std::size_t>(miAlignIndex)]; }
    // The box of every alignment.
    QTextEdit* box(int i) const { return TextUser[static_cast<std::size_t>(i)]; }
    QColor textColour() const { return colour; }
    bool boldOn() const { return boldTag; }
    bool italicOn() const { return italicTag; }

    // Stores the shown box's lines in the object, as wrapped there, with the number of its
    // widest line; returns that line.
    QString SplitTextLines();
    // Fills the object from the dialog: alignment, colour, font, lines and their measures.
    void BuildTextObject();

    QComboBox* ComboFont;
    QComboBox* ComboSize;
    PictureButton* ImageBoldButton;
    PictureButton* ImageItalicButton;
    PictureButton* ImageColorPik;
    QLabel* PictureColorShow;
    ColorSwatches* PictureColorPicker;
    // By box: 0 left, 1 right, 2 centred.
    std::array<QRadioButton*, 3> OptionJustify;
    PictureButton* ImageHelpButton;
    PictureButton* ImageOKButton;
    PictureButton* ImageCancelButton;

public Q_SLOTS:
    void reject() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void FillFontList();
    void FillSizeList();
    void LoadTextIntoDialog();
    void placeOnOwner();

    void fontChosen();
    void sizeChosen();
    void sizeEntered();
    void styleClicked(bool bold);
    void showStyleButtons();
    void colourButtonClicked();
    void closeSwatches();
    void applyColour(const QColor& chosen);
    void moreColors();
    void optionChosen(int box);
    void okClicked();
    void cancel();
    void help();
    // The font every box shows, from the controls' state at the given size.
    void applyFont(double points);
    double sizeValue() const;

    PictureObject* object = nullptr;
    bool mbNewText = false;
    int miAlignIndex = 0;
    bool mbFilling = false;
    bool mbDialogResult = false;
    bool boldTag = false;
    bool italicTag = false;
    QColor colour;
    CardFont boxFont;
    std::array<QTextEdit*, 3> TextUser;
    QPixmap backgroundPicture;
};
