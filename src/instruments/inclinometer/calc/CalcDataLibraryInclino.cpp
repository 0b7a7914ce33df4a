/*
 * Computes inclinometer tilts, cumulative and interval profiles and the casing tilt correction
 * that goes into them. CorrectionZoneStart picks the rows the correction rests on, ZoneMeans
 * averages the tilt change over them, and InclinoCorrection packs the result for the shared
 * CumulativeProfile. With a correction or the use-previous option, interval values are derived
 * from that cumulative profile; otherwise they come straight from the tilts. The DepthCalc
 * functions work on a reader the caller holds, while the CalcDataLibrary functions open one for
 * the gauge on each call and forward to them.
 */
#include "instruments/inclinometer/calc/CalcDataLibrary.h"

#include "instruments/inclinometer/calc/detail/InclinoProfiles.h"

using namespace DepthCalc;

namespace {

// The first row of the target's correction zone (the row of the correction
// depth; the zone runs from it to the last row), or -1 where no correction
// applies.
int32_t CorrectionZoneStart(InclinoReader& reader, int32_t base, int32_t target, int16_t useGivenDepth, double depth)
{
    const InclinoGaugeRecord* record = reader.Record();
    const InclinoReader::View& t = reader.ViewOf(target);
    if (record == nullptr || !t.Held())
        return -1;
    // A nonzero useGivenDepth takes the caller's depth and skips the record's CasingTiltCorrection
    // setting altogether. With 0 the setting is consulted and the depth comes from the target
    // survey instead.
    double correctionDepth = depth;
    if (useGivenDepth == 0) {
        if (record->CasingTiltCorrection == 0)
            return -1;
        correctionDepth = reader.SurveyAt(target)->CorrectionDepth;
    }
    if (!Present(correctionDepth))
        return -1;
    // The correction depth must be a row of both surveys: a depth the base lacks gives no zone,
    // even if the target holds it. The returned row counts in the target, and the base row serves
    // only as the second argument of that search.
    const int32_t baseRow = reader.ViewOf(base).FindRow(correctionDepth, -1);
    return baseRow < 0 ? -1 : t.FindRow(correctionDepth, baseRow);
}

// The mean over the zone from row g of the target's unrounded tilt less the
// base's, per axis wanted: `targetTilts(row, depth)` gives the target's tilts
// of a zone row the base holds.
template <class TargetTilts>
std::array<double, 2> ZoneMeans(InclinoReader& reader, int32_t base, int32_t target, int32_t g,
                                const std::array<bool, 2>& wanted, TargetTilts targetTilts)
{
    std::array<double, 2> amount{MissingValue, MissingValue};
    const InclinoReader::View& t = reader.ViewOf(target);
    const InclinoReader::View& b = reader.ViewOf(base);
    const int32_t m = t.Rows();
    std::array<double, 2> sum{0, 0};
    // The loop runs over target rows from the bottom up, and the base row is looked up by depth
    // because the two surveys need not number their rows alike. A depth the base lacks adds
    // nothing to the sum.
    for (int32_t i = m - 1; i >= g; --i) {
        const double d = t.DepthAt(i);
        const int32_t baseRow = b.FindRow(d, i);
        if (baseRow < 0)
            continue;
        const std::array<double, 2> targetTilt = targetTilts(i, d);
        const std::array<double, 4> baseCells = b.Cells(baseRow);
        for (size_t a = 0; a < 2; ++a) {
            if (!wanted[a])
                continue;
            // The four cells are two readings per axis: axis 0 uses cells 0 and 1, axis 1 uses
            // cells 2 and 3. The base tilt is worked out with the base's own coefficient, as the
            // target's is with its own.
            const double baseTilt = HalfDifferenceTimes(baseCells[2 * a], baseCells[2 * a + 1], b.Coefficient());
            // The axes are judged apart, so a reading missing on one axis drops the row from that
            // axis's sum but not from the other's.
            if (Present(baseTilt) && Present(targetTilt[a]))
                sum[a] += targetTilt[a] - baseTilt;
        }
    }
    // Every row from g to the bottom counts, also those passed over; g lies
    // inside the rows, so the divisor is at least 1.
    for (size_t a = 0; a < 2; ++a) {
        // With m = 10 and g = 7 the divisor is 3. If two rows give 0.3 and 0.6 and the third is
        // passed over, the amount is 0.9 / 3 = 0.3 and not 0.45.
        if (wanted[a])
            amount[a] = FiniteOr(sum[a] / double(m - g));
    }
    return amount;
}

} // namespace

