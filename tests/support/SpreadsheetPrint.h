#pragma once

// Workbooks printed as a user's spreadsheet program prints them: LibreOffice
// Calc (Debian package libreoffice-calc-nogui), run headless, writes each
// workbook's printed pages to a PDF, which poppler-utils read back.

#include <QList>
#include <QString>
#include <QStringList>

namespace SpreadsheetPrint {

// True when LibreOffice's soffice is on the PATH.
bool HasCalc();

// Prints every workbook into `folder` as a PDF of its base name, in one run
// of LibreOffice with a profile of its own (so that runs side by side do not
// share one). Empty when every PDF was written; else what went wrong.
QString PrintToPdf(const QStringList& workbooks, const QString& folder);

// The PDF PrintToPdf wrote of `workbook` into `folder`.
QString PdfOf(const QString& workbook, const QString& folder);

// The pages of a PDF as pdfinfo counts them; -1 when it reads none.
int PageCount(const QString& pdf);

// Prints the workbooks into `folder` with PrintToPdf and adds a test failure
// for each whose PDF has not the page count `pages` gives it, in their order.
void ExpectPagesPrinted(const QStringList& workbooks, const QList<int>& pages, const QString& folder);

// A name of `characters` full-width characters: the longest a header's box
// is given is a site name's 60 bytes, 30 such characters.
QString LongName(int characters);

// Adds a test failure for each text, caption or value, that a page sheet of
// the workbooks shows in its print area and that its page (sheet n on page n
// of the workbook's PDF PrintToPdf wrote into `folder`) does not draw whole
// as often as the sheet holds it: each glyph inside the clip it is drawn
// under and inside its cell's borders. Where a cell's text is cut by the
// next cell, LibreOffice leaves out the glyphs past the cell or draws the
// whole text under a clip, so the page's text alone cannot show the cut.
// A number too wide for its cell, which prints as "###", is a failure too.
void ExpectTextsDrawnWhole(const QStringList& workbooks, const QString& folder);

// Adds a test failure for each value beside a caption (the next filled cell
// of a print area's row that a text begins, of the caption's font size) that
// the workbook's PDF PrintToPdf wrote into `folder` draws in type smaller than
// 0.95 of its caption's, as a value shrunk to fit a box too narrow for it.
void ExpectValuesDrawnAtCaptionSize(const QStringList& workbooks, const QString& folder);

// Adds a test failure for each of `texts` that a page sheet of the workbooks
// holds in its print area and that its page in `folder` draws in type smaller
// than `share` of its caption's: `caption` where one is given (the head of a
// column of the texts), else the text of the print area's first column in the
// text's row, or in the nearest row above that has one.
void ExpectTextsDrawnAtCaptionShare(const QStringList& workbooks, const QString& folder, const QStringList& texts,
                                    double share, const QString& caption = {});

// Adds a test failure for each of `texts` that a page sheet of the workbooks
// holds in its print area and that its page in `folder` draws in a ruled row
// taller or shorter than the page's most common ruled row.
void ExpectTextsDrawnInCommonRows(const QStringList& workbooks, const QString& folder, const QStringList& texts);

// Adds a test failure for each of `texts` that a page sheet of the workbooks
// holds in its print area and that its page in `folder` draws on another
// count of lines than its ruled row holds at the text's line pitch: a row
// with room for a line more shows a blank line, one with less cuts the text.
void ExpectTextsFillTheirRows(const QStringList& workbooks, const QString& folder, const QStringList& texts);

// The text drawn inside each cell of the first table row on a page (from 1)
// that is ruled across the table's full width in more than two cells (a
// header's caption and value may span it too), left to right, without
// spaces or line breaks. A cell's text drawn over its borders, above or
// below the row, is not the cell's. Empty, with a test failure added, when
// the page shows no such row.
QStringList FirstRowCellTexts(const QString& pdf, int page);

} // namespace SpreadsheetPrint
