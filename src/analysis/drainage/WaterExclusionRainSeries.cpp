#include "analysis/drainage/WaterExclusionRainSeries.h"

#include "common/ColDate.h"
#include "common/OleDate.h"
#include "common/Values.h"
#include "document/CDrawCache.h"
#include "document/CacheModule.h"
#include "document/timechart/TimeChartBars.h"
#include "document/timechart/TimeChartPixelColumns.h"
#include "document/timechart/TimeChartPlot.h"
#include "document/timechart/TimeChartSeries.h"
#include "drawing/CViewInfo.h"
#include "drawing/DrawDC.h"
#include "instruments/weather/WeatherGaugeRecord.h"
#include "platform/PainterSurface.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

int32_t RowsOf(const EffectiveRainTable& table)
{
    return int32_t(std::clamp<int64_t>(table.Count, 0, int64_t(table.Rows.size())));
}

// The points of one curve: a point counts once the segment from the last
// counted one to it can reach the plot; a segment is drawn when either end
// stands above the zero line. A point beyond the same side of the plot as
// the last one takes its place, so no segment ever jumps over points.
class CurveWalk {
public:
    CurveWalk(CViewInfo& view, double rate, const TimeChartPlot& plot, int16_t pattern, CDrawCache* recording)
        : plot_(plot), y0_(plot.Y0()), pattern_(pattern), recording_(recording),
          lines_(view, pattern, rate, plot.xl, plot.bottom, plot.xr, view.Top)
    {
    }
    ~CurveWalk() { lines_.Flush(); }

    void Point(double x, double y)
    {
        if (has_ && ((lastX_ < plot_.xl && x < plot_.xl) || (lastX_ > plot_.xr && x > plot_.xr))) {
            lastX_ = x;
            lastY_ = y;
            return;
        }
        if (has_)
            Segment(lastX_, lastY_, x, y);
        has_ = true;
        lastX_ = x;
        lastY_ = y;
    }
    // A vertical step at x from the last point's height, then on from there.
    void StepTo(double x, double y)
    {
        if (has_ && x >= plot_.xl && x <= plot_.xr)
            Segment(x, lastY_, x, y);
        has_ = true;
        lastX_ = x;
        lastY_ = y;
    }

private:
    void Segment(double x1, double y1, double x2, double y2)
    {
        if (!(y1 > y0_ || y2 > y0_))
            return;
        lines_.Add(x1, y1, x2, y2);
        if (recording_)
            recording_->CacheLineDCInBox(pattern_, x1, y1, x2, y2);
    }

    const TimeChartPlot& plot_;
    double y0_;
    int16_t pattern_;
    CDrawCache* recording_;
    DrawDC::LinesInRect lines_;
    bool has_ = false;
    double lastX_ = 0.0;
    double lastY_ = 0.0;
};

} // namespace

