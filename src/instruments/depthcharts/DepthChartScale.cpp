/*
 * Fills the automatic parts of a value scale, the pitch first because the sub-pitch and both ends
 * are derived from it. The chart overload runs the same rule on a copy of the figure's fields and
 * writes them back.
 */
#include "instruments/depthcharts/DepthChartScale.h"

#include "document/DrawDCAxes.h"
#include "document/timechart/CTimeChartFigure.h"
#include "instruments/depthcharts/DepthChartTraits.h"

#include <QLocale>

#include <algorithm>

namespace DepthChartScale {

Rule RuleOf(const DepthChartTraits& family)
{
    return Rule{family.MinimumPitch, family.SubPitchFrom, family.ValueLimit};
}

void Apply(Values& scale, double max, double min, double height, const Rule& rule)
{
    if (scale.AutoPitch)
        scale.Pitch = DrawDC::NiceTickInterval(max - min, height, rule.MinPitch);
    // With SubFrom at 0.5, a pitch of 2.0 gets sub-intervals of 0.4 and a pitch of 0.2 gets none.
    if (scale.AutoSubPitch)
        scale.SubPitch = scale.Pitch >= rule.SubFrom ? scale.Pitch / 5.0 : 0.0;
    // The limit is applied after snapping, so an end held at it need not be a multiple of the
    // pitch.
    if (scale.AutoMax)
        scale.Max = std::min(rule.Clamp, DrawDC::SnapToInterval(max, true, scale.Pitch));
    if (scale.AutoMin)
        scale.Min = std::max(-rule.Clamp, DrawDC::SnapToInterval(min, false, scale.Pitch));
}

void Apply(CTimeChartFigure& chart, double max, double min, const Rule& rule)
{
    Values scale{chart.AutoDataYMax, chart.AutoDataYMin, chart.AutoMePitch, chart.AutoMeSubPitch,
                 chart.DataYMax,     chart.DataYMin,     chart.MePitch,     chart.MeSubPitch};
    Apply(scale, max, min, chart.Height(), rule);
    chart.DataYMax = scale.Max;
    chart.DataYMin = scale.Min;
    chart.MePitch = scale.Pitch;
    chart.MeSubPitch = scale.SubPitch;
}

QString DepthText(double depth)
{
    return QString::number(depth, 'g', QLocale::FloatingPointShortest);
}

} // namespace DepthChartScale
