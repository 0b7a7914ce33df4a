// What the variation-by-depth charts draw on a recording screen view: the
// axis column, the series with undrawn dates, gaps, noon placing and restarts
// at later reference dates, and what a pass leaves as it found it.
#include "ChartRecordingView.h"
#include "DepthCalcFixtures.h"

#include "drawing/SaveDXFModule.h"
#include "platform/PainterSurface.h"

#include <QDir>
#include <QImage>
#include "instruments/depthcharts/CFigDstAcc.h"
#include "instruments/depthcharts/CFigIncacc.h"
#include "instruments/depthcharts/CFigStraAcc.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

using namespace DepthCalcFixtures;

namespace {

// Charts are drawn on a surface that records its calls, and the tests read lines, marks and texts
// back from the record as pixel positions. Gauge creates the data, Fix places a chart with a fixed
// scale so that values and days turn into known pixels, and DrawChart empties the record before it
// runs one pass. Strokes, Circles and Texts thus describe the latest pass alone. The gauge
// records, the drawing cache switch, the CAD joining flag and the paper factors are shared outside
// the chart, so some tests set them and put them back.
class DepthChartDrawTest : public DepthCalcTest, protected ChartRecordingView {
protected:
    void SetUp() override
    {
        // The data fixture is set up before the view, and TearDown goes the opposite way.
        DepthCalcTest::SetUp();
        SetUpView();
    }
    void TearDown() override
    {
        TearDownView();
        DepthCalcTest::TearDown();
    }

