/*
 * Checks card loading in its three steps: ReadCardHeader, then ReadCardObjects, then
 * ReadCardPhoto, run in that order against hand-written card files on the fixture's disc. The
 * header step starts a new empty card, selects the occasion, style and frame from the catalogue,
 * and returns a problem code that CardProblemMessage and ReportCardProblem turn into text. The
 * later steps fill the global picture objects and photo manager, report through an optional
 * discrepancy flag, and mark the card unsaved when something was dropped. Dialogs are scripted
 * through env.dialogs, where queued answers stand in for the user's choices and each request is
 * recorded in asked.
 */
#include "card/CardReader.h"
#include "core/Settings.h"
#include "core/Texts.h"
#include "tests/card/CardFixture.h"

#include <QDir>
#include <QFile>
#include <sys/stat.h>

namespace {

// Builds a header section with CRLF line ends. The defaults make a valid Birthday, Balloons, frame
// 2 card, and the empty Photo line is kept so photoHeader can replace it.
QByteArray header(const QByteArray& occasion = "Birthday,BDAY",
                  const QByteArray& style = "Balloons,1001", const QByteArray& frame = "2",
                  const QByteArray& fileType = "Varno Tessaly Picture") {
    return "[Varno Tessaly Picture]\r\nFileType = " + fileType + "\r\nOccasion = " + occasion +
           "\r\nStyle = " + style + "\r\nTemplate = " + frame + "\r\nPhoto = \r\n";
}

// An empty subclass that only names the tests CardReader.* while reusing CardFixture.
class CardReader : public CardFixture {};

TEST_F(CardReader, HeaderProblemCodes) {
    struct Case {
        const char* name;
        QByteArray content;
        int code;
    };
    // The cases show that section and key names and blanks around = are matched loosely, while the
    // FileType value is compared case by case. Occasions and styles are looked up by the ID after
    // the last comma, and a style must belong to the chosen occasion.
    const Case cases[] = {
        {"valid", header(), CardProblem::None},
        {"no header section", "[Display Objects]\r\nObject = art object\r\n",
         CardProblem::NoHeader},
        {"empty header section", "[Varno Tessaly Picture]\r\n\r\n[Other]\r\nA = 1\r\n",
         CardProblem::NoHeader},
        {"empty file", "", CardProblem::NoHeader},
        {"file type in other case",
         header("Birthday,BDAY", "Balloons,1001", "2", "VARNO TESSALY PICTURE"),
         CardProblem::NotACard},
        {"no file type", "[Varno Tessaly Picture]\r\nOccasion = Birthday,BDAY\r\n",
         CardProblem::NotACard},
        {"unknown occasion", header("Easter,EAST"), CardProblem::UnknownOccasion},
        {"renamed occasion found by ID", header("Birthdays,BDAY"), CardProblem::None},
        {"unknown name: the last item is the ID", header("Birth,day,BDAY"), CardProblem::None},
        {"comma in the name, ID after it", header("Birth,BDAY"), CardProblem::None},
        {"unknown style", header("Birthday,BDAY", "Stars,9999"), CardProblem::UnknownStyle},
        {"style of another occasion", header("Birthday,BDAY", "Holly,2001"),
         CardProblem::UnknownStyle},
        {"renamed style found by ID", header("Birthday,BDAY", "Big Balloons,1001"),
         CardProblem::None},
        {"blanks and no blanks around =",
         "[varno tessaly picture]\nFileType=Varno Tessaly "
         "Picture\nOccasion=Birthday,BDAY\nStyle=Balloons,1001\n",
         CardProblem::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case overwrites the same card file, so each read sees only that case's content.
        useCard(QStringLiteral("header.ocd"), c.content);
        EXPECT_EQ(ReadCardHeader(), c.code);
    }
}

TEST_F(CardReader, HeaderSelectsTheCardsOccasionStyleAndFrame) {
    useCard(QStringLiteral("card.ocd"), header("Birthdays,BDAY", "Party Hats,1002", "4"));
    ASSERT_EQ(ReadCardHeader(), CardProblem::None);
    DataManager& catalogue = *Model().dataManager;
    // The card's "Birthdays" resolves by its ID to the catalogue's name "Birthday".
    EXPECT_EQ(catalogue.CurrentOccasionName(), QStringLiteral("Birthday"));
    EXPECT_EQ(catalogue.CurrentStyleID(), QStringLiteral("1002"));
    EXPECT_EQ(catalogue.TheTemplate(), 4);

    // A template number out of range, negative, not a number or empty leaves template 0, while the
    // header is still accepted.
    for (const char* frame : {"7", "-1", "x", ""}) {
        useCard(QStringLiteral("card.ocd"), header("Birthday,BDAY", "Balloons,1001", frame));
        ASSERT_EQ(ReadCardHeader(), CardProblem::None);
        EXPECT_EQ(catalogue.TheTemplate(), 0) << frame;
    }
}

TEST_F(CardReader, HeaderStartsANewEmptyCard) {
    // Adds one object and a photo path to the current card, so any reuse of them after the header
    // step would show.
    auto oldObjects = Model().pictureObjects;
    oldObjects->Add(1, PictureObject::ArtObject, 0, 0, 0, 0, false, 0, 0, 0, 0, 0, 0, nullptr, 0,
                    nullptr, QString(), 0, 12);
    Model().photoManager->PhotoInProcess = QStringLiteral("/old.jpg");
    auto oldPhoto = Model().photoManager;
    App().CurrentCardFile = env.path(QStringLiteral("missing.ocd"));
    // A missing file is still reported after the new card is started: fresh object and photo
    // manager instances replace the old ones, compared here by pointer, and come out empty.
    EXPECT_EQ(ReadCardHeader(), CardProblem::FileMissing);
    EXPECT_NE(Model().pictureObjects, oldObjects);
    EXPECT_EQ(Model().pictureObjects->Count(), 0);
    ASSERT_TRUE(Model().photoManager);
    EXPECT_NE(Model().photoManager, oldPhoto);
    EXPECT_TRUE(Model().photoManager->PhotoInProcess.isEmpty());
}

TEST_F(CardReader, FilesOf32001BytesOrMoreAreRefused) {
    // The padding section makes the file exactly 32000 bytes with filler, which must still be
    // accepted; one more byte gives TooLarge.
    QByteArray card = header();
    card += "[Padding]\r\n";
    const QByteArray filler(32000 - card.size(), 'x');
    useCard(QStringLiteral("limit.ocd"), card + filler);
    ASSERT_EQ(QFileInfo(App().CurrentCardFile).size(), 32000);
    EXPECT_EQ(ReadCardHeader(), CardProblem::None);
    useCard(QStringLiteral("limit.ocd"), card + filler + "x");
    EXPECT_EQ(ReadCardHeader(), CardProblem::TooLarge);
}

TEST_F(CardReader, AnythingButARegularFileIsRefusedAtOnce) {
    const QString fifo = env.path(QStringLiteral("pipe.ocd"));
    // Opening a FIFO for reading blocks until a writer appears and /dev/zero never ends, so these
    // paths must be refused before any read is attempted.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QDir().mkpath(env.path(QStringLiteral("folder.ocd")));
    for (const QString& path :
         {fifo, env.path(QStringLiteral("folder.ocd")), QStringLiteral("/dev/null"),
          QStringLiteral("/dev/zero"), QString(), env.path(QStringLiteral("none.ocd"))}) {
        App().CurrentCardFile = path;
        EXPECT_EQ(ReadCardHeader(), CardProblem::FileMissing) << path.toStdString();
        // After the header is refused, reading objects still succeeds and adds nothing.
        EXPECT_TRUE(ReadCardObjects());
        EXPECT_EQ(Model().pictureObjects->Count(), 0);
    }
}

TEST_F(CardReader, ProblemMessages) {
    EXPECT_EQ(CardProblemMessage(0), QString());
    // Code 1 is a general load error; codes 2 to 4 share one text, and 5 and 6 come from the Texts
    // table.
    EXPECT_EQ(CardProblemMessage(1),
              QStringLiteral("Error\r\nhas occurred in trying to load a picture card."));
    for (int code : {2, 3, 4}) {
        EXPECT_EQ(CardProblemMessage(code),
                  QStringLiteral("This file is not a VARNO Picture Card."));
    }
    EXPECT_EQ(CardProblemMessage(5), Texts::at(1010));
    EXPECT_EQ(CardProblemMessage(6), Texts::at(1011));
    // Code 0 shows no dialog; code 4 shows exactly one, with buttons value 0 and an empty caption.
    ReportCardProblem(0);
    EXPECT_TRUE(env.dialogs.asked.empty());
    ReportCardProblem(4);
    ASSERT_EQ(env.dialogs.asked.size(), 1u);
    EXPECT_EQ(env.dialogs.asked[0].buttons, 0);
    EXPECT_TRUE(env.dialogs.asked[0].caption.isEmpty());
}

TEST_F(CardReader, HeaderMakesACardFromTheDiscWritable) {
    const QString path = useCard(QStringLiteral("fromdisc.ocd"), header());
    // Owner and group read-only, as for a card copied from a read-only disc; reading the header
    // must give the owner write access back.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup);
    EXPECT_EQ(ReadCardHeader(), CardProblem::None);
    EXPECT_TRUE(QFileInfo(path).permissions().testFlag(QFileDevice::WriteOwner));
}

// Objects.

QByteArray objectsCard(const QByteArray& objects) {
    // The header comes first, because the objects section is read after it.
    return header() + "[Display Objects]\r\n" + objects;
}

TEST_F(CardReader, ObjectsGetIndexesFromZeroInFileOrder) {
    // Quoting in Source uses //" marks, an unknown type such as "mystery" becomes a placeholder
    // that still keeps its Position, and type names match in any case.
    useCard(QStringLiteral("objects.ocd"),
            objectsCard("Object = text object\r\nSource = //\"one//\"\r\n"
                        "Object = mystery\r\nPosition =  15, 30, 45, 60, 0, 0, 0, 0, 0\r\n"
                        "Object = ART OBJECT\r\nSource = Birthday\\Balloons\\cakes.bmp\r\n"));
    ASSERT_EQ(ReadCardHeader(), CardProblem::None);
    ASSERT_TRUE(ReadCardObjects());
    PictureObjects& objects = *Model().pictureObjects;
    ASSERT_EQ(objects.Count(), 3);
    // Item() counts from 1 while Index counts from 0 in file order.
    EXPECT_EQ(objects.Item(1)->Index, 0);
    EXPECT_EQ(objects.Item(1)->PictureType, PictureObject::TextObject);
    EXPECT_EQ(objects.Item(2)->Index, 1);
    EXPECT_EQ(objects.Item(2)->PictureType, PictureObject::Placeholder);
    EXPECT_EQ(objects.Item(2)->Width, 45);
    EXPECT_EQ(objects.Item(3)->Index, 2);
    EXPECT_EQ(objects.Item(3)->PictureType, PictureObject::ArtObject);
    // A clean read leaves the card marked saved and shows no dialog.
    EXPECT_TRUE(Model().dataManager->SavedSinceChange());
    EXPECT_TRUE(env.dialogs.asked.empty());
}

TEST_F(CardReader, TextObjectsWithoutLinesAreDroppedSilently) {
    useCard(QStringLiteral("nolines.ocd"),
            objectsCard("Object = text object\r\nSource = \r\n"
                        "Object = text object\r\nSource = //\"kept//\"\r\n"));
    // The card starts marked unsaved, so the check after the read shows that dropping an empty
    // text object marks it saved again rather than changed.
    Model().dataManager->setSavedSinceChange(false);
    ASSERT_TRUE(ReadCardObjects());
    ASSERT_EQ(Model().pictureObjects->Count(), 1);
    // The kept object moves up to index 0, so indexes stay consecutive after a drop.
    EXPECT_EQ(Model().pictureObjects->Item(1)->Index, 0);
    EXPECT_EQ(Model().pictureObjects->Item(1)->Text->toList(), QStringList{QStringLiteral("kept")});
    EXPECT_TRUE(env.dialogs.asked.empty());
    EXPECT_TRUE(Model().dataManager->SavedSinceChange());
}

TEST_F(CardReader, ValuesOutsideTheirRangeTakeTheDefaultAndFontSizesAreClamped) {
    // The first object's Position goes just over and exactly on the bounds; its Properties colour
    // is hex, and its font size is too large.
    useCard(QStringLiteral("ranges.ocd"),
            objectsCard("Object = text object\r\n"
                        "Position =  9601, 7201, 9600, 7200,-1, 32767, 32768, 5, 2000\r\n"
                        "Source = //\"x//\"\r\n"
                        "Properties =  6,FF00,True,\r\n"
                        "Font = Liberation Sans,2000,True,False,1\r\n"
                        "Object = text object\r\n"
                        "Position =  1, 2, 3, 4, 5, 6, 7, 8, 900\r\n"
                        "Source = //\"y//\"\r\n"
                        "Properties = 99999999,,False,450\r\n"
                        "Font = Liberation Mono,big,False,True,\r\n"
                        "Object = text object\r\n"
                        "Source = //\"z//\"\r\n"
                        "Font = ,20,True,True,20\r\n"));
    ASSERT_TRUE(ReadCardObjects());
    PictureObjects& objects = *Model().pictureObjects;
    ASSERT_EQ(objects.Count(), 3);
    const auto first = objects.Item(1);
    EXPECT_EQ(first->Left, 0);
    EXPECT_EQ(first->Top, 0);
    // 9600 and 7200 are kept while 9601 and 7201 are not, so these upper bounds are inclusive; an
    // out-of-range value falls back to 0 rather than being clamped.
    EXPECT_EQ(first->Width, 9600);
    EXPECT_EQ(first->Height, 7200);
    EXPECT_EQ(first->BitmapLeft, 0);
    EXPECT_EQ(first->BitmapTop, 32767);
    EXPECT_EQ(first->BitmapWidth, 0);
    EXPECT_EQ(first->BitmapHeight, 5);
    EXPECT_EQ(first->LineHeight, 0);
    EXPECT_EQ(first->Align, 6);
    // The hex FF00 reads as 65280.
    EXPECT_EQ(first->Color, 65280);
    EXPECT_TRUE(first->WordWrap);
    EXPECT_EQ(first->FontName(), QStringLiteral("Liberation Sans"));
    // Font sizes are clamped, unlike positions: 2000 becomes 1000.
    EXPECT_EQ(first->FontSize(), 1000.0f);
    EXPECT_TRUE(first->FontBold());
    EXPECT_FALSE(first->FontItalic());
    // The apparent size 1 reads as 3.
    EXPECT_EQ(first->ApparentFontSize, 3.0f);

    const auto second = objects.Item(2);
    EXPECT_EQ(second->Left, 1);
    EXPECT_EQ(second->BitmapHeight, 8);
    // Properties gave a line height, so Position's ninth item does not count.
    EXPECT_EQ(second->LineHeight, 450);
    EXPECT_EQ(second->Align, 0);
    EXPECT_EQ(second->Color, 0);
    EXPECT_FALSE(second->WordWrap);
    // The size "big" is not a number, and the size reads as 3.
    EXPECT_EQ(second->FontSize(), 3.0f);
    EXPECT_TRUE(second->FontItalic());
    EXPECT_EQ(second->ApparentFontSize, 3.0f);

    // An empty font name is kept, and nothing else of the font is read.
    const auto third = objects.Item(3);
    EXPECT_EQ(third->FontName(), QString());
    EXPECT_EQ(third->FontSize(), CardFont().Size);
    EXPECT_FALSE(third->FontBold());
    // With the font name empty, the object keeps CardFont's default size and no bold, and its
    // apparent size is 12.
    EXPECT_EQ(third->ApparentFontSize, 12.0f);
}

TEST_F(CardReader, LineHeightFromPositionWhenPropertiesGaveNone) {
    // Without a Properties line, Position's ninth item sets the line height: 450 is taken, while 5
    // reads as 0.
    useCard(QStringLiteral("lines.ocd"),
            objectsCard(
                "Object = text object\r\nPosition = 0,0,0,0,0,0,0,0,450\r\nSource = //\"a//\"\r\n"
                "Object = text object\r\nPosition = 0,0,0,0,0,0,0,0,5\r\nSource = //\"b//\"\r\n"));
    ASSERT_TRUE(ReadCardObjects());
    EXPECT_EQ(Model().pictureObjects->Item(1)->LineHeight, 450);
    EXPECT_EQ(Model().pictureObjects->Item(2)->LineHeight, 0);
}

TEST_F(CardReader, ClipArtIsReadFromTheCurrentGraphicsFolder) {
    // Each stored form (relative, with a drive and Graphics folder, absolute with a Graphics
    // folder, with slashes, or in other case) becomes the part after the Graphics folder in
    // backslashes. That part is joined to the current graphics folder, and its case is kept.
    const struct {
        const char* stored;
        const char* stem;
    } cases[] = {
        {"Birthday\\Balloons\\cakes.bmp", "\\Birthday\\Balloons\\cakes.bmp"},
        {"E:\\Graphics\\Birthday\\Balloons\\cakes.bmp", "\\Birthday\\Balloons\\cakes.bmp"},
        {"/media/cdrom/Graphics/Birthday/Balloons/hats.bmp", "\\Birthday\\Balloons\\hats.bmp"},
        {"Birthday/Balloons/cakes.bmp", "\\Birthday\\Balloons\\cakes.bmp"},
        {"birthday\\balloons\\CAKES.BMP", "\\birthday\\balloons\\CAKES.BMP"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        useCard(QStringLiteral("art.ocd"),
                objectsCard(QByteArray("Object = art object\r\nSource = ") + c.stored + "\r\n"));
        ASSERT_EQ(ReadCardHeader(), CardProblem::None);
        ASSERT_TRUE(ReadCardObjects());
        ASSERT_EQ(Model().pictureObjects->Count(), 1);
        EXPECT_EQ(Model().pictureObjects->Item(1)->Source,
                  graphics() + QString::fromLatin1(c.stem));
    }
}

TEST_F(CardReader, MissingClipArtOnThePresentDiscIsDroppedWithOneWarning) {
    // The help file makes the disc count as present, so missing art is dropped rather than
    // prompting for the disc.
    putDiscHelpFile();
    useCard(QStringLiteral("missing.ocd"),
            objectsCard("Object = art object\r\nSource = Birthday\\gone.bmp\r\n"
                        "Object = art object\r\nSource = Birthday\\Balloons\\cakes.bmp\r\n"
                        "Object = art object\r\nSource = Birthday\\alsogone.bmp\r\n"));
    ASSERT_EQ(ReadCardHeader(), CardProblem::None);
    bool discrepancy = false;
    ASSERT_TRUE(ReadCardObjects(&discrepancy));
    // Two missing objects give one warning; the survivor gets index 0, and the card is marked
    // unsaved.
    EXPECT_TRUE(discrepancy);
    ASSERT_EQ(Model().pictureObjects->Count(), 1);
    EXPECT_EQ(Model().pictureObjects->Item(1)->Index, 0);
    ASSERT_EQ(env.dialogs.asked.size(), 1u);
    EXPECT_EQ(env.dialogs.asked[0].text, Texts::at(1015));
    EXPECT_EQ(env.dialogs.asked[0].buttons, 0);
    EXPECT_EQ(env.dialogs.asked[0].caption, QStringLiteral("Warning"));
    EXPECT_FALSE(Model().dataManager->SavedSinceChange());
}

TEST_F(CardReader, ArtOutsideTheGraphicsFolderOrNotARegularFileCountsAsMissing) {
    putDiscHelpFile();
    const QString secret = writeDiscFile(QStringLiteral("secret.bmp"), "not art");
    const QString outside = env.writeFile(QStringLiteral("outside/leak.bmp"), "not art");
    // The directory is named like a bitmap, so only the file-type check can reject it.
    QDir(graphics()).mkpath(QStringLiteral("Birthday/Folder.bmp"));
    ASSERT_EQ(mkfifo(QFile::encodeName(graphics() + QStringLiteral("/Birthday/pipe.bmp")), 0600),
              0);
    ASSERT_TRUE(QFile::link(outside, graphics() + QStringLiteral("/Birthday/link.bmp")));
    ASSERT_TRUE(QFile::exists(secret));
    // Relative escapes in either separator, escapes after a drive, a symlink to a file outside, a
    // directory, a FIFO and a device all must be treated as art missing from the disc.
    const char* const sources[] = {
        "..\\secret.bmp",
        "../secret.bmp",
        "Birthday\\..\\..\\secret.bmp",
        "..\\..\\..\\..\\..\\..\\..\\..\\etc\\passwd",
        "E:\\Graphics\\..\\secret.bmp",
        "Birthday\\link.bmp",
        "Birthday\\Folder.bmp",
        "Birthday\\pipe.bmp",
        "..\\..\\..\\..\\..\\..\\..\\..\\dev\\zero",
    };
    for (const char* source : sources) {
        SCOPED_TRACE(source);
        // Cleared each time, so every source is checked against only its own dialogs.
        env.dialogs.asked.clear();
        useCard(
            QStringLiteral("escape.ocd"),
            objectsCard(QByteArray("Object = art object\r\nSource = ") + source +
                        "\r\nObject = art object\r\nSource = Birthday\\Balloons\\cakes.bmp\r\n"));
        ASSERT_EQ(ReadCardHeader(), CardProblem::None);
        bool discrepancy = false;
        ASSERT_TRUE(ReadCardObjects(&discrepancy));
        // Dropped as art missing from the disc, the card's own art kept.
        EXPECT_TRUE(discrepancy);
        ASSERT_EQ(Model().pictureObjects->Count(), 1);
        EXPECT_TRUE(Model().pictureObjects->Item(1)->Source.endsWith(
            QStringLiteral("\\Birthday\\Balloons\\cakes.bmp")));
    }
}

TEST_F(CardReader, CancellingTheDiscPromptStopsTheLoad) {
    // Without the help file the disc counts as absent, so missing art asks for the disc instead of
    // dropping the object.
    useCard(QStringLiteral("nodisc.ocd"),
            objectsCard("Object = text object\r\nSource = //\"kept//\"\r\n"
                        "Object = art object\r\nSource = Birthday\\gone.bmp\r\n"
                        "Object = text object\r\nSource = //\"never read//\"\r\n"));
    ASSERT_EQ(ReadCardHeader(), CardProblem::None);
    // No answer is queued, and the disc prompt ends the load with false.
    EXPECT_FALSE(ReadCardObjects());
    ASSERT_EQ(env.dialogs.asked.size(), 1u);
    EXPECT_EQ(env.dialogs.asked[0].buttons, 1);
    EXPECT_TRUE(env.dialogs.asked[0].text.startsWith(Texts::at(1200)));
    // What was read before stays.
    ASSERT_EQ(Model().pictureObjects->Count(), 2);
    EXPECT_EQ(Model().pictureObjects->Item(1)->Text->Item(1), QStringLiteral("kept"));
}

TEST_F(CardReader, ArtFoundAfterTheDiscIsInsertedStays) {
    useCard(QStringLiteral("later.ocd"),
            objectsCard("Object = art object\r\nSource = Birthday\\late.bmp\r\n"));
    ASSERT_EQ(ReadCardHeader(), CardProblem::None);
    // The queued answer 1 answers the disc prompt, which then waits through the clock.
    env.dialogs.messageAnswers.push_back(1);
    bool inserted = false;
    // The hook runs on a pause after the prompt has been shown and writes the art file once, as if
    // the disc had been inserted while waiting.
    env.clock.onPause = [&](qint64) {
        if (!inserted && !env.dialogs.asked.empty()) {
            writeDiscFile(QStringLiteral("Graphics/Birthday/late.bmp"), "BM");
            inserted = true;
        }
    };
    ASSERT_TRUE(ReadCardObjects());
    EXPECT_EQ(Model().pictureObjects->Count(), 1);
    // Art found on the retry is kept, and the card stays marked saved.
    EXPECT_TRUE(Model().dataManager->SavedSinceChange());
}

// Photo.

class CardPhoto : public CardFixture {
protected:
    QByteArray photoHeader(const QString& photo, const QByteArray& adjustments) const {
        // Header keys appended after the header stay in the header section, because no later
        // section follows.
        return header().replace("Photo = \r\n", "Photo = " + photo.toUtf8() + "\r\n") + adjustments;
    }
};

TEST_F(CardPhoto, AnExistingPhotoAndItsAdjustmentsAreRead) {
    const QString photo = env.writeFile(QStringLiteral("photos/beach.jpg"), "jpeg");
    useCard(QStringLiteral("photo.ocd"),
            photoHeader(photo,
                        "Brightness = -3\r\nContrast =  9\r\nRotation =  270\r\nZoom =  35\r\n"
                        "HOffset = -32767\r\nVOffset =  120\r\n"));
    ASSERT_EQ(ReadCardHeader(), CardProblem::None);
    ASSERT_TRUE(ReadCardObjects());
    bool discrepancy = true;
    ASSERT_TRUE(ReadCardPhoto(&discrepancy));
    EXPECT_FALSE(discrepancy);
    const PhotoManager& state = *Model().photoManager;
    EXPECT_EQ(state.PhotoInProcess, photo);
    EXPECT_EQ(state.Brightness, -3);
    EXPECT_EQ(state.Contrast, 9);
    EXPECT_EQ(state.RotationFactor, 270);
    EXPECT_EQ(state.ZoomFactor, 35);
    // The offsets reach the photo manager unchanged.
    EXPECT_EQ(state.ViewableBitmapLeft, -32767);
    EXPECT_EQ(state.ViewableBitmapTop, 120);
    EXPECT_TRUE(Model().dataManager->SavedSinceChange());
    EXPECT_TRUE(env.dialogs.asked.empty());
}

TEST_F(CardPhoto, AdjustmentsOutsideTheirRangeTakeTheirDefaults) {
    const QString photo = env.writeFile(QStringLiteral("photos/beach.jpg"), "jpeg");
    useCard(QStringLiteral("photo.ocd"),
            photoHeader(photo, "Brightness = 10\r\nContrast = -10\r\nRotation = 360\r\nZoom = 0\r\n"
                               "HOffset = -32768\r\nVOffset = 99999999999\r\n"));
    ASSERT_EQ(ReadCardHeader(), CardProblem::None);
    ASSERT_TRUE(ReadCardPhoto());
    const PhotoManager& state = *Model().photoManager;
    EXPECT_EQ(state.Brightness, 0);
    EXPECT_EQ(state.Contrast, 0);
    EXPECT_EQ(state.RotationFactor, 0);
    EXPECT_EQ(state.ZoomFactor, 10);
    EXPECT_EQ(state.ViewableBitmapLeft, 0);
    EXPECT_EQ(state.ViewableBitmapTop, 0);
}

TEST_F(CardPhoto, WithoutAPhotoTheAdjustmentsStayAtTheirDefaults) {
    useCard(QStringLiteral("nophoto.ocd"),
            photoHeader(QString(), "Zoom =  40\r\nBrightness =  3\r\n"));
    ASSERT_EQ(ReadCardHeader(), CardProblem::None);
    ASSERT_TRUE(ReadCardPhoto());
    EXPECT_EQ(Model().photoManager->ZoomFactor, 10);
    EXPECT_EQ(Model().photoManager->Brightness, 0);
    EXPECT_TRUE(env.dialogs.asked.empty());
}

TEST_F(CardPhoto, ASampleCardTakesItsPhotoFromTheDisc) {
    const QString photo = writeDiscFile(QStringLiteral("SamplePictures/sunset.jpg"), "jpeg");
    // A card under SamplePictureCards that names a drive-letter SamplePictures path has its photo
    // taken from the disc's own SamplePictures folder.
    const QString card = writeDiscFile(
        QStringLiteral("SamplePictureCards/sunset.ocd"),
        photoHeader(QStringLiteral("D:\\SamplePictures\\sunset.jpg"), "Zoom =  12\r\n"));
    App().CurrentCardFile = card;
    ASSERT_EQ(ReadCardHeader(), CardProblem::None);
    ASSERT_TRUE(ReadCardPhoto());
    EXPECT_EQ(Model().photoManager->PhotoInProcess, photo);
    EXPECT_EQ(Model().photoManager->ZoomFactor, 12);
    EXPECT_TRUE(env.dialogs.asked.empty());

    // A sample card without a photo stays without one.
    const QString plain = writeDiscFile(QStringLiteral("SamplePictureCards/plain.ocd"), header());
    App().CurrentCardFile = plain;
    ASSERT_EQ(ReadCardHeader(), CardProblem::None);
    ASSERT_TRUE(ReadCardPhoto());
    EXPECT_TRUE(Model().photoManager->PhotoInProcess.isEmpty());
    EXPECT_TRUE(env.dialogs.asked.empty());
}

TEST_F(CardPhoto, AMissingPhotoAnsweredNoLeavesTheCardWithoutPhoto) {
    useCard(QStringLiteral("lost.ocd"),
            photoHeader(QStringLiteral("/gone/beach.jpg"), "Zoom =  20\r\n"));
    ASSERT_EQ(ReadCardHeader(), CardProblem::None);
    ASSERT_TRUE(ReadCardObjects());
    // Answer 7 stands for No, as the test's name shows: the photo is dropped, the other
    // adjustments are kept, and a second message follows.
    env.dialogs.messageAnswers = {7};
    bool discrepancy = false;
    ASSERT_TRUE(ReadCardPhoto(&discrepancy));
    EXPECT_TRUE(discrepancy);
    EXPECT_TRUE(Model().photoManager->PhotoInProcess.isEmpty());
    EXPECT_EQ(Model().photoManager->ZoomFactor, 20);
    // Losing the photo marks the card unsaved and sets discrepancy.
    EXPECT_FALSE(Model().dataManager->SavedSinceChange());
    ASSERT_EQ(env.dialogs.asked.size(), 2u);
    EXPECT_EQ(env.dialogs.asked[0].text,
              QStringLiteral("The picture specified for this card (/gone/beach.jpg) is not at the "
                             "expected location.  Do you want to look for it yourself?"));
    EXPECT_EQ(env.dialogs.asked[0].buttons, 3);
    EXPECT_TRUE(env.dialogs.asked[0].caption.isEmpty());
    EXPECT_EQ(env.dialogs.asked[1].text, Texts::at(1014));
    EXPECT_EQ(env.dialogs.asked[1].buttons, 0);
}

TEST_F(CardPhoto, APhotoPathThatIsNotARegularFileCountsAsMissing) {
    const QString fifo = env.path(QStringLiteral("pipe.jpg"));
    // A FIFO, a directory and a device are each reported as a missing photo by the path the card
    // gave.
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo), 0600), 0);
    QDir().mkpath(env.path(QStringLiteral("folder.jpg")));
    for (const QString& photo :
         {fifo, env.path(QStringLiteral("folder.jpg")), QStringLiteral("/dev/zero")}) {
        SCOPED_TRACE(photo.toStdString());
        env.dialogs.asked.clear();
        useCard(QStringLiteral("odd.ocd"), photoHeader(photo, ""));
        ASSERT_EQ(ReadCardHeader(), CardProblem::None);
        ASSERT_TRUE(ReadCardObjects());
        env.dialogs.messageAnswers = {7};
        bool discrepancy = false;
        ASSERT_TRUE(ReadCardPhoto(&discrepancy));
        EXPECT_TRUE(discrepancy);
        EXPECT_TRUE(Model().photoManager->PhotoInProcess.isEmpty());
        ASSERT_FALSE(env.dialogs.asked.empty());
        EXPECT_TRUE(env.dialogs.asked[0].text.contains(photo));
    }
}

