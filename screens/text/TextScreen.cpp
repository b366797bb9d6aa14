/*
 * A modal dialog where the user edits a text object's lines and picks font, size, bold and italic,
 * colour and alignment; OK writes all of it back into the object. Display calls Load, which copies
 * the object into the controls while mbFilling is set so the change handlers stay quiet, then runs
 * the dialog until OK or Cancel hides it. Three text boxes lie on top of each other, one per
 * alignment, and each wraps at the fixed TextBoxWidth. Only the box of miAlignIndex shows, and
 * switching alignment copies its text into the other two. Nearly every user handler runs through
 * HandlerGuard, and boxFont and colour hold the chosen look until BuildTextObject stores it.
 */
#include "screens/text/TextScreen.h"

#include "card/PictureObject.h"
#include "card/TextDrawing.h"
#include "core/AppState.h"
#include "core/Texts.h"
#include "core/Twips.h"
#include "platform/Dialogs.h"
#include "platform/FontSystem.h"
#include "screens/text/ColorSwatches.h"
#include "screens/text/TextArt.h"
#include "screens/text/TextFonts.h"
#include "screens/text/TextLineSplit.h"
#include "shell/BusyCursor.h"
#include "shell/ComicFont.h"
#include "shell/HandlerGuard.h"
#include "shell/PictureButton.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTextEdit>

namespace {

// Design measures, twips.
constexpr int dialogWidth = 7400;
constexpr int dialogHeight = 5900;
constexpr int boxLeft = 1050;
constexpr int boxTop = 1950;
constexpr int boxHeight = 2850;
constexpr int buttonTop = 5000;
// placeOnOwner leaves this gap between the dialog's bottom edge and its owner's bottom edge.
constexpr int ownerBottomGap = 90;
// Message box styles passed to Dialogs::current().messageBox: exclamation for size warnings,
// criticalStop for an unknown alignment code.
constexpr int exclamation = 48;
constexpr int criticalStop = 16;

// The alignment code stored for each box, and the text alignment each box shows.
constexpr std::array<qint16, 3> alignCodes{0, 6, 3};
// Indexed by box, so box 1 shows right-aligned text and box 2 centred text, matching the stored
// codes 6 and 3 in alignCodes.
constexpr std::array<Qt::Alignment::Int, 3> boxAlignments{Qt::AlignLeft, Qt::AlignRight,
                                                          Qt::AlignHCenter};
// The options from left to right show boxes 0, 2 and 1.
constexpr std::array<int, 3> optionOrder{0, 2, 1};
// Indexed by box, not by place on screen, and used as the options' accessible names.
const std::array<const char*, 3> optionNames{"Left", "Right", "Center"};

// The sizes ComboSize lists; the user may also type another size, which sizeEntered checks.
const QStringList sizes{"8",  "9",  "10", "11", "12", "14", "16", "18",
                        "20", "22", "24", "26", "28", "36", "48", "72"};

// The number a text begins with, as a typed number is read: "" and "abc" are 0.
double numericValue(const QString& text) {
    // Reads an optional sign and digits with at most one point, after leading blanks, and ignores
    // the rest: "12.5pt" gives 12.5, " -3" gives -3 and ".5" gives 0.5.
    static const QRegularExpression number(QStringLiteral(R"(^\s*([-+]?(\d+\.?\d*|\.\d+)))"));
    const QRegularExpressionMatch match = number.match(text);
    return match.hasMatch() ? match.captured(1).toDouble() : 0.0;
}

// Colours are stored as 0x00BBGGRR.
qint32 storedColour(const QColor& colour) {
    // Red 0x12, green 0x34 and blue 0x56 give 0x563412; alpha is dropped.
    return colour.red() | (colour.green() << 8) | (colour.blue() << 16);
}
QColor shownColour(qint32 stored) {
    // Reverses storedColour and ignores the top byte.
    return QColor(stored & 0xFF, (stored >> 8) & 0xFF, (stored >> 16) & 0xFF);
}

// A label in the bold dialog font, placed and sized in twips.
QLabel* label(QWidget* parent, const QString& text, const QRect& twips) {
    auto* shown = new QLabel(text, parent);
    shown->setFont(ComicFont(9, true));
    shown->setGeometry(Twips::rect(twips.x(), twips.y(), twips.width(), twips.height()));
    return shown;
}

// A picture button placed and sized in twips, with its object and accessible names set.
PictureButton* pictureButton(QWidget* parent, const QString& name, const QString& accessible,
                             const QRect& twips) {
    auto* button = new PictureButton(parent);
    button->setObjectName(name);
    button->setAccessibleName(accessible);
    button->setGeometry(Twips::rect(twips.x(), twips.y(), twips.width(), twips.height()));
    return button;
}

// The text a box shows for stored lines: a line ended with Enter ends a paragraph, a wrapped
// line runs on into the next with one blank between them.
QString joinedLines(const TextLines& lines) {
    // Counts from 1, as TextLines does. The marker is taken to be the line's last character and is
    // cut off: lines "Hi", "there" plus marker, and "end" give "Hi there", CR LF, "end".
    const QChar marker = App().LineEndMarker;
    QString text;
    for (int position = 1; position <= lines.Count(); ++position) {
        const QString& line = lines.Item(position);
        if (line.contains(marker)) {
            text += line.chopped(1) + QStringLiteral("\r\n");
        } else {
            text += line;
            // No blank is added after the last line or after a line that already ends in one, so a
            // wrapped line is never followed by two blanks.
            if (position < lines.Count() && !line.endsWith(QLatin1Char(' '))) {
                text += QLatin1Char(' ');
            }
        }
    }
    return text;
}

} // namespace

