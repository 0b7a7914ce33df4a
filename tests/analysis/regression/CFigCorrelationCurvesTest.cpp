#include "ChartRecordingView.h"
#include "IndependentReaders.h"
#include "RegressionSite.h"

#include "analysis/regression/figure/CFigCorrelation.h"
#include "analysis/regression/figure/detail/CorrelationCurvePoints.h"
#include "document/CDrawCache.h"
#include "drawing/CadWriteSession.h"
#include "drawing/TolvaOCXModule.h"
#include "drawing/ZColor_.h"
#include "platform/PainterSurface.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineF>
#include <QPointF>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <random>

// The measured and analysed curves of the regression figure, drawn straight
// through DrawCurve on a plot of 1 mm a day from Day(0) (x 20 to 80 mm) and
// 5 mm a unit with the zero line at y -50 mm.
namespace CFigCorrelationCurvesTests {

using namespace RegressionSite;

constexpr double XStart = 20.0;
constexpr double ZeroY = -50.0;
constexpr double YScale = 5.0;

// What a pass recorded: marks, the unclipped segments and the texts, in paper mm.
struct Recorded {
    std::vector<QPointF> marks;
    std::vector<QLineF> lines;
    std::vector<CDrawCacheText> texts;
};

Recorded Read(const CDrawCache& cache)
{
    constexpr int16_t LineInBox = 9, MarkInBox = 13;
    Recorded r;
    const auto& e = cache.Entries();
    for (size_t i = 0; i < e.size(); ++i) {
        if (e[i].cmd == MarkInBox)
            r.marks.emplace_back(e[i].x, e[i].y);
        else if (e[i].cmd == LineInBox && i + 1 < e.size())
            r.lines.emplace_back(e[i].x, e[i].y, e[i + 1].x, e[i + 1].y), ++i;
    }
    if (cache.Texts())
        r.texts = *cache.Texts();
    return r;
}

class CFigCorrelationCurvesTest : public RegressionFixture, public ChartRecordingView {
protected:
    void SetUp() override
    {
        RegressionFixture::SetUp();
        SetUpView();
        graph.DateStart = Day(0);
        graph.DateEnd = Day(60);
        figure.SetLMark(CFigCorrelation::MeasuredSlot, 1);
        figure.SetLMark(CFigCorrelation::AnalysedSlot, 1);
        figure.DeFont.Size = 3.0;
    }
    void TearDown() override
    {
        TearDownView();
        RegressionFixture::TearDown();
    }

    TimeChartPlot Plot() const
    {
        TimeChartPlot plot;
        plot.xl = XStart;
        plot.xr = 80.0;
        plot.bottom = -100.0;
        plot.top = 0.0;
        plot.dateStart = graph.DateStart;
        plot.dateEnd = graph.DateEnd;
        plot.yMin = -10.0;
        plot.yMax = 10.0;
        plot.viewLow = -100.0;
        plot.viewHigh = 0.0;
        return plot;
    }

    // One curve drawn on the recording surface and into a recording.
    Recorded Draw(bool analysed)
    {
        CDrawCache cache;
        cache.CacheStart(100, 1);
        figure.DrawCurve(analysed, view, graph, 1.0, Plot(), &cache);
        return Read(cache);
    }

    // The centres of the circle marks on the surface, paper mm.
    std::vector<QPointF> SurfaceMarks() const
    {
        std::vector<QPointF> marks;
        for (const SurfaceCall& call : surface.Calls())
            if (call.name == QLatin1String("Ellipse"))
                marks.emplace_back((call.args[0] + call.args[2]) / 20.0, -(call.args[1] + call.args[3]) / 20.0);
        return marks;
    }

    void Target(int16_t kind, const QString& name)
    {
        figure.ARWSystemData = Regression(WaterLevelKind, QStringLiteral("B"), kind, name, 30);
    }