// Returns the correction for both axes in one pass over the zone, X in slot 0 and Y in slot 1. An
// axis not wanted stays MissingValue, and so do both when there is no zone.
std::array<double, 2> DepthCalc::InclinoCorrectionAmounts(InclinoReader& reader, int32_t base, int32_t target,
                                                          const std::array<bool, 2>& wanted, int16_t useGivenDepth,
                                                          double depth)
{
    const int32_t g = CorrectionZoneStart(reader, base, target, useGivenDepth, depth);
    if (g < 0)
        return {MissingValue, MissingValue};
    const InclinoReader::View& t = reader.ViewOf(target);
    // The record can be dereferenced here because CorrectionZoneStart gives a row of 0 or more
    // only when the record exists. The check on g must therefore stay ahead of this line.
    const bool usePrevious = reader.Record()->UsePreviousReading == -1;
    // Reading slots 0, 1 of X and 2, 3 of Y.
    const uint32_t wantedCells = (wanted[0] ? 0b0011u : 0u) | (wanted[1] ? 0b1100u : 0u);
    // Unrounded tilts: the amount is a mean over the zone, rounded by no one.
    return ZoneMeans(reader, base, target, g, wanted, [&](int32_t i, double d) {
        // With the use-previous option the readings at the row's depth,
        // those missing carried from earlier surveys down to the base.
        const int32_t row = usePrevious ? t.OwnRow(i) : i;
        std::array<double, 4> cells = t.Cells(row);
        if (usePrevious)
            cells = reader.CarriedCells(target, base, d, cells, row, wantedCells);
        // Both tilts are formed whatever was wanted. ZoneMeans skips the unwanted axis, so it does
        // not matter that its cells were left out of the carrying mask.
        return std::array<double, 2>{HalfDifferenceTimes(cells[0], cells[1], t.Coefficient()),
                                     HalfDifferenceTimes(cells[2], cells[3], t.Coefficient())};
    });
}

// Does the same for a caller that already has the target's tilts. Both arrays are indexed by
// target row and must reach the target's last row, and both pointers are read, since both axes are
// always wanted here.
std::array<double, 2> DepthCalc::InclinoCorrectionAmountsOfTilts(InclinoReader& reader, int32_t base, int32_t target,
                                                                 const std::array<const double*, 2>& tilts)
{
    // The depth argument is a mere filler: with useGivenDepth 0 the zone starts at the survey's
    // own correction depth.
    const int32_t g = CorrectionZoneStart(reader, base, target, 0, MissingValue);
    if (g < 0)
        return {MissingValue, MissingValue};
    return ZoneMeans(reader, base, target, g, {true, true},
                     [&tilts](int32_t i, double) { return std::array<double, 2>{tilts[0][i], tilts[1][i]}; });
}

double DepthCalc::InclinoCorrectionAmount(InclinoReader& reader, int32_t base, int32_t target, int32_t axis,
                                          int16_t useGivenDepth, double depth)
{
    // Only axis 0 means X; every other number selects Y. The one wanted slot is also the one
    // returned.
    const size_t a = axis == 0 ? 0 : 1;
    std::array<bool, 2> wanted{false, false};
    wanted[a] = true;
    return InclinoCorrectionAmounts(reader, base, target, wanted, useGivenDepth, depth)[a];
}

namespace {

// Looks only at the setting and at whether a correction depth is present, not at whether a row
// holds that depth. It can thus be true while the amounts come out as MissingValue, for example
// with a correction depth of 12.5 that the base has no row for.
bool InclinoCorrectionActive(const InclinoReader& reader, int32_t target)
{
    const InclinoGaugeRecord* record = reader.Record();
    const InclinoSurvey* t = reader.SurveyAt(target);
    return record != nullptr && t != nullptr && record->CasingTiltCorrection == -1 && Present(t->CorrectionDepth);
}

CasingCorrection InclinoCorrection(InclinoReader& reader, int32_t base, int32_t target, int16_t selector)
{
    CasingCorrection correction;
    correction.Active = InclinoCorrectionActive(reader, target);
    // An inactive correction goes back before any zone is searched or averaged, with its other
    // fields as constructed.
    if (!correction.Active)
        return correction;
    correction.Amount = InclinoCorrectionAmounts(reader, base, target, {SelectorWants(selector, 0), SelectorWants(selector, 1)},
                                                 0, MissingValue);
    correction.TargetRows = reader.Rows(target);
    return correction;
}

} // namespace

