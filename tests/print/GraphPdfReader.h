#pragma once

// Reads what a printed PDF holds with poppler-utils, a reader we did not write:
// the words of each page with their boxes in points from the page's top left,
// and one page rendered as a PNG.

#include <QDir>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QVector>

struct PdfWord {
    QString text;
    QRectF box;
};

struct PdfPage {
    QSizeF size;
    QVector<PdfWord> words;

    // The box around the run of words that spells the text (a text drawn in
    // cells may come out as several words); an empty box for none.
    QRectF Span(const QString& text) const
    {
        for (int first = 0; first < words.size(); ++first) {
            QString spelt;
            QRectF box;
            for (int last = first; last < words.size() && spelt.size() < text.size(); ++last) {
                spelt += words[last].text;
                box = box.isNull() ? words[last].box : box.united(words[last].box);
            }
            if (spelt.startsWith(text))
                return box;
        }
        return {};
    }
    QString Words() const
    {
        QStringList all;
        for (const PdfWord& word : words)
            all << word.text;
        return all.join(QLatin1Char('|'));
    }
};

struct PdfDocument {
    QVector<PdfPage> pages;
    QString failure;
};

inline bool HasPdfReader()
{
    return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();
}

inline PdfDocument ReadPdf(const QString& path)
{
    PdfDocument document;
    QProcess reader;
    reader.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    if (!reader.waitForFinished(60000) || reader.exitCode() != 0) {
        document.failure = QString::fromUtf8(reader.readAllStandardError());
        return document;
    }
    const QString html = QString::fromUtf8(reader.readAllStandardOutput());
    static const QRegularExpression pageTag(QStringLiteral(R"re(<page width="([\d.]+)" height="([\d.]+)">)re"));
    static const QRegularExpression wordTag(QStringLiteral(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    const QStringList pages = html.split(QStringLiteral("</page>"));
    for (const QString& part : pages) {
        const QRegularExpressionMatch page = pageTag.match(part);
        if (!page.hasMatch())
            continue;
        PdfPage read;
        read.size = QSizeF(page.captured(1).toDouble(), page.captured(2).toDouble());
        auto words = wordTag.globalMatch(part);
        while (words.hasNext()) {
            const QRegularExpressionMatch word = words.next();
            read.words.push_back({word.captured(5), QRectF(QPointF(word.captured(1).toDouble(), word.captured(2).toDouble()),
                                                           QPointF(word.captured(3).toDouble(),
                                                                   word.captured(4).toDouble()))});
        }
        document.pages.push_back(read);
    }
    return document;
}

// The first page as "<name>.png" in the build folder.
inline bool RenderFirstPage(const QString& pdf, const QString& name)
{
    QProcess renderer;
    renderer.start(QStringLiteral("pdftoppm"),
                   {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("40"), QStringLiteral("-f"),
                    QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"), QStringLiteral("-singlefile"), pdf,
                    QDir::current().filePath(name)});
    return renderer.waitForFinished(60000) && renderer.exitCode() == 0;
}
