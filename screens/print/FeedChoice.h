#pragma once

#include <QObject>
#include <QVector>

class ChoiceTarget;
class QRect;
class QWidget;
class SelectionFrame;

// The paper feed choice: the three feed pictures (front, tray, top) and the red frame round the
// chosen one, laid on the wizard's window.
class FeedChoice : public QObject {
    Q_OBJECT
public:
    static constexpr int Feeds = 3;

    explicit FeedChoice(QWidget* window);

    ChoiceTarget* picture(int feed) const { return pictures[feed]; }
    SelectionFrame* frame() const { return chosenFrame; }
    // Shows the pictures in their normal looks at places (twips), none chosen.
    void showAt(const QRect (&places)[Feeds]);
    // Shows feed in its chosen look with the frame round it, the others normal.
    void choose(int feed);
    void hide();

Q_SIGNALS:
    void chosen(int feed);
    void chosenAndConfirmed(int feed);

private:
    QVector<ChoiceTarget*> pictures;
    SelectionFrame* chosenFrame;
};