    // The drawn values of the marks, read back through the plot's scale.
    static std::vector<double> ValuesOf(const std::vector<QPointF>& marks)
    {
        std::vector<double> values;
        for (const QPointF& m : marks)
            values.push_back(std::round((m.y() - ZeroY) / YScale * 1e9) / 1e9);
        return values;
    }

    CFigCorrelation figure;
};

std::vector<ObservationPoint> PointsOf(const std::vector<std::pair<double, double>>& readings)
{
    std::vector<ObservationPoint> points;
    for (const auto& [date, value] : readings)
        points.push_back({date, value, QString()});
    points.emplace_back();
    return points;
}

TEST_F(CFigCorrelationCurvesTest, MeasuredReadingsStandAtMidDayDailyAndOnTheHourHourly)
{
    struct Case {
        int16_t dateSpan;
        int16_t pipeType;
        std::vector<double> marksX;
        double level; // the drawn level of the 2.5 m reading
    };
    const Case cases[] = {
        {0, 1, {20.5, 21.5}, 3.0},
        {0, 0, {20.5, 21.5}, 2.5},
        // Hourly the reading on the period's start lies on xStart: no first
        // point there, but the next reading is joined to it.
        {1, 1, {21.0}, 3.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dateSpan * 10 + c.pipeType);
        surface.Clear();
        const QString name = QStringLiteral("W%1%2").arg(c.dateSpan).arg(c.pipeType);
        WaterGaugeRecord& w = AddWater(name, {{Day(0), 1.0}, {Day(1), 2.5}});
        w.PipeType = c.pipeType;
        w.Header.PipeHeight = 0.5;
        Target(WaterLevelKind, name);
        figure.ARWSystemData.dateSpan = c.dateSpan;
        const Recorded r = Draw(false);
        const std::vector<QPointF> marks = SurfaceMarks();
        ASSERT_EQ(marks.size(), c.marksX.size());
        for (size_t i = 0; i < marks.size(); ++i)
            EXPECT_NEAR(marks[i].x(), c.marksX[i], 0.11) << i;
        // Downward: the level lies below the zero line by its value.
        EXPECT_NEAR(marks.back().y(), ZeroY - c.level * YScale, 0.11);
        ASSERT_EQ(r.lines.size(), 1u);
        EXPECT_NEAR(r.lines[0].x1(), c.marksX.size() == 2 ? 20.5 : 20.0, 1e-9);
        EXPECT_DOUBLE_EQ(r.lines[0].y2(), ZeroY - c.level * YScale);
    }
}

TEST_F(CFigCorrelationCurvesTest, AMissingReadingIsJoinedOverOrBreaksTheLineByTheGapRule)
{
    OtherGaugeRecord& o = AddOther(QStringLiteral("O"), {});
    o.Points = PointsOf({{Day(2), 1.0}, {Day(3), MissingValue}, {NoDate, 4.0}, {Day(4), 2.0}});
    o.PointCount = 4;
    o.Coef = 2.0; // the curve draws the readings as regressed: times 2
    Target(OtherSeriesKind, QStringLiteral("O"));
    for (int16_t type : {0, 1}) {
        SCOPED_TRACE(type);
        figure.LineKessokuType = type;
        const Recorded r = Draw(false);
        EXPECT_EQ(ValuesOf(r.marks), (std::vector<double>{2.0, 4.0}));
        if (type == 0) {
            ASSERT_EQ(r.lines.size(), 1u);
            EXPECT_EQ(r.lines[0], QLineF(22.5, ZeroY + 10.0, 24.5, ZeroY + 20.0));
        } else {
            EXPECT_TRUE(r.lines.empty());
        }
    }
}

TEST_F(CFigCorrelationCurvesTest, TiltAndExtensionAreDrawnFromTheBaseReading)
{
    struct Case {
        const char* what;
        int16_t kind, valueMode, component;
        double coef;
        std::vector<Tilt> tilts;        // tiltmeter readings
        std::vector<double> expansions; // extensometer readings from Day(0)
        std::vector<double> drawn;      // the marks' values
        double time = 0;                // the extensometer readings' time of day
    };
    const Case cases[] = {
        {"composite of cumulative readings", GroundTiltKind, 1, 0, 1.0,
         {{Day(0), 10, 20}, {Day(1), 13, 24}}, {}, {0, 5}},
        {"N-S of cumulative readings, coefficient 2", GroundTiltKind, 1, 1, 2.0,
         {{Day(0), 10, 20}, {Day(1), 13, 24}}, {}, {0, 6}},
        {"N-S of differences", GroundTiltKind, 0, 1, 1.0,
         {{Day(0), 1, 7}, {Day(1), 2, 7}, {Day(2), 3, 7}}, {}, {0, 2, 5}},
        {"composite of differences", GroundTiltKind, 0, 0, 1.0,
         {{Day(0), 3, 4}, {Day(1), 3, 4}}, {}, {0, 5}},
        // No mark at the base; the line starts there on the zero line.
        {"cumulative extension", GroundExpandKind, 1, 0, 1.0, {}, {5, 7, 8}, {2, 3}},
        // The base reading's own mark sits on the zero line.
        {"extension differences", GroundExpandKind, 0, 0, 1.0, {}, {1, 2, 3}, {0, 2, 5}},
        // Readings at 09:00 against whole-day steps from midnight: no base
        // date; the components as stored times the coefficient, the
        // composite from the first stored reading.
        {"N-S without a base date", GroundTiltKind, 1, 1, 0.5,
         {{Day(0) + 0.375, 10, 20}, {Day(1) + 0.375, 13, 24}}, {}, {5, 6.5}},
        {"composite without a base date", GroundTiltKind, 1, 0, 1.0,
         {{Day(0) + 0.375, 10, 20}, {Day(1) + 0.375, 13, 24}}, {}, {0, 5}},
        // Differences without a base date are summed from the first stored
        // reading, whose own difference adds nothing; cumulative readings
        // stand as stored.
        {"extension differences without a base date", GroundExpandKind, 0, 0, 1.0, {}, {0.96, 2, 3}, {0, 2, 5}, 0.375},
        {"cumulative extension without a base date", GroundExpandKind, 1, 0, 1.0, {}, {5, 7, 8}, {5, 7, 8}, 0.375},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString name = QStringLiteral("T%1").arg(++n);
        if (c.kind == GroundTiltKind) {
            AddTilt(name, c.valueMode, c.coef, c.tilts);
        } else {
            std::vector<Reading> readings;
            for (size_t i = 0; i < c.expansions.size(); ++i)
                readings.push_back({Day(int(i)) + c.time, c.expansions[i]});
            AddExpandMode(name, c.valueMode, readings);
        }
        Target(c.kind, name);
        figure.ARWSystemData.TiltAnaTarget = c.component;
        // None of these readings is missing: breaking the line at gaps
        // changes nothing, also not at the extensometer's base.
        figure.LineKessokuType = 1;
        const Recorded broken = Draw(false);
        figure.LineKessokuType = 0;
        const Recorded r = Draw(false);
        EXPECT_EQ(broken.lines, r.lines);
        EXPECT_EQ(ValuesOf(r.marks), c.drawn);
        ASSERT_FALSE(r.lines.empty());
        // Every curve starts at its first reading (the extensometer's at its
        // base date), on the zero line where that is the base.
        const double first = c.kind == GroundTiltKind ? c.tilts[0].date : Day(0) + c.time;
        const double start = c.kind == GroundTiltKind || c.time != 0 ? c.drawn[0] : 0.0;
        EXPECT_EQ(r.lines[0].p1(), QPointF(XStart + first - Day(0) + 0.5, ZeroY + start * YScale));
    }
}

TEST_F(CFigCorrelationCurvesTest, TheEndLabelFollowsTheCurveOrMovesInAtTheBandsEnd)
{
    struct Case {
        double legend;
        int lastDay;
        bool label;
        double x, y; // centre, mm
    };
    const double w = 3.0 * 6; // five characters and half a character either side
    const Case cases[] = {
        {20.0, 10, false, 0, 0},
        // Half a character right of the curve's end, on its last y.
        {0.0, 10, true, 30.5 + w / 2, ZeroY + 5.0},
        // Near the end: right-aligned at xEnd and raised half a character.
        {0.0, 55, true, 80.0 - w / 2, ZeroY + 5.0 + 1.5},
        // Beyond the band: at the y where the curve leaves it.
        {0.0, 70, true, 80.0 - w / 2, ZeroY + 5.0 + 1.5},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lastDay);
        surface.Clear();
        graph.SetWidthLegend(c.legend);
        const QString gauge = QStringLiteral("地下水位") + QString::number(++n);
        AddOther(gauge, {{Day(1), 1.0}, {Day(c.lastDay), 1.0}});
        Target(OtherSeriesKind, gauge);
        const Recorded r = Draw(false);
        ASSERT_EQ(r.texts.size(), c.label ? 1u : 0u);
        EXPECT_EQ(Texts().contains(QStringLiteral("地下水位")), c.label);
        if (!c.label)
            continue;
        EXPECT_EQ(r.texts[0].Text, gauge);
        EXPECT_NEAR(r.texts[0].X, c.x, 1e-9);
        EXPECT_NEAR(r.texts[0].Y, c.y, 1e-9);
    }

