#include "instruments/inclinometer/correction/detail/CorrectionHeni.h"

#include "common/Values.h"
#include "instruments/inclinometer/correction/CInclinoCorrectionTable.h"
#include "instruments/inclinometer/correction/detail/CorrectionRowMatch.h"

#include <cmath>

namespace CorrectionHeni {

namespace {

// The bottom rows whose mean drift is taken out of the graph values lie less
// than this many metres above the deepest row.
constexpr double DriftTrendSpan = 5.0;

// Most values are far from the missing value and from overflow. Readings up
// to OrdinaryReading times coefficients up to OrdinaryCoefficient, and their
// sums and differences of a few, stay below OrdinaryValue; values up to
// OrdinaryValue summed by two or three stay finite. For such values every
// check for a missing or an overflowed value passes, so they are computed
// without them, to the same numbers.
constexpr double OrdinaryReading = 1e290;
constexpr double OrdinaryCoefficient = 1e5;
constexpr double OrdinaryValue = 1e300;

inline bool HeniPresent(double v)
{
    return v != MissingValue;
}

// Neither missing nor overflowed nor NaN, and of no more than `limit`.
inline bool HeniWithin(double v, double limit)
{
    return std::abs(v) <= limit;
}

// A result that overflowed is no value.
inline double HeniFiniteOrMissing(double value)
{
    return std::isfinite(value) ? value : MissingValue;
}

inline double HeniSumOrMissing(double a, double b)
{
    return (a == MissingValue || b == MissingValue) ? MissingValue : HeniFiniteOrMissing(a + b);
}

// One axis's displacement and the shares of its two directions.
struct HeniOfAxis {
    double heni, share0, share180;
};

// The interval values of one axis from the survey's (t) and the base's (b)
// readings; `coefficients` says whether both coefficients are present,
// `ordinary` that all are ordinary.
inline HeniOfAxis IntervalOfAxis(double t0, double t180, double b0, double b180, bool coefficients, double cT,
                                 double cB, bool ordinary)
{
    const HeniOfAxis v{(cT * t0 - cT * t180) / 2 - (cB * b0 - cB * b180) / 2, cT * t0 / 2 - cB * b0 / 2,
                       -(cT * t180 / 2 - cB * b180 / 2)};
    if (ordinary)
        return v;
    const bool pair0 = coefficients && HeniPresent(t0) && HeniPresent(b0);
    const bool pair180 = coefficients && HeniPresent(t180) && HeniPresent(b180);
    return {pair0 && pair180 ? HeniFiniteOrMissing(v.heni) : MissingValue,
            pair0 ? HeniFiniteOrMissing(v.share0) : MissingValue,
            pair180 ? HeniFiniteOrMissing(v.share180) : MissingValue};
}

// The fields of one axis: interval and cumulative values of the row, its
// graph values, the directions' interval and cumulative shares.
struct HeniAxisFields {
    double CInclinoDisplacements::*interval;
    double CInclinoDisplacements::*cumulative;
    double CInclinoDirectionValues::*graph0;
    double CInclinoDirectionValues::*graph180;
    double CInclinoDirectionShares::*interval0;
    double CInclinoDirectionShares::*interval180;
    double CInclinoDirectionShares::*cumulative0;
    double CInclinoDirectionShares::*cumulative180;
};

constexpr HeniAxisFields HeniX{&CInclinoDisplacements::KukanHeniX,     &CInclinoDisplacements::RuisekiHeniX,
                               &CInclinoDirectionValues::X0,           &CInclinoDirectionValues::X180,
                               &CInclinoDirectionShares::KukanX0,      &CInclinoDirectionShares::KukanX180,
                               &CInclinoDirectionShares::RuisekiX0,    &CInclinoDirectionShares::RuisekiX180};
constexpr HeniAxisFields HeniY{&CInclinoDisplacements::KukanHeniY,     &CInclinoDisplacements::RuisekiHeniY,
                               &CInclinoDirectionValues::Y0,           &CInclinoDirectionValues::Y180,
                               &CInclinoDirectionShares::KukanY0,      &CInclinoDirectionShares::KukanY180,
                               &CInclinoDirectionShares::RuisekiY0,    &CInclinoDirectionShares::RuisekiY180};

// Upwards from the deepest row, one axis: the cumulative values (the deepest
// row's are its interval values), then, when asked for, the graph values that
// take the drift trend of the k rows counted so far out of them
// (cumulative ∓ k·trend is the same number as cumulative + (∓1·k)·trend).
void CumulateAxis(std::span<CInclinoDisplacements> rows, std::span<CInclinoDirectionShares> shares,
                  std::span<CInclinoDirectionValues> graph, const HeniAxisFields& f, double trend)
{
    const bool hasTrend = HeniPresent(trend);
    const size_t last = rows.size() - 1;
    double c = rows[last].*f.interval, c0 = shares[last].*f.interval0, c180 = shares[last].*f.interval180;
    double k = 1;
    for (size_t i = rows.size(); i-- > 0; k += 1) {
        CInclinoDisplacements& r = rows[i];
        CInclinoDirectionShares& s = shares[i];
        if (i != last) {
            const double d = r.*f.interval, d0 = s.*f.interval0, d180 = s.*f.interval180;
            if (HeniWithin(c, OrdinaryValue) & HeniWithin(c0, OrdinaryValue) & HeniWithin(c180, OrdinaryValue)
                & HeniWithin(d, OrdinaryValue) & HeniWithin(d0, OrdinaryValue) & HeniWithin(d180, OrdinaryValue)) {
                c += d;
                c0 += d0;
                c180 += d180;
            } else if (d == MissingValue) {
                c = c0 = c180 = MissingValue;
            } else {
                c = HeniSumOrMissing(c, d);
                c0 = HeniSumOrMissing(c0, d0);
                c180 = HeniSumOrMissing(c180, d180);
            }
        }
        r.*f.cumulative = c;
        s.*f.cumulative0 = c0;
        s.*f.cumulative180 = c180;
        if (graph.empty())
            continue;
        CInclinoDirectionValues& g = graph[i];
        const double kTrend = k * trend;
        const double graph0 = c0 - kTrend, graph180 = c180 + kTrend;
        if (hasTrend & HeniWithin(kTrend, OrdinaryValue) & HeniWithin(c0, OrdinaryValue)
            & HeniWithin(c180, OrdinaryValue)) {
            g.*f.graph0 = graph0;
            g.*f.graph180 = graph180;
        } else {
            g.*f.graph0 = hasTrend && HeniPresent(c0) ? HeniFiniteOrMissing(graph0) : MissingValue;
            g.*f.graph180 = hasTrend && HeniPresent(c180) ? HeniFiniteOrMissing(graph180) : MissingValue;
        }
    }
}

} // namespace

void CalcHeni(std::span<const double> depths, std::span<const CInclinoDirectionValues> readings,
              double cT, std::span<const CInclinoDirectionValues> base, double cB, const CorrectionRowMatch& baseRows,
              std::span<CInclinoDisplacements> heni, std::span<CInclinoDirectionShares> shares,
              std::span<CInclinoDirectionValues> graph)
{
    const bool coefficients = HeniPresent(cT) && HeniPresent(cB);
    const bool ordinaryCoefficients = HeniWithin(cT, OrdinaryCoefficient) && HeniWithin(cB, OrdinaryCoefficient);
    for (size_t i = 0; i < depths.size(); ++i) {
        CInclinoDisplacements& row = heni[i];
        CInclinoDirectionShares& share = shares[i];
        const int at = baseRows.Find(static_cast<int>(i) + 1);
        if (at < 0) {
            row.KukanHeniX = share.KukanX0 = share.KukanX180 = MissingValue;
            row.KukanHeniY = share.KukanY0 = share.KukanY180 = MissingValue;
            continue;
        }
        const CInclinoDirectionValues& b = base[static_cast<size_t>(at - 1)];
        const CInclinoDirectionValues& t = readings[i];
        const double bX0 = b.X0, bX180 = b.X180, bY0 = b.Y0, bY180 = b.Y180;
        const double tX0 = t.X0, tX180 = t.X180, tY0 = t.Y0, tY180 = t.Y180;
        const bool ordinary = ordinaryCoefficients
            & HeniWithin(bX0, OrdinaryReading) & HeniWithin(bX180, OrdinaryReading)
            & HeniWithin(bY0, OrdinaryReading) & HeniWithin(bY180, OrdinaryReading)
            & HeniWithin(tX0, OrdinaryReading) & HeniWithin(tX180, OrdinaryReading)
            & HeniWithin(tY0, OrdinaryReading) & HeniWithin(tY180, OrdinaryReading);
        const HeniOfAxis x = IntervalOfAxis(tX0, tX180, bX0, bX180, coefficients, cT, cB, ordinary);
        const HeniOfAxis y = IntervalOfAxis(tY0, tY180, bY0, bY180, coefficients, cT, cB, ordinary);
        row.KukanHeniX = x.heni;
        share.KukanX0 = x.share0;
        share.KukanX180 = x.share180;
        row.KukanHeniY = y.heni;
        share.KukanY0 = y.share0;
        share.KukanY180 = y.share180;
    }

    // Mean drift of the bottom rows; missing when a share among them is.
    const size_t last = depths.size() - 1;
    const double deepest = depths[last];
    double sumX0 = 0, sumX180 = 0, sumY0 = 0, sumY180 = 0;
    int n = 0;
    for (size_t i = depths.size(); i-- > 0;) {
        if (i != last && !(deepest - depths[i] < DriftTrendSpan))
            break;
        const CInclinoDirectionShares& s = shares[i];
        sumX0 = HeniSumOrMissing(sumX0, s.KukanX0);
        sumX180 = HeniSumOrMissing(sumX180, s.KukanX180);
        sumY0 = HeniSumOrMissing(sumY0, s.KukanY0);
        sumY180 = HeniSumOrMissing(sumY180, s.KukanY180);
        ++n;
    }
    const double tX = HeniPresent(sumX0) && HeniPresent(sumX180) ? (sumX0 / n - sumX180 / n) / 2 : MissingValue;
    const double tY = HeniPresent(sumY0) && HeniPresent(sumY180) ? (sumY0 / n - sumY180 / n) / 2 : MissingValue;
    CumulateAxis(heni, shares, graph, HeniX, tX);
    CumulateAxis(heni, shares, graph, HeniY, tY);
}

} // namespace CorrectionHeni
