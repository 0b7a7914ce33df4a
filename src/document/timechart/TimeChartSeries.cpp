/*
 * Turns the readings of a series into drawn values and paints them as a line with marks, an end
 * label and legend rows. GetRefPoint finds the base on the reference date; DrawnPoints and
 * WidenDrawnRange pass that base to a TimeChartDrawnValues and feed it the readings in order, one
 * to build points, the other to find the range alone. DrawLine takes finished points, maps them
 * through the plot and can record each step in a draw cache while it paints. The drawing functions
 * put back the pen and brush they replace.
 */
#include "document/timechart/TimeChartSeries.h"

#include "common/MathModule.h"
#include "common/Values.h"
#include "document/CDrawCache.h"
#include "document/timechart/TimeChartDrawnValues.h"
#include "document/timechart/TimeChartPixelColumns.h"
#include "document/timechart/TimeChartPlot.h"
#include "drawing/CFontParam.h"
#include "drawing/CViewInfo.h"
#include "drawing/DrawDC.h"
#include "drawing/FontsModule.h"
#include "drawing/SaveDXFModule.h"

#include <QPointF>

#include <optional>

namespace {

constexpr int16_t SeriesCadViewKind = 50;
// Stands for a coordinate not yet known. As a previous x it lies left of the plot, so the
// left-edge test in DrawLine then depends on the new point alone.
constexpr double NoSeriesPoint = -1E+308;

bool HasReadingValue(double value)
{
    return value != MissingValue;
}

} // namespace