// The correction is worked out afresh on each call and handed over together with stopRow, which
// lets the functions for a single depth ask for the profile with their own row as the stop.
void DepthCalc::InclinoCumulativeProfile(InclinoReader& reader, int32_t target, int32_t base, std::vector<double>& x,
                                         std::vector<double>& y, int16_t selector, int16_t usePrevious,
                                         int32_t stopRow)
{
    CumulativeProfile(reader, target, base, x, y, selector, usePrevious,
                      InclinoCorrection(reader, base, target, selector), stopRow);
}

// With the correction or the use-previous option the rows come from the
// cumulative profile, so that each row carries its own share of the
// correction; otherwise straight from the rounded tilts.
void DepthCalc::InclinoIntervalProfile(InclinoReader& reader, int32_t target, int32_t base, std::vector<double>& x,
                                       std::vector<double>& y, int16_t selector, int16_t usePrevious)
{
    const int32_t n = reader.Rows(base);
    SizeProfile(x, n);
    SizeProfile(y, n);
    if (InclinoCorrectionActive(reader, target) || usePrevious == -1) {
        std::vector<double> cx;
        std::vector<double> cy;
        // The sums go into vectors of their own, because x and y are to receive the differences
        // taken from them. The closing 0 in the calls below makes row 0 the last one differenced.
        InclinoCumulativeProfile(reader, target, base, cx, cy, selector, usePrevious);
        DifferenceFromBottom(cx, x, n, 0);
        DifferenceFromBottom(cy, y, n, 0);
    } else {
        RowTiltChanges(reader, base, target, {true, true}, x, y);
    }
    SnapProfile(x, n);
    SnapProfile(y, n);
}

namespace CalcDataLibrary {

double GetInclinoReadingOrPrevious(int32_t gauge, int32_t survey, int32_t lower, double depth, int32_t column)
{
    if (gauge < 0)
        return MissingValue;
    InclinoReader reader(gauge);
    return reader.CellOrPrevious(survey, lower, depth, column);
}

double CalcInclinoTilt(int32_t gauge, int32_t survey, double depth, int16_t axis, double& reading0,
                       double& reading180)
{
    if (gauge < 0 || survey < 0)
        return MissingValue;
    InclinoReader reader(gauge);
    const int32_t row = reader.FindRow(survey, depth);
    int32_t c0 = 0;
    int32_t c180 = 0;
    if (row < 0 || !AxisColumns(axis, c0, c180))
        return MissingValue;
    // The readings are handed back before the tilt is computed, so the caller gets them whatever
    // the tilt comes to. If the row or the axis is not found they are left untouched.
    reading0 = reader.CellAt(survey, row, c0);
    reading180 = reader.CellAt(survey, row, c180);
    return InclinoRoundedTilt(RawTiltAtRow(reader, survey, row, axis));
}

double CalcInclinoTiltChange(int32_t gauge, int32_t fromSurvey, int32_t toSurvey, double depth, int16_t axis)
{
    InclinoReader reader(gauge);
    return ProfileTiltChange(reader, fromSurvey, toSurvey, depth, axis);
}

double CalcTaoreHoseiAmount(int32_t gauge, int32_t base, int32_t target, int32_t axis, int16_t useGivenDepth,
                            double depth)
{
    InclinoReader reader(gauge);
    return InclinoCorrectionAmount(reader, base, target, axis, useGivenDepth, depth);
}

double DeepestExtension()
{
    return 0.5;
}

void CalcInclinoCumulative(int32_t gauge, int32_t target, int32_t base, std::vector<double>& x,
                           std::vector<double>& y, int16_t selector, int16_t usePrevious)
{
    InclinoReader reader(gauge);
    InclinoCumulativeProfile(reader, target, base, x, y, selector, usePrevious);
}

void CalcInclinoInterval(int32_t gauge, int32_t target, int32_t base, std::vector<double>& x,
                         std::vector<double>& y, int16_t selector, int16_t usePrevious)
{
    InclinoReader reader(gauge);
    InclinoIntervalProfile(reader, target, base, x, y, selector, usePrevious);
}

void CalcInclinoIntervalDiff(int32_t gauge, int32_t target, int32_t base, std::vector<double>& x,
                             std::vector<double>& y, int16_t selector, int16_t usePrevious)
{
    InclinoReader reader(gauge);
    InclinoIntervalDiffProfile(reader, target, base, x, y, selector, usePrevious);
}

void CalcInclinoChangeSincePrevious(int32_t gauge, int32_t target, int32_t base, std::vector<double>& x,
                                    std::vector<double>& y, int16_t zeroFlag, int16_t selector,
                                    int16_t usePrevious)
{
    InclinoReader reader(gauge);
    InclinoChangeSincePreviousProfile(reader, target, base, x, y, zeroFlag, selector, usePrevious);
}

void CalcInclinoCumulativeAtDepth(int32_t gauge, int32_t target, int32_t base, double depth, double& x, double& y,
                                  int16_t selector, int16_t usePrevious)
{
    InclinoReader reader(gauge);
    InclinoCumulativeAtDepth(reader, target, base, depth, x, y, selector, usePrevious);
}

void CalcInclinoIntervalAtDepth(int32_t gauge, int32_t target, int32_t base, double depth, double& x, double& y,
                                int16_t selector, int16_t usePrevious)
{
    InclinoReader reader(gauge);
    InclinoIntervalAtDepth(reader, target, base, depth, x, y, selector, usePrevious);
}

} // namespace CalcDataLibrary

