// The correction of random surveys against a straightforward computation of
// the same rules: the tables taken in from the readings, the availability
// checks and the full recalculation must agree to the last bit, value by value.

#include "CorrectionTestSupport.h"

#include "common/TypeModule.h"
#include "instruments/inclinometer/correction/CInclinoCorrector.h"
#include "instruments/inclinometer/correction/CTaoreNejireHoseiInfo.h"
#include "instruments/inclinometer/correction/HoseiWorkingSettings.h"
#include "instruments/inclinometer/correction/InclinoCorrection.h"
#include "instruments/inclinometer/store/InclinoModule.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <limits>
#include <random>
#include <vector>

namespace {

// An ordinary double stands for "no value", so it would pass through arithmetic unnoticed. Each
// rule has to test its inputs with Present before it calculates.
constexpr double RefMissing = MissingValue;
// Nine decimals are part of the rule. The turned readings are compared bit by bit, so a fuller pi
// could move a product across a hundredth before it is rounded down.
constexpr double RefPi = 3.141592654;
constexpr int32_t RefAvailable = InclinoDataStatus::Available;

// ---- The reference: every rule written out plainly, rows found by linear search ----

// A row with the shares of its two directions, which the table works out only
// on the way to the displacements, and the base readings and graph values,
// which it works out only when they are read; each kept here as a row would
// keep it.
struct RefRow {
    RefRow() = default;
    // Left implicit so that a table row can be pushed straight into a list of RefRow or assigned
    // to one. Only the depth and the four readings come across; the corrected values and results
    // keep their defaults.
    RefRow(const CInclinoCorrectionRow& row)
        : Depth(row.Depth), X0(row.X0), X180(row.X180), y0(row.y0), Y180(row.Y180)
    {
    }
    double Depth = RefMissing;
    double X0 = RefMissing, X180 = RefMissing, y0 = RefMissing, Y180 = RefMissing;
    double DriftedX0 = RefMissing, DriftedX180 = RefMissing, DriftedY0 = RefMissing, DriftedY180 = RefMissing;
    double NejireX0 = RefMissing, NejireX180 = RefMissing, NejireY0 = RefMissing, NejireY180 = RefMissing;
    double KukanHeniX = RefMissing, KukanHeniY = RefMissing, RuisekiHeniX = RefMissing, RuisekiHeniY = RefMissing;
    double KukanX0 = 0.0, KukanX180 = 0.0, KukanY0 = 0.0, KukanY180 = 0.0;
    double RuisekiX0 = 0.0, RuisekiX180 = 0.0, RuisekiY0 = 0.0, RuisekiY180 = 0.0;
    double BaseX0 = RefMissing, BaseX180 = RefMissing, BaseY0 = RefMissing, BaseY180 = RefMissing;
    // Graph values start at zero while the base readings start as missing. The comparison made
    // right after preparation, before any calculation, relies on this difference; RefClearHeni
    // later sets both to missing.
    double GraphX0 = 0.0, GraphX180 = 0.0, GraphY0 = 0.0, GraphY180 = 0.0;
};

struct RefSurvey {
    double date = 0, baseDate = 0, coef = 0;
    bool reqX = false, reqY = false;
    int32_t validRows = 0;
    double shiftX = RefMissing, shiftY = RefMissing;
    bool drifted = false, checked = false;
    // All zero until a check or recalculation has run. The two order fields also go back to zero
    // for a survey that the visiting order does not reach.
    int32_t verify = 0, drift = 0, nejire = 0, analysis = 0, order = 0, loopOrder = 0;
    // The survey the displacements were last worked out against; -1 when none.
    int heniBase = -1;
    std::vector<RefRow> rows;
};

struct RefSettings {
    double upper = 0, lower = 0, pitch = 0;
    bool twistOn = false;
    std::vector<CNejireHoseiRow> twist;
    std::vector<RefSurvey> surveys;
};

// An exact comparison with the marker. NaN and infinity count as present, which is why the rules
// test for finite values separately.
bool Present(double v)
{
    return v != RefMissing;
}

// 0-based index of the first row whose depth lies within the tolerance; -1 when none.
template <class Rows>
int FirstWithin(const Rows& rows, double depth, double tolerance)
{
    // The first row within the tolerance wins, not the nearest one. With depths 1.0 and 1.000004
    // and a tolerance of 0.00001, a search for 1.000004 returns the row at 1.0. The comparison is
    // strict, and a NaN depth matches nothing.
    for (size_t i = 0; i < rows.size(); ++i) {
        if (std::abs(rows[i].Depth - depth) < tolerance)
            return int(i);
    }
    return -1;
}

// The reading after zero-point correction, or the plain reading where no corrected one exists. The
// index runs X0, X180, Y0, Y180, and the choice is made per value, so a row corrected on X alone
// gives corrected X beside plain Y.
double Level1(const RefRow& r, int which)
{
    const double working[] = {r.X0, r.X180, r.y0, r.Y180};
    const double drifted[] = {r.DriftedX0, r.DriftedX180, r.DriftedY0, r.DriftedY180};
    return Present(drifted[which]) ? drifted[which] : working[which];
}

// The value the displacements start from: the turned reading if there is one, else what Level1
// gives. A row without a twist angle therefore still takes part with its zero-point corrected or
// plain reading.
double Current(const RefRow& r, int which)
{
    const double nejire[] = {r.NejireX0, r.NejireX180, r.NejireY0, r.NejireY180};
    return Present(nejire[which]) ? nejire[which] : Level1(r, which);
}

// Missing, not zero, marks an axis without correction. A shift of zero is a real result, for which
// RefDriftRows still writes corrected readings equal to the plain ones.
void RefClearDrift(RefSurvey& s, int axis)
{
    (axis == 0 ? s.shiftX : s.shiftY) = RefMissing;
    for (RefRow& r : s.rows)
        (axis == 0 ? r.DriftedX0 : r.DriftedY0) = (axis == 0 ? r.DriftedX180 : r.DriftedY180) = RefMissing;
}

void RefClearNejire(RefSurvey& s)
{
    for (RefRow& r : s.rows)
        r.NejireX0 = r.NejireX180 = r.NejireY0 = r.NejireY180 = RefMissing;
}

// Resets the shares and graph values to missing, not to the zeros a fresh row holds. Setting
// heniBase to -1 also keeps SameAsReference from asking for shares that were not worked out.
void RefClearHeni(RefSurvey& s)
{
    s.heniBase = -1;
    for (RefRow& r : s.rows) {
        r.KukanHeniX = r.KukanHeniY = r.RuisekiHeniX = r.RuisekiHeniY = RefMissing;
        r.BaseX0 = r.BaseX180 = r.BaseY0 = r.BaseY180 = RefMissing;
        r.KukanX0 = r.KukanX180 = r.KukanY0 = r.KukanY180 = RefMissing;
        r.RuisekiX0 = r.RuisekiX180 = r.RuisekiY0 = r.RuisekiY180 = RefMissing;
        r.GraphX0 = r.GraphX180 = r.GraphY0 = r.GraphY180 = RefMissing;
    }
}

// Gives each survey the index of the first survey whose date equals its base date exactly, or -1.
// A survey can find itself. Where two surveys have one date, the second resolves to the first and
// so does not count as its own base.
std::vector<int> RefBases(const RefSettings& s)
{
    std::vector<int> bases;
    for (const RefSurvey& survey : s.surveys) {
        int base = -1;
        for (size_t j = 0; j < s.surveys.size() && base < 0; ++j) {
            if (s.surveys[j].date == survey.baseDate)
                base = int(j);
        }
        bases.push_back(base);
    }
    return bases;
}

// The row and base are 0-based indexes into the surveys; the pass counts from 1 and ends up as the
// survey's loop order.
struct RefVisit {
    int row, base, pass;
};

// Puts a base ahead of the surveys resting on it. Say survey 0 is its own base, 1 rests on 2, and
// 2 rests on 0. Pass 1 takes 0, skips 1 because 2 is still open, then takes 2; pass 2 takes 1. The
// order is 0, 2, 1 with passes 1, 1, 2.
std::vector<RefVisit> RefOrder(const RefSettings& s)
{
    const std::vector<int> bases = RefBases(s);
    std::vector<bool> taken(s.surveys.size(), false);
    std::vector<RefVisit> order;
    for (int pass = 1; pass <= int(s.surveys.size()); ++pass) {
        bool took = false;
        for (size_t i = 0; i < s.surveys.size(); ++i) {
            const int base = bases[i];
            // A survey taken earlier in the same pass already counts as taken, so a chain listed
            // in order is finished in one pass. Its own base needs no waiting.
            if (taken[i] || base < 0 || (base != int(i) && !taken[size_t(base)]))
                continue;
            taken[i] = true;
            took = true;
            order.push_back({int(i), base, pass});
        }
        // A pass without progress means that no later one can make any. What remains has no base,
        // stands in a loop, or rests on such a survey, and is left out of the order.
        if (!took)
            break;
    }
    return order;
}

// The row count is tested first, so a survey with a single incomplete row reports too few rows,
// not incomplete readings.
void RefVerify(RefSurvey& s)
{
    s.verify = RefAvailable;
    if (s.validRows < 2) {
        s.verify = InclinoDataStatus::TooFewRowsOrPitch;
        return;
    }
    for (const RefRow& r : s.rows) {
        if (!Present(r.X0) || !Present(r.X180) || !Present(r.y0) || !Present(r.Y180)) {
            s.verify = InclinoDataStatus::IncompleteOrMismatch;
            return;
        }
    }
}

// The first failing test decides the status, so the order of the tests is part of the rule. It
// reads this survey's verify status and the base's drift status; both must already be settled for
// the current check.
int32_t RefDriftStatus(const RefSurvey& s, const RefSurvey& base, bool ownBase, double pitch)
{
    if (s.verify > 100)
        return InclinoDataStatus::NotVerifiable;
    for (size_t i = 1; i < s.rows.size(); ++i) {
        // Written as a negated "less than" so that a NaN depth fails as well. With a pitch of 0.5,
        // depths 1.0 and 1.75 differ by 0.75 and fail; so do two rows in reversed order, whose
        // difference is negative.
        if (!(std::fabs(s.rows[i].Depth - s.rows[i - 1].Depth - pitch) < std::pow(10.0, -3.0)))
            return InclinoDataStatus::TooFewRowsOrPitch;
    }
    // Compares only the number of rows. Two surveys of equal length may still lie at different
    // depths, which the search for a shared depth below covers.
    if (s.validRows != base.validRows)
        return InclinoDataStatus::IncompleteOrMismatch;
    // RefShift divides by the coefficient, so zero, missing and non-finite values are turned away
    // here.
    if (s.coef == 0.0 || !Present(s.coef) || !std::isfinite(s.coef))
        return InclinoDataStatus::NoCoefficient;
    // One common depth is enough. The tolerance is the one RefShift and RefHeni pair rows with, so
    // passing this test means that at least one row finds a partner there.
    if (!ownBase) {
        bool shares = false;
        for (const RefRow& r : s.rows)
            shares = shares || FirstWithin(base.rows, r.Depth, 0.00001) >= 0;
        if (!shares)
            return InclinoDataStatus::NoSharedDepth;
    }
    // A survey that is its own base cannot wait for its own status. Any other one is only as
    // available as its base, so a failure passes down the whole chain.
    return ownBase || base.drift == RefAvailable ? RefAvailable : InclinoDataStatus::BaseUnavailable;
}

// Visits bases before their dependants, because RefDriftStatus reads the base's status from this
// same run. In another order it could see the result of an earlier check.
void RefCheckAll(RefSettings& s)
{
    for (RefSurvey& survey : s.surveys)
        survey.checked = false;
    for (const RefVisit& v : RefOrder(s)) {
        RefSurvey& survey = s.surveys[size_t(v.row)];
        RefVerify(survey);
        survey.drift = RefDriftStatus(survey, s.surveys[size_t(v.base)], v.row == v.base, s.pitch);
        survey.checked = true;
    }
    const std::vector<int> bases = RefBases(s);
    for (size_t i = 0; i < s.surveys.size(); ++i) {
        RefSurvey& survey = s.surveys[i];
        // Surveys outside the visiting order. Without a base they report BaseMissing, otherwise
        // BaseLoop; the latter also covers a survey whose chain ends at one without a base.
        // RefVerify still runs, so their verify status is fresh too.
        if (!survey.checked) {
            RefVerify(survey);
            survey.drift = bases[i] < 0 ? InclinoDataStatus::BaseMissing : InclinoDataStatus::BaseLoop;
            survey.checked = true;
        }
        // Twist and analysis follow the drift status, but any failure becomes the one code
        // IncompleteOrMismatch. The actual reason can be read only from the drift status.
        survey.nejire = survey.analysis =
            survey.drift == RefAvailable ? RefAvailable : InclinoDataStatus::IncompleteOrMismatch;
    }
}

// Finds the shift that brings the target's mean half-difference between the two directions onto
// that of the base, over the rows between the two layers. Where it cannot be worked out the result
// is 0, not missing, so the rows still receive corrected readings equal to the plain ones.
double RefShift(const RefSettings& s, int axis, const RefSurvey& base, const RefSurvey& target)
{
    // Position of the axis's first direction in the Level1 order; the opposite direction follows
    // at i0 + 1.
    const int i0 = axis == 0 ? 0 : 2;
    std::vector<double> depth, b0, b180, t0, t180;
    for (const RefRow& b : base.rows) {
        if (!Present(b.Depth))
            continue;
        const int at = FirstWithin(target.rows, b.Depth, 0.00001);
        if (at < 0)
            continue;
        const RefRow& g = target.rows[size_t(at)];
        // A pair counts only if all four readings are present. Skipped pairs leave no gap in the
        // lists, so the indexes below count usable pairs and not rows of the survey.
        if (!Present(Level1(b, i0)) || !Present(Level1(b, i0 + 1)) || !Present(Level1(g, i0))
            || !Present(Level1(g, i0 + 1)))
            continue;
        depth.push_back(b.Depth);
        // The base enters with its corrected readings, so a correction made further up the chain
        // carries over to the surveys resting on it.
        b0.push_back(Level1(b, i0) * base.coef);
        b180.push_back(Level1(b, i0 + 1) * base.coef);
        // The target enters with its plain readings. Corrected values left by an earlier pass
        // would otherwise be corrected a second time.
        t0.push_back((axis == 0 ? g.X0 : g.y0) * target.coef);
        t180.push_back((axis == 0 ? g.X180 : g.Y180) * target.coef);
    }
    const int n = int(depth.size());
    // Both indexes count from 1, which leaves 0 free for "not found". For depths 0.5, 1.0, 1.5,
    // 2.0, 2.5 with upper layer 1.0 and lower layer 2.0, the searches from the bottom give
    // upperIndex 2 and lowerIndex 4, so three rows are averaged.
    int lowerIndex = 0, upperIndex = 0;
    for (int k = n; k >= 1 && lowerIndex == 0; --k) {
        if (depth[size_t(k - 1)] < s.lower + 0.0001)
            lowerIndex = k;
    }
    if (lowerIndex == 0)
        return 0;
    // Starts one above the last pair, so the deepest pair cannot serve as the upper end. The added
    // 0.0001 lets a depth equal to the layer count as reaching it.
    for (int k = n - 1; k >= 1 && upperIndex == 0; --k) {
        if (depth[size_t(k - 1)] < s.upper + 0.0001)
            upperIndex = k;
    }
    if (upperIndex == 0)
        return 0;
    const double coefficient = target.coef;
    // The lower end must lie deeper than the upper one; layers that are equal or the wrong way
    // round give 0. The negated comparisons also catch NaN.
    if (!(s.pitch > 0) || s.pitch == RefMissing || !(depth[size_t(lowerIndex - 1)] - depth[size_t(upperIndex - 1)] > 0)
        || coefficient == 0 || !Present(coefficient))
        return 0;
    double sum = 0;
    for (int k = upperIndex; k <= lowerIndex; ++k) {
        const size_t at = size_t(k - 1);
        // Adds up how far the target's half-difference lies above the base's. The sequence of
        // operations matters, since regrouping the terms could change the last bit.
        sum += (t0[at] - t180[at]) * 0.5 - (b0[at] - b180[at]) * 0.5;
    }
    // Dividing by the coefficient returns to the scale of plain readings. If the target lies 0.03
    // above the base on each of three rows and the coefficient is 1, the sum is 0.09 and the shift
    // is -0.18 / 3 = -0.06. Half of it on each direction then moves the half-difference by -0.03.
    const double shift = (-sum / 0.5) / (lowerIndex - upperIndex + 1) / coefficient;
    // Extreme readings can overflow to infinity or NaN; such a shift becomes 0. Any other is
    // rounded to three decimals before it is applied, so the stored shift and the one added to the
    // rows are the same.
    return std::isfinite(shift) ? TypeModule::RoundHalfUp(shift, 3) : 0.0;
}

// Splits the shift evenly with opposite signs: readings 10 and -10 with a shift of 0.06 become
// 10.03 and -10.03. Their difference changes by the full shift. The amount is recorded even if the
// axis is not requested or no row can take it.
void RefDriftRows(RefSurvey& target, int axis, double shift)
{
    (axis == 0 ? target.shiftX : target.shiftY) = shift;
    const bool requested = axis == 0 ? target.reqX : target.reqY;
    for (RefRow& r : target.rows) {
        const double w0 = axis == 0 ? r.X0 : r.y0;
        const double w180 = axis == 0 ? r.X180 : r.Y180;
        double& d0 = axis == 0 ? r.DriftedX0 : r.DriftedY0;
        double& d180 = axis == 0 ? r.DriftedX180 : r.DriftedY180;
        // Both directions must be present. Correcting one alone would leave a pair that no longer
        // belongs together, so both become missing and Level1 falls back to the plain readings.
        if (requested && Present(w0) && Present(w180)) {
            d0 = w0 + shift / 2;
            d180 = w180 - shift / 2;
        } else {
            d0 = d180 = RefMissing;
        }
    }
}

// Needs a base that has already been through this step in the current run, because RefShift reads
// the base's corrected readings. RefReCalc ensures it by following RefOrder.
void RefDrift(const RefSettings& s, RefSurvey& survey, const RefSurvey& base, bool ownBase)
{
    if (survey.drift != RefAvailable) {
        RefClearDrift(survey, 0);
        RefClearDrift(survey, 1);
        return;
    }
    for (int axis : {0, 1}) {
        if (!(axis == 0 ? survey.reqX : survey.reqY)) {
            RefClearDrift(survey, axis);
            continue;
        }
        // Here base and target are the same survey. Corrected readings of an earlier pass, perhaps
        // made against another base, would be compared with the plain ones and give a false shift;
        // once cleared, both sides are equal and the shift is zero.
        if (ownBase)
            RefClearDrift(survey, axis);
        RefDriftRows(survey, axis, RefShift(s, axis, base, survey));
    }
}

// Turns a pair by an angle in degrees, measured from the Y axis towards X, and rounds down to
// hundredths. For x = 3, y = 4 and 30 degrees, r is 5 and the turned values are about 0.598 and
// 4.964, giving 0.59 and 4.96.
std::array<double, 2> RefRotate(double x, double y, double angle)
{
    // Each turned value mixes both axes, so one missing reading makes both results missing.
    if (!Present(x) || !Present(y))
        return {RefMissing, RefMissing};
    if (x == 0 && y == 0)
        return {0.0, 0.0};
    double theta;
    // The axes are handled apart because y = 0 cannot be divided by. Elsewhere atan covers only
    // the half plane with positive y, so pi is added when y is negative.
    if (x == 0)
        theta = y > 0 ? 0 : RefPi;
    else if (y == 0)
        theta = x > 0 ? RefPi / 2 : -RefPi / 2;
    else
        theta = std::atan(x / y) + (y < 0 ? RefPi : 0);
    const double r = std::sqrt(x * x + y * y);
    const double phi = theta - angle * RefPi / 180;
    // Rounds towards minus infinity, not towards zero: -1.234 becomes -1.24. A last-bit change
    // just below a whole hundredth therefore moves the result by 0.01, so the polar form must stay
    // as it is.
    const double rx = std::floor(r * std::sin(phi) * 100) / 100;
    const double ry = std::floor(r * std::cos(phi) * 100) / 100;
    // Squaring a reading such as 1e200 overflows to infinity. The result is then reported as
    // missing, so no infinity reaches the displacements.
    if (!std::isfinite(rx) || !std::isfinite(ry))
        return {RefMissing, RefMissing};
    return {rx, ry};
}

// Starts from Level1 and not from the last turned values, so running it again does not turn a row
// twice.
void RefTwistRow(RefRow& r, double a)
{
    const double x0 = Level1(r, 0), x180 = Level1(r, 1), y0 = Level1(r, 2), y180 = Level1(r, 3);
    // The tolerance is strict: 89.999996 is 0.000004 away and counts as 90, while 90.00002 is
    // 0.00002 away and goes through the rotation.
    const auto near = [a](double b) { return std::abs(a - b) < 0.00001; };
    std::array<double, 4> n;
    // Without a usable angle all four turned values are missing, and Current falls back to the
    // readings before the twist.
    if (!Present(a) || !std::isfinite(a)) {
        n = {RefMissing, RefMissing, RefMissing, RefMissing};
    } else if (near(0)) {
        // At multiples of a right angle the readings are only exchanged, so they keep their exact
        // value and are not rounded down.
        n = {x0, x180, y0, y180};
    } else if (near(180) || near(-180)) {
        n = {x180, x0, y180, y0};
    } else if (near(90)) {
        // A quarter turn gives x' = -y and y' = x. The opposite direction's reading takes the
        // place of the negated one, so X0 receives Y180 while Y0 receives X0 unchanged.
        n = {y180, y0, x0, x180};
    } else if (near(-90)) {
        n = {y0, y180, x180, x0};
    } else {
        const auto p0 = RefRotate(x0, y0, a);
        const auto p180 = RefRotate(x180, y180, a);
        n = {p0[0], p180[0], p0[1], p180[1]};
    }
    r.NejireX0 = n[0];
    r.NejireX180 = n[1];
    r.NejireY0 = n[2];
    r.NejireY180 = n[3];
}

void RefTwist(const RefSettings& s, RefSurvey& survey)
{
    // Turned values from an earlier pass have to go when the twist is switched off, has no angles
    // or is unavailable; Current would otherwise go on preferring them.
    if (survey.nejire != RefAvailable || !s.twistOn || s.twist.empty()) {
        RefClearNejire(survey);
        return;
    }
    for (RefRow& r : survey.rows) {
        // A depth missing from the angle table is passed on as a missing angle, which clears that
        // row's turned values.
        const int at = FirstWithin(s.twist, r.Depth, 0.00001);
        RefTwistRow(r, at < 0 ? RefMissing : s.twist[size_t(at)].NejireAngle);
    }
}

// Looks only for the marker. NaN and infinity pass, and the callers deal with them through
// FiniteOrMissing.
bool AnyMissing(std::initializer_list<double> values)
{
    for (double v : values) {
        if (!Present(v))
            return true;
    }
    return false;
}

// Turns an overflowed or undefined result into "no value", so that later sums treat it like a
// missing reading.
double FiniteOrMissing(double v)
{
    return std::isfinite(v) ? v : RefMissing;
}

// Once a running sum is missing it stays missing, whatever is added afterwards.
double SumOrMissing(double a, double b)
{
    return AnyMissing({a, b}) ? RefMissing : FiniteOrMissing(a + b);
}

// Works out the displacements of t against the base in steps: the interval values and shares per
// row, their sums from the deepest row upwards, and the graph values with the trend of the deepest
// part taken off. It needs at least one row, and both surveys must have their final corrected
// readings.
void RefHeni(RefSurvey& t, const RefSurvey& base)
{
    const double cT = t.coef, cB = base.coef;
    for (RefRow& r : t.rows) {
        const int at = FirstWithin(base.rows, r.Depth, 0.00001);
        if (at < 0) {
            // Nothing to read of the base, whatever an earlier base held at this depth.
            r.BaseX0 = r.BaseX180 = r.BaseY0 = r.BaseY180 = RefMissing;
            // The comparison covers the shares too, so they are reset along with the displacement.
            // A row without a partner also makes the sums of all rows above it missing.
            r.KukanHeniX = r.KukanX0 = r.KukanX180 = RefMissing;
            r.KukanHeniY = r.KukanY0 = r.KukanY180 = RefMissing;
            continue;
        }
        const RefRow& b = base.rows[size_t(at)];
        const double t_[4] = {Current(r, 0), Current(r, 1), Current(r, 2), Current(r, 3)};
        const double b_[4] = {Current(b, 0), Current(b, 1), Current(b, 2), Current(b, 3)};
        // Kept as the base's current readings, without its coefficient, even if the target's own
        // readings at this depth are missing.
        r.BaseX0 = b_[0];
        r.BaseX180 = b_[1];
        r.BaseY0 = b_[2];
        r.BaseY180 = b_[3];
        double* heni[2] = {&r.KukanHeniX, &r.KukanHeniY};
        double* share0[2] = {&r.KukanX0, &r.KukanY0};
        double* share180[2] = {&r.KukanX180, &r.KukanY180};
        for (int axis = 0; axis < 2; ++axis) {
            // The displacement is calculated directly, not as the sum of its two shares, which
            // could differ in the last bit. With coefficients 1, target 10.2 and -10, and base 10
            // and -10, the shares are about 0.1 and 0 and the displacement about 0.1. Each value
            // checks only the inputs it uses, so a share can exist where the displacement is
            // missing.
            const double t0 = t_[2 * axis], t180 = t_[2 * axis + 1], b0 = b_[2 * axis], b180 = b_[2 * axis + 1];
            *share0[axis] = AnyMissing({t0, b0, cT, cB}) ? RefMissing : FiniteOrMissing(cT * t0 / 2 - cB * b0 / 2);
            *share180[axis] =
                AnyMissing({t180, b180, cT, cB}) ? RefMissing : FiniteOrMissing(-(cT * t180 / 2 - cB * b180 / 2));
            *heni[axis] = AnyMissing({t0, t180, b0, b180, cT, cB})
                ? RefMissing
                : FiniteOrMissing((cT * t0 - cT * t180) / 2 - (cB * b0 - cB * b180) / 2);
        }
    }
    const size_t n = t.rows.size();
    // Sums from the last row upwards, the deepest row being the starting point: interval values
    // 0.1, 0.2, 0.3 from top to bottom give 0.6, 0.5, 0.3. The decrement inside the condition lets
    // the unsigned index stop after row 0.
    for (size_t i = n; i-- > 0;) {
        RefRow& r = t.rows[i];
        // The deepest row copies its values as they are. A share present there is kept even if the
        // displacement is missing, unlike in the rows above.
        if (i == n - 1) {
            r.RuisekiHeniX = r.KukanHeniX;
            r.RuisekiX0 = r.KukanX0;
            r.RuisekiX180 = r.KukanX180;
            r.RuisekiHeniY = r.KukanHeniY;
            r.RuisekiY0 = r.KukanY0;
            r.RuisekiY180 = r.KukanY180;
            continue;
        }
        const RefRow& below = t.rows[i + 1];
        // A missing displacement also makes the summed shares of its axis missing, though a single
        // share may be present. Everything above then stays missing through SumOrMissing.
        const bool noX = !Present(r.KukanHeniX), noY = !Present(r.KukanHeniY);
        r.RuisekiHeniX = noX ? RefMissing : SumOrMissing(below.RuisekiHeniX, r.KukanHeniX);
        r.RuisekiX0 = noX ? RefMissing : SumOrMissing(below.RuisekiX0, r.KukanX0);
        r.RuisekiX180 = noX ? RefMissing : SumOrMissing(below.RuisekiX180, r.KukanX180);
        r.RuisekiHeniY = noY ? RefMissing : SumOrMissing(below.RuisekiHeniY, r.KukanHeniY);
        r.RuisekiY0 = noY ? RefMissing : SumOrMissing(below.RuisekiY0, r.KukanY0);
        r.RuisekiY180 = noY ? RefMissing : SumOrMissing(below.RuisekiY180, r.KukanY180);
    }
    const double deepest = t.rows[n - 1].Depth;
    double sX0 = 0, sX180 = 0, sY0 = 0, sY180 = 0;
    int count = 0;
    for (size_t i = n; i-- > 0;) {
        const RefRow& r = t.rows[i];
        // Takes the rows less than 5.0 above the deepest one. With rows every 0.5 down to 10.0,
        // those from 10.0 up to 5.5 count, ten in all; 5.0 is exactly 5.0 away and ends the walk.
        // The deepest row is exempt from the test, so count is at least 1 for the division below.
        if (i != n - 1 && !(deepest - r.Depth < 5.0))
            break;
        sX0 = SumOrMissing(sX0, r.KukanX0);
        sX180 = SumOrMissing(sX180, r.KukanX180);
        sY0 = SumOrMissing(sY0, r.KukanY0);
        sY180 = SumOrMissing(sY180, r.KukanY180);
        ++count;
    }
    // The trend is the mean change per row, averaged over the two directions after reversing the
    // sign of the second. One missing share among the counted rows makes the trend missing, and
    // with it every graph value of that axis.
    const double tX = AnyMissing({sX0, sX180}) ? RefMissing : (sX0 / count - sX180 / count) / 2;
    const double tY = AnyMissing({sY0, sY180}) ? RefMissing : (sY0 / count - sY180 / count) / 2;
    // Takes off k times the trend, with opposite signs for the two directions. Shares of 0.1 and
    // -0.1 on every row give a trend of 0.1; on the second row from the bottom the sums 0.2 and
    // -0.2 both become 0.
    const auto off = [](double cumulative, double k, double trend, double sign) {
        return AnyMissing({cumulative, trend}) ? RefMissing : FiniteOrMissing(cumulative + sign * k * trend);
    };
    // Counts rows from the deepest, starting at 1, so the trend is removed per row and not per
    // unit of depth.
    double k = 1;
    for (size_t i = n; i-- > 0; k += 1) {
        RefRow& r = t.rows[i];
        r.GraphX0 = off(r.RuisekiX0, k, tX, -1);
        r.GraphX180 = off(r.RuisekiX180, k, tX, +1);
        r.GraphY0 = off(r.RuisekiY0, k, tY, -1);
        r.GraphY180 = off(r.RuisekiY180, k, tY, +1);
    }
}

// Runs drift, twist and displacements as separate stages over all surveys. It reads the statuses
// left by RefCheckAll, which must have run since the last change of bases or readings.
void RefReCalc(RefSettings& s)
{
    for (RefSurvey& survey : s.surveys)
        survey.drifted = false;
    std::vector<int> baseOf(s.surveys.size(), -1);
    int order = 1;
    for (const RefVisit& v : RefOrder(s)) {
        RefSurvey& survey = s.surveys[size_t(v.row)];
        RefDrift(s, survey, s.surveys[size_t(v.base)], v.row == v.base);
        // Set for each survey visited, even when its status led RefDrift to clear the corrections.
        // The mark tells that the step was run, not that a shift was applied.
        survey.drifted = true;
        survey.loopOrder = v.pass;
        survey.order = order++;
        baseOf[size_t(v.row)] = v.base;
    }
    for (size_t i = 0; i < s.surveys.size(); ++i) {
        RefSurvey& survey = s.surveys[i];
        // Only surveys with a place in the visiting order are turned. The others lose everything
        // an earlier pass may have left, or old corrections would survive a change of base.
        if (baseOf[i] >= 0) {
            RefTwist(s, survey);
            continue;
        }
        RefClearDrift(survey, 0);
        RefClearDrift(survey, 1);
        RefClearNejire(survey);
        RefClearHeni(survey);
        survey.order = survey.loopOrder = 0;
    }
    // A loop of its own because a base may stand later in the list than the survey resting on it.
    // RefHeni reads the base's turned readings, so all twists must be finished first.
    for (size_t i = 0; i < s.surveys.size(); ++i) {
        RefSurvey& survey = s.surveys[i];
        if (baseOf[i] < 0)
            continue;
        // RefHeni reads the last row, so a survey without rows must not reach it. The base index
        // is remembered because SameAsReference works the shares out again from the same base.
        if (survey.analysis == RefAvailable && !survey.rows.empty()) {
            RefHeni(survey, s.surveys[size_t(baseOf[i])]);
            survey.heniBase = baseOf[i];
        } else
            RefClearHeni(survey);
    }
}

// The working rows as the dialog prepares them from the store and the stored settings.
RefSettings RefPrepare(const InclinoGaugeRecord& gauge, const CTaoreNejireHoseiInfo& master,
                       const CTaoreNejireHoseiInfo& working, const std::vector<double>& depths)
{
    RefSettings s;
    s.upper = working.UpperImmovableLayer;
    s.lower = working.LowerImmovableLayer;
    s.pitch = working.SurveyPitch;
    s.twistOn = working.CanNejireHosei != 0;
    // The collections of the settings count from 1, while the reference's vectors count from 0.
    for (int i = 1; i <= working.NejireHoseiCalcValues.count(); ++i)
        s.twist.push_back(working.NejireHoseiCalcValues.Items(i));
    // The first dated survey is the default base for all. If none has a date, the loop below adds
    // no surveys and the zero is not used.
    double baseDate = 0;
    for (const InclinoSurvey& survey : gauge.Surveys) {
        if (survey.SurveyDate != NoDate) {
            baseDate = survey.SurveyDate;
            break;
        }
    }
    for (const InclinoSurvey& survey : gauge.Surveys) {
        if (survey.SurveyDate == NoDate)
            continue;
        RefSurvey r;
        r.date = survey.SurveyDate;
        r.baseDate = baseDate;
        r.coef = survey.Coefficient;
        // The stored row count may be negative or larger than a column, so it is raised to zero
        // and then limited by the shortest column.
        const size_t held = std::min({size_t(std::max<int16_t>(survey.RowCount, 0)), survey.Depth.size(),
                                      survey.X0.size(), survey.X180.size(), survey.Y0.size(), survey.Y180.size()});
        // The rows follow the list of depths, not the survey's own order, and take the listed
        // depth. A reading stored at 1.003 becomes the row at 1.0, since 0.003 is below the
        // tolerance of 0.005. If two readings match, the first is used.
        for (double depth : depths) {
            for (size_t k = 0; k < held && Present(depth); ++k) {
                if (std::abs(survey.Depth[k] - depth) < 0.005) {
                    CInclinoCorrectionRow row;
                    row.Depth = depth;
                    row.X0 = survey.X0[k];
                    row.X180 = survey.X180[k];
                    row.y0 = survey.Y0[k];
                    row.Y180 = survey.Y180[k];
                    r.rows.push_back(row);
                    break;
                }
            }
        }
        r.validRows = int32_t(r.rows.size());
        s.surveys.push_back(std::move(r));
    }
    // The pointer leads into s.surveys and holds only while no survey is added, so this is used
    // after the list is complete.
    const auto firstOfDate = [&s](double date) -> RefSurvey* {
        for (RefSurvey& r : s.surveys) {
            if (r.date == date)
                return &r;
        }
        return nullptr;
    };
    for (int i = 1; i <= master.HoseiInfoTable.count(); ++i) {
        const CInclinoCorrectionTable& stored = master.HoseiInfoTable.Items(i).Info;
        RefSurvey* made = firstOfDate(stored.SurveyDate);
        // Stored settings for a date without a survey are ignored. If several name the same date,
        // they are applied in turn and the last one stands.
        if (!made)
            continue;
        made->reqX = stored.RequestDriftX;
        made->reqY = stored.RequestDriftY;
        // A stored base is taken over only if a survey of that date exists; otherwise the default
        // base stays. The requests for the two axes are taken either way.
        if (firstOfDate(stored.BaseSurveyDate))
            made->baseDate = stored.BaseSurveyDate;
    }
    return s;
}

// ---- Comparison ----

// A row as the table's readers see it: its readings, its corrected readings
// and its displacements `h`.
std::array<double, 17> RowValues(const CInclinoCorrectionTable& t, int row, const CInclinoDisplacements& h)
{
    const double depth = t.Items(row).Depth;
    const CInclinoCorrectedReadings r = t.Corrected(row);
    return {depth,           r.X0,         r.X180,         r.y0,           r.Y180,        r.DriftedX0,
            r.DriftedX180,   r.DriftedY0,  r.DriftedY180,  r.NejireX0,     r.NejireX180,  r.NejireY0,
            r.NejireY180,    h.KukanHeniX, h.KukanHeniY,   h.RuisekiHeniX, h.RuisekiHeniY};
}

// Must list its values in the same order as the table's version, as the comparison goes by
// position. Positions 9 to 12 hold the turned readings, which the rotation test picks out by
// index.
std::array<double, 17> RowValues(const RefRow& r)
{
    return {r.Depth,         r.X0,         r.X180,         r.y0,           r.Y180,        r.DriftedX0,
            r.DriftedX180,   r.DriftedY0,  r.DriftedY180,  r.NejireX0,     r.NejireX180,  r.NejireY0,
            r.NejireY180,    r.KukanHeniX, r.KukanHeniY,   r.RuisekiHeniX, r.RuisekiHeniY};
}

// A row as the correction's own walks read it: its depth and readings, its
// depth alone, and whether each axis has both readings.
std::array<double, 8> WalkValues(const CInclinoCorrectionTable& t, int row)
{
    // Row, DepthAt and PairPresent count from 0, while Items and Corrected count from 1.
    const size_t at = size_t(row - 1);
    const CInclinoCorrectionRow r = t.Row(at);
    return {r.Depth, r.X0, r.X180, r.y0, r.Y180, t.DepthAt(at), double(t.PairPresent(at, 0)),
            double(t.PairPresent(at, 1))};
}

// The depth stands here twice on purpose: once against the row and once against DepthAt. The two
// flags become 0.0 or 1.0 so that they fit the same array.
std::array<double, 8> WalkValues(const RefRow& r)
{
    return {r.Depth, r.X0, r.X180, r.y0, r.Y180, r.Depth, double(Present(r.X0) && Present(r.X180)),
            double(Present(r.y0) && Present(r.Y180))};
}

// The base readings and the graph values of a row.
std::array<double, 8> DerivedValues(const CInclinoDirectionValues& base, const CInclinoDirectionValues& graph)
{
    return {base.X0, base.X180, base.Y0, base.Y180, graph.X0, graph.X180, graph.Y0, graph.Y180};
}

std::array<double, 8> DerivedValues(const RefRow& r)
{
    return {r.BaseX0, r.BaseX180, r.BaseY0, r.BaseY180, r.GraphX0, r.GraphX180, r.GraphY0, r.GraphY180};
}

// A template, so that the same list serves a RefRow and the table's share type, both of which use
// these field names.
template <class Shares>
std::array<double, 8> ShareValues(const Shares& s)
{
    return {s.KukanX0,   s.KukanX180,   s.KukanY0,   s.KukanY180,
            s.RuisekiX0, s.RuisekiX180, s.RuisekiY0, s.RuisekiY180};
}

// Comparing bits is stricter than ==: 0.0 and -0.0 differ, and a NaN equals another with the same
// bits. This suits a check that demands identical results.
uint64_t Bits(double v)
{
    return std::bit_cast<uint64_t>(v);
}

// False, with the first difference reported, when any value differs in its bits.
template <size_t N>
bool SameBits(const std::array<double, N>& got, const std::array<double, N>& want, int survey, int row, const char* what)
{
    for (size_t f = 0; f < N; ++f) {
        if (Bits(got[f]) != Bits(want[f])) {
            ADD_FAILURE() << "survey " << survey << " row " << row << " " << what << " " << f << ": " << got[f]
                          << " against " << want[f];
            return false;
        }
    }
    return true;
}

// Every value compared by its bits; false (with the first difference
// reported) when any differs.
bool SameAsReference(const CHoseiInfoTable& table, const RefSettings& ref)
{
    if (table.count() != int(ref.surveys.size())) {
        ADD_FAILURE() << "survey count " << table.count() << " against " << ref.surveys.size();
        return false;
    }
    for (int i = 1; i <= table.count(); ++i) {
        const CHoseiInfoRow& got = table.Items(i);
        const RefSurvey& want = ref.surveys[size_t(i - 1)];
        const CInclinoCorrectionTable& t = got.Info;
        const std::array<uint64_t, 4> gotDoubles = {Bits(t.SurveyDate), Bits(t.BaseSurveyDate), Bits(t.CoefReg),
                                                    Bits(t.ShiftAmountX)};
        const std::array<uint64_t, 4> wantDoubles = {Bits(want.date), Bits(want.baseDate), Bits(want.coef),
                                                     Bits(want.shiftX)};
        // The Y shift goes in as its bit pattern, so it too is compared exactly although the array
        // holds integers. The values must stand in the same order as in wantFields.
        const std::array<int64_t, 12> gotFields = {int64_t(Bits(t.ShiftAmountY)), t.ValidValueRows, t.DriftedMark,
                                                   t.RequestDriftX, t.RequestDriftY, got.VerifyDataStatus,
                                                   got.DriftDataStatus, got.NejireDataStatus,
                                                   got.AnalisisDataStatus, got.DriftOrder, got.DriftLoopOrder,
                                                   t.count()};
        const std::array<int64_t, 12> wantFields = {int64_t(Bits(want.shiftY)), want.validRows, want.drifted,
                                                    want.reqX, want.reqY, want.verify, want.drift, want.nejire,
                                                    want.analysis, want.order, want.loopOrder,
                                                    int64_t(want.rows.size())};
        // For a survey without rows this is true, so the table has to report its readings as
        // complete in that case too.
        const bool complete = std::all_of(want.rows.begin(), want.rows.end(), [](const RefRow& r) {
            return Present(r.X0) && Present(r.X180) && Present(r.y0) && Present(r.Y180);
        });
        if (gotDoubles != wantDoubles || gotFields != wantFields || t.ReadingsComplete() != complete) {
            ADD_FAILURE() << "survey " << i << " differs in its own fields";
            return false;
        }
        // The shares are worked out anew, so only where the displacements were.
        const std::vector<CInclinoDirectionShares> shares = want.heniBase < 0
            ? std::vector<CInclinoDirectionShares>()
            : t.CalcDirectionShares(table.Items(want.heniBase + 1).Info);
        // The base readings and graph values as the dialog reads them, from
        // the base it finds by date.
        const CInclinoCorrectionTable& base = table.BaseTableOf(t);
        // Also asked for before any recalculation has run. The table must then answer with missing
        // base readings and graph values of zero, as a fresh RefRow holds them.
        const std::vector<CInclinoDirectionValues> bases = t.BaseReadings(base);
        const std::vector<CInclinoDirectionValues> graph = t.GraphValues(base);
        const std::vector<CInclinoDisplacements> heni = t.Displacements(base);
        for (int r = 1; r <= t.count(); ++r) {
            const RefRow& w = want.rows[size_t(r - 1)];
            if (!SameBits(RowValues(t, r, heni[size_t(r - 1)]), RowValues(w), i, r, "value")
                || !SameBits(WalkValues(t, r), WalkValues(w), i, r, "walked value")
                || !SameBits(DerivedValues(bases[size_t(r - 1)], graph[size_t(r - 1)]), DerivedValues(w), i, r,
                             "base or graph value")
                || (!shares.empty() && !SameBits(ShareValues(shares[size_t(r - 1)]), ShareValues(w), i, r, "share")))
                return false;
        }
    }
    return true;
}

// ---- Random surveys ----

class Dice {
public:
    explicit Dice(uint64_t seed) : rng_(seed) {}
    // Uses the top 53 bits, as many as a double's significand holds, so the result lies from 0 up
    // to but not including 1. The seeds are fixed, and no standard distribution is used, since
    // their output depends on the library.
    double Unit() { return double(rng_() >> 11) * 0x1.0p-53; }
    double Between(double a, double b) { return a + (b - a) * Unit(); }
    bool Chance(double p) { return Unit() < p; }
    // Gives 0 to n - 1; n must be greater than zero.
    int Below(int n) { return int(rng_() % uint64_t(n)); }
    // A reading as the probe gives it (hundredths), now and then zero; of a
    // damaged survey also missing or extreme.
    double Reading(bool damaged = true)
    {
        // One draw chooses the kind, so the limits add up: 3% zero, then 2% missing, 0.5% extreme
        // and 0.5% tiny. For an undamaged survey the last three ranges fall through to an ordinary
        // reading.
        const double u = Unit();
        if (u < 0.03)
            return 0.0;
        if (damaged && u < 0.05)
            return RefMissing;
        if (damaged && u < 0.055) {
            // Large enough to overflow a product, a sum or a square.
            static const double sizes[] = {1e150, 1e200, 1e289, 1e295, 1e301, 1e306};
            return sizes[Below(int(std::size(sizes)))] * Between(1, 9) * (Chance(0.5) ? 1 : -1);
        }
        if (damaged && u < 0.06)
            return Between(-1, 1) * 1e-3;
        return std::round(Between(-40, 40) * 100) / 100;
    }
    double Angle()
    {
        // Exact right angles, values just inside and just outside the 0.00001 tolerance around
        // them, and 45 as a plain rotation.
        static const double marked[] = {0, 90, -90, 180, -180, 0.000004, 89.999996, 90.00002, -179.999999, 45};
        const double u = Unit();
        if (u < 0.2)
            return marked[Below(int(std::size(marked)))];
        if (u < 0.23)
            return RefMissing;
        if (u < 0.24)
            return std::numeric_limits<double>::quiet_NaN();
        return Between(-200, 200);
    }

private:
    std::mt19937_64 rng_;
};

struct RandomSite {
    int32_t gauge = 0;
    CTaoreNejireHoseiInfo master;
};

// An inclinometer of random surveys in the store, and its stored correction settings.
RandomSite MakeRandomSite(Dice& dice)
{
    const int surveys = 4 + dice.Below(20);
    const int rows = 3 + dice.Below(40);
    // Drawn apart from the survey pitch further down, so the two sometimes disagree and the pitch
    // check has something to refuse.
    const double step = dice.Chance(0.9) ? 0.5 : 1.0;
    InclinoGaugeRecord record;
    for (int s = 0; s < surveys; ++s) {
        SurveyColumns c;
        // About one survey in ten is shorter than the rest, which leads to the mismatch of row
        // counts. The lower limit keeps at least one row: with 3 rows and a draw of 2, 3 - 1 - 2
        // would be 0.
        const int own = dice.Chance(0.1) ? std::max(1, rows - 1 - dice.Below(3)) : rows;
        const bool damaged = dice.Chance(0.15);
        // Readings so large that their displacements overflow as they add up.
        const bool huge = dice.Chance(0.04);
        const int nudged = dice.Chance(0.05) ? dice.Below(own) : -1;
        const int apart = dice.Chance(0.03) ? dice.Below(own) : -1;
        for (int r = 0; r < own; ++r) {
            double depth = step * (r + 1);
            if (r == nudged)
                depth += dice.Between(-0.004, 0.004); // still taken as the listed depth
            if (r == apart)
                depth += 0.25; // a depth of its own
            c.depth.push_back(depth);
            if (huge) {
                // Opposite signs in the two directions make the halves add up. With coefficient 1
                // and an ordinary base, readings near 5e307 and -5e307 give about 5e307 per row,
                // so four rows pass the limit of a double near 1.8e308.
                for (std::vector<double>* column : {&c.x0, &c.x180, &c.y0, &c.y180})
                    column->push_back(dice.Between(2e307, 8e307) * (column == &c.x0 || column == &c.y0 ? 1 : -1));
                continue;
            }
            c.x0.push_back(dice.Reading(damaged));
            c.x180.push_back(dice.Reading(damaged));
            c.y0.push_back(dice.Reading(damaged));
            c.y180.push_back(dice.Reading(damaged));
        }
        if (dice.Chance(0.05) && own > 2)
            std::swap(c.depth[0], c.depth[1]); // out of order
        if (dice.Chance(0.05) && own > 2)
            c.depth[1] = c.depth[0] + 0.002; // two rows near one depth
        // The limits add up again; zero and missing coefficients lead to the NoCoefficient status.
        // For huge readings a coefficient of 2 makes the difference overflow within one row: 1e308
        // minus -1e308 is infinite, while each share stays finite near 5e307.
        const double u = dice.Unit();
        const double coefficient = huge && dice.Chance(0.5) ? 2.0
            : u < 0.8                    ? 1.0
            : u < 0.88                   ? 0.5
            : u < 0.93                   ? 2.0
            : u < 0.95                   ? (dice.Chance(0.5) ? 3e5 : 1e-3)
            : u < 0.98                   ? 0.0
                                         : RefMissing;
        const double date = dice.Chance(0.03) ? NoDate : 40000.0 + s;
        record.Surveys.push_back(MakeCorrectionSurvey(date, c, coefficient));
    }
    record.SurveyCount = int32_t(record.Surveys.size());
    record.Loaded = true;
    InclinoModule::InclinoRecords.push_back(std::move(record));

    RandomSite site;
    site.gauge = int32_t(InclinoModule::InclinoRecords.size()) - 1;
    CTaoreNejireHoseiInfo& m = site.master;
    m.SurveyPitch = dice.Chance(0.9) ? 0.5 : dice.Chance(0.5) ? 1.0 : 0.0;
    // The two layers are drawn independently, so the lower may lie above the upper or one step
    // below the last row. Both the zero shift and the ordinary average occur.
    m.UpperImmovableLayer = dice.Chance(0.1) ? RefMissing : step * (1 + dice.Below(rows));
    m.LowerImmovableLayer = dice.Chance(0.1) ? RefMissing : step * (1 + dice.Below(rows + 1));
    m.CanNejireHosei = dice.Chance(0.8) ? 1 : 0;
    for (int r = 0; r < rows + 1; ++r) {
        // Leaving out about a tenth of the angles gives rows whose depth has none, for which the
        // turned readings must be missing.
        if (dice.Chance(0.9)) {
            const double angle = dice.Angle();
            m.NejireHoseiCalcValues.Add(CNejireHoseiRow(step * (r + 1), angle, angle));
        }
    }
    // Two more settings than surveys, and some with dates far off, so that stored settings without
    // a survey have to be passed over.
    for (int s = 0; s < surveys + 2; ++s) {
        auto row = std::make_unique<CHoseiInfoRow>();
        row->Info.SurveyDate = 40000.0 + (dice.Chance(0.9) ? s : 900 + s);
        // Most settings name the first date; others name the survey itself, one no later than
        // itself, any date at all, or 39000, which no survey has. Choosing any date is what can
        // produce loops.
        const double u = dice.Unit();
        row->Info.BaseSurveyDate = u < 0.6   ? 40000.0
            : u < 0.7                          ? row->Info.SurveyDate
            : u < 0.85                         ? 40000.0 + dice.Below(s % surveys + 1)
            : u < 0.95                         ? 40000.0 + dice.Below(surveys)
                                               : 39000.0;
        row->Info.RequestDriftX = dice.Chance(0.8);
        row->Info.RequestDriftY = dice.Chance(0.8);
        m.HoseiInfoTable.Add(std::move(row));
    }
    return site;
}

// The same edit a user makes in the dialog, in both.
void Rebase(CHoseiInfoTable& table, RefSettings& ref, Dice& dice)
{
    for (int i = 1; i <= table.count(); ++i) {
        if (!dice.Chance(0.1))
            continue;
        const double u = dice.Unit();
        const double base = u < 0.3 ? table.Items(i).Info.SurveyDate
            : u < 0.9              ? table.Items(1 + dice.Below(table.count())).Info.SurveyDate
                                   : 12345.0; // names no survey
        // One assignment writes the same value to the table and the reference. A draw for each
        // would make the two differ from the start.
        table.Items(i).Info.BaseSurveyDate = ref.surveys[size_t(i - 1)].baseDate = base;
        const bool x = dice.Chance(0.7), y = dice.Chance(0.7);
        table.Items(i).Info.RequestDriftX = ref.surveys[size_t(i - 1)].reqX = x;
        table.Items(i).Info.RequestDriftY = ref.surveys[size_t(i - 1)].reqY = y;
    }
}

} // namespace

