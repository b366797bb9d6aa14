#pragma once

#include <QColor>
#include <QWidget>
#include <array>

class PictureButton;
class QPushButton;

// The colour panel of the text dialog (PictureColorPicker): 16 swatches in a 4 x 4 grid and
// "More Colors" under them.
class ColorSwatches : public QWidget {
    Q_OBJECT
public:
    static constexpr int Count = 16;
    // Each swatch's colour and the name screen readers say for it.
    struct Swatch {
        QColor colour;
        const char* name;
    };
    static const std::array<Swatch, Count>& swatches();

    explicit ColorSwatches(QWidget* dialog);

    PictureButton* swatch(int i) const { return buttons[static_cast<std::size_t>(i)]; }
    QPushButton* moreColors() const { return CommandMoreColors; }

Q_SIGNALS:
    void colourChosen(const QColor& colour);
    void moreColorsClicked();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::array<PictureButton*, Count> buttons;
    QPushButton* CommandMoreColors;
};
