/*
 * Builds a small disc and a catalogue in a temporary folder, then installs them as the program's
 * global model for card tests. SetUp writes one stub small-bitmap file for each clip-art row,
 * writes the catalogue from rows(), points App() at the disc, creates the DataManager and starts a
 * new card. TearDown resets the same globals, so one test's card, photo or current file does not
 * reach the next. The helpers write disc and card files, name art paths as the catalogue gives
 * them, and build a CardSelection, all through env.
 */
#pragma once

#include "card/AppModel.h"
#include "card/CardSelection.h"
#include "core/AppState.h"
#include "tests/common/TestSupport.h"
#include "tools/disc-builder/CatalogueWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

// A small disc (a few clip-art files, optionally its help file) and catalogue in a temporary
// folder, installed as the program's model; everything is put back afterwards.
class CardFixture : public ::testing::Test {
protected:
    void SetUp() override {
        disc = env.path(QStringLiteral("disc"));
        QDir().mkpath(disc + QStringLiteral("/Graphics"));
        for (const ArtRow& art : rows().art) {
            // Catalogue stems use backslashes and start with one; swapping them for slashes puts
            // each stub under nested folders below Graphics with exactly one separator.
            const QString stem = QString(art.stem).replace(QLatin1Char('\\'), QLatin1Char('/'));
            // A two-byte "BM" stub is enough: these tests only need the file to exist.
            writeDiscFile(QStringLiteral("Graphics") + stem + QStringLiteral("s.bmp"), "BM");
        }
        catalogue = env.path(QStringLiteral("Tessaly.db"));
        QString error;
        // A fatal assertion here ends SetUp, and gtest then skips the test body, so no test runs
        // against a half-built catalogue.
        ASSERT_TRUE(WriteCatalogue(catalogue, rows(), &error)) << error.toStdString();
        App().ApplicationDrive = disc;
        App().ApplicationTitle = QStringLiteral("VARNO Tessaly Software");
        App().CurrentCardFile.clear();
        // The DataManager reads the catalogue just written and the disc folder; BeginNewCard must
        // follow, because it runs after both exist.
        Model().dataManager = std::make_unique<DataManager>(catalogue, disc);
        Model().BeginNewCard();
    }

    void TearDown() override {
        // The data manager, picture objects and photo manager are reset or replaced, and the
        // current card file and drive are cleared, so the next test starts from a fresh SetUp.
        Model().dataManager.reset();
        Model().pictureObjects = std::make_shared<PictureObjects>();
        Model().photoManager.reset();
        App().CurrentCardFile.clear();
        App().ApplicationDrive.clear();
    }

    // Style 4010 belongs to both occasions; Holly belongs only to XMAS, which lets a reader test
    // treat it as a style of another occasion.
    static DiscRows rows() {
        DiscRows rows;
        rows.occasions = {{QStringLiteral("BDAY"), QStringLiteral("Birthday")},
                          {QStringLiteral("XMAS"), QStringLiteral("Christmas")}};
        rows.styles = {
            {QStringLiteral("1001"), QStringLiteral("Balloons"), true, {QStringLiteral("BDAY")}},
            {QStringLiteral("1002"), QStringLiteral("Party Hats"), true, {QStringLiteral("BDAY")}},
            {QStringLiteral("2001"), QStringLiteral("Holly"), true, {QStringLiteral("XMAS")}},
            {QStringLiteral("4010"),
             QStringLiteral("Sentiments"),
             true,
             {QStringLiteral("BDAY"), QStringLiteral("XMAS")}}};
        // Balloons gets frames F1BAL to F6BAL, so a template number 7 in a card is out of range
        // for it.
        for (int frame = 1; frame <= 6; ++frame) {
            rows.frames.append({QStringLiteral("F%1BAL").arg(frame), QStringLiteral("1001"),
                                QStringLiteral("\\Birthday\\Balloons\\F%1BALs.bmp").arg(frame)});
        }
        rows.frames.append({QStringLiteral("F1HOL"), QStringLiteral("2001"),
                            QStringLiteral("\\Christmas\\Holly\\F1HOLs.bmp")});
        rows.art = {{QStringLiteral("1001"),
                     QStringLiteral("\\Birthday\\Balloons\\cake"),
                     {QStringLiteral("BDAY")}},
                    {QStringLiteral("1001"),
                     QStringLiteral("\\Birthday\\Balloons\\hat"),
                     {QStringLiteral("BDAY")}},
                    {QStringLiteral("2001"),
                     QStringLiteral("\\Christmas\\Holly\\berry"),
                     {QStringLiteral("XMAS")}},
                    {QStringLiteral("4010"),
                     QStringLiteral("\\SNTIMNT\\wishes"),
                     {QStringLiteral("BDAY"), QStringLiteral("XMAS")}}};
        return rows;
    }

    // The graphics folder as the catalogue names it.
    QString graphics() const { return Model().dataManager->GraphicsPath(); }
    // A clip-art path as the palettes hand it out, e.g. art("\\Birthday\\Balloons\\cake").
    QString art(const QString& stem) const { return graphics() + stem + QStringLiteral("s.bmp"); }

    // Returns the full path that env.writeFile reports for the file under the disc folder.
    QString writeDiscFile(const QString& relative, const QByteArray& content) const {
        return env.writeFile(QStringLiteral("disc/") + relative, content);
    }
    // The disc counts as present when its help file is there.
    void putDiscHelpFile() const { writeDiscFile(QStringLiteral("Quillon.hlp"), "help"); }

    // Writes a card file and makes it the current one.
    QString useCard(const QString& name, const QByteArray& content) const {
        // The card becomes App().CurrentCardFile, the file that the reader functions open.
        const QString path = env.writeFile(name, content);
        App().CurrentCardFile = path;
        return path;
    }

    // The Birthday and Balloons selection by name and ID, with the frame given as its number in
    // text.
    static CardSelection birthday(int frame = 2) {
        return {QStringLiteral("Birthday"), QStringLiteral("BDAY"), QStringLiteral("Balloons"),
                QStringLiteral("1001"), QString::number(frame)};
    }

    // A file that cannot be opened reads as an empty array, the same as an empty file.
    static QByteArray readAll(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Owns the temporary folder and also serves as the scripted dialogs and clock that the tests
    // drive.
    TestEnvironment env;
    QString disc;
    QString catalogue;
};
