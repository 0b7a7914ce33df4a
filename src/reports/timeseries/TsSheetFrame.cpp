/*
 * Turns a TsSheet into printed pages or into a workbook. Both entries first let the sheet
 * calculate its work table, derive the number of pages from the printed rows, and then draw rows
 * from one RowWalk until the slots of each page are filled. BuildPages stacks the bands on the
 * document as it goes. BuildWorkbook opens all template pages first, fills them column by column
 * and leaves the output to FinishWorkbook, with WorkbookRun stopping the sequence at the first
 * error. The work table belongs to the sheet and is cleared on every way out.
 */
#include "reports/timeseries/TsSheetFrame.h"

#include "common/ErrorMessages.h"
#include "common/TypeModule.h"
#include "common/Values.h"
#include "common/WaitWindowModule.h"
#include "files/SystemModule.h"
#include "platform/printdoc/PrintDocument.h"
#include "print/PrintModule.h"
#include "reports/timeseries/TsXlsWriter.h"

#include <QCoreApplication>
#include <QProgressBar>
#include <QWidget>

#include <cmath>

namespace TsSheetFrame {

namespace {

// Rounds to the nearest step of the scale: 1 of 3 at scale 100 gives 33, and 1 of 8 gives 13. An
// empty whole gives 0 instead of a division by zero.
int Percent(int64_t part, int64_t whole, int scale)
{
    if (whole <= 0)
        return 0;
    return int(std::lround(double(part) / double(whole) * scale));
}

// Clears the work table when the entry ends, however it ends.
struct ClearAtEnd {
    TsSheet& sheet;
    ~ClearAtEnd() { sheet.Clear(); }
};

} // namespace

// Rounds the rest after the first page up to whole pages. With 20 rows on the first page and 25 on
// later ones, 45 rows give 1 + 49 / 25 = 2 pages and 46 rows give 1 + 50 / 25 = 3. A page size of
// 0 or less would break the division and counts as a single page.
int64_t PageCount(int64_t k, int32_t r1, int32_t r)
{
    if (k <= r1 || r <= 0)
        return 1;
    return 1 + (k - r1 + r - 1) / r;
}

// A negative start means there is no range: the end is then set to -1 as well, and every Next
// returns -1.
RowWalk::RowWalk(std::function<bool(int32_t)> flagged, int32_t start, int32_t end)
    : flagged_(std::move(flagged)), cursor_(start), end_(start < 0 ? -1 : end)
{
}

// With the range 3 to 6 and rows 4 and 6 flagged, the calls return 4, 6 and then -1 for good.
int32_t RowWalk::Next()
{
    while (cursor_ >= 0 && cursor_ <= end_) {
        // The cursor has 64 bits, so stepping past the largest 32-bit row cannot overflow.
        const int32_t row = int32_t(cursor_++);
        if (flagged_(row))
            return row;
    }
    return -1;
}

QStringList UserTextKeys()
{
    return {QStringLiteral("strGenba"),  QStringLiteral("strKouban"),   QStringLiteral("strBlock"),
            QStringLiteral("strSokusen"), QStringLiteral("strPosition"), QStringLiteral("strBikou"),
            QStringLiteral("strKiji")};
}

// A missing owner or an owner without the bar is accepted silently, so the builders can run
// without a dialog.
void SetProgress(QWidget* owner, int value)
{
    if (!owner)
        return;
    if (auto* bar = owner->findChild<QProgressBar*>(QStringLiteral("ProgressBar1")))
        bar->setValue(value);
}

void BuildPages(TsSheet& sheet, PrintDocument& control, int16_t left, int16_t top, QWidget* owner)
{
    // Stands before Calc so that the early returns clear the work table too.
    ClearAtEnd clear{sheet};
    if (!sheet.Calc())
        return;
    const int64_t k = sheet.PrintedRows();
    const int64_t pages = PageCount(k, sheet.FirstRows(), sheet.OtherRows());
    int32_t y = top;
    PrintModule::RecordPageOrientation(control, sheet.Orientation());

    // Reads the current page at each call, so it has to be called after NewPage to give the new
    // number.
    const auto pageText = [&] { return QStringLiteral("%1/%2").arg(control.CurrentPage()).arg(pages); };
    LayoutForm& head = sheet.Head();
    sheet.FillHead(head);
    LayoutLabel& headPage = head.Label(QStringLiteral("strPage"));
    headPage.Caption = pageText();
    // The position follows from the width of the text, so the caption must be set before it.
    headPage.Left = PrintModule::GetRightAlignedLeft(headPage, int16_t(head.Line(Indexed("Line3", 1)).X1));
    PrintModule::PrintLayoutForm(control, head, left, int16_t(y));
    // Other sheets without rows go on and print one full page of blank slots.
    if (k == 0 && sheet.HeadOnlyWhenEmpty())
        return;

    SetProgress(owner, 0);
    // One walk serves all pages; created inside the loop, it would start every page with the first
    // rows again.
    RowWalk walk([&sheet](int32_t row) { return sheet.Flagged(row); }, sheet.RangeStart(), sheet.RangeEnd());
    LayoutForm& topBand = sheet.Top();
    LayoutForm& data = sheet.Data();
    LayoutForm& end = sheet.End();
    for (int64_t p = 1; p <= pages; ++p) {
        const int32_t quota = p == 1 ? sheet.FirstRows() : sheet.OtherRows();
        if (p > 1) {
            control.NewPage();
            y = top;
            PrintModule::RecordPageOrientation(control, sheet.Orientation());
        }
        sheet.FillTop(topBand);
        LayoutLabel& topPage = topBand.Label(QStringLiteral("strPage"));
        // Page 1 carries its number in the head band.
        topPage.Enabled = p > 1;
        topPage.Caption = pageText();
        topPage.Left = PrintModule::GetRightAlignedLeft(topPage, int16_t(topBand.Line(Indexed("Line5", 4)).X1));
        if (p == 1)
            y += sheet.HeadHeight();
        PrintModule::PrintLayoutForm(control, topBand, left, int16_t(y));
        y += sheet.TopHeight();
        // The step comes before every row but the first, so y ends on the last row. From 1000 with
        // height 300 and three slots, the rows stand at 1000, 1300 and 1600, and the closing band
        // at 1900.
        for (int32_t j = 1; j <= quota; ++j) {
            sheet.FillRow(data, walk.Next());
            if (j > 1)
                y += sheet.RowHeight();
            PrintModule::PrintLayoutForm(control, data, left, int16_t(y));
        }
        y += sheet.RowHeight();
        PrintModule::PrintLayoutForm(control, end, left, int16_t(y));
        if (p == 1)
            sheet.AfterFirstPage(control, left, y);
        SetProgress(owner, Percent(p, pages, 100));
        // Lets the bar repaint, but also delivers other events, so the owner must not be closed or
        // start another build meanwhile.
        QCoreApplication::processEvents();
    }
    SetProgress(owner, 0);
}

// The argument is evaluated before this test, so a failed run does not by itself hold back the
// next writer call. Callers have to stop on false, as the chains with || do.
bool WorkbookRun::Step(const QString& error)
{
    if (failed_ || error.isEmpty())
        return !failed_;
    failed_ = true;
    writer_.Quit();
    ErrorMessages::ReportExcelError(0, error, owner_);
    return false;
}

// For 4 pages this gives the first template page, the other one and two clones of page 2. Cloning
// comes before any cell is written, so the clones start out as blank template pages.
bool OpenTemplatePages(TsXlsWriter& writer, WorkbookRun& run, const QString& templateFile, const QString& firstSheet,
                       const QString& otherSheet, int64_t pages)
{
    if (!run.Step(writer.CreateExcelApplication()) ||
        !run.Step(writer.AddXlsFile(SystemModule::ExcelFilesPath() + templateFile)) ||
        !run.Step(writer.AddTemplateSheet(1, firstSheet)))
        return false;
    if (pages > 1 && !run.Step(writer.AddTemplateSheet(1, otherSheet)))
        return false;
    for (int64_t p = 3; p <= pages; ++p)
        if (!run.Step(writer.AddClone(2)))
            return false;
    return true;
}

void FinishWorkbook(TsXlsWriter& writer, WorkbookRun& run, QWidget* owner, int64_t pages, const QString& heading)
{
    const std::unique_ptr<WaitWindow> wait = WaitWindowModule::NewWaitWindow();
    wait->Show(owner);
    const int count = writer.SheetCount();
    bool cancelled = false;
    for (int j = 1; j <= count; ++j) {
        if (wait->IsCancelled()) {
            cancelled = true;
            break;
        }
        WaitWindowModule::SetExcelProgress(*wait, j, count);
        if (!run.Step(writer.Flash(j)))
            break;
        // Covers 50 to 100: with 4 pages the bar shows 63, 75, 88 and 100.
        SetProgress(owner, Percent(j, pages, 50) + 50);
    }
    SetProgress(owner, 100);
    // Catches a cancel made during the last sheet, which the test at the head of the loop no
    // longer sees. After a failure the writer has already been quit by Step.
    cancelled = cancelled || (!run.Failed() && wait->IsCancelled());
    wait->Close();
    if (!run.Failed()) {
        if (cancelled)
            writer.Quit();
        else if (run.Step(writer.CleanUp()))
            run.Step(writer.Show(owner, PrintModule::WorkbookFileName(heading, PrintModule::PrintItemName)));
    }
    SetProgress(owner, 0);
}

void BuildWorkbook(TsSheet& sheet, QWidget* owner)
{
    ClearAtEnd clear{sheet};
    if (!TsXlsWriter::Create || !sheet.Calc())
        return;
    const int64_t k = sheet.PrintedRows();
    if (k == 0 && !sheet.WorkbookWhenEmpty())
        return;
    // A head-only workbook gets a single page and skips the filling of rows below.
    const bool headOnly = sheet.RangeStart() < 0 || (k == 0 && sheet.HeadOnlyWhenEmpty());
    const int64_t pages = headOnly ? 1 : PageCount(k, sheet.FirstRows(), sheet.OtherRows());
    std::unique_ptr<TsXlsWriter> writer = TsXlsWriter::Create();
    if (!writer)
        return;
    WorkbookRun run(*writer, owner);
    if (!OpenTemplatePages(*writer, run, sheet.TemplateFile(), sheet.FirstTemplateSheet(), sheet.OtherTemplateSheet(),
                           pages))
        return;

    const QStringList literal = sheet.LiteralKeys();
    for (const auto& [key, text] : sheet.HeaderCells())
        if (!run.Step(writer->WriteText(1, key, text, literal)))
            return;
    // Appending comes after all header texts are written, since it adds to what the cell holds.
    for (const auto& [key, text] : sheet.HeaderAppends())
        if (!run.Step(writer->AppendCellText(1, key, text)))
            return;

    SetProgress(owner, 0);
    if (!headOnly) {
        TsSheetFrame::RowWalk walk([&sheet](int32_t row) { return sheet.Flagged(row); }, sheet.RangeStart(),
                                   sheet.RangeEnd());
        const QStringList keys = sheet.ColumnKeys();
        for (int64_t p = 1; p <= pages; ++p) {
            const int sheetIndex = int(p);
            for (const auto& [key, text] : sheet.PageCells())
                if (!run.Step(writer->WriteText(sheetIndex, key, text, literal)))
                    return;
            const int32_t quota = p == 1 ? sheet.FirstRows() : sheet.OtherRows();
            std::vector<QStringList> columns(size_t(keys.size()));
            // Every column has a text for each slot of the page, so slots past the last row are
            // written as empty texts.
            for (QStringList& column : columns)
                column.resize(quota);
            for (int32_t j = 0; j < quota; ++j) {
                const int32_t row = walk.Next();
                if (row < 0)
                    continue;
                const QStringList cells = sheet.RowCells(row);
                // Stops at the shorter of the two lists: missing texts leave their cells empty,
                // and surplus ones are dropped.
                for (qsizetype c = 0; c < keys.size() && c < cells.size(); ++c)
                    columns[size_t(c)][j] = cells[c];
            }
            for (qsizetype c = 0; c < keys.size(); ++c)
                if (!run.Step(writer->WriteColumn(sheetIndex, keys[c], columns[size_t(c)], literal)))
                    return;
            SetProgress(owner, Percent(p, pages, 50));
            QCoreApplication::processEvents();
        }
    }
    SetProgress(owner, 50);
    // The head band as the first page prints it names the workbook as it names the print job.
    LayoutForm& head = sheet.Head();
    sheet.FillHead(head);
    const QString heading = PrintModule::JobHeadingOf(head);
    // Comes after the heading is read, as the head may draw on the work table. The guard clears
    // once more at the end, so Clear has to bear a second call.
    sheet.Clear();

    FinishWorkbook(*writer, run, owner, pages, heading);
}

// Going through the text gives exactly the number a reader sees: 1.26 at one decimal becomes 1.3.
// Infinite and NaN values, and a text that does not convert back, end as MissingValue.
double RoundByText(double value, int16_t decimals)
{
    if (value == MissingValue || !std::isfinite(value))
        return MissingValue;
    const QString text = TypeModule::FormatNumberOrBlank(value, MissingValue, 0, 0, decimals);
    return TypeModule::TextToDoubleOr(text, MissingValue);
}

// The limit is compared with the finished text, so padding, sign and decimal point count towards
// it.
QString NumberText(double value, int16_t width, int16_t decimals, int limit, const QString& placeholder)
{
    const QString text = TypeModule::FormatNumberOrBlank(value, MissingValue, 0, width, decimals);
    if (limit > 0 && text.size() > limit)
        return placeholder;
    return text;
}

// The time is added only to a date that gave a text, so a reading without a date does not leave a
// lone blank.
QString DateText(double date, bool withTime, int16_t timeCode)
{
    QString text = TypeModule::FormatDateSpacedOrBlank(date, NoDate, CurrentDateFormat);
    if (!text.isEmpty() && withTime)
        text += QLatin1Char(' ') + TypeModule::FormatDateSpacedOrBlank(date, NoDate, timeCode);
    return text;
}

LayoutLine Rule(const QString& name, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int16_t width)
{
    return {.Name = name, .BorderWidth = width, .X1 = x1, .Y1 = y1, .X2 = x2, .Y2 = y2};
}

LayoutLabel Text(const QString& name, const QString& caption, int32_t left, int32_t top, double size, int32_t width,
                 int32_t height)
{
    return {.Name = name, .Caption = caption, .FontName = QStringLiteral("ＭＳ 明朝"), .FontSize = size,
            .Left = left, .Top = top, .Width = width, .Height = height};
}

QString Indexed(const char* name, int i)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i);
}

// Ends with the shorter of caption and positions: 3 characters with 5 lefts make 3 labels, and 5
// characters with 3 lefts lose the last two.
void AddCaptionChars(LayoutForm& form, const QString& caption, std::initializer_list<int32_t> lefts, int32_t top)
{
    qsizetype i = 0;
    for (const int32_t left : lefts) {
        if (i >= caption.size())
            break;
        form.AddLabel(Text(QString(), caption.mid(i++, 1), left, top, 11.25, 225, 225));
    }
}

} // namespace TsSheetFrame

QStringList TsSheet::LiteralKeys() const
{
    return TsSheetFrame::UserTextKeys();
}
