#include "shell/Pressable.h"

#include <QAccessibleWidget>
#include <QFocusEvent>
#include <QFocusFrame>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

namespace {

// The pictures draw no focus of their own; one frame follows whichever of them has the focus.
QPointer<QFocusFrame>& focusFrame() {
    static QPointer<QFocusFrame> frame;
    return frame;
}

bool isPlainSpace(const QEvent* event) {
    const auto* key = static_cast<const QKeyEvent*>(event);
    return key->key() == Qt::Key_Space && key->modifiers() == Qt::NoModifier &&
           !key->isAutoRepeat();
}

bool cameByKeyboard(Qt::FocusReason reason) {
    return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
           reason == Qt::ShortcutFocusReason;
}

// Rides on the widget as a child, so that it goes when the widget goes.
class PressAction : public QObject {
public:
    PressAction(QWidget* widget, QAccessible::Role role, std::function<void()> press,
                std::function<std::optional<bool>()> checked)
        : QObject(widget), role(role), press(std::move(press)), checked(std::move(checked)) {
        if (widget->focusPolicy() == Qt::NoFocus) {
            widget->setFocusPolicy(Qt::TabFocus);
        }
        widget->installEventFilter(this);
    }

    const QAccessible::Role role;
    const std::function<void()> press;
    // Empty for what is never a choice.
    const std::function<std::optional<bool>()> checked;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* widget = static_cast<QWidget*>(watched);
        switch (event->type()) {
        case QEvent::KeyPress:
            if (isPlainSpace(event)) {
                spaceDown = true;
                return true;
            }
            break;
        case QEvent::KeyRelease:
            if (isPlainSpace(event) && spaceDown) {
                spaceDown = false;
                if (widget->isEnabled()) {
                    press();
                }
                return true;
            }
            break;
        case QEvent::FocusIn:
            // Shown for the keyboard only: a frame around the first button of every screen would
            // look like a choice made for the user.
            if (!cameByKeyboard(static_cast<QFocusEvent*>(event)->reason())) {
                break;
            }
            if (focusFrame().isNull()) {
                focusFrame() = new QFocusFrame(widget);
            }
            focusFrame()->setWidget(widget);
            break;
        case QEvent::FocusOut:
            // Space let go elsewhere presses nothing here.
            spaceDown = false;
            if (!focusFrame().isNull() && focusFrame()->widget() == widget) {
                focusFrame()->setWidget(nullptr);
            }
            break;
        default:
            break;
        }
        return false;
    }

private:
    bool spaceDown = false;
};

class PressableAccessible : public QAccessibleWidget {
public:
    PressableAccessible(QWidget* widget, const PressAction& action)
        : QAccessibleWidget(widget, action.role), press(action.press), checked(action.checked) {}

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        const std::optional<bool> on = checked ? checked() : std::nullopt;
        if (on.has_value()) {
            state.checkable = true;
            state.checked = *on;
        }
        return state;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override {
        if (action == pressAction() && widget()->isEnabled()) {
            press();
        }
    }

private:
    const std::function<void()> press;
    const std::function<std::optional<bool>()> checked;
};

QAccessibleInterface* accessibleOf(const QString&, QObject* object) {
    if (!object->isWidgetType()) {
        return nullptr;
    }
    for (const QObject* child : object->children()) {
        if (const auto* action = dynamic_cast<const PressAction*>(child)) {
            return new PressableAccessible(static_cast<QWidget*>(object), *action);
        }
    }
    return nullptr;
}

} // namespace

void Pressable::expose(QWidget* widget, QAccessible::Role role, std::function<void()> press) {
    expose(widget, role, std::move(press), {});
}

void Pressable::expose(QWidget* widget, QAccessible::Role role, std::function<void()> press,
                       std::function<std::optional<bool>()> checked) {
    static const bool installed = (QAccessible::installFactory(accessibleOf), true);
    Q_UNUSED(installed);
    new PressAction(widget, role, std::move(press), std::move(checked));
    // Qt makes a widget's interface as early as the first change in its constructor; one made
    // before now would not know the press.
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(widget);
    if (dynamic_cast<PressableAccessible*>(made) == nullptr) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    }
}

void Pressable::checkedChanged(QWidget* widget) {
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent event(widget, changed);
    QAccessible::updateAccessibility(&event);
}