TEST_F(CardPhoto, AMissingPhotoAnsweredCancelStopsTheLoad) {
    useCard(QStringLiteral("lost.ocd"), photoHeader(QStringLiteral("/gone/beach.jpg"), ""));
    ASSERT_EQ(ReadCardHeader(), CardProblem::None);
    // Answer 2 stands for Cancel, as the test's name shows: the load stops at once with false,
    // after one dialog.
    env.dialogs.messageAnswers = {2};
    EXPECT_FALSE(ReadCardPhoto());
    EXPECT_EQ(env.dialogs.asked.size(), 1u);
}

TEST_F(CardPhoto, TheUserCanFindAMovedPhoto) {
    const QString folder = env.path(QStringLiteral("old"));
    QDir().mkpath(folder);
    const QString moved = env.writeFile(QStringLiteral("new/beach.jpg"), "jpeg");
    useCard(QStringLiteral("moved.ocd"),
            photoHeader(folder + QStringLiteral("/beach.jpg"), "Contrast = 2\r\n"));
    ASSERT_EQ(ReadCardHeader(), CardProblem::None);
    // First a file that is not there: the question comes again; then the moved photo.
    env.dialogs.messageAnswers = {6, 6};
    env.dialogs.fileAnswers = {env.path(QStringLiteral("new/nothing.jpg")), moved};
    bool discrepancy = true;
    ASSERT_TRUE(ReadCardPhoto(&discrepancy));
    // Finding the photo clears the discrepancy and keeps the card's contrast.
    EXPECT_FALSE(discrepancy);
    EXPECT_EQ(Model().photoManager->PhotoInProcess, moved);
    EXPECT_EQ(Model().photoManager->Contrast, 2);
    std::vector<QString> openedIn;
    for (const auto& asked : env.dialogs.asked) {
        if (asked.kind == QStringLiteral("open")) {
            openedIn.push_back(asked.request.initialFolder);
        }
    }
    ASSERT_EQ(openedIn.size(), 2u);
    // The first open dialog starts in the photo's old folder, with a trailing slash, because that
    // folder still exists.
    EXPECT_EQ(openedIn[0], folder + QLatin1Char('/'));
}

