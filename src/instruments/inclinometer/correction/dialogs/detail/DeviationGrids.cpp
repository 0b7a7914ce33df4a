/*
 * Moves a deviation standard between its table of rows and two editing grids, one for a single
 * allowance and one for depth ranges. The setup functions fix headings, number limits and sizes;
 * the Show functions write the table into cells as text, and StoreGrids reads that text back, so
 * the cells hold the state in between. Range start texts are not stored but derived from
 * neighbouring lower depths by UpdateRangeText. IsRangeRowComplete demands such a text, so
 * UpdateRangeText has to follow a change of depth and come before StoreGrids.
 */
#include "instruments/inclinometer/correction/dialogs/detail/DeviationGrids.h"

#include "common/SpreadConst.h"
#include "common/TypeModule.h"
#include "common/Values.h"
#include "instruments/inclinometer/correction/CDeviationStdSettingCollection.h"
#include "platform/grid/SpreadGrid.h"

#include <QStyle>

#include <algorithm>

namespace DeviationGrids {

const QString FirstRangeText = QStringLiteral("0 ～");

namespace {

// Row -1 addresses the whole column. The grid's current position stays at `col`, -1 afterwards, so
// a later call that acts on the current cell needs its own SetCol and SetRow.
void SetNumberColumn(SpreadGrid& grid, int32_t col, double maximum, int decimals)
{
    SpreadCellType number;
    number.kind = SpreadCellType::Number;
    number.minimum = 0;
    number.maximum = maximum;
    number.decimals = decimals;
    grid.SetCol(col);
    grid.SetRow(-1);
    grid.SetCellType(number);
}

// MissingValue is the fallback for text that gives no number, so a blank cell is not taken for an
// allowance of zero.
double CellValue(const SpreadGrid& grid, int32_t col, int32_t row)
{
    return TypeModule::TextToDoubleOr(CellText(grid, col, row).trimmed(), MissingValue);
}

} // namespace

void SetupAllowanceGrid(SpreadGrid& grid, const QString& allowanceHeader)
{
    const QFontMetrics metrics(grid.font());
    grid.SetMaxCols(1);
    grid.SetMaxRows(2);
    grid.SetColHeadersShow(false);
    grid.SetText(0, 1, QStringLiteral("固有偏差"));
    grid.SetText(0, 2, QStringLiteral(" ")); // no row number beside the value
    grid.SetText(1, 1, allowanceHeader);
    grid.SetCol(1);
    grid.SetRow(1);
    // Row 1 carries the heading text as an ordinary cell, since the column headers are hidden; the
    // lock keeps typing to row 2.
    grid.SetLock(true);
    grid.SetBackColor(SpreadConst::HeadingColor);
    SetNumberColumn(grid, 1, 99.9, 1);
    grid.SetShadowColor(SpreadConst::HeadingColor);
    const int headerWidth = metrics.horizontalAdvance(QStringLiteral("固有偏差")) + 16;
    const int valueWidth = metrics.horizontalAdvance(allowanceHeader) + 24;
    grid.SetColWidth(0, headerWidth);
    grid.SetColWidth(1, valueWidth);
    grid.setFixedSize(headerWidth + valueWidth + 8, (metrics.height() + 6) * 2 + 6);
}

void SetupRangeGrid(SpreadGrid& grid, double maxDepth, const QString& allowanceHeader)
{
    const QFontMetrics metrics(grid.font());
    grid.SetMaxCols(3);
    grid.SetMaxRows(RangeRows);
    grid.SetText(1, 0, QStringLiteral("深度範囲 （m）"));
    grid.AddColHeaderSpan(1, 0, 2, 1);
    grid.SetText(3, 0, allowanceHeader);
    grid.SetCol(1);
    grid.SetRow(-1);
    // Column 1 is derived from the depths in column 2, so it must not be typed into.
    grid.SetLock(true);
    grid.SetLockBackColor(SpreadConst::LockedColor);
    SetNumberColumn(grid, 2, maxDepth, 2);
    SetNumberColumn(grid, 3, 99.9, 1);
    grid.SetShadowColor(SpreadConst::HeadingColor);
    // Measured from sample texts in the grid's own font and indexed by column, with 0 for the row
    // header. The depth samples allow for three digits before the point.
    const int widths[] = {metrics.horizontalAdvance(QStringLiteral("100")) + 16,
                          metrics.horizontalAdvance(QStringLiteral("999.99超 ～")) + 16,
                          metrics.horizontalAdvance(QStringLiteral("999.99")) + 20,
                          metrics.horizontalAdvance(allowanceHeader) + 20};
    int width = grid.style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 6;
    for (int c = 0; c <= 3; ++c) {
        grid.SetColWidth(c, widths[c]);
        width += widths[c];
    }
    // Nine row heights, far fewer than the 100 rows, hence the scroll bar width counted into
    // `width` above.
    grid.setFixedSize(width, (metrics.height() + 6) * 9);
}

// Rounding comes before formatting so that the digits shown follow the half-up rule: 2.25 with one
// decimal becomes 2.3.
QString CellNumber(double value, int decimals)
{
    return value == MissingValue ? QString()
                                 : QString::number(TypeModule::RoundHalfUp(value, int16_t(decimals)), 'f', decimals);
}

QString CellText(const SpreadGrid& grid, int32_t col, int32_t row)
{
    QString text;
    grid.GetText(col, row, text);
    return text;
}

void ClearRangeGrid(SpreadGrid& range, const QString& firstText)
{
    range.SetCol(1);
    range.SetRow(1);
    range.SetCol2(3);
    range.SetRow2(RangeRows);
    // Block mode makes the action cover the rectangle from column 1, row 1 to column 3, row 100.
    // It is switched off again so that later calls act on single cells.
    range.SetBlockMode(true);
    range.SetAction(SpreadActionClear);
    range.SetBlockMode(false);
    range.SetText(1, 1, firstText);
}

void UpdateRangeText(SpreadGrid& range, int32_t r)
{
    // The last row has no row after it to label, and r = 0 would overwrite the first row's text,
    // which comes from ClearRangeGrid.
    if (r < 1 || r >= RangeRows)
        return;
    const QString depth = CellText(range, 2, r).trimmed();
    const QString next = CellText(range, 2, r + 1).trimmed();
    // With 5 in row r and 10 in row r + 1, row r + 1 starts with "5.00超 ～". If either depth is
    // blank the text is emptied, which also makes row r + 1 incomplete.
    if (!depth.isEmpty() && !next.isEmpty())
        range.SetText(1, r + 1, CellNumber(TypeModule::TextToDoubleOr(depth, 0), 2) + QStringLiteral("超 ～"));
    else
        range.SetText(1, r + 1, QString());
}

bool IsRangeRowComplete(const SpreadGrid& range, int32_t r)
{
    return !CellText(range, 1, r).isEmpty() && !CellText(range, 2, r).trimmed().isEmpty()
        && !CellText(range, 3, r).trimmed().isEmpty();
}

void ShowAllowance(SpreadGrid& all, const CDeviationStdSetting& setting)
{
    const CDeviationStdTable& table = setting.DeviationStdTable;
    all.SetText(1, 2, table.count() > 0 ? CellNumber(table.Items(1).StdValue, 1) : QString());
}

void ShowRanges(SpreadGrid& range, const CDeviationStdSetting& setting, const QString& firstText)
{
    const CDeviationStdTable& table = setting.DeviationStdTable;
    ClearRangeGrid(range, firstText);
    // Table items count from 1, just as the grid rows do.
    for (int i = 1; i <= std::min(table.count(), RangeRows); ++i) {
        range.SetText(2, i, CellNumber(table.Items(i).LowerDepth, 2));
        range.SetText(3, i, CellNumber(table.Items(i).StdValue, 1));
        if (i > 1)
            UpdateRangeText(range, i - 1);
    }
}

// Rebuilds the table from nothing. Type 0 leaves exactly one row even when the allowance is blank.
// For ranges, incomplete rows are skipped and the rest close up: if row 3 has a depth but no
// allowance, grid row 4 becomes item 3.
void StoreGrids(CDeviationStdSetting& setting, const SpreadGrid& all, const SpreadGrid& range)
{
    CDeviationStdTable& table = setting.DeviationStdTable;
    table.Clear();
    if (setting.ErrorVerifyType == 0) {
        table.Add(CDeviationStdSettingCollection::NewStdRow(MissingValue, CellValue(all, 1, 2)));
        return;
    }
    for (int32_t r = 1; r <= RangeRows; ++r) {
        if (IsRangeRowComplete(range, r))
            table.Add(CDeviationStdSettingCollection::NewStdRow(CellValue(range, 2, r), CellValue(range, 3, r)));
    }
}

} // namespace DeviationGrids
