#pragma once

#include <QString>

#include <cstdint>

class CDeviationStdSetting;
class SpreadGrid;

// The two value grids of a deviation standard, shared by the library editor
// and the correction dialog's panel: the single allowance (column 1, row 2)
// and the 100 depth ranges (column 1 the range text, 2 the lower depth in m,
// 3 the allowance in mm).
namespace DeviationGrids {

inline constexpr int32_t RangeRows = 100;
extern const QString FirstRangeText;

// Headers, cell types and sizes; `maxDepth` bounds what is typed as a lower depth.
void SetupAllowanceGrid(SpreadGrid& grid, const QString& allowanceHeader);
void SetupRangeGrid(SpreadGrid& grid, double maxDepth, const QString& allowanceHeader);

// The value with the decimals, or empty for MissingValue.
QString CellNumber(double value, int decimals);
QString CellText(const SpreadGrid& grid, int32_t col, int32_t row);

// Empties every cell and writes `firstText` as the start of the first range.
void ClearRangeGrid(SpreadGrid& range, const QString& firstText = FirstRangeText);
// The start text of row r + 1 from the lower depths of rows r and r + 1.
void UpdateRangeText(SpreadGrid& range, int32_t r);
bool IsRangeRowComplete(const SpreadGrid& range, int32_t r);
// The standard's rows into the grid of its method.
void ShowAllowance(SpreadGrid& all, const CDeviationStdSetting& setting);
void ShowRanges(SpreadGrid& range, const CDeviationStdSetting& setting, const QString& firstText);
// The grid of the standard's method into its table: one row of no depth for
// the single allowance, every complete range row in grid order for ranges.
void StoreGrids(CDeviationStdSetting& setting, const SpreadGrid& all, const SpreadGrid& range);

} // namespace DeviationGrids
