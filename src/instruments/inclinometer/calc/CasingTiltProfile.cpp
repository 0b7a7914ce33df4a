#include "instruments/inclinometer/calc/CasingTiltProfile.h"

#include "instruments/inclinometer/calc/detail/InclinoTraits.h"

#include <algorithm>

using namespace DepthCalc;

namespace CasingTiltProfile {

namespace {

bool CorrectionApplies(int16_t correctionSwitch, double depth)
{
    return correctionSwitch == 0 && Present(depth);
}

int16_t UsePreviousOf(const InclinoReader& reader)
{
    const InclinoGaugeRecord* record = reader.Record();
    return record != nullptr && record->UsePreviousReading == -1 ? int16_t(-1) : int16_t(0);
}

// Outputs of one entry per base row, all missing; the extension entry comes last.
void SizeOutputs(std::vector<double>& x, std::vector<double>& y, int32_t n)
{
    x.assign(size_t(n), MissingValue);
    y.assign(size_t(n), MissingValue);
}

void Extend(std::vector<double>& x, std::vector<double>& y, bool extension)
{
    if (!extension)
        return;
    x.push_back(0);
    y.push_back(0);
}

void WidenBy(double& high, double& low, const std::vector<double>& values, int32_t n)
{
    for (int32_t r = 0; r < n && size_t(r) < values.size(); ++r) {
        const double v = values[size_t(r)];
        if (!Present(v))
            continue;
        high = Present(high) ? std::max(high, v) : v;
        low = Present(low) ? std::min(low, v) : v;
    }
}

void Widen(Extremes& extremes, const std::vector<double>& x, const std::vector<double>& y, int32_t n)
{
    WidenBy(extremes.XMax, extremes.XMin, x, n);
    WidenBy(extremes.YMax, extremes.YMin, y, n);
}

// The base rows' cumulative profile; the extremes cover it.
void Cumulative(InclinoReader& reader, int32_t target, int32_t base, std::vector<double>& x, std::vector<double>& y,
                int16_t correctionSwitch, double depth, Extremes& extremes)
{
    extremes = Extremes{};
    const int32_t n = reader.Rows(base);
    CasingCorrection correction;
    correction.Active = CorrectionApplies(correctionSwitch, depth);
    if (correction.Active) {
        correction.Amount = InclinoCorrectionAmounts(reader, base, target, {true, true}, -1, depth);
        correction.TargetRows = reader.Rows(target);
    }
    // The shared walk writes entries 0 .. n - 1 of profiles sized to n + 1.
    SizeProfile(x, n);
    SizeProfile(y, n);
    CumulativeWalk(reader, target, base, 0, -1, UsePreviousOf(reader), correction, x, y);
    x.resize(size_t(n));
    y.resize(size_t(n));
    Widen(extremes, x, y, n);
}

void Interval(InclinoReader& reader, int32_t target, int32_t base, std::vector<double>& x, std::vector<double>& y,
              int16_t correctionSwitch, double depth, Extremes& extremes)
{
    extremes = Extremes{};
    const int32_t n = reader.Rows(base);
    SizeOutputs(x, y, n);
    if (CorrectionApplies(correctionSwitch, depth) || UsePreviousOf(reader) == -1) {
        std::vector<double> cx;
        std::vector<double> cy;
        Cumulative(reader, target, base, cx, cy, correctionSwitch, depth, extremes);
        DifferenceFromBottom(cx, x, n, 0);
        DifferenceFromBottom(cy, y, n, 0);
    } else {
        RowTiltChanges(reader, base, target, {true, true}, x, y);
    }
    SnapProfile(x, n);
    SnapProfile(y, n);
    // Not reset: after a cumulative profile the scale covers both.
    Widen(extremes, x, y, n);
}

void IntervalDiff(InclinoReader& reader, int32_t target, int32_t base, std::vector<double>& x,
                  std::vector<double>& y, int16_t correctionSwitch, double depth, Extremes& extremes)
{
    const int32_t n = reader.Rows(base);
    std::vector<double> ix;
    std::vector<double> iy;
    Interval(reader, target, base, ix, iy, correctionSwitch, depth, extremes);
    SizeOutputs(x, y, n);
    DifferenceFromBottom(ix, x, n, 0);
    DifferenceFromBottom(iy, y, n, 0);
    SnapProfile(x, n);
    SnapProfile(y, n);
    Widen(extremes, x, y, n);
}

double CorrectedReading(double source, double delta, int16_t decimals)
{
    if (!Present(source))
        return source;
    const double v = FiniteOr(source + delta);
    return Present(v) ? TypeModule::RoundHalfUp(v, decimals) : v;
}

} // namespace

void CalcCumulativeProfile(int32_t gauge, int32_t target, int32_t base, std::vector<double>& x,
                           std::vector<double>& y, int16_t correctionSwitch, double depth, bool extension,
                           Extremes& extremes)
{
    InclinoReader reader(gauge);
    Cumulative(reader, target, base, x, y, correctionSwitch, depth, extremes);
    Extend(x, y, extension);
}

void CalcIntervalProfile(int32_t gauge, int32_t target, int32_t base, std::vector<double>& x,
                         std::vector<double>& y, int16_t correctionSwitch, double depth, bool extension,
                         Extremes& extremes)
{
    InclinoReader reader(gauge);
    Interval(reader, target, base, x, y, correctionSwitch, depth, extremes);
    Extend(x, y, extension);
}

void CalcIntervalDiffProfile(int32_t gauge, int32_t target, int32_t base, std::vector<double>& x,
                             std::vector<double>& y, int16_t correctionSwitch, double depth, bool extension,
                             Extremes& extremes)
{
    InclinoReader reader(gauge);
    IntervalDiff(reader, target, base, x, y, correctionSwitch, depth, extremes);
    Extend(x, y, extension);
}

void CalcProfile(int16_t method, int32_t gauge, int32_t target, int32_t base, std::vector<double>& x,
                 std::vector<double>& y, int16_t correctionSwitch, double depth, bool extension, Extremes& extremes)
{
    switch (method) {
    case CumulativeMethod:
        CalcCumulativeProfile(gauge, target, base, x, y, correctionSwitch, depth, extension, extremes);
        break;
    case IntervalDiffMethod:
        CalcIntervalDiffProfile(gauge, target, base, x, y, correctionSwitch, depth, extension, extremes);
        break;
    default:
        CalcIntervalProfile(gauge, target, base, x, y, correctionSwitch, depth, extension, extremes);
        break;
    }
}

bool CorrectedReadings(int32_t gauge, int32_t survey, int32_t base, double depth, int16_t decimals,
                       RewrittenReadings& out)
{
    InclinoReader reader(gauge);
    const InclinoSurvey* s = reader.SurveyAt(survey);
    if (s == nullptr || !Present(depth) || reader.FindRow(survey, depth) < 0)
        return false;
    const double c = s->Coefficient;
    if (!Present(c) || c == 0)
        return false;
    std::vector<double> ux, uy, kx, ky;
    Extremes unused;
    Interval(reader, survey, base, ux, uy, -1, MissingValue, unused);
    Interval(reader, survey, base, kx, ky, 0, depth, unused);
    RewrittenReadings made{s->X0, s->X180, s->Y0, s->Y180};
    const bool usePrevious = UsePreviousOf(reader) == -1;
    const int32_t rows = reader.Rows(survey);
    for (int32_t row = rows - 1; row >= 0; --row) {
        const double z = reader.DepthAt(survey, row);
        const int32_t w = Present(z) ? reader.FindRow(base, z) : -1;
        if (w < 0)
            continue;
        std::array<double, 2> delta{MissingValue, MissingValue};
        const std::array<const std::vector<double>*, 2> u{&ux, &uy};
        const std::array<const std::vector<double>*, 2> k{&kx, &ky};
        for (size_t axis = 0; axis < 2; ++axis) {
            const double a = ValueAt(*u[axis], w);
            const double b = ValueAt(*k[axis], w);
            if (Present(a) && Present(b))
                delta[axis] = FiniteOr(c == 1 ? a - b : (a - b) / c);
        }
        const std::array<std::vector<double>*, 4> columns{&made.X0, &made.X180, &made.Y0, &made.Y180};
        for (int32_t column = 0; column < 4; ++column) {
            const double d = delta[size_t(column / 2)];
            if (!Present(d) || size_t(row) >= columns[size_t(column)]->size())
                continue;
            const double source = usePrevious ? reader.CellOrPrevious(survey, base, z, 5 + column)
                                              : reader.CellAt(survey, row, 5 + column);
            // The 0° reading loses what the 180° reading gains, so the tilt
            // drops by the correction and the sum of the two stays.
            (*columns[size_t(column)])[size_t(row)] = CorrectedReading(source, column % 2 == 0 ? -d : d, decimals);
        }
    }
    out = std::move(made);
    return true;
}

} // namespace CasingTiltProfile
