/*
 * Base window for every main screen: it presents screens to screen readers as windows, fixes and
 * centres the window, sets the caption and runs Load once, and turns Escape and the close button
 * into Cancel and the quit question. Unload marks a close by the program, so closeEvent skips the
 * question, which it also skips while Navigator is ending.
 */
#include "shell/Screen.h"

#include "core/Texts.h"
#include "core/Twips.h"
#include "shell/Navigator.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QScreen>

namespace {

// Screen readers announce each screen as a window of its own, as they announce a dialog.
QAccessibleInterface* windowOf(const QString&, QObject* object) {
    auto* screen = qobject_cast<Screen*>(object);
    return screen != nullptr ? new QAccessibleWidget(screen, QAccessible::Window) : nullptr;
}

void announceAsWindow(Screen* screen) {
    // The factory is installed once per process, by the first screen made.
    static const bool installed = (QAccessible::installFactory(windowOf), true);
    Q_UNUSED(installed);
    // Qt may have made the widget's interface before it was a screen.
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(screen);
    // An interface with another role is dropped so the next query goes through windowOf.
    if (made != nullptr && made->role() != QAccessible::Window) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    }
}

} // namespace

Screen::Screen(int screenId, int widthTwips, int heightTwips, int caption)
    : QWidget(nullptr, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                           Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      id(screenId), captionText(caption) {
    announceAsWindow(this);
    // Closing only hides the widget; Unload deletes it later itself.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setFixedSize(Twips::size(widthTwips, heightTwips));
    if (const QScreen* screen = QApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.left() + (area.width() - width()) / 2,
             area.top() + (area.height() - height()) / 2);
    }
}

void Screen::LoadScreen() {
    if (loaded) {
        return;
    }
    loaded = true;
    // Caption 0, as the splash screen passes, leaves the title and PrepareForm alone.
    if (captionText > 0) {
        setWindowTitle(Texts::at(captionText));
        PrepareForm(this);
    }
    Load();
}

void Screen::Unload() {
    closingByProgram = true;
    close();
    deleteLater();
}

bool Screen::QueryUnload() {
    if (!ConfirmQuit()) {
        return false;
    }
    Navigator::instance().EndProgram();
    return true;
}

void Screen::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // Escape is swallowed even while loading or busy, so it never reaches the base handler.
        if (!loading && !busy) {
            CancelRequested();
        }
        return;
    }
    QWidget::keyPressEvent(event);
}

void Screen::closeEvent(QCloseEvent* event) {
    if (closingByProgram || Navigator::instance().isEnding()) {
        event->accept();
        return;
    }
    if (QueryUnload()) {
        event->accept();
    } else {
        event->ignore();
    }
}