// Each control is created with the dialog as its parent, so Qt deletes it along with the dialog;
// buildControls then places and wires them.
TextScreen::TextScreen(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::MSWindowsFixedSizeDialogHint),
      ComboFont(new QComboBox(this)), ComboSize(new QComboBox(this)),
      ImageBoldButton(pictureButton(this, QStringLiteral("ImageBoldButton"), QStringLiteral("Bold"),
                                    QRect(5600, 720, 450, 450))),
      ImageItalicButton(pictureButton(this, QStringLiteral("ImageItalicButton"),
                                      QStringLiteral("Italic"), QRect(6150, 720, 450, 450))),
      ImageColorPik(pictureButton(this, QStringLiteral("ImageColorPik"), QStringLiteral("Color"),
                                  QRect(1100, 1320, 450, 450))),
      PictureColorShow(new QLabel(this)),
      PictureColorPicker(new ColorSwatches(this)), OptionJustify{},
      ImageHelpButton(pictureButton(this, QStringLiteral("ImageHelpButton"), QString(),
                                    QRect(1000, buttonTop, 1050, 630))),
      ImageOKButton(pictureButton(this, QStringLiteral("ImageOKButton"), QString(),
                                  QRect(4170, buttonTop, 1050, 630))),
      ImageCancelButton(pictureButton(this, QStringLiteral("ImageCancelButton"), QString(),
                                      QRect(5610, buttonTop, 1050, 630))),
      TextUser{} {
    buildControls();
}

