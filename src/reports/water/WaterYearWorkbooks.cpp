// The annual and monthly reports as workbooks: the texts of the printed pages
// in the keyed cells of one template page a report year or a month.

#include "reports/water/WaterYearRptModule.h"

#include "common/Values.h"
#include "instruments/water/WaterModule.h"
#include "platform/MessageBoxes.h"
#include "print/PrintModule.h"
#include "reports/water/WaterReportState.h"
#include "reports/water/detail/WaterWorkbook.h"

namespace WaterYearRptModule {

namespace {

// The gauge of the report; a gauge that is gone or cannot be read is named,
// so that no workbook of empty pages is offered for it.
const WaterGaugeRecord* WorkbookGauge(QWidget* owner)
{
    // The pointer returned below refers to an element of WaterRecords, so it holds only while that
    // vector is not resized or reloaded.
    const int32_t index = WaterModule::FindWaterGauge(PrintModule::PrintItemName, true);
    if (index < 0 || size_t(index) >= WaterModule::WaterRecords.size()) {
        MessageBoxes::Show(owner, QStringLiteral("次の孔内水位データを読み込めませんでした。\n") + PrintModule::PrintItemName,
                           MessageBoxes::Icon::Warning);
        return nullptr;
    }
    return &WaterModule::WaterRecords[size_t(index)];
}

// The head of a report's page; the texts the user gave, the gauge's and the
// site's names, the remark, the line and the block, as they were typed.
bool FillHead(WaterWorkbook& book, int sheet, const WaterGaugeRecord& gauge, bool annual)
{
    static const QStringList literal = {QStringLiteral("strKouban"), QStringLiteral("strGenba"),
                                        QStringLiteral("strBikou"), QStringLiteral("strKansoku"),
                                        QStringLiteral("strBlockName")};
    // The first cell that cannot be written ends the head, and the callers pass the false on to
    // stop filling pages.
    for (const auto& [key, text] : ReportHeadCells(gauge, annual))
        if (!(literal.contains(key) ? book.Literal(sheet, key, text) : book.Text(sheet, key, text)))
            return false;
    return true;
}

// The caller must have cleared the table and set StartYear and StartDate for this page, since the
// table is filled here from that shared data. False means that a cell could not be written.
bool FillYearSheet(WaterWorkbook& book, int sheet, const WaterGaugeRecord& gauge)
{
    FillYearTable();
    const WaterReportData& data = YearReportData();
    if (!FillHead(book, sheet, gauge, true))
        return false;
    const int16_t n = data.Decimals;
    for (int i = 0; i < 12 && size_t(i) < data.Rows.size(); ++i) {
        const WaterReportRow& row = data.Rows[size_t(i)];
        const QString c = QString::number(i + 1);
        QStringList days;
        // The list gets 31 entries even for a shorter row, the rest being empty texts: with 30
        // cells, day 31 is blank.
        for (int d = 0; d < 31; ++d)
            days << (size_t(d) < row.Cells.size() ? LevelText(row.Cells[size_t(d)].Value, n) : QString());
        // Keys end in the column number counted from 1, so the first month of the report year goes
        // to strMonth1 whatever its calendar month. The chain stops at the first failed write.
        if (!book.Text(sheet, QStringLiteral("strMonth") + c, YearMonthCaption(data.StartDate, i, data.StartMonth)) ||
            !book.Column(sheet, QStringLiteral("strDay") + c, days) ||
            !book.Text(sheet, QStringLiteral("strDayMax") + c, LevelText(row.HighLevel, n)) ||
            !book.Text(sheet, QStringLiteral("strMaxDay") + c,
                       row.HighDate == NoDate ? QStringLiteral(" ") : FormatMonthDayLabel(row.HighDate)) ||
            !book.Text(sheet, QStringLiteral("strDayLow") + c, LevelText(row.LowLevel, n)) ||
            !book.Text(sheet, QStringLiteral("strLowDay") + c,
                       row.LowDate == NoDate ? QStringLiteral(" ") : FormatMonthDayLabel(row.LowDate)) ||
            !book.Text(sheet, QStringLiteral("strDayAve") + c,
                       row.Total == MissingValue ? QString() : LevelText(row.Average(), n)))
            return false;
    }
    return book.Text(sheet, QStringLiteral("DataType"), GetBasisName());
}

// The table holds a row per day, but the sheet is written by columns, so the outer loop runs over
// the hours and the inner one over the days. Unlike the annual sheet, its keys count from 0.
bool FillMonthSheet(WaterWorkbook& book, int sheet, const WaterGaugeRecord& gauge)
{
    FillMonthTable();
    const WaterReportData& data = MonthReportData();
    if (!FillHead(book, sheet, gauge, false))
        return false;
    static const QString titles[] = {QStringLiteral("最高"), QStringLiteral("最低"), QStringLiteral("平均")};
    // Columns 0 to 23 are the hours; 24, 25 and 26 are the day's highest, lowest and average
    // level.
    for (int k = 0; k <= 26; ++k) {
        QStringList values, times;
        for (int j = 0; j < 31; ++j) {
            // A day beyond the table has no row; its value stays missing and its time empty, so
            // the column keeps 31 entries.
            const WaterReportRow* row = size_t(j) < data.Rows.size() ? &data.Rows[size_t(j)] : nullptr;
            double value = MissingValue;
            QString time;
            if (row && k < 24)
                value = size_t(k) < row->Cells.size() ? row->Cells[size_t(k)].Value : MissingValue;
            else if (row && k == 24) {
                value = row->HighLevel;
                // The time is written only beside a level that exists, as the date of a missing
                // one means nothing.
                if (value != MissingValue)
                    time = FormatTimeLabel(row->HighDate);
            } else if (row && k == 25) {
                value = row->LowLevel;
                if (value != MissingValue)
                    time = FormatTimeLabel(row->LowDate);
            } else if (row) {
                value = row->Average();
            }
            values << LevelText(value, data.Decimals);
            times << time;
        }
        const QString c = QString::number(k);
        if (!book.Text(sheet, QStringLiteral("strTime") + c, k < 24 ? c + QStringLiteral("時") : titles[k - 24]) ||
            !book.Column(sheet, QStringLiteral("strDay") + c, values, 2) ||
            !book.Column(sheet, QStringLiteral("strDate") + c, times, 2))
            return false;
    }
    return book.Text(sheet, QStringLiteral("DataType"), GetBasisName());
}

} // namespace

void BuildYearReportExcel(QWidget* owner)
{
    WaterWorkbook book(owner);
    WaterReportData& data = YearReportData();
    // A period of 0 report years puts last below first, and the test below then returns before the
    // template is opened.
    const int first = data.StartYear, last = first + ReportYears() - 1;
    if (!book.Available() || last < first)
        return;
    const WaterGaugeRecord* gauge = WorkbookGauge(owner);
    if (!gauge || !book.Open(QStringLiteral("Wat002.xlsx"), QStringLiteral("Page1")))
        return;
    // One page exists already, so three report years need two clones. They are made before
    // anything is filled, so that the copies do not carry the first year's values.
    for (int y = first + 1; y <= last; ++y)
        if (!book.Clone(1))
            return;
    // Has to stay in scope for the whole loop, because the fills take their values from it. It
    // gets the start year before the loop changes it.
    const ReportRun run(WaterReports::ReportYear, first, data.StartMonth, last - first + 1);
    for (int y = first, k = 1; y <= last; ++y, ++k) {
        ClearYearTable();
        data.StartYear = int16_t(y);
        data.StartDate = MonthStart(y, data.StartMonth);
        // A failed page ends the loop but not the function: the table is still erased and Finish
        // still called.
        if (!FillYearSheet(book, k, *gauge))
            break;
    }
    EraseYearTable();
    book.Finish(PrintModule::WorkbookFileName(YearReportHeading, PrintModule::PrintItemName));
}

void BuildMonthReportExcel(QWidget* owner)
{
    WaterWorkbook book(owner);
    WaterReportData& data = MonthReportData();
    // The first month is kept in locals, so the offset i below is counted from a fixed start and
    // the fields can be set back after the loop.
    const int year = data.StartYear, month = data.StartMonth;
    const int n = ReportMonths() - 1;
    if (!book.Available() || n < 0)
        return;
    const WaterGaugeRecord* gauge = WorkbookGauge(owner);
    if (!gauge || !book.Open(QStringLiteral("Wat003.xlsx"), QStringLiteral("Page1")))
        return;
    for (int i = 1; i <= n; ++i)
        if (!book.Clone(1))
            return;
    const ReportRun run(WaterReports::ReportMonth, year, month, n + 1);
    // i is the offset in months from the first one, while pages count from 1, hence i + 1 for the
    // sheet.
    for (int i = 0; i <= n; ++i) {
        ClearMonthTable();
        data.StartDate = MonthStart(year, month, i);
        if (!FillMonthSheet(book, i + 1, *gauge))
            break;
    }
    data.StartYear = int16_t(year);
    data.StartMonth = int16_t(month);
    EraseMonthTable();
    book.Finish(PrintModule::WorkbookFileName(MonthReportHeading, PrintModule::PrintItemName));
}

} // namespace WaterYearRptModule