TEST_F(CardPhoto, TheSearchStartsInThePictureFolderWhenThePhotosFolderIsGone) {
    useCard(QStringLiteral("lost.ocd"), photoHeader(QStringLiteral("/gone/beach.jpg"), ""));
    ASSERT_EQ(ReadCardHeader(), CardProblem::None);
    // Yes opens the file dialog, and Cancel there ends the load.
    env.dialogs.messageAnswers = {6, 2};
    EXPECT_FALSE(ReadCardPhoto());
    ASSERT_GE(env.dialogs.asked.size(), 2u);
    // With the photo's folder gone and no picture-path setting, the search starts in the disc's
    // SamplePictures folder.
    EXPECT_EQ(env.dialogs.asked[1].request.initialFolder,
              disc + QStringLiteral("/SamplePictures/"));

    // Once a picture path is saved in the settings, the search starts there instead.
    WriteSetting(QStringLiteral("PicturePath"), QStringLiteral("/home/ann/Pictures/"),
                 QStringLiteral("..Files"));
    env.dialogs.asked.clear();
    env.dialogs.messageAnswers = {6, 2};
    EXPECT_FALSE(ReadCardPhoto());
    EXPECT_EQ(env.dialogs.asked[1].request.initialFolder, QStringLiteral("/home/ann/Pictures/"));
}

} // namespace
