#pragma once

#include "print/LayoutForm.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

class PrintDocument;
class QWidget;
class TsXlsWriter;

// The frame every time-series calculation sheet shares: the page count, the
// walk of the flagged rows over the pages' row slots, the band stacking of the
// printed pages and the page-by-page fill of the workbook, with the print
// dialog's progress bar. Each sheet kind supplies what is its own: the work
// table, the bands, the texts and the workbook keys.
class TsSheet {
public:
    virtual ~TsSheet() = default;

    // Rows on the first page and on every later one; page orientation code.
    virtual int32_t FirstRows() const = 0;
    virtual int32_t OtherRows() const = 0;
    virtual int16_t Orientation() const { return 0; }
    // Tiltmeter and extensometer sheets without a printed row: the head band
    // alone on paper, the header block alone in the workbook.
    virtual bool HeadOnlyWhenEmpty() const { return false; }
    // False: a sheet without a printed row writes no workbook at all.
    virtual bool WorkbookWhenEmpty() const { return true; }
    virtual QString TemplateFile() const = 0;
    virtual QString FirstTemplateSheet() const { return QStringLiteral("1stPage"); }
    virtual QString OtherTemplateSheet() const { return QStringLiteral("OtherPage"); }

    // Computes the prepared work table; false when the instrument is not
    // there (nothing is built then).
    virtual bool Calc() = 0;
    virtual int32_t PrintedRows() const = 0;
    virtual bool Flagged(int32_t row) const = 0;
    virtual int32_t RangeStart() const = 0;
    virtual int32_t RangeEnd() const = 0;
    virtual void Clear() = 0;

    // Bands and their heights (twips).
    virtual LayoutForm& Head() = 0;
    virtual LayoutForm& Top() = 0;
    virtual LayoutForm& Data() = 0;
    virtual LayoutForm& End() = 0;
    virtual int32_t HeadHeight() const = 0;
    virtual int32_t TopHeight() const = 0;
    virtual int32_t RowHeight() const = 0;
    virtual void FillHead(LayoutForm& head) = 0;
    virtual void FillTop(LayoutForm& top) = 0;
    // Row -1 is a blank slot.
    virtual void FillRow(LayoutForm& data, int32_t row) = 0;
    // Drawn under the closing band of the first page.
    virtual void AfterFirstPage(PrintDocument&, int16_t /*left*/, int32_t /*y*/) {}

    // Workbook: the header cells of page 1, the single cells of every page,
    // the column keys and one text per key of a row.
    using Cells = std::vector<std::pair<QString, QString>>;
    virtual Cells HeaderCells() = 0;
    virtual Cells PageCells() = 0;
    virtual QStringList ColumnKeys() const = 0;
    virtual QStringList RowCells(int32_t row) = 0;
    // Texts appended to header cells after they are set (key, text).
    virtual Cells HeaderAppends() { return {}; }
    // The keys of the cells and columns above that take the texts the user
    // gave, written literal (TsXlsWriter::SetCellLiteral): by default
    // TsSheetFrame::UserTextKeys().
    virtual QStringList LiteralKeys() const;
};

class TsXlsWriter;

namespace TsSheetFrame {

// Pages of k printed rows, r1 on the first page and r on every later one:
// always at least one.
int64_t PageCount(int64_t k, int32_t r1, int32_t r);

// The rows that fill the slots of the pages in turn: from the range's start a
// flagged row fills a slot and an unflagged one is passed; once past the
// range's end every slot is blank (-1).
class RowWalk {
public:
    RowWalk(std::function<bool(int32_t)> flagged, int32_t start, int32_t end);
    int32_t Next();

private:
    std::function<bool(int32_t)> flagged_;
    int64_t cursor_;
    int64_t end_;
};

// The print entry: every page of the sheet on the document the caller has
// started, from (left, top). Ends with the work table cleared.
void BuildPages(TsSheet& sheet, PrintDocument& control, int16_t left, int16_t top, QWidget* owner);

// The workbook entry: the sheet's pages filled from its template and handed to
// the user under the name of its printed sheet, whose heading is read from
// its head band as the first page prints it. A failure at any step is
// reported once ("Excelファイルをオープンできませんでした。" and what failed) and
// nothing is written. Ends with the work table cleared.
void BuildWorkbook(TsSheet& sheet, QWidget* owner);

// Runs the steps of a workbook until one fails; the failure is reported once
// ("Excelファイルをオープンできませんでした。" and what failed) and the output is
// discarded.
class WorkbookRun {
public:
    WorkbookRun(TsXlsWriter& writer, QWidget* owner) : writer_(writer), owner_(owner) {}
    // True while no step has failed; an error text fails this step.
    bool Step(const QString& error);
    bool Failed() const { return failed_; }

private:
    TsXlsWriter& writer_;
    QWidget* owner_;
    bool failed_ = false;
};

// The open phase of a workbook: the application, the template file (in the
// program's workbook folder) and its pages: the first template page, then for
// a second page the other one and clones of it for every further page. False
// once a step failed (reported by `run`).
bool OpenTemplatePages(TsXlsWriter& writer, WorkbookRun& run, const QString& templateFile, const QString& firstSheet,
                       const QString& otherSheet, int64_t pages);

// Writes the filled pages of the writer into the output workbook under the
// wait window (a cancel discards it), then cleans it up and hands it to the
// user, proposing the file its sheet's PDF proposes: the sheet's job heading
// (the heading its first page prints) and PrintModule::PrintItemName
// (PrintModule::WorkbookFileName). The second half of the progress bar.
void FinishWorkbook(TsXlsWriter& writer, WorkbookRun& run, QWidget* owner, int64_t pages, const QString& heading);

// The print dialog's progress bar (object name "ProgressBar1"), when it has one.
void SetProgress(QWidget* owner, int value);

// The keys that the time-series and depth templates give the texts the user
// gave: the site's and the instrument's names, its block, line, place and
// remark in the header, and the readings' remarks.
QStringList UserTextKeys();

// ---- Texts shared by the sheets ----

// A value rounded to n decimals as its text shows it; missing stays missing.
double RoundByText(double value, int16_t decimals);
// A number text right-aligned to an integer width; the placeholder instead of
// a text longer than `limit` (0: no limit).
QString NumberText(double value, int16_t width, int16_t decimals, int limit = 0, const QString& placeholder = {});
// A reading's date in the site's date format, blank-padded, with the time by
// `timeCode` (60 hh:nn:ss, 70 hh:nn) when `withTime`; empty without a date.
QString DateText(double date, bool withTime, int16_t timeCode);

// ---- Building bands ----

LayoutLine Rule(const QString& name, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int16_t width = 1);
LayoutLabel Text(const QString& name, const QString& caption, int32_t left, int32_t top, double size = 11.25,
                 int32_t width = 0, int32_t height = 255);
// "Name(i)".
QString Indexed(const char* name, int i);
// The characters of a caption as single labels at the given lefts.
void AddCaptionChars(LayoutForm& form, const QString& caption, std::initializer_list<int32_t> lefts, int32_t top);

} // namespace TsSheetFrame
