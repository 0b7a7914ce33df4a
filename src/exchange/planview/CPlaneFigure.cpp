/*
 * Builds the map viewer's XML request, one point per item, and centres it on the first item that
 * has a usable position. RequestPositions fetches each position by name, and LonLatOf reads from
 * it the pair of coordinates that fits the plan's type. MissingValue stands for an absent
 * coordinate throughout.
 */
#include "exchange/planview/CPlaneFigure.h"

#include "common/Values.h"
#include "exchange/planview/CPlaneXml.h"
#include "exchange/planview/RequestNameIndex.h"
#include "files/CItemCol.h"
#include "files/InstHeader.h"
#include "files/GenbaModule.h"
#include "files/GenbaRecord.h"
#include "files/ItemModule.h"

namespace {

// The items' positions for one request, found by name through one index per
// kind instead of a search of the kind's table per item. The plan's items were
// checked (and read when kept on demand) as the list was made.
class RequestPositions {
public:
    bool Find(int kind, const QString& name, InstPosition& position)
    {
        const GenbaModule::ItemFieldAccess* access = GenbaModule::FindItemFieldAccess(kind);
        // Kinds without direct access to their positions are left to ItemModule's own search.
        if (!IsValidKind(kind) || !access || !access->Position)
            return ItemModule::GetItemPosition(kind, name, position);
        const int32_t found = names_.Find(kind, name);
        if (found < 0)
            return false;
        // The index found counts within the kind, so WeatherBase shifts it to the place that
        // Position expects.
        position = access->Position(OpenGenba.WeatherBase(kind) + found);
        return true;
    }

private:
    RequestNameIndex names_;
};

} // namespace

bool CPlaneFigure::WriteRequestXml(const QString& path, int16_t coordType, int16_t jpCoordNo, const CItemCol& items,
                                   int16_t baseJpProjNo, QString* errorText)
{
    CPlaneXml xml;
    xml.SetMode(coordType == 0 ? QStringLiteral("Figure") : QStringLiteral("Map"));
    bool centred = false;
    RequestPositions positions;
    for (int32_t i = 1; i <= items.count(); ++i) {
        const std::shared_ptr<CItem> item = items.Item(i);
        if (!item)
            continue;
        double lonX = MissingValue;
        double latY = MissingValue;
        InstPosition position;
        if (positions.Find(item->Kind, item->name, position))
            LonLatOf(position, coordType, lonX, latY);
        // An item without a position cannot become the centre, but it is still added below with
        // both values missing.
        if (!centred && lonX != MissingValue && latY != MissingValue) {
            // The zone is passed on only for type 2; other types send 0.
            xml.SetCenterPos(lonX, latY, coordType == 2 ? jpCoordNo : int16_t(0), baseJpProjNo);
            centred = true;
        }
        xml.AddPoint(*item, lonX, latY, coordType, jpCoordNo);
    }
    return xml.Save(path, errorText);
}

void CPlaneFigure::GetItemLonLat(int kind, const QString& name, int16_t planCoordType, double& lonX, double& latY)
{
    lonX = MissingValue;
    latY = MissingValue;
    InstPosition position;
    if (ItemModule::GetItemPosition(kind, name, position))
        LonLatOf(position, planCoordType, lonX, latY);
}

void CPlaneFigure::LonLatOf(const InstPosition& position, int16_t planCoordType, double& lonX, double& latY)
{
    // Set first, so that the early return for another type leaves both missing and no earlier
    // values of the caller.
    lonX = MissingValue;
    latY = MissingValue;
    if (position.CoordType != planCoordType)
        return;
    switch (position.CoordType) {
    case 1:
        lonX = DmsToDegrees(position.Longitude);
        latY = DmsToDegrees(position.Latitude);
        break;
    case 2:
        lonX = position.PlaneX;
        latY = position.PlaneY;
        break;
    default:
        lonX = position.X;
        latY = position.Y;
        break;
    }
}

double CPlaneFigure::DmsToDegrees(int16_t degrees, int16_t minutes, int16_t seconds, int16_t fraction)
{
    if (degrees == MissingInt16 || minutes == MissingInt16 || seconds == MissingInt16 || fraction == MissingInt16)
        return MissingValue;
    // The fraction counts 1/10000 seconds: 35 degrees, 30 minutes, 15 seconds and 5000 give 35 +
    // 0.5 + 15.5 / 3600, about 35.504306.
    return degrees + minutes / 60.0 + (seconds + fraction / 10000.0) / 3600.0;
}

double CPlaneFigure::DmsToDegrees(const InstAngle& angle)
{
    return DmsToDegrees(angle.Degrees, angle.Minutes, angle.Seconds, angle.Fraction);
}