    // A single reading draws its mark and no label.
    AddOther(QStringLiteral("S"), {{Day(5), 1.0}});
    Target(OtherSeriesKind, QStringLiteral("S"));
    const Recorded single = Draw(false);
    EXPECT_EQ(single.marks.size(), 1u);
    EXPECT_TRUE(single.texts.empty());
}

TEST_F(CFigCorrelationCurvesTest, AWeatherTargetIsTheGaugeOfItsOwnKind)
{
    // A rain gauge and a thermometer of one name: the temperature target
    // draws the thermometer, the instrument its regression samples.
    AddWeather(KindRain, QStringLiteral("G"), 0, {{Day(1), 1.0}, {Day(2), 1.0}});
    AddWeather(KindTemperat, QStringLiteral("G"), 0, {{Day(1), 7.0}, {Day(2), 8.0}});
    Target(TemperatureKind, QStringLiteral("G"));
    EXPECT_EQ(ValuesOf(Draw(false).marks), (std::vector<double>{7.0, 8.0}));
}

TEST_F(CFigCorrelationCurvesTest, AnUnknownTargetDrawsNothing)
{
    Target(WaterLevelKind, QStringLiteral("nowhere"));
    for (bool analysed : {false, true}) {
        Draw(analysed);
        EXPECT_TRUE(surface.Calls().empty()) << analysed;
    }
}