void DepthCalc::InclinoCumulativeAtDepth(InclinoReader& reader, int32_t target, int32_t base, double depth, double& x,
                                         double& y, int16_t selector, int16_t usePrevious)
{
    // ProfileAtDepth passes the row g to the callback, which gives it on as stopRow. The
    // correction is still averaged over its whole zone, wherever g lies.
    ProfileAtDepth(reader, base, depth, x, y, [&](std::vector<double>& cx, std::vector<double>& cy, int32_t g) {
        InclinoCumulativeProfile(reader, target, base, cx, cy, selector, usePrevious, g);
    });
}

void DepthCalc::InclinoIntervalAtDepth(InclinoReader& reader, int32_t target, int32_t base, double depth, double& x,
                                       double& y, int16_t selector, int16_t usePrevious)
{
    // Both outputs are cleared first, so a depth the base does not hold, or an axis the selector
    // leaves out, does not leave the caller's old value in place.
    x = MissingValue;
    y = MissingValue;
    const int32_t g = reader.FindRow(base, depth);
    if (g < 0)
        return;
    // This is the same choice of route as in InclinoIntervalProfile. The two conditions must
    // change together, or the value at one depth would no longer agree with the same row of the
    // whole profile.
    if (InclinoCorrectionActive(reader, target) || usePrevious == -1) {
        std::vector<double> cx;
        std::vector<double> cy;
        InclinoCumulativeProfile(reader, target, base, cx, cy, selector, usePrevious, g);
        const int32_t n = reader.Rows(base);
        std::vector<double> ix(size_t(n) + 1, MissingValue);
        std::vector<double> iy(size_t(n) + 1, MissingValue);
        // Row g is both the stop of the cumulative profile and the stop of the differencing. Only
        // entry g is read afterwards; the vectors are full length so that row numbers can be used
        // as they are.
        DifferenceFromBottom(cx, ix, n, g);
        DifferenceFromBottom(cy, iy, n, g);
        x = ix[size_t(g)];
        y = iy[size_t(g)];
    } else {
        if (SelectorWants(selector, 0))
            x = ProfileTiltChange(reader, base, target, depth, 0);
        if (SelectorWants(selector, 1))
            y = ProfileTiltChange(reader, base, target, depth, 1);
    }
    x = Snap(x);
    y = Snap(y);
}

void DepthCalc::InclinoIntervalDiffProfile(InclinoReader& reader, int32_t target, int32_t base, std::vector<double>& x,
                                           std::vector<double>& y, int16_t selector, int16_t usePrevious)
{
    std::vector<double> ix;
    std::vector<double> iy;
    InclinoIntervalProfile(reader, target, base, ix, iy, selector, usePrevious);
    IntervalDifferences(ix, iy, x, y, reader.Rows(base));
}

