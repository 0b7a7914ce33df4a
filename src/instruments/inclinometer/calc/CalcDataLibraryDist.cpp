#include "instruments/inclinometer/calc/CalcDataLibrary.h"

#include "instruments/inclinometer/calc/detail/DistTraits.h"

using namespace DepthCalc;

namespace {

double DistRounded(double v, int16_t roundFlag)
{
    if (!Present(v))
        return v;
    return roundFlag == -1 ? TypeModule::RoundHalfUp(v, 0) : Snap(v);
}

// One base row of the interval profile: the strain change of the target
// against the base, or with the use-previous option the change from
// readings that may come from earlier surveys (missing where the target
// lacks the depth).
double DistIntervalAt(DistReader& reader, int32_t target, int32_t base, double depth, int32_t axis,
                      int16_t usePrevious)
{
    if (usePrevious != -1)
        return ProfileTiltChange(reader, base, target, depth, axis);
    if (reader.FindRow(target, depth) < 0)
        return MissingValue;
    return UsePreviousChange(reader, base, target, depth, axis);
}

void DistCumulativeProfile(DistReader& reader, int32_t target, int32_t base, std::vector<double>& x,
                           std::vector<double>& y, int16_t selector, int16_t usePrevious, int32_t stopRow = 0)
{
    CumulativeProfile(reader, target, base, x, y, selector, usePrevious, CasingCorrection{}, stopRow);
}

void DistIntervalProfile(DistReader& reader, int32_t target, int32_t base, std::vector<double>& x,
                         std::vector<double>& y, int16_t selector, int16_t usePrevious)
{
    const int32_t n = reader.Rows(base);
    SizeProfile(x, n);
    SizeProfile(y, n);
    if (usePrevious != -1) {
        // The strain changes come snapped already.
        RowTiltChanges(reader, base, target, {SelectorWants(selector, 0), SelectorWants(selector, 1)}, x, y);
        return;
    }
    std::array<std::vector<double>*, 2> out{&x, &y};
    for (int32_t r = 0; r < n; ++r) {
        const double depth = reader.DepthAt(base, r);
        for (int32_t axis = 0; axis < 2; ++axis) {
            if (SelectorWants(selector, axis))
                (*out[size_t(axis)])[size_t(r)] = Snap(DistIntervalAt(reader, target, base, depth, axis, usePrevious));
        }
    }
}

} // namespace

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

double CalcDistStrainAtRow(int32_t gauge, int32_t survey, int32_t row, int16_t axis, int16_t roundFlag)
{
    if (gauge < 0 || survey < 0 || row < 0)
        return MissingValue;
    DistReader reader(gauge);
    int32_t cN = 0;
    int32_t cR = 0;
    if (row >= reader.Rows(survey) || !AxisColumns(axis, cN, cR))
        return MissingValue;
    return DistRounded(RawTiltAtRow(reader, survey, row, axis), roundFlag);
}

double CalcDistStrainChange(int32_t gauge, int32_t fromSurvey, int32_t toSurvey, double depth, int16_t axis,
                            int16_t roundFlag)
{
    DistReader reader(gauge);
    const double s1 = DistTraits::ProfileTilt(reader, fromSurvey, depth, axis);
    const double s2 = DistTraits::ProfileTilt(reader, toSurvey, depth, axis);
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
    std::vector<double> ix;
    std::vector<double> iy;
    DistIntervalProfile(reader, target, base, ix, iy, selector, usePrevious);
    const int32_t n = reader.Rows(base);
    SizeProfile(x, n);
    SizeProfile(y, n);
    DifferenceFromBottom(ix, x, n, 0);
    DifferenceFromBottom(iy, y, n, 0);
    SnapProfile(x, n);
    SnapProfile(y, n);
}

void CalcDistCumulativeAtDepth(int32_t gauge, int32_t target, int32_t base, double depth, double& x, double& y,
                               int16_t selector, int16_t usePrevious)
{
    DistReader reader(gauge);
    ProfileAtDepth(reader, base, depth, x, y, [&](std::vector<double>& cx, std::vector<double>& cy, int32_t g) {
        DistCumulativeProfile(reader, target, base, cx, cy, selector, usePrevious, g);
    });
}

void CalcDistIntervalAtDepth(int32_t gauge, int32_t target, int32_t base, double depth, double& x, double& y,
                             int16_t selector, int16_t usePrevious)
{
    x = MissingValue;
    y = MissingValue;
    DistReader reader(gauge);
    if (reader.FindRow(base, depth) < 0)
        return;
    if (SelectorWants(selector, 0))
        x = Snap(DistIntervalAt(reader, target, base, depth, 0, usePrevious));
    if (SelectorWants(selector, 1))
        y = Snap(DistIntervalAt(reader, target, base, depth, 1, usePrevious));
}

} // namespace CalcDataLibrary
