#pragma once

#include "common/Values.h"

#include <cstdint>
#include <vector>

// The displacement profiles behind the casing-tilt correction dialog: one
// survey (the target) against its base survey, row by row of the base survey,
// without or with the casing-tilt correction at a depth the caller chooses
// (not the one stored with the survey). Each profile also reports the
// largest and smallest values it produced, which the dialog's graph scales by.
//
// The correction applies when `correctionSwitch` is 0 and `depth` is present;
// it then removes CalcDataLibrary::CalcTaoreHoseiAmount per row, counted once
// for every target row from the row of the depth down. Outputs hold one entry
// per base row (MissingValue where there is no value) and, with `extension`,
// one more entry of 0: the point half a metre below the deepest row.
namespace CasingTiltProfile {

// The largest and smallest values of each axis; MissingValue when none.
struct Extremes {
    double XMax = MissingValue;
    double XMin = MissingValue;
    double YMax = MissingValue;
    double YMin = MissingValue;
};

// Drawing methods of the dialog.
inline constexpr int16_t IntervalMethod = 0;
inline constexpr int16_t CumulativeMethod = 3;
inline constexpr int16_t IntervalDiffMethod = 9;

// Summed from the deepest base row upwards.
void CalcCumulativeProfile(int32_t gauge, int32_t target, int32_t base, std::vector<double>& x,
                           std::vector<double>& y, int16_t correctionSwitch, double depth, bool extension,
                           Extremes& extremes);
// The variation of each row. With the correction or the use-previous-reading
// option it is taken from the cumulative profile, and the extremes then cover
// the cumulative values too.
void CalcIntervalProfile(int32_t gauge, int32_t target, int32_t base, std::vector<double>& x,
                         std::vector<double>& y, int16_t correctionSwitch, double depth, bool extension,
                         Extremes& extremes);
// A row's interval variation less that of the next valued row below it; the
// extremes also cover the interval values (and the cumulative ones where used).
void CalcIntervalDiffProfile(int32_t gauge, int32_t target, int32_t base, std::vector<double>& x,
                             std::vector<double>& y, int16_t correctionSwitch, double depth, bool extension,
                             Extremes& extremes);
// The profile of a drawing method: 3 cumulative, 9 interval difference, any
// other the interval variation.
void CalcProfile(int16_t method, int32_t gauge, int32_t target, int32_t base, std::vector<double>& x,
                 std::vector<double>& y, int16_t correctionSwitch, double depth, bool extension, Extremes& extremes);

// The readings of one survey rewritten so that they carry the casing-tilt
// correction at `depth` themselves (against survey `base`), rounded to
// `decimals`. Computed from the record as it stands; nothing is written.
struct RewrittenReadings {
    std::vector<double> X0, X180, Y0, Y180;
};
// Rows without a depth or without a base row at their depth, and axes
// without a correction at a row, keep their readings as they are. False,
// with `out` untouched, when the survey is not rewritten: the depth is
// missing or names no row of the survey, or its coefficient is 0 or missing.
bool CorrectedReadings(int32_t gauge, int32_t survey, int32_t base, double depth, int16_t decimals,
                       RewrittenReadings& out);

} // namespace CasingTiltProfile
