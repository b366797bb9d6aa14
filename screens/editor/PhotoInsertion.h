#pragma once

#include <QRect>
#include <QString>
#include <functional>

class CardEditor;
class LoadingPanel;
class Screen;
class TaskPanel;

// Puts the user's photo into the frame's hole: the picture dialog, the checks, the load with its
// progress, the hole, the fit and the first composition. A chosen file is checked and decoded
// before anything of the card's photo changes, so a file that cannot be read leaves the photo,
// its settings and its undo records as they were.
class PhotoInsertion {
public:
    // leave: the application disc was not given; the editor must be left.
    PhotoInsertion(CardEditor& editor, Screen& window, TaskPanel& tasks, LoadingPanel& picAni,
                   std::function<void()> leave);

    // The task "Add/Change Picture...".
    void InsertPicture();
    // False only when the request for the application disc was cancelled. With centre the photo
    // is centred on the hole, else the stored offsets stay.
    bool LoadPhoto(const QString& path, int progressFrom, int progressTo, bool centre);
    bool IsSupportedPicture(const QString& path);

    // The picture dialog's filter: the four kinds of the disc and every format the program
    // reads.
    static QString pictureFilter();

private:
    // What a load does once the file has been decoded and before the card's photo changes;
    // false when the load must stop.
    bool loadPhoto(const QString& path, int from, int to, bool centre,
                   const std::function<void()>& beforeAdopting);
    bool templateReady();
    bool maskReady(const QString& maskPath);
    void placeLoadingDisplay();
    void showTasks();

    CardEditor& editor;
    Screen& window;
    TaskPanel& tasks;
    LoadingPanel& picAni;
    std::function<void()> leave;
};
