/*
 * Checks that ArtName turns an art file path into plain lowercase words. Paths under the graphics
 * folder give their occasion folder and file name. Paths outside that folder, and empty paths,
 * give the file name alone or nothing.
 */
#include "screens/editor/ArtName.h"

#include <gtest/gtest.h>

namespace {

struct NameCase {
    const char* path;
    const char* name;
};

TEST(ArtNameTest, ArtIsNamedByItsOccasionAndItsOwnNameInPlainWords) {
    // The root mixes "/" and "\\", and the paths in the cases use either separator.
    const QString graphics = QStringLiteral("/media/disc\\Graphics");
    // As the cases show, a middle folder such as PartyCake adds no words, while SNTIMNT reads as
    // "greeting". A trailing s is dropped, and capitals, digits and underscores split words, so
    // bigRockets becomes "big rocket" and heart2s becomes "heart 2".
    const NameCase cases[] = {
        {"\\Birthday\\PartyCake\\cakes.bmp", "birthday cake"},
        {"\\Birthday\\SNTIMNT\\hbdays.bmp", "birthday greeting hbday"},
        // Greetings for every occasion have no occasion of their own.
        {"\\SNTIMNT\\4010\\thinkings.bmp", "greeting thinking"},
        {"\\NewYear\\Fireworks\\bigRockets.bmp", "new year big rocket"},
        {"/Valentine/Hearts/heart2s.bmp", "valentine heart 2"},
        {"\\Wedding\\Lace\\wedding_rings.bmp", "wedding wedding ring"},
        {"\\Easter\\Eggs\\egg.png", "easter egg"},
    };
    for (const NameCase& nameCase : cases) {
        SCOPED_TRACE(nameCase.path);
        EXPECT_EQ(ArtName(graphics + QString::fromLatin1(nameCase.path), graphics),
                  QString::fromLatin1(nameCase.name));
    }
}

TEST(ArtNameTest, ArtOutsideTheGraphicsFolderIsNamedByItsFileAlone) {
    EXPECT_EQ(ArtName(QStringLiteral("/home/me/pictures/roses.bmp"), QStringLiteral("/d/Graphics")),
              QStringLiteral("rose"));
    EXPECT_EQ(ArtName(QString(), QStringLiteral("/d/Graphics")), QString());
    // A file named just "s" keeps its one letter rather than losing it as a plural ending.
    EXPECT_EQ(ArtName(QStringLiteral("/d/Graphics/s.bmp"), QStringLiteral("/d/Graphics")),
              QStringLiteral("s"));
}

} // namespace
