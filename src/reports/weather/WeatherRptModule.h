#pragma once

#include "common/Values.h"

#include <QString>

#include <cstdint>
#include <limits>
#include <vector>

class PrintDocument;
class QWidget;
struct WeatherPrintSettings;

// Group marks of a row of the weather calculation sheet.
enum WeatherGroupMark : int16_t {
    WeatherMarkNone = -1,
    WeatherMarkFirst = 0,
    WeatherMarkLast = 1,
    WeatherMarkInner = 2,
    WeatherMarkSole = 3,
};

struct WeatherSheetRow {
    int16_t Selected = 0;
    double Date = NoDate;
    double Value = MissingValue;
    // Rain, snow depth, snow melt: the running total of the row's group;
    // temperature: the change from the previous reading.
    double Cumulative = MissingValue;
    int16_t GroupMark = WeatherMarkNone;
};

// The work table of the weather calculation sheet of one gauge: one row per
// reading, the ticks of the print dialog, the running totals and the period's
// maximum, its date and the mean.
struct WeatherSheetTable {
    static constexpr int32_t NotCounted = std::numeric_limits<int32_t>::min();
    int32_t RowCount = 0;
    int32_t SelectedCount = NotCounted;
    std::vector<WeatherSheetRow> Rows;
    int16_t Kind = 0;
    double PeriodMax = MissingValue;
    double PeriodMean = MissingValue;
    double PeriodMaxDate = NoDate;
};

// One line of the sheet's table: a ticked row, or the total line after the
// last row of a group.
struct WeatherSheetLine {
    int32_t Row = -1;
    bool Total = false;
    // The total line's group total.
    double GroupTotal = MissingValue;
};

// The weather calculation sheet (気象情報計算書) of the gauge named in
// PrintItemName: the work table, the printed pages and the workbook.
namespace WeatherRptModule {

inline constexpr int16_t KindTemperature = 10;
inline const QString SheetTitle = QStringLiteral("気象情報計算書");

// The module's work table.
const WeatherSheetTable& SheetTable();

// Sizes and clears the table for the gauge of `kind` (7 to 10) named in PrintItemName.
void PrepareCalcSheet(int16_t kind);
void SetRowSelected(int16_t flag, int32_t index);
// Computes the selected count, the rows, the running totals and the period
// statistics; nothing when the gauge is gone or has no readings.
void CalcSheetValues();
void CountSelectedRows();
void FillSheetRows();
void CalcCumulative();
void CalcPeriodStats();
void ClearSheetValues();

// The lines of the computed table from the period's first row to its last:
// every ticked row once, each group's total line right after its last row.
std::vector<WeatherSheetLine> SheetLines();
// The pages those lines need, 40 lines on the first and 50 on every later one;
// a period that still holds unticked rows after a page filled to its last line
// begins one more page.
int64_t SheetPageCount(const std::vector<WeatherSheetLine>& lines);
// Computes the prepared table and answers the pages its sheet prints, total
// lines included: what the page limit must count.
int64_t CalcSheetPages();

// Every page of the sheet on the document (the print engine's builder of "気象情報計算書").
void BuildCalcSheet(PrintDocument& control, const int16_t& left, const int16_t& top, QWidget* owner);
// The sheet as a workbook from the template Wet001.
void BuildCalcSheetExcel(QWidget* owner);

// Texts of the sheets by kind.
QString KindName(int16_t kind);
QString MaxTitle(int16_t kind);
QString MeanTitle(int16_t kind);
QString CumulativeTitle(int16_t kind);
// "(mm/日)", "(mm/時)", "(℃)"; the total unit "(mm)".
QString RateUnit(int16_t kind, const QString& unit, int16_t interval);
QString TotalUnit(const QString& unit);

// The coordinate captions and texts of a weather header: "Ｘ"/"Ｙ" with the
// plane values in metres, or "北緯"/"東経" with degrees, minutes and seconds.
struct WeatherCoordTexts {
    QString xName, x, yName, y;
};
WeatherCoordTexts CoordTexts(const WeatherPrintSettings& settings);

// The keys of the weather calculation sheets' workbooks that take the texts
// the user gave: those of every time-series sheet, and the gauge's and the
// observation point's names.
QStringList SheetLiteralKeys();

} // namespace WeatherRptModule
