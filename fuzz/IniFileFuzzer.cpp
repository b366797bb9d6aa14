// Reads an initialisation file (card files and the help's contents use the layout) and works on
// its sections. Two properties must hold for every file: saving and reading again gives the
// same text, and a section that was set reads back as it was set.

#include "fuzz/FuzzSupport.h"
#include "platform/IniFile.h"

#include <QRegularExpression>

namespace {

// The section names the input itself uses, and the ones the card files use.
QStringList sectionNames(const QString& text) {
    QStringList names = {QStringLiteral("Picture Card"), QStringLiteral("Objects"), QString()};
    static const QRegularExpression header(QStringLiteral("^\\s*\\[([^\\]\\r\\n]*)\\]"),
                                           QRegularExpression::MultilineOption);
    QRegularExpressionMatchIterator found = header.globalMatch(text);
    for (int taken = 0; found.hasNext() && taken < 4; ++taken) {
        names.append(found.next().captured(1));
    }
    return names;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString path = FuzzSupport::WriteInput(QStringLiteral("input.ini"), data, size);
    IniFile file(path);
    if (!file.load(1 << 20)) {
        return 0;
    }
    const QString text = file.text();
    if (!file.save()) {
        FuzzSupport::Fail("cannot save the scratch file", file.errorString().toUtf8());
    }
    IniFile reread(path);
    if (!reread.load() || reread.text() != text) {
        FuzzSupport::Fail("the text changes when it is saved and read", text.toUtf8());
    }

    const QStringList names = sectionNames(text);
    const QStringList entries = file.section(names.last());
    file.setSection(names.first(), entries);
    if (!file.hasSection(names.first()) || file.section(names.first()) != entries) {
        FuzzSupport::Fail("a section reads back differently from what was set",
                          names.first().toUtf8());
    }
    file.removeSection(names.first());
    return 0;
}
