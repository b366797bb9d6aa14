/*
 * Checks the help source shipped with the program against what HelpFile::parse makes of it and
 * against the program's text table. SetUp reads the source once for each test, fails it when the
 * file cannot be read, and parses it into topics. The tests cover several things: that the
 * contexts the program opens have topics, that the first topic is context 1, that numbers and
 * titles are unique, and that every heading line became a topic. They also check that list
 * paragraphs are not mixed with prose and that every quoted phrase is one of the program's own
 * texts or a topic title. The last test checks that quote check itself on a tiny parsed source.
 */
#include "core/Texts.h"
#include "platform/HelpFile.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

// The source lives two folders above the test data directory; cleanPath folds the ".." parts so a
// failure message shows a plain path.
QString helpSourcePath() {
    return QDir::cleanPath(
        QStringLiteral(TESSALY_TEST_DATA_DIR "/../../tools/disc-builder/content/Quillon.hlp"));
}

QString helpSource() {
    QFile file(helpSourcePath());
    // An unreadable or missing file gives an empty string, which SetUp turns into a failed
    // assertion that names the path.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Trims the ends and turns each run of whitespace, newlines included, into one space, so a quote
// wrapped across lines in the help still matches a one-line text.
QString collapsed(const QString& text) {
    return text.simplified();
}

// Where the program's own wording can be quoted from: every text of the table, messages made of
// two neighbouring texts, and the titles of the help topics (a quote may point to a topic).
QStringList quotableTexts(const HelpFile& help) {
    // previous is not reset at a number the table lacks, so texts 10 and 12 with no 11 still give
    // "A", "B" and "A B".
    QStringList texts;
    QString previous;
    // Scans numbers 0 to 9999; a text numbered higher is never offered as quotable.
    for (int number = 0; number < 10000; ++number) {
        if (!Texts::has(number)) {
            continue;
        }
        const QString text = collapsed(Texts::at(number));
        texts << text;
        // The first text has no partner. An empty text also leaves the text after it without a
        // joined pair.
        if (!previous.isEmpty()) {
            texts << previous + QLatin1Char(' ') + text;
        }
        previous = text;
    }
    for (const HelpFile::Topic& topic : help.topics()) {
        texts << topic.title;
    }
    return texts;
}

// A piece passes when it is a substring of any quotable text, so a quote may be only part of a
// message.
bool isQuotable(const QStringList& quotable, const QString& piece) {
    return std::any_of(quotable.begin(), quotable.end(),
                       [&piece](const QString& text) { return text.contains(piece); });
}

class HelpContent : public ::testing::Test {
protected:
    void SetUp() override {
        source = helpSource();
        // An assertion in SetUp ends the test before parse, so later tests never run on an empty
        // source.
        ASSERT_FALSE(source.isEmpty()) << helpSourcePath().toStdString();
        help = HelpFile::parse(source);
    }

    QString source;
    HelpFile help;
};

// Each listed context must resolve to a topic with a non-blank title and a body of more than 200
// characters. The names only label failures through SCOPED_TRACE.
TEST_F(HelpContent, EveryContextTheProgramOpensHasATopic) {
    struct Screen {
        int context;
        const char* name;
    };
    const Screen screens[] = {
        {1, "contents"},    {131169, "occasions"}, {131170, "frames"},
        {131171, "design"}, {131176, "text"},      {131177, "printing"},
    };
    for (const Screen& screen : screens) {
        SCOPED_TRACE(screen.name);
        const HelpFile::Topic* topic = help.topic(screen.context);
        ASSERT_NE(topic, nullptr);
        EXPECT_FALSE(topic->title.trimmed().isEmpty());
        EXPECT_GT(topic->body.size(), 200);
    }
}

TEST_F(HelpContent, ContentsIsTheFirstTopicSoUnknownContextsLandThere) {
    ASSERT_FALSE(help.topics().isEmpty());
    EXPECT_EQ(help.topics().first().context, 1);
}

// Each number and title is checked before it is inserted, so only the second occurrence of a
// duplicate fails. The final count requires at least 12 distinct numbers.
TEST_F(HelpContent, NoTwoTopicsShareANumberOrATitle) {
    QSet<int> numbers;
    QSet<QString> titles;
    for (const HelpFile::Topic& topic : help.topics()) {
        SCOPED_TRACE(topic.title.toStdString());
        EXPECT_FALSE(numbers.contains(topic.context)) << topic.context;
        EXPECT_FALSE(titles.contains(topic.title));
        EXPECT_FALSE(topic.body.isEmpty());
        numbers.insert(topic.context);
        titles.insert(topic.title);
    }
    EXPECT_GE(numbers.size(), 12);
}

TEST_F(HelpContent, EveryTopicLineIsReadByTheParser) {
    // A heading the parser does not recognise would glue two topics into one.
    const QStringList lines = source.split(QLatin1Char('\n'));
    // Counts raw lines starting with "===" in the source. That count must equal the parsed topic
    // count, so a heading the parser skipped shows up as a mismatch.
    qsizetype headings = 0;
    for (const QString& line : lines) {
        if (line.startsWith(QLatin1String("==="))) {
            ++headings;
        }
    }
    EXPECT_EQ(headings, help.topics().size());
}

TEST_F(HelpContent, ListsAreWholeParagraphs) {
    // The viewer shows a paragraph as a list when its first line is an item, and as running
    // text otherwise: a paragraph mixing both would lose its items or its prose.
    static const QRegularExpression blankLine(QStringLiteral("\\n\\s*\\n"));
    for (const HelpFile::Topic& topic : help.topics()) {
        // The regular expression also treats lines holding only spaces as paragraph breaks.
        for (const QString& paragraph : topic.body.split(blankLine)) {
            const QStringList lines = paragraph.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            qsizetype items = 0;
            for (const QString& line : lines) {
                items += line.startsWith(QLatin1String("- ")) ? 1 : 0;
            }
            // A paragraph passes with no "- " items or with only items. For example, three lines
            // of which two are items fail, and the first 80 characters are reported.
            EXPECT_TRUE(items == 0 || items == lines.size())
                << topic.title.toStdString() << ": " << paragraph.left(80).toStdString();
        }
    }
}

TEST_F(HelpContent, QuotedWordsAreTheProgramsOwnTextsOrTopicTitles) {
    const QStringList quotable = quotableTexts(help);
    // Captures the text between two straight double quotes; a quote never spans another quote
    // mark.
    static const QRegularExpression quote(QStringLiteral("\"([^\"]+)\""));
    qsizetype quotes = 0;
    for (const HelpFile::Topic& topic : help.topics()) {
        QRegularExpressionMatchIterator matches = quote.globalMatch(topic.body);
        while (matches.hasNext()) {
            const QString quoted = collapsed(matches.next().captured(1));
            ++quotes;
            // " ... " stands for a part the program fills in, such as a file's path.
            for (const QString& piece : quoted.split(QStringLiteral(" ... "))) {
                EXPECT_TRUE(isQuotable(quotable, piece))
                    << topic.title.toStdString() << ": \"" << piece.toStdString() << "\"";
            }
        }
    }
    // More than 40 quotes must be seen, so a pattern that matched nothing cannot pass the test
    // vacuously.
    EXPECT_GT(quotes, 40);
}

TEST(HelpContentCheck, AQuoteOutsideTheProgramsTextsIsNoticed) {
    // The one-topic source makes "Contents" the only title, so the table texts decide every other
    // case.
    const HelpFile help = HelpFile::parse(QStringLiteral("=== 1 Contents\nText.\n"));
    const QStringList quotable = quotableTexts(help);
    const auto known = [&quotable](const QString& piece) { return isQuotable(quotable, piece); };
    // Table wording and the topic title must pass, while a one-letter misspelling and an unknown
    // phrase must fail, so the check is neither always true nor always false.
    EXPECT_TRUE(known(QStringLiteral("Add/Edit Text...")));
    EXPECT_TRUE(known(QStringLiteral("You have not saved your work. Do you want to save it now?")));
    EXPECT_TRUE(known(QStringLiteral("Contents")));
    EXPECT_FALSE(known(QStringLiteral("Add/Edit Txt...")));
    EXPECT_FALSE(known(QStringLiteral("Print Test")));
}

} // namespace