using CorrectionReferenceTest = CorrectionStoreTest;

TEST_F(CorrectionReferenceTest, TablesChecksAndRecalculationAsTheRulesSay)
{
    Dice dice(20240611);
    for (int round = 0; round < 60; ++round) {
        SCOPED_TRACE(round);
        // Starts each round with an empty store, so that no survey of an earlier round can take
        // part.
        InclinoModule::InclinoRecords.clear();
        const RandomSite site = MakeRandomSite(dice);
        HoseiWorkingSettings::Prepared prepared = HoseiWorkingSettings::PrepareWorkingSettings(site.master, site.gauge);
        ASSERT_NE(prepared.settings, nullptr) << prepared.failure.toStdString();
        CTaoreNejireHoseiInfo& working = *prepared.settings;
        std::vector<double> depths;
        InclinoModule::GetSortedDepths(site.gauge, depths);
        RefSettings ref =
            RefPrepare(InclinoModule::InclinoRecords[size_t(site.gauge)], site.master, working, depths);
        // Compares before anything has been calculated, so a difference here comes from taking in
        // the readings and settings and not from the correction.
        ASSERT_TRUE(SameAsReference(working.HoseiInfoTable, ref));

        // Three passes as the dialog runs them: with new bases and requests between.
        for (int pass = 0; pass < 3; ++pass) {
            SCOPED_TRACE(pass);
            if (pass > 0) {
                Rebase(working.HoseiInfoTable, ref, dice);
                // Switching the twist off after a pass with it on checks that the turned readings
                // are removed and not carried on.
                working.CanNejireHosei = dice.Chance(0.8) ? 1 : 0;
                ref.twistOn = working.CanNejireHosei != 0;
            }
            // The check must come before the recalculation, which reads its statuses; after Rebase
            // the old ones describe other bases. The reference follows the same order.
            InclinoCorrection::CheckAllAvailability(working.HoseiInfoTable, working.SurveyPitch);
            RefCheckAll(ref);
            CInclinoCorrector().ReCalc(working);
            RefReCalc(ref);
            ASSERT_TRUE(SameAsReference(working.HoseiInfoTable, ref));
        }

        // What the dialog's OK keeps holds rows of its own: it reads the same
        // after the readings it was taken from are gone.
        // So does a table copied as a value.
        CTaoreNejireHoseiInfo kept;
        kept.CopyFrom(working);
        ASSERT_TRUE(kept.Equal(working));
        std::vector<CInclinoCorrectionTable> copies;
        // Copied while the store still holds the readings. After the store is cleared below, only
        // the kept settings and these copies are read.
        for (int i = 1; i <= working.HoseiInfoTable.count(); ++i)
            copies.push_back(working.HoseiInfoTable.Items(i).Info);
        InclinoModule::InclinoRecords.clear();
        ASSERT_EQ(kept.HoseiInfoTable.count(), int(ref.surveys.size()));
        for (int i = 1; i <= kept.HoseiInfoTable.count(); ++i) {
            const std::vector<RefRow>& rows = ref.surveys[size_t(i - 1)].rows;
            for (const CInclinoCorrectionTable* t : {&kept.HoseiInfoTable.Items(i).Info, &copies[size_t(i - 1)]}) {
                ASSERT_EQ(t->count(), int(rows.size()));
                for (int r = 1; r <= t->count(); ++r) {
                    RefRow plain = rows[size_t(r - 1)];
                    ASSERT_TRUE(SameBits(WalkValues(*t, r), WalkValues(plain), i, r, "kept value"));
                    ASSERT_EQ(Bits(t->Items(r).X180), Bits(plain.X180));
                }
            }
        }
    }
}