namespace TimeChartSeries {

// The first present reading on or after the reference date decides the result, and the search ends
// there. When there is none, the zeros of a fresh TimeChartRefPoint are returned.
TimeChartRefPoint GetRefPoint(const TimeChartReadings& readings, bool cumulative, double dateStd, bool dateStdSet,
                              bool zeroOnReference)
{
    TimeChartRefPoint ref;
    if (!dateStdSet)
        return ref;
    for (size_t i = 0; i < readings.size(); ++i) {
        const TimeChartReading r = readings[i];
        if (!HasReadingValue(r.value) || r.date < dateStd)
            continue;
        if (r.date == dateStd) {
            // Counting starts behind the reference reading itself: a hit at index 3 gives first =
            // 4.
            ref.first = int32_t(i + 1);
            if (cumulative) {
                ref.refValue = r.value;
                ref.base = zeroOnReference ? r.value : 0.0;
            } else {
                ref.base = r.value;
            }
            return ref;
        }
        // Nothing was read on the date itself, so reading i is already the first one after it.
        // Base and refValue stay 0 if no present reading comes before it.
        ref.first = int32_t(i);
        // Runs from i - 1 down to 0; the test before the decrement keeps the unsigned index from
        // wrapping, and with i = 0 the body is skipped.
        for (size_t k = i; k-- > 0;) {
            const TimeChartReading before = readings[k];
            if (!HasReadingValue(before.value))
                continue;
            // The divisor is above 0, as `before` lies ahead of the reference date and r behind
            // it. With readings on days 10 and 20 and a reference on day 14, part is 0.4:
            // cumulative values 5 and 10 give refValue 7, while a change of 10 gives a base of 4.
            const double part = (dateStd - before.date) / (r.date - before.date);
            if (cumulative) {
                ref.refValue = before.value + (r.value - before.value) * part;
                ref.base = zeroOnReference ? ref.refValue : 0.0;
            } else {
                ref.base = r.value * part;
            }
            break;
        }
        return ref;
    }
    return ref;
}

std::vector<TimeChartLinePoint> DrawnPoints(const TimeChartReadings& readings, bool cumulative, double base,
                                            double dateStd)
{
    std::vector<TimeChartLinePoint> points;
    points.reserve(readings.size());
    TimeChartDrawnValues drawn(cumulative, base, dateStd);
    // Each reading yields a point, counted or not, so point indices equal reading indices and
    // `first` from GetRefPoint can be used on either.
    for (size_t i = 0; i < readings.size(); ++i)
        points.push_back(drawn.Next(readings.Date(i), readings.Value(i)));
    return points;
}

void WidenDrawnRange(const TimeChartReadings& readings, bool cumulative, double base, double dateStd, int32_t from,
                     double& max, double& min)
{
    TimeChartDrawnValues drawn(cumulative, base, dateStd);
    const size_t start = size_t(std::max(from, 0));
    // Starts at 0 rather than at `start`, because the running sum of changes needs the earlier
    // readings too; they are fed in and then left out of the range.
    for (size_t i = 0; i < readings.size(); ++i) {
        const TimeChartLinePoint p = drawn.Next(readings.Date(i), readings.Value(i));
        if (i < start || !p.counts)
            continue;
        // The caller's max and min are widened, not reset, so one pair can gather several series.
        // They keep their starting values when no reading counts.
        max = std::max(max, p.value);
        min = std::min(min, p.value);
    }
}

void WidenRange(const std::vector<TimeChartLinePoint>& points, int32_t from, double& max, double& min)
{
    for (size_t i = size_t(std::max(from, 0)); i < points.size(); ++i) {
        if (!points[i].counts)
            continue;
        max = std::max(max, points[i].value);
        min = std::min(min, points[i].value);
    }
}

void DrawLine(CViewInfo& view, double rate, const TimeChartPlot& plot, const TimeChartLineStyle& style,
              const TimeChartLine& line, int16_t lineKessokuType, const CFontParam& labelFont,
              CDrawCache* recording, const std::function<void()>& afterLines)
{
    const bool cad = view.Mode() == SeriesCadViewKind;
    const DrawDC::Pen oldPen = DrawDC::SelectPen(view, DrawDC::CreateSolidPen(view, style.thickness, style.colour));
    // Pen and brush stay selected until the end of the function, so marks drawn late on a CAD
    // target still get the series colour.
    const DrawDC::Brush oldBrush = DrawDC::SelectBrush(view, DrawDC::CreateBrush(view, style.colour, style.mark > 4));
    if (recording) {
        recording->CachePenDC(style.thickness, style.colour);
        recording->CacheBrushDCMark(style.colour, style.mark);
    }
    SaveDXFModule::FlushCadShape(view);

    // The segments go to the surface in runs; a mark drawn between them
    // waits for the lines before it, so that it lies on top as it always has.
    DrawDC::LinesInRect lines(view, style.pattern, rate, plot.xl, plot.viewLow, plot.xr, plot.viewHigh);
    std::vector<QPointF> cadMarks;
    auto mark = [&](double x, double y) {
        // Tests the mark's true y, not the end of the clipped segment, so a line cut at the frame
        // gets no mark at the cut. A NaN y is dropped as well.
        if (line.keepInFrame && !(plot.bottom <= y && y <= plot.top))
            return;
        if (cad) {
            cadMarks.emplace_back(x, y);
        } else if (style.mark != 0) {
            lines.Flush();
            DrawDC::DrawMarkInRange(view, style.mark, rate, x, y, style.markSize, plot.xl, plot.viewLow, plot.xr,
                                    plot.viewHigh, false);
        }
        if (recording)
            recording->CacheDrawMarkInBox(style.mark, x, y);
    };

    // On screen a line of more readings than pixel columns draws what the
    // columns show; every other pass draws every reading.
    std::optional<std::vector<TimeChartLinePoint>> thinned;
    if (!line.thinned && TimeChartPixelColumns::Thins(view, style)) {
        thinned = TimeChartPixelColumns::Thin(line.points, line.offset, plot, [&view, rate](double x) {
            return DrawDC::DeviceColumn(view, rate, x);
        });
    }
    // The recorded steps then hold just what these pixel columns show, so the recording is told
    // which grid they were reduced to.
    if (recording && (thinned || line.thinned))
        recording->CacheThinnedTo(TimeChartPixelColumns::Grid(view, rate));
    // A view without ownership: `thinned` and `line` must outlive the loop below.
    const std::span<const TimeChartLinePoint> points = thinned ? std::span(*thinned) : std::span(line.points);

    bool newRun = true;
    bool hasPrevious = false;
    double px = NoSeriesPoint;
    double py = NoSeriesPoint;
    double endY = NoSeriesPoint;
    double endX = NoSeriesPoint;
    double lastX = NoSeriesPoint;
    // Drops to 0 just for a reference start that is not to be joined. The first visible point then
    // gets a mark without a segment, and the increment at the loop's end lets later points connect
    // again.
    int64_t c = 1;
    if (line.startsAtReference) {
        newRun = false;
        hasPrevious = true;
        px = plot.XOf(line.referenceDate, line.offset);
        py = plot.YOf(line.startValue);
        if (!line.joinsStart)
            c = 0;
    }
    for (const TimeChartLinePoint& p : points) {
        if (!p.counts) {
            // When gaps are bridged, px and py still hold the last visible point, and the next
            // segment starts there. Before there is such a point nothing can be joined, so the run
            // stays new.
            newRun = !hasPrevious || lineKessokuType != 0;
            continue;
        }
        // Leaves px, py and newRun untouched, so the line runs straight from the point before to
        // the next visible one.
        if (p.hidden)
            continue;
        const double x = plot.XOf(p.date, line.offset);
        const double y = plot.YOf(p.value);
        lastX = x;
        // Skips a segment with both ends at or beyond the same side edge. In a plot from 20 to
        // 180, a step from 10 to 30 is drawn and one from 5 to 15 is not.
        if ((px > plot.xl || x > plot.xl) && (px < plot.xr || x < plot.xr)) {
            if (newRun || c < 1) {
                SaveDXFModule::FlushCadShape(view);
                mark(x, y);
            } else {
                double x1 = px, y1 = py, x2 = x, y2 = y;
                const bool inFrame = !line.keepInFrame ||
                                     MathModule::ClipSegment(px, py, x, y, plot.top, plot.bottom, plot.xl, plot.xr, x1,
                                                             y1, x2, y2);
                if (inFrame) {
                    endY = lines.Add(x1, y1, x2, y2);
                    if (recording) {
                        recording->CacheLineDCInBox(style.pattern, x1, y1, x2, y2);
                        // While recording, a segment for which Add gave no end height still
                        // supplies one, the y of its right-hand end, so that the label below is
                        // written and recorded too.
                        if (endY == NoSeriesPoint)
                            endY = x1 < x2 ? y2 : y1;
                    }
                }
                mark(x, y);
                if (x > plot.xr)
                    endX = plot.xr;
            }
        }
        // Done for points outside the plot as well, so that a segment entering it starts from its
        // true neighbour and keeps its slope.
        px = x;
        py = y;
        hasPrevious = true;
        newRun = false;
        ++c;
    }
    // Segments still waiting in the run must reach the surface before afterLines and the collected
    // marks, or they would lie on top of them.
    lines.Flush();
    SaveDXFModule::FlushCadShape(view);
    if (afterLines)
        afterLines();
    for (const QPointF& m : cadMarks)
        DrawDC::DrawMarkInRange(view, style.mark, rate, m.x(), m.y(), style.markSize, plot.xl, plot.viewLow, plot.xr,
                                plot.viewHigh, true);

    // endY is set by segments alone, so a line that shows just a single mark gets no label.
    if (line.drawLabel && endY != NoSeriesPoint) {
        const double x = endX != NoSeriesPoint ? endX : lastX;
        const double d = labelFont.Size;
        // Each character counts as one full width, plus one for spacing. Four characters at size 3
        // make w = 15: the centre lies 7.5 right of the line's end if that fits, else 7.5 left of
        // the plot's right edge and 1.5 above the line.
        const double w = d * (line.label.size() + 1);
        double cx = x + w / 2.0;
        double cy = endY + line.labelShiftWhenFits;
        if (!(x + w < plot.xr)) {
            cx = plot.xr - w / 2.0;
            cy = endY + d / 2.0;
        }
        FontsModule::SelectTextFont(view, labelFont.name, d, style.colour, rate);
        FontsModule::DrawFullWidthText(view, rate, cx, cy, 0.0, d, 1, line.label);
        if (recording)
            recording->CacheTextDC(1, cx, cy, line.label, style.colour, labelFont, d);
    }
    // Selecting the old brush hands back the one created above, which is deleted once it is no
    // longer in use. The pen follows the same order.
    DrawDC::DeleteBrush(view, DrawDC::SelectBrush(view, oldBrush));
    DrawDC::DeletePen(view, DrawDC::SelectPen(view, oldPen));
}

void DrawLegendRow(CViewInfo& view, double rate, double x, double y, const TimeChartLineStyle& style,
                   const QString& text, const CFontParam& font)
{
    const DrawDC::Pen oldPen = DrawDC::SelectPen(view, DrawDC::CreateSolidPen(view, style.thickness, style.colour));
    // Starts the dash pattern afresh, so that a sample does not depend on what was drawn before
    // it.
    DrawDC::SetDashPhase(style.pattern, 0.0);
    DrawDC::DrawClippedLine(view, style.pattern, rate, x + 2.0, y, x + 17.0, y);
    const DrawDC::Brush oldBrush = DrawDC::SelectBrush(view, DrawDC::CreateBrush(view, style.colour, style.mark > 4));
    // The middle of the sample: (2 + 17) / 2 = 9.5.
    DrawDC::DrawMark(view, style.mark, rate, x + 9.5, y, style.markSize, true);
    DrawDC::DeleteBrush(view, DrawDC::SelectBrush(view, oldBrush));
    DrawLegendText(view, rate, x, y, style.colour, text, font);
    DrawDC::DeletePen(view, DrawDC::SelectPen(view, oldPen));
}

void DrawLegendText(CViewInfo& view, double rate, double x, double y, int16_t colour, const QString& text,
                    const CFontParam& font)
{
    FontsModule::SelectTextFont(view, font.name, font.Size, colour, rate);
    // The text is placed by its centre. Four characters at size 3 give x + 17 + 7.5, so text 12
    // wide begins at x + 18.5.
    FontsModule::DrawFullWidthText(view, rate, x + 17.0 + font.Size * (text.size() + 1) / 2.0, y, 0.0, font.Size, 1,
                                   text);
}

} // namespace TimeChartSeries
