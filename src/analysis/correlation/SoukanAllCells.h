#pragma once

#include "analysis/correlation/SoukanColumnRecord.h"

#include <QByteArray>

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
    static double DayOf(double date);
    bool IsInPeriod(double date) const;
    // The row of a date the period holds.
    int32_t RowOf(double date) const;
    double RowDate(int32_t row) const { return StartDay + row; }
};

// Fills `cells` (RowCount texts, empty where the column has no reading) with
// the column's changes or readings; the later of two readings on one row wins.
// False when the column's instrument is no longer found by its name or
// cannot be read.
bool FillColumnCells(const SoukanColumnRecord& column, const TablePeriod& period, std::vector<QByteArray>& cells);

// The decimals of a column by its coefficient.
int32_t InclinoDecimals(double coefficient);
int32_t OtherDecimals(double coefficient);
int32_t DistDecimals(double coefficient);
int32_t TiltDecimals(double coefficient);

} // namespace SoukanAllModule
