#pragma once

#include "print/PrintHeader.h"
#include "print/PrintModule.h"
#include "reports/timeseries/TsSheetFrame.h"

#include <algorithm>

// The work-table operations every sheet module shares: a table has Rows (each
// with a PrintFlag), RowCount and PrintCount.
namespace TsTable {

template <class Table>
void Prepare(Table& table, int32_t count)
{
    table = Table{};
    table.RowCount = std::max(count, 0);
    table.Rows.assign(size_t(table.RowCount), typename decltype(table.Rows)::value_type{});
}

template <class Table>
void SetPrintFlag(Table& table, bool flag, int32_t row)
{
    if (row >= 0 && row < table.RowCount)
        table.Rows[size_t(row)].PrintFlag = flag ? -1 : 0;
}

template <class Table>
bool Flagged(const Table& table, int32_t row)
{
    return row >= 0 && row < table.RowCount && table.Rows[size_t(row)].PrintFlag != 0;
}

// The flagged rows from the print range's start to its end.
template <class Table>
int32_t CountFlagged(const Table& table, const PrintHeader& header)
{
    int32_t count = 0;
    for (int32_t i = std::max(header.StartIndex, 0); i <= header.EndIndex && i < table.RowCount; ++i)
        count += table.Rows[size_t(i)].PrintFlag != 0 ? 1 : 0;
    return count;
}

} // namespace TsTable

// A sheet over a module's work table and the kind's print header.
template <class Table>
class TsTableSheet : public TsSheet {
public:
    TsTableSheet(Table& table, const PrintHeader& header) : table_(table), header_(header) {}

    int32_t PrintedRows() const override { return table_.PrintCount; }
    bool Flagged(int32_t row) const override { return TsTable::Flagged(table_, row); }
    int32_t RangeStart() const override { return table_.RowCount > 0 ? header_.StartIndex : -1; }
    int32_t RangeEnd() const override { return std::min(header_.EndIndex, table_.RowCount - 1); }

    static void Centre(LayoutForm& f, const QString& label, const QString& lineA, const QString& lineB)
    {
        LayoutLabel& l = f.Label(label);
        l.Left = PrintModule::GetCenteredLeft(l, f.Line(lineA), f.Line(lineB));
    }

protected:
    Table& table_;
    const PrintHeader& header_;
};
