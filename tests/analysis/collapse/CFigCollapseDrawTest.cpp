// What the failure-prediction figure draws on a recording screen view: the
// result text, month lines, a vertical axis title, a box too low to draw, lines
// across a missing reading, the zero line, a missing instrument, the
// recalculation before the frame, a paint that neither reads the instrument's
// file nor picks its readings again, when the screen recording is replayed,
// and a dense series thinned to the screen's pixel columns.
#include "analysis/collapse/CFigCollapse.h"

#include "ChartRecordingView.h"
#include "CollapseFigureFixture.h"

#include "common/DataFileHeader.h"
#include "common/OleDate.h"
#include "document/CacheModule.h"
#include "files/GenbaRecord.h"
#include "platform/PainterSurface.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>

namespace collapse_draw {
namespace {

using namespace CollapseFigureFixture;

// Draws figures on a surface that records calls instead of painting. The view is 100 mm wide at 10
// pixels a millimetre, and the plot covers x from 200 to 800 and y from 0 to 1000. Tests set up a
// figure, call DrawFigure and read the strokes and texts back as pixel positions.
class CFigCollapseDrawTest : public SiteTest, protected ChartRecordingView {
protected:
    void SetUp() override
    {
        SiteTest::SetUp();
        SetUpView();
    }
    void TearDown() override
    {
        TearDownView();
        SiteTest::TearDown();
    }

