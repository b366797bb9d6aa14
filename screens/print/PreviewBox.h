#pragma once

#include <QImage>
#include <QWidget>

// A white box showing the whole card snapshot stretched into the whole box.
class PreviewBox : public QWidget {
    Q_OBJECT
public:
    explicit PreviewBox(QWidget* parent);

    void setSnapshot(const QImage& snapshot);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage shown;
};
