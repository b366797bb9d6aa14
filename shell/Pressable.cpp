#include "shell/Pressable.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace {

// Rides on the widget as a child, so that it goes when the widget goes.
class PressAction : public QObject {
public:
    PressAction(QWidget* widget, QAccessible::Role role, std::function<void()> press)
        : QObject(widget), role(role), press(std::move(press)) {}

    const QAccessible::Role role;
    const std::function<void()> press;
};

class PressableAccessible : public QAccessibleWidget {
public:
    PressableAccessible(QWidget* widget, const PressAction& action)
        : QAccessibleWidget(widget, action.role), press(action.press) {}

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override {
        if (action == pressAction() && widget()->isEnabled()) {
            press();
        }
    }

private:
    const std::function<void()> press;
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
    static const bool installed = (QAccessible::installFactory(accessibleOf), true);
    Q_UNUSED(installed);
    new PressAction(widget, role, std::move(press));
    // Qt makes a widget's interface as early as the first change in its constructor; one made
    // before now would not know the press.
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(widget);
    if (dynamic_cast<PressableAccessible*>(made) == nullptr) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    }
}
