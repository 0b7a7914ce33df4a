#pragma once

#include "analysis/correlation/SoukanColumnRecord.h"

#include <QByteArray>
#include <QByteArrayView>

#include <cmath>
#include <cstdint>
#include <vector>

// The value cells of one column of the all-instrument table, row by row.
namespace SoukanAllModule {

// The days of the table: every reading of a day, whatever its time, lies on
// that day's row, the last day included.
struct TablePeriod {
    double StartDay = 0;
    int32_t RowCount = 0;

    // The calendar days from the start's day to the end's day; no rows when
    // the end's day lies before the start's.
    static TablePeriod Of(double periodStart, double periodEnd);
    // The fraction counts forward from midnight also before day 0, so the day
    // is the whole part towards zero.
    static double DayOf(double date) { return std::trunc(date); }
    // Inline: asked of every reading of every column.
    bool IsInPeriod(double date) const
    {
        if (date == NoDate || !std::isfinite(date))
            return false;
        const double day = DayOf(date);
        return day >= StartDay && day < StartDay + RowCount;
    }
    // The row of a date the period holds.
    int32_t RowOf(double date) const { return int32_t(DayOf(date) - StartDay); }
    double RowDate(int32_t row) const { return StartDay + row; }
};

// The value texts of one column by row, kept one after the other in one
// buffer, so that a column of many rows makes no text of its own per cell.
class ColumnCells {
public:
    // `rows` empty cells.
    void Reset(int32_t rows);
    // The value with that many decimals becomes the row's text.
    void Set(int32_t row, double value, int32_t decimals);
    QByteArrayView Cell(int32_t row) const;
    int32_t RowCount() const { return int32_t(start_.size()); }
    // The length of the longest text.
    int32_t Widest() const { return widest_; }

private:
    QByteArray texts_;
    std::vector<int32_t> start_;
    std::vector<int32_t> length_;
    int32_t widest_ = 0;
};

// Fills `cells` (RowCount texts, empty where the column has no reading) with
// the column's changes or readings; the later of two readings on one row wins.
// False when the column's instrument is no longer found by its name or
// cannot be read.
bool FillColumnCells(const SoukanColumnRecord& column, const TablePeriod& period, ColumnCells& cells);

// The decimals of a column by its coefficient.
int32_t InclinoDecimals(double coefficient);
int32_t OtherDecimals(double coefficient);
int32_t DistDecimals(double coefficient);
int32_t TiltDecimals(double coefficient);

} // namespace SoukanAllModule