// Through the drawing pass the automatic range is taken over the values the
// measured curve draws: the level offset added, the other series as stored.
// The deepest level then lies on the frame's bottom.
TEST_F(CFigCorrelationCurvesTest, ThroughTheDrawingPassTheRangeFitsTheDrawnReadings)
{
    struct Case {
        int16_t kind;
        std::vector<double> readings;
        double lowest; // y of the lowest mark, mm (water levels: the frame's bottom)
    };
    const Case cases[] = {
        {WaterLevelKind, {1.5, 2.5, 3.5}, -100.0},
        {OtherSeriesKind, {1.0, 2.0, 3.0}, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        ClearTables();
        OpenGenba = GenbaRecord{};
        std::vector<double> loads;
        for (size_t i = 0; i < c.readings.size(); ++i)
            loads.push_back(double(i + 1));
        AddAnchor(QStringLiteral("L"), Daily(loads));
        if (c.kind == WaterLevelKind) {
            WaterGaugeRecord& w = AddWater(QStringLiteral("T"), Daily(c.readings));
            w.PipeType = 1;
            w.Header.PipeHeight = 0.5;
        } else {
            AddOther(QStringLiteral("T"), Daily(c.readings)).Coef = 2.0;
        }
        CFigCorrelation drawn;
        PlaceInView(drawn);
        drawn.ARWSystemData = Regression(AnchorLoadKind, QStringLiteral("L"), c.kind, QStringLiteral("T"), 2);
        drawn.SetLMark(CFigCorrelation::MeasuredSlot, 1);
        drawn.SetLDraw(CFigCorrelation::AnalysedSlot, false);
        surface.Clear();
        drawn.Draw(view, graph, 1.0);
        // The curve's marks, not the legend's sample.
        std::vector<QPointF> marks;
        for (const QPointF& m : SurfaceMarks())
            if (m.x() < 80.0)
                marks.push_back(m);
        ASSERT_EQ(marks.size(), c.readings.size());
        double low = 0.0, high = -200.0;
        for (const QPointF& m : marks)
            low = std::min(low, m.y()), high = std::max(high, m.y());
        if (c.kind == WaterLevelKind)
            EXPECT_NEAR(low, c.lowest, 0.11) << drawn.DataYMin << " " << drawn.DataYMax;
        // The readings 1 to 3 times the coefficient 2, padded alike both
        // ways, stand in the frame's middle: curve and range scale alike.
        if (c.kind == OtherSeriesKind)
            EXPECT_NEAR((low + high) / 2, -50.0, 0.11) << drawn.DataYMin << " " << drawn.DataYMax;
    }
}

// A regression of the anchor load A on the water level B read every day of
// Day(0) to Day(59), the load on the days `loadDays` says.
class CFigCorrelationAnalysedTest : public CFigCorrelationCurvesTest {
protected:
    void Fit(int16_t kind, const std::vector<int>& days, int sampleTo, int anaFrom, int anaTo)
    {
        std::vector<Reading> base, target;
        for (int day = 0; day < 60; ++day)
            base.push_back({Day(day), 1.0 + 0.1 * day + 0.05 * (day % 3)});
        for (int day : days)
            target.push_back({Day(day), 0.5 + 0.3 * base[size_t(day)].value + 0.01 * (day % 4)});
        AddWater(QStringLiteral("B"), base);
        if (kind == AnchorLoadKind)
            AddAnchor(QStringLiteral("A"), target);
        else
            AddExpandMode(QStringLiteral("A"), 1, target);
        figure.ARWSystemData = Regression(WaterLevelKind, QStringLiteral("B"), kind, QStringLiteral("A"), sampleTo);
        figure.ARWSystemData.DateAnaStart = Day(anaFrom);
        figure.ARWSystemData.DateAnaEnd = Day(anaTo);
        ASSERT_TRUE(figure.RunRegression()) << figure.ARWSystemData.CorrelationErrorText().toStdString();
    }

    // The two text lines as the figure's regression words them.
    QStringList ResultLines() const
    {
        QString base, formula, explanation;
        figure.ARWSystemData.ShowCalcBaseSettingCorrelation(base);
        figure.ARWSystemData.ShowCalcResultCorrelationNew(formula, explanation, QString());
        return {base, formula + u' ' + explanation};
    }
};

TEST_F(CFigCorrelationAnalysedTest, MeasuredDaysOnlyOrEveryStepAndTheTextLinesEitherWay)
{
    // Fitted on Day(0) to Day(30); the analysis period holds no load reading.
    std::vector<int> days;
    for (int d = 0; d <= 30; d += 2)
        days.push_back(d);
    Fit(AnchorLoadKind, days, 30, 40, 50);
    graph.SetWidthLegend(0.0);
    const QStringList lines = ResultLines();
    ASSERT_FALSE(lines[0].trimmed().isEmpty());
    ASSERT_FALSE(lines[1].trimmed().isEmpty());
    for (int16_t draw : {0, 1}) {
        SCOPED_TRACE(draw);
        figure.ARWSystemData.AnalyzeDraw = draw;
        const Recorded r = Draw(true);
        EXPECT_EQ(r.marks.size(), draw == 0 ? 0u : 11u);
        EXPECT_EQ(r.lines.size(), draw == 0 ? 0u : 10u);
        // The texts: both lines, then the end label of a curve that has lines.
        ASSERT_EQ(r.texts.size(), draw == 0 ? 2u : 3u);
        const double h = 0.75 * 3.0;
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(r.texts[size_t(i)].Text, lines[i]);
            EXPECT_NEAR(r.texts[size_t(i)].X, XStart + 10 + h * (lines[i].size() + 1) / 2, 1e-9);
            EXPECT_NEAR(r.texts[size_t(i)].Y, -4.0 - i * (h + 1), 1e-9);
            EXPECT_NEAR(r.texts[size_t(i)].Size, h, 1e-12);
        }
        if (draw == 1) {
            EXPECT_NEAR(r.marks.front().x(), XStart + 40.5, 1e-9);
            EXPECT_EQ(r.texts[2].Text, QStringLiteral("解析値"));
        }
    }
}