void TextScreen::buildControls() {
    setObjectName(QStringLiteral("TextScreen"));
    setFixedSize(Twips::size(dialogWidth, dialogHeight));
    setModal(true);
    setWindowTitle(Texts::at(2001) + Texts::at(900));
    auto* header = label(this, Texts::at(901), QRect(300, 300, dialogWidth - 600, 330));
    header->setObjectName(QStringLiteral("LabelHeader"));
    header->setAlignment(Qt::AlignCenter);
    header->setFont(ComicFont(10, true));
    // setBuddy sends a label's shortcut key to the list beside it.
    label(this, Texts::at(902), QRect(400, 800, 700, 300))->setBuddy(ComboFont);
    label(this, Texts::at(903), QRect(3900, 800, 600, 300))->setBuddy(ComboSize);
    label(this, Texts::at(904), QRect(400, 1400, 700, 300));

    ComboFont->setObjectName(QStringLiteral("ComboFont"));
    ComboFont->setAccessibleName(QStringLiteral("Font"));
    ComboFont->setGeometry(Twips::rect(1100, 760, 2600, 360));
    ComboSize->setObjectName(QStringLiteral("ComboSize"));
    ComboSize->setAccessibleName(QStringLiteral("Size"));
    // Editable, so any size can be typed; NoInsert keeps typed sizes out of the list.
    ComboSize->setEditable(true);
    ComboSize->setInsertPolicy(QComboBox::NoInsert);
    ComboSize->lineEdit()->setAccessibleName(QStringLiteral("Size"));
    ComboSize->setGeometry(Twips::rect(4500, 760, 900, 360));
    // Wraps a handler so that it runs under HandlerGuard's program-box guard; most connections
    // below use it.
    const auto guarded = [](auto handler) {
        return [handler] { HandlerGuard::inProgramBox().run(handler); };
    };
    connect(ComboFont, &QComboBox::activated, this, guarded([this] { fontChosen(); }));
    connect(ComboSize, &QComboBox::activated, this, guarded([this] { sizeChosen(); }));
    // Enter in the size field is caught by eventFilter and checked by sizeEntered, unlike a size
    // picked from the list.
    ComboSize->lineEdit()->installEventFilter(this);
    connect(ImageBoldButton, &PictureButton::clicked, this,
            guarded([this] { styleClicked(true); }));
    connect(ImageItalicButton, &PictureButton::clicked, this,
            guarded([this] { styleClicked(false); }));

    const qreal ratio = devicePixelRatioF();
    ImageColorPik->setPictures(TextArt::resourcePicture(122, ratio),
                               TextArt::resourcePicture(121, ratio));
    connect(ImageColorPik, &PictureButton::clicked, this,
            guarded([this] { colourButtonClicked(); }));
    PictureColorShow->setObjectName(QStringLiteral("PictureColorShow"));
    PictureColorShow->setGeometry(Twips::rect(1650, 1380, 700, 330));
    PictureColorShow->setFrameStyle(QFrame::Box | QFrame::Plain);
    PictureColorShow->setAutoFillBackground(true);
    // The swatch panel starts hidden below the colour button until colourButtonClicked shows it.
    PictureColorPicker->move(Twips::point(1100, 1800));
    PictureColorPicker->hide();
    connect(PictureColorPicker, &ColorSwatches::colourChosen, this,
            [this, guarded](const QColor& chosen) {
                guarded([this, chosen] {
                    applyColour(chosen);
                    closeSwatches();
                })();
            });
    // Runs under its own named guard rather than the shared wrapper.
    connect(PictureColorPicker, &ColorSwatches::moreColorsClicked, this, [this] {
        HandlerGuard::inProgramBox(QStringLiteral("(CommandMoreColors)")).run([this] {
            moreColors();
        });
    });

    auto* alignFrame = new QWidget(this);
    alignFrame->setObjectName(QStringLiteral("PictureAlignFrame"));
    alignFrame->setGeometry(Twips::rect(3900, 1300, 2700, 520));
    alignFrame->setAutoFillBackground(true);
    alignFrame->setPalette(QPalette(QColor(193, 193, 211)));
    // place is the slot from left to right and box is the text box it selects; the names follow
    // the box, and the position follows the place.
    for (std::size_t place = 0; place < optionOrder.size(); ++place) {
        const int box = optionOrder[place];
        auto* option = new QRadioButton(alignFrame);
        option->setObjectName(QStringLiteral("OptionJustify%1").arg(box));
        option->setAccessibleName(QString::fromLatin1(optionNames[static_cast<std::size_t>(box)]));
        option->setIcon(TextArt::alignPicture(box, ratio));
        option->setIconSize(TextArt::buttonSize);
        option->setGeometry(Twips::rect(60 + static_cast<int>(place) * 880, 45, 840, 430));
        option->setAutoFillBackground(true);
        option->setPalette(QPalette(QColor(193, 190, 211)));
        // toggled also fires for the option being turned off, so only the option turned on
        // switches boxes.
        connect(option, &QRadioButton::toggled, this, [this, box, guarded](bool on) {
            if (on) {
                guarded([this, box] { optionChosen(box); })();
            }
        });
        OptionJustify[static_cast<std::size_t>(box)] = option;
    }

    for (std::size_t i = 0; i < TextUser.size(); ++i) {
        auto* box = new QTextEdit(this);
        box->setObjectName(QStringLiteral("TextUser%1").arg(i));
        box->setAccessibleName(QStringLiteral("Text"));
        box->setAcceptRichText(false);
        box->setTabChangesFocus(true);
        box->setGeometry(Twips::rect(boxLeft, boxTop, TextBoxWidth, boxHeight));
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // The box wraps at its own width whether it shows or not.
        box->setLineWrapMode(QTextEdit::FixedPixelWidth);
        // The wrap width leaves out the frame on both sides, so every box wraps its text at the
        // same usable width.
        box->setLineWrapColumnOrWidth(Twips::toPixels(TextBoxWidth) - 2 * box->frameWidth());
        QTextOption option = box->document()->defaultTextOption();
        option.setAlignment(Qt::Alignment(boxAlignments[i]));
        box->document()->setDefaultTextOption(option);
        box->hide();
        TextUser[i] = box;
    }
    // Raised after the text boxes exist, because widgets created later stack above earlier ones
    // and would cover the swatches.
    PictureColorPicker->raise();

    ImageHelpButton->setCell(0);
    ImageOKButton->setCell(1);
    ImageCancelButton->setCell(24);
    connect(ImageHelpButton, &PictureButton::clicked, this, guarded([this] { help(); }));
    connect(ImageOKButton, &PictureButton::clicked, this, guarded([this] { okClicked(); }));
    connect(ImageCancelButton, &PictureButton::clicked, this, guarded([this] { cancel(); }));
}

