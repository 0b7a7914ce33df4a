#include "common/HelpManual.h"

#include <QBuffer>
#include <QFont>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>

namespace {

// What lies between the body tags, without the help window's own heading: the
// manual has a title of its own.
QString HelpBody(const QString& html)
{
    QString body = html;
    const qsizetype open = body.indexOf(QStringLiteral("<body"), 0, Qt::CaseInsensitive);
    if (open >= 0) {
        const qsizetype start = body.indexOf(QLatin1Char('>'), open);
        const qsizetype end = body.lastIndexOf(QStringLiteral("</body>"), -1, Qt::CaseInsensitive);
        body = start >= 0 && end > start ? body.mid(start + 1, end - start - 1) : body.mid(open);
    }
    const qsizetype heading = body.indexOf(QStringLiteral("<h1"), 0, Qt::CaseInsensitive);
    const qsizetype headingEnd = body.indexOf(QStringLiteral("</h1>"), 0, Qt::CaseInsensitive);
    if (heading >= 0 && headingEnd > heading)
        body.remove(heading, headingEnd + 5 - heading);
    return body;
}

} // namespace

namespace HelpManual {

QString Title()
{
    return QStringLiteral("Tervix Version7 取り扱い説明書");
}

QByteArray PdfFromHelp(const QByteArray& helpHtml)
{
    const QString body = HelpBody(QString::fromUtf8(helpHtml));
    QTextDocument help;
    help.setHtml(body);
    if (help.toPlainText().trimmed().isEmpty())
        return {};
    QTextDocument document;
    document.setDefaultFont(QFont(QStringLiteral("IPAPGothic"), 10));
    document.setHtml(QStringLiteral("<html><head><meta charset=\"utf-8\"></head><body><h1>") + Title() +
                     QStringLiteral("</h1><p>この説明書は、プログラムのメニュー ［ヘルプ］ で開くヘルプと同じ内容を、"
                                    "印刷して読めるようにまとめたものです。</p>") +
                     body + QStringLiteral("</body></html>"));

    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setTitle(Title());
        writer.setCreator(QStringLiteral("Tervix"));
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
        document.print(&writer);
    }
    return bytes;
}

} // namespace HelpManual
