#pragma once

#include "common/Values.h"
#include "document/depthprofile/DepthProfileExport.h"

#include <QString>

#include <cstdint>
#include <vector>

class ColDate;

// The work table of the multi-layer movement gauge's calculation sheet
// (多層移動量計計算書): for the gauge named by PrintModule::PrintItemName one
// row per survey (in the gauge's survey order) and in each one value per depth
// row of that survey: the stored reading, the cumulative value and the
// difference to the previous reading, the base survey's cumulative value at the
// same depth, the elongation since the base, the interval elongation between
// neighbouring depths and its accumulation from the hole bottom. Every absent
// value holds MissingValue; depths match exactly. The printed sheet and its
// workbook read this one table; the 3-D export asks for it as the figure
// measures it.
namespace StratumRptModule {

struct StratumSheetRow {
    // -1 when the date is ticked for printing; any other value leaves it out.
    int16_t Selected = 0;
    // The survey date; filled on the figure path only.
    double Date = NoDate;
    int32_t RowCount = 0;
    // Millimetres, by depth row of the survey.
    std::vector<double> Difference;
    std::vector<double> Cumulative;
    std::vector<double> BaseValue;
    std::vector<double> Elongation;
    std::vector<double> IntervalElongation;
    std::vector<double> DepthAccumulation;
    // Metres.
    std::vector<double> Depth;
    // The stored reading: of a gauge storing differences, of one storing cumulative values.
    std::vector<double> StoredIncrement;
    std::vector<double> StoredCumulative;
};

struct StratumSheetTable {
    int32_t Count = 0;
    std::vector<StratumSheetRow> Rows;
    // The base survey of the printed sheet; -1 when none is set.
    int32_t BaseIndex = -1;
};

// The table as last prepared and computed.
const StratumSheetTable& SheetTable();

// Sizes the table to the surveys and rows of the selected gauge, every value
// missing to whoever reads it (the sheet's computation writes each once);
// Selected and Date are left to the caller.
void PrepareCalcSheet();
// The same for the gauge at `index`, every Date set to NoDate.
void PrepareFigureSheet(int32_t index);
void SetDateSelected(int16_t flag, int32_t index);
void SetBaseDateIndex(int32_t index);
// Empties the table.
void ClearCalcSheet();

// Every value of the printed sheet against the table's base survey; nothing
// when the selected gauge is not found.
void CalcSheet();
// The depths, stored readings, cumulative values and differences (with the
// gauge's use-previous-reading option, a missing reading taken back no further
// than the base survey); `forFigure` takes each survey's base from the figure
// dates of the last figure path.
void CalcCumulativeValues(bool forFigure);
// The base survey's cumulative value at the depth of every row.
void CalcBaseValues(bool forFigure);
void CalcElongation();
// From the deepest row up: the elongation of the next deeper row less the row's own.
void CalcIntervalElongation();
// From the deepest row up: the interval elongations summed.
void CalcDepthAccumulation();

// The latest survey before `survey` holding `depth` exactly, with its first
// row of that depth; (-1, -1) when none does.
void FindPreviousDepthRow(double depth, int32_t survey, int32_t& previousSurvey, int32_t& previousRow);

// What the figure path takes of a multi-layer figure: its base dates
// (ascending) and the dates it leaves undrawn.
struct StratumFigureDates {
    const ColDate& baseDates;
    const ColDate& undrawnDates;
};

// The answer of the figure path: filled, or why not.
struct FigureSheetResult {
    bool filled = false;
    QString reason;
    explicit operator bool() const { return filled; }
};

// Fills the table, `copy` and `profile` (per drawn survey in survey order its
// date, whether it is a base date, and per row the depth with the depth
// accumulation as X) for gauge `index`, each survey measured against the latest
// base date at or before it. Not filled, with `copy`, `profile` and the table
// untouched and the reason given, for an unknown or unreadable gauge, one
// without surveys, or an undrawn date that no survey has. Leaves the table
// filled.
FigureSheetResult CalcSheetForFigure(int32_t index, const StratumFigureDates& figure, StratumSheetTable& copy,
                                     DepthProfileExport& profile);

} // namespace StratumRptModule