// hide() in okClicked or cancel ends exec, so the result is the mbDialogResult that either of them
// set.
bool TextScreen::Display(PictureObject& edited) {
    Load(edited);
    placeOnOwner();
    exec();
    // The keyboard goes back to the editor, also where no window manager hands it back.
    if (parentWidget() != nullptr) {
        parentWidget()->window()->activateWindow();
    }
    return mbDialogResult;
}

// The pointer is kept until the next Load; SplitTextLines and BuildTextObject write through it.
void TextScreen::Load(PictureObject& edited) {
    object = &edited;
    // mbFilling stays set while the controls are filled, so their handlers neither rebuild boxFont
    // nor move the focus.
    mbFilling = true;
    boldTag = false;
    italicTag = false;
    showStyleButtons();
    FillFontList();
    FillSizeList();
    // A placeholder gets a default place, a default font and colour 0, which shows as black,
    // before the dialog reads it.
    mbNewText = edited.PictureType == PictureObject::Placeholder;
    if (mbNewText) {
        edited.Top = 100;
        edited.Left = 100;
        edited.Font = std::make_shared<CardFont>();
        edited.Color = 0;
    }
    LoadTextIntoDialog();
    BusyCursorOff();
    mbFilling = false;
    // Tab runs through the three boxes in order and then to the font list; Qt's focus chain passes
    // over the hidden boxes.
    QWidget* previous = TextUser[0];
    for (QTextEdit* box : TextUser) {
        setTabOrder(previous, box);
        previous = box;
    }
    setTabOrder(previous, ComboFont);
    shownBox()->setFocus();
}

// Centres the dialog across its owner's window and puts its bottom edge ownerBottomGap above the
// owner's bottom edge. For an owner at x 100 that is 800 wide, a dialog 500 wide goes to x 250.
// Without an owner, the window system places the dialog.
void TextScreen::placeOnOwner() {
    const QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
    if (!owner) {
        return;
    }
    const QRect area = owner->geometry();
    move(area.x() + (area.width() - width()) / 2,
         area.y() + area.height() - height() - Twips::toPixels(ownerBottomGap));
}

void TextScreen::FillFontList() {
    // The installed families are read once and kept in App().FontFamilies for later dialogs.
    if (App().FontFamilies.isEmpty()) {
        App().FontFamilies = TextFonts::FontsFromRegistry();
    }
    ComboFont->clear();
    // The program's stand-ins make these names usable everywhere; a new text starts in "Arial".
    ComboFont->addItems(
        TextFonts::ListNames(App().FontFamilies + FontSystem::substitutedFamilies()));
}

void TextScreen::FillSizeList() {
    ComboSize->clear();
    ComboSize->addItems(sizes);
}

