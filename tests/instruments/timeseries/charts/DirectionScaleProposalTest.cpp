// The scale the direction figures' settings will propose: the largest
// distance of each kind's path from its start, and the interval and maximum
// made from it for the figure's height and fonts.
#include "DirectionFigureTestSupport.h"

#include "common/TypeModule.h"
#include "document/polar/PolarScale.h"
#include "instruments/timeseries/ClinoPoleModule.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

namespace {

using DirectionScaleProposalTest = DirectionFigureTest;

TEST_F(DirectionScaleProposalTest, TheIntervalAndMaximumFromTheLargestDistance)
{
    struct Case {
        double distance, minimum, pitch, dataMax;
    };
    // H 200, T 5, K 3: the half-length is about 84.3 mm.
    const Case cases[] = {
        {std::sqrt(2.0), 0.001, 0.5, 1.5},
        {0.0, 0.1, 0.1, 0.1},
        {0.0, 0.001, 0.001, 0.001},
        {37.0, 0.1, 10.0, 40.0},
        {250000.0, 0.1, 50000.0, PolarScale::ScaleLimit},
    };
    for (const Case& c : cases) {
        const PolarScale::Proposal p = PolarScale::Propose(c.distance, 200.0, 5.0, 3.0, c.minimum);
        EXPECT_DOUBLE_EQ(p.pitch, c.pitch) << c.distance;
        EXPECT_DOUBLE_EQ(p.dataMax, c.dataMax) << c.distance;
    }
    // A figure whose fonts fill it gives the smallest interval.
    EXPECT_DOUBLE_EQ(PolarScale::Propose(5.0, 20.0, 5.0, 3.0, 0.1).pitch, 0.1);
}

TEST_F(DirectionScaleProposalTest, EachKindFollowsItsPathToTheLargestDistance)
{
    const ClinoPoleGaugeRecord& clino =
        AddClino(QStringLiteral("C-1"), {{0, 0.0, 0.0, 0.0}, {1, 1.0, 0.0, 0.0}, {2, 1.0, 1.0, 0.0}});
    EXPECT_DOUBLE_EQ(CFigClinoPoleB::LargestVariation(clino, 0, 2), std::sqrt(2.0));
    EXPECT_DOUBLE_EQ(CFigClinoPoleB::LargestVariation(clino, 2, 2), 0.0) << "one valid reading";
    EXPECT_DOUBLE_EQ(CFigClinoPoleB::LargestVariation(clino, -1, 2), 0.0);

    // Cumulative steps round to tenths; the coefficient scales them.
    const TiltGaugeRecord& still = AddTilt(QStringLiteral("T-1"), {{0, 10.0, 0.0}, {1, 10.04, 0.0}, {2, 10.08, 0.0}});
    EXPECT_DOUBLE_EQ(CFigTiltB::LargestVariation(still, 0, 2), 0.0);
    const TiltGaugeRecord& out =
        AddTilt(QStringLiteral("T-2"), {{0, 0.0, 0.0}, {1, 3.0, 4.0}, {2, 0.0, 0.0}}, 1, 2.0);
    EXPECT_DOUBLE_EQ(CFigTiltB::LargestVariation(out, 0, 2), 10.0) << "the largest, not the last";
    // Changes: every reading after the start counts, its own value the step.
    const TiltGaugeRecord& changes =
        AddTilt(QStringLiteral("T-3"), {{0, 50.0, 0.0}, {1, 3.0, 0.0}, {2, 0.0, 4.0}}, 0);
    EXPECT_DOUBLE_EQ(CFigTiltB::LargestVariation(changes, 0, 2), 5.0);

    GpsGaugeRecord& gps = AddGps(QStringLiteral("G-1"), {{0, 0.0, 0.0, 0.0}, {1, 9.0, 0.3, 0.4}}, 0, 2.0);
    EXPECT_DOUBLE_EQ(CFigGpsB::LargestVariation(gps, 1, 0, 1), 1.0) << "plane Z-Y, unrounded";
    gps.Points[1].Y = MissingValue;
    EXPECT_DOUBLE_EQ(CFigGpsB::LargestVariation(gps, 1, 0, 1), 0.0) << "a reading without its plane's values";

    // Each plane its own two values; a reading missing another one, or its
    // date, or a plane that is none, as the plane's pair says.
    GpsGaugeRecord& planes = AddGps(QStringLiteral("G-2"),
                                    {{0, 1.0, 1.0, 1.0}, {1, 4.0, 5.0, MissingValue}, {2, 1.0, MissingValue, 13.0},
                                     {3, 7.0, 9.0, 6.0}, {4, 60.0, 70.0, 80.0}});
    planes.Points[4].Date = NoDate;
    EXPECT_DOUBLE_EQ(CFigGpsB::LargestVariation(planes, 0, 0, 4), 10.0) << "X-Y: readings 1 and 3";
    EXPECT_DOUBLE_EQ(CFigGpsB::LargestVariation(planes, 1, 0, 4), std::sqrt(89.0)) << "Z-Y: reading 3 only";
    EXPECT_DOUBLE_EQ(CFigGpsB::LargestVariation(planes, 2, 0, 4), 12.0) << "X-Z: readings 2 and 3";
    EXPECT_DOUBLE_EQ(CFigGpsB::LargestVariation(planes, 2, 1, 4), std::hypot(6.0, -7.0)) << "from reading 2";
    EXPECT_DOUBLE_EQ(CFigGpsB::LargestVariation(planes, 3, 0, 4), 0.0) << "no plane";
}

TEST_F(DirectionScaleProposalTest, ACumulativeStepRoundsAsItsTextWithOneDecimal)
{
    // Steps of hundredths, halves among them, as the tables write them.
    TiltGaugeRecord& gauge = AddTilt(QStringLiteral("T-1"), {{0, 0.0, 0.0}, {1, 0.0, 0.0}});
    for (int k = -400; k <= 400; ++k) {
        const double step = 3.0 + k * 0.01;
        gauge.Points[1].TiltNS = step;
        const double text = std::abs(TypeModule::FormatNumberOrBlank(step, MissingValue, 0, 0, 1).toDouble());
        EXPECT_EQ(CFigTiltB::LargestVariation(gauge, 0, 1), text) << step;
    }
}

// A cumulative step as the tables write it: rounded as std::round does away
// from the halves, and as the text near them or from 1e15 tenths on.
double TenthsAsTheText(double change)
{
    const double t = change * 10.0;
    if (std::abs(t) < 1e15 && std::abs(std::abs(t - std::trunc(t)) - 0.5) > 1e-6)
        return std::round(t) / 10.0;
    return TypeModule::FormatNumberOrBlank(change, MissingValue, 0, 0, 1).toDouble();
}

// The largest distance of a cumulative path, one valid reading after another.
double LargestStepByStep(const TiltGaugeRecord& gauge, int32_t s, int32_t e)
{
    double a = 0.0, b = 0.0, largest = 0.0;
    const TiltObservationPoint* last = nullptr;
    for (int32_t i = s; i <= e; ++i) {
        const TiltObservationPoint& r = gauge.Points[size_t(i)];
        if (r.Date == NoDate || r.TiltNS == MissingValue || r.TiltEW == MissingValue)
            continue;
        if (last) {
            a -= gauge.Coef * TenthsAsTheText(r.TiltNS - last->TiltNS);
            b -= gauge.Coef * TenthsAsTheText(r.TiltEW - last->TiltEW);
            largest = std::max(largest, std::sqrt(a * a + b * b));
        }
        last = &r;
    }
    return std::min(largest, PolarScale::ScaleLimit);
}

// Each step of a cumulative path, both of its changes, rounds as std::round
// does away from the halves and as the text does near them, whatever the
// size and sign: the largest distance is that of the rounded steps.
TEST_F(DirectionScaleProposalTest, CumulativeStepsRoundAsTheTextAtEverySize)
{
    const auto tenths = TenthsAsTheText;
    std::vector<double> changes = {0.0,    -0.0,   0.04,   -0.04, 0.05,   -0.05,  0.0500001, 0.15,  -0.25,
                                   0.349999, 1.95, -2.45,  1e13 + 0.07, -3e13 - 0.26, 1e14 + 0.5, 9.9e13,
                                   1e15,   -2e15,  1e300,  -1e-300};
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    for (int i = 0; i < 4000; ++i)
        changes.push_back(unit(rng) * std::pow(10.0, i % 16 - 3));
    TiltGaugeRecord& gauge = AddTilt(QStringLiteral("T-1"), {{0, 0.0, 0.0}, {1, 0.0, 0.0}}, 1, 1.5);
    for (size_t i = 0; i < changes.size(); ++i) {
        const double ns = changes[i];
        const double ew = changes[(i * 7 + 3) % changes.size()];
        gauge.Points[1].TiltNS = ns;
        gauge.Points[1].TiltEW = ew;
        const double a = 1.5 * tenths(ns);
        const double b = 1.5 * tenths(ew);
        const double expected = std::min(std::sqrt(a * a + b * b), PolarScale::ScaleLimit);
        ASSERT_EQ(CFigTiltB::LargestVariation(gauge, 0, 1), expected) << ns << " " << ew;
    }

    // The same steps as one path, a reading missing now and then: the steps
    // that need their text stand among the others.
    TiltGaugeRecord& path = AddTilt(QStringLiteral("T-2"), {{0, 0.0, 0.0}}, 1, 1.5);
    path.Points.pop_back();
    path.Points.reserve(changes.size() + 2);
    const auto moderate = [](double change) { return std::abs(change) < 10.0 ? change : 0.05; };
    double ns = 0.0, ew = 0.0;
    for (size_t i = 0; i < changes.size(); ++i) {
        ns += moderate(changes[i]);
        ew -= moderate(changes[(i * 7 + 3) % changes.size()]);
        const bool missing = i % 97 == 5;
        path.Points.push_back({path.Points.back().Date + 1.0, missing ? MissingValue : ns, ew, {}});
    }
    path.Points.push_back({});
    path.PointCount = int32_t(path.Points.size()) - 1;
    double a = 0.0, b = 0.0, largest = 0.0;
    const TiltObservationPoint* last = &path.Points[0];
    for (int32_t i = 1; i < path.PointCount; ++i) {
        const TiltObservationPoint& r = path.Points[size_t(i)];
        if (r.TiltNS == MissingValue)
            continue;
        a -= 1.5 * tenths(r.TiltNS - last->TiltNS);
        b -= 1.5 * tenths(r.TiltEW - last->TiltEW);
        largest = std::max(largest, std::sqrt(a * a + b * b));
        last = &r;
    }
    EXPECT_EQ(CFigTiltB::LargestVariation(path, 0, path.PointCount - 1), std::min(largest, PolarScale::ScaleLimit));
}

// Long paths take their steps several readings at a time. Whatever stands
// at any place of such a group (a step at the edge of a half or of the size
// the text decides, a missing value or date, NaN, infinity, a zero of either
// sign), the distance is the one taken a reading at a time.
TEST_F(DirectionScaleProposalTest, LongCumulativePathsAsOneReadingAtATime)
{
    std::vector<double> edges;
    // 0.499999 tenths and 0.500001 are the edges of the half for the text.
    for (const double centre : {0.0499999, 0.0500001, 0.3499999, 0.3500001, 0.05, 1e14, 12345.6499999}) {
        for (const double sign : {1.0, -1.0}) {
            double d = sign * centre;
            for (int k = 0; k < 8; ++k)
                d = std::nextafter(d, 0.0);
            for (int k = 0; k < 17; ++k, d = std::nextafter(d, sign * 1e300))
                edges.push_back(d);
        }
    }
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    for (const double odd : {nan, inf, -inf, 0.0, -0.0, 1e-300, 2e14, -3e15, 1e300})
        edges.push_back(odd);

    constexpr int32_t Count = 26;
    std::mt19937 rng(11);
    std::normal_distribution<double> wander(0.0, 0.4);
    TiltGaugeRecord& gauge = AddTilt(QStringLiteral("T-1"), std::vector<std::tuple<double, double, double>>(Count), 1, 1.5);
    const auto fill = [&] {
        double ns = 0.0, ew = 0.0;
        for (int32_t i = 0; i < Count; ++i) {
            ns += wander(rng);
            ew += wander(rng);
            gauge.Points[size_t(i)] = {double(i), ns, ew, {}};
        }
    };
    for (int32_t at = 1; at < Count; ++at) {
        for (size_t e = 0; e < edges.size() + 3; ++e) {
            fill();
            TiltObservationPoint& r = gauge.Points[size_t(at)];
            TiltObservationPoint& before = gauge.Points[size_t(at - 1)];
            if (e == edges.size())
                r.Date = NoDate;
            else if (e == edges.size() + 1)
                r.TiltNS = MissingValue;
            else if (e == edges.size() + 2)
                r.TiltEW = MissingValue;
            else if (at % 2 == 0)
                before.TiltNS = 0.0, r.TiltNS = edges[e]; // the step is the edge itself
            else
                before.TiltEW = 0.0, r.TiltEW = edges[e];
            for (const int32_t s : {0, 1, 2}) {
                const double expected = LargestStepByStep(gauge, s, Count - 1);
                const double largest = CFigTiltB::LargestVariation(gauge, s, Count - 1);
                ASSERT_EQ(std::bit_cast<uint64_t>(largest), std::bit_cast<uint64_t>(expected))
                    << "reading " << at << ", edge " << e << ", from " << s << ": " << largest << " " << expected;
            }
        }
    }

    // A long series with all of them now and then, the missing ones in runs.
    std::vector<std::tuple<double, double, double>> readings;
    double ns = 0.0, ew = 0.0;
    std::uniform_int_distribution<size_t> pick(0, edges.size() + 2);
    for (int32_t i = 0; i < 20000; ++i) {
        ns += wander(rng);
        ew += wander(rng);
        readings.emplace_back(i, ns, ew);
    }
    TiltGaugeRecord& series = AddTilt(QStringLiteral("T-2"), readings, 1, -0.7);
    for (int32_t i = 1; i + 1 < 20000; i += 1 + int32_t(rng() % 37)) {
        const size_t e = pick(rng);
        TiltObservationPoint& r = series.Points[size_t(i)];
        if (e >= edges.size()) {
            for (int32_t k = 0; k < 1 + int32_t(rng() % 11) && i + k < 20000; ++k)
                series.Points[size_t(i + k)].TiltNS = MissingValue;
        } else if (std::isfinite(edges[e]) && std::abs(edges[e]) < 1e3) {
            series.Points[size_t(i - 1)].TiltEW = 0.0;
            r.TiltEW = edges[e];
        }
    }
    EXPECT_EQ(CFigTiltB::LargestVariation(series, 0, 19999), LargestStepByStep(series, 0, 19999));
    EXPECT_EQ(CFigTiltB::LargestVariation(series, 5, 12345), LargestStepByStep(series, 5, 12345));
}

} // namespace
