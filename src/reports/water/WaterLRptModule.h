#pragma once

#include <QString>

#include <cstdint>
#include <vector>

class PrintDocument;
class QWidget;

// The list of the site's water-level gauges over a period ("孔内水位一覧表"):
// one value per gauge and day by the daily basis, with each gauge's highest,
// lowest and average water of the period. The work table keeps only the days
// that hold readings, so that its size follows the readings, not the period.
namespace WaterLRptModule {

// The heading the list prints, which names its job and its workbook.
inline const QString ListHeading = QStringLiteral("孔内水位一覧表");

struct WaterListDay {
    // The day index from StartDate.
    int32_t Index = 0;
    int16_t HasData = 0;
    double Level = -1e308;
    double DayDate = -657434;
    double LevelDate = -657434;
    int32_t ReadingCount = 0;
};

struct WaterListRow {
    // The days with a usable reading, in day index order.
    std::vector<WaterListDay> Days;
    int16_t Ticked = 0;
    // The gauge's readings could not be read: it lists as a gauge without readings.
    bool Unreadable = false;
    double MaxLevel = -1e308;
    int32_t MaxDayCount = -32768;
    std::vector<int32_t> MaxDays;
    double MinLevel = -1e308;
    int32_t MinDayCount = -32768;
    std::vector<int32_t> MinDays;
    double AvgLevel = -1e308;

    // The day record of a day index; none for a day without a usable reading.
    const WaterListDay* Day(int32_t d) const;
};

struct WaterListTable {
    std::vector<WaterListRow> WaterListRows;
    // The day indexes on which a ticked gauge has a usable reading, ascending.
    std::vector<int32_t> TickedDataDays;
    int64_t DayCount = 0;
    int32_t TickedCount = 0;
    int32_t DataDayCount = 0;
    double StartDate = 0;
    double EndDate = 0;
    int16_t LevelKind = 0;
    int16_t Decimals = 2;
    bool SummaryOnly = false;
    int16_t ListStyle = 0;
    int16_t DailyKind = 0;
    int32_t TimeNote = 0;
};
WaterListTable& Table();

void PrepareDataList();
void ClearDataList();
void CalcDataList();
QString GetLevelNote();
QString GetListLevelNote();

// Pages of the day-by-day list: row pages of a column group, with `first`
// rows on the document's first page and 50 on every other, times the column
// groups of four gauges.
int64_t ListRowPages(int64_t dataDays, int32_t first);
int64_t ListColumnGroups(int64_t ticked);
// Day rows on the document's first page: 42, or 40 when the lowest level is listed too.
int32_t ListFirstRows(bool withLowest);
// Gauge rows on the first page of the summary list.
inline constexpr int32_t SummaryFirstRows = 44;
// The pages the list builders lay out for `ticked` gauges over `dataDays`
// days with readings: what the page limit counts.
int64_t ListPages(int64_t dataDays, int64_t ticked, bool summaryOnly, bool withLowest);

void BuildDataList(PrintDocument& control, int16_t left, int16_t top, QWidget* owner);
void BuildListPages(PrintDocument& control, int16_t left, int16_t top, QWidget* owner, bool withLowest);
void BuildMaxListPages(PrintDocument& control, int16_t left, int16_t top, bool withLowest);

// The workbook entry: WatList001/002 day by day or WatList003/004 one row a gauge.
void BuildDataListExcel(QWidget* owner);
void BuildListWorkbook(QWidget* owner, bool withLowest);
void BuildMaxListWorkbook(QWidget* owner, bool withLowest);

} // namespace WaterLRptModule
