#include "analysis/correlation/detail/SeriesSampling.h"

#include "common/MathModule.h"
#include "common/TypeModule.h"

#include <algorithm>
#include <cmath>

namespace SeriesSampling {

namespace {

constexpr int SecondsPerDay = 86400;

// The seconds since midnight of a date, rounded to the second as dates are
// shown; a time that rounds up to midnight stays on its own day.
int32_t SecondOfDay(double date)
{
    const double fraction = std::fabs(date - std::trunc(date));
    const auto seconds = static_cast<int32_t>(std::llround(fraction * SecondsPerDay));
    return std::min(seconds, SecondsPerDay - 1);
}

// The merge of a reading into the point of its sampled date.
void Merge(CElementScatter& point, double x, double y, int pickupType)
{
    switch (pickupType) {
    case 0:
        point.DataX = MathModule::MaxValue(point.DataX, x);
        point.DataY = MathModule::MaxValue(point.DataY, y);
        break;
    case 1:
        point.DataX = MathModule::MinValue(point.DataX, x);
        point.DataY = MathModule::MinValue(point.DataY, y);
        break;
    case 2:
        point.DataX += x;
        point.DataY += y;
        ++point.SumCount;
        break;
    default: break; // no rule: the first reading of the date stands
    }
}

} // namespace

double PlotDateOf(double date, int calcStep, MinuteRule rule)
{
    switch (calcStep) {
    case IntervalDay: return std::floor(date);
    case IntervalHour: return std::floor(date) + double(SecondOfDay(date) / 3600) / 24.0;
    case IntervalMinute:
        if (rule == MinuteRule::KeepTime)
            return date;
        {
            const int32_t second = SecondOfDay(date);
            return std::floor(date) + double(second / 3600) / 24.0 + double(second % 3600 / 60) / 1440.0;
        }
    default: return date;
    }
}

Period::Period(double start, double end)
    : start_(start), endLimit_(end == NoDate ? NoDate : std::floor(end) + 1.0)
{
}

SampledPoints::SampledPoints(int calcStep, int pickupType, double start, double end, MinuteRule rule)
    : calcStep_(calcStep), pickupType_(pickupType), rule_(rule), period_(start, end)
{
}

void SampledPoints::Put(double plotDate, double x, double y)
{
    bool isNew = false;
    CElementScatter& point = builder_.PointAt(plotDate, isNew);
    if (isNew)
        point.SetValue(x, y);
    else
        Merge(point, x, y, pickupType_);
}

ColElementScatter SampledPoints::Take()
{
    ColElementScatter points = builder_.Take();
    if (pickupType_ == 2) {
        for (CElementScatter& point : points) {
            if (point.SumCount > 1) {
                point.DataX /= point.SumCount;
                point.DataY /= point.SumCount;
                point.SumCount = 1;
            }
        }
    }
    return points;
}

void Deliver(const ColElementScatter& points, Output output, ColElementScatter& target)
{
    target.reserve(target.size() + points.size());
    for (size_t i = 0; i < points.size(); ++i) {
        CElementScatter copy = points[i].Copy();
        copy.ResetValue();
        if (output == Output::AsSampled) {
            copy.DataX = points[i].DataX;
        } else if (i == 0) {
            copy.DataX = 0.0;
        } else {
            const double dx = points[i].DataX - points[i - 1].DataX;
            const double dy = points[i].DataY - points[i - 1].DataY;
            switch (output) {
            case Output::ChangeOfX: copy.DataX = dx; break;
            case Output::ChangeOfY: copy.DataX = dy; break;
            default: copy.DataX = std::sqrt(dx * dx + dy * dy); break;
            }
        }
        target.push_back(copy);
    }
}

} // namespace SeriesSampling