void TextScreen::LoadTextIntoDialog() {
    boldTag = object->FontBold();
    italicTag = object->FontItalic();
    showStyleButtons();
    applyColour(shownColour(object->Color));
    // Stored codes 0, 6 and 3 map to boxes 0, 1 and 2. After the message, any other code leaves
    // the box that was already in use.
    const int box = object->Align == 0 ? 0 : object->Align == 6 ? 1 : object->Align == 3 ? 2 : -1;
    if (box < 0) {
        Dialogs::current().messageBox(QStringLiteral("Unknown alignment value."), criticalStop,
                                      Texts::at(900));
    } else {
        miAlignIndex = box;
        OptionJustify[static_cast<std::size_t>(box)]->setChecked(true);
    }
    // A name missing from the list leaves the list on the first entry it got in FillFontList.
    const int listed = ComboFont->findText(object->FontName(), Qt::MatchExactly);
    if (listed >= 0) {
        ComboFont->setCurrentIndex(listed);
    }
    // The stored size is shown as text, so it need not be one of the listed sizes.
    ComboSize->setEditText(QString::number(object->ApparentFontSize));
    boxFont = object->Font ? *object->Font : CardFont{};
    // A new object, or one without lines, starts with empty boxes.
    const QString text = mbNewText || !object->Text ? QString() : joinedLines(*object->Text);
    // All three boxes get the same font and text, so a switch of alignment shows the same content.
    for (QTextEdit* each : TextUser) {
        each->setFont(TextDrawing::fontOf(boxFont, 1.0 / Twips::PerPixel));
        each->setPlainText(text);
        each->hide();
    }
    shownBox()->show();
}

// Rebuilds boxFont from the font list, the given points and both style tags, then gives that font
// to every box.
void TextScreen::applyFont(double points) {
    boxFont.Name = ComboFont->currentText();
    boxFont.Size = TextDrawing::ActualFontSize(points);
    boxFont.Bold = boldTag;
    boxFont.Italic = italicTag;
    for (QTextEdit* each : TextUser) {
        each->setFont(TextDrawing::fontOf(boxFont, 1.0 / Twips::PerPixel));
    }
}

double TextScreen::sizeValue() const {
    return numericValue(ComboSize->currentText());
}

void TextScreen::fontChosen() {
    if (!mbFilling) {
        applyFont(sizeValue());
    }
}

void TextScreen::sizeChosen() {
    if (!mbFilling) {
        applyFont(sizeValue());
    }
}

void TextScreen::sizeEntered() {
    if (mbFilling) {
        return;
    }
    const double value = sizeValue();
    // Only typed sizes are range-checked. Any size from 4 to 1638 is taken; "3", or "abc" read as
    // 0, brings the warning and leaves the font as it was.
    if (value >= 4 && value <= 1638) {
        applyFont(value);
    } else {
        Dialogs::current().messageBox(Texts::at(906), exclamation, QStringLiteral("Text Size"));
    }
}

// Only the size field's key presses are watched; every other event goes on to QDialog.
bool TextScreen::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ComboSize->lineEdit() && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Taken here, so that the list does not act on the same Enter again.
            HandlerGuard::inProgramBox().run([this] { sizeEntered(); });
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TextScreen::styleClicked(bool bold) {
    if (mbFilling) {
        return;
    }
    // Flips the chosen tag, updates its button picture and copies the tag into boxFont, so the
    // boxes show the new style at once.
    bool& tag = bold ? boldTag : italicTag;
    tag = !tag;
    showStyleButtons();
    (bold ? boxFont.Bold : boxFont.Italic) = tag;
    for (QTextEdit* each : TextUser) {
        each->setFont(TextDrawing::fontOf(boxFont, 1.0 / Twips::PerPixel));
    }
}

// Each button shows the picture of its state for both up and down, and stays toggled while its tag
// is set.
void TextScreen::showStyleButtons() {
    const qreal ratio = devicePixelRatioF();
    const QPixmap bold = TextArt::resourcePicture(boldTag ? 117 : 118, ratio);
    const QPixmap italic = TextArt::resourcePicture(italicTag ? 119 : 120, ratio);
    ImageBoldButton->setPictures(bold, bold);
    ImageItalicButton->setPictures(italic, italic);
    ImageBoldButton->setToggled(boldTag);
    ImageItalicButton->setToggled(italicTag);
}

// The colour button opens the swatch panel, or closes it when it is open.
void TextScreen::colourButtonClicked() {
    if (PictureColorPicker->isVisible()) {
        closeSwatches();
        return;
    }
    PictureColorPicker->show();
    PictureColorPicker->raise();
}

void TextScreen::closeSwatches() {
    PictureColorPicker->hide();
}

