#include "screens/text/TextLineSplit.h"

#include "card/TextDrawing.h"
#include "core/AppState.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace {

const QChar wrapped(30);

QString withoutLeadingBlanks(const QString& text) {
    qsizetype start = 0;
    while (start < text.size() && text.at(start) == QLatin1Char(' ')) {
        ++start;
    }
    return text.mid(start);
}

} // namespace

QString TextLineSplit::ShownText(const QTextDocument& document) {
    QStringList paragraphs;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // Asking for the block's place lays it out.
        document.documentLayout()->blockBoundingRect(block);
        const QTextLayout* layout = block.layout();
        QStringList lines;
        for (int i = 0; layout && i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            lines.append(block.text().mid(line.textStart(), line.textLength()));
        }
        paragraphs.append(lines.isEmpty() ? block.text() : lines.join(QStringLiteral("\r\r\n")));
    }
    return paragraphs.join(QStringLiteral("\r\n"));
}

TextLines TextLineSplit::SplitShownText(const QString& shown) {
    const QChar marker = App().LineEndMarker;
    QString text = withoutLeadingBlanks(shown);
    text.replace(QStringLiteral("\r\r\n"), QString(wrapped) + QStringLiteral("\r\n"));
    TextLines lines;
    qsizetype start = 0;
    for (qsizetype cut = text.indexOf(QLatin1Char('\r')); cut >= 0;
         cut = text.indexOf(QLatin1Char('\r'), start)) {
        QString piece = withoutLeadingBlanks(text.mid(start, cut - start));
        if (piece.contains(wrapped)) {
            piece = withoutLeadingBlanks(piece.chopped(1));
        } else {
            piece.append(marker);
        }
        if (!piece.startsWith(marker) || lines.Count() > 0) {
            lines.Add(piece);
        }
        start = cut + 1;
        if (start < text.size() && text.at(start) == QLatin1Char('\n')) {
            ++start;
        }
    }
    lines.Add(text.mid(start));
    TextDrawing::TrimTrailingEmptyLines(lines);
    return lines;
}