    // An inclinometer whose survey on day d of the view (from 1) has X tilt
    // tilts[d - 1] at 1 m; its name.
    static QString Gauge(const std::vector<double>& tilts, int16_t interval = 0)
    {
        std::vector<InclinoSurvey> surveys;
        for (const double t : tilts)
            surveys.push_back(InclinoTilts({t}));
        const int32_t g = AddInclinoGauge(surveys);
        InclinoGaugeRecord& record = InclinoModule::InclinoRecords[size_t(g)];
        record.InputInterval = interval;
        // The dates that came with the new gauge are overwritten, so that survey i falls on day i
        // + 1 of the view whatever AddInclinoGauge gave it.
        for (size_t i = 0; i < surveys.size(); ++i)
            record.Surveys[i].SurveyDate = Day0 + double(i + 1);
        return record.Header.Name;
    }
    // A chart of depth 1 m with circle marks over the view, scale -10 to 10: a
    // value v lies at pixel row 500 - 50 v, day d of a daily gauge at column 205 + 10 d.
    static void Fix(CDepthChartFigure& chart, const QString& gauge)
    {
        PlaceInView(chart);
        chart.fileName = gauge;
        chart.DateStd = Day0 + 1;
        chart.CLSRefDateList.Reset();
        chart.CLSRefDateList.Add(chart.DateStd);
        chart.SetDepth(0, 1.0);
        // Mark 1 is the circle, the one shape that Circles() picks out of the record. A chart
        // given another mark would seem to have no points.
        chart.SetLMark(0, 1);
        chart.SetLStyle(0, 0);
        // All four automatic settings must be off. Otherwise the pass would propose a scale from
        // the data, and the pixel rows the tests expect would no longer hold. With 20 units over
        // 1000 pixels, one unit is 50 pixels.
        chart.AutoDataYMax = chart.AutoDataYMin = chart.AutoMePitch = chart.AutoMeSubPitch = false;
        chart.DataYMax = 10;
        chart.DataYMin = -10;
        chart.MePitch = 5;
        chart.MeSubPitch = 0;
    }
    void DrawChart(CFigure& chart)
    {
        surface.Clear();
        chart.Draw(view, graph, 1.0);
    }
    // The whole text "x1 y1 x2 y2" has to match, so the direction in which a line is drawn counts
    // as well.
    bool Drew(const QString& stroke) const { return Strokes().contains(stroke); }
    std::string AllStrokes() const { return Strokes().join('|').toStdString(); }
    // The centres of the circles drawn in the plot area (not the legend's), in pixels.
    std::set<std::pair<int, int>> Circles() const
    {
        std::set<std::pair<int, int>> centres;
        for (const SurfaceCall& call : surface.Calls()) {
            // The four arguments are the left, top, right and bottom of the ellipse, and the
            // centre is their mean. The plot ends at column 800, so a circle whose right edge
            // reaches that far is taken for one of the legend. Two marks at the same point count
            // once, as the result is a set.
            if (call.name == QLatin1String("Ellipse") && call.args.size() == 4 && call.args[2] < 800)
                centres.insert({int(std::lround((call.args[0] + call.args[2]) / 2.0)),
                                int(std::lround((call.args[1] + call.args[3]) / 2.0))});
        }
        return centres;
    }
};

TEST_F(DepthChartDrawTest, TheAxisStandsAtTheTitleColumnsEdgeOrItsMiddleWithAPartner)
{
    // At 10 pixels per millimetre a title column of 50 mm ends at column 500. With a partner the
    // column is shared, and the axes stand at 250 and 500.
    graph.SetWidthTitle(50.0);
    CFigIncacc chart;
    Fix(chart, Gauge({0, 1}));
    DrawChart(chart);
    EXPECT_TRUE(Drew(QStringLiteral("500 0 500 1000"))) << AllStrokes();
    auto partner = std::make_unique<CFigIncacc>();
    Fix(*partner, chart.fileName);
    // The chart takes over the partner, so the local pointer is empty from here on.
    chart.SetFigShare(std::move(partner));
    DrawChart(chart);
    EXPECT_TRUE(Drew(QStringLiteral("250 0 250 1000"))) << AllStrokes();
    EXPECT_TRUE(Drew(QStringLiteral("500 0 500 1000"))) << AllStrokes();
    EXPECT_FALSE(graph.LegendSplit) << "the sheet's legend split is put back after the pass";
}

TEST_F(DepthChartDrawTest, AnUndrawnSurveyGetsNoMarkAndTheLineJoinsAcrossIt)
{
    CFigIncacc chart;
    Fix(chart, Gauge({0, 1, 2, 3}));
    DrawChart(chart);
    EXPECT_EQ(Circles(), (std::set<std::pair<int, int>>{{215, 500}, {225, 450}, {235, 400}, {245, 350}}));
    // Day 3 loses its circle at column 235, but its neighbours are joined directly by a line from
    // day 2 to day 4. The date is hidden, not treated as a gap.
    chart.LstDateUndraw.Add(Day0 + 3);
    DrawChart(chart);
    EXPECT_EQ(Circles(), (std::set<std::pair<int, int>>{{215, 500}, {225, 450}, {245, 350}}));
    EXPECT_TRUE(Drew(QStringLiteral("225 450 245 350"))) << AllStrokes();
}

TEST_F(DepthChartDrawTest, AMissingReadingJoinsOrBreaksByTheJoinRule)
{
    CFigIncacc chart;
    Fix(chart, Gauge({0, 1, M, 3}));
    DrawChart(chart);
    EXPECT_TRUE(Drew(QStringLiteral("225 450 245 350"))) << AllStrokes();
    // With the value 1 a missing reading breaks the line. The reading after the gap then begins a
    // new piece, and its own mark keeps it visible even if no line leads to it.
    chart.LineKessokuType = 1;
    DrawChart(chart);
    EXPECT_FALSE(Drew(QStringLiteral("225 450 245 350"))) << AllStrokes();
    EXPECT_TRUE(Circles().contains({245, 350})) << "the new piece starts with its mark";
}

TEST_F(DepthChartDrawTest, DailyReadingsStandAtNoonOthersAtTheirTime)
{
    CFigIncacc chart;
    // The interval 1 makes the gauge a non-daily one. Its readings stand at the exact time of
    // their date, so day 1 lies at column 210 and not at 215, the noon position of a daily gauge.
    Fix(chart, Gauge({0, 2}, 1));
    DrawChart(chart);
    EXPECT_EQ(Circles(), (std::set<std::pair<int, int>>{{210, 500}, {220, 400}}));
}

TEST_F(DepthChartDrawTest, AtALaterReferenceDateTheLineRestartsAtZeroWithAMark)
{
    CFigIncacc chart;
    Fix(chart, Gauge({0, 1, 2, 3}));
    // Day 3 becomes the new zero. Day 4 then reads 3 - 2 = 1 and lies at row 450, where the first
    // reference date would have put it at row 350.
    chart.CLSRefDateList.Add(Day0 + 3);
    DrawChart(chart);
    // Against day 1 up to day 2; nothing into day 3; from day 3 against day 3.
    EXPECT_TRUE(Drew(QStringLiteral("215 500 225 450"))) << AllStrokes();
    EXPECT_FALSE(Drew(QStringLiteral("225 450 235 400"))) << AllStrokes();
    EXPECT_TRUE(Drew(QStringLiteral("235 500 245 450"))) << AllStrokes();
    EXPECT_TRUE(Circles().contains({235, 500}));
}

TEST_F(DepthChartDrawTest, AMissingGaugeDrawsTheFrameWithAnEmptyScaleForThePassOnly)
{
    CFigIncacc chart;
    Fix(chart, QStringLiteral("無い孔"));
    // The limits are uneven on purpose. An empty scale written into the chart by the pass and not
    // put back would show at once.
    chart.DataYMax = 7;
    chart.DataYMin = -3;
    DrawChart(chart);
    EXPECT_TRUE(Drew(QStringLiteral("200 0 200 1000"))) << AllStrokes();
    EXPECT_TRUE(Circles().empty());
    // The scale set by hand is what the sheet saves.
    EXPECT_EQ(chart.DataYMax, 7);
    EXPECT_EQ(chart.DataYMin, -3);
}

TEST_F(DepthChartDrawTest, ThePassPutsTheCadJoiningBackAsItWas)
{
    CFigIncacc chart;
    Fix(chart, Gauge({0, 1}));
    // Both states are tried, because a pass that simply left the flag at one fixed value would
    // pass one of the two checks.
    CadJoinSegments = false;
    DrawChart(chart);
    EXPECT_FALSE(CadJoinSegments);
    CadJoinSegments = true;
    DrawChart(chart);
    EXPECT_TRUE(CadJoinSegments);
    // The flag is global, so it is switched off again for the tests that follow.
    CadJoinSegments = false;
}

TEST_F(DepthChartDrawTest, TheRecordingIsDrawnAnewWhenTheSettingsOrTheDataChange)
{
    UseDrawingCache = true;
    CFigIncacc chart;
    Fix(chart, Gauge({0, 1, 2, 3}));
    DrawChart(chart);
    // The test stops here if nothing was recorded, since the next pass could not be a replay.
    ASSERT_TRUE(chart.Cache().IsCache());
    EXPECT_EQ(Circles().size(), 4u);
    DrawChart(chart);
    EXPECT_EQ(Circles().size(), 4u) << "replayed";
    chart.LstDateUndraw.Add(Day0 + 3);
    DrawChart(chart);
    EXPECT_EQ(Circles().size(), 3u) << "an undrawn date draws afresh";
    InclinoModule::InclinoRecords[0].Surveys[3].X0[0] = 2 * 5.0;
    // The settings are the same as in the pass before, so the raised revision count is what marks
    // the data as changed. The stored reading of 10 plots as 5, which is row 500 - 250 = 250.
    ++InclinoModule::InclinoRecords[0].Revision;
    DrawChart(chart);
    EXPECT_TRUE(Circles().contains({245, 250})) << "an edit draws afresh";
}

TEST_F(DepthChartDrawTest, APeriodOfNoLengthOrAMonthPitchOfNoneDrawsNoSeries)
{
    CFigIncacc chart;
    Fix(chart, Gauge({0, 1}));
    chart.DrawG2 = true;
    chart.LPitchG2 = 0;
    DrawChart(chart);
    EXPECT_EQ(Circles().size(), 2u);
    // A period without length has no days to spread over the width, so no mark may be placed.
    graph.DateEnd = graph.DateStart;
    DrawChart(chart);
    EXPECT_TRUE(Circles().empty());
    // A pitch of no length or almost none, as a file may hold it: the frame
    // says the scale is too dense, and the pass ends.
    graph.DateEnd = graph.DateStart + 60;
    // An interval of 1E-300 on a scale of 20 units would ask for some 2E301 grid lines. The limit
    // on the number of calls proves that no such loop is run, while both marks are still drawn.
    for (const double pitch : {0.0, 1E-300}) {
        chart.MePitch = pitch;
        chart.DrawG1 = true;
        DrawChart(chart);
        EXPECT_EQ(Circles().size(), 2u) << pitch;
        EXPECT_LT(surface.Calls().size(), 2000u) << pitch;
    }
}

TEST_F(DepthChartDrawTest, AFirstReferenceSurveyWithFewerRowsDrawsTheRowsBothHold)
{
    // The reference survey on day 2 holds two rows, the first reference survey on day 1 one.
    const int32_t g = AddInclinoGauge({InclinoTilts({0}), InclinoTilts({0, 0}), InclinoTilts({1, 2})});
    InclinoGaugeRecord& record = InclinoModule::InclinoRecords[size_t(g)];
    for (int32_t i = 0; i < 3; ++i)
        record.Surveys[size_t(i)].SurveyDate = Day0 + double(i + 1);
    CFigIncacc chart;
    Fix(chart, record.Header.Name);
    chart.DrawHistGram = 1;
    chart.HistMark = 1;
    chart.DateStd = Day0 + 2;
    chart.CLSRefDateList.Add(Day0 + 1);
    DrawChart(chart);
    // One line, at 1 m: days 1 to 3 (day 3 against day 2 as the later reference).
    std::set<int> columns;
    for (const auto& [x, y] : Circles())
        columns.insert(x);
    EXPECT_EQ(columns, (std::set<int>{215, 225, 235}));
}

TEST_F(DepthChartDrawTest, WithoutASurveyAtTheReferenceDateTheAutomaticScaleIsOneIntervalEitherSide)
{
    CFigIncacc incl;
    Fix(incl, Gauge({0, 1}));
    // No survey lies on day 30, so there is no range to build a scale from. The automatic scale
    // then goes one interval of 0.1 to each side of zero.
    incl.DateStd = Day0 + 30;
    incl.AutoDataYMax = incl.AutoDataYMin = incl.AutoMePitch = incl.AutoMeSubPitch = true;
    DrawChart(incl);
    EXPECT_DOUBLE_EQ(incl.DataYMax, 0.1);
    EXPECT_DOUBLE_EQ(incl.DataYMin, -0.1);
    EXPECT_TRUE(Circles().empty());
}

TEST_F(DepthChartDrawTest, AllDepthsSetsTheDepthAxisAndPlacesEachRowAtItsDepth)
{
    CFigIncacc chart;
    Fix(chart, Gauge({0, 1}));
    chart.DrawHistGram = 1;
    chart.HistMark = 1;
    DrawChart(chart);
    EXPECT_EQ(chart.DepthAxisMax, 3);
    EXPECT_EQ(chart.DepthAxisPitch, 1);
    // 1 m on an axis of 0 to 3 lies a third down the chart.
    EXPECT_TRUE(Circles().contains({215, 333})) << AllStrokes();
}

TEST_F(DepthChartDrawTest, ALayerLineReadsALaterBaseByDepth)
{
    // The later reference survey holds a row above the line's, so its rows
    // stand one lower than in the first.
    const int32_t g = AddStratumGauge({Stratum({{1, 0}, {2, 0}}), Stratum({{1, 1}, {2, 0}}),
                                       Stratum({{0.5, 0}, {1, 2}, {2, 0}}), Stratum({{0.5, 0}, {1, 5}, {2, 0}})},
                                      Cumulative);
    StratumGaugeRecord& record = StratumModule::StratumRecords[size_t(g)];
    for (int32_t i = 0; i < 4; ++i)
        record.Surveys[size_t(i)].SurveyDate = Day0 + double(i + 1);
    CFigStraAcc chart;
    Fix(chart, record.Header.Name);
    chart.CLSRefDateList.Add(Day0 + 3);
    DrawChart(chart);
    // Day 2 against day 1: -1; the restart at day 3; day 4 against day 3: -(5 - 2).
    EXPECT_EQ(Circles(), (std::set<std::pair<int, int>>{{215, 500}, {225, 550}, {235, 500}, {245, 650}}));
}

TEST_F(DepthChartDrawTest, AScreenPassWithoutAReferenceSurveyLeavesNoRangeForTheDepthAxis)
{
    UseDrawingCache = true;
    CFigIncacc chart;
    Fix(chart, Gauge({0, 1}));
    chart.DrawHistGram = 1;
    chart.HistMark = 1;
    chart.DateStd = Day0 + 30;
    DrawChart(chart);
    EXPECT_EQ(chart.DepthAxisMax, MissingValue);
    // The survey turns up at the reference date without an edit count.
    InclinoModule::InclinoRecords[0].Surveys[1].SurveyDate = Day0 + 30;
    DrawChart(chart);
    EXPECT_EQ(chart.DepthAxisMax, 3);
    EXPECT_FALSE(Circles().empty());
}

TEST_F(DepthChartDrawTest, TheScaleBarCoversTwoIntervalsButNeverMoreThanHalfTheHeight)
{
    CFigIncacc chart;
    Fix(chart, Gauge({0, 1}));
    chart.DrawHistGram = 1;
    chart.DataYMax = 10;
    chart.DataYMin = 0;
    chart.MePitch = 2;
    // The bar stands a third of the title column left of the axis: x 13.3 mm.
    DrawChart(chart);
    // The scale from 0 to 10 gives 100 pixels per unit. Two intervals of 2 make 400 pixels,
    // centred on row 500. With an interval of 5 the bar would fill the whole 1000 pixels and is
    // cut to 500, from 250 to 750. The column is 200 - 200 / 3 = 133.
    EXPECT_TRUE(Drew(QStringLiteral("133 300 133 700"))) << AllStrokes();
    chart.MePitch = 5;
    DrawChart(chart);
    EXPECT_TRUE(Drew(QStringLiteral("133 250 133 750"))) << AllStrokes();
}

TEST_F(DepthChartDrawTest, TheZeroLineOnlyWhenZeroLiesInsideTheScale)
{
    CFigIncacc chart;
    Fix(chart, Gauge({0, 1}));
    chart.DrawG0 = true;
    DrawChart(chart);
    EXPECT_TRUE(Drew(QStringLiteral("200 500 800 500"))) << AllStrokes();
    // Zero now lies on the lower edge of the scale, at row 1000, and a limit does not count as
    // inside.
    chart.DataYMin = 0;
    DrawChart(chart);
    EXPECT_FALSE(Drew(QStringLiteral("200 1000 800 1000"))) << AllStrokes();
}

TEST_F(DepthChartDrawTest, TheLegendNamesEachDepthInUse)
{
    CFigIncacc chart;
    Fix(chart, Gauge({0, 1}));
    // The gauge has a single row at 1 m, so neither depth has readings. The legend goes by the
    // depths chosen in the chart, writes them in full-width characters and drops the decimals of a
    // whole number.
    chart.SetDepth(0, 5.0);
    chart.SetDepth(3, 12.5);
    DrawChart(chart);
    const QString texts = Texts();
    EXPECT_TRUE(texts.contains(QStringLiteral("５ｍ"))) << texts.toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("１２．５ｍ"))) << texts.toStdString();
}

