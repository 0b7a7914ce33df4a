/*
 * Finds the range of the data, proposes scale values for it, and turns an interval into ticks,
 * number texts and paper lengths. ValueBounds yields the two ends that ProposeAutoScale takes, and
 * the ends and interval left in the axis have the form TickValues works on. Only the axis passed
 * in is changed; no state is held here.
 */
#include "analysis/scatter/ScatterScale.h"

#include "analysis/correlation/CDataScatter.h"
#include "common/MathModule.h"
#include "common/TypeModule.h"
#include "document/DrawDCAxes.h"

#include <cmath>

namespace ScatterScale {

bool ValueBounds(const ColElementScatter& points, bool yValues, double& lo, double& hi)
{
    bool found = false;
    for (const CElementScatter& point : points) {
        const double v = yValues ? point.DataY : point.DataX;
        if (v == MissingValue)
            continue;
        // The first counted value sets both ends, so the caller's starting values do not matter;
        // with none counted, lo and hi stay untouched.
        if (!found) {
            lo = hi = v;
            found = true;
        } else if (v < lo) {
            lo = v;
        } else if (v > hi) {
            hi = v;
        }
    }
    return found;
}

void ProposeAutoScale(CDataScatter& axis, double lo, double hi, double height)
{
    if (axis.AutoDataPitch != 0)
        axis.DataPitch = DrawDC::NiceTickInterval(hi - lo, height, MinAutoPitch);
    // Uses the interval settled just above, automatic or stored: 0.5 gives 0.1, while 0.02 gives
    // 0.
    if (axis.AutoDataSubPitch != 0)
        axis.DataSubPitch = axis.DataPitch >= SubPitchFrom ? axis.DataPitch / 5.0 : 0.0;
    if (axis.AutoDataMax != 0)
        axis.DataMax = MathModule::MinValue(DrawDC::SnapToInterval(hi, true, axis.DataPitch), ScaleLimit);
    if (axis.AutoDataMin != 0)
        axis.DataMin = MathModule::MaxValue(DrawDC::SnapToInterval(lo, false, axis.DataPitch), -ScaleLimit);
    if (axis.AutoDataMiddle != 0)
        axis.DataMiddle = AutoMiddle(axis.DataMax, axis.DataMin, axis.DataPitch);
}

double AutoMiddle(double max, double min, double pitch)
{
    const double lo = MathModule::MinValue(max, min);
    const double hi = MathModule::MaxValue(max, min);
    if (lo <= 0.0 && hi >= 0.0)
        return 0.0;
    // A scale wholly on one side of zero crosses the other axis at its
    // middle, moved onto a tick value.
    const double c = (lo + hi) / 2.0;
    // From 10 to 25 at interval 5 the midpoint 17.5 becomes 20; from 10 to 30 it is 20 already and
    // stays.
    return MathModule::IsMultipleOf(c, pitch) ? c : DrawDC::SnapToInterval(c, true, pitch);
}

std::vector<double> TickValues(double min, double max, double p, LowerEdge edge)
{
    std::vector<double> ticks;
    if (!(p > 0.0))
        return ticks;
    const double start = DrawDC::SnapToInterval(min, false, p);
    const double span = (max + Eps - start) / p;
    // Tested before the first value is stored, so a tiny interval over a wide scale costs neither
    // memory nor time.
    if (!(span < double(MaxTickCount)))
        return ticks; // also a span that is not a number
    const double lowest = min - Eps;
    for (double t = start; t <= max + Eps;) {
        if (t > lowest || (edge == LowerEdge::Keep && t == lowest))
            ticks.push_back(t);
        const double next = t + p;
        // With a large t and a tiny p the sum can round back to t, and the loop would never end.
        if (!(next > t))
            break;
        t = next;
    }
    return ticks;
}

QString NumberText(double t, double pitch)
{
    const auto decimals = int16_t(DrawDC::DecimalPlaces(pitch));
    return TypeModule::FormatNumberOrBlank(t, MissingValue, 0, 0, decimals);
}

double PaperInterval(double interval, double length, double range)
{
    if (!(interval > 0.0) || !(range > 0.0))
        return 0.0;
    return interval * length / range;
}

bool TooNarrow(double needed, double paperInterval)
{
    // The negated tests make a paper length that is not a number count as too narrow.
    return !(paperInterval > needed) || !(paperInterval >= MinPaperInterval);
}

QString WidestNumberText(double min, double max, double pitch)
{
    // Taken negative so that the minus sign counts in the width: a scale from -20 to 100 is
    // measured by the text of -100.
    return NumberText(-MathModule::MaxValue(std::fabs(max), std::fabs(min)), pitch);
}

} // namespace ScatterScale
