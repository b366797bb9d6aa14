#pragma once

#include <QWidget>

// The red frame around the chosen diagram or paper feed; clicks go through it.
class SelectionFrame : public QWidget {
    Q_OBJECT
public:
    SelectionFrame(int borderWidth, QWidget* parent);

    int borderWidth() const { return border; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int border;
};
