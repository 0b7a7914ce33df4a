#include "document/timechart/TimeChartPixelColumns.h"

#include "document/CacheModule.h"
#include "document/timechart/TimeChartDrawnValues.h"
#include "document/timechart/TimeChartPlot.h"
#include "drawing/CViewInfo.h"
#include "drawing/DrawDC.h"
#include "drawing/PaperModule.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace {

constexpr double NoEdge = std::numeric_limits<double>::infinity();

// The smallest x above `x` that lands in a later column than `column` (the one
// of x): doubling steps from a fraction of a column's width, then halving down
// to adjacent doubles. Columns never fall as x grows, so one edge per column
// is all a line in date order needs.
double NextColumnEdge(double x, int32_t column, double columnWidth, const TimeChartPixelColumns::ColumnOf& columnOf)
{
    double step = std::max(columnWidth / 8.0, std::abs(x) * 1e-15);
    double a = x;
    double b = x + step;
    for (int tries = 0; columnOf(b) <= column; ++tries) {
        if (tries > 1100 || !std::isfinite(b))
            return NoEdge; // the columns saturate far beyond any paper
        a = b;
        step *= 2.0;
        b = x + step;
    }
    for (;;) {
        const double m = a + (b - a) / 2.0;
        if (!(a < m && m < b))
            return b;
        (columnOf(m) <= column ? a : b) = m;
    }
}

// Where a point lies against the plot, as DrawLine tests it: a segment with
// both ends at or left of xl, or both at or right of xr, is not drawn.
int SideOf(double x, const TimeChartPlot& plot)
{
    return x <= plot.xl ? -1 : (x >= plot.xr ? 1 : 0);
}

// The columns the plot spans; thinning pays only above four points a column.
int64_t ColumnsOf(const TimeChartPlot& plot, const TimeChartPixelColumns::ColumnOf& columnOf)
{
    return std::abs(int64_t(columnOf(plot.xr)) - int64_t(columnOf(plot.xl))) + 1;
}

size_t Expected(size_t points, int64_t columns)
{
    return size_t(std::min<int64_t>(int64_t(points), 4 * columns + 64));
}

} // namespace

// Thins points handed over one at a time: a run of points in one column (or
// off one side of the plot) keeps its first, lowest, highest and last, in
// their order; a breaking point closes the run.
class TimeChartPixelColumns::Thinner {
public:
    Thinner(double offset, const TimeChartPlot& plot, double columnWidth,
            const TimeChartPixelColumns::ColumnOf& columnOf, size_t expected)
        : offset_(offset), plot_(plot), columnWidth_(columnWidth), columnOf_(columnOf)
    {
        kept_.reserve(expected);
    }

    void Add(const TimeChartLinePoint& p)
    {
        ++index_;
        if (!p.counts) {
            Close();
            if (!lastBroke_)
                kept_.push_back(p);
            lastBroke_ = true;
            return;
        }
        if (p.hidden)
            return; // draws nothing and leaves the line as it was
        lastBroke_ = false;
        // Computed exactly as DrawLine computes it.
        const double x = plot_.XOf(p.date, offset_);
        const int side = SideOf(x, plot_);
        if (open_ && side == side_ && (side != 0 || (columnStart_ <= x && x < columnEnd_))) {
            Keep(last_, p);
            if (side != 0)
                return; // off the plot only the ends of a run count
            if (p.value < low_.point.value)
                Keep(low_, p);
            else if (p.value > high_.point.value)
                Keep(high_, p);
            return;
        }
        Close();
        open_ = true;
        side_ = side;
        Keep(first_, p);
        low_ = high_ = last_ = first_;
        if (side == 0) {
            columnStart_ = x;
            columnEnd_ = NextColumnEdge(x, columnOf_(x), columnWidth_, columnOf_);
        }
    }

