// The clinopole chart's series by draw style: lines of the tilts and of the
// temperature, and the angular velocity as hatched bars with threshold lines.
#include "instruments/timeseries/charts/CFigClinoPoleA.h"

#include "common/basCommon.h"
#include "common/Values.h"
#include "document/CDrawCache.h"
#include "document/CGraphInfo.h"
#include "document/timechart/TimeChartBars.h"
#include "document/timechart/TimeChartPlot.h"
#include "document/timechart/TimeChartSeries.h"
#include "drawing/CViewInfo.h"
#include "drawing/DrawDC.h"
#include "drawing/FontsModule.h"
#include "drawing/SaveDXFModule.h"
#include "instruments/timeseries/ClinoPoleModule.h"
#include "instruments/timeseries/charts/detail/ClinoPoleChartData.h"

#include <cmath>

namespace {

constexpr int16_t ClinoBarHatch = 4;
// An hour as the bars take it: 0.0416 day, not 1/24.
constexpr double ClinoBarHour = 0.0416;

// The bar of a reading at x over the days of its input interval: a daily bar
// runs to the next day, the finer ones end at the reading's time. False for
// an interval that has no bar width.
bool ClinoBarSpan(int32_t inputInterval, double x, double sx, double& x1, double& x2)
{
    // With sx the width of a day, a daily reading at x = 100 and sx = 10 gives a bar from 100 to
    // 110. An hourly one is 10 * 0.0416 = 0.416 wide and runs from 99.584 to 100.
    switch (inputInterval) {
    case 0:
        x1 = x;
        x2 = x + sx;
        return true;
    case 1:
        x1 = x - sx * ClinoBarHour;
        break;
    case 2:
        // Minutes and seconds are fractions of the same rounded hour, so the finer widths stay in
        // proportion to the hourly one.
        x1 = x - sx * ClinoBarHour / 60.0;
        break;
    case 3:
        x1 = x - sx * ClinoBarHour / 3600.0;
        break;
    default:
        // Leaves x1 and x2 untouched, so the caller must not use them after false.
        return false;
    }
    x2 = x;
    return true;
}

// "#0.0#": one or two decimals.
QString ClinoThresholdNumber(double value)
{
    // Rounded first and printed with two fixed decimals, then at most one trailing zero is
    // dropped: 1.25 stays "1.25", 1.2 goes from "1.20" to "1.2", and 2 becomes "2.0".
    QString text = QString::number(basCommon::RoundHalfAway(value, 2), 'f', 2);
    if (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    // The lower line passes the negated threshold, so a zero or a tiny value can arrive here with
    // a minus sign; the label shows plain zero instead.
    if (text == QLatin1String("-0.0"))
        text = QStringLiteral("0.0");
    return text;
}

} // namespace

QString CFigClinoPoleA::ThresholdLabel(int threshold, bool above, double value)
{
    // The second space before an upper value stands where the lower one has its minus sign. For a
    // threshold of 1.5 both labels are thus 13 characters long, and DrawThreshold, which places
    // them by length, lines them up.
    const QString words = threshold == 1 ? QStringLiteral("しきい値１") : QStringLiteral("しきい値２");
    return words + (above ? QStringLiteral("  ") : QStringLiteral(" ")) + ClinoThresholdNumber(value) +
           QStringLiteral("°/h");
}

bool CFigClinoPoleA::BeginSeries(CViewInfo& view, const CGraphInfo& graph, double rate, const TimeChartPlot& plot,
                                 int32_t k, CDrawCache*& recording)
{
    // The data count and the drawn-from values are passed as callables, for BeginSeriesPass to
    // call. k is handed on to GetCacheDataNum and differs by kind of series: 3 for lines, 8 for
    // bars.
    return BeginSeriesPass(view, rate, plot, recording, [this, k] { return GetCacheDataNum(k); },
                           [&] { return DrawnFrom(graph); });
}

void CFigClinoPoleA::DrawSeries(int16_t mode, CViewInfo& view, const CGraphInfo& graph, double rate,
                                const TimeChartPlot& plot)
{
    DrawLines(mode, view, graph, rate, plot);
}

void CFigClinoPoleA::DrawTemperature(CViewInfo& view, const CGraphInfo& graph, double rate, const TimeChartPlot& plot)
{
    DrawLines(StyleTemperature, view, graph, rate, plot);
}

void CFigClinoPoleA::DrawLines(int16_t mode, CViewInfo& view, const CGraphInfo& graph, double rate,
                               const TimeChartPlot& plot)
{
    CDrawCache* recording = nullptr;
    // A replay has already drawn the series, so nothing is computed or read from the gauges in
    // that case.
    if (!BeginSeries(view, graph, rate, plot, 3, recording))
        return;
    // This flag outlives the function, so it is set after the replay exit and cleared at the end.
    // A return added in between would leave it on for whatever is drawn next.
    CadJoinSegments = true;
    SaveDXFModule::FlushCadShape(view);
    const auto& gauges = ClinoPoleModule::Gauges();
    DrawSlotLines<ClinoPoleChartData::Store>(
        view, graph, rate, plot, recording,
        [&](int16_t, const TimeChartSlot&, const ClinoPoleGaugeRecord& gauge, TimeChartLine& line) {
            // The composite values must be brought up to date before the loop below reads them.
            // The index comes from the gauge's position in the vector, which works because the
            // gauge is a reference into Gauges() and not a copy.
            if (mode == StyleComposite)
                ClinoPoleModule::CalcClinoPoleComposite(int32_t(&gauge - gauges.data()));
            const size_t n = ClinoPoleChartData::ReadingCount(gauge);
            line.points.reserve(n);
            for (size_t i = 0; i < n; ++i) {
                TimeChartLinePoint point;
                point.date = gauge.Points[i].date;
                point.value = ClinoPoleChartData::ValueOf(gauge.Points[i], mode);
                // A reading without a value still gets its point, marked as not counting, so the
                // line holds one point per reading and the gap stays known.
                point.counts = ClinoPoleChartData::HasValue(point.value);
                line.points.push_back(point);
            }
            // Interval 0 is the daily one, as in ClinoBarSpan; lines of finer intervals are drawn
            // without an offset.
            line.offset = gauge.InpType == 0 ? 0.5 : 0.0;
            return true;
        });
    CadJoinSegments = false;
}

void CFigClinoPoleA::DrawThreshold(CViewInfo& view, double rate, const TimeChartPlot& plot, int threshold, double t,
                                   CDrawCache* recording) const
{
    // The number 1 picks the first set of pen settings, any other number the second.
    const ThresholdPen pen = threshold == 1
                                 ? ThresholdPen{BLnCpFaDrawTh1, INtCpFaLColorTh1, INtCpFaLStyleTh1, INtCpFaLThickTh1}
                                 : ThresholdPen{BLnCpFaDrawTh2, INtCpFaLColorTh2, INtCpFaLStyleTh2, INtCpFaLThickTh2};
    // A switched-off or missing threshold leaves out both its lines and their labels, before a pen
    // is made.
    if (!pen.draw || !ClinoPoleChartData::HasValue(t))
        return;
    const DrawDC::Pen oldPen = DrawDC::SelectPen(view, DrawDC::CreateSolidPen(view, pen.thick, pen.colour));
    // The drawing calls from here on are mirrored into the recording in the same order, so that a
    // replay can repeat the pen, lines and labels.
    if (recording)
        recording->CachePenDC(pen.thick, pen.colour);
    // The labels take the scale numbers' face and colour at the legend's size.
    const double h = DeFont.Size;
    FontsModule::SelectTextFont(view, MeFont.name, h, MeFont.Color, rate);
    // One threshold gives a pair of lines about zero: t = 2 draws at 2 and at -2.
    for (const bool above : {true, false}) {
        const double value = above ? t : -t;
        const double y = plot.YOf(value);
        // Clipped to the view only: a threshold beyond the scale shows outside the frame.
        DrawDC::DrawClippedLine(view, pen.style, rate, plot.xl, y, plot.xr, y);
        if (recording)
            recording->CacheLineDCCare(pen.style, plot.xl, y, plot.xr, y);
        const QString label = ThresholdLabel(threshold, above, value);
        // The text is placed by its centre. Counting h for each character, a 13-character label at
        // h = 4 is 52 wide, so its centre goes 26 left of the right edge and the text ends at that
        // edge. The upper label sits above its line, the lower one below.
        const double cx = plot.xr - h * label.size() / 2.0;
        const double cy = above ? y + h / 2.0 : y - h / 2.0;
        FontsModule::DrawFullWidthText(view, rate, cx, cy, 0.0, h, 1, label);
        if (recording)
            recording->CacheTextDC(1, cx, cy, label, MeFont.Color, MeFont, h);
    }
    // Selecting the old pen hands back the one made above, which is deleted once it is no longer
    // in use by the view.
    DrawDC::DeletePen(view, DrawDC::SelectPen(view, oldPen));
}

void CFigClinoPoleA::DrawAngularVelocity(CViewInfo& view, const CGraphInfo& graph, double rate,
                                         const TimeChartPlot& plot)
{
    CDrawCache* recording = nullptr;
    if (!BeginSeries(view, graph, rate, plot, 8, recording))
        return;
    const double sx = plot.XScale();
    for (const TimeChartSlot& slot : slots_) {
        const int32_t index = ClinoPoleChartData::PlottedIndex(slot.data);
        if (index < 0)
            continue;
        // The bars read the stored AngularVelocity of the points, so it has to be recomputed
        // before the loop over them.
        ClinoPoleChartData::RecomputeAngularVelocity(index);
        const ClinoPoleGaugeRecord& gauge = ClinoPoleModule::Gauges()[size_t(index)];
        // Thresholds come from the gauge's own header and are drawn before its bars. They also
        // appear for a gauge whose interval gives no bars.
        DrawThreshold(view, rate, plot, 1, gauge.Header.ClinoPoleTh1, recording);
        DrawThreshold(view, rate, plot, 2, gauge.Header.ClinoPoleTh2, recording);
        // Every bar in slot 0's pen, each slot's in its own line style.
        const TimeChartLineStyle barStyle{slot.style, slots_.At(0).thick, slots_.At(0).colour, 0, LSize};
        TimeChartBars::BarRun bars(view, rate, plot, barStyle, ClinoBarHatch, recording);
        const size_t n = ClinoPoleChartData::ReadingCount(gauge);
        for (size_t i = 0; i < n; ++i) {
            const ClinoPoleObservationPoint& p = gauge.Points[i];
            if (!(p.date > 0.0) || !ClinoPoleChartData::HasValue(p.AngularVelocity))
                continue;
            double x1 = 0.0;
            double x2 = 0.0;
            // A clinopole of an interval without a bar width gets no bars; the later slots still do.
            if (!ClinoBarSpan(gauge.InpType, plot.XOf(p.date, 0.0), sx, x1, x2))
                break;
            // Drops just the bars wholly outside the frame. With the frame from 20 to 200, a bar
            // from 5 to 15 is skipped, while one from 15 to 25 is still passed on.
            if (!(x2 >= plot.xl && x1 <= plot.xr))
                continue;
            // Y grows upwards here, so with the switch on and the top at 150, a bar reaching 180
            // ends at 150. Without the switch the full height is passed on.
            double y2 = plot.YOf(p.AngularVelocity);
            if (drawFrameRange_ && y2 > plot.top)
                y2 = plot.top;
            bars.Draw(x1, x2, plot.Y0(), y2);
        }
    }
    // Closed after the last slot, since one recording holds the thresholds and bars of the whole
    // chart.
    if (recording)
        cache_.CacheEnd();
}
