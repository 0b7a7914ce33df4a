// A line of far more readings than pixel columns: the screen pass draws at most
// four points per column with the same picture and the same breaks, every
// other pass draws every reading, and a recording thinned on one screen grid is
// not replayed on another.
#include "common/Values.h"
#include "document/CDrawCache.h"
#include "document/timechart/TimeChartPixelColumns.h"
#include "document/timechart/TimeChartPlot.h"
#include "document/timechart/TimeChartSeries.h"
#include "drawing/CFontParam.h"
#include "drawing/CViewInfo.h"
#include "drawing/DrawDC.h"
#include "drawing/PaperModule.h"
#include "platform/PainterSurface.h"
#include "platform/RecordingSurface.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace {

constexpr int Readings = 40000;
constexpr int ImageSize = 1000; // 100 mm at 10 pixels per millimetre

// Plot x 10..90 mm (800 pixel columns) over days 0..1000, values -50..50 over
// y -90..-10 mm, in a view of x 0..100 and y -100..0 mm.
TimeChartPlot Plot()
{
    TimeChartPlot plot;
    plot.xl = 10.0;
    plot.xr = 90.0;
    plot.bottom = -90.0;
    plot.top = -10.0;
    plot.dateStart = 0.0;
    plot.dateEnd = 1000.0;
    plot.yMin = -50.0;
    plot.yMax = 50.0;
    plot.viewLow = -100.0;
    plot.viewHigh = 0.0;
    return plot;
}

// A noisy wave of 40 readings per column that breaks at three places (one a
// run of missing readings) and leaves the plot at the right for its last 2%.
TimeChartLine DenseLine()
{
    TimeChartLine line;
    line.points.reserve(Readings);
    for (int i = 0; i < Readings; ++i) {
        TimeChartLinePoint p;
        p.date = i * (1020.0 / Readings);
        p.value = 30.0 * std::sin(i * 0.0007) + 12.0 * std::sin(i * 1.3) * std::cos(i * 0.011);
        p.counts = !(i == 9000 || (i >= 21000 && i < 21400) || i == 30001);
        line.points.push_back(p);
    }
    return line;
}

class TimeChartPixelColumnsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        PaperModule::ScreenPixelsPerMm = 10.0;
        DrawDC::CurrentPointX = DrawDC::CurrentPointY = 0;
    }
    void TearDown() override
    {
        PaperModule::ScreenPixelsPerMm = 0.0;
        PaperModule::DeviceFactorX = 0.0;
        PaperModule::DeviceFactorY = 0.0;
    }

    static void Place(CViewInfo& view, DrawSurface& surface, int16_t kind)
    {
        view.SetHdc(&surface);
        view.SetMode(kind);
        PaperModule::SetDeviceFactors(kind);
        view.Left = 0.0;
        view.Top = 0.0;
        view.Zoom = 1.0;
        view.Width = 100;
        view.Height = 100;
    }

    static void Draw(CViewInfo& view, const TimeChartLine& line, const TimeChartLineStyle& style,
                     CDrawCache* recording = nullptr)
    {
        TimeChartSeries::DrawLine(view, view.rate(), Plot(), style, line, 1, CFontParam(), recording);
        view.hdc()->Flush();
    }

    // The whole line segment by segment through the line primitive, broken
    // wherever a reading does not count.
    static void DrawEverySegment(CViewInfo& view, const TimeChartLine& line, const TimeChartLineStyle& style)
    {
        const TimeChartPlot plot = Plot();
        const DrawDC::Pen old = DrawDC::SelectPen(view, DrawDC::CreateSolidPen(view, style.thickness, style.colour));
        for (size_t i = 1; i < line.points.size(); ++i) {
            const TimeChartLinePoint& a = line.points[i - 1];
            const TimeChartLinePoint& b = line.points[i];
            if (a.counts && b.counts)
                DrawDC::DrawLineInRect(view, style.pattern, view.rate(), plot.XOf(a.date, 0.0), plot.YOf(a.value),
                                       plot.XOf(b.date, 0.0), plot.YOf(b.value), plot.xl, plot.viewLow, plot.xr,
                                       plot.viewHigh);
        }
        DrawDC::DeletePen(view, DrawDC::SelectPen(view, old));
        view.hdc()->Flush();
    }

    static QImage Picture(const std::function<void(CViewInfo&)>& draw)
    {
        QImage image(ImageSize, ImageSize, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            PainterSurface surface(image);
            CViewInfo view;
            Place(view, surface, 0);
            draw(view);
            surface.End();
        }
        return image;
    }
};

