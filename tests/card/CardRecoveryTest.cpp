/*
 * Tests the crash-recovery copy of an unsaved card. A CardRecovery claims a state folder and, a
 * delay after each Changed call, writes a copy of the card and a record of the card's own file.
 * Saved or Closed removes both files. The tests build a card in the shared Model(), drive Claim,
 * Changed, WriteNow and OfferRestore, and compare the copy with what WriteCardFile writes for the
 * same card. An object whose Claim failed writes nothing and offers nothing. At start-up,
 * OfferRestore asks about a readable copy and either reopens it as an unsaved card or deletes it.
 */
#include "card/CardRecovery.h"
#include "card/CardWriter.h"
#include "core/Texts.h"
#include "tests/card/CardFixture.h"

#include <QTest>
#include <functional>

namespace {

// Delay in milliseconds from a change to its copy; it is short so that the five-second qWaitFor
// limits leave a wide margin.
constexpr int delayMs = 20;

class CardRecoveryTest : public CardFixture {
protected:
    void SetUp() override {
        CardFixture::SetUp();
        // The recovery folder lives inside the test environment, so every test starts with an
        // empty one.
        folder = env.path(QStringLiteral("state/tessaly"));
        // The photo is written as a real file, and composeCard points the card at it.
        photo = env.writeFile(QStringLiteral("photos/beach.jpg"), "jpeg");
    }

    // A photo with adjustments, clip art and a text, unsaved.
    void composeCard() {
        // The non-default photo values make a restore that dropped any of them differ in cardText.
        PhotoManager& state = *Model().photoManager;
        state.PhotoInProcess = photo;
        state.Brightness = 3;
        state.ZoomFactor = 14;
        state.ViewableBitmapLeft = -7;
        PictureObjects& objects = *Model().pictureObjects;
        objects.Add(0, PictureObject::ArtObject, 0, 0, 600, 450, false, 0, 120, 240, 0, 600, 450,
                    nullptr, 0, nullptr, art(QStringLiteral("\\Birthday\\Balloons\\cake")), 0, 12);
        objects.Add(1, PictureObject::TextObject, 0, 0, 2300, 600, true, 1, 900, 300, 2, 2400, 600,
                    std::make_shared<TextLines>(QStringList{QStringLiteral("Hello")}), 255,
                    std::make_shared<CardFont>(), QString(), 300, 12);
        // Leaves the card marked unsaved, as it would be after a real edit.
        Model().dataManager->setSavedSinceChange(false);
    }

    // The card as the card writer writes it, for comparing two cards.
    static QStringList cardText() {
        // Joins the header entries and the object entries, so comparing two cards checks them
        // field by field rather than by file bytes.
        return CardHeaderEntries(birthday(), *Model().photoManager) +
               CardObjectEntries(*Model().pictureObjects, Model().dataManager->GraphicsPath());
    }

    QString folder;
    QString photo;
};

TEST_F(CardRecoveryTest, AChangeIsKeptAMomentLaterAndGoesWhenTheCardIsSavedOrClosed) {
    CardRecovery recovery(folder, delayMs);
    ASSERT_TRUE(recovery.Claim());
    composeCard();
    App().CurrentCardFile = env.path(QStringLiteral("cards/party.ocd"));
    // Saved and Closed are tried in turn on one recovery object, so the second round also shows
    // that a copy is written again after the first ending removed it.
    const std::function<void(CardRecovery&)> endings[] = {&CardRecovery::Saved,
                                                          &CardRecovery::Closed};
    for (const auto& end : endings) {
        recovery.Changed(birthday());
        // Each change waits anew: nothing is written in the change's own time.
        EXPECT_FALSE(QFile::exists(recovery.CopyPath()));
        ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(recovery.CopyPath()); }, 5000));
        QString error;
        const QString expected = env.path(QStringLiteral("expected.ocd"));
        // The same card written by the card writer; the copy must match it byte for byte.
        ASSERT_TRUE(WriteCardFile(expected, birthday(), *Model().photoManager,
                                  *Model().pictureObjects, graphics(), &error));
        EXPECT_EQ(readAll(recovery.CopyPath()), readAll(expected));
        // The record names the card's own file, which a restore uses to give the card back its
        // name.
        EXPECT_TRUE(readAll(recovery.RecordPath()).contains("cards/party.ocd"));
        end(recovery);
        // Either ending removes both the copy and the record.
        EXPECT_FALSE(QFile::exists(recovery.CopyPath()));
        EXPECT_FALSE(QFile::exists(recovery.RecordPath()));
    }
}

TEST_F(CardRecoveryTest, ADueCopyWaitsWhileThePointerIsBusy) {
    CardRecovery recovery(folder, delayMs);
    ASSERT_TRUE(recovery.Claim());
    composeCard();
    int asked = 0;
    bool pointerBusy = true;
    // The callback is asked whenever a copy is due; while it returns false nothing is written.
    recovery.setWriteAllowed([&] {
        ++asked;
        return !pointerBusy;
    });
    recovery.Changed(birthday());
    // Waiting for a second question shows that a refused write is tried again later and not
    // dropped.
    ASSERT_TRUE(QTest::qWaitFor([&] { return asked >= 2; }, 5000));
    EXPECT_FALSE(QFile::exists(recovery.CopyPath()));
    pointerBusy = false;
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(recovery.CopyPath()); }, 5000));
}

