#pragma once

#include "common/Values.h"

#include <cstdint>

// The composite displacement of an inclinometer's casing between an upper and
// a lower depth row: how far the upper row has moved against the lower one
// since the base survey, along X and along Y (mm). The interval sheet and the
// interval chart both read it from here, so that they show the same numbers.
//
// Rows are positions in the depth list of the gauge's first survey; the lower
// row may instead be one of two codes. The values are read at those positions
// of the cumulative profile (CalcDataLibrary::CalcInclinoCumulative), whose
// rows follow the base survey.
namespace IntervalComposite {

// The lower end is the hole bottom: the value is the cumulative displacement
// at the upper row.
inline constexpr int32_t HoleBottom = 10000;
// The whole hole: the cumulative displacement at row 0; the upper row is not used.
inline constexpr int32_t AllDepths = 10100;

inline bool IsSpecialBottom(int32_t bottomRow)
{
    return bottomRow == HoleBottom || bottomRow == AllDepths;
}

// Whether the interval addresses rows 0 .. rows - 1: for AllDepths at least
// one row; for HoleBottom the upper row; otherwise both rows.
bool IntervalFits(int32_t rows, int32_t topRow, int32_t bottomRow);

struct Options {
    // Axis selector of the profile: -1 both, 0 X only, 1 Y only.
    int16_t Selector = -1;
    // -1: a reading missing in the survey is taken from the nearest earlier
    // survey (not before the base survey).
    int16_t UsePrevious = 0;
    // With UsePrevious: also compute the profile without carried readings and
    // mark a value that differs from it (costs a second profile).
    bool MarkCarried = false;
};

struct Value {
    // The interval fits the survey's own rows (what the chart asks of a
    // survey before it plots it).
    bool FitsSurvey = false;
    // The interval fits the profile it is read from, the base survey's rows.
    // When false no value is defined and X, Y stay missing.
    bool FitsProfile = false;
    // Upper minus lower, unrounded; MissingValue where either end is missing.
    double X = MissingValue;
    double Y = MissingValue;
    // With MarkCarried: the value stands only because readings were carried
    // over from earlier surveys (without them it is missing or differs by
    // more than 0.0001).
    bool CarriedX = false;
    bool CarriedY = false;
};

// Survey `survey` of gauge `gauge` against `base`. A gauge or survey out of
// range gives a value that fits nothing.
Value Compute(int32_t gauge, int32_t survey, int32_t base, int32_t topRow, int32_t bottomRow, const Options& options);

// sqrt(x² + y²); MissingValue when either is missing.
double Resultant(double x, double y);

} // namespace IntervalComposite
