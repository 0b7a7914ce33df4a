#pragma once

#include "document/timechart/TimeChartSeries.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

class CViewInfo;
struct TimeChartPlot;

// A line of more readings than the screen has pixel columns, thinned to what
// the screen shows: in each pixel column its first, lowest, highest and last
// point, in their order. The thinned polyline covers the same pixels as the
// whole one (within a column the whole line only runs up and down between its
// lowest and highest point), and a reading that breaks the line still breaks
// it where it did. Printers, PDF, the clipboard and CAD always get every
// reading.
namespace TimeChartPixelColumns {

// The device column of a paper x, as the line primitives round it.
using ColumnOf = std::function<int32_t(double x)>;

// Whether a line in the style is thinned on the pass: the sheet window's
// screen, a solid line (dash patterns run along the whole length) without
// marks (every reading has its own).
bool Thins(const CViewInfo& view, const TimeChartLineStyle& style);

// The x grid a pass thins on: a recording thinned on one grid is replayed on
// that grid only.
std::vector<double> Grid(const CViewInfo& view, double rate);

// The points of the line as DrawLine draws them within the plot's xl to xr,
// thinned per column; outside that range only the points at each end of a
// run are kept, and of consecutive breaking points one. None when the line has
// no more than four points per column of the plot: thinning would gain nothing.
std::optional<std::vector<TimeChartLinePoint>> Thin(std::span<const TimeChartLinePoint> points, double offset,
                                     const TimeChartPlot& plot, const ColumnOf& columnOf);

class Thinner;

// Thins a line handed over one point at a time, as Thin thins a whole one, so
// that a dense series need not be copied into points first.
class LineThinner {
public:
    // For a line of `points` points on the plot; `columnOf` is kept by
    // reference and must outlive the thinner.
    LineThinner(size_t points, double offset, const TimeChartPlot& plot, const ColumnOf& columnOf);
    ~LineThinner();
    LineThinner(const LineThinner&) = delete;
    LineThinner& operator=(const LineThinner&) = delete;

    // Whether the line has more than four points per column of the plot; only
    // then is it worth thinning.
    bool Pays() const { return pays_; }
    void Add(const TimeChartLinePoint& p);
    // The kept points, in their order.
    std::vector<TimeChartLinePoint> Finish();

private:
    bool pays_ = false;
    std::unique_ptr<Thinner> thinner_;
};

// The drawn points of the readings (TimeChartSeries::DrawnPoints) for a line
// in the style on the pass, thinned as they are computed when Thin would thin
// them (`thinned` set then), so that a dense series is never held whole.
std::vector<TimeChartLinePoint> DrawnPointsForPass(const CViewInfo& view, double rate, const TimeChartPlot& plot,
                                                   const TimeChartLineStyle& style, double offset,
                                                   const TimeChartReadings& readings, bool cumulative, double base,
                                                   double dateStd, bool& thinned);

} // namespace TimeChartPixelColumns
