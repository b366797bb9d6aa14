/*
 * Tests the card writer and SaveCard. The card writer produces a header section and a
 * display-objects section; the tests check the exact text of both, the formats of numbers,
 * colours, booleans and font sizes, and how art paths are made relative to the graphics folder.
 * They also check that foreign content in an existing card file survives a rewrite and how the
 * text encoding is chosen. The CardWriter fixture builds a card in the shared Model() and writes
 * it through WriteCardFile. SaveCardTest starts each case with an unsaved card, then checks the
 * dialog request, the file written, CurrentCardFile, the saved flag and any error message.
 */
#include "card/CardWriter.h"
#include "card/CardFormat.h"
#include "core/Settings.h"
#include "core/Texts.h"
#include "tests/card/CardFixture.h"

#include <QStandardPaths>
#include <functional>
#include <optional>

namespace {

// Character code 31, appended to a text line; the expected file shows it passed through unchanged
// as byte 0x1f inside the quoted text.
const QChar lineEnd(31);

class CardWriter : public CardFixture {
protected:
    // A photo with adjustments, a piece of clip art and a two-line text.
    void composeCard() {
        // The negative, zero and positive values exercise the sign padding of Number; for example,
        // Brightness -2 is written as "-2" and Rotation 90 as " 90".
        PhotoManager& photo = *Model().photoManager;
        photo.PhotoInProcess = QStringLiteral("/photos/beach.jpg");
        photo.Brightness = -2;
        photo.RotationFactor = 90;
        photo.ZoomFactor = 12;
        photo.ViewableBitmapLeft = 5;
        photo.ViewableBitmapTop = -3;
        PictureObjects& objects = *Model().pictureObjects;
        objects.Add(1, PictureObject::ArtObject, 0, -5, 600, 450, false, 0, 120, 0, 0, 600, 450,
                    nullptr, 0, nullptr, art(QStringLiteral("\\Birthday\\Balloons\\cake")), 0, 12);
        // The font's size 9.75 checks that Size keeps two decimals, and the last argument, 12,
        // appears at the end of the Font entry.
        objects.Add(2, PictureObject::TextObject, 0, 0, 2300, 600, true, 3, 900, 300, 2, 2400, 600,
                    std::make_shared<TextLines>(
                        QStringList{QStringLiteral("Happy") + lineEnd, QStringLiteral("Birthday")}),
                    255,
                    std::make_shared<CardFont>(
                        CardFont{QStringLiteral("Liberation Serif"), 9.75f, false, true}),
                    QString(), 300, 12);
    }

    // Keeps the error text in lastError so that a failing assertion can print why the write
    // failed.
    bool write(const QString& path) {
        QString error;
        const bool written = WriteCardFile(path, birthday(), *Model().photoManager,
                                           *Model().pictureObjects, graphics(), &error);
        lastError = error;
        return written;
    }