TEST_F(DepthChartDrawTest, MonthLinesStandAtTheMonthStartsInsideThePeriod)
{
    CFigIncacc chart;
    Fix(chart, Gauge({0, 1}));
    chart.DrawG2 = true;
    const auto columns = [&] {
        std::set<int> found;
        for (const QString& stroke : Strokes()) {
            const QStringList p = stroke.split(' ');
            // Only upright lines over the full height count, and only those strictly between the
            // frame's edges at 200 and 800. The frame itself is thus left out.
            if (p[0] == p[2] && p[1] == QLatin1String("0") && p[3] == QLatin1String("1000") && p[0].toInt() > 200 &&
                p[0].toInt() < 800)
                found.insert(p[0].toInt());
        }
        return found;
    };
    graph.DateStart = double(OleDate::DayNumber(2024, 1, 15));
    graph.DateEnd = double(OleDate::DayNumber(2024, 4, 15));
    DrawChart(chart);
    // The first of February is 17 days into the 91, so it lies at 200 + 600 * 17 / 91 = 312. March
    // follows after 46 days at 503 and April after 77 days at 708.
    EXPECT_EQ(columns(), (std::set<int>{312, 503, 708})) << "1 February, 1 March and 1 April of a 91-day period";
    graph.DateStart = double(OleDate::DayNumber(2024, 1, 1));
    graph.DateEnd = double(OleDate::DayNumber(2024, 3, 1));
    DrawChart(chart);
    EXPECT_EQ(columns(), (std::set<int>{510})) << "none at the period's own first instant nor at its end";
}