namespace WaterExclusionRainSeries {

int16_t CurveDays(double rDays)
{
    if (!(rDays >= 0.0))
        return 0;
    if (rDays >= double(std::numeric_limits<int16_t>::max()))
        return std::numeric_limits<int16_t>::max();
    return int16_t(std::nearbyint(rDays));
}

void FillFromPreparedGauge(EffectiveRainTable& table, const WeatherGaugeRecord& gauge)
{
    const auto count = int32_t(std::clamp<int64_t>(gauge.PointCount, 0, int64_t(gauge.Points.size())));
    table.Rows.assign(size_t(count), EffectiveRainRow{});
    for (int32_t i = 0; i < count; ++i) {
        const ObservationPoint& reading = gauge.Points[size_t(i)];
        EffectiveRainRow& row = table.Rows[size_t(i)];
        row.RowDate = reading.date;
        row.Rain = reading.value;
        row.EffectiveRain = reading.value;
    }
    table.Count = count;
    table.FirstIndex = 0;
}

void DrawRainBars(CViewInfo& view, double rate, const TimeChartPlot& plot, const EffectiveRainTable& table,
                  double firstDay, const ColDate& undrawn, const TimeChartLineStyle& style, int16_t hatch,
                  CDrawCache* recording)
{
    const double sx = plot.XScale();
    const double y0 = plot.Y0();
    const int32_t rows = RowsOf(table);
    // On the screen, years of daily bars put many into one pixel column. A
    // thin solid bar wholly in the column of a taller one drawn before it
    // adds no pixel (its sides and top lie on that bar's sides, its hatch on
    // its own side): it is passed over, and the recording then holds what
    // this screen grid shows.
    const bool thins = CacheModule::IsScreenView(view) && dynamic_cast<PainterSurface*>(view.hdc()) != nullptr
                       && style.pattern == 0 && style.thickness == 0;
    DrawDC::HatchCover cover(view, rate, style.pattern, style.thickness, 1);
    int32_t tallColumn = std::numeric_limits<int32_t>::min();
    double tallTop = 0.0;
    bool passedOver = false;
    TimeChartBars::BarRun bars(view, rate, plot, style, hatch, recording);
    for (int32_t i = std::max(table.FirstIndex, 0); i < rows; ++i) {
        const EffectiveRainRow& row = table.Rows[size_t(i)];
        if (!(row.Rain > 0.0))
            continue;
        const double xa = plot.xl + (firstDay + i - plot.dateStart) * sx;
        if (xa + sx < plot.xl || xa > plot.xr || undrawn.SearchDate(row.RowDate) != 0)
            continue;
        const double top = plot.YOf(row.Rain);
        if (thins && xa >= plot.xl && xa + sx <= plot.xr) {
            const int32_t left = DrawDC::DeviceColumn(view, rate, xa);
            if (left == DrawDC::DeviceColumn(view, rate, xa + sx)) {
                if (left == tallColumn && top <= tallTop && top >= y0
                    && (hatch == 0 || cover.Hidden(xa, xa + sx, y0, top, true, true))) {
                    passedOver = true;
                    continue;
                }
                if (left != tallColumn || top > tallTop) {
                    tallColumn = left;
                    tallTop = top;
                }
            } else {
                tallColumn = std::numeric_limits<int32_t>::min();
            }
        }
        bars.Draw(xa, xa + sx, y0, top);
    }
    if (passedOver && recording)
        recording->CacheThinnedTo(TimeChartPixelColumns::Grid(view, rate));
}

void DrawTrialCurve(CViewInfo& view, double rate, const TimeChartPlot& plot, const EffectiveRainTable& table,
                    double firstDay, int16_t pattern, CDrawCache* recording)
{
    const double sx = plot.XScale();
    const int32_t rows = RowsOf(table);
    CurveWalk curve(view, rate, plot, pattern, recording);
    for (int32_t i = std::max(table.FirstIndex - 1, 0); i < rows; ++i) {
        const double x = plot.xl + (firstDay + i - plot.dateStart + 0.5) * sx;
        curve.Point(x, plot.YOf(table.Rows[size_t(i)].EffectiveRain));
    }
}

void DrawPreparedCurve(CViewInfo& view, double rate, const TimeChartPlot& plot, const EffectiveRainTable& table,
                       double requestStart, int16_t pattern, CDrawCache* recording)
{
    const double sx = plot.XScale();
    const int32_t rows = RowsOf(table);
    CurveWalk curve(view, rate, plot, pattern, recording);
    bool afterGap = false;
    for (int32_t i = 0; i < rows; ++i) {
        const EffectiveRainRow& row = table.Rows[size_t(i)];
        if (row.EffectiveRain == MissingValue || !std::isfinite(row.RowDate))
            continue;
        // The last two readings are never taken for the start of a gap.
        if (i < rows - 2 && table.Rows[size_t(i) + 1].RowDate > ThreeMonthsAfter(row.RowDate)) {
            afterGap = true;
            continue;
        }
        const double day = requestStart + std::max(0.0, std::floor(row.RowDate) - requestStart);
        const double x = plot.xl + (day - plot.dateStart + 0.5) * sx;
        const double y = plot.YOf(row.EffectiveRain);
        if (afterGap)
            curve.StepTo(x, y);
        else
            curve.Point(x, y);
        afterGap = false;
    }
}

double ThreeMonthsAfter(double date)
{
    const auto parts = OleDate::ToParts(date);
    if (!parts)
        return date;
    int year = parts->year;
    int month = parts->month + 3;
    if (month > 12) {
        month -= 12;
        ++year;
    }
    if (year > OleDate::MaxYear)
        return std::numeric_limits<double>::infinity();
    const int day = std::min(parts->day, OleDate::DaysInMonth(year, month));
    const auto later = OleDate::FromParts(year, month, day, parts->hour, parts->minute, parts->second);
    return later ? *later : date;
}

} // namespace WaterExclusionRainSeries
