#pragma once

#include "common/Values.h"

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

class PrintDocument;
class QWidget;
struct ObservationPoint;
struct WeatherGaugeRecord;
class TsXlsWriter;

struct YearMonth {
    int16_t Year = MissingInt16;
    int16_t Month = 1;
};

struct WetYearDay {
    int16_t HasData = 0;
    std::array<double, 24> Hours;
    double DayValue = MissingValue;
    WetYearDay() { Hours.fill(MissingValue); }
};

// One month column of the annual report.
struct WetYearMonth {
    std::array<WetYearDay, 31> Days{};
    double DayMax = MissingValue;
    int16_t DayMaxDay = MissingInt16;
    int16_t DayMaxCount = MissingInt16;
    double HourMax = MissingValue;
    int16_t HourMaxDay = MissingInt16;
    int16_t HourMaxHour = MissingInt16;
    int16_t HourMaxCount = MissingInt16;
    double EarlySum = MissingValue;
    double MidSum = MissingValue;
    double LateSum = MissingValue;
    double MonthSum = MissingValue;
    int16_t Days1mm = MissingInt16;
    int16_t Days10mm = MissingInt16;
    int16_t Days30mm = MissingInt16;
};

// The annual weather report (気象年報) of the rain, snow-depth or snow-melt
// gauge named in PrintItemName: one report year of twelve months from day 1
// of the start month, with each month's statistics.
namespace WetYearRptModule {

inline const QString ReportTitle = QStringLiteral("気象年報");
// The heading the report of a weather kind prints, which names its job and
// its workbook: "気象年報(降水量)" for the rain, snow-depth and snow-melt
// kinds (7 to 9), the placeholder "気象年報(×××)" for any other.
QString ReportHeading(int16_t kind);

int16_t WetYearKind();
YearMonth WetYearFrom();
YearMonth WetYearTo();
double WetYearStartDate();
// Month 0 is the start month; empty until prepared.
const std::vector<WetYearMonth>& WetYearTable();

void PrepareYearReport(int16_t kind);
void ClearYearReport();
void SetFromYear(int16_t year);
void SetFromMonth(int16_t month);
void SetToYear(int16_t year);
void SetToMonth(int16_t month);
void SetStartDate(double date);
// The report years from the start year to the end year; 0 for a period the
// report dialog cannot set, which neither builder reports.
int32_t ReportYears();
// Day 1 of the start month of `year`; NoDate outside the calendar.
double StartOfYear(int32_t year, int16_t month);

// For the length of a report run: the readings of its `years` report years
// from day 1 of `month` of `first`, taken into their tables in one pass over
// the gauge's readings. DistributeReadings of one of them into a prepared
// table takes its table from here while the kind and the gauge's readings
// are those it came from.
class YearReportRun {
public:
    YearReportRun(int32_t first, int16_t month, int32_t years);
    ~YearReportRun();
    YearReportRun(const YearReportRun&) = delete;
    YearReportRun& operator=(const YearReportRun&) = delete;

    // The table of the year from `startDate`; none where the run has none for it.
    const std::vector<WetYearMonth>* Distributed(int16_t kind, const WeatherGaugeRecord& gauge,
                                                 double startDate) const;

private:
    YearReportRun* previous_;
    int16_t kind_ = 0;
    const WeatherGaugeRecord* gauge_ = nullptr;
    const ObservationPoint* points_ = nullptr;
    int32_t count_ = 0;
    int16_t interval_ = 0;
    std::vector<double> starts_;
    std::vector<std::vector<WetYearMonth>> tables_;
};

void ComputeYearReport();
void DistributeReadings();
void SumHoursToDays();
void ComputeMonthStats();
void ComputeHourMax();

// One landscape page per report year (the print engine's builder of "気象年報").
void BuildYearReport(PrintDocument& control, const int16_t& x0, const int16_t& y0, QWidget* owner);
void BuildYearReportPages(PrintDocument& control, int16_t x, int16_t y);

// One sheet per report year from the template Wet002; a failure is told once
// and leaves no workbook.
void BuildYearReportExcel(QWidget* owner);
// Computes the current year and fills sheet `sheet` (from 1) of the writer;
// what failed, or empty.
QString BuildYearReportWorkbook(TsXlsWriter& writer, int sheet);

// The texts of a month column: 31 day values and the statistics rows, by key.
struct MonthColumnTexts {
    QString month;
    std::array<QString, 31> days;
    QString dayMax, maxDay, hourMax, maxHour, early, mid, late, sum, days1, days10, days30;
};
MonthColumnTexts MonthTexts(int month, int16_t interval);
// "2020年 4月 1日～2021年 3月31日".
QString PeriodText();
// Whether a tie of maxima needs the note under the table.
bool NeedsTieNote(int16_t interval);

} // namespace WetYearRptModule
