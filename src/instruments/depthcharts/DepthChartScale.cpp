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

void Apply(CTimeChartFigure& chart, double max, double min, const Rule& rule)
{
    if (chart.AutoMePitch)
        chart.MePitch = DrawDC::NiceTickInterval(max - min, chart.Height(), rule.MinPitch);
    if (chart.AutoMeSubPitch)
        chart.MeSubPitch = chart.MePitch >= rule.SubFrom ? chart.MePitch / 5.0 : 0.0;
    if (chart.AutoDataYMax)
        chart.DataYMax = std::min(rule.Clamp, DrawDC::SnapToInterval(max, true, chart.MePitch));
    if (chart.AutoDataYMin)
        chart.DataYMin = std::max(-rule.Clamp, DrawDC::SnapToInterval(min, false, chart.MePitch));
}

QString DepthText(double depth)
{
    return QString::number(depth, 'g', QLocale::FloatingPointShortest);
}

} // namespace DepthChartScale
