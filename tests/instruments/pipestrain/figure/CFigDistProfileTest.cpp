// The strain profiles of the pipe strain gauge figure and its whole draw pass
// as drawn on a recording screen view and on the CAD target: where each survey
// stands, which points it joins, what the reference survey gives the depth
// scale, the legend and title, and when a recording is replayed.

#include "../../../drawing/RecordingCadControl.h"
#include "ChartRecordingView.h"
#include "EmptySiteTest.h"

#include "common/Values.h"
#include "document/CacheModule.h"
#include "drawing/CadWriteSession.h"
#include "drawing/SaveDXFModule.h"
#include "drawing/TolvaOCXModule.h"
#include "instruments/inclinometer/calc/detail/DepthCalcWork.h"
#include "instruments/pipestrain/DistModule.h"
#include "instruments/pipestrain/figure/CFigDist.h"
#include "platform/PainterSurface.h"

#include <QCryptographicHash>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>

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
        UseDrawingCache = false;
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
    void DrawPass(CFigDist& f)
    {
        surface.Clear();
        f.Draw(view, graph, 1.0);
    }
    // What the whole pass, without legend and title, asks of the CAD control.
    std::shared_ptr<QStringList> CadLog(CFigDist& f)
    {
        f.KoName.clear();
        f.Title.clear();
        f.TiFont.name = QStringLiteral("なし");
        TolvaOCXModule::ResetCadPen();
        auto log = std::make_shared<QStringList>();
        const auto recording = [log](const QString&) {
            return std::unique_ptr<Brindle::_DBrindle2>(std::make_unique<RecordingCadControl>(log));
        };
        const auto draw = [&](CViewInfo& cadView) { f.Draw(cadView, graph, 1.0); };
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("p.dxf"));
        EXPECT_EQ(CadWriteSession::Write(file, CadPaper{}, 0.0, 200.0, draw, recording), CadWriteResult::Saved);
        CadControl = nullptr;
        SaveDXFModule::SetCadOrigin(0.0, 0.0);
        return log;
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

// The profile codes of each pattern, accumulation and direction, in drawing order.
TEST_F(CFigDistProfileTest, EachPatternDrawsTheProfileCodesOfItsDirections)
{
    struct Case {
        int32_t pattern;
        int16_t accum, style, xyType;
        std::vector<int16_t> codes;
    };
    const Case cases[] = {
        {0, -1, 0, 0, {3}},   {1, -1, 1, 0, {4}},    {0, -1, 2, 0, {4, 3}}, {1, -1, 2, 1, {3, 4}},
        {0, -1, 3, 0, {5}},   {1, 0, 0, 0, {0}},     {0, 0, 1, 0, {1}},     {1, 0, 2, 0, {1, 0}},
        {0, 0, 2, 1, {0, 1}}, {1, 0, 3, 0, {2}},     {2, -1, 0, 0, {9}},    {2, 0, 1, 0, {10}},
        {2, 0, 2, 0, {10, 9}}, {2, -1, 2, 1, {9, 10}}, {2, 0, 3, 0, {}},    {1, 0, 4, 0, {}},
    };
    CFigDist f;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pattern << " " << c.accum << " " << c.style << " " << c.xyType);
        f.DrawPattern = c.pattern;
        f.AccumFromBottom = c.accum;
        f.DrawStyle = c.style;
        f.XYDrawType = c.xyType;
        EXPECT_EQ(f.ProfileCodes(), c.codes);
    }
}

TEST_F(CFigDistProfileTest, TheWholePassDrawsYBeforeXOrNoneInPatternCComposite)
{
    AddGauge({{1, 100}});
    auto f = Placed();
    f->DrawStyle = 2;
    for (int16_t xyType : {0, 1}) {
        SCOPED_TRACE(xyType);
        f->XYDrawType = xyType;
        DrawPass(*f);
        const QStringList points = Points();
        const qsizetype y = points.indexOf(QStringLiteral("650 240")), x = points.indexOf(QStringLiteral("350 240"));
        ASSERT_GE(x, 0);
        ASSERT_GE(y, 0);
        EXPECT_EQ(y < x, xyType == 0) << "X is drawn last, on top, for type 0";
        EXPECT_EQ(f->LastDeepest(), 5);
    }
    f->DrawPattern = 2;
    f->DrawStyle = 3;
    DrawPass(*f);
    EXPECT_EQ(f->LastDeepest(), -100) << "no profile: the frame gets no deepest depth";
    EXPECT_FALSE(Points().contains(QStringLiteral("500 240")));
}

