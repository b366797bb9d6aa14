#pragma once

#include <QObject>
#include <QString>

class PictureButton;
class QLabel;
class QWidget;

// The editor's heading and its five task buttons down the left side (CommandToDo(0..4)) with
// their captions (LabelToDo(0..4)).
class TaskPanel : public QObject {
    Q_OBJECT
public:
    static constexpr int TaskCount = 5;

    explicit TaskPanel(QWidget* window);

    PictureButton* CommandToDo(int i) const { return buttons[i]; }
    QLabel* LabelToDo(int i) const { return captions[i]; }
    QLabel* LabelHeader() const { return heading; }

    // Texts 108, 104, 105, 106, 107 and the heading 102.
    void setTexts();
    void setCaption(int i, const QString& text);
    // The heading is hidden while its text changes.
    void setHeading(const QString& text);
    void ShowTaskButtons(bool visible);
    bool tasksVisible() const;

Q_SIGNALS:
    void taskClicked(int task);

private:
    PictureButton* buttons[TaskCount];
    QLabel* captions[TaskCount];
    QLabel* heading;
};
