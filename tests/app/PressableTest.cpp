#include "shell/Pressable.h"

#include <QAccessibleInterface>
#include <QLabel>
#include <gtest/gtest.h>

TEST(Pressable, TakesItsRoleAndPressesOnlyWhileEnabled) {
    QWidget window;
    QWidget picture(&window);
    QLabel row(QStringLiteral("Balloons"), &window);
    QLabel caption(QStringLiteral("Styles"), &window);
    int pictureClicks = 0;
    int rowClicks = 0;
    Pressable::expose(&picture, QAccessible::Button, [&pictureClicks] { ++pictureClicks; });
    Pressable::expose(&row, QAccessible::ListItem, [&rowClicks] { ++rowClicks; });
    picture.setAccessibleName(QStringLiteral("Frame 2"));
    row.setAccessibleName(row.text());

    struct Case {
        QWidget* widget;
        QAccessible::Role role;
        const char* name;
        const int* clicks;
    };
    const Case cases[] = {{&picture, QAccessible::Button, "Frame 2", &pictureClicks},
                          {&row, QAccessible::ListItem, "Balloons", &rowClicks}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(c.widget);
        ASSERT_NE(accessible, nullptr);
        EXPECT_EQ(accessible->role(), c.role);
        EXPECT_EQ(accessible->text(QAccessible::Name), QString::fromUtf8(c.name));
        QAccessibleActionInterface* action = accessible->actionInterface();
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
        action->doAction(QAccessibleActionInterface::pressAction());
        EXPECT_EQ(*c.clicks, 1);
        c.widget->setEnabled(false);
        action->doAction(QAccessibleActionInterface::pressAction());
        EXPECT_EQ(*c.clicks, 1);
    }

    // A widget that was not exposed keeps what Qt makes of it.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&caption)->role(), QAccessible::StaticText);
}