TEST_F(CFigDistProfileTest, TheLegendNamesTheDirectionAndTheTitleLabelsTheStrainScale)
{
    struct Case {
        int16_t layout, style;
        double moveRate;
        const char* tiFace;
        const char16_t* legend; // nullptr: the hole name alone, no direction
        const char16_t* scale;  // nullptr: no title and no arrow
    };
    const Case cases[] = {
        {1, 0, 0.01, "ＭＳ 明朝", u"Ｐ－１（Ｘ）", u"２０００μｓｔｒａｉｎ"},
        {0, 0, 0.03, "ＭＳ 明朝", nullptr, u"６６６．７μｓｔｒａｉｎ"},
        {1, 1, 0.01, "なし", u"Ｐ－１（Ｙ）", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.moveRate);
        DistModule::DistGauges.clear();
        AddGauge({{1, 100}}, c.layout);
        auto f = Placed();
        f->KoName = QStringLiteral("P-1");
        f->Title = QStringLiteral("歪");
        f->DrawStyle = c.style;
        f->MoveRate = c.moveRate;
        f->TiFont.name = QString::fromUtf8(c.tiFace);
        DrawPass(*f);
        const QString texts = Texts();
        // Texts are drawn full-width.
        if (c.legend) {
            EXPECT_TRUE(texts.contains(QString::fromUtf16(c.legend))) << texts.toStdString();
        } else {
            EXPECT_TRUE(texts.contains(QStringLiteral("Ｐ－１")) && !texts.contains(QStringLiteral("Ｐ－１（")))
                << texts.toStdString();
        }
        EXPECT_EQ(texts.contains(QStringLiteral("μｓｔｒａｉｎ")), c.scale != nullptr) << texts.toStdString();
        EXPECT_EQ(texts.contains(QStringLiteral("歪")), c.scale != nullptr);
        if (c.scale) {
            EXPECT_TRUE(texts.contains(QString::fromUtf16(c.scale))) << texts.toStdString();
        }
    }
}

// A gauge the site has lost draws the frame and title on no depth scale; the
// stored drawing depth stays for when it comes back and is saved as it was.
TEST_F(CFigDistProfileTest, AMissingGaugeDrawsTheFrameOnlyAndKeepsItsDrawingDepth)
{
    auto f = Placed();
    f->fileName = QStringLiteral("none");
    DrawPass(*f);
    EXPECT_EQ(f->DrawDepth, 20);
    EXPECT_EQ(f->LastDeepest(), -100);
    EXPECT_TRUE(Points().isEmpty() || !Points().contains(QStringLiteral("500 240")));
    EXPECT_FALSE(CadJoinSegments);
}

TEST_F(CFigDistProfileTest, AScreenRecordingIsReplayedOnlyWhileNothingItWasDrawnFromChanged)
{
    AddGauge({{1, 100}, {2, 300}});
    UseDrawingCache = true;
    auto f = Placed();
    f->DrawPattern = 0;
    DrawPass(*f);
    ASSERT_TRUE(f->DrawCache().IsCache());
    const QStringList first = Strokes();
    // Pattern A, summed from 5 m: the second survey at 22.5 mm, 5 mm out at 1 m.
    ASSERT_TRUE(first.contains(QStringLiteral("265 280 275 240")));
    DrawPass(*f);
    EXPECT_EQ(Strokes(), first) << "the replay draws what the pass drew";
    EXPECT_FALSE(CadJoinSegments) << "after a replay";
    // Each change draws anew: the readings, the period, the position, the sheet's depths.
    struct Change {
        const char* what;
        std::function<void()> make, undo;
    };
    DistGaugeRecord& record = DistModule::DistGauges[0];
    const Change changes[] = {
        {"readings", [&] { record.Surveys[1].XN.assign(5, 500); ++record.ChangeCount; },
         [&] { record.Surveys[1].XN.assign(5, 300); ++record.ChangeCount; }},
        {"period", [&] { graph.DateEnd = Day0 + 30; }, [&] { graph.DateEnd = Day0 + 60; }},
        {"position", [&] { f->SetLeft(10); }, [&] { f->SetLeft(0); }},
        {"scale", [&] { f->MoveRate = 0.02; }, [&] { f->MoveRate = 0.01; }},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        c.make();
        DrawPass(*f);
        EXPECT_NE(Strokes(), first);
        EXPECT_TRUE(f->DrawCache().IsCache());
        c.undo();
        DrawPass(*f);
        EXPECT_EQ(Strokes(), first);
    }
    EXPECT_EQ(f->DrawCache().CacheNo(), record.ChangeCount);
}

