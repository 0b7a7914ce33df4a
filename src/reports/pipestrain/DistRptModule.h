#pragma once

#include "common/Values.h"
#include "document/depthprofile/DepthProfileExport.h"

#include <cstdint>
#include <vector>

class CFigDist;

// The work table of the pipe strain gauge calculation sheets: for the gauge
// named by PrintModule::PrintItemName, one entry per survey (in the gauge's
// survey order) and in each one value per row of that survey: the corrected
// strain of each gauge pair, the strain of the base survey at the same depth,
// their difference, that difference summed from the hole bottom, the
// difference between neighbouring depths and the survey's own readings. Every
// absent value holds MissingValue. The printed sheets, their workbooks and
// the survey data-sheet XML writer read this one table.
namespace DistRptModule {

struct DistSheetDate {
    // True when the date is ticked for printing.
    int16_t PrintFlag = 0;
    // The survey date; filled on the figure path only.
    double Date = NoDate;
    int32_t RowCount = 0;
    // Microstrain, whole numbers.
    std::vector<double> StrainX;
    std::vector<double> StrainY;
    std::vector<double> BaseStrainX;
    std::vector<double> BaseStrainY;
    std::vector<double> ChangeX;
    std::vector<double> ChangeY;
    std::vector<double> CumulativeX;
    std::vector<double> CumulativeY;
    // Difference sheets only.
    std::vector<double> ChangeDiffX;
    std::vector<double> ChangeDiffY;
    std::vector<double> ReadingXN;
    std::vector<double> ReadingXR;
    std::vector<double> ReadingYN;
    std::vector<double> ReadingYR;
    std::vector<double> Depth;
};

struct DistSheetTable {
    // 0 cumulative sheet, 1 difference sheet.
    int16_t Kind = 0;
    int32_t DateCount = 0;
    std::vector<DistSheetDate> Dates;
    // The base survey; -1 when none is set.
    int32_t BaseIndex = -1;
};

// Sizes the table to the surveys and rows of the selected gauge, every value
// missing; the print flags and dates of entries that existed stay.
void PrepareCalcSheet(int16_t kind);
// Empties the table.
void ClearCalcSheet();

void SetBaseDateIndex(int32_t survey);
void SetDatePrintFlag(bool flag, int32_t survey);

// The strains, readings and depths of every survey: from each survey's own
// readings, or, with the gauge's use-previous-reading option, a reading the
// survey lacks taken from the nearest earlier survey back to the base survey.
void CalcStrainColumns();
void CalcStrainsOwnReadings();
void CalcStrainsWithPrevious();
// The base survey's strain at the depth of each row.
void FillBaseStrains();
// Over the print header's survey range: strain less base strain, and those
// changes summed from the bottom row up over the rows within both the
// survey's and the base survey's row count. `figureBases`: against the base
// each survey had on the last figure path when that figure has more than one
// base date, else against the one base survey.
void CalcStrainChanges();
void AccumulateChanges(bool figureBases = false);
// Over the same range: each row's change less that of the next deeper row
// that has one (0 below the deepest).
void CalcChangeDifferences();
// All of the above in order (the differences only for a difference sheet);
// nothing when the selected gauge is not found.
void ComputeSheetValues();

// The cumulative table of the selected gauge, computed whole.
void CalcSheetValues();
// take: a complete copy into `copy`; otherwise `copy` is emptied.
void GetSheetValues(DistSheetTable& copy, bool take);
void ClearSheetValues();

// The figure path: the table as the gauge's strain figure compares its
// surveys, each against the base date at or before it (the first survey on
// or after the figure's first base date for the surveys before that).
// The print header from gauge `index`: its texts and all its surveys (the
// range -1, -1 without any). The header keeps no base date: the figure path
// takes the figure's first base date itself.
void SetFigureSheetHeader(int32_t index, const CFigDist& figure);
// The base strains against the base dates of the figure last taken by
// CalcSheetForFigure.
void FillBaseStrainsForFigure();
// Fills the table, `copy` and `profile` (the surveys the figure draws, with
// the sums from the bottom or the changes as the figure shows them) for gauge
// `index`. False, with `copy`, `profile` and the table untouched, for an
// unknown gauge, one without surveys (the print header's range then -1, -1)
// or one with no survey on or after the figure's first base date. Leaves the
// table filled.
bool CalcSheetForFigure(int32_t index, const CFigDist& figure, DistSheetTable& copy, DepthProfileExport& profile);

} // namespace DistRptModule
