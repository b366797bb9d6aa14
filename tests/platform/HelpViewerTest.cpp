#include "platform/widgets/HelpViewer.h"
#include "tests/common/AccessibleControls.h"
#include "tests/common/TestSupport.h"

#include <QApplication>
#include <QListWidget>
#include <QPointer>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

TEST(HelpViewerTest, ScreenReadersAndTheKeyboardReachTheTopicsAndEscapeCloses) {
    TestEnvironment env;
    const QString help =
        env.writeFile(QStringLiteral("Quillon.hlp"), "=== 100 Starting\nHello.\n\n"
                                                     "=== 200 Printing\nThree cards a sheet.\n");
    HelpViewer::showTopic(help, 200);
    QPointer<HelpViewer> viewer = HelpViewer::instance();
    ASSERT_FALSE(viewer.isNull());
    EXPECT_THAT(accessibilityProblems(viewer), ::testing::IsEmpty());
    EXPECT_THAT(accessibleControls(viewer),
                ::testing::IsSupersetOf(
                    {AccessibleControl{QStringLiteral("Topics"), QAccessible::List},
                     AccessibleControl{QStringLiteral("Printing"), QAccessible::ListItem},
                     AccessibleControl{QStringLiteral("Topic text"), QAccessible::StaticText}}));
    EXPECT_EQ(tabChain(viewer),
              QStringList({QStringLiteral("Topics"), QStringLiteral("Topic text")}));

    // The list's Up key turns to the topic before.
    viewer->findChild<QListWidget*>()->setFocus(Qt::TabFocusReason);
    typeKey(viewer, Qt::Key_Up);
    EXPECT_EQ(viewer->currentContext(), 100);

    typeKey(viewer, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(viewer.isNull());
}
