/*
 * Computes readings, tilts and profiles of one gauge's Dist surveys, opening a fresh DistReader on
 * the gauge number in each call. The single-value functions find a row or a tilt through the
 * reader, round it under roundFlag where they take one, and return MissingValue where the checks
 * here fail. The profile functions hand the reader on and let the Dist profile code fill the
 * caller's x and y, so nothing is kept here from one call to the next.
 */
#include "instruments/inclinometer/calc/CalcDataLibrary.h"

#include "instruments/inclinometer/calc/detail/DistProfiles.h"

using namespace DepthCalc;

namespace CalcDataLibrary {

double GetDistReadingOrPrevious(int32_t gauge, int32_t survey, int32_t lower, double depth, int32_t column)
{
    if (gauge < 0)
        return MissingValue;
    DistReader reader(gauge);
    return reader.CellOrPrevious(survey, lower, depth, column);
}

double CalcDistStrain(int32_t gauge, int32_t survey, double depth, int16_t axis, double& readingN, double& readingR,
                      int16_t roundFlag)
{
    // The two reading outputs are written only after both the row and the axis columns are found.
    // On an earlier return they keep the caller's values, so the caller must not read them as
    // results.
    if (gauge < 0 || survey < 0)
        return MissingValue;
    DistReader reader(gauge);
    const int32_t row = reader.FindRow(survey, depth);
    int32_t cN = 0;
    int32_t cR = 0;
    if (row < 0 || !AxisColumns(axis, cN, cR))
        return MissingValue;
    readingN = reader.CellAt(survey, row, cN);
    readingR = reader.CellAt(survey, row, cR);
    return DistRounded(RawTiltAtRow(reader, survey, row, axis), roundFlag);
}

// The caller names the row, so no depth search takes place, and the readings behind the tilt are
// not handed back.
double CalcDistStrainAtRow(int32_t gauge, int32_t survey, int32_t row, int16_t axis, int16_t roundFlag)
{
    DistReader reader(gauge);
    return DistRounded(HeldRowTilt(reader, survey, row, axis), roundFlag);
}

double CalcDistStrainChange(int32_t gauge, int32_t fromSurvey, int32_t toSurvey, double depth, int16_t axis,
                            int16_t roundFlag)
{
    DistReader reader(gauge);
    const double s1 = DistTraits::ProfileTilt(reader, fromSurvey, depth, axis);
    const double s2 = DistTraits::ProfileTilt(reader, toSurvey, depth, axis);
    // A change needs a tilt in both surveys. It is the later less the earlier: 1.5 in fromSurvey
    // and 2.0 in toSurvey give 0.5, and roundFlag applies to that difference.
    if (!Present(s1) || !Present(s2))
        return MissingValue;
    return DistRounded(FiniteOr(s2 - s1), roundFlag);
}

void CalcDistCumulative(int32_t gauge, int32_t target, int32_t base, std::vector<double>& x, std::vector<double>& y,
                        int16_t selector, int16_t usePrevious)
{
    DistReader reader(gauge);
    DistCumulativeProfile(reader, target, base, x, y, selector, usePrevious);
}

void CalcDistInterval(int32_t gauge, int32_t target, int32_t base, std::vector<double>& x, std::vector<double>& y,
                      int16_t selector, int16_t usePrevious)
{
    DistReader reader(gauge);
    DistIntervalProfile(reader, target, base, x, y, selector, usePrevious);
}

void CalcDistIntervalDiff(int32_t gauge, int32_t target, int32_t base, std::vector<double>& x,
                          std::vector<double>& y, int16_t selector, int16_t usePrevious)
{
    DistReader reader(gauge);
    DistIntervalDiffProfile(reader, target, base, x, y, selector, usePrevious);
}

void CalcDistCumulativeAtDepth(int32_t gauge, int32_t target, int32_t base, double depth, double& x, double& y,
                               int16_t selector, int16_t usePrevious)
{
    DistReader reader(gauge);
    DistCumulativeAtDepth(reader, target, base, depth, x, y, selector, usePrevious);
}

void CalcDistIntervalAtDepth(int32_t gauge, int32_t target, int32_t base, double depth, double& x, double& y,
                             int16_t selector, int16_t usePrevious)
{
    DistReader reader(gauge);
    DistIntervalAtDepth(reader, target, base, depth, x, y, selector, usePrevious);
}

} // namespace CalcDataLibrary
