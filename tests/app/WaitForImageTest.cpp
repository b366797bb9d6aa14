/*
 * Tests WaitForImage against an ImagingControl under the test clock that TestEnvironment provides.
 * WaitForImage must return 0 at once when a picture is loaded, wait about five seconds when none
 * arrives, and return the control's error number after a failed load. It must also end soon after
 * a picture appears during the wait. The clock records pauses and elapsed time, and its onPause
 * hook lets a test change the control mid-wait.
 */
#include "core/WaitForImage.h"

#include "platform/ImagingControl.h"
#include "tests/common/TestSupport.h"

#include <QImage>
#include <gtest/gtest.h>

TEST(WaitForImageTest, APictureThatIsThereEndsTheWaitAtOnce) {
    TestEnvironment env;
    QImage picture(8, 4, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    const QString file = env.path(QStringLiteral("frame.bmp"));
    ASSERT_TRUE(picture.save(file, "BMP"));
    ImagingControl control;
    control.setBitmapDataPath(file);

    EXPECT_EQ(WaitForImage(control), 0);
    // No pause at all, so a loaded picture costs no waiting.
    EXPECT_EQ(env.clock.pauses, 0);
}

TEST(WaitForImageTest, APictureThatNeverArrivesIsWaitedForFiveSeconds) {
    TestEnvironment env;
    ImagingControl control;

    EXPECT_EQ(WaitForImage(control), 0);
    EXPECT_GE(env.clock.elapsedMs(), 5000);
    // The 5100 ms bound fails a wait that runs well past five seconds.
    EXPECT_LT(env.clock.elapsedMs(), 5100);
}

TEST(WaitForImageTest, AFailedLoadIsReportedByItsErrorNumber) {
    TestEnvironment env;
    ImagingControl control;
    // The failed load throws, yet the control keeps the error number that WaitForImage then
    // returns.
    EXPECT_THROW(control.setBitmapDataPath(env.path(QStringLiteral("missing.bmp"))), ImagingError);

    EXPECT_EQ(WaitForImage(control), ImagingError::FileNotFound);
}

TEST(WaitForImageTest, APictureArrivingDuringTheWaitEndsIt) {
    TestEnvironment env;
    ImagingControl control;
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    env.clock.onPause = [&](qint64 now) {
        // The zero-height check sets the picture only once, at the first pause at or after 1000
        // ms, so the wait must end within the following 100 ms.
        if (now >= 1000 && control.BitmapHeight() == 0) {
            control.setImage(picture);
        }
    };

    EXPECT_EQ(WaitForImage(control), 0);
    EXPECT_GE(env.clock.elapsedMs(), 1000);
    EXPECT_LT(env.clock.elapsedMs(), 1100);
}