// Gives the change since the survey just before the target. The rows of x and y are the target's,
// whereas the interval profiles have the base's rows. The base matters only on the route through
// the interval profiles; the other two routes do not read it.
void DepthCalc::InclinoChangeSincePreviousProfile(InclinoReader& reader, int32_t target, int32_t base,
                                                  std::vector<double>& x, std::vector<double>& y, int16_t zeroFlag,
                                                  int16_t selector, int16_t usePrevious)
{
    // For target 0 the previous survey is survey 0 again, so the survey is compared with itself
    // rather than with index -1.
    const int32_t previous = std::max(target - 1, 0);
    const int32_t m = reader.Rows(target);
    SizeProfile(x, m);
    SizeProfile(y, m);
    std::array<std::vector<double>*, 2> out{&x, &y};
    const InclinoReader::View& tv = reader.ViewOf(target);
    const DepthRowIndex& targetRows = tv.Index();
    if (zeroFlag != 0) {
        // The survey before is not drawn: the target starts the changes.
        for (int32_t h = 0; h < m; ++h) {
            const std::array<double, 4> cells = tv.Cells(targetRows.FindOwn(h));
            for (size_t axis = 0; axis < 2; ++axis) {
                // A zero is written only where the target has a tilt of its own, so rows without
                // readings do not turn into a false "no change".
                if (SelectorWants(selector, int32_t(axis)) &&
                    Present(ProfileTiltOf<InclinoTraits>(cells, axis, tv.Coefficient())))
                    (*out[axis])[size_t(h)] = 0;
            }
        }
        return;
    }
    const InclinoGaugeRecord* record = reader.Record();
    const InclinoSurvey* t = reader.SurveyAt(target);
    const InclinoSurvey* p = reader.SurveyAt(previous);
    // A correction depth on either survey is enough. The correction of just one of them already
    // alters the difference, and the plain tilts compared further down know nothing of it.
    const bool corrected = record != nullptr && record->CasingTiltCorrection == -1
        && ((t != nullptr && Present(t->CorrectionDepth)) || (p != nullptr && Present(p->CorrectionDepth)));
    if (corrected || usePrevious != 0) {
        std::array<std::vector<double>, 2> targetInterval;
        std::array<std::vector<double>, 2> previousInterval;
        InclinoIntervalProfile(reader, target, base, targetInterval[0], targetInterval[1], selector, usePrevious);
        InclinoIntervalProfile(reader, previous, base, previousInterval[0], previousInterval[1], selector,
                               usePrevious);
        const int32_t n = reader.Rows(base);
        // Both interval profiles are indexed by base row, so the loop follows the base and moves
        // each result to the target's row. If base row 4 has the depth of target row 3, out[3] is
        // the difference of the two entries 4. A depth must be held by all three surveys; target
        // rows at other depths get no value here.
        for (int32_t r = 0; r < n; ++r) {
            const double depth = reader.DepthAt(base, r);
            const int32_t h = reader.FindRow(target, depth);
            if (h < 0 || reader.FindRow(previous, depth) < 0)
                continue;
            for (size_t axis = 0; axis < 2; ++axis) {
                const double a = targetInterval[axis][size_t(r)];
                const double b = previousInterval[axis][size_t(r)];
                if (Present(a) && Present(b))
                    (*out[axis])[size_t(h)] = FiniteOr(a - b);
            }
        }
    } else {
        const InclinoReader::View& pv = reader.ViewOf(previous);
        // The previous survey's index is built only for rows past those it shares.
        const int32_t aligned = targetRows.AlignedRows(pv.Depths(), pv.Rows());
        for (int32_t h = 0; h < m; ++h) {
            const std::array<double, 4> own = tv.Cells(targetRows.FindOwn(h));
            // Up to the aligned count the two surveys share row numbers: with aligned = 8, rows 0
            // to 7 are read directly and row 8 is the first to be searched by depth.
            const std::array<double, 4> before = pv.Cells(h < aligned ? h : pv.FindRow(tv.DepthAt(h), h));
            for (size_t axis = 0; axis < 2; ++axis) {
                if (!SelectorWants(selector, int32_t(axis)))
                    continue;
                // The base drops out when neither correction nor carrying applies: (target - base)
                // - (previous - base) is target - previous. Each tilt uses the coefficient of its
                // own survey.
                const double a = ProfileTiltOf<InclinoTraits>(own, axis, tv.Coefficient());
                const double b = ProfileTiltOf<InclinoTraits>(before, axis, pv.Coefficient());
                if (Present(a) && Present(b))
                    (*out[axis])[size_t(h)] = FiniteOr(a - b);
            }
        }
    }
    SnapProfile(x, m);
    SnapProfile(y, m);
}