    std::vector<TimeChartLinePoint> Finish()
    {
        Close();
        return std::move(kept_);
    }

private:
    struct Kept {
        size_t index = 0;
        TimeChartLinePoint point;
    };
    void Keep(Kept& slot, const TimeChartLinePoint& p)
    {
        slot.index = index_;
        slot.point = p;
    }
    void Close()
    {
        if (!open_)
            return;
        std::array<const Kept*, 4> order{&first_, &low_, &high_, &last_};
        std::sort(order.begin(), order.end(), [](const Kept* a, const Kept* b) { return a->index < b->index; });
        size_t previous = 0;
        for (const Kept* k : order) {
            if (k->index != previous)
                kept_.push_back(k->point);
            previous = k->index;
        }
        open_ = false;
    }

    // A local copy lets the compiler keep the scale out of the loop.
    const double offset_;
    const TimeChartPlot plot_;
    const double columnWidth_;
    const TimeChartPixelColumns::ColumnOf& columnOf_;
    std::vector<TimeChartLinePoint> kept_;
    size_t index_ = 0; // of the point being added, from 1
    bool lastBroke_ = false;
    bool open_ = false;
    int side_ = 0;
    double columnStart_ = 0.0; // the run's column holds x from its first x...
    double columnEnd_ = 0.0;   // ...up to this
    Kept first_, low_, high_, last_;
};

namespace TimeChartPixelColumns {

bool Thins(const CViewInfo& view, const TimeChartLineStyle& style)
{
    const bool solid = style.pattern < 1 || style.pattern > 4;
    return CacheModule::IsScreenView(view) && PaperModule::DeviceFactorX > 0.0 && view.rate() > 0.0 && solid &&
           style.mark == 0;
}

std::vector<double> Grid(const CViewInfo& view, double rate)
{
    return {double(view.Mode()), view.Left, rate, PaperModule::DeviceFactorX};
}

LineThinner::LineThinner(size_t points, double offset, const TimeChartPlot& plot, const ColumnOf& columnOf)
{
    const int64_t columns = ColumnsOf(plot, columnOf);
    pays_ = int64_t(points) > 4 * columns;
    if (pays_)
        thinner_ = std::make_unique<Thinner>(offset, plot, (plot.xr - plot.xl) / double(columns), columnOf,
                                             Expected(points, columns));
}

LineThinner::~LineThinner() = default;

void LineThinner::Add(const TimeChartLinePoint& p)
{
    if (thinner_)
        thinner_->Add(p);
}

std::vector<TimeChartLinePoint> LineThinner::Finish()
{
    return thinner_ ? thinner_->Finish() : std::vector<TimeChartLinePoint>();
}

std::optional<std::vector<TimeChartLinePoint>> Thin(std::span<const TimeChartLinePoint> points, double offset,
                                                    const TimeChartPlot& plot, const ColumnOf& columnOf)
{
    LineThinner thinner(points.size(), offset, plot, columnOf);
    if (!thinner.Pays())
        return std::nullopt;
    for (const TimeChartLinePoint& p : points)
        thinner.Add(p);
    return thinner.Finish();
}

std::vector<TimeChartLinePoint> DrawnPointsForPass(const CViewInfo& view, double rate, const TimeChartPlot& plot,
                                                   const TimeChartLineStyle& style, double offset,
                                                   const TimeChartReadings& readings, bool cumulative, double base,
                                                   double dateStd, bool& thinned)
{
    thinned = false;
    if (!Thins(view, style) || !plot.CanPlace())
        return TimeChartSeries::DrawnPoints(readings, cumulative, base, dateStd);
    const ColumnOf columnOf = [&view, rate](double x) { return DrawDC::DeviceColumn(view, rate, x); };
    LineThinner thinner(readings.size(), offset, plot, columnOf);
    if (!thinner.Pays())
        return TimeChartSeries::DrawnPoints(readings, cumulative, base, dateStd);
    TimeChartDrawnValues drawn(cumulative, base, dateStd);
    for (size_t i = 0; i < readings.size(); ++i)
        thinner.Add(drawn.Next(readings.Date(i), readings.Value(i)));
    thinned = true;
    return thinner.Finish();
}

} // namespace TimeChartPixelColumns