    // A figure filling the view on the extensometer "S", displacement scale
    // 0 to 10 (10 px a unit), no marks, nothing pending.
    std::unique_ptr<CFigCollapse> Figure()
    {
        // Adds the instrument once; a test that asks for several figures shares it, and a gauge it
        // has changed stays as it is.
        if (ExpandModule::FindExpandGauge(QStringLiteral("S"), false) < 0)
            AddExpand(QStringLiteral("S"), {{Day0, 0.0}, {Day0 + 1.0, 1.0}});
        auto figure = std::make_unique<CFigCollapse>();
        PlaceInView(*figure);
        figure->fileName = QStringLiteral("S");
        figure->SetMemoriValue(CollapseAxisDisplacement, CollapseScaleMax, 10.0);
        figure->SetMemoriValue(CollapseAxisDisplacement, CollapseScaleMin, 0.0);
        figure->SetMemoriValue(CollapseAxisDisplacement, CollapseScalePitch, 5.0);
        figure->SetMemoriValue(CollapseAxisDisplacement, CollapseScaleSubPitch, 1.0);
        // Marks would add their own strokes and ellipses to the recording, so they are off in
        // every graph until a test turns one on.
        for (int16_t g = 0; g < CFigCollapse::GraphCount; ++g)
            figure->LineData(g).LMark = 0;
        return figure;
    }
    void DrawFigure(CFigCollapse& figure)
    {
        // The dash phase is shared by all drawing and would carry over from one pass to the next.
        // Reset together with the recorded calls, it lets two passes be compared stroke by stroke.
        DrawDC::DashPhase = {};
        surface.Clear();
        figure.Draw(view, graph, 1.0);
    }
    // Vertical strokes across the whole box inside the plot: the month lines.
    std::vector<int> MonthLineXs() const
    {
        std::vector<int> xs;
        for (const QString& stroke : Strokes()) {
            const QStringList p = stroke.split(' ');
            // A stroke is "x1 y1 x2 y2". It counts when it is vertical, runs from 0 to 1000 in
            // either direction and stands strictly between 200 and 800, which leaves out the sides
            // of the frame.
            if (p[0] == p[2] && std::min(p[1].toInt(), p[3].toInt()) == 0
                && std::max(p[1].toInt(), p[3].toInt()) == 1000 && p[0].toInt() > 200 && p[0].toInt() < 800)
                xs.push_back(p[0].toInt());
        }
        return xs;
    }
    int HorizontalsAt(int y) const
    {
        int count = 0;
        for (const QString& stroke : Strokes()) {
            const QStringList p = stroke.split(' ');
            const int x1 = std::min(p[0].toInt(), p[2].toInt());
            const int x2 = std::max(p[0].toInt(), p[2].toInt());
            // Adds 1 for a level stroke at y that stays within the plot and is longer than 30
            // pixels; the length keeps scale ticks out of the count.
            count += p[1] == p[3] && p[1].toInt() == y && x1 >= 200 && x2 <= 800 && x2 - x1 > 30;
        }
        return count;
    }
    static ColElementScatter Readings(const std::vector<double>& values)
    {
        ColElementScatter points;
        // Readings are ten days apart starting on day 10. On the 60-day plot of 600 pixels that
        // puts them at x = 300, 400, 500 and so on, which the expected strokes of the tests rely
        // on.
        for (size_t i = 0; i < values.size(); ++i)
            points.emplace_back(Day0 + 10.0 * double(i + 1), values[i], MissingValue);
        return points;
    }
};

TEST_F(CFigCollapseDrawTest, TheResultTextReadsTheFailureTimeAndTheDisplacementAtFailure)
{
    OpenGenba.DateFormat = 1;
    auto figure = Figure();
    // Half past twelve as a fraction of a day, 12.5 / 24, as an OLE date counts in days.
    figure->AnswerTime = double(OleDate::DayNumber(2008, 6, 1)) + 12.5 / 24.0;
    figure->AnswerCollapse = 35.12;
    const auto texts = figure->AnswerTexts();
    ASSERT_TRUE(texts);
    EXPECT_EQ((*texts)[0], QStringLiteral("崩壊予測時間 2008/06/01 12:30"));
    EXPECT_EQ((*texts)[1], QStringLiteral("崩壊時予測変動量 35.120(mm)"));
    DrawFigure(*figure);
    EXPECT_TRUE(TextAt(QStringLiteral("崩壊予測時間")).found);

    // The time is still valid here. One missing half is enough to drop both lines, so the figure
    // does not show a time without its displacement.
    figure->AnswerCollapse = MissingValue;
    EXPECT_FALSE(figure->AnswerTexts());
    DrawFigure(*figure);
    EXPECT_FALSE(TextAt(QStringLiteral("崩壊予測時間")).found) << "no displacement, no result text at all";
}

TEST_F(CFigCollapseDrawTest, MonthLinesStandOnTheMonthsStrictlyInsideThePeriod)
{
    auto figure = Figure();
    figure->bMonthFlag = true;
    // From January 15 to May 1, 2008 is 107 days. February 1 is day 17 and stands at 20 + 17 * 60
    // / 107 = 29.5 mm, about pixel 295. May 1 is the edge of the period itself and gets no line.
    graph.DateStart = double(OleDate::DayNumber(2008, 1, 15));
    graph.DateEnd = double(OleDate::DayNumber(2008, 5, 1));
    const double span = graph.DateEnd - graph.DateStart;
    std::vector<int> expected;
    for (const int month : {2, 3, 4}) {
        const double d = double(OleDate::DayNumber(2008, month, 1));
        expected.push_back(int(std::lround((20.0 + (d - graph.DateStart) * 60.0 / span) * 10.0)));
    }
    DrawFigure(*figure);
    const std::vector<int> xs = MonthLineXs();
    ASSERT_EQ(xs.size(), expected.size());
    for (size_t i = 0; i < xs.size(); ++i)
        EXPECT_NEAR(xs[i], expected[i], 1);

    // A pitch of 0 from a damaged record draws none and divides by nothing.
    figure->LPitchG2 = 0;
    DrawFigure(*figure);
    EXPECT_TRUE(MonthLineXs().empty());
}

TEST_F(CFigCollapseDrawTest, AVerticalTitleOfFourCharactersIn60MillimetresTakesSteps12Apart)
{
    auto figure = Figure();
    // Four characters and the unit share the 60 mm in five cells of 12 mm. The first centre is 6
    // mm below the top, the others follow at 18, 30 and 42 mm, and the unit at 54 mm.
    figure->SetHeight(60.0); // T = -40
    figure->SetTitle(CollapseGraphMeasured, QStringLiteral("変位総量"));
    figure->FontData(CollapseGraphMeasured).Direction = 0;
    figure->FontData(CollapseGraphMeasured).Size = 5.0;
    DrawFigure(*figure);
    const double top = figure->Top();
    const QString title = QStringLiteral("変位総量");
    for (int k = 0; k < 4; ++k) {
        const TextBox cell = TextAt(title.mid(k, 1));
        ASSERT_TRUE(cell.found) << k;
        // The tolerance is a little more than one pixel, which is 0.1 mm in this view.
        EXPECT_NEAR(cell.y, top - 6.0 - 12.0 * k, 0.11) << k;
    }
    const TextBox unit = TextAt(QStringLiteral("（ｍｍ）"));
    ASSERT_TRUE(unit.found);
    EXPECT_NEAR(unit.y, top - 54.0, 0.11);
}

TEST_F(CFigCollapseDrawTest, AFigureBelowOneMillimetreDrawsNothingAndKeepsItsWidth)
{
    auto figure = Figure();
    figure->SetHeight(0.5);
    figure->SetWidth(42.0);
    DrawFigure(*figure);
    // Not a single call reaches the surface, so even the frame and the titles are left out.
    EXPECT_EQ(surface.Calls().size(), 0u);
    EXPECT_DOUBLE_EQ(figure->Width(), 42.0);
}

TEST_F(CFigCollapseDrawTest, AMissingReadingIsBridgedOrBreaksTheLineByTheJoinRule)
{
    for (const int16_t rule : {int16_t(0), int16_t(1)}) {
        SCOPED_TRACE(rule);
        auto figure = Figure();
        figure->LineKessokuType = rule;
        // On the scale from 0 to 10 a unit is 100 pixels, so 1.0 lies at y = 900 and 4.0 at y =
        // 600. The missing third reading would be at x = 500. Rule 0 joins its neighbours at 400
        // and 600; rule 1 leaves the fourth reading without a line.
        figure->SetCollapseDataArray(CollapseSeriesAllReadings, Readings({1.0, 2.0, MissingValue, 4.0}));
        DrawFigure(*figure);
        const QStringList expected = rule == 0 ? QStringList{"300 900 400 800", "400 800 600 600"}
                                               : QStringList{"300 900 400 800"};
        EXPECT_EQ(Slanted(), expected);
    }
}

TEST_F(CFigCollapseDrawTest, AReadingOutsideThePlotDropsBothItsSegmentsWhole)
{
    auto figure = Figure();
    // The value 20 is beyond the scale. Its two segments are not cut off at the edge of the plot
    // but left out, so the line from the third to the fourth reading is all that remains.
    figure->SetCollapseDataArray(CollapseSeriesAllReadings, Readings({1.0, 20.0, 3.0, 4.0}));
    DrawFigure(*figure);
    EXPECT_EQ(Slanted(), QStringList{"500 700 600 600"});
}

TEST_F(CFigCollapseDrawTest, TheZeroLineRunsAtMidHeightOnlyWhenZeroIsInsideTheScale)
{
    auto figure = Figure();
    figure->bZeroFlag = true;
    figure->bMemoriFlag = true;
    // On -5 to 5 the value 0 lies at y = 500. The grid would draw a line there as well, and a
    // count of 2 would mean that both did.
    figure->SetMemoriValue(CollapseAxisDisplacement, CollapseScaleMin, -5.0);
    figure->SetMemoriValue(CollapseAxisDisplacement, CollapseScaleMax, 5.0);
    DrawFigure(*figure);
    EXPECT_EQ(HorizontalsAt(500), 1) << "the zero line, and the grid leaves its own out";

    figure->bMemoriFlag = false;
    // With the scale now 0 to 5, zero falls on the bottom edge at y = 1000, which is not inside,
    // and no zero line is drawn.
    figure->SetMemoriValue(CollapseAxisDisplacement, CollapseScaleMin, 0.0);
    DrawFigure(*figure);
    EXPECT_EQ(HorizontalsAt(1000), 0);
    EXPECT_EQ(HorizontalsAt(500), 0);
}

TEST_F(CFigCollapseDrawTest, AMissingInstrumentDrawsOnlyTheFrameTitlesUnitAndMonthLines)
{
    OpenGenba.DateFormat = 1;
    auto figure = Figure();
    // A name that no instrument has. The lists, the result and the switches below are all set, so
    // whatever is missing from the drawing is left out because of the name and not for want of
    // data.
    figure->fileName = QStringLiteral("無い");
    figure->bMonthFlag = true;
    figure->bZeroFlag = figure->bMemoriFlag = true;
    figure->SetMemoriValue(CollapseAxisDisplacement, CollapseScaleMin, -5.0);
    figure->SetCollapseDataArray(CollapseSeriesAllReadings, Readings({1.0, 2.0, 3.0}));
    figure->AnswerTime = Day0 + 5.0;
    figure->AnswerCollapse = 1.0;
    figure->bRecalcNeed = true;
    DrawFigure(*figure);
    EXPECT_TRUE(Slanted().isEmpty());
    EXPECT_EQ(HorizontalsAt(500), 0) << "no grid or zero line";
    EXPECT_FALSE(MonthLineXs().empty());
    EXPECT_TRUE(TextAt(QStringLiteral("変動量")).found);
    EXPECT_TRUE(TextAt(QStringLiteral("（ｍｍ）")).found);
    EXPECT_FALSE(TextAt(QStringLiteral("崩壊予測時間")).found);
    EXPECT_FALSE(Texts().contains(QLatin1Char('5'))) << "no axis labels";
    // The mark stays set, so the figure is recalculated once its instrument is there.
    EXPECT_TRUE(figure->bRecalcNeed) << "no recalculation without the instrument";
}

TEST_F(CFigCollapseDrawTest, AMarkedFigureIsRecalculatedBeforeItsAxesAreDrawn)
{
    auto figure = Figure();
    ExpandGaugeRecord& gauge = ExpandGauges[size_t(ExpandModule::FindExpandGauge(QStringLiteral("S"), false))];
    gauge.Points.clear();
    // Five readings of 1 to 5 on days 5 to 45, all within the plot. PointCount is kept apart from
    // the vector and has to be set to match it.
    for (int i = 0; i < 5; ++i)
        gauge.Points.push_back({Day0 + 5.0 + 10.0 * i, 1.0 + i, QString()});
    gauge.PointCount = 5;
    // A stale automatic scale: the pass must draw the renewed one only.
    figure->SetMemoriValue(CollapseAxisDisplacement, CollapseScaleMax, 7777.0);
    figure->SetMemoriValue(CollapseAxisDisplacement, CollapseScaleMin, 0.0);
    figure->SetMemoriValue(CollapseAxisDisplacement, CollapseScalePitch, 1111.0);
    figure->SetMemoriValue(CollapseAxisDisplacement, CollapseScaleSubPitch, 0.0);
    figure->bRecalcNeed = true;
    DrawFigure(*figure);
    EXPECT_FALSE(figure->bRecalcNeed);
    EXPECT_NE(figure->MemoriValue(CollapseAxisDisplacement, CollapseScaleMax), 7777.0);
    EXPECT_FALSE(Texts().contains(QStringLiteral("7777"))) << "the axes were drawn on the old scale";
    EXPECT_FALSE(Texts().contains(QStringLiteral("1111")));
    // Five readings give four segments. On the stale scale up to 7777 they would lie almost flat
    // on the bottom edge.
    EXPECT_EQ(Slanted().size(), 4) << "the readings on the renewed scale";
}

// Writes the extensometer's readings to `path` and leaves it kept on disk,
// its readings not read, as a site opened with loading on demand has it.
void KeepOnDisk(int32_t index, const QString& path)
{
    const QString version = QStringLiteral("7.03.000");
    BinaryWriter body;
    // Has to come before the points are cleared, as the record is written from them. A failed
    // assertion in here leaves this function alone, so the caller goes on.
    ASSERT_TRUE(ExpandModule::WriteExpandRecord(body, index, version));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The file is the signature, the version text and the record, in that order. The version is
    // the one the record was written with, so a reader takes the body in the right layout.
    file.write(QByteArray(DataFileSignature::Expand) + version.toLatin1() + body.Data());
    file.close();
    // Leaves the gauge as a promise: a path, no points and LoadedFlg false, while PointCount keeps
    // its value. With LoadDynaActive set, code that needs the points fetches them from the path.
    ExpandGaugeRecord& gauge = ExpandGauges[size_t(index)];
    gauge.Points.clear();
    gauge.FilePath = path;
    gauge.LoadedFlg = false;
    FileModule::LoadDynaActive = true;
}

// Three stages: a marked figure loads and picks its readings, an unmarked one paints from its
// lists after file and readings have changed, and an unmarked one leaves an unloaded gauge
// unloaded.
TEST_F(CFigCollapseDrawTest, AnUnmarkedFigureDrawsFromItsListsWithoutReadingOrPickingAgain)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    UseDrawingCache = true;
    auto figure = Figure();
    const int32_t index = ExpandModule::FindExpandGauge(QStringLiteral("S"), false);
    ExpandGaugeRecord& gauge = ExpandGauges[size_t(index)];
    gauge.Points.clear();
    for (int i = 0; i < 5; ++i)
        gauge.Points.push_back({Day0 + 5.0 + 10.0 * i, 1.0 + i, QString()});
    gauge.PointCount = 5;
    const QString path = folder.filePath(QStringLiteral("S.exp"));
    KeepOnDisk(index, path);
    figure->bRecalcNeed = true;
    DrawFigure(*figure);
    ASSERT_TRUE(gauge.LoadedFlg) << "the marked figure reads the readings";
    ASSERT_FALSE(figure->bRecalcNeed);
    const QStringList drawn = Slanted();
    ASSERT_EQ(drawn.size(), 4);
    // The address of the list's storage is held. Equal strokes alone could come from a list picked
    // again with the same values, while a moved buffer shows that the list was replaced.
    const CElementScatter* held = figure->CollapseDataArray(CollapseSeriesAllReadings).data();