TEST_F(CardRecoveryTest, ASecondRunOnTheSameFolderKeepsNothing) {
    CardRecovery first(folder, delayMs);
    ASSERT_TRUE(first.Claim());
    CardRecovery second(folder, delayMs);
    // The second object cannot claim a folder the first one holds.
    EXPECT_FALSE(second.Claim());
    composeCard();
    EXPECT_FALSE(second.WriteNow());
    EXPECT_FALSE(second.OfferRestore());
    EXPECT_TRUE(first.WriteNow());
    // Closed on the object that lost the claim must leave the first object's copy in place.
    second.Closed();
    EXPECT_TRUE(QFile::exists(first.CopyPath()));
    // No restore question is shown by the object that failed to claim.
    EXPECT_TRUE(env.dialogs.asked.empty());
}

TEST_F(CardRecoveryTest, AFolderThatCannotTakeTheCopyLeavesTheRunGoing) {
    // The folder would sit below a plain file, so it cannot be created and Claim fails; this
    // object uses the default delay.
    CardRecovery nowhere(env.writeFile(QStringLiteral("plain"), "x") + QStringLiteral("/tessaly"));
    EXPECT_FALSE(nowhere.Claim());
    composeCard();
    EXPECT_FALSE(nowhere.WriteNow());

    CardRecovery full(folder, delayMs);
    ASSERT_TRUE(full.Claim());
    ASSERT_TRUE(full.WriteNow());
    const QByteArray kept = readAll(full.CopyPath());
    // Changing the card makes a write that partly happened show up in the copy.
    Model().pictureObjects->Remove(PictureObjects::KeyOf(0));
    {
        // While the disk is limited to 10 bytes the write fails, and the check after the block
        // shows the earlier copy kept whole.
        FullDisk disk(10);
        EXPECT_FALSE(full.WriteNow());
    }
    EXPECT_EQ(readAll(full.CopyPath()), kept);
}

TEST_F(CardRecoveryTest, AtStartUpACopyIsOfferedAndOpenedAsItWasOrRemoved) {
    const QString namedCard = env.path(QStringLiteral("named.ocd"));
    struct Case {
        const char* name;
        // Replaces the copy's content; none keeps what the writer wrote.
        QByteArray damage;
        int answer;
        bool asked;
        bool restored;
    };
    // Good copies are asked about; damaged copies, whether unreadable bytes, a cut-off header or
    // an occasion the program does not know, are neither asked about nor restored.
    const Case cases[] = {
        {"yes", {}, Dialogs::AnswerYes, true, true},
        {"no", {}, Dialogs::AnswerNo, true, false},
        {"garbage", QByteArray("\x7f\x45\x4c\x46\x02\x01", 6), Dialogs::AnswerYes, false, false},
        {"truncated", "[Varno Tessaly Pic", Dialogs::AnswerYes, false, false},
        {"unknown occasion",
         "[Varno Tessaly Picture]\r\nFileType = Varno Tessaly Picture\r\n"
         "Occasion = Easter,EAST\r\nStyle = Eggs,9999\r\n",
         Dialogs::AnswerYes, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a new empty card, so cases do not leak objects into each other.
        Model().BeginNewCard();
        composeCard();
        App().CurrentCardFile = env.path(QStringLiteral("cards/party.ocd"));
        const QStringList before = cardText();
        {
            // crashed goes out of scope without Saved or Closed, which leaves its copy and record
            // as a crash would.
            CardRecovery crashed(folder, delayMs);
            ASSERT_TRUE(crashed.Claim());
            crashed.Changed(birthday());
            ASSERT_TRUE(crashed.WriteNow());
        }
        if (!c.damage.isNull()) {
            // The damage overwrites the copy under the file name the recovery folder uses.
            env.writeFile(QStringLiteral("state/tessaly/recovered-card.ocd"), c.damage);
        }
        // The start-up state is an empty, saved card with another name, so a restore shows up in
        // the content, the name and the saved flag.
        Model().BeginNewCard();
        Model().dataManager->setSavedSinceChange(true);
        App().CurrentCardFile = namedCard;
        env.dialogs.asked.clear();
        // One answer is queued for the single question.
        env.dialogs.messageAnswers = {c.answer};

        CardRecovery recovery(folder, delayMs);
        ASSERT_TRUE(recovery.Claim());
        EXPECT_EQ(recovery.OfferRestore(), c.restored);
        if (c.asked) {
            ASSERT_EQ(env.dialogs.asked.size(), 1u);
            EXPECT_EQ(env.dialogs.asked[0].text, Texts::at(2006));
            EXPECT_EQ(env.dialogs.asked[0].buttons, Dialogs::YesNo);
        } else {
            EXPECT_TRUE(env.dialogs.asked.empty());
        }
        if (c.restored) {
            // A restored card equals the crashed one, takes back its own file name and stays
            // unsaved, so the user still has to save it.
            EXPECT_EQ(cardText(), before);
            EXPECT_EQ(App().CurrentCardFile, env.path(QStringLiteral("cards/party.ocd")));
            EXPECT_FALSE(Model().dataManager->SavedSinceChange());
            // Closing the restored card removes its copy like any other ending.
            recovery.Closed();
        } else {
            EXPECT_EQ(App().CurrentCardFile, namedCard);
        }
        // In every case no copy is left behind, whether it was restored, declined or unreadable.
        EXPECT_FALSE(QFile::exists(recovery.CopyPath()));
    }
}

} // namespace
