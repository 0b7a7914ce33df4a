#pragma once

#include <QString>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

class PrintDocument;
struct WaterGaugeRecord;
class QWidget;

// The annual ("孔内年報") and monthly ("孔内月報") reports of one water-level
// gauge: a value per day of each month of a report year, or per hour of each
// day of a month, chosen by the basis, with each row's highest and lowest
// level and its average. The gauge is PrintModule::PrintItemName.
namespace WaterYearRptModule {

// The headings the reports print, which name their jobs and their workbooks.
inline const QString YearReportHeading = QStringLiteral("孔内水位 (年報)");
inline const QString MonthReportHeading = QStringLiteral("孔内水位 (月報)");

struct WaterReportCell {
    double Value = -1e308;
    int16_t Count = -32768;
    double Date = -657434;
};

struct WaterReportRow {
    std::vector<WaterReportCell> Cells;
    double HighLevel = -1e308;
    double HighDate = -657434;
    double LowLevel = -1e308;
    double LowDate = -657434;
    double Total = -1e308;
    int32_t Count = -32768;
    // Total / Count; missing without a value.
    double Average() const;
};

struct WaterReportData {
    int16_t StartYear = -32768;
    int16_t StartMonth = 1;
    int16_t EndYear = -32768;
    int16_t EndMonth = 1;
    double StartDate = -657434;
    int16_t Decimals = 2;
    std::vector<WaterReportRow> Rows;
};
WaterReportData& YearReportData();
WaterReportData& MonthReportData();

void SetReportKind(int16_t kind);
int16_t GetReportKind();
void SetReportBasis(int16_t basis);
int16_t GetReportBasis();
// Hour and minute of the basis "指定時刻"; the monthly report reads the minute alone.
void SetSpecifiedTime(int16_t hour, int16_t minute);
int16_t GetSpecifiedHour();
int16_t GetSpecifiedMinute();
QString GetBasisName();

void ClearYearTable();
void EraseYearTable();
void ClearMonthTable();
void EraseMonthTable();
void FillYearTable();
void FillMonthTable();

bool IsNearerToSpecifiedTime(double candidate, double kept);
int MinutesOfDay(double date);
int MinuteOfHour(double date);
QString PadTwoDigits(const QString& text);
QString FormatMonthDayLabel(double date);
QString FormatTimeLabel(double date);
// The level text of the reports: the integer part four wide, the minus before the field.
QString LevelText(double value, int16_t decimals);

// The caption of month column `column` of a report year: the year before the
// first column and before January, in the site's year format.
QString YearMonthCaption(double startDate, int column, int startMonth);
// The head texts of the annual (or monthly) report by key: the header, the
// period, the depth and the position.
std::vector<std::pair<QString, QString>> ReportHeadCells(const WaterGaugeRecord& gauge, bool annual);
// Day 1 of the month `months` after the month of day 1 of (year, month).
double MonthStart(int year, int month, int months = 0);

// For the length of a report run: the tables of its `count` report years
// (kind ReportYear) or months (ReportMonth) from day 1 of (year, month),
// filled in one pass over the gauge's readings. A fill of one of them into a
// cleared table takes the run's values while the basis, the specified time,
// the averaging method and the gauge's readings are those they came from.
class ReportRun {
public:
    ReportRun(int16_t kind, int year, int month, int count);
    ~ReportRun();
    ReportRun(const ReportRun&) = delete;
    ReportRun& operator=(const ReportRun&) = delete;
    struct Values;

private:
    std::unique_ptr<Values> values_;
    Values* previous_;
};

// The report years of the annual period and the months of the monthly one;
// 0 for a period the report dialog cannot set, which every builder leaves
// unreported.
int32_t ReportYears();
int32_t ReportMonths();

void BuildYearReport(PrintDocument& control, int16_t left, int16_t top);
void BuildYearReportPages(PrintDocument& control, int16_t left, int16_t top);
void BuildMonthReport(PrintDocument& control, int16_t left, int16_t top);
void BuildMonthReportPages(PrintDocument& control, int16_t left, int16_t top);
// The workbooks: one page a report year from Wat002, one a month from Wat003.
void BuildYearReportExcel(QWidget* owner);
void BuildMonthReportExcel(QWidget* owner);

} // namespace WaterYearRptModule