void TextScreen::applyColour(const QColor& chosen) {
    // colour is what BuildTextObject stores; the sample label and the text colour of every box
    // show it.
    colour = chosen;
    QPalette sample = PictureColorShow->palette();
    sample.setColor(QPalette::Window, chosen);
    PictureColorShow->setPalette(sample);
    for (QTextEdit* each : TextUser) {
        QPalette look = each->palette();
        look.setColor(QPalette::Text, chosen);
        each->setPalette(look);
    }
}

void TextScreen::moreColors() {
    // Cancelling the colour dialog leaves the text's colour as it was.
    if (const std::optional<QColor> chosen = Dialogs::current().chooseColor(Qt::black)) {
        applyColour(*chosen);
    }
    closeSwatches();
}

// The text is read before miAlignIndex changes, while shownBox() still returns the box the user
// typed in. The other boxes take that text and the chosen box is shown; during filling the focus
// is left alone.
void TextScreen::optionChosen(int chosen) {
    const QString text = shownBox()->toPlainText();
    for (QTextEdit* each : TextUser) {
        each->hide();
        if (each != shownBox()) {
            each->setPlainText(text);
        }
    }
    miAlignIndex = chosen;
    shownBox()->show();
    if (!mbFilling) {
        shownBox()->setFocus();
    }
}

// LongestLineOf gives a line number counted from 1, or 0 when there are no lines, in which case
// the returned line is empty.
QString TextScreen::SplitTextLines() {
    const TextLines lines =
        TextLineSplit::SplitShownText(TextLineSplit::ShownText(*shownBox()->document()));
    object->Text = std::make_shared<TextLines>(lines);
    object->LongestLine = static_cast<qint16>(TextDrawing::LongestLineOf(lines, boxFont));
    return object->LongestLine > 0 ? lines.Item(object->LongestLine) : QString();
}

// With no lines, LineHeight and every measure stay as they were. Otherwise 3 lines of height 240
// give a bitmap 720 high and an object 750 high; the width is the widest line's width without its
// line-end marker, plus 30 for the object.
void TextScreen::BuildTextObject() {
    object->Align = alignCodes[static_cast<std::size_t>(miAlignIndex)];
    object->Color = storedColour(colour);
    object->Font = std::make_shared<CardFont>(boxFont);
    object->ApparentFontSize = static_cast<float>(sizeValue());
    const QString widest = SplitTextLines();
    if (object->Text->Count() == 0) {
        return;
    }
    object->LineHeight = TextDrawing::TextHeightOf(boxFont);
    object->BitmapWidth =
        TextDrawing::TextWidthOf(boxFont, TextDrawing::StripLineEndMarker(widest));
    object->BitmapHeight = object->Text->Count() * object->LineHeight;
    object->Width = object->BitmapWidth + 30;
    object->Height = object->BitmapHeight + 30;
}

// An empty size field stops OK with a message and keeps the dialog open. Text made only of blanks
// stores an empty line list and nothing more, yet still counts as OK.
void TextScreen::okClicked() {
    if (ComboSize->currentText().isEmpty()) {
        Dialogs::current().messageBox(QStringLiteral("Please enter or choose a font size."),
                                      exclamation, QStringLiteral("OK Button"));
        return;
    }
    object->Text = std::make_shared<TextLines>();
    if (!shownBox()->toPlainText().trimmed().isEmpty()) {
        BuildTextObject();
    }
    mbDialogResult = true;
    hide();
}

void TextScreen::cancel() {
    mbDialogResult = false;
    hide();
}

// Escape and the close button come here, so cancel runs under the same guard as the Cancel button.
void TextScreen::reject() {
    HandlerGuard::inProgramBox().run([this] { cancel(); });
}

// Accepting the event lets the window close once cancel has hidden it.
void TextScreen::closeEvent(QCloseEvent* event) {
    reject();
    event->accept();
}

void TextScreen::help() {
    Dialogs::current().showHelp(App().ApplicationDrive + QStringLiteral("/Quillon.hlp"),
                                HelpContext);
}

// The background is cached and rebuilt only when it is missing or the screen's pixel ratio
// changes; setFixedSize keeps the dialog's size from changing, so size is not checked.
void TextScreen::paintEvent(QPaintEvent*) {
    const qreal ratio = devicePixelRatioF();
    if (backgroundPicture.isNull() || backgroundPicture.devicePixelRatio() != ratio) {
        backgroundPicture = TextArt::background(size(), ratio);
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, backgroundPicture);
}
