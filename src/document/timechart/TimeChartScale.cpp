/*
 * Turns the largest and smallest drawn value into the tick pitch, sub-pitch and two ends of a
 * chart's value axis. The pitch is settled first, because the sub-pitch and both ends are computed
 * from the pitch the chart then holds, be it new or stored. LayoutFromRange differs from the other
 * functions in overwriting all four fields without asking the Auto flags.
 */
#include "document/timechart/TimeChartScale.h"

#include "document/DrawDCAxes.h"
#include "document/timechart/CTimeChartFigure.h"

#include <algorithm>
#include <cmath>

namespace TimeChartScale {

void ApplyAutoScale(CTimeChartFigure& chart, double max, double min, bool topAtZero)
{
    // The negated comparison also turns away NaN, which compares false with everything; isfinite
    // catches a difference that overflows.
    if (!(max > min) || !std::isfinite(max - min))
        return;
    if (chart.AutoMePitch)
        chart.MePitch = DrawDC::NiceTickInterval(max - min, chart.Height(), 0.1);
    if (chart.AutoMeSubPitch)
        chart.MeSubPitch = chart.MePitch >= 0.5 ? chart.MePitch / 5.0 : 0.0;
    if (chart.AutoDataYMax)
        chart.DataYMax =
            topAtZero && max <= 0.0 ? 0.0 : std::min(DrawDC::SnapToInterval(max, true, chart.MePitch), 99999.9);
    if (chart.AutoDataYMin)
        chart.DataYMin = std::max(DrawDC::SnapToInterval(min, false, chart.MePitch), -99999.9);
}

void ApplyFineAutoScale(CTimeChartFigure& chart, double max, double min, FineEnds ends)
{
    if (!(max > min) || !std::isfinite(max - min))
        return;
    if (chart.AutoMePitch)
        chart.MePitch = DrawDC::NiceTickInterval(max - min, chart.Height(), 0.001);
    if (chart.AutoMeSubPitch)
        chart.MeSubPitch = chart.MePitch >= 0.005 ? chart.MePitch / 5.0 : 0.0;
    const auto end = [&](double value, bool upwards) {
        return ends.wholeStep ? DrawDC::StepToInterval(value, upwards, chart.MePitch)
                              : DrawDC::SnapToInterval(value, upwards, chart.MePitch);
    };
    if (chart.AutoDataYMax)
        chart.DataYMax = ends.topAtZero && max <= 0.0 ? 0.0 : std::min(end(max, true), 99999.999);
    if (chart.AutoDataYMin)
        chart.DataYMin = ends.bottomAtZero && min >= 0.0 ? 0.0 : std::max(end(min, false), -99999.999);
}

void ApplyFineAutoScale(CTimeChartFigure& chart, double max, double min, bool fromZero)
{
    // One flag serves both ends without conflict, since max > min: a range of 2 to 8 gets its
    // bottom at 0, one of -8 to -2 its top.
    ApplyFineAutoScale(chart, max, min, FineEnds{fromZero, fromZero, false});
}

void LayoutFromRange(CTimeChartFigure& chart, double max, double min)
{
    chart.MePitch = DrawDC::NiceTickInterval(max - min, chart.Height(), 0.001);
    chart.MeSubPitch = chart.MePitch >= 0.005 ? chart.MePitch / 5.0 : 0.0;
    chart.DataYMax = std::min(DrawDC::SnapToInterval(max, true, chart.MePitch), 99999.999);
    chart.DataYMin = std::max(DrawDC::SnapToInterval(min, false, chart.MePitch), -99999.999);
}

} // namespace TimeChartScale
