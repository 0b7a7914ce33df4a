#pragma once

#include "instruments/inclinometer/calc/detail/DepthGaugeReader.h"

#include <array>
#include <cstdint>
#include <vector>

// The arithmetic shared by the inclinometer and the pipe strain gauge, whose
// surveys have the same shape (depth, two readings per axis, a coefficient):
// the tilt (or strain) of an axis is ((reading0 - reading180) / 2) x
// coefficient. `Traits` adds what differs: ProfileTiltOfRaw, the family's
// tilt as its profiles use it (the inclinometer rounds to 3 decimals, the pipe
// strain gauge snaps below 1E-8), the reading columns and the coefficient.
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

// The unrounded tilt of an axis at a row of a survey; missing when a reading
// or the coefficient is missing.
template <size_t Columns>
inline double RawTiltAt(const DepthSurveyRows<Columns>& survey, int32_t row, int32_t axis)
{
    if (axis != 0 && axis != 1)
        return MissingValue;
    const size_t c0 = size_t(2 * axis);
    return HalfDifferenceTimes(survey.Cell(row, c0), survey.Cell(row, c0 + 1), survey.Coefficient());
}

template <class Traits>
double RawTiltAtRow(DepthGaugeReader<Traits>& reader, int32_t survey, int32_t row, int32_t axis)
{
    return RawTiltAt(reader.ViewOf(survey), row, axis);
}