TEST_F(CFigCorrelationAnalysedTest, TheExtensionsAnalysedLabelKeepsClearOfTheMeasuredCurve)
{
    std::vector<int> days;
    for (int d = 0; d <= 20; ++d)
        days.push_back(d);
    Fit(GroundExpandKind, days, 20, 0, 20);
    graph.SetWidthLegend(0.0);
    const ARWRunContext& run = figure.LastRun();
    double measured = 0, last = 0;
    for (size_t i = 0; i < run.ARWDates.size(); ++i) {
        if (run.ARWMeasuredValues[i] == MissingValue || run.ARWAccumulatedValues[i] == MissingValue)
            continue;
        measured += run.ARWMeasuredValues[i];
        last = run.ARWAccumulatedValues[i];
    }
    ASSERT_NE(measured, last);
    const Recorded r = Draw(true);
    ASSERT_FALSE(r.lines.empty());
    ASSERT_EQ(r.texts.size(), 3u);
    const double endY = r.lines.back().y2();
    EXPECT_NEAR(r.texts[2].Y, endY + (measured > last ? -3.6 : 3.6), 1e-9);
    EXPECT_NEAR(r.texts[2].X, r.lines.back().x2() + 6.0, 1e-9);
}

TEST_F(CFigCorrelationCurvesTest, ACumulativeExtensionOnTheBaseDateAfterTheBaseReadingCounts)
{
    // As the chart's own drawn values take it: a second reading dated on the
    // base date is not before it, so it counts from the base reading.
    AddExpandMode(QStringLiteral("E"), 1, {{Day(0), 5.0}, {Day(0), 6.0}, {Day(1), 8.0}});
    Target(GroundExpandKind, QStringLiteral("E"));
    const TimeChartLine line = CorrelationCurvePoints::MeasuredExpand(figure.ARWSystemData, 0);
    ASSERT_TRUE(line.startsAtReference);
    std::vector<double> values;
    for (const TimeChartLinePoint& p : line.points)
        if (p.counts)
            values.push_back(p.value);
    EXPECT_EQ(values, (std::vector<double>{1.0, 3.0}));
}

