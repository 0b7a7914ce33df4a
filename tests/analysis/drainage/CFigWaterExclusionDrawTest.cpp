// What the threshold effective-rainfall figure draws on a recording screen
// view: its automatic scale, month lines, rain bars and curve, the threshold
// lines and the information block, a period or a scale of no length, a
// prepared series, and when the screen recording is replayed or drawn anew.
#include "analysis/drainage/CFigWaterExclusion.h"
#include "analysis/drainage/WaterExclusionRainSeries.h"

#include "ChartRecordingView.h"
#include "DrainageSite.h"

#include "document/DrawDCAxes.h"
#include "platform/MessageBoxes.h"
#include "platform/PainterSurface.h"

#include <QImage>

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace water_exclusion_draw {
namespace {

using namespace DrainageSite;

// A test fills the weather table, gets a figure from RainFigure, draws it with DrawFigure and
// reads the recorded strokes and texts. The plot spans the pixels x 200 to 800 and y 0 to 1000,
// with zero rain at y 1000. Text positions are in millimetres with y negative downwards, 10 pixels
// to a millimetre, so pixel row 400 is y -40.
class CFigWaterExclusionDrawTest : public DrainageFixture, protected ChartRecordingView {
protected:
    void SetUp() override
    {
        DrainageFixture::SetUp();
        SetUpView();
        // Collects the text instead of opening a box, which would wait for a user, and answers Ok.
        MessageBoxes::SetHandler([this](QWidget*, const MessageBoxes::Box& box) {
            messages.append(box.text);
            return QMessageBox::Ok;
        });
    }
    void TearDown() override
    {
        EXPECT_TRUE(messages.isEmpty()) << "a drawing never asks or tells";
        // The handler holds this fixture, so it is removed before the fixture goes. The remaining
        // steps undo SetUp in reverse order.
        MessageBoxes::SetHandler({});
        TearDownView();
        DrainageFixture::TearDown();
    }

    // Daily rain `rain` from the period's first day on, in a figure filling
    // the view with the scale 0 to 100 mm (10 pixels a millimetre of rain,
    // 10 pixels a day), bars unhatched.
    std::unique_ptr<CFigWaterExclusion> RainFigure(const std::vector<double>& rain)
    {
        std::vector<Reading> readings;
        // One reading a day without gaps; a MissingValue in the list becomes a day with a missing
        // reading.
        for (size_t i = 0; i < rain.size(); ++i)
            readings.push_back({Day0 + double(i), rain[i]});
        AddWeather(KindRain, QStringLiteral("R"), IntervalDay, readings);
        auto figure = std::make_unique<CFigWaterExclusion>();
        PlaceInView(*figure);
        // RainDataName names the gauge of the bars and fileName the gauge the curve is computed
        // from. Here both are the same gauge.
        figure->RainDataName = figure->fileName = QStringLiteral("R");
        // With a fixed maximum the expected pixels can be worked out by hand: 20 mm of rain
        // reaches y 1000 - 20 x 10 = 800.
        figure->AutoDataYMax = false;
        figure->AutoMePitch = false;
        figure->DataYMax = 100.0;
        figure->MePitch = 20.0;
        figure->HStyle = 0;
        return figure;
    }
    void DrawFigure(CFigWaterExclusion& figure)
    {
        // Each pass starts its dashes afresh, so a replay and a drawing compare.
        DrawDC::DashPhase = {};
        // Drops the strokes of the pass before, so the helpers below see just the latest drawing.
        surface.Clear();
        figure.Draw(view, graph, 1.0);
    }
    // Vertical strokes between the zero line and a height: the bar sides, by x.
    std::multiset<int> BarSides() const
    {
        // A multiset, because neighbouring bars share an x: the right side of day 1 and the left
        // side of day 2 are both at 220.
        std::multiset<int> xs;
        for (const QString& stroke : Strokes()) {
            // A stroke reads "x1 y1 x2 y2".
            const QStringList p = stroke.split(' ');
            const int y1 = p[1].toInt();
            const int y2 = p[3].toInt();
            // One end must stand on the zero line and the other strictly inside the plot, which
            // keeps out month lines and the frame. A bar of the full 100 mm would be left out as
            // well, so tests that count sides use lower rain.
            if (p[0] == p[2] && std::max(y1, y2) == 1000 && std::min(y1, y2) < 1000 && std::min(y1, y2) > 0)
                xs.insert(p[0].toInt());
        }
        return xs;
    }
    // Vertical strokes across the whole box inside the plot: the month lines.
    std::vector<int> MonthLineXs() const
    {
        std::vector<int> xs;
        for (const QString& stroke : Strokes()) {
            const QStringList p = stroke.split(' ');
            // The strict bounds at 200 and 800 keep out the left and right sides of the plot
            // itself.
            if (p[0] == p[2] && p[1] == QLatin1String("0") && p[3] == QLatin1String("1000") && p[0].toInt() > 200
                && p[0].toInt() < 800)
                xs.push_back(p[0].toInt());
        }
        return xs;
    }
    // Horizontal strokes at the pixel row y inside the plot, longer than a tick.
    int HorizontalsAt(int y) const
    {
        int count = 0;
        for (const QString& stroke : Strokes()) {
            const QStringList p = stroke.split(' ');
            const int x1 = std::min(p[0].toInt(), p[2].toInt());
            const int x2 = std::max(p[0].toInt(), p[2].toInt());
            // Adds 1 for each match. On the 0 to 100 mm scale a line at r mm lies at y = 1000 - 10
            // r, so 30 mm is looked for at 700.
            count += p[1] == p[3] && p[1].toInt() == y && x1 >= 200 && x2 <= 800 && x2 - x1 > 30;
        }
        return count;
    }

    QStringList messages;
};

// The largest reading of a series and the scale maximum it should lead to.
struct ScaleCase {
    const char* what;
    double largest;
    double expectedMax;
};

TEST_F(CFigWaterExclusionDrawTest, TheAutomaticMaximumIsTheNextTickAboveTheLargestReadingUpTo9999Point9)
{
    // With an interval of 20 the first tick above 123 is 140. For 12345 the tick would pass the
    // upper limit, so the maximum becomes 9999.9.
    for (const ScaleCase& c : {ScaleCase{"123 at 20", 123.0, 140.0}, ScaleCase{"above the limit", 12345.0, 9999.9}}) {
        SCOPED_TRACE(c.what);
        // RainFigure adds gauge "R" each time, so every case starts again from empty tables and a
        // fresh site.
        ClearTables();
        OpenGenba = GenbaRecord{};
        auto figure = RainFigure({1.0, c.largest, MissingValue, 2.0});
        figure->AutoDataYMax = true;
        DrawFigure(*figure);
        EXPECT_DOUBLE_EQ(figure->DataYMax, c.expectedMax);
        EXPECT_DOUBLE_EQ(figure->DataYMin, 0.0);
        EXPECT_DOUBLE_EQ(figure->MePitch, 20.0) << "a manual interval stays";
    }
    // The automatic intervals: the main one from the range over the height.
    ClearTables();
    OpenGenba = GenbaRecord{};
    auto figure = RainFigure({123.0});
    // Only the interval is automatic here. The maximum stays fixed at 100, yet the expected
    // interval is worked out from the largest reading, 123.
    figure->AutoMePitch = true;
    DrawFigure(*figure);
    EXPECT_DOUBLE_EQ(figure->MePitch, DrawDC::NiceTickInterval(123.0, 100.0, 0.1));
    // The sub-interval is a fifth of the main one.
    EXPECT_DOUBLE_EQ(figure->MeSubPitch, figure->MePitch / 5.0);
}

TEST_F(CFigWaterExclusionDrawTest, MonthLinesFallOnTheMonthsOfTheirCycleAndNeedAPitchAndAPeriod)
{
    auto figure = RainFigure({});
    figure->DrawMonthLine = true;
    // A cycle of three months counts from January and not from the sheet's start in December,
    // which gives January, April, July and October.
    figure->LPitchG2 = 3;
    graph.DateStart = SamplingSite::At(2023, 12, 15);
    graph.DateEnd = SamplingSite::At(2024, 12, 15);
    DrawFigure(*figure);
    // Pixels a day: the 600 pixels of the plot over the length of the period.
    const double scale = 600.0 / (graph.DateEnd - graph.DateStart);
    std::vector<int> expected;
    for (const int month : {1, 4, 7, 10})
        expected.push_back(int(std::lround(200.0 + (SamplingSite::At(2024, month, 1) - graph.DateStart) * scale)));
    std::vector<int> drawn = MonthLineXs();
    // The order in which the lines are drawn does not matter, so both lists are compared in rising
    // order.
    std::sort(drawn.begin(), drawn.end());
    ASSERT_EQ(drawn.size(), expected.size());
    // One pixel of tolerance covers a different rounding of the position.
    for (size_t i = 0; i < drawn.size(); ++i)
        EXPECT_NEAR(drawn[i], expected[i], 1) << i;

    figure->LPitchG2 = 0;
    DrawFigure(*figure);
    EXPECT_TRUE(MonthLineXs().empty()) << "a pitch of 0 draws none";
}

TEST_F(CFigWaterExclusionDrawTest, APeriodOfNoLengthDrawsNothingPlacedByDay)
{
    auto figure = RainFigure({10.0, 20.0, 30.0});
    figure->DrawMonthLine = true;
    // Begin and end on the sheet's single day, with a threshold set, so the missing line is due to
    // the sheet's length and not to missing input.
    figure->BeginDateInBeforeExec = Day0;
    figure->EndDateInBeforeExec = Day0;
    figure->lngBeforeExecRainFall = 50;
    // With no days in the period there is no finite number of pixels a day, so whatever is placed
    // by date has to be skipped.
    graph.DateEnd = graph.DateStart;
    DrawFigure(*figure);
    EXPECT_TRUE(BarSides().empty());
    EXPECT_TRUE(Slanted().isEmpty());
    EXPECT_TRUE(MonthLineXs().empty());
    // MissingValue marks a line that was not placed.
    EXPECT_EQ(figure->dblDrawBeforeExecStartPos, MissingValue);
    EXPECT_EQ(HorizontalsAt(500), 0) << "no threshold line";
    // A division by the zero length would show up as a huge coordinate, so every recorded argument
    // must stay below 2 to the power of 40.
    for (const SurfaceCall& call : surface.Calls()) {
        for (const int64_t a : call.args)
            ASSERT_LT(std::abs(a), int64_t(1) << 40) << call.Describe().toStdString();
    }
    EXPECT_TRUE(Texts().contains(QStringLiteral("しきい実効雨量")));
    EXPECT_TRUE(Texts().contains(QStringLiteral("施工前"))) << "the block does not depend on the days";
}

TEST_F(CFigWaterExclusionDrawTest, ThresholdLinesSpanTheirPeriodsWithinTheSheet)
{
    auto figure = RainFigure({});
    figure->lngBeforeExecRainFall = 30;
    figure->lngAfterExecRainFall = 60;
    // Before: from the day before the sheet's first day; after: past its last.
    figure->BeginDateInBeforeExec = Day0 - 1.0;
    figure->EndDateInBeforeExec = Day0 + 20.0;
    figure->BeginDateInAfterExec = Day0 + 30.0;
    figure->EndDateInAfterExec = Day0 + 90.0;
    DrawFigure(*figure);
    EXPECT_EQ(figure->dblDrawBeforeExecStartPos, MissingValue);
    EXPECT_EQ(HorizontalsAt(700), 0) << "no before line at 30 mm";
    // One day is 1 mm wide and the plot starts at 20 mm. The line starts at the end of its first
    // day, so day 30 gives 20 + 30 + 1 = 51.
    EXPECT_DOUBLE_EQ(figure->dblDrawAfterExecStartPos, 20.0 + 31.0);
    EXPECT_DOUBLE_EQ(figure->dblDrawAfterExecEndPos, 80.0) << "to the graph's right edge";
    // 60 mm of rain lies at y 1000 - 600 = 400.
    EXPECT_EQ(HorizontalsAt(400), 1);
    // "施工後 60mm" in eight cells of 3 mm ending at the line's right end,
    // just above it: its first three cells centred 56 + 4.5 mm.
    const TextBox label = TextAt(QStringLiteral("施工後"));
    ASSERT_TRUE(label.found) << Texts().toStdString();
    // Eight cells of 3 mm ending at 80 start at 56, so the middle of the first three is 60.5.
    EXPECT_NEAR(label.x, 80.0 - 3.0 * 8.0 + 4.5, 0.2);
    EXPECT_NEAR(label.y, -40.0 + 1.5, 0.2);
    // The label's number and unit are drawn in full-width characters, so the search text has to
    // use them too.
    EXPECT_TRUE(Texts().contains(QStringLiteral("６０ｍｍ"))) << Texts().toStdString();
    EXPECT_FALSE(Texts().contains(QStringLiteral("３０ｍｍ")));

    // Moved inside the sheet, the same line now appears: from 20 + 2 + 1 = 23 to 20 + 20 + 1 = 41.
    figure->BeginDateInBeforeExec = Day0 + 2.0;
    DrawFigure(*figure);
    EXPECT_DOUBLE_EQ(figure->dblDrawBeforeExecStartPos, 23.0);
    EXPECT_DOUBLE_EQ(figure->dblDrawBeforeExecEndPos, 41.0);
    EXPECT_EQ(HorizontalsAt(700), 1);
}

// The two thresholds in millimetres and the text expected for after minus before.
struct BlockCase {
    int32_t before;
    int32_t after;
    const char* increase;
};

TEST_F(CFigWaterExclusionDrawTest, TheBlockShowsBothThresholdsAndTheIncreaseRightAligned)
{
    // The increase is signed: 35 - 0 gives "35mm" and 20 - 50 gives "-30mm".
    for (const BlockCase& c : {BlockCase{0, 35, "35mm"}, BlockCase{50, 20, "-30mm"}}) {
        SCOPED_TRACE(c.increase);
        auto figure = RainFigure({});
        figure->AnalyzeDataName = QStringLiteral("孔内水位 W-1");
        figure->AnalyzeRainName = QStringLiteral("α=0.85 n=10");
        figure->lngBeforeExecRainFall = c.before;
        figure->lngAfterExecRainFall = c.after;
        DrawFigure(*figure);
        const double s = figure->DeFont.Size;
        const QString increase = QString::fromLatin1(c.increase);
        // The increase is the last of the block's numbers: right-aligned to
        // end 9.5 cells right of the plot's left edge, on the fifth line.
        const TextBox box = TextAt(increase, c.before == 0 ? 1 : 0);
        ASSERT_TRUE(box.found) << Texts().toStdString();
        // A character is half a cell wide, so half the text is size x s / 4. "35mm" is 2 s wide,
        // and its centre lies s left of the right end.
        EXPECT_NEAR(box.x, 20.0 + 9.5 * s - double(increase.size()) * s / 4.0, 0.2);
        // The first line is centred s below the top and lines are 1.2 s apart, so the fifth lies
        // at 5.8 s.
        EXPECT_NEAR(box.y, -(s + 4.0 * 1.2 * s), 0.2);
        EXPECT_TRUE(TextAt(QStringLiteral("施工後増加量")).found);
        EXPECT_TRUE(Texts().contains(QStringLiteral("孔内水位")));
        ClearTables();
        OpenGenba = GenbaRecord{};
    }
}

TEST_F(CFigWaterExclusionDrawTest, AnUndrawnDayLosesItsBarButNotItsCurvePoint)
{
    // Days 1, 2 and 4 have rain; the zero days and the missing one get no bar.
    auto figure = RainFigure({0.0, 10.0, 20.0, 0.0, 30.0, MissingValue});
    figure->RDays = 0.0; // the curve is the day's own rain
    DrawFigure(*figure);
    // Day d runs from 200 + 10 d to 210 + 10 d, so day 1 has its sides at 210 and 220, and day 4
    // at 240 and 250.
    EXPECT_EQ(BarSides(), (std::multiset<int>{210, 220, 220, 230, 240, 250}));
    const QStringList curve = Slanted();
    // Curve points sit in the middle of the day: day 1 at 215 with 10 mm (y 900), day 2 at 225
    // with 20 mm (y 800).
    EXPECT_TRUE(curve.contains(QStringLiteral("215 900 225 800"))) << curve.join(',').toStdString();

    // Day 2 takes its two sides, 220 and 230, with it; the 220 that remains belongs to day 1. The
    // reading still counts for the curve.
    figure->LstDateUndraw.Add(Day0 + 2.0);
    DrawFigure(*figure);
    EXPECT_EQ(BarSides(), (std::multiset<int>{210, 220, 240, 250})) << "day 2's bar gone";
    EXPECT_EQ(Slanted(), curve);
}

TEST_F(CFigWaterExclusionDrawTest, AScaleOfNoLengthDrawsFrameTitleUnitAndMonthLinesOnly)
{
    auto figure = RainFigure({});
    WeatherModule::WeatherRecords[0].Unit = QStringLiteral("ｍｍ");
    // Maximum and minimum are now both 0, so a height in pixels cannot be worked out for any rain
    // value.
    figure->DataYMax = 0.0;
    figure->DrawMonthLine = true;
    figure->DrawMemoriLine = true;
    figure->BeginDateInBeforeExec = Day0;
    figure->EndDateInBeforeExec = Day0 + 10.0;
    // A value the drawing would not produce by itself: finding it unchanged afterwards shows that
    // the placing of the line was not reached.
    figure->dblDrawBeforeExecStartPos = 7.0;
    DrawFigure(*figure);
    const QString texts = Texts();
    EXPECT_TRUE(texts.contains(QStringLiteral("しきい実効雨量")));
    EXPECT_TRUE(texts.contains(QStringLiteral("（ｍｍ）"))) << texts.toStdString();
    // The two characters searched for begin both the before and the after label, so one check
    // covers them.
    EXPECT_FALSE(texts.contains(QStringLiteral("施工"))) << "no threshold label, no block";
    EXPECT_FALSE(texts.contains(QStringLiteral("0"))) << "no axis numbers";
    EXPECT_EQ(figure->dblDrawBeforeExecStartPos, 7.0) << "no line placed";
    EXPECT_EQ(MonthLineXs().size(), 1u) << "May 1st";
    EXPECT_TRUE(BarSides().empty());
}

TEST_F(CFigWaterExclusionDrawTest, AMissingGaugeDrawsTheFrameWithTheDefaultUnitAndClearsTheScale)
{
    auto figure = RainFigure({50.0});
    // The gauge of the curve, fileName, still exists; losing the gauge of the bars is enough to
    // leave out the curve's block and scale.
    figure->RainDataName = QStringLiteral("無い");
    DrawFigure(*figure);
    // The fixed maximum of 100 is overwritten on the figure itself, although the automatic scale
    // is off.
    EXPECT_EQ(figure->DataYMax, 0.0);
    EXPECT_EQ(figure->DataYMin, 0.0);
    EXPECT_TRUE(Texts().contains(QStringLiteral("（ｍｍ）")));
    EXPECT_FALSE(Texts().contains(QStringLiteral("施工")));
    EXPECT_TRUE(BarSides().empty());
}

TEST_F(CFigWaterExclusionDrawTest, APreparedSeriesTakesExactlyItsReadingsAndStepsAfterAGap)
{
    // Day 0, 1, then four months later days 122 and 123 (the last two, never
    // taken for a gap), each 10 mm.
    AddWeather(KindRain, QStringLiteral("E"), IntervalDay,
               {{Day0, 10.0}, {Day0 + 1.0, 20.0}, {Day0 + 122.0, 30.0}, {Day0 + 123.0, 40.0}});
    EffectiveRainTable table;
    // Called directly first, to check the table before the figure draws from such a series.
    WaterExclusionRainSeries::FillFromPreparedGauge(table, WeatherModule::WeatherRecords[0]);
    EXPECT_EQ(table.Count, 4);
    EXPECT_EQ(table.Rows.size(), 4u) << "the empty entry behind the readings is not a row";
    EXPECT_EQ(table.Rows[3].EffectiveRain, 40.0);

    auto figure = std::make_unique<CFigWaterExclusion>();
    PlaceInView(*figure);
    // 0 selects a prepared series: its readings are taken as effective rainfall and are not
    // computed from daily rain. The gauge is then named by the two fields set below.
    figure->CalcEffectRainClass = 0;
    figure->EffectRainDataName = figure->fileName_EffectRain = QStringLiteral("E");
    figure->AutoDataYMax = false;
    figure->DataYMax = 100.0;
    // 150 days over 600 pixels gives 4 pixels a day.
    graph.DateEnd = Day0 + 150.0;
    DrawFigure(*figure);
    // 4 pixels a day: day 1 is left out before the gap; the curve steps at
    // day 122 from 10 mm to 30 mm and runs on to day 123.
    const QStringList strokes = Strokes();
    // The middle of day 122: 200 + 122.5 x 4 = 690. Day 123 lies at 694.
    const int x122 = int(std::lround(200.0 + 122.5 * 4.0));
    const int x123 = int(std::lround(200.0 + 123.5 * 4.0));
    // The vertical step at x 690 goes from y 900 (10 mm, held from day 0) to y 700 (30 mm).
    EXPECT_TRUE(strokes.contains(QStringLiteral("%1 900 %1 700").arg(x122))) << strokes.join(',').toStdString();
    EXPECT_TRUE(strokes.contains(QStringLiteral("%1 700 %2 600").arg(x122).arg(x123)));
    EXPECT_TRUE(BarSides().empty()) << "a prepared series has no bars";
    // A curve through day 1 would have a stroke ending at y 800, the height of 20 mm.
    for (const QString& stroke : Slanted())
        EXPECT_FALSE(stroke.endsWith(QLatin1String(" 800"))) << "day 1 (20 mm) left out: " << stroke.toStdString();
}

TEST_F(CFigWaterExclusionDrawTest, GetDataTermRunsFromTheBeforeBeginToTheAfterEnd)
{
    // A figure with no periods set leaves both ends at NoDate.
    CFigWaterExclusion figure;
    double start = 0.0;
    double end = 0.0;
    figure.GetDataTerm(start, end);
    EXPECT_EQ(start, NoDate);
    EXPECT_EQ(end, NoDate);
    figure.BeginDateInBeforeExec = 40000.0;
    figure.GetDataTerm(start, end);
    EXPECT_EQ(end, NoDate) << "no after end";
    figure.EndDateInAfterExec = 40300.0;
    figure.GetDataTerm(start, end);
    EXPECT_EQ(start, 40000.0);
    EXPECT_EQ(end, 40300.0);
    // Begin and end on the same day: the end is moved one day on, so the term has a length.
    figure.EndDateInAfterExec = 40000.0;
    figure.GetDataTerm(start, end);
    EXPECT_EQ(end, 40001.0);
}

TEST_F(CFigWaterExclusionDrawTest, TheRecordingIsReplayedWithoutRecomputingOnlyWhileEverythingItWasDrawnFromHolds)
{
    // Switched on before the first pass, so that this pass leaves a recording to replay.
    UseDrawingCache = true;
    auto figure = RainFigure({10.0, 20.0, 30.0, 40.0});
    // The curve's table comes from "C": a pass that computes it again must
    // load "C" from its file, which is gone, and then draws no curve.
    AddWeather(KindRain, QStringLiteral("C"), IntervalDay,
                                           {{Day0, 10.0}, {Day0 + 1.0, 20.0}, {Day0 + 2.0, 30.0}, {Day0 + 3.0, 40.0}});
    figure->fileName = QStringLiteral("C");
    figure->AutoDataYMax = true;
    DrawFigure(*figure);
    ASSERT_TRUE(figure->Cache().IsCache());
    const QStringList drawn = Slanted();
    ASSERT_FALSE(drawn.isEmpty());
    // A probe for replaying. The readings stay in memory, but the gauge counts as not loaded and
    // its path leads nowhere, so a computing pass finds no curve while a replay still shows it.
    // Records[1] is "C", added after "R".
    const auto unloadCurve = [&] {
        WeatherModule::WeatherRecords[1].Loaded = false;
        WeatherModule::WeatherRecords[1].DataPath = QStringLiteral("/nonexistent/C.dat");
    };
    const auto reloadCurve = [&] {
        WeatherModule::WeatherRecords[1].Loaded = true;
        WeatherModule::WeatherRecords[1].DataPath.clear();
    };
    unloadCurve();
    DrawFigure(*figure);
    EXPECT_EQ(Slanted(), drawn) << "replayed, nothing computed";
    reloadCurve();

    // A change to something the drawing depends on. An undo is given just where the change would
    // otherwise spoil the passes that follow.
    struct Change {
        const char* what;
        std::function<void()> apply;
        std::function<void()> undo = {};
    };
    // Each change: the next pass computes (and so draws no curve while "C"
    // cannot be loaded), the one after records, and the third replays.
    const std::vector<Change> changes = {
        {"an edit of the gauge", [&] { ++WeatherModule::WeatherRecords[0].Revision; }},
        {"a reading changed in place", [&] { WeatherModule::WeatherRecords[0].Points[1].value = 25.0; }},
        {"a reading of the curve's gauge", [&] { WeatherModule::WeatherRecords[1].Points[0].value = 12.0; }},
        {"the box", [&] { figure->SetHeight(90.0); }},
        {"the period", [&] { graph.DateEnd += 10.0; }},
        {"the frame", [&] { graph.SetWidthTitle(25.0); }},
        {"α", [&] { figure->Alpha = 0.8; }},
        {"n", [&] { figure->RDays = 10.0; }},
        {"the formula", [&] { figure->PracticalFormulaType = 1; }},
        {"the bar pen", [&] { figure->lColor = 3; }},
        {"the bar style", [&] { figure->LStyle = 2; }},
        {"the bar thickness", [&] { figure->LThick = 3; }},
        {"the hatch", [&] { figure->HStyle = 2; }},
        {"the curve pen", [&] { figure->LColorJK = 4; }},
        {"the curve style", [&] { figure->LStyleJK = 1; }},
        {"the curve thickness", [&] { figure->LThickJK = 3; }},
        {"an undrawn day", [&] { figure->LstDateUndraw.Add(Day0 + 1.0); }},
        {"the manual scale", [&] { figure->AutoDataYMax = false; figure->DataYMax = 80.0; }},
        {"the lower scale end", [&] { figure->DataYMin = -10.0; }},
        {"the main interval", [&] { figure->AutoMePitch = false; figure->MePitch = 5.0; figure->AutoDataYMax = true; }},
        {"the curve gauge", [&] { figure->fileName = QStringLiteral("C2"); }},
        {"the kind of series", [&] { figure->CalcEffectRainClass = 0; }, [&] { figure->CalcEffectRainClass = 1; }},
        {"the effective-rainfall switch", [&] { figure->DrawJKRain = false; }},
    };
    // The changes pile up on one figure, since most are not undone. Their order therefore matters:
    // "the main interval" turns the automatic maximum on again after "the manual scale" turned it
    // off.
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        change.apply();
        unloadCurve();
        // A recording wrongly kept would show the old curve here, because replaying needs no
        // gauge.
        DrawFigure(*figure);
        reloadCurve();
        EXPECT_TRUE(Slanted().isEmpty()) << "drawn anew";
        if (change.undo)
            change.undo();
        // Undoes "the curve gauge", the one change to this name; for the others it sets the value
        // already there.
        figure->fileName = QStringLiteral("C");
        DrawFigure(*figure);
        ASSERT_TRUE(figure->Cache().IsCache());
        // Taken with "C" loaded, so this is the picture the replay has to repeat once "C" is gone
        // again.
        const QStringList now = Slanted();
        unloadCurve();
        DrawFigure(*figure);
        reloadCurve();
        EXPECT_EQ(Slanted(), now) << "and replays that";
    }

    // The last change left the curve switched off. It has to be drawn and recorded again, or an
    // empty printout would prove nothing.
    figure->DrawJKRain = true;
    DrawFigure(*figure);
    // The recording from the line above is still valid, so an empty curve can only come from
    // computing anew.
    view.SetMode(10); // a printout
    unloadCurve();
    DrawFigure(*figure);
    reloadCurve();
    EXPECT_TRUE(Slanted().isEmpty()) << "a printout always computes";
}

TEST_F(CFigWaterExclusionDrawTest, YearsOfBarsOnTheScreenGiveThePixelsOfEveryBarDrawn)
{
    // Ten years of daily rain over 600 pixels: six days a pixel column. The
    // screen passes over the bars hidden in a taller one's column; drawn
    // through a recording surface (which takes every bar) the same pixels.
    std::vector<double> rain;
    // Rain on every third day, about two rainy days to a pixel column, with mixed heights: day 3
    // gets 111 % 90 = 21 and day 6 gets 222 % 90 = 42. The values stay under 90, inside the scale.
    for (int d = 0; d < 3650; ++d)
        rain.push_back(d % 3 == 0 ? double((d * 37) % 90) : 0.0);
    auto figure = RainFigure(rain);
    graph.DateEnd = Day0 + 3650.0;
    // Draws into an image of its own in place of the recording view's surface, once straight
    // through the painter and once through a recording that passes the calls on to it.
    const auto paint = [&](bool throughRecording) {
        QImage image(1000, 1000, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            PainterSurface painter(image);
            RecordingSurface recording(painter);
            // The cast gives both branches a common type, as the two surfaces are different
            // classes.
            view.SetHdc(throughRecording ? static_cast<DrawSurface*>(&recording) : &painter);
            // Both images must start their dashes at the same point, or they could differ for that
            // reason alone.
            DrawDC::DashPhase = {};
            figure->Draw(view, graph, 1.0);
            painter.End();
        }
        // The painter and the recording ended with the block, so the view must not keep pointing
        // at them.
        view.SetHdc(&surface);
        return image;
    };
    // Without and with a hatch, since a hatched bar puts down more strokes that the thinning has
    // to get right.
    for (const int16_t hatch : {int16_t(0), int16_t(4)}) {
        SCOPED_TRACE(hatch);
        figure->HStyle = hatch;
        const QImage thinned = paint(false);
        const QImage whole = paint(true);
        EXPECT_TRUE(thinned == whole);
        // Two blank images would be equal as well. This pixel, just above the zero line, shows
        // that there was something to compare.
        EXPECT_LT(thinned.pixel(500, 999), qRgb(255, 255, 255)) << "bars drawn";
    }
}

} // namespace
} // namespace water_exclusion_draw