    // The file gone and the readings changed behind the figure's back: fresh
    // paints on the screen and on a target without recordings draw what the
    // figure holds, and its list of all readings is the one it had.
    ASSERT_TRUE(QFile::remove(path));
    // Three units are 300 pixels on a scale of 0 to 10, so a figure that picked the changed
    // readings could not give the old strokes by chance.
    for (int i = 0; i < gauge.PointCount; ++i)
        gauge.Points[size_t(i)].value += 3.0;
    for (const bool recording : {true, false}) {
        SCOPED_TRACE(recording);
        UseDrawingCache = recording;
        // Without this the pass could replay the recording, and the test would say nothing about a
        // fresh paint.
        figure->CacheClear();
        DrawFigure(*figure);
        EXPECT_EQ(Slanted(), drawn);
        EXPECT_EQ(figure->CollapseDataArray(CollapseSeriesAllReadings).data(), held);
    }

    // Readings kept on disk again, in a file that holds others: a paint reads none.
    UseDrawingCache = true;
    // Writes the changed readings, so the file exists and could be read; an unloaded gauge
    // afterwards is then the figure's doing and not a failed read.
    KeepOnDisk(index, path);
    figure->CacheClear();
    DrawFigure(*figure);
    EXPECT_FALSE(gauge.LoadedFlg) << "a paint read the instrument's file";
    EXPECT_TRUE(gauge.Points.empty());
    EXPECT_EQ(figure->CollapseDataArray(CollapseSeriesAllReadings).data(), held);
    EXPECT_FALSE(figure->bRecalcNeed);
}

TEST_F(CFigCollapseDrawTest, InverseVelocityShowsFailureTimesAsMarksOnADateAxis)
{
    auto figure = Figure();
    figure->CalcType = CollapseInverseVelocity;
    figure->MemoriTimeStart = Day0;
    figure->MemoriTimeEnd = Day0 + 10.0;
    figure->MemoriTimePitch = 5.0;
    figure->MemoriTimeSubPitch = 0.0;
    figure->LineData(CollapseGraphFailureTimes).LMark = 1;
    figure->SetMarkSize(CollapseGraphFailureTimes, 2.0);
    // Each element pairs a reading's date with the failure time foretold from it. The first is day
    // 10 and day 5, so its mark is at x = 300 and, on the date axis of 0 to 10 days, at y = 500.
    ColElementScatter times;
    times.emplace_back(Day0 + 10.0, Day0 + 5.0, MissingValue);
    times.emplace_back(Day0 + 20.0, NoDate, MissingValue);
    figure->SetCollapseDataArray(CollapseSeriesFailureTimes, times);
    DrawFigure(*figure);
    std::vector<const SurfaceCall*> marks;
    // An ellipse is recorded by its left, top, right and bottom edges; the right one decides
    // whether it lies in the plot.
    for (const SurfaceCall& call : surface.Calls())
        if (call.name == QLatin1String("Ellipse") && call.args[2] < 800) // the legend's sample mark is beyond
            marks.push_back(&call);
    ASSERT_EQ(marks.size(), 1u) << "a failure time of NoDate gets no mark";
    EXPECT_NEAR((marks[0]->args[0] + marks[0]->args[2]) / 2.0, 300.0, 1.0);
    EXPECT_NEAR((marks[0]->args[1] + marks[0]->args[3]) / 2.0, 500.0, 1.0) << "day 5 of 0..10 at mid height";
    EXPECT_TRUE(Texts().contains(QStringLiteral("00:00"))) << "dates with times on the inner axis";
    EXPECT_TRUE(TextAt(QStringLiteral("予測時間")).found) << "the legend's third entry";
    EXPECT_FALSE(TextAt(QStringLiteral("相関図")).found);

    figure->LineData(CollapseGraphFailureTimes).LMark = 0;
    DrawFigure(*figure);
    EXPECT_EQ(surface.Count(QStringLiteral("Ellipse")), 0) << "neither in the plot nor in the legend";
}

// A thing the drawing depends on and the change made to it. The change gets both the figure and
// the graph, as the period belongs to the latter.
struct CacheCase {
    const char* what;
    std::function<void(CFigCollapse&, CGraphInfo&)> change;
};

TEST_F(CFigCollapseDrawTest, TheScreenRecordingIsReplayedOnlyWhileEverythingItWasDrawnFromHolds)
{
    const std::vector<CacheCase> cases{
        {"a reading changed in place",
         [](CFigCollapse& f, CGraphInfo&) { f.CollapseDataArray(CollapseSeriesAllReadings)[1].DataX = 3.0; }},
        {"the scale", [](CFigCollapse& f, CGraphInfo&) { f.SetMemoriValue(CollapseAxisDisplacement, 0, 20.0); }},
        {"the join rule", [](CFigCollapse& f, CGraphInfo&) { f.LineKessokuType = 1; }},
        {"the line colour", [](CFigCollapse& f, CGraphInfo&) { f.LineData(CollapseGraphMeasured).lColor = 4; }},
        {"the box", [](CFigCollapse& f, CGraphInfo&) { f.SetBottom(-90.0); }},
        {"the period", [](CFigCollapse&, CGraphInfo& g) { g.DateEnd += 30.0; }},
    };
    for (const CacheCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Set again for every case, because the period case moves it and the graph is shared by
        // the fixture. The cache switch is set again too, as the end of each round turns it off.
        graph.DateEnd = Day0 + 60.0;
        UseDrawingCache = true;
        auto figure = Figure();
        figure->SetCollapseDataArray(CollapseSeriesAllReadings, Readings({1.0, 2.0, MissingValue, 4.0}));
        DrawFigure(*figure);
        ASSERT_TRUE(figure->Cache(CollapseGraphMeasured).IsCache());
        const QStringList first = Strokes();
        DrawFigure(*figure);
        EXPECT_EQ(Strokes(), first) << "an unchanged figure replays what it drew";

        // The pass after the change may use the recording; the one after it may not and serves as
        // the truth. Any difference between them means the change was not noticed.
        c.change(*figure, graph);
        DrawFigure(*figure);
        const QStringList replayed = Strokes();
        UseDrawingCache = false;
        DrawFigure(*figure);
        EXPECT_EQ(replayed, Strokes()) << "a stale recording was replayed";
    }
    // The recording also carries the revision of the gauge it was made from, here 7, so a new
    // revision of the readings can be told from the one drawn.
    UseDrawingCache = true;
    auto figure = Figure();
    figure->SetCollapseDataArray(CollapseSeriesAllReadings, Readings({1.0, 2.0}));
    ExpandGauges[0].Revision = 7;
    DrawFigure(*figure);
    EXPECT_EQ(figure->Cache(CollapseGraphMeasured).CacheNo(), 7) << "the recording belongs to the readings' revision";
    figure->CacheClear();
    EXPECT_FALSE(figure->Cache(CollapseGraphMeasured).IsCache());
}

// 40,000 readings over 62 days (some 66 a pixel column of the 60-day plot):
// a noisy wave from -2.5 to 12.5, with two missing readings and a run of
// them, and its last two days beyond the period.
ColElementScatter DenseReadings()
{
    ColElementScatter points;
    constexpr int count = 40000;
    points.reserve(count);
    for (int i = 0; i < count; ++i) {
        // The run of 400 missing readings lasts 0.62 days, about 6 pixel columns, wide enough for
        // the join rule to be visible. The single ones at 9000 and 30001 fall within one column.
        const bool missing = i == 9000 || (i >= 21000 && i < 21400) || i == 30001;
        // Computed from the index alone, so every run gets the same points. The slow sine gives
        // the wave, and the fast product fills a column with ups and downs that thinning must
        // keep.
        const double value = 5.0 + 5.5 * std::sin(i * 0.0007) + 2.0 * std::sin(i * 1.3) * std::cos(i * 0.011);
        points.emplace_back(ChartRecordingView::Day0 + 62.0 * i / count, missing ? MissingValue : value,
                            MissingValue);
    }
    return points;
}

// The figure drawn on an image of the view: the sheet window's screen (kind 0)
// or another pixel target (kind 1), which draws every reading.
QImage Picture(CFigCollapse& figure, CGraphInfo& graph, int16_t kind)
{
    QImage image(1000, 1000, QImage::Format_RGB32);
    image.fill(Qt::white);
    PainterSurface surface(image);
    CViewInfo view;
    view.SetHdc(&surface);
    view.SetMode(kind);
    // The device factors are global. They are set for this kind of target here and put back to the
    // screen's below, or later drawing in the same test would use the wrong ones.
    PaperModule::SetDeviceFactors(kind);
    view.Left = 0.0;
    view.Top = 0.0;
    view.Zoom = 1.0;
    view.Width = 100;
    view.Height = 100;
    DrawDC::DashPhase = {};
    figure.Draw(view, graph, 1.0);
    // The painter must let go of the image before the image is returned and read.
    surface.End();
    PaperModule::SetDeviceFactors(0);
    return image;
}

TEST_F(CFigCollapseDrawTest, ADenseSeriesOnTheScreenDrawsFourPointsAColumnAndTheSamePixels)
{
    // On a scale that holds the whole wave only the ends of the period and
    // of the run of missing readings fill a column further.
    auto figure = Figure();
    figure->SetCollapseDataArray(CollapseSeriesAllReadings, DenseReadings());
    figure->SetMemoriValue(CollapseAxisDisplacement, CollapseScaleMax, 15.0);
    figure->SetMemoriValue(CollapseAxisDisplacement, CollapseScaleMin, -5.0);
    DrawFigure(*figure);
    // Counts line ends by their x pixel. The two edge columns of the plot are left out, as the
    // frame is drawn there.
    std::map<int64_t, int> lineTosPerColumn;
    for (const SurfaceCall& call : surface.Calls()) {
        if (call.name == QLatin1String("LineTo") && call.args[0] > 200 && call.args[0] < 800)
            ++lineTosPerColumn[call.args[0]];
    }
    // The inner columns are 201 to 799, 599 in number. Nearly all must be reached, or a series
    // thinned to almost nothing would pass the limits that follow.
    ASSERT_GE(lineTosPerColumn.size(), 590u);
    int fuller = 0;
    for (const auto& [column, count] : lineTosPerColumn) {
        // Four points a column are the rule; a column where the line also ends or starts again may
        // take up to eight, and no more than three columns may do so.
        EXPECT_LE(count, 8) << "column " << column;
        fuller += count > 4 ? 1 : 0;
    }
    EXPECT_LE(fuller, 3);

    // On 0 to 10 the crests leave the scale and break the line many times a column.
    figure->SetMemoriValue(CollapseAxisDisplacement, CollapseScaleMax, 10.0);
    figure->SetMemoriValue(CollapseAxisDisplacement, CollapseScaleMin, 0.0);

    for (const int16_t rule : {int16_t(0), int16_t(1)}) {
        for (const int16_t thickness : {int16_t(0), int16_t(5)}) {
            SCOPED_TRACE(testing::Message() << "join rule " << rule << ", thickness " << thickness);
            figure->LineKessokuType = rule;
            figure->LineData(CollapseGraphMeasured).LThick = thickness;
            // Both pictures come from the same figure and differ in the kind of target, so the
            // second, with every reading drawn, is the measure for the first.
            const QImage thinned = Picture(*figure, graph, 0);
            const QImage whole = Picture(*figure, graph, 1);
            int inked = 0;
            int differing = 0;
            for (int y = 0; y < whole.height(); ++y) {
                for (int x = 0; x < whole.width(); ++x) {
                    inked += whole.pixel(x, y) != qRgb(255, 255, 255) ? 1 : 0;
                    differing += thinned.pixel(x, y) != whole.pixel(x, y) ? 1 : 0;
                }
            }
            // Two blank images would be equal, so the picture must hold a good amount of ink
            // before the difference means something.
            EXPECT_GT(inked, 10000);
            // A few pixels may differ where lines are rounded; ten in a million do not show.
            EXPECT_LE(differing, 10) << inked << " pixels inked";
        }
    }
    // The run of missing readings is in the picture: on the scale that holds
    // the wave the join rule changes it.
    figure->SetMemoriValue(CollapseAxisDisplacement, CollapseScaleMax, 15.0);
    figure->SetMemoriValue(CollapseAxisDisplacement, CollapseScaleMin, -5.0);
    figure->LineData(CollapseGraphMeasured).LThick = 0;
    figure->LineKessokuType = 0;
    // With one thin line the gap is not covered by neighbouring strokes, so the bridged and the
    // broken picture must differ.
    const QImage bridged = Picture(*figure, graph, 0);
    figure->LineKessokuType = 1;
    EXPECT_NE(Picture(*figure, graph, 0), bridged);
}

TEST_F(CFigCollapseDrawTest, AThinnedRecordingIsReplayedOnTheScreenGridItWasThinnedOn)
{
    UseDrawingCache = true;
    auto figure = Figure();
    figure->SetCollapseDataArray(CollapseSeriesAllReadings, DenseReadings());
    figure->SetMemoriValue(CollapseAxisDisplacement, CollapseScaleMax, 15.0);
    figure->SetMemoriValue(CollapseAxisDisplacement, CollapseScaleMin, -5.0);
    DrawFigure(*figure);
    // A reference, so the later checks see the state of the cache after each pass and not a copy
    // from the first.
    const CDrawCache& cache = figure->Cache(CollapseGraphMeasured);
    ASSERT_TRUE(cache.IsCache());
    // The limit is 9,600 for 600 columns, far below what 40,000 readings would fill.
    EXPECT_LT(cache.AryNum(), 2 * 8 * 600) << "what the columns show, not every reading";
    const QStringList first = Strokes();
    DrawFigure(*figure);
    EXPECT_TRUE(cache.IsCache());
    EXPECT_EQ(Strokes(), first);

    // Scrolled by half a pixel, the columns fall elsewhere: the pass thins afresh.
    view.Left = 0.05;
    DrawFigure(*figure);
    const QStringList scrolled = Strokes();
    // Draws once more without recordings. If the pass before had replayed the points chosen for
    // the old columns, its strokes would differ from these.
    UseDrawingCache = false;
    DrawFigure(*figure);
    EXPECT_EQ(scrolled, Strokes());
}

} // namespace
} // namespace collapse_draw