    QString lastError;
};

TEST_F(CardWriter, WritesBothSectionsExactly) {
    composeCard();
    const QString path = env.path(QStringLiteral("card.ocd"));
    ASSERT_TRUE(write(path)) << lastError.toStdString();
    // Lines end with CR LF. The double spaces come from Number's leading space for non-negative
    // values, and ",-5" shows a negative value without it. Each text line is wrapped in //" and
    // //" and the lines are joined by commas. Properties holds Color(255) as FF.
    const QByteArray expected = "[Varno Tessaly Picture]\r\n"
                                "FileType = Varno Tessaly Picture\r\n"
                                "Occasion = Birthday,BDAY\r\n"
                                "Style = Balloons,1001\r\n"
                                "Template = 2\r\n"
                                "Photo = /photos/beach.jpg\r\n"
                                "Brightness = -2\r\n"
                                "Contrast =  0\r\n"
                                "Rotation =  90\r\n"
                                "Zoom =  12\r\n"
                                "HOffset =  5\r\n"
                                "VOffset = -3\r\n"
                                "[Display Objects]\r\n"
                                "Object = art object\r\n"
                                "Position =  120, 0, 600, 450,-5, 0, 600, 450, 0\r\n"
                                "Source = Birthday\\Balloons\\cakes.bmp\r\n"
                                "Object = text object\r\n"
                                "Position =  900, 300, 2400, 600, 0, 0, 2300, 600, 300\r\n"
                                "Source = //\"Happy\x1f//\",//\"Birthday//\"\r\n"
                                "Properties =  3,FF,True,300\r\n"
                                "Font = Liberation Serif,9.75,False,True,12\r\n";
    EXPECT_EQ(readAll(path), expected);
}

TEST_F(CardWriter, ACardWithoutPhotoOrObjectsHasOnlyTheHeader) {
    const QString path = env.path(QStringLiteral("empty.ocd"));
    ASSERT_TRUE(write(path));
    const QByteArray written = readAll(path);
    // With nothing composed, the header still lists every field: the photo is empty and Zoom takes
    // 10.
    EXPECT_TRUE(written.contains("\r\nPhoto = \r\n"));
    EXPECT_TRUE(written.contains("\r\nZoom =  10\r\n"));
    // A card with no objects gets no objects section header at all.
    EXPECT_FALSE(written.contains("[Display Objects]"));
    // No empty line is written anywhere, neither between sections nor at the end.
    EXPECT_FALSE(written.contains("\n\n"));
}

TEST_F(CardWriter, ValueFormats) {
    // Number puts a space before zero and positive values but none before negative ones: 120 gives
    // " 120" and -5 gives "-5".
    EXPECT_EQ(CardFormat::Number(0), QStringLiteral(" 0"));
    EXPECT_EQ(CardFormat::Number(120), QStringLiteral(" 120"));
    EXPECT_EQ(CardFormat::Number(-5), QStringLiteral("-5"));
    // Color writes upper-case hex without leading zeros; -1 comes out as the eight digits of its
    // 32-bit pattern.
    EXPECT_EQ(CardFormat::Color(255), QStringLiteral("FF"));
    EXPECT_EQ(CardFormat::Color(0), QStringLiteral("0"));
    EXPECT_EQ(CardFormat::Color(0xABCDEF), QStringLiteral("ABCDEF"));
    EXPECT_EQ(CardFormat::Color(-1), QStringLiteral("FFFFFFFF"));
    EXPECT_EQ(CardFormat::Boolean(true), QStringLiteral("True"));
    EXPECT_EQ(CardFormat::Boolean(false), QStringLiteral("False"));
    // Size writes the shortest decimal that names the float, with no exponent and no trailing
    // zeros: 9.8f gives "9.8" and 1234567.0f gives "1234567".
    const std::pair<float, const char*> sizes[] = {
        {9.75f, "9.75"}, {12.0f, "12"}, {9.8f, "9.8"},          {1000.0f, "1000"},
        {3.3f, "3.3"},   {0.0f, "0"},   {1234567.0f, "1234567"}};
    for (const auto& [size, text] : sizes) {
        EXPECT_EQ(CardFormat::Size(size), QString::fromLatin1(text));
    }
}

TEST_F(CardWriter, ArtPathsBecomeRelativeToTheGraphicsFolder) {
    struct Case {
        QString path;
        QString graphicsPath;
        QString expected;
    };
    // The graphics folder and its separator are cut from the front of the path, and the rest is
    // written with backslashes. A path given with forward slashes comes back as
    // Birthday\cakes.bmp. A path outside the folder, or one that differs only in letter case, is
    // returned unchanged.
    const Case cases[] = {
        {QStringLiteral("D:\\Graphics\\Birthday\\cake.bmp"), QStringLiteral("D:\\Graphics"),
         QStringLiteral("Birthday\\cake.bmp")},
        {QStringLiteral("/disc\\Graphics\\Birthday\\cakes.bmp"), QStringLiteral("/disc\\Graphics"),
         QStringLiteral("Birthday\\cakes.bmp")},
        {QStringLiteral("/disc/Graphics/Birthday/cakes.bmp"), QStringLiteral("/disc\\Graphics"),
         QStringLiteral("Birthday\\cakes.bmp")},
        {QStringLiteral("/home/ann/art/star.bmp"), QStringLiteral("/disc\\Graphics"),
         QStringLiteral("/home/ann/art/star.bmp")},
        {QStringLiteral("d:\\graphics\\cake.bmp"), QStringLiteral("D:\\Graphics"),
         QStringLiteral("d:\\graphics\\cake.bmp")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RelativeArtPath(c.path, c.graphicsPath), c.expected) << c.path.toStdString();
    }
    // The one-argument form uses the fixture's graphics folder, and the path comes from the art
    // helper.
    EXPECT_EQ(RelativeArtPath(art(QStringLiteral("\\SNTIMNT\\wishes"))),
              QStringLiteral("SNTIMNT\\wishess.bmp"));
}

TEST_F(CardWriter, LeavesOutObjectsOfNoKnownKind) {
    // A Placeholder is not a kind the writer knows, so it yields no entries and no section header.
    Model().pictureObjects->Add(0, PictureObject::Placeholder, 0, 0, 0, 0, false, 0, 0, 0, 0, 0, 0,
                                nullptr, 0, nullptr, QString(), 0, 0);
    const QStringList entries = CardObjectEntries(*Model().pictureObjects, graphics());
    EXPECT_TRUE(entries.isEmpty());
}

TEST_F(CardWriter, KeepsOtherContentOfAnExistingCard) {
    // The hand-made file has a comment line, a lower-case section name, a stale Zoom, a blank
    // line, a foreign Notes section and an old objects section.
    const QString path =
        env.writeFile(QStringLiteral("kept.ocd"), "; made by hand\r\n"
                                                  "[varno tessaly picture]\r\n"
                                                  "FileType = Varno Tessaly Picture\r\n"
                                                  "Zoom = 99\r\n"
                                                  "\r\n"
                                                  "[Notes]\r\n"
                                                  "Remember = grandma\r\n"
                                                  "[Display Objects]\r\n"
                                                  "Object = art object\r\n"
                                                  "Source = old\\art.bmp\r\n");
    composeCard();
    ASSERT_TRUE(write(path));
    const QString written = QString::fromLatin1(readAll(path));
    // The file's own lower-case section name and its first lines are kept, so the header section
    // is found regardless of letter case, and the new header values follow.
    EXPECT_TRUE(written.startsWith(QStringLiteral("; made by hand\r\n[varno tessaly picture]\r\n"
                                                  "FileType = Varno Tessaly Picture\r\nOccasion")));
    // The blank line and the Notes section stay right after the rewritten header, followed by the
    // new objects section.
    EXPECT_TRUE(
        written.contains(QStringLiteral("VOffset = -3\r\n\r\n[Notes]\r\nRemember = grandma\r\n"
                                        "[Display Objects]\r\nObject = art object\r\n")));
    // The old header value and the old objects are replaced, not kept beside the new ones.
    EXPECT_FALSE(written.contains(QStringLiteral("Zoom = 99")));
    EXPECT_FALSE(written.contains(QStringLiteral("old\\art.bmp")));
    EXPECT_EQ(written.count(QStringLiteral("[Display Objects]")), 1);
}

TEST_F(CardWriter, ACardWhoseObjectsWereDeletedLosesItsOldObjectsSection) {
    const QString path = env.path(QStringLiteral("deleted.ocd"));
    composeCard();
    ASSERT_TRUE(write(path));
    // Writing again with an empty object collection must drop the objects section written the
    // first time rather than keep it as foreign content.
    Model().pictureObjects = std::make_shared<PictureObjects>();
    ASSERT_TRUE(write(path));
    EXPECT_FALSE(readAll(path).contains("Display Objects"));
    EXPECT_FALSE(readAll(path).contains("Object ="));
}

TEST_F(CardWriter, ReplacesAFileThatIsNoCard) {
    // A file of 0xFF bytes is no card, so it is replaced whole and none of its bytes survive.
    const QString path = env.writeFile(QStringLiteral("photo.ocd"), QByteArray(5000, '\xFF'));
    ASSERT_TRUE(write(path));
    EXPECT_TRUE(readAll(path).startsWith("[Varno Tessaly Picture]\r\n"));
    EXPECT_FALSE(readAll(path).contains('\xFF'));
}

TEST_F(CardWriter, WritesWindows1252WhenEveryCharacterFitsElseUtf8) {
    const QString path = env.path(QStringLiteral("text.ocd"));
    auto& objects = *Model().pictureObjects;
    // Both characters exist in Windows-1252, so the file is written in that encoding: the e with
    // circumflex becomes byte 0xEA and the euro sign byte 0x80.
    auto lines = std::make_shared<TextLines>(QStringList{QStringLiteral("F\u00EAte \u20AC5")});
    objects.Add(1, PictureObject::TextObject, 0, 0, 0, 0, false, 0, 0, 0, 1, 0, 0, lines, 0,
                std::make_shared<CardFont>(), QString(), 300, 12);
    ASSERT_TRUE(write(path));
    EXPECT_TRUE(readAll(path).contains("//\"F\xEAte \x80"
                                       "5//\""));

    // A line with characters outside Windows-1252 switches the whole file to UTF-8, including the
    // earlier line; the next check expects the e with circumflex as C3 AA and the euro sign as E2
    // 82 AC.
    lines->Add(QStringLiteral("\u65E5\u672C \u2713"));
    ASSERT_TRUE(write(path));
    EXPECT_TRUE(readAll(path).contains("//\"F\xC3\xAAte \xE2\x82\xAC"
                                       "5//\""));
    EXPECT_TRUE(readAll(path).contains("\xE6\x97\xA5\xE6\x9C\xAC \xE2\x9C\x93"));
    // The UTF-8 file is written without a byte order mark.
    EXPECT_FALSE(readAll(path).startsWith("\xEF\xBB\xBF"));
}

TEST_F(CardWriter, ALineBreakInsideATextLineCannotSplitTheEntry) {
    const QString path = env.path(QStringLiteral("break.ocd"));
    Model().pictureObjects->Add(
        1, PictureObject::TextObject, 0, 0, 0, 0, false, 0, 0, 0, 1, 0, 0,
        std::make_shared<TextLines>(QStringList{QStringLiteral("a\r\n[Display Objects]\nb")}), 0,
        std::make_shared<CardFont>(), QString(), 300, 12);
    ASSERT_TRUE(write(path));
    // CR and LF each become a space, so "a\r\n[" turns into "a  [" with two spaces. The bracketed
    // text stays inside the quoted Source value, which accounts for the second count of the
    // section name.
    EXPECT_TRUE(readAll(path).contains("Source = //\"a  [Display Objects] b//\"\r\n"));
    EXPECT_EQ(readAll(path).count("[Display Objects]"), 2);
}

class SaveCardTest : public CardWriter {
protected:
    void SetUp() override {
        CardWriter::SetUp();
        // Cases start unsaved so that they can see whether SaveCard sets the flag.
        Model().dataManager->setSavedSinceChange(false);
    }
};

TEST_F(SaveCardTest, AsksForAFileEvenWhenTheCardHasOne) {
    const QString first = env.path(QStringLiteral("cards/first.ocd"));
    QDir().mkpath(env.path(QStringLiteral("cards")));
    App().CurrentCardFile = first;
    const QString chosen = env.path(QStringLiteral("cards/second.ocd"));
    env.dialogs.fileAnswers.push_back(chosen);
    // With false, SaveCard asks for a file even though the card has one. It offers the current
    // card's folder and writes only the chosen file. It then stores the chosen file's folder, with
    // a trailing slash, under SaveFile in the ..Files group.
    ASSERT_TRUE(SaveCard(false, birthday()));
    ASSERT_EQ(env.dialogs.asked.size(), 1u);
    const FileDialogRequest& request = env.dialogs.asked[0].request;
    EXPECT_EQ(env.dialogs.asked[0].kind, QStringLiteral("save"));
    EXPECT_EQ(request.title, QStringLiteral("Save File"));
    EXPECT_EQ(request.filter, QStringLiteral("Tessaly Files (*.ocd);;All Files (*.*)"));
    EXPECT_EQ(request.defaultExtension, QStringLiteral("ocd"));
    EXPECT_TRUE(request.confirmOverwrite);
    EXPECT_EQ(request.initialFolder, env.path(QStringLiteral("cards/")));
    EXPECT_EQ(App().CurrentCardFile, chosen);
    EXPECT_TRUE(QFileInfo::exists(chosen));
    EXPECT_FALSE(QFileInfo::exists(first));
    EXPECT_TRUE(Model().dataManager->SavedSinceChange());
    EXPECT_EQ(ReadSetting(QStringLiteral("SaveFile"), QString(), QStringLiteral("..Files")),
              env.path(QStringLiteral("cards/")));
}

TEST_F(SaveCardTest, WritesToTheCurrentFileWithoutAskingWhenToldTo) {
    App().CurrentCardFile = env.path(QStringLiteral("direct.ocd"));
    // With true and a current file, SaveCard writes there without any dialog.
    ASSERT_TRUE(SaveCard(true, birthday()));
    EXPECT_TRUE(env.dialogs.asked.empty());
    EXPECT_TRUE(QFileInfo::exists(App().CurrentCardFile));
}

TEST_F(SaveCardTest, ACancelledDialogWritesNothing) {
    // No file answer is queued, so the dialog comes back cancelled: SaveCard returns false and
    // leaves the name and the saved flag as they were.
    EXPECT_FALSE(SaveCard(false, birthday()));
    EXPECT_EQ(env.dialogs.asked.size(), 1u);
    EXPECT_TRUE(App().CurrentCardFile.isEmpty());
    EXPECT_FALSE(Model().dataManager->SavedSinceChange());
}

// Every way a save can fail keeps the card the user chose over whole, reports the failure and
// leaves the card unsaved; a card whose file was deleted while it was open is written anew.
TEST_F(SaveCardTest, ACardThatCannotBeWrittenIsReportedLeavingTheOldFileWhole) {
    const QByteArray old = "[Varno Tessaly Picture]\r\nFileType = Varno Tessaly Picture\r\n";
    composeCard();
    OrdinaryUser::openToOthers(env.folder.path());
    enum class Trouble { None, FullDisk, OrdinaryUser };
    struct Case {
        const char* name;
        // Prepares the place and returns the file the user chooses.
        std::function<QString()> target;
        Trouble trouble;
        bool written;
    };
    // Only the last case can be written. There the file is gone but its folder remains; in every
    // other case the target or its folder cannot take the new card.
    const Case cases[] = {
        {"below a plain file",
         [&] { return env.writeFile(QStringLiteral("plain.txt"), "x") + QStringLiteral("/c.ocd"); },
         Trouble::None, false},
        {"read-only card",
         [&] {
             const QString path = env.writeFile(QStringLiteral("locked.ocd"), old);
             // The card is made read-only for everyone.
             QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadOther);
             return path;
         },
         Trouble::None, false},
        {"a folder in its place",
         [&] {
             QDir().mkpath(env.path(QStringLiteral("folder.ocd")));
             return env.path(QStringLiteral("folder.ocd"));
         },
         Trouble::None, false},
        {"read-only folder",
         [&] {
             const QString path = env.writeFile(QStringLiteral("shelf/card.ocd"), old);
             // The folder can be read and entered but not written, and the case runs under
             // OrdinaryUser; the check after the loop expects no extra file left in the folder.
             QFile::setPermissions(env.path(QStringLiteral("shelf")),
                                   QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                       QFileDevice::ReadOther | QFileDevice::ExeOther);
             return path;
         },
         Trouble::OrdinaryUser, false},
        {"full disk", [&] { return env.writeFile(QStringLiteral("full.ocd"), old); },
         Trouble::FullDisk, false},
        {"folder deleted while the card was open",
         [&] {
             const QString path = env.writeFile(QStringLiteral("gone/card.ocd"), old);
             QDir(env.path(QStringLiteral("gone"))).removeRecursively();
             return path;
         },
         Trouble::None, false},
        {"file deleted while the card was open",
         [&] {
             const QString path = env.writeFile(QStringLiteral("deleted.ocd"), old);
             QFile::remove(path);
             return path;
         },
         Trouble::None, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // target runs each case's preparation first, so before holds what the place held ahead of
        // the save, which is empty where no file exists.
        const QString target = c.target();
        const QByteArray before = readAll(target);
        env.dialogs.asked.clear();
        env.dialogs.fileAnswers.push_back(target);
        // A different current name shows whether a failed save changed CurrentCardFile.
        App().CurrentCardFile = env.path(QStringLiteral("before.ocd"));
        Model().dataManager->setSavedSinceChange(false);
        bool saved = false;
        {
            std::optional<FullDisk> full;
            std::optional<OrdinaryUser> ordinary;
            if (c.trouble == Trouble::FullDisk) {
                // The limit leaves room for the old file plus 10 bytes, not for the composed card.
                full.emplace(old.size() + 10);
            } else if (c.trouble == Trouble::OrdinaryUser) {
                ordinary.emplace();
            }
            saved = SaveCard(false, birthday());
        }
        EXPECT_EQ(saved, c.written);
        EXPECT_EQ(Model().dataManager->SavedSinceChange(), c.written);
        EXPECT_EQ(App().CurrentCardFile,
                  c.written ? target : env.path(QStringLiteral("before.ocd")));
        if (c.written) {
            EXPECT_TRUE(readAll(target).contains("Object = text object"));
            EXPECT_TRUE(env.dialogs.messages().isEmpty());
            continue;
        }
        // A failed save leaves the target byte for byte as it was.
        EXPECT_EQ(readAll(target), before);
        const QStringList messages = env.dialogs.messages();
        ASSERT_EQ(messages.size(), 1);
        // The single message is text 305, then CR LF, then a detail that is not empty.
        EXPECT_TRUE(messages[0].startsWith(Texts::at(305) + QStringLiteral("\r\n")));
        EXPECT_GT(messages[0].size(), Texts::at(305).size() + 2);
    }
    // The failed saves left the folder in place and added no file next to the read-only card.
    EXPECT_TRUE(QFileInfo(env.path(QStringLiteral("folder.ocd"))).isDir());
    EXPECT_EQ(QDir(env.path(QStringLiteral("shelf"))).entryList(QDir::Files),
              QStringList{QStringLiteral("card.ocd")});
}

TEST_F(SaveCardTest, ACardTooLargeToBeReadBackIsNotWritten) {
    const QString line(60, QLatin1Char('w'));
    // 200 objects with three 60-character lines each carry 36000 characters of text alone, and the
    // test expects SaveCard to refuse such a card.
    for (qint16 index = 1; index <= 200; ++index) {
        Model().pictureObjects->Add(index, PictureObject::TextObject, 0, 0, 0, 0, false, 0, 0, 0, 1,
                                    0, 0,
                                    std::make_shared<TextLines>(QStringList{line, line, line}), 0,
                                    std::make_shared<CardFont>(), QString(), 300, 12);
    }
    const QString target = env.path(QStringLiteral("huge.ocd"));
    env.dialogs.fileAnswers.push_back(target);
    EXPECT_FALSE(SaveCard(false, birthday()));
    // The refusal happens before any file is created, and the message is text 305 followed by text
    // 306.
    EXPECT_FALSE(QFileInfo::exists(target));
    ASSERT_EQ(env.dialogs.messages().size(), 1);
    EXPECT_EQ(env.dialogs.messages()[0], Texts::at(305) + QStringLiteral("\r\n") + Texts::at(306));
}

} // namespace