TEST_F(TimeChartPixelColumnsTest, TheScreenPassDrawsAtMostFourPointsPerPixelColumn)
{
    RecordingSurface surface(100, 100);
    CViewInfo view;
    Place(view, surface, 0);
    Draw(view, DenseLine(), {0, 0, 0, 0, 0.5});
    std::map<int64_t, int> lineTosPerColumn;
    for (const SurfaceCall& call : surface.Calls()) {
        if (call.name == QLatin1String("LineTo"))
            ++lineTosPerColumn[call.args[0]];
    }
    ASSERT_GE(lineTosPerColumn.size(), 790u); // the line runs across the whole plot
    // A break inside a column starts its run again, and the segment leaving
    // the plot ends on its edge.
    int fuller = 0;
    for (const auto& [column, count] : lineTosPerColumn) {
        EXPECT_LE(count, 8) << "column " << column;
        fuller += count > 4 ? 1 : 0;
    }
    EXPECT_LE(fuller, 3);
}

TEST_F(TimeChartPixelColumnsTest, PrinterPdfClipboardAndCadPassesDrawEveryReading)
{
    const TimeChartLine line = DenseLine();
    int segments = 0;
    for (size_t i = 1; i < line.points.size(); ++i)
        segments += line.points[i - 1].counts && line.points[i].counts && line.points[i].date < 1000.0 ? 1 : 0;
    // A printer's pass (a PDF is drawn as one) gets a line call for each of them.
    RecordingSurface surface(100, 100);
    CViewInfo view;
    Place(view, surface, 10);
    Draw(view, line, {0, 0, 0, 0, 0.5});
    EXPECT_GE(surface.Count(QStringLiteral("LineTo")), segments);

    // Only the sheet window's screen thins, and only solid lines without marks.
    struct Case {
        int16_t kind;
        TimeChartLineStyle style;
        bool thins;
    };
    const Case cases[] = {
        {0, {0, 0, 0, 0, 0.5}, true},   {0, {7, 5, 3, 0, 0.5}, true},    {10, {0, 0, 0, 0, 0.5}, false},
        {11, {0, 0, 0, 0, 0.5}, false}, {50, {0, 0, 0, 0, 0.5}, false},  {100, {0, 0, 0, 0, 0.5}, false},
        {0, {1, 0, 0, 0, 0.5}, false},  {0, {4, 0, 0, 0, 0.5}, false},   {0, {0, 0, 0, 2, 0.5}, false},
    };
    for (const Case& c : cases) {
        CViewInfo v;
        Place(v, surface, c.kind);
        EXPECT_EQ(TimeChartPixelColumns::Thins(v, c.style), c.thins) << c.kind << " " << c.style.pattern;
    }
}

TEST_F(TimeChartPixelColumnsTest, TheThinnedPictureEqualsTheWholeOneWithItsBreaks)
{
    const TimeChartLine line = DenseLine();
    for (const int16_t thickness : {0, 5}) {
        const TimeChartLineStyle style{0, thickness, 0, 0, 0.5};
        const QImage thinned = Picture([&](CViewInfo& view) { Draw(view, line, style); });
        const QImage whole = Picture([&](CViewInfo& view) { DrawEverySegment(view, line, style); });
        int inked = 0;
        int differing = 0;
        for (int y = 0; y < ImageSize; ++y) {
            for (int x = 0; x < ImageSize; ++x) {
                inked += whole.pixel(x, y) != qRgb(255, 255, 255) ? 1 : 0;
                differing += thinned.pixel(x, y) != whole.pixel(x, y) ? 1 : 0;
            }
        }
        EXPECT_GT(inked, 10000);
        EXPECT_LE(differing, 10) << "thickness " << thickness << ", " << inked << " pixels inked";
    }
    // The breaks are in the picture: the same line joined across them differs.
    TimeChartLine joined = line;
    for (TimeChartLinePoint& p : joined.points)
        p.counts = true;
    const TimeChartLineStyle style{0, 0, 0, 0, 0.5};
    EXPECT_NE(Picture([&](CViewInfo& view) { Draw(view, joined, style); }),
              Picture([&](CViewInfo& view) { Draw(view, line, style); }));
}

