// A run killed while its card had unsaved changes: the next start offers the card back. The
// driver (tests/tools/RecoveryDriver.cpp) runs the program's start-up, splash and editor with
// scripted answers, because the program itself takes no input from the test under offscreen.
#include "core/Texts.h"
#include "platform/Dialogs.h"
#include "tests/common/TestSupport.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>
#include <QUuid>
#include <gtest/gtest.h>

namespace {

class CrashRecovery : public ::testing::Test {
protected:
    // Home, state, runtime and registry paths all point into the test's own folder. A fresh
    // instance name keeps the single-instance claim from meeting any other run.
    void SetUp() override {
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("HOME"), env.folder.path());
        environment.insert(QStringLiteral("XDG_STATE_HOME"), env.path(QStringLiteral("state")));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), env.folder.path());
        environment.insert(QStringLiteral("TESSALY_REGISTRY"),
                           env.path(QStringLiteral("registry.json")));
        environment.insert(QStringLiteral("TESSALY_INSTANCE_NAME"),
                           QStringLiteral("tessaly-recovery-") +
                               QUuid::createUuid().toString(QUuid::Id128));
        // The recovery copy of the edited card is expected here; its presence marks a run that did
        // not end normally.
        copy = env.path(QStringLiteral("state/tessaly/recovered-card.ocd"));
    }

    void start(QProcess& driver, const QStringList& arguments) const {
        driver.setProcessEnvironment(environment);
        driver.start(QStringLiteral(TESSALY_BIN_DIR "/recovery-driver"), arguments);
        ASSERT_TRUE(driver.waitForStarted(10000));
    }

    // A disc sample card with its photo where this build's disc has it, and adjustments of its own.
    QString card() const {
        QFile sample(BuiltDiscFolder() + QStringLiteral("/SamplePictureCards/Best Dad.ocd"));
        EXPECT_TRUE(sample.open(QIODevice::ReadOnly));
        // The photo line is pointed at the built disc's picture, and brightness and rotation
        // change from 1 and 0 to -4 and 90. The recovered values checked below can then only come
        // from this card. The search texts use the sample's exact spacing.
        QString text = QString::fromUtf8(sample.readAll());
        const qsizetype photoAt = text.indexOf(QStringLiteral("Photo = "));
        const qsizetype photoEnd = text.indexOf(QStringLiteral("\r\n"), photoAt);
        text.replace(photoAt, photoEnd - photoAt,
                     QStringLiteral("Photo = ") + BuiltDiscFolder() +
                         QStringLiteral("/SamplePictures/Puppy.jpg"));
        text.replace(QStringLiteral("Brightness =  1"), QStringLiteral("Brightness = -4"));
        text.replace(QStringLiteral("Rotation =  0"), QStringLiteral("Rotation =  90"));
        return env.writeFile(QStringLiteral("cards/dad.ocd"), text.toUtf8());
    }

    TestEnvironment env;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    QString copy;
};

TEST_F(CrashRecovery, AKilledRunsCardComesBackAsItWasUnsaved) {
    const QString path = card();
    QProcess editing;
    start(editing, {QStringLiteral("edit"), path});
    // The driver prints a line once the card has changed; if that does not happen within 60
    // seconds, its standard error is shown.
    ASSERT_TRUE(QTest::qWaitFor([&] { return editing.canReadLine(); }, 60000))
        << editing.readAllStandardError().toStdString();
    EXPECT_EQ(editing.readLine().trimmed(), QByteArray("changed"));
    // The kill waits for the recovery copy, otherwise the next start would have nothing to offer.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(copy); }, 10000));
    editing.kill();
    ASSERT_TRUE(editing.waitForFinished(10000));
    // The run must count as a crash for the copy to stay.
    ASSERT_EQ(editing.exitStatus(), QProcess::CrashExit);
    ASSERT_TRUE(QFile::exists(copy));

    QProcess reopening;
    // The reopening run answers its question with Yes and reports its state as one JSON object on
    // standard output.
    start(reopening, {QStringLiteral("reopen"), QString::number(Dialogs::AnswerYes)});
    ASSERT_TRUE(reopening.waitForFinished(60000));
    ASSERT_EQ(reopening.exitCode(), 0) << reopening.readAllStandardError().toStdString();
    const QJsonObject held = QJsonDocument::fromJson(reopening.readAllStandardOutput()).object();

    const QJsonArray questions = held[QStringLiteral("questions")].toArray();
    // Exactly one question must be asked: the Yes/No question of text 2006.
    ASSERT_EQ(questions.size(), 1);
    EXPECT_EQ(questions[0][QStringLiteral("text")].toString(), Texts::at(2006));
    EXPECT_EQ(questions[0][QStringLiteral("buttons")].toInt(), Dialogs::YesNo);
    EXPECT_EQ(held[QStringLiteral("screen")].toInt(), 5);
    // The card returns under its original path and is still marked unsaved.
    EXPECT_EQ(held[QStringLiteral("cardFile")].toString(), path);
    EXPECT_FALSE(held[QStringLiteral("saved")].toBool());
    // The first object, the Father's Day greeting, was deleted; the signed text stays in place.
    const QJsonArray objects = held[QStringLiteral("objects")].toArray();
    ASSERT_EQ(objects.size(), 1);
    EXPECT_EQ(objects[0][QStringLiteral("text")].toString(), QStringLiteral("Love, Max"));
    EXPECT_EQ(objects[0][QStringLiteral("left")].toInt(), 380);
    EXPECT_EQ(objects[0][QStringLiteral("top")].toInt(), 3760);
    EXPECT_EQ(held[QStringLiteral("photo")].toString(),
              BuiltDiscFolder() + QStringLiteral("/SamplePictures/Puppy.jpg"));
    // Brightness and rotation are the values card() wrote, so the card's own adjustments survive
    // the crash along with the photo.
    EXPECT_EQ(held[QStringLiteral("brightness")].toInt(), -4);
    EXPECT_EQ(held[QStringLiteral("rotation")].toInt(), 90);
    EXPECT_EQ(held[QStringLiteral("zoom")].toInt(), 11);
    EXPECT_EQ(held[QStringLiteral("hOffset")].toInt(), 19);
    EXPECT_EQ(held[QStringLiteral("vOffset")].toInt(), 13);
    // That run ended normally: nothing is offered again.
    EXPECT_FALSE(QFile::exists(copy));
}

} // namespace
