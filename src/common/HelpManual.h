#pragma once

#include <QByteArray>
#include <QString>

// The user's manual as a PDF document, made from the program's own help pages
// so that the printed manual and the help window never tell different things.
namespace HelpManual {

// The manual's title, on its first page and in the document's properties.
QString Title();

// The help page `helpHtml` (UTF-8 HTML) laid out on A4 pages under the title,
// with page numbers, in the Japanese Gothic font. Empty when the page has no
// text to lay out.
QByteArray PdfFromHelp(const QByteArray& helpHtml);

} // namespace HelpManual
