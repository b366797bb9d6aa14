#include "tests/common/TestSupport.h"

#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <string>

namespace {

struct Sample {
    const char* card;
    QSize size;
};

// tessaly-card render as a process of its own, on the built disc's sample cards.
class RenderCommand : public ::testing::TestWithParam<Sample> {
protected:
    ToolRun render(const QString& card, const QString& out) const {
        return RunCardTool({QStringLiteral("render"), card, out, QStringLiteral("--disc"),
                            BuiltDiscFolder(), QStringLiteral("--catalogue"),
                            QStringLiteral(TESSALY_BIN_DIR "/Tessaly.db"),
                            QStringLiteral("--settings"), env.registry.filePath()});
    }

    static QString sampleCard(const char* name) {
        return BuiltDiscFolder() + QStringLiteral("/SamplePictureCards/") +
               QString::fromUtf8(name) + QStringLiteral(".ocd");
    }

    TestEnvironment env;
};

TEST_P(RenderCommand, WritesTheCardUprightAtPrintSizeInEveryFormat) {
    const QString card = sampleCard(GetParam().card);
    QImage reference;
    for (const char* extension : {"png", "bmp", "ppm", "jpg", "jpeg"}) {
        const QString out = env.path(QStringLiteral("card.") + QLatin1String(extension));
        const ToolRun run = render(card, out);
        ASSERT_EQ(run.exitCode, 0) << extension << ": " << run.err.toStdString();
        const QImage written = QImage(out).convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(written.size(), GetParam().size) << extension;
        if (reference.isNull()) {
            reference = written;
        } else if (QByteArray(extension).startsWith("jp")) {
            // Lossy, but the same card: the middle pixel within a few levels.
            const QPoint middle(written.width() / 2, written.height() / 2);
            EXPECT_NEAR(qGray(written.pixel(middle)), qGray(reference.pixel(middle)), 12);
        } else {
            EXPECT_EQ(written, reference) << extension;
        }
    }
    // The card alone on a page of its size: 7 x 3.5 inches, 504 x 252 points.
    const QString pdf = env.path(QStringLiteral("card.pdf"));
    ASSERT_EQ(render(card, pdf).exitCode, 0);
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString content = QString::fromLatin1(file.readAll());
    EXPECT_TRUE(content.startsWith(QLatin1String("%PDF")));
    const QRegularExpressionMatch box =
        QRegularExpression(QStringLiteral("/MediaBox \\[0 0 ([0-9.]+) ([0-9.]+)\\]"))
            .match(content);
    ASSERT_TRUE(box.hasMatch());
    EXPECT_NEAR(box.captured(1).toDouble(), GetParam().size.width() * 72.0 / 300, 0.5);
    EXPECT_NEAR(box.captured(2).toDouble(), GetParam().size.height() * 72.0 / 300, 0.5);
    EXPECT_TRUE(content.contains(QLatin1String("/Count 1")));
    EXPECT_EQ(content.count(QLatin1String("/MediaBox")), 1);
}

INSTANTIATE_TEST_SUITE_P(SampleCards, RenderCommand,
                         ::testing::Values(Sample{"Beach Wedding", {2100, 1050}},
                                           Sample{"Best Dad", {1050, 2100}}),
                         [](const ::testing::TestParamInfo<Sample>& info) {
                             return info.param.size.width() > info.param.size.height()
                                        ? std::string("Landscape")
                                        : std::string("Portrait");
                         });

TEST_F(RenderCommand, AnotherFormatIsWrongUse) {
    const ToolRun run = render(sampleCard("Beach Wedding"), env.path(QStringLiteral("card.gif")));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains("render writes"));
    EXPECT_TRUE(run.err.contains("usage:"));
    EXPECT_FALSE(QFile::exists(env.path(QStringLiteral("card.gif"))));
}

} // namespace
