#include "mapviewer/export/DisplacementShapefiles.h"

#include "mapviewer/export/PlaneRectConverter.h"
#include "mapviewer/export/ShapeExportKinds.h"
#include "mapviewer/export/ShapefileWriter.h"

#include <cmath>

namespace {

constexpr double Pi = 3.141592653589793;
constexpr double DegreesPerRadian = 180.0 / Pi;

bool IsUnset(double value) { return std::abs(value - Geo::UnsetCoordinate) < 1e-13; }

double IntoFullCircle(double degrees)
{
    if (degrees < 0 || degrees >= 360)
        degrees -= 360 * std::floor(degrees / 360);
    return degrees;
}

// Where an instrument starts and what its table says of its position.
struct Placement {
    double x0 = 0;
    double y0 = 0;
    double positionX = ShapefileTable::Missing;
    double positionY = ShapefileTable::Missing;
};

// A start with a coordinate missing has no place on the plan: such an
// instrument is left out like one with neither.
std::optional<Placement> Place(const DisplacementShapeSource& source, const DisplacementInstrument& instrument)
{
    if (IsUnset(instrument.lonX) || IsUnset(instrument.latY))
        return std::nullopt;
    Placement place;
    switch (source.location) {
    case ShapeLocation::Plan:
        place = {instrument.lonX, instrument.latY, instrument.lonX, instrument.latY};
        break;
    case ShapeLocation::Plane:
        // The table keeps plane X (north) before plane Y (east).
        place = {instrument.lonX, instrument.latY, instrument.latY, instrument.lonX};
        break;
    case ShapeLocation::LongitudeLatitude: {
        if (!source.converter)
            return std::nullopt;
        const double in[2] = {instrument.lonX, instrument.latY};
        double out[2] = {0, 0};
        source.converter->BlToXy(out, in);
        place = {out[1], out[0], out[0], out[1]};
        // The extensometers' table gives east before north when the position
        // lies in the first quadrant of longitude and latitude.
        if (source.kind == DisplacementKind::Expand && instrument.lonX > 0 && instrument.latY > 0)
            place = {out[1], out[0], out[1], out[0]};
        break;
    }
    }
    return place;
}

} // namespace

namespace DisplacementShapefiles {

std::optional<double> DisplacementScale(DisplacementKind kind, const DisplacementSettings& settings)
{
    const double s = settings.scaleLength / ScaleAmountOfData(kind, settings);
    if (!std::isfinite(s) || s == 0)
        return std::nullopt;
    return s;
}

bool ForEachShape(const DisplacementShapeSource& source, const std::function<bool(const DisplacementShape&)>& take)
{
    const DisplacementData* data = source.layer.data;
    if (!data || !source.parts)
        return true;
    const std::optional<double> scale = DisplacementScale(source.kind, source.layer.settings);
    const bool extensometer = source.kind == DisplacementKind::Expand;
    const std::string partName = ShapeExportKinds::KindName(ShapeExportKinds::RowOf(source.kind));
    DisplacementShape shape;
    const int n = data->ActiveCount();
    for (int i = 0; i < n; ++i) {
        const DisplacementInstrument instrument = data->Instrument(i);
        if (instrument.name.empty() || !IsPartsVisible(*source.parts, partName, instrument.name))
            continue;
        const std::optional<Placement> place = Place(source, instrument);
        if (!place)
            continue;
        shape.name = instrument.name;
        shape.positionX = place->positionX;
        shape.positionY = place->positionY;
        shape.x.assign(1, place->x0);
        shape.y.assign(1, place->y0);
        if (!scale) {
            shape.angle = ShapefileTable::Missing;
            shape.difference = ShapefileTable::Missing;
            if (!take(shape))
                return false;
            continue;
        }
        const double s = *scale;
        const double a = instrument.angle;
        // Turning clockwise by a, (east, north) becomes (e cos a + n sin a,
        // n cos a - e sin a): the turn through the polar angle, once per instrument.
        const double cosA = std::cos(a / DegreesPerRadian);
        const double sinA = std::sin(a / DegreesPerRadian);
        double x = place->x0;
        double y = place->y0;
        data->VisitTrajectory(i, [&](std::span<const TrajectoryPoint> series) {
            if (!source.endsOnly) {
                shape.x.reserve(series.size() + 1);
                shape.y.reserve(series.size() + 1);
            }
            for (const TrajectoryPoint& element : series) {
                if (!std::isfinite(element.first) || !std::isfinite(element.second))
                    continue;
                // Extensometers hold the eastward value first, the others the northward.
                double east = (extensometer ? element.first : element.second) * s;
                double north = (extensometer ? element.second : element.first) * s;
                if (a != 0) {
                    const double turnedEast = east * cosA + north * sinA;
                    north = north * cosA - east * sinA;
                    east = turnedEast;
                }
                x += east;
                y += north;
                if (!source.endsOnly) {
                    shape.x.push_back(x);
                    shape.y.push_back(y);
                }
            }
        });
        if (source.endsOnly) {
            shape.x.push_back(x);
            shape.y.push_back(y);
        }
        const double dx = x - place->x0;
        const double dy = y - place->y0;
        shape.difference = (extensometer ? std::abs(dy) : std::sqrt(dx * dx + dy * dy)) / s;
        if (shape.difference > 0)
            shape.angle = extensometer ? a : IntoFullCircle((Pi / 2 - std::atan2(dy, dx)) * DegreesPerRadian);
        else
            shape.angle = 0;
        if (!take(shape))
            return false;
    }
    return true;
}

} // namespace DisplacementShapefiles
