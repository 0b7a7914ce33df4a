/*
 * Derives chart and trajectory values from GPS readings without changing them. The composites work
 * on plain numbers, the plane functions choose two coordinates of a reading, and the date
 * functions search GpsGauges by row. Nothing here loads a record, so one whose body is unread
 * looks like one without readings.
 */
#include "instruments/timeseries/GpsModule.h"

#include "common/Values.h"

#include <array>
#include <cmath>

namespace {

// Dates up to a month after NoDate count as "no date given": take the first reading.
constexpr double GpsFirstReadingBelow = -657403;

} // namespace

namespace GpsModule {

QString GetGpsComponentName(int32_t code)
{
    static const std::array<const char*, 7> names = {"平面X", "平面Y", "標高Z", "水平合成(XY)", "合成(YZ)", "合成(XZ)",
                                                     "全合成(XYZ)"};
    // Rejecting negative codes first keeps the cast to size_t below from wrapping to a huge index.
    if (code < 0 || code >= int32_t(names.size()))
        return {};
    return QString::fromUtf8(names[size_t(code)]);
}

double CalcGpsComposite2(double a, double b)
{
    // The missing marker is an ordinary double and would otherwise be squared like a coordinate.
    // With 3 and 4 the result is 5.
    if (a == MissingValue || b == MissingValue)
        return MissingValue;
    return std::sqrt(a * a + b * b);
}

double CalcGpsComposite3(double a, double b, double c)
{
    if (a == MissingValue || b == MissingValue || c == MissingValue)
        return MissingValue;
    return std::sqrt(a * a + b * b + c * c);
}

GpsPlaneMembers GetGpsPlaneMembers(int32_t plane)
{
    switch (plane) {
    case 0:
        return {&GpsObservationPoint::X, &GpsObservationPoint::Y};
    case 1:
        return {&GpsObservationPoint::Z, &GpsObservationPoint::Y};
    case 2:
        return {&GpsObservationPoint::X, &GpsObservationPoint::Z};
    default:
        return {};
    }
}

void GetGpsPlanePair(int32_t plane, const GpsObservationPoint& reading, double& first, double& second)
{
    const GpsPlaneMembers members = GetGpsPlaneMembers(plane);
    // Both members are set or both are null, so testing one is enough.
    if (!members.first)
        return;
    first = reading.*members.first;
    second = reading.*members.second;
}

int32_t FindGpsPointFrom(int32_t index, double date)
{
    if (index < 0 || size_t(index) >= GpsGauges.size())
        return -1;
    const GpsGaugeRecord& record = GpsGauges[size_t(index)];
    // The count and the vector length are separate values, so the smaller one bounds the search.
    const int32_t n = std::min<int32_t>(record.PointCount, int32_t(record.Points.size()));
    for (int32_t i = 0; i < n; ++i)
        if (record.Points[size_t(i)].Date >= date)
            return i;
    return -1;
}

bool GetGpsXyzAtDate(int32_t index, double date, double& x, double& y, double& z)
{
    x = 0;
    y = 0;
    z = 0;
    if (index < 0 || size_t(index) >= GpsGauges.size())
        return false;
    const GpsGaugeRecord& record = GpsGauges[size_t(index)];
    int32_t i = -1;
    // A date of -657403 itself still takes reading 0, while -657402 is searched for.
    if (date > GpsFirstReadingBelow)
        i = FindGpsPointFrom(index, date);
    else if (record.PointCount > 0 && !record.Points.empty())
        i = 0;
    if (i < 0)
        return false;
    const GpsObservationPoint& point = record.Points[size_t(i)];
    // A reading with a gap ends the lookup; later complete readings are not tried.
    if (point.X == MissingValue || point.Y == MissingValue || point.Z == MissingValue)
        return false;
    x = point.X;
    y = point.Y;
    z = point.Z;
    return true;
}

} // namespace GpsModule
