#pragma once

#include "instruments/inclinometer/calc/detail/DepthGaugeReader.h"

#include <array>
#include <cstdint>
#include <vector>

// The arithmetic shared by the inclinometer and the pipe strain gauge, whose
// surveys have the same shape (depth, two readings per axis, a coefficient):
// the tilt (or strain) of an axis is ((reading0 - reading180) / 2) x
// coefficient. `Traits` adds what differs: ProfileTilt, the family's tilt as
// its profiles use it (the inclinometer rounds to 3 decimals, the pipe strain
// gauge snaps below 1E-8), and the coefficient of a survey.
namespace DepthCalc {

// Reading columns of an axis: 0 = X (5 and 6), 1 = Y (7 and 8).
inline bool AxisColumns(int32_t axis, int32_t& column0, int32_t& column180)
{
    if (axis != 0 && axis != 1)
        return false;
    column0 = axis == 0 ? 5 : 7;
    column180 = column0 + 1;
    return true;
}

inline bool SelectorWants(int16_t selector, int32_t axis)
{
    return selector == -1 || selector == axis;
}

inline double HalfDifferenceTimes(double reading0, double reading180, double coefficient)
{
    if (!Present(reading0) || !Present(reading180) || !Present(coefficient))
        return MissingValue;
    return FiniteOr((reading0 - reading180) / 2 * coefficient);
}

// The unrounded tilt of an axis at a row; missing when a reading or the
// coefficient is missing.
template <class Traits>
double RawTiltAtRow(DepthGaugeReader<Traits>& reader, int32_t survey, int32_t row, int32_t axis)
{
    int32_t c0 = 0;
    int32_t c180 = 0;
    const auto* s = reader.SurveyAt(survey);
    if (s == nullptr || row < 0 || !AxisColumns(axis, c0, c180))
        return MissingValue;
    return HalfDifferenceTimes(reader.CellAt(survey, row, c0), reader.CellAt(survey, row, c180), s->Coefficient);
}

// The profile tilt of `to` minus that of `from` at a depth, snapped below 1E-8.
template <class Traits>
double ProfileTiltChange(DepthGaugeReader<Traits>& reader, int32_t from, int32_t to, double depth, int32_t axis)
{
    const double t1 = Traits::ProfileTilt(reader, from, depth, axis);
    if (!Present(t1))
        return MissingValue;
    const double t2 = Traits::ProfileTilt(reader, to, depth, axis);
    if (!Present(t2))
        return MissingValue;
    return Snap(FiniteOr(t2 - t1));
}

// The change of a row with the use-previous option: the target's tilt from
// readings that may come from earlier surveys (down to the base), with the
// target's own coefficient, minus the base's profile tilt. Neither rounded
// nor snapped.
template <class Traits>
double UsePreviousChange(DepthGaugeReader<Traits>& reader, int32_t base, int32_t target, double depth, int32_t axis)
{
    int32_t c0 = 0;
    int32_t c180 = 0;
    const auto* t = reader.SurveyAt(target);
    if (t == nullptr || !AxisColumns(axis, c0, c180))
        return MissingValue;
    const double b = Traits::ProfileTilt(reader, base, depth, axis);
    const double a = HalfDifferenceTimes(reader.CellOrPrevious(target, base, depth, c0),
                                         reader.CellOrPrevious(target, base, depth, c180), t->Coefficient);
    if (!Present(a) || !Present(b))
        return MissingValue;
    return FiniteOr(a - b);
}

// The casing-tilt correction of a cumulative profile: per axis an amount per
// row, subtracted once for every target row from the matching row down.
struct CasingCorrection {
    bool Active = false;
    std::array<double, 2> Amount{MissingValue, MissingValue};
    int32_t TargetRows = 0;
};

// The cumulative profile of the base rows from the last row up to `stopRow`
// into x and y (sized and cleared by the caller): per row the change of the
// target against the base, summed from the bottom over the rows where it is
// present, less the correction when it is active.
template <class Traits>
void CumulativeWalk(DepthGaugeReader<Traits>& reader, int32_t target, int32_t base, int32_t stopRow, int16_t selector,
                    int16_t usePrevious, const CasingCorrection& correction, std::vector<double>& x,
                    std::vector<double>& y)
{
    std::array<std::vector<double>*, 2> out{&x, &y};
    std::array<double, 2> sum{MissingValue, MissingValue};
    // A sum that left the double range stays missing up the hole.
    std::array<bool, 2> overflowed{false, false};
    const int32_t n = reader.Rows(base);
    for (int32_t r = n - 1; r >= std::max(stopRow, 0); --r) {
        const double depth = reader.DepthAt(base, r);
        const int32_t k = usePrevious == -1 || correction.Active ? reader.FindRow(target, depth) : -1;
        for (int32_t axis = 0; axis < 2; ++axis) {
            if (!SelectorWants(selector, axis))
                continue;
            double v = MissingValue;
            if (usePrevious != -1)
                v = ProfileTiltChange(reader, base, target, depth, axis);
            else if (k >= 0)
                v = UsePreviousChange(reader, base, target, depth, axis);
            if (!Present(v))
                continue;
            if (!overflowed[size_t(axis)]) {
                sum[size_t(axis)] = FiniteOr((Present(sum[size_t(axis)]) ? sum[size_t(axis)] : 0.0) + v);
                overflowed[size_t(axis)] = !Present(sum[size_t(axis)]);
            }
            if (overflowed[size_t(axis)])
                continue;
            double o = sum[size_t(axis)];
            const double amount = correction.Amount[size_t(axis)];
            if (correction.Active && Present(amount)) {
                const int32_t j = k >= 0 ? correction.TargetRows - k : 0;
                o = FiniteOr(o - amount * j);
            }
            (*out[size_t(axis)])[size_t(r)] = Snap(o);
        }
    }
}

// The cumulative profile of the base rows into x and y, sized here, from the
// last row up to `stopRow`.
template <class Traits>
void CumulativeProfile(DepthGaugeReader<Traits>& reader, int32_t target, int32_t base, std::vector<double>& x,
                       std::vector<double>& y, int16_t selector, int16_t usePrevious,
                       const CasingCorrection& correction, int32_t stopRow)
{
    const int32_t n = reader.Rows(base);
    SizeProfile(x, n);
    SizeProfile(y, n);
    CumulativeWalk(reader, target, base, stopRow, selector, usePrevious, correction, x, y);
}

// The values at the base row of `depth` of the profile `profile(x, y, row)`
// walks up to that row; missing when the base survey lacks the depth.
template <class Traits, class Profile>
void ProfileAtDepth(DepthGaugeReader<Traits>& reader, int32_t base, double depth, double& x, double& y,
                    const Profile& profile)
{
    x = MissingValue;
    y = MissingValue;
    const int32_t g = reader.FindRow(base, depth);
    if (g < 0)
        return;
    std::vector<double> cx;
    std::vector<double> cy;
    profile(cx, cy, g);
    x = cx[size_t(g)];
    y = cy[size_t(g)];
}

} // namespace DepthCalc