TEST_F(TimeChartPixelColumnsTest, ThinningKeepsBreaksAndTheEndsOfRunsOffThePlot)
{
    // One column (x 0..0.1 mm) holds everything; dates beyond 1000 lie right
    // of the plot.
    const auto columnOf = [](double x) { return int32_t(std::floor(x * 10.0)); };
    TimeChartPlot plot = Plot();
    plot.xl = 0.0;
    plot.xr = 0.1;
    plot.dateEnd = 1.0;
    std::vector<TimeChartLinePoint> points;
    auto add = [&](double date, double value, bool counts = true, bool hidden = false) {
        points.push_back({date, value, counts, hidden});
    };
    for (int i = 0; i < 10; ++i)
        add(0.001 + 0.01 * i, i == 3 ? -5.0 : (i == 6 ? 7.0 : 1.0)); // first, low, high, last
    add(0.1, 0.0, false);
    add(0.11, 0.0, false); // one break stands for two
    add(0.2, 2.0, true, true); // hidden: no point
    add(0.3, 3.0);
    for (int i = 0; i < 30; ++i)
        add(2.0 + i, double(i)); // off the plot: the first and the last
    const auto thinned = TimeChartPixelColumns::Thin(points, 0.0, plot, columnOf);
    ASSERT_TRUE(thinned.has_value());
    QStringList got;
    for (const TimeChartLinePoint& p : *thinned)
        got << (p.counts ? QStringLiteral("%1:%2").arg(p.date).arg(p.value) : QStringLiteral("break"));
    EXPECT_EQ(got.join(' ').toStdString(), "0.001:1 0.031:-5 0.061:7 0.091:1 break 0.3:3 2:0 31:29");

    // A line of no more than four points per column is left as it is.
    points.resize(4);
    EXPECT_FALSE(TimeChartPixelColumns::Thin(points, 0.0, plot, columnOf).has_value());
}

TEST_F(TimeChartPixelColumnsTest, ARecordingThinnedOnOneGridIsReplayedOnThatGridOnly)
{
    RecordingSurface surface(100, 100);
    CViewInfo view;
    Place(view, surface, 0);
    CDrawCache cache;
    cache.CacheStart(100, 1);
    Draw(view, DenseLine(), {0, 0, 0, 0, 0.5}, &cache);
    cache.CacheEnd();
    const std::vector<double> grid = TimeChartPixelColumns::Grid(view, view.rate());
    cache.CacheCheckGrid(grid);
    EXPECT_TRUE(cache.IsCache());
    EXPECT_LT(cache.AryNum(), 8 * 4 * 810); // what the columns show, not every reading

    // Zoomed in or scrolled, the thinned recording would show too little.
    view.Zoom = 2.0;
    cache.CacheCheckGrid(TimeChartPixelColumns::Grid(view, view.rate()));
    EXPECT_FALSE(cache.IsCache());

    // A recording of every reading (few of them) replays on any grid.
    view.Zoom = 1.0;
    TimeChartLine sparse = DenseLine();
    sparse.points.resize(500);
    cache.CacheStart(100, 1);
    Draw(view, sparse, {0, 0, 0, 0, 0.5}, &cache);
    cache.CacheEnd();
    view.Left = 3.0;
    cache.CacheCheckGrid(TimeChartPixelColumns::Grid(view, view.rate()));
    EXPECT_TRUE(cache.IsCache());
}

// Readings kept in a record of the kind's own, read in place.
struct KindRecord {
    int32_t flag = 0;
    double date = 0.0;
    QString remark;
    double value = 0.0;
};

TEST_F(TimeChartPixelColumnsTest, ReadingsInPlaceGiveTheSameDrawnPointsRangeAndThinnedLine)
{
    std::vector<KindRecord> records;
    std::vector<TimeChartReading> copies;
    for (int i = 0; i < Readings; ++i) {
        const double value = i % 997 == 5 ? MissingValue : 20.0 * std::sin(i * 0.001) + std::sin(i * 1.7);
        records.push_back({i, i * 0.025, QString(), value});
        copies.push_back({i * 0.025, value});
    }
    const TimeChartReadings inPlace(std::span<const KindRecord>(records), &KindRecord::date, &KindRecord::value);
    ASSERT_EQ(inPlace.size(), copies.size());
    for (const bool cumulative : {true, false}) {
        const auto points = TimeChartSeries::DrawnPoints(copies, cumulative, 0.5, 100.0);
        const auto same = TimeChartSeries::DrawnPoints(inPlace, cumulative, 0.5, 100.0);
        ASSERT_EQ(points.size(), same.size());
        for (size_t i = 0; i < points.size(); ++i) {
            ASSERT_EQ(points[i].counts, same[i].counts) << i;
            ASSERT_EQ(points[i].value, same[i].value) << i;
        }
        double max = 0.0, min = 0.0, streamedMax = 0.0, streamedMin = 0.0;
        TimeChartSeries::WidenRange(points, 10, max, min);
        TimeChartSeries::WidenDrawnRange(inPlace, cumulative, 0.5, 100.0, 10, streamedMax, streamedMin);
        EXPECT_EQ(max, streamedMax);
        EXPECT_EQ(min, streamedMin);

        // On the screen the line is thinned as it is computed, as DrawLine
        // would thin the whole of it; the printer gets every point.
        RecordingSurface surface(100, 100);
        CViewInfo view;
        Place(view, surface, 0);
        const TimeChartLineStyle style{0, 0, 0, 0, 0.5};
        bool thinned = false;
        const auto onScreen = TimeChartPixelColumns::DrawnPointsForPass(view, view.rate(), Plot(), style, 0.5, inPlace,
                                                                        cumulative, 0.5, 100.0, thinned);
        const auto expected = TimeChartPixelColumns::Thin(points, 0.5, Plot(), [&](double x) {
            return DrawDC::DeviceColumn(view, view.rate(), x);
        });
        ASSERT_TRUE(thinned && expected.has_value());
        ASSERT_EQ(onScreen.size(), expected->size());
        for (size_t i = 0; i < onScreen.size(); ++i)
            EXPECT_TRUE(onScreen[i].date == (*expected)[i].date && onScreen[i].value == (*expected)[i].value) << i;
        Place(view, surface, 10);
        EXPECT_EQ(TimeChartPixelColumns::DrawnPointsForPass(view, view.rate(), Plot(), style, 0.5, inPlace, cumulative,
                                                            0.5, 100.0, thinned)
                      .size(),
                  records.size());
        EXPECT_FALSE(thinned);
    }
}


