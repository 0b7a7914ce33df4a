// The strain profiles of the pipe strain gauge figure as drawn on a recording
// screen view: where each survey stands, which points it joins, and what the
// reference survey gives the depth scale.

#include "ChartRecordingView.h"
#include "EmptySiteTest.h"

#include "common/Values.h"
#include "instruments/pipestrain/DistModule.h"
#include "instruments/pipestrain/figure/CFigDist.h"

#include <cmath>
#include <limits>

namespace {

// One survey of a gauge: rows at 1 to 5 m, strain X = xn / 2 with XR 0, Y = 1.
struct Reading {
    double day;
    double xn;      // XN at every row
    double xr = 0;  // XR at every row
    int missingRow = -1; // the row whose XN is missing
};

class CFigDistProfileTest : public EmptySiteTest, protected ChartRecordingView {
protected:
    void SetUp() override
    {
        EmptySiteTest::SetUp();
        DistModule::DistGauges.clear();
        SetUpView();
    }
    void TearDown() override
    {
        TearDownView();
        DistModule::DistGauges.clear();
        EmptySiteTest::TearDown();
    }

    static int32_t AddGauge(const std::vector<Reading>& readings, int16_t layout = 1)
    {
        const int32_t g = DistModule::NewDistGauge(QStringLiteral("P1"));
        DistGaugeRecord& record = DistModule::DistGauges[size_t(g)];
        record.GaugeLayout = layout;
        for (const Reading& r : readings) {
            DistSurvey s;
            s.SurveyDate = Day0 + r.day;
            DistModule::SizeSurveyRows(s, 5, false);
            for (int row = 0; row < 5; ++row) {
                s.Depth[size_t(row)] = row + 1;
                s.XN[size_t(row)] = row == r.missingRow ? MissingValue : r.xn;
                s.XR[size_t(row)] = r.xr;
                s.YN[size_t(row)] = 2;
                s.YR[size_t(row)] = 0;
            }
            record.Surveys.push_back(s);
        }
        record.SurveyCount = int32_t(record.Surveys.size());
        return g;
    }
    // Plot 20..80 mm; depth 0 at -20 mm, k = 4: depth d at pixel row 200 + 40 d.
    std::unique_ptr<CFigDist> Placed()
    {
        auto f = std::make_unique<CFigDist>();
        PlaceInView(*f);
        f->fileName = QStringLiteral("P1");
        f->DrawDepth = 20;
        f->DrawPattern = 1;
        f->ShowDate = 0;
        f->ListDateStandard.Add(Day0 + 1);
        return f;
    }
    double Draw(CFigDist& f, int16_t code)
    {
        surface.Clear();
        return f.DrawProfileLines(view, graph, 1.0, 20, 80, 4, 0, code);
    }
    // The points joined, as "x y" in pixels, in drawing order.
    QStringList Points() const
    {
        QStringList points;
        for (const SurfaceCall& call : surface.Calls())
            if ((call.name == QLatin1String("MoveTo") || call.name == QLatin1String("LineTo")) && call.args.size() == 2)
                points << QStringLiteral("%1 %2").arg(call.args[0]).arg(call.args[1]);
        return points;
    }
};

TEST_F(CFigDistProfileTest, ASurveyThatIsItsOwnBaseGivesZeroAtEveryDepthForEveryCode)
{
    AddGauge({{1, 100}});
    auto f = Placed();
    for (int16_t code : {0, 1, 2, 3, 4, 5, 9, 10}) {
        SCOPED_TRACE(code);
        EXPECT_EQ(Draw(*f, code), 5) << "the deepest measured depth";
        // From the Bottom, dotted, to 5 m, then straight up to 1 m at the origin.
        const QStringList points = Points();
        ASSERT_FALSE(points.isEmpty());
        EXPECT_EQ(points.first(), QStringLiteral("500 1000"));
        EXPECT_EQ(points.last(), QStringLiteral("500 240"));
        for (const QString& p : points)
            EXPECT_TRUE(p.startsWith(QStringLiteral("500 "))) << p.toStdString();
    }
}

TEST_F(CFigDistProfileTest, AMissingReadingIsSkippedAndItsNeighboursJoined)
{
    // Base strain 50, the survey 150 (x + 1 mm) with XN missing at 3 m.
    AddGauge({{1, 100}, {2, 300, 0, 2}});
    auto f = Placed();
    f->LstDateUndraw.Add(Day0 + 1);
    Draw(*f, 0);
    const QStringList points = Points();
    EXPECT_TRUE(points.contains(QStringLiteral("510 360")));
    EXPECT_TRUE(points.contains(QStringLiteral("510 280")));
    EXPECT_FALSE(points.contains(QStringLiteral("510 320"))) << "no point at 3 m";
    EXPECT_TRUE(Strokes().contains(QStringLiteral("510 360 510 280"))) << "4 m joined straight to 2 m";
}

TEST_F(CFigDistProfileTest, WithUseFollowTheSumsAboveAGapTakeTheEarlierReadingButTheGapIsNotDrawn)
{
    // Base: XN 100, XR 0 (strain 50). Survey: XN 400, XR 100 (150, a change of 100), XN missing at 3 m.
    AddGauge({{1, 100}, {2, 400, 100, 2}});
    auto f = Placed();
    f->LstDateUndraw.Add(Day0 + 1);
    DistModule::DistGauges[0].UseFollow = false;
    Draw(*f, 3);
    // Summed from 5 m: 100, 200, (nothing), 300 at 2 m, 400 at 1 m.
    EXPECT_TRUE(Points().contains(QStringLiteral("530 280"))) << Points().join(u',').toStdString();
    DistModule::DistGauges[0].UseFollow = true;
    Draw(*f, 3);
    // At 3 m the base's XN 100 with the survey's XR 100: strain 0, a change of -50.
    const QStringList points = Points();
    EXPECT_TRUE(points.contains(QStringLiteral("525 280"))) << points.join(u',').toStdString();
    EXPECT_FALSE(points.contains(QStringLiteral("515 320"))) << "the gap itself is not drawn";
    EXPECT_FALSE(points.contains(QStringLiteral("520 320")));
}

TEST_F(CFigDistProfileTest, PatternAPlacesDaySurveysMidDayAndLeavesOutOneOnThePeriodsStart)
{
    AddGauge({{0, 100}, {10, 100}});
    auto f = Placed();
    f->DrawPattern = 0;
    f->ListDateStandard.Reset();
    f->ListDateStandard.Add(Day0);
    Draw(*f, 0);
    // 1 mm a day from 20 mm: day 10 at 30.5 mm; the survey at the start is not drawn.
    const QStringList points = Points();
    EXPECT_EQ(points.first(), QStringLiteral("305 1000"));
    for (const QString& p : points)
        EXPECT_TRUE(p.startsWith(QStringLiteral("305 "))) << p.toStdString();
}

TEST_F(CFigDistProfileTest, PatternBWithBothDirectionsHangsXAndYFromTheQuartersEachWithItsDate)
{
    AddGauge({{1, 100}, {2, 300}});
    auto f = Placed();
    f->DrawStyle = 2;
    f->ShowDate = -1;
    Draw(*f, 0);
    EXPECT_TRUE(Points().contains(QStringLiteral("350 1000")));
    EXPECT_EQ(Texts().count(QStringLiteral("24/04/03")), 1);
    Draw(*f, 1);
    EXPECT_TRUE(Points().contains(QStringLiteral("650 1000")));
    EXPECT_EQ(Texts().count(QStringLiteral("24/04/03")), 1);
}

TEST_F(CFigDistProfileTest, NoReferenceSurveyNoRowsOrAnEmptyPeriodDrawNothing)
{
    AddGauge({{1, 100}}, 0);
    auto f = Placed();
    EXPECT_EQ(Draw(*f, 0), 5) << "a one-direction gauge needs no Y strain";
    f->ListDateStandard.Reset();
    f->ListDateStandard.Add(Day0 + 7);
    EXPECT_EQ(Draw(*f, 0), -100);
    EXPECT_TRUE(Points().isEmpty());
    f->ListDateStandard.Reset();
    EXPECT_EQ(Draw(*f, 0), -100);
    f->ListDateStandard.Add(Day0 + 1);
    graph.DateEnd = graph.DateStart;
    EXPECT_EQ(Draw(*f, 0), -100);
    EXPECT_TRUE(Points().isEmpty());
    graph.DateEnd = graph.DateStart + 0.4 / 86400;
    f->DrawPattern = 0;
    EXPECT_EQ(Draw(*f, 0), -100) << "a period under one second has no time axis";
    graph.DateEnd = graph.DateStart + 60;
    DistModule::SizeSurveyRows(DistModule::DistGauges[0].Surveys[0], 0, false);
    f->DrawPattern = 1;
    EXPECT_EQ(Draw(*f, 0), -100);
    EXPECT_TRUE(Points().isEmpty());
}

// A stored scale of 0 puts every point on the origin; one that is not a
// number or endless draws no more than a sound one.
TEST_F(CFigDistProfileTest, AStrainScaleOfZeroOrNotANumberDrawsNoMoreThanASoundOne)
{
    AddGauge({{1, 100}, {2, 300}});
    auto f = Placed();
    Draw(*f, 0);
    const size_t sound = surface.Calls().size();
    f->MoveRate = 0;
    Draw(*f, 0);
    for (const QString& p : Points())
        EXPECT_TRUE(p.startsWith(QStringLiteral("500 "))) << p.toStdString();
    const double endless = std::numeric_limits<double>::infinity();
    for (double rate : {std::numeric_limits<double>::quiet_NaN(), endless, -endless, 1e300}) {
        f->MoveRate = rate;
        EXPECT_EQ(Draw(*f, 0), 5);
        EXPECT_LE(surface.Calls().size(), sound) << rate;
    }
}

} // namespace