TEST(CorrelationCurvePointsTest, TheLabelSideComparesTheMeasuredSumWithTheLastAnalysedValue)
{
    CDataARW data;
    data.MaxIndexCheck = GroundTiltKind;
    ARWRunContext run;
    run.ARWDates = {Day(0), Day(1), Day(2)};
    run.ARWMeasuredValues = {1.0, MissingValue, 2.0};
    for (double last : {2.9, 3.0, 3.1}) {
        run.ARWAccumulatedValues = {1.0, 9.0, last};
        data.AnalyzeDraw = 0;
        EXPECT_EQ(CorrelationCurvePoints::MeasuredSumExceedsLastAnalysed(data, run), last < 3.0) << last;
    }
    // A missing last step leaves the last analysed value where it was.
    run.ARWAccumulatedValues = {1.0, 9.0, MissingValue};
    data.AnalyzeDraw = 1;
    EXPECT_FALSE(CorrelationCurvePoints::MeasuredSumExceedsLastAnalysed(data, run));
}

TEST_F(CFigCorrelationAnalysedTest, OnACadTargetTheLinesComeFirstThenTheTextsThenTheMarks)
{
    std::vector<int> days;
    for (int d = 0; d <= 30; d += 3)
        days.push_back(d);
    Fit(AnchorLoadKind, days, 30, 0, 30);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("curves.dxf"));
    TolvaOCXModule::ResetCadPen();
    const auto result = CadWriteSession::Write(path, CadPaper{}, 0.0, 200.0, [&](CViewInfo& cad) {
        TimeChartPlot plot = Plot();
        plot.viewHigh = cad.Top;
        plot.viewLow = cad.Top - cad.Height;
        for (bool analysed : {false, true})
            figure.DrawCurve(analysed, cad, graph, 1.0, plot, nullptr);
    });
    ASSERT_EQ(result, CadWriteResult::Saved);
    const IndependentReaders::DxfEntities read = IndependentReaders::ReadDxfEntities(path);
    ASSERT_EQ(read.auditErrors, 0) << read.failure.toStdString();
    // Each curve: its joined polyline, its texts, its circles.
    QStringList kinds;
    for (const IndependentReaders::DxfEntity& e : read.entities)
        if (kinds.isEmpty() || kinds.back() != e.kind)
            kinds << e.kind;
    QString texts;
    for (const IndependentReaders::DxfEntity& e : read.entities)
        texts += e.text;
    // Measured: its polyline, then its marks; analysed: its polyline, the
    // two text lines, then its marks.
    ASSERT_EQ(kinds.size(), 5) << kinds.join(u' ').toStdString();
    EXPECT_TRUE(kinds[0].contains(QLatin1String("POLYLINE"))) << kinds.join(u' ').toStdString();
    EXPECT_EQ(kinds[1], QStringLiteral("CIRCLE"));
    EXPECT_TRUE(kinds[2].contains(QLatin1String("POLYLINE"))) << kinds.join(u' ').toStdString();
    EXPECT_TRUE(kinds[3].contains(QLatin1String("TEXT"))) << kinds.join(u' ').toStdString();
    EXPECT_EQ(kinds[4], QStringLiteral("CIRCLE"));
    int circles = 0;
    for (const IndependentReaders::DxfEntity& e : read.entities)
        circles += e.kind == QLatin1String("CIRCLE") ? 1 : 0;
    EXPECT_EQ(circles, 2 * int(days.size()));
    EXPECT_TRUE(texts.startsWith(QStringLiteral("相関係数"))) << texts.toStdString();
}

