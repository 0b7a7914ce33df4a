#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class QWidget;
class SpreadGrid;

// The page limit of the calculation sheets: print dialogs count what they are
// about to print, then ask whether the sheet stays within 1000 pages.
namespace PaperPageLimitModule {

inline constexpr int64_t PageLimit = 1000;

// Rows of the sheet (ticked dates or surveys, days) and, for the depth
// sheets, the depth rows printed per survey.
inline int32_t PageRowCount = 0;
inline int32_t PageItemCount = 0;

// The reading dates of water-level instrument `index` (row index + 1 of the
// list dialog's grid), read from its file first when it was loaded on demand;
// none when they cannot be read.
inline std::function<std::optional<std::vector<double>>(int32_t index)> WaterReadingDates;

// Counts the ticked rows (column 1) of a date grid; `items` depth rows a survey.
int32_t CountSelectedRows(const SpreadGrid& grid, int32_t items);
// The whole number of days from one date to the other.
void CountDaysInRange(double from, double to);
// Counts the distinct days of from..to on which a ticked water-level
// instrument has a reading; answers the number of ticked instruments.
int32_t CountWaterDataDays(const SpreadGrid& grid, double from, double to);

// Pages that n rows fill at k a page (0 for no rows).
int64_t FillPages(int64_t n, int64_t k);
// Pages that n rows fill at `first` on the first page and `other` on each
// later one (0 for no rows).
int64_t PagesOfRows(int64_t n, int64_t first, int64_t other);
// Pages the sheet of that title needs with the current counts.
int64_t PagesOfTitle(const QString& title);
bool IsWithinPageLimit(const QString& title);

// The refusal shown when a sheet is over the limit.
inline const QString OverLimitMessage = QStringLiteral("印刷可能容量を超えています。印刷範囲を縮小してください。");
// Checks the limit and, when over it, shows the refusal; true when within.
bool CheckPageLimit(QWidget* parent, const QString& title);

} // namespace PaperPageLimitModule