// A reading that is missing at one depth in every survey (a broken sensor)
// is followed back to the base for every survey; with the surveys' depth
// indexes and the followed readings kept over the pass, the work of a pass
// grows with surveys times rows, never with the square of the surveys.
TEST_F(CFigDistProfileTest, APassOverManySurveysWithFollowedGapsGrowsWithSurveysTimesRows)
{
    constexpr int32_t surveys = 400;
    constexpr int32_t rows = 40;
    const int32_t g = DistModule::NewDistGauge(QStringLiteral("P1"));
    DistGaugeRecord& record = DistModule::DistGauges[size_t(g)];
    record.UseFollow = true;
    for (int32_t s = 0; s < surveys; ++s) {
        DistSurvey survey;
        survey.SurveyDate = Day0 + 1 + s;
        DistModule::SizeSurveyRows(survey, rows, false);
        for (int32_t r = 0; r < rows; ++r) {
            survey.Depth[size_t(r)] = 0.5 * (r + 1);
            const bool gap = r == 7 || (s * rows + r) % 20 == 3;
            survey.XN[size_t(r)] = gap ? MissingValue : 100.0 + s;
            survey.XR[size_t(r)] = 0;
            survey.YN[size_t(r)] = r == 11 ? MissingValue : 2.0 + s;
            survey.YR[size_t(r)] = 0;
        }
        record.Surveys.push_back(std::move(survey));
    }
    record.SurveyCount = surveys;
    graph.DateEnd = Day0 + surveys + 2;
    auto f = Placed();
    for (int32_t pattern : {1, 0}) {
        f->DrawPattern = pattern;
        for (int16_t code : {0, 2, 3, 4, 5, 9, 10}) {
            SCOPED_TRACE(testing::Message() << "pattern " << pattern << " code " << code);
            const DepthCalc::Work before = DepthCalc::WorkDone;
            EXPECT_EQ(Draw(*f, code), 20);
            const DepthCalc::Work& after = DepthCalc::WorkDone;
            EXPECT_LE(after.IndexBuilds - before.IndexBuilds, surveys + 1);
            EXPECT_LE(after.StoreScans - before.StoreScans, 2 * surveys);
            EXPECT_LE(after.CarrySteps - before.CarrySteps, 2 * surveys * rows);
        }
    }
}

// Surveys whose rows do not line up with the base's (a depth within the
// tolerance, a row left out, rows shifted by an extra one on top), with
// single missing readings and one direction missing at a row: every point
// of every code and pattern, with and without followed gaps, as recorded
// from the per-row look-ups of the pass.
TEST_F(CFigDistProfileTest, SurveysWhoseRowsDoNotLineUpDrawThePointsRecordedFromThePerRowLookUps)
{
    const int32_t g = DistModule::NewDistGauge(QStringLiteral("P1"));
    DistGaugeRecord& record = DistModule::DistGauges[size_t(g)];
    record.GaugeLayout = 1;
    for (int32_t s = 0; s < 6; ++s) {
        std::vector<double> depths{1, 2, 3, 4, 5, 6};
        if (s == 2)
            depths = {1, 2.003, 3, 4, 5, 6};
        else if (s == 3)
            depths = {1, 2, 4, 5, 6};
        else if (s == 4)
            depths = {0.5, 1, 2, 3, 4, 5, 6};
        DistSurvey survey;
        survey.SurveyDate = Day0 + 1 + s;
        survey.Coefficient = 0.5 + 0.25 * s;
        DistModule::SizeSurveyRows(survey, int32_t(depths.size()), false);
        for (size_t r = 0; r < depths.size(); ++r) {
            survey.Depth[r] = depths[r];
            survey.XN[r] = (s == 1 && r == 3) || (s == 5 && r == 1) ? MissingValue : 10.0 * s + double(r);
            survey.XR[r] = 0.5 * double(r);
            survey.YN[r] = s == 4 && r == 2 ? MissingValue : 3.0 * s - double(r);
            survey.YR[r] = s == 5 && r == 4 ? MissingValue : 1.0;
        }
        record.Surveys.push_back(std::move(survey));
    }
    record.SurveyCount = int32_t(record.Surveys.size());
    graph.DateEnd = Day0 + 10;
    auto f = Placed();
    QCryptographicHash digest(QCryptographicHash::Sha256);
    for (bool follow : {false, true}) {
        record.UseFollow = follow;
        for (int32_t pattern : {1, 0}) {
            f->DrawPattern = pattern;
            for (int16_t code : {0, 1, 2, 3, 4, 5, 9, 10}) {
                EXPECT_EQ(Draw(*f, code), 6);
                const QStringList points = Points();
                EXPECT_GT(points.size(), 6) << "every survey draws";
                digest.addData(points.join(u';').toUtf8());
                digest.addData("|");
            }
        }
    }
    EXPECT_EQ(digest.result().toHex().toStdString(), "1dfedfef12efaa6e92168e0c5e7939785210c5c17240183bc9c8251d50d2af05");
}

