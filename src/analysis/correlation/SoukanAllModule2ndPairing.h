#pragma once

#include "analysis/correlation/CElementScatter.h"

// Turning two sampled series into a scatter diagram's data: the join on equal
// dates and the least-squares line through the pairs.
namespace SoukanAllModule2nd {

// y = b + a·x with |r|; a and b to 8 significant digits, r to 6; all three
// MissingValue when no line can be fitted.
struct LinearFitResult {
    double Slope = MissingValue;
    double Intercept = MissingValue;
    double R = MissingValue;
};

// Empties `result`, then appends a point for every date that both series hold
// (exact comparison), DataX from the horizontal series, DataY from the
// vertical one, in ascending date order. A pair in which either value is
// missing (±1E+308) is dropped. Each vertical point pairs at most once. Both
// inputs must be ascending, as every series is.
void PairSeriesByDate(ColElementScatter& result, const ColElementScatter& horizontal,
                      const ColElementScatter& vertical);

// The least-squares line through all points of a paired series (DataX, DataY),
// with population moments. No line (three missing values) for no point, or
// when either variance is zero: one point, one x value, one y value. The
// moments are taken about the means, so that equal values that are not
// exactly representable give a variance of zero, not a rounding residue.
void FitLinearRegression(const ColElementScatter& paired, LinearFitResult& result);

} // namespace SoukanAllModule2nd