// On a screen image the analysed curve's marks show its colour where the
// recording placed them, and the two text lines show whole inside the band.
TEST_F(CFigCorrelationAnalysedTest, OnScreenTheCurvesAndTextLinesShow)
{
    std::vector<int> days;
    for (int d = 0; d <= 40; d += 2)
        days.push_back(d);
    Fit(AnchorLoadKind, days, 40, 0, 40);
    figure.SetLMark(CFigCorrelation::AnalysedSlot, 5); // filled circles
    figure.LSize = 1.0;
    const Recorded recorded = Draw(true);
    ASSERT_FALSE(recorded.marks.empty());

    QImage image(2000, 1000, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        PainterSurface painter(image);
        view.SetHdc(&painter);
        view.Width = 200; // the formula line runs on past the band
        figure.DrawCurve(false, view, graph, 1.0, Plot(), nullptr);
        figure.DrawCurve(true, view, graph, 1.0, Plot(), nullptr);
        painter.End();
    }
    view.SetHdc(&surface);
    view.Width = 100;
    image.save(QDir::currentPath() + QStringLiteral("/CFigCorrelationCurves.png"));
    const int32_t rgb = ZColor_::Instance().ToRGB(figure.lColor(CFigCorrelation::AnalysedSlot));
    const QColor ink(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
    const auto inked = [&](const QPoint& p) {
        const QColor c = image.pixelColor(p);
        return std::abs(c.red() - ink.red()) + std::abs(c.green() - ink.green()) + std::abs(c.blue() - ink.blue()) < 90;
    };
    for (const QPointF& m : recorded.marks)
        EXPECT_TRUE(inked(QPoint(int(std::lround(m.x() * 10)), int(std::lround(-m.y() * 10))))) << m.x();
    // The text lines in the analysed colour, from 10 mm inside the band on,
    // and nothing of them at the band's left end.
    int textInk = 0, leftOfText = 0;
    for (int y = 20; y < 100; ++y)
        for (int x = 150; x < 800; ++x)
            (x < 300 ? leftOfText : textInk) += inked(QPoint(x, y)) ? 1 : 0;
    EXPECT_GT(textInk, 200);
    EXPECT_EQ(leftOfText, 0);
}

// numpy fits the load on the level of the same day over random daily data,
// rounds the coefficients as the regression rounds its moments (7
// significant digits), and predicts every drawn analysed point.
TEST_F(CFigCorrelationAnalysedTest, NumpysFitPredictsTheDrawnAnalysedPoints)
{
    if (!IndependentReaders::HasPythonModule(QStringLiteral("numpy")))
        GTEST_SKIP() << "python3-numpy is not installed";
    std::mt19937 random(20261223);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::vector<Reading> base, target;
    QString lines;
    for (int day = 0; day < 60; ++day) {
        const double x = std::round((1.0 + 3.0 * unit(random)) * 1000) / 1000;
        base.push_back({Day(day), x});
        const bool read = unit(random) < 0.5;
        const double y = read ? std::round((2.0 + 0.8 * x + unit(random)) * 1000) / 1000 : MissingValue;
        if (read)
            target.push_back({Day(day), y});
        lines += QStringLiteral("%1 %2 %3 %4\n").arg(day).arg(x, 0, 'g', 17).arg(read ? 1 : 0).arg(y, 0, 'g', 17);
    }
    AddWater(QStringLiteral("B"), base);
    AddAnchor(QStringLiteral("A"), target);
    figure.ARWSystemData = Regression(WaterLevelKind, QStringLiteral("B"), AnchorLoadKind, QStringLiteral("A"), 59);
    ASSERT_TRUE(figure.RunRegression()) << figure.ARWSystemData.CorrelationErrorText().toStdString();

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("days.txt"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(lines.toUtf8()), lines.toUtf8().size());
    }
    const auto fit = IndependentReaders::RunPython(QStringLiteral(R"(
import sys, numpy as np
def r(v, digits):
    return float('%.*e' % (digits - 1, v))
rows = [l.split() for l in open(sys.argv[1])]
days = [int(f[0]) for f in rows if f[2] == '1']
x = np.array([float(f[1]) for f in rows if f[2] == '1'])
y = np.array([float(f[3]) for f in rows if f[2] == '1'])
mx, my = r(np.mean(x), 7), r(np.mean(y), 7)
vx = r(np.mean(x * x) - np.mean(x) ** 2, 7)
vxy = r(np.mean(x * y) - np.mean(x) * np.mean(y), 7)
b = r(vxy / vx, 7)
a = r(my - b * mx, 7)
for d, xi in zip(days, x):
    print(d, repr(float(a + b * xi)))
)"),
                                                   {path});
    ASSERT_TRUE(fit.ok) << fit.failure.toStdString();
    const QStringList predicted = QString::fromUtf8(fit.output).split(u'\n', Qt::SkipEmptyParts);
    const Recorded r = Draw(true);
    ASSERT_EQ(r.marks.size(), size_t(predicted.size()));
    ASSERT_GT(predicted.size(), 20);
    for (size_t i = 0; i < r.marks.size(); ++i) {
        const QStringList f = predicted[qsizetype(i)].split(u' ');
        EXPECT_NEAR(r.marks[i].x(), XStart + f[0].toInt() + 0.5, 1e-9) << i;
        const double value = (r.marks[i].y() - ZeroY) / YScale;
        EXPECT_NEAR(value, f[1].toDouble(), 1e-6 * std::fabs(f[1].toDouble())) << i;
    }
}

} // namespace CFigCorrelationCurvesTests