// Readings turned by the twist land on the hundredths that the rounding down
// makes of them, also where a reading lies a hair above or below one.
TEST(CorrectionReference, TwistRotationToTheLastBit)
{
    Dice dice(7);
    for (int round = 0; round < 400; ++round) {
        SCOPED_TRACE(round);
        const double angle = dice.Chance(0.9) ? dice.Between(-200, 200) : dice.Angle();
        CInclinoCorrectionTable table;
        std::vector<RefRow> want;
        // Now and then the X readings are zero-point corrected before they are turned.
        const bool drift = dice.Chance(0.3);
        // All rows share the depth 1.0, so the single angle in the twist table applies to each,
        // and one round turns 500 pairs.
        for (int k = 0; k < 250; ++k) {
            auto row = std::make_unique<CInclinoCorrectionRow>();
            row->Depth = 1.0;
            double pair[4];
            for (int p = 0; p < 2; ++p) {
                double x = dice.Reading(), y = dice.Reading();
                if (dice.Chance(0.6)) {
                    // A pair whose turned x (or y) lies within a hair of a hundredth.
                    const double a = angle * RefPi / 180;
                    // An offset between 1e-17 and 1e-7 in size, of either sign. For a target of
                    // 5.00, a turned value a hair below rounds down to 4.99 and one a hair above
                    // to 5.00, so any difference in the calculation shows.
                    const double hair = std::pow(10.0, dice.Between(-17, -7)) * (dice.Chance(0.5) ? 1 : -1);
                    const double onto = std::round(dice.Between(-40, 40) * 100) / 100 + hair;
                    const double other = dice.Between(-40, 40);
                    const double rx = dice.Chance(0.5) ? onto : other, ry = rx == onto ? other : onto;
                    // The inverse of the rotation in RefRotate: turning this x and y by the angle
                    // leads back to rx and ry, apart from rounding.
                    x = rx * std::cos(a) + ry * std::sin(a);
                    y = ry * std::cos(a) - rx * std::sin(a);
                }
                pair[2 * p] = x;
                pair[2 * p + 1] = y;
            }
            row->X0 = pair[0];
            row->y0 = pair[1];
            row->X180 = pair[2];
            row->Y180 = pair[3];
            // The copy has to be taken before the row is moved into the table, which leaves the
            // pointer empty.
            want.push_back(*row);
            table.Add(std::move(row));
        }
        if (drift) {
            // RefDriftRows writes corrected readings only for a requested axis, so the request is
            // set on both sides. Y stays plain, and the twist then mixes corrected X with plain Y.
            table.RequestDriftX = true;
            table.ApplyShift(0, 0.01);
            RefSurvey shifted;
            shifted.reqX = true;
            shifted.rows = want;
            RefDriftRows(shifted, 0, 0.01);
            want = shifted.rows;
        }
        CNejireHoseiTable twist;
        twist.Add(CNejireHoseiRow(1.0, angle, angle));
        CInclinoCorrector::Nejire(table, twist);
        for (size_t k = 0; k < want.size(); ++k) {
            RefTwistRow(want[k], angle);
            const auto g = RowValues(table, int(k) + 1, {});
            const auto w = RowValues(want[k]);
            // Only the four turned readings are compared. The displacements passed to RowValues
            // are empty placeholders here.
            for (size_t f = 9; f <= 12; ++f)
                ASSERT_EQ(Bits(g[f]), Bits(w[f])) << "row " << k << " value " << f << ": " << g[f] << " against " << w[f];
        }
    }
}