// Every other pass draws a line in runs: on a printer's pass it makes the
// calls its segments made one by one through the line primitive, clipped to
// the view's band, across a break and off both ends of the period.
TEST_F(TimeChartPixelColumnsTest, APrintedLineMakesTheCallsOfItsSegmentsOneByOne)
{
    RecordingSurface surface(100, 100);
    CViewInfo view;
    Place(view, surface, 10);
    TimeChartPlot plot = Plot();
    plot.viewLow = -60.0;
    plot.viewHigh = -20.0;
    TimeChartLine line;
    for (int i = 0; i < 3000; ++i)
        line.points.push_back({-30.0 + i * 0.357, 45.0 * std::sin(i * 0.01) + 0.3 * (i % 5), i != 1500, false});
    const double rate = view.rate();
    for (size_t i = 1; i < line.points.size(); ++i) {
        const TimeChartLinePoint& a = line.points[i - 1];
        const TimeChartLinePoint& b = line.points[i];
        if (a.counts && b.counts)
            DrawDC::DrawLineInRect(view, 0, rate, plot.XOf(a.date, 0.0), plot.YOf(a.value), plot.XOf(b.date, 0.0),
                                   plot.YOf(b.value), plot.xl, plot.viewLow, plot.xr, plot.viewHigh);
    }
    const QStringList lines = {QStringLiteral("MoveTo"), QStringLiteral("LineTo")};
    const QStringList segments = surface.Lines(lines);
    ASSERT_GT(segments.size(), 1000);
    surface.Clear();
    TimeChartSeries::DrawLine(view, rate, plot, {0, 0, 0, 0, 0.5}, line, 1, CFontParam(), nullptr);
    EXPECT_EQ(surface.Lines(lines), segments);
}

// A mark still lies over the segment that ends at it: the lines before it go
// to the surface first.
TEST_F(TimeChartPixelColumnsTest, AMarkLiesOverTheSegmentThatEndsAtIt)
{
    RecordingSurface surface(100, 100);
    CViewInfo view;
    Place(view, surface, 10);
    const TimeChartPlot plot = Plot();
    TimeChartLine line;
    for (const double value : {-10.0, 5.0, -2.0})
        line.points.push_back({200.0 + 100.0 * double(line.points.size()), value, true, false});
    const double rate = view.rate();
    const auto x = [&](size_t i) { return plot.XOf(line.points[i].date, 0.0); };
    const auto y = [&](size_t i) { return plot.YOf(line.points[i].value); };
    const auto mark = [&](size_t i) {
        DrawDC::DrawMarkInRange(view, 2, rate, x(i), y(i), 0.5, plot.xl, plot.viewLow, plot.xr, plot.viewHigh, false);
    };
    const auto segment = [&](size_t i) {
        DrawDC::DrawLineInRect(view, 0, rate, x(i - 1), y(i - 1), x(i), y(i), plot.xl, plot.viewLow, plot.xr,
                               plot.viewHigh);
    };
    mark(0);
    segment(1);
    mark(1);
    segment(2);
    mark(2);
    const QStringList lines = {QStringLiteral("MoveTo"), QStringLiteral("LineTo")};
    const QStringList expected = surface.Lines(lines);
    ASSERT_EQ(expected.size(), 3 * 8 + 2 * 2);
    surface.Clear();
    TimeChartSeries::DrawLine(view, rate, plot, {0, 0, 0, 2, 0.5}, line, 1, CFontParam(), nullptr);
    EXPECT_EQ(surface.Lines(lines), expected);
}

} // namespace
