/*
 * Checks Pressable::expose, which gives a widget an accessible role and a single press action. The
 * action calls a callback only while the widget is enabled. The widget also gets a focus frame,
 * shown only when focus arrives by keyboard.
 */
#include "shell/Pressable.h"

#include <QAccessibleInterface>
#include <QFocusFrame>
#include <QLabel>
#include <QTest>
#include <algorithm>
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
    // A picture exposed as a button and a label exposed as a list item, each with the name set
    // above and a pointer to its own click counter.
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
        // One press counts once; after the widget is disabled, a second press leaves the count at
        // 1.
        action->doAction(QAccessibleActionInterface::pressAction());
        EXPECT_EQ(*c.clicks, 1);
        c.widget->setEnabled(false);
        action->doAction(QAccessibleActionInterface::pressAction());
        EXPECT_EQ(*c.clicks, 1);
    }

    // A widget that was not exposed keeps what Qt makes of it.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&caption)->role(), QAccessible::StaticText);
}

TEST(Pressable, ShowsItsFocusFrameOnlyWhenTheKeyboardBringsTheFocus) {
    QWidget window;
    window.resize(200, 100);
    QWidget first(&window);
    QWidget second(&window);
    first.setGeometry(10, 10, 50, 50);
    second.setGeometry(100, 10, 50, 50);
    for (QWidget* widget : {&first, &second}) {
        Pressable::expose(widget, QAccessible::Button, [] {});
    }
    window.show();
    window.activateWindow();
    // The window must be active before setFocus gives focus to its children.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // True when any QFocusFrame in the window is attached to the widget and visible.
    const auto framed = [&window](const QWidget* widget) {
        const QList<QFocusFrame*> frames = window.findChildren<QFocusFrame*>();
        return std::any_of(frames.begin(), frames.end(), [widget](const QFocusFrame* frame) {
            return frame->widget() == widget && frame->isVisible();
        });
    };

    // Focus for another reason shows no frame, Tab focus shows one, and mouse focus hides every
    // frame.
    first.setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(first.hasFocus());
    EXPECT_FALSE(framed(&first));
    second.setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(second.hasFocus());
    EXPECT_TRUE(framed(&second));
    first.setFocus(Qt::MouseFocusReason);
    EXPECT_FALSE(framed(&first));
    EXPECT_FALSE(framed(&second));
}
