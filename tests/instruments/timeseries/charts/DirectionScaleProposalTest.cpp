// The scale the direction figures' settings will propose: the largest
// distance of each kind's path from its start, and the interval and maximum
// made from it for the figure's height and fonts.
#include "DirectionFigureTestSupport.h"

#include "common/TypeModule.h"
#include "document/polar/PolarScale.h"
#include "instruments/timeseries/ClinoPoleModule.h"

#include <algorithm>
#include <cmath>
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

// Each step of a cumulative path, both of its changes, rounds as std::round
// does away from the halves and as the text does near them, whatever the
// size and sign: the largest distance is that of the rounded steps.
TEST_F(DirectionScaleProposalTest, CumulativeStepsRoundAsTheTextAtEverySize)
{
    const auto tenths = [](double change) {
        const double t = change * 10.0;
        if (std::abs(t) < 1e15 && std::abs(std::abs(t - std::trunc(t)) - 0.5) > 1e-6)
            return std::round(t) / 10.0;
        return TypeModule::FormatNumberOrBlank(change, MissingValue, 0, 0, 1).toDouble();
    };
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

} // namespace
