#pragma once

#include <cstdint>
#include <vector>

// The depth calculations of the three depth instruments: they turn the
// surveys of an inclinometer, a pipe strain gauge or a multi-layer movement
// gauge into the profiles that figures, sheets and analyses draw. Stateless:
// every call reads the site's stores afresh and changes nothing in them.
//
// Codes: axis 0 = X, 1 = Y; axis selector 0 = X only, 1 = Y only, -1 = both;
// reading columns 5 = X0 (XN), 6 = X180 (XR), 7 = Y0 (YN), 8 = Y180 (YR);
// flags -1 = true, 0 = false. A missing input gives MissingValue. A profile
// is sized to indexes 0 .. n (n the rows of the survey that gives the rows;
// entry n is not written) and its entries 0 .. n - 1 start as MissingValue.
// A gauge or survey index outside the table reads as a survey without rows.
namespace CalcDataLibrary {

// ---- Inclinometer ----

// The reading at the depth in the survey or, where missing, in the nearest
// earlier survey down to `lower`.
double GetInclinoReadingOrPrevious(int32_t gauge, int32_t survey, int32_t lower, double depth, int32_t column);
// ((reading0 - reading180) / 2) x coefficient, rounded half away from zero to
// 3 decimals; the readings of the axis go to the out arguments when the row is found.
double CalcInclinoTilt(int32_t gauge, int32_t survey, double depth, int16_t axis, double& reading0,
                       double& reading180);
// Tilt of the to-survey minus tilt of the from-survey, 0 below 1E-8.
double CalcInclinoTiltChange(int32_t gauge, int32_t fromSurvey, int32_t toSurvey, double depth, int16_t axis);
// The casing-tilt correction amount per row (axis 0 = X, any other = Y): the
// mean tilt change from the correction depth to the bottom of the target.
double CalcTaoreHoseiAmount(int32_t gauge, int32_t base, int32_t target, int32_t axis, int16_t useGivenDepth,
                            double depth);
// Metres of the step the figures may draw below the deepest row.
double DeepestExtension();

// Profiles over the base survey's rows.
void CalcInclinoCumulative(int32_t gauge, int32_t target, int32_t base, std::vector<double>& x,
                           std::vector<double>& y, int16_t selector, int16_t usePrevious);
void CalcInclinoInterval(int32_t gauge, int32_t target, int32_t base, std::vector<double>& x,
                         std::vector<double>& y, int16_t selector, int16_t usePrevious);
void CalcInclinoIntervalDiff(int32_t gauge, int32_t target, int32_t base, std::vector<double>& x,
                             std::vector<double>& y, int16_t selector, int16_t usePrevious);
// Profile over the target survey's rows: its interval variation less that of
// the survey before it.
void CalcInclinoChangeSincePrevious(int32_t gauge, int32_t target, int32_t base, std::vector<double>& x,
                                    std::vector<double>& y, int16_t zeroFlag, int16_t selector,
                                    int16_t usePrevious);
void CalcInclinoCumulativeAtDepth(int32_t gauge, int32_t target, int32_t base, double depth, double& x, double& y,
                                  int16_t selector, int16_t usePrevious);
void CalcInclinoIntervalAtDepth(int32_t gauge, int32_t target, int32_t base, double depth, double& x, double& y,
                                int16_t selector, int16_t usePrevious);

// ---- Pipe strain gauge ----
// The inclinometer's twins without the casing-tilt correction; the strain is
// not rounded to 3 decimals but, with the round flag -1, to a whole number.

double GetDistReadingOrPrevious(int32_t gauge, int32_t survey, int32_t lower, double depth, int32_t column);
double CalcDistStrain(int32_t gauge, int32_t survey, double depth, int16_t axis, double& readingN, double& readingR,
                      int16_t roundFlag);
// The strain of a row the caller found through its own depth index of the survey.
double CalcDistStrainAtRow(int32_t gauge, int32_t survey, int32_t row, int16_t axis, int16_t roundFlag);
double CalcDistStrainChange(int32_t gauge, int32_t fromSurvey, int32_t toSurvey, double depth, int16_t axis,
                            int16_t roundFlag);
void CalcDistCumulative(int32_t gauge, int32_t target, int32_t base, std::vector<double>& x, std::vector<double>& y,
                        int16_t selector, int16_t usePrevious);
void CalcDistInterval(int32_t gauge, int32_t target, int32_t base, std::vector<double>& x, std::vector<double>& y,
                      int16_t selector, int16_t usePrevious);
void CalcDistIntervalDiff(int32_t gauge, int32_t target, int32_t base, std::vector<double>& x,
                          std::vector<double>& y, int16_t selector, int16_t usePrevious);
void CalcDistCumulativeAtDepth(int32_t gauge, int32_t target, int32_t base, double depth, double& x, double& y,
                               int16_t selector, int16_t usePrevious);
void CalcDistIntervalAtDepth(int32_t gauge, int32_t target, int32_t base, double depth, double& x, double& y,
                             int16_t selector, int16_t usePrevious);

// ---- Multi-layer movement gauge ----
// Value mode 0 of the gauge's header: each survey holds the movement since
// the previous survey; any other: the cumulative movement. Depths match exactly.

double GetStratumValueOrPrevious(int32_t gauge, int32_t survey, int32_t lower, double depth);
// Cumulative movement per row of the survey.
void CalcStratumCumulative(int32_t gauge, int32_t survey, std::vector<double>& profile, int16_t usePrevious);
// The destination sized to the survey's rows: a copy of the source, or all
// missing when the fill flag is -1.
void CopyStratumProfile(int32_t gauge, int32_t survey, const std::vector<double>& source,
                        std::vector<double>& destination, int16_t fillFlag);
// Movement of each base row since the base survey relative to the deepest
// present row. `running` (base rows, kept by the caller from call to call)
// carries the sums of an increment gauge; it is not resized.
void CalcStratumBaseDiffProfile(int32_t gauge, int32_t survey, int32_t base, const std::vector<double>& baseProfile,
                                std::vector<double>& running, std::vector<double>& profile, int16_t usePrevious);
// 0 per base row where the base profile, the depth and the survey's value are present.
void ZeroStratumProfile(int32_t gauge, int32_t survey, int32_t base, const std::vector<double>& baseProfile,
                        std::vector<double>& profile);
// Row-to-row differences of a profile from the bottom.
void CalcStratumIntervalProfile(int32_t gauge, int32_t survey, const std::vector<double>& in,
                                std::vector<double>& out);
// Adds one survey's value at a depth to a running value; `row` and `value`
// receive the row and the value used (-1 and MissingValue when none).
void AccumulateStratumValue(int32_t gauge, int32_t survey, int32_t lower, double depth, double& running,
                            int16_t usePrevious, int32_t& row, double& value);

} // namespace CalcDataLibrary
