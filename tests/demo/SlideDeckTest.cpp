/*
 * Checks how SlideDeck::build turns sample card shots into a slide sequence. The sequence opens
 * with a title slide and ends with a printing slide, and between them each card appears once,
 * under the topic it introduces, in a fixed topic order. A card that introduces nothing new shows
 * its occasion instead. Each shot is a solid colour, so the middle pixel of a slide's scene tells
 * which card it shows. The tests cover an empty deck, ordering, the parts every slide carries,
 * occasion headings and the two-card orientation scene.
 */
#include "tools/demo/SlideDeck.h"
#include "core/Texts.h"
#include "tools/demo/SlidePictures.h"

#include <gtest/gtest.h>

namespace {

SampleShot shot(QColor colour, CardFeatures features, const QString& occasion = QString()) {
    // The picture's shape follows the portrait flag: 20 by 40 when portrait, 40 by 20 otherwise.
    QImage picture(features.portrait ? QSize(20, 40) : QSize(40, 20), QImage::Format_RGB32);
    picture.fill(colour);
    return {picture, features, occasion};
}

CardFeatures with(bool photo, bool clipArt, bool sentiment, bool text, bool portrait) {
    return {photo, clipArt, sentiment, text, portrait};
}

// The colour at the middle of a slide's scene: the card shown alone on it.
QColor middleOf(const Slide& slide) {
    // Samples the exact centre of the scene; the tests rely on the card alone covering it.
    return slide.picture.pixelColor(slide.picture.width() / 2, slide.picture.height() / 2);
}

QVector<Slide::Topic> topicsOf(const QVector<Slide>& slides) {
    QVector<Slide::Topic> topics;
    for (const Slide& slide : slides) {
        topics << slide.topic;
    }
    return topics;
}

TEST(SlideDeck, WithoutSampleCardsOnlyTheTitleShows) {
    // With no shots even the printing slide is left out; only the title slide remains.
    const QVector<Slide> slides = SlideDeck::build({});
    ASSERT_EQ(slides.size(), 1);
    EXPECT_EQ(slides[0].topic, Slide::Title);
    EXPECT_EQ(slides[0].heading, Texts::at(1004));
}

TEST(SlideDeck, EachCardExplainsSomethingNewInAFixedOrder) {
    const QVector<SampleShot> shots{
        shot(Qt::red, with(false, false, false, true, false)),               // text
        shot(Qt::green, with(true, true, false, false, false)),              // photo, art
        shot(Qt::blue, with(false, true, true, false, false)),               // art, greeting
        shot(Qt::yellow, with(false, false, true, false, false)),            // greeting
        shot(Qt::magenta, with(false, false, false, false, true)),           // tall
        shot(Qt::cyan, with(false, false, false, true, false), "Halloween"), // text again
    };
    const QVector<Slide> slides = SlideDeck::build(shots);

    // Slides follow the topic order, not the shot order. The red text card comes first among the
    // shots but shows fourth, after the photo (green), clip art (blue) and greeting (yellow)
    // slides. The green card has both photo and art, yet it is used once, for photo, so art goes
    // to blue. Magenta fills Orientation, cyan fills Occasion, and Printing closes the deck.
    const QVector<Slide::Topic> expected{Slide::Title,     Slide::Photo,   Slide::ClipArt,
                                         Slide::Sentiment, Slide::Text,    Slide::Orientation,
                                         Slide::Occasion,  Slide::Printing};
    ASSERT_EQ(topicsOf(slides), expected);
    EXPECT_EQ(middleOf(slides[1]), QColor(Qt::green));
    EXPECT_EQ(middleOf(slides[2]), QColor(Qt::blue));
    EXPECT_EQ(middleOf(slides[3]), QColor(Qt::yellow));
    EXPECT_EQ(middleOf(slides[4]), QColor(Qt::red));
    EXPECT_EQ(middleOf(slides[6]), QColor(Qt::cyan));
    EXPECT_EQ(slides[6].heading, QStringLiteral("Halloween"));
}

TEST(SlideDeck, EverySlideHasWordsAndAPicture) {
    const QVector<Slide> slides =
        SlideDeck::build({shot(Qt::red, with(true, false, false, false, true)),
                          shot(Qt::blue, with(false, true, false, true, false))});
    // Two cards give four slides: title, one per card, and printing.
    ASSERT_EQ(slides.size(), 4);
    for (const Slide& slide : slides) {
        SCOPED_TRACE(slide.topic);
        EXPECT_FALSE(slide.heading.isEmpty());
        EXPECT_FALSE(slide.caption.isEmpty());
        ASSERT_FALSE(slide.picture.isNull());
        // Every scene, title and printing included, is SlidePictures::SceneSize, whatever the
        // shot's size.
        EXPECT_EQ(slide.picture.size(), SlidePictures::SceneSize);
    }
    EXPECT_EQ(slides.last().topic, Slide::Printing);
}

TEST(SlideDeck, ACardWithNothingNewShowsItsOccasion) {
    const QVector<Slide> slides =
        SlideDeck::build({shot(Qt::red, with(false, false, false, false, false), "Easter"),
                          shot(Qt::blue, with(false, false, false, false, false))});
    // Neither card has a feature, so both become Occasion slides.
    ASSERT_EQ(slides.size(), 4);
    EXPECT_EQ(slides[1].topic, Slide::Occasion);
    EXPECT_EQ(slides[1].heading, QStringLiteral("Easter"));
    EXPECT_EQ(slides[2].topic, Slide::Occasion);
    // A card with no occasion name is headed by table text 1115 instead of its name.
    EXPECT_EQ(slides[2].heading, Texts::at(1115));
}

TEST(SlideDeck, TheTallCardStandsBesideAWideOne) {
    const QVector<Slide> slides =
        SlideDeck::build({shot(Qt::red, with(false, false, false, false, false)),
                          shot(Qt::blue, with(false, false, false, false, true))});
    ASSERT_EQ(slides[1].topic, Slide::Orientation);
    const QImage& scene = slides[1].picture;
    // Sampling the middle row at 20% and 63% of the width shows the tall blue card on the left and
    // the wide red card to its right.
    EXPECT_EQ(scene.pixelColor(scene.width() * 20 / 100, scene.height() / 2), QColor(Qt::blue));
    EXPECT_EQ(scene.pixelColor(scene.width() * 63 / 100, scene.height() / 2), QColor(Qt::red));
}

} // namespace
