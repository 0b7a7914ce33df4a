#pragma once

#include <QString>

class CTimeChartFigure;
struct DepthChartTraits;

// The automatic value scale of the variation-by-depth charts; the charts and
// their settings dialogs work it out alike.
namespace DepthChartScale {

// What differs between the gauge kinds.
struct Rule {
    double MinPitch = 0.1;  // the smallest main interval
    double SubFrom = 0.5;   // main intervals from this one get sub-intervals of a fifth
    double Clamp = 99999.9; // the automatic ends stay within +-Clamp
};

Rule RuleOf(const DepthChartTraits& family);

// A scale as a settings dialog edits it, apart from any chart.
struct Values {
    bool AutoMax = true;
    bool AutoMin = true;
    bool AutoPitch = true;
    bool AutoSubPitch = true;
    double Max = 0.0;
    double Min = 0.0;
    double Pitch = 0.0;
    double SubPitch = 0.0;
};

// The chart's rule below on a scale of its own over a chart `height` mm high.
void Apply(Values& scale, double max, double min, double height, const Rule& rule);

// The scale parts whose Auto flag is set, from the drawn range (max >= 0 >=
// min) over the chart's height; a range of no length still gets a scale of
// one interval either side of 0.
void Apply(CTimeChartFigure& chart, double max, double min, const Rule& rule);

// A depth as the shortest decimal text that reads back as the same value.
QString DepthText(double depth);

} // namespace DepthChartScale