// The deepest row standing on the figure's Bottom is not drawn, even where
// rounding of the depth scale puts it a hair above: the dotted lead-in runs
// from the Bottom to the row above it, never as a dotted polyline of one point.
TEST_F(CFigDistProfileTest, TheDeepestRowOnTheBottomIsNotDrawnWhateverTheRounding)
{
    AddGauge({{1, 100}});
    auto f = Placed();
    // Top 64.4, depth 0 at 44.4, 16 mm a metre: 5 m falls on the Bottom, 7E-15 above it.
    f->SetBottom(-35.6);
    f->DrawDepth = 5;
    ASSERT_GT(f->Top() - f->SiHeight - 5 * ((f->Height() - f->SiHeight) / 5), f->Bottom());
    const std::shared_ptr<QStringList> log = CadLog(*f);
    // Each line shape as its line type followed by its points.
    QStringList shapes;
    QString lineType;
    for (const QString& line : *log) {
        if (line.startsWith(QStringLiteral("SetPropLineType ")))
            lineType = line.mid(16);
        else if (line == QLatin1String("CreateLine"))
            shapes << lineType;
        else if (line.startsWith(QStringLiteral("AddPoint ")) && !shapes.isEmpty())
            shapes.last() += QLatin1Char(',') + line.mid(9);
    }
    // The survey at the origin (50 mm): dotted from the Bottom (164.4) to 4 m, then 4 m up to 1 m.
    EXPECT_TRUE(shapes.contains(QStringLiteral("105,50 164.4,50 180.4"))) << shapes.join(u'|').toStdString();
    EXPECT_TRUE(shapes.contains(QStringLiteral("9,50 180.4,50 196.4,50 212.4,50 228.4")));
    for (const QString& shape : shapes) {
        const QStringList points = shape.split(u',').mid(1);
        EXPECT_TRUE(points.size() >= 2 && points.count(points.first()) < points.size()) << shape.toStdString();
    }
}

// On the CAD target each survey's profile is one polyline, and the joining of
// segments ends with the pass.
TEST_F(CFigDistProfileTest, OnTheCadTargetEachSurveyIsOnePolyline)
{
    AddGauge({{1, 100}, {2, 300}, {3, 500}});
    auto f = Placed();
    const std::shared_ptr<QStringList> log = CadLog(*f);
    EXPECT_FALSE(CadJoinSegments);
    // The profile of the third survey: its six points (the Bottom and 5 to 1 m) in one shape.
    int longest = 0, points = 0;
    for (const QString& line : *log) {
        if (line.startsWith(QStringLiteral("AddPoint")))
            ++points;
        else if (line.startsWith(QStringLiteral("CreateLine"))) {
            longest = std::max(longest, points);
            points = 0;
        }
    }
    EXPECT_GE(longest, 5) << log->join(QLatin1Char('\n')).toStdString();
}

} // namespace

namespace {

// Pictures of the three patterns in X, Y, both and composite on a screen
// image, for looking at; each must have drawn more than its frame's corners.
TEST_F(CFigDistProfileTest, PicturesOfPatternsABAndCInEachDirection)
{
    AddGauge({{1, 100}, {10, 140, 0, 2}, {20, 180}, {30, 260}}, 2);
    const QString names[] = {QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("XY"), QStringLiteral("Composite")};
    for (int16_t pattern = 0; pattern < 3; ++pattern) {
        for (int16_t style = 0; style < 4; ++style) {
            if (pattern == 2 && style == 3)
                continue; // pattern C has no composite
            SCOPED_TRACE(QStringLiteral("pattern %1 style %2").arg(pattern).arg(style).toStdString());
            auto f = Placed();
            f->DrawPattern = pattern;
            f->DrawStyle = style;
            f->KoName = QStringLiteral("P-1");
            f->MoveRate = pattern == 0 ? 2 : 5;
            QImage image(1000, 1000, QImage::Format_RGB32);
            image.fill(Qt::white);
            {
                PainterSurface painter(image);
                view.SetHdc(&painter);
                f->Draw(view, graph, 1.0);
            }
            view.SetHdc(&surface);
            int dark = 0;
            for (int y = 0; y < image.height(); y += 2)
                for (int x = 0; x < image.width(); x += 2)
                    dark += qGray(image.pixel(x, y)) < 128;
            EXPECT_GT(dark, 200);
            const QString file = QStringLiteral("/CFigDistPattern%1%2.png").arg(QChar(u'A' + pattern)).arg(names[style]);
            EXPECT_TRUE(image.save(QDir::currentPath() + file));
        }
    }
}

} // namespace