// Rows closer together than the depth tolerance find the first of them, as a
// search by depth does, also where two surveys hold the same depths row for row.
TEST(CorrectionReference, RowsCloserThanTheToleranceFindTheFirst)
{
    Dice dice(11);
    // Two pairs of rows lie 0.000004 and 0.000009 apart, both below the 0.00001 tolerance. The row
    // at 1.000004 must pair with the other survey's row at 1.0; matching equal depth lists row by
    // row would pair it with 1.000004.
    const std::vector<double> depths = {0.5, 1.0, 1.000004, 1.5, 2.0, 2.000009, 2.5, 3.0, 3.5};
    const auto makeTable = [&](double coefficient) {
        CInclinoCorrectionTable t;
        t.CoefReg = coefficient;
        for (double depth : depths) {
            CInclinoCorrectionRow row;
            row.Depth = depth;
            // Undamaged readings leave no value missing, so every row takes part and the choice of
            // partner shows in the results.
            row.X0 = dice.Reading(false);
            row.X180 = dice.Reading(false);
            row.y0 = dice.Reading(false);
            row.Y180 = dice.Reading(false);
            t.Add(row);
        }
        // Zero-point corrected X readings, and every pair turned half round.
        t.RequestDriftX = true;
        t.ApplyShift(0, 0.5);
        CNejireHoseiTable twist;
        for (double depth : depths)
            twist.Add(CNejireHoseiRow(depth, 180.0, 180.0));
        // A half turn only exchanges the two directions, so the turned values differ from the ones
        // before without any rounding.
        CInclinoCorrector::Nejire(t, twist);
        return t;
    };
    // The rows with the corrected readings the displacements start from.
    const auto refOf = [](const CInclinoCorrectionTable& t) {
        // Takes the corrected readings from the table itself, so this test checks only the pairing
        // and what follows from it, not the drift or twist again.
        RefSurvey r;
        r.coef = t.CoefReg;
        for (int i = 1; i <= t.count(); ++i) {
            RefRow row = t.Items(i);
            const CInclinoCorrectedReadings c = t.Corrected(i);
            row.DriftedX0 = c.DriftedX0;
            row.DriftedX180 = c.DriftedX180;
            row.DriftedY0 = c.DriftedY0;
            row.DriftedY180 = c.DriftedY180;
            row.NejireX0 = c.NejireX0;
            row.NejireX180 = c.NejireX180;
            row.NejireY0 = c.NejireY0;
            row.NejireY180 = c.NejireY180;
            r.rows.push_back(row);
        }
        return r;
    };
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        const CInclinoCorrectionTable base = makeTable(1.0);
        CInclinoCorrectionTable target = makeTable(0.5);
        const RefSurvey refBase = refOf(base);
        RefSurvey refTarget = refOf(target);

        // With these layers the search from the bottom ends at 1.000004, the third row, and at
        // 3.0, the eighth. The shift is thus averaged over six rows, including both rows near 2.0.
        RefSettings layer;
        layer.upper = 1.0;
        layer.lower = 3.0;
        layer.pitch = 0.5;
        for (int axis : {0, 1}) {
            CInclinoCorrector corrector;
            // Only calculates the amount; the target is not changed, so both axes and the
            // displacements below start from the same readings as the reference.
            corrector.CalcShiftAmount(axis, base, target, layer.upper, layer.lower, layer.pitch, target.CoefReg);
            EXPECT_EQ(Bits(corrector.ShiftAmount), Bits(RefShift(layer, axis, refBase, refTarget))) << axis;
        }

        // The reference rows were copied from the target before this call, so RefHeni works from
        // the same corrected readings and not from results of the table.
        target.CalcHeni(base);
        RefHeni(refTarget, refBase);
        const auto shares = target.CalcDirectionShares(base);
        const auto bases = target.BaseReadings(base);
        const auto graph = target.GraphValues(base);
        const auto heni = target.Displacements(base);
        for (int r = 1; r <= target.count(); ++r) {
            const auto g = RowValues(target, r, heni[size_t(r - 1)]);
            const auto w = RowValues(refTarget.rows[size_t(r - 1)]);
            for (size_t f = 0; f < g.size(); ++f)
                ASSERT_EQ(Bits(g[f]), Bits(w[f])) << "row " << r << " value " << f;
            const auto gd = DerivedValues(bases[size_t(r - 1)], graph[size_t(r - 1)]);
            const auto wd = DerivedValues(refTarget.rows[size_t(r - 1)]);
            for (size_t f = 0; f < gd.size(); ++f)
                ASSERT_EQ(Bits(gd[f]), Bits(wd[f])) << "row " << r << " base or graph value " << f;
            const auto gs = ShareValues(shares[size_t(r - 1)]);
            const auto ws = ShareValues(refTarget.rows[size_t(r - 1)]);
            for (size_t f = 0; f < gs.size(); ++f)
                ASSERT_EQ(Bits(gs[f]), Bits(ws[f])) << "row " << r << " share " << f;
        }
    }
}
