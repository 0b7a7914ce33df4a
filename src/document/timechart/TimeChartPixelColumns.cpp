#include "document/timechart/TimeChartPixelColumns.h"

#include "document/CacheModule.h"
#include "document/timechart/TimeChartPlot.h"
#include "drawing/CViewInfo.h"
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

// The points of one run within a column (or off one side of the plot), by index.
struct Group {
    bool open = false;
    int side = 0;
    double columnStart = 0.0; // the run's column holds x from its first x...
    double columnEnd = 0.0;   // ...up to this
    size_t first = 0;
    size_t low = 0;
    size_t high = 0;
    size_t last = 0;
};

} // namespace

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

std::optional<std::vector<TimeChartLinePoint>> Thin(std::span<const TimeChartLinePoint> points, double offset,
                                                    const TimeChartPlot& plot, const ColumnOf& columnOf)
{
    // A local copy lets the compiler keep the scale out of the loop; the x
    // are computed exactly as DrawLine computes them.
    const TimeChartPlot at = plot;
    const int64_t columns = std::abs(int64_t(columnOf(at.xr)) - int64_t(columnOf(at.xl))) + 1;
    if (int64_t(points.size()) <= 4 * columns)
        return std::nullopt;
    const double columnWidth = (at.xr - at.xl) / double(columns);

    std::vector<TimeChartLinePoint> kept;
    kept.reserve(size_t(std::min<int64_t>(int64_t(points.size()), 4 * columns + 64)));
    Group group;
    auto close = [&] {
        if (!group.open)
            return;
        std::array<size_t, 4> order{group.first, group.low, group.high, group.last};
        std::sort(order.begin(), order.end());
        const auto end = std::unique(order.begin(), order.end());
        for (auto it = order.begin(); it != end; ++it)
            kept.push_back(points[*it]);
        group.open = false;
    };
    bool lastBroke = false;
    for (size_t i = 0; i < points.size(); ++i) {
        const TimeChartLinePoint& p = points[i];
        if (!p.counts) {
            close();
            if (!lastBroke)
                kept.push_back(p);
            lastBroke = true;
            continue;
        }
        if (p.hidden)
            continue; // draws nothing and leaves the line as it was
        lastBroke = false;
        const double x = at.XOf(p.date, offset);
        const int side = SideOf(x, at);
        const bool sameRun = group.open && side == group.side &&
                             (side != 0 || (group.columnStart <= x && x < group.columnEnd));
        if (!sameRun) {
            close();
            group.open = true;
            group.side = side;
            group.first = group.low = group.high = group.last = i;
            if (side == 0) {
                group.columnStart = x;
                group.columnEnd = NextColumnEdge(x, columnOf(x), columnWidth, columnOf);
            }
            continue;
        }
        group.last = i;
        if (side != 0)
            continue; // off the plot only the ends of a run count
        if (p.value < points[group.low].value)
            group.low = i;
        else if (p.value > points[group.high].value)
            group.high = i;
    }
    close();
    return kept;
}

} // namespace TimeChartPixelColumns