TEST_F(DepthChartDrawTest, ALayerValueCountsTheReadingsTheSumsTookOnBothSides)
{
    // Day 2 lacks its reading at 1 m; with the use-previous option the sum takes day 1's.
    const int32_t g = AddStratumGauge({Stratum({{1, 0}, {2, 0}}), Stratum({{1, M}, {2, 0}}),
                                       Stratum({{1, 2}, {2, 0}})},
                                      Cumulative);
    StratumGaugeRecord& record = StratumModule::StratumRecords[size_t(g)];
    // Day 2 takes the reading 0 of day 1 and stays at row 500. Day 3 has its own reading of 2, so
    // the layer has shortened by 2 and lies at row 600.
    record.UseFollow = true;
    for (int32_t i = 0; i < 3; ++i)
        record.Surveys[size_t(i)].SurveyDate = Day0 + double(i + 1);
    CFigStraAcc chart;
    Fix(chart, record.Header.Name);
    DrawChart(chart);
    EXPECT_EQ(Circles(), (std::set<std::pair<int, int>>{{215, 500}, {225, 500}, {235, 600}}));
}

// Both modes and an owner with its partner painted for a look; each leaves ink in its plot.
TEST_F(DepthChartDrawTest, BothModesAndAPartnerPaintTheirLines)
{
    std::vector<InclinoSurvey> surveys;
    for (int32_t i = 0; i < 12; ++i)
        surveys.push_back(InclinoTilts({0.5 * i, 0.3 * i * (i % 3), -0.2 * i, 0.1 * i}));
    const int32_t g = AddInclinoGauge(surveys);
    InclinoGaugeRecord& record = InclinoModule::InclinoRecords[size_t(g)];
    for (int32_t i = 0; i < 12; ++i)
        record.Surveys[size_t(i)].SurveyDate = Day0 + 4.0 * i + 1;
    // Mode 0 draws chosen depths, mode 1 all depths, and mode 2 chosen depths together with a
    // partner chart.
    for (const int mode : {0, 1, 2}) {
        QImage image(400, 400, QImage::Format_RGB32);
        // A new QImage has undefined contents, and the ink count below relies on a white ground.
        image.fill(Qt::white);
        {
            PainterSurface painter(image);
            // The scale must be set before SetDeviceFactors is called, here as well as when it is
            // put back at the end. At 4 pixels per millimetre the 400 pixels show 100 mm.
            PaperModule::ScreenPixelsPerMm = 4.0;
            view.SetHdc(&painter);
            PaperModule::SetDeviceFactors(0);
            CFigIncacc chart;
            Fix(chart, record.Header.Name);
            chart.AutoDataYMax = chart.AutoDataYMin = chart.AutoMePitch = chart.AutoMeSubPitch = true;
            chart.DrawG0 = chart.DrawG2 = true;
            chart.DrawHistGram = mode == 1 ? 1 : 0;
            chart.HistMark = 2;
            for (int16_t i = 0; i < 4; ++i) {
                chart.SetDepth(i, i + 1.0);
                chart.SetLMark(i, int16_t(i + 1));
            }
            // Day 25 is the date of the seventh survey, 4 * 6 + 1, so the lines restart in the
            // middle of the data.
            chart.CLSRefDateList.Add(Day0 + 25);
            if (mode == 2) {
                auto partner = std::make_unique<CFigIncacc>();
                Fix(*partner, record.Header.Name);
                partner->SetDepth(0, 2.0);
                partner->SetlColor(0, 4);
                chart.SetFigShare(std::move(partner));
            }
            chart.Draw(view, graph, 1.0);
            // The painter is ended and destroyed within this block, before the image is saved and
            // its pixels are read.
            painter.End();
        }
        const QString path = QDir::currentPath() + QStringLiteral("/depthchart-%1.png").arg(mode);
        EXPECT_TRUE(image.save(path)) << path.toStdString();
        int ink = 0;
        // The area stays 10 pixels inside the plot, which keeps the frame from counting as ink.
        // The mask drops the alpha byte that pixel() returns with the colour.
        for (int y = 10; y < 390; ++y)
            for (int x = 90; x < 310; ++x)
                ink += (image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF ? 1 : 0;
        EXPECT_GT(ink, 500) << mode;
    }
    // The view still points to the painter, which no longer exists, so it goes back to the
    // recording surface. The factor of 10 pixels per millimetre, on which the pixel positions of
    // the other tests depend, is restored too.
    view.SetHdc(&surface);
    PaperModule::ScreenPixelsPerMm = 10.0;
    PaperModule::SetDeviceFactors(0);
}

} // namespace