// RawTiltAtRow of a row the survey holds (0 .. Rows - 1); missing for any
// other row, and for a gauge or survey not held, which holds no rows.
template <class Traits>
double HeldRowTilt(DepthGaugeReader<Traits>& reader, int32_t survey, int32_t row, int32_t axis)
{
    if (row < 0 || row >= reader.Rows(survey))
        return MissingValue;
    return RawTiltAtRow(reader, survey, row, axis);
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

// The profile tilt of an axis from a row's cells (X0, X180, Y0, Y180) and the
// survey's coefficient: Traits::ProfileTiltAt where the cells are in hand.
template <class Traits>
inline double ProfileTiltOf(const std::array<double, 4>& cells, size_t axis, double coefficient)
{
    return Traits::ProfileTiltOfRaw(HalfDifferenceTimes(cells[2 * axis], cells[2 * axis + 1], coefficient));
}

// The profile tilt of `to` minus that of `from`, snapped below 1E-8, from
// their rows' cells: ProfileTiltChange where the rows are known.
template <class Traits>
inline double TiltChangeOf(const std::array<double, 4>& from, double fromCoefficient, const std::array<double, 4>& to,
                           double toCoefficient, size_t axis)
{
    const double t1 = ProfileTiltOf<Traits>(from, axis, fromCoefficient);
    if (!Present(t1))
        return MissingValue;
    const double t2 = ProfileTiltOf<Traits>(to, axis, toCoefficient);
    if (!Present(t2))
        return MissingValue;
    return Snap(FiniteOr(t2 - t1));
}

// ProfileTiltChange of `to` against `from` at the depth of every row of
// `from` into x and y (sized by the caller) for the axes `wanted`; each
// depth looked up at the row's own position first.
template <class Traits>
void RowTiltChanges(DepthGaugeReader<Traits>& reader, int32_t from, int32_t to, const std::array<bool, 2>& wanted,
                    std::vector<double>& x, std::vector<double>& y)
{
    const auto& f = reader.ViewOf(from);
    const auto& t = reader.ViewOf(to);
    const DepthRowIndex& fromRows = f.Index();
    // The target's index is built only for rows past those it shares.
    const int32_t aligned = fromRows.AlignedRows(t.Depths(), t.Rows());
    std::array<double*, 2> out{x.data(), y.data()};
    for (int32_t r = 0; r < f.Rows(); ++r) {
        const std::array<double, 4> fromCells = f.Cells(fromRows.FindOwn(r));
        const std::array<double, 4> toCells = t.Cells(r < aligned ? r : t.FindRow(f.DepthAt(r), r));
        for (size_t axis = 0; axis < 2; ++axis) {
            if (wanted[axis])
                out[axis][r] = TiltChangeOf<Traits>(fromCells, f.Coefficient(), toCells, t.Coefficient(), axis);
        }
    }
}

// The cumulative profile of the base rows from the last row up to `stopRow`
// into x and y (sized and cleared by the caller): per row the change of the
// target against the base, summed from the bottom over the rows where it is
// present, less the correction when it is active. Each base row's depth is
// looked up in both surveys at the row's own position first.
template <class Traits>
void CumulativeWalk(DepthGaugeReader<Traits>& reader, int32_t target, int32_t base, int32_t stopRow, int16_t selector,
                    int16_t usePrevious, const CasingCorrection& correction, std::vector<double>& x,
                    std::vector<double>& y)
{
    const auto& b = reader.ViewOf(base);
    const auto& t = reader.ViewOf(target);
    const std::array<bool, 2> wants{SelectorWants(selector, 0), SelectorWants(selector, 1)};
    // Reading slots 0, 1 of X and 2, 3 of Y.
    const uint32_t wantedCells = (wants[0] ? 0b0011u : 0u) | (wants[1] ? 0b1100u : 0u);
    const bool carried = usePrevious == -1;
    std::array<double*, 2> out{x.data(), y.data()};
    std::array<double, 2> sum{MissingValue, MissingValue};
    // A sum that left the double range stays missing up the hole.
    std::array<bool, 2> overflowed{false, false};
    const DepthRowIndex& baseRows = b.Index();
    // The target's index is built only for rows past those it shares.
    const int32_t aligned = baseRows.AlignedRows(t.Depths(), t.Rows());
    const auto targetRowOf = [&](double depth, int32_t r) { return r < aligned ? r : t.FindRow(depth, r); };
    for (int32_t r = b.Rows() - 1; r >= std::max(stopRow, 0); --r) {
        const double depth = b.DepthAt(r);
        const int32_t k = carried || correction.Active ? targetRowOf(depth, r) : -1;
        // With the use-previous option a row the target lacks has no change.
        if (carried && k < 0)
            continue;
        const int32_t baseRow = baseRows.FindOwn(r);
        const std::array<double, 4> baseCells = b.Cells(baseRow);
        // The target's readings, with the use-previous option those it lacks
        // carried from earlier surveys.
        const int32_t targetRow = carried || correction.Active ? k : targetRowOf(depth, r);
        std::array<double, 4> cells = t.Cells(targetRow);
        if (carried)
            cells = reader.CarriedCells(target, base, depth, cells, k, wantedCells);
        for (size_t axis = 0; axis < 2; ++axis) {
            if (!wants[axis])
                continue;
            double v = MissingValue;
            // The base's tilt is the same against every target.
            const double bt =
                b.KeptTilt(baseRow, axis, [&] { return ProfileTiltOf<Traits>(baseCells, axis, b.Coefficient()); });
            if (!carried) {
                // TiltChangeOf with the base's tilt kept.
                const double tt = Present(bt) ? ProfileTiltOf<Traits>(cells, axis, t.Coefficient()) : MissingValue;
                if (Present(tt))
                    v = Snap(FiniteOr(tt - bt));
            } else {
                // UsePreviousChange: the target's tilt from the carried
                // readings with its own coefficient, neither rounded nor
                // snapped, less the base's profile tilt.
                const double a = HalfDifferenceTimes(cells[2 * axis], cells[2 * axis + 1], t.Coefficient());
                if (Present(a) && Present(bt))
                    v = FiniteOr(a - bt);
            }
            if (!Present(v))
                continue;
            if (!overflowed[axis]) {
                sum[axis] = FiniteOr((Present(sum[axis]) ? sum[axis] : 0.0) + v);
                overflowed[axis] = !Present(sum[axis]);
            }
            if (overflowed[axis])
                continue;
            double o = sum[axis];
            const double amount = correction.Amount[axis];
            if (correction.Active && Present(amount)) {
                const int32_t j = k >= 0 ? correction.TargetRows - k : 0;
                o = FiniteOr(o - amount * j);
            }
            out[axis][r] = Snap(o);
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
