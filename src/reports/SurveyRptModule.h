#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

class PrintDocument;

// The annual observation report "観測情報年報": for twelve months from a first
// month, the number of readings of every instrument of the chosen kinds in
// each month, with a total per kind and over the year, 25 rows a page.
namespace SurveyRptModule {

inline constexpr char16_t SheetTitle[] = u"観測情報年報";
inline constexpr int32_t KindCount = 11;
inline constexpr int32_t RowsPerPage = 25;
// A count not taken (no period, an instrument whose readings cannot be read).
inline constexpr int32_t NoCount = -32768;

// Counts are kept in 32 bits: a month of minute readings alone is 44,640.
struct SurveyItemRecord {
    QString Name;
    int32_t StoreIndex = -1;
    std::array<int32_t, 13> MonthCounts{};
};

struct SurveyKindRecord {
    std::vector<SurveyItemRecord> Items;
    int32_t Count = 0;
    int16_t Kind = 0;
    int16_t Selected = 0;
    std::array<int32_t, 13> MonthTotals{};
};

struct SurveyReportTable {
    std::array<SurveyKindRecord, KindCount> Kinds;
    int16_t StartMonth = -32768;
    double StartDate = -657434;
};

// The table of the build under way; filled by PrepareSurveyReport and the
// setters, counted and erased by BuildSurveyReport.
inline SurveyReportTable Report;

// The printed name of kind 0 to 10.
QString KindName(int32_t kind);

void PrepareSurveyReport();
void SetReportStartMonth(int16_t month);
void SetReportStartDate(double date);
void SetKindSelected(int16_t kind, int16_t selected);

// The readings of record `storeIndex` of `kind` dated in that year and month,
// read from the record's file first when the site kept it on demand; NoCount
// when the record does not exist or cannot be read.
int32_t CountSurveysInMonth(int16_t kind, int32_t year, int32_t month, int32_t storeIndex);
// The same over dates already read; readings without a date are not counted.
int32_t CountDatesInMonth(const std::vector<double>& dates, int32_t year, int32_t month);

// Fills every MonthCounts and MonthTotals of the table.
void CountSurveysByMonth();

// Rows of the selected kinds (a kind row and a row per instrument) and pages.
int32_t ReportRows();
int32_t ReportPages();

// The page builder: counts, lays the pages out from (x0, y0), erases the table.
void BuildSurveyReport(PrintDocument& control, int16_t x0, int16_t y0);
void ClearSurveyReport();

void RegisterPageBuilder();

} // namespace SurveyRptModule
