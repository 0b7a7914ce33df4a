#pragma once

#include <QString>

#include <cstdint>

class CItemCol;
struct InstAngle;
struct InstPosition;

// The main program's side of the map viewer's requests.
class CPlaneFigure {
public:
    // Opens the plan view in the map viewer and waits for it: writes the
    // requests into the viewer's exchange folder, hands it the plan's map
    // document "<name>.hei", runs the viewer there and takes the document back
    // into the work folder; a "Save.txt" the viewer left marks the site changed.
    // False when the exchange could not begin (see OutsideProgramBridge::Run).
    bool ShowPlane(const QString& heimenName, int16_t coordType, int16_t jpCoordNo, const CItemCol& items,
                   int16_t baseJpProjNo);

    // "Request.txt": the plan's and the site's names, then the data files of
    // the inclinometers, pipe strain gauges, tiltmeters, GPS stations and
    // extensometers under their five headers; written whole.
    static bool WriteRequestText(const QString& path, const QString& heimenName, const CItemCol& items,
                                 QString* errorText = nullptr);

    // The viewer's name (its exchange folder's) and where it is installed.
    static QString ViewerName();
    static QString ViewerPath();

    // Builds the viewer's XML request for the plan's items and saves it whole
    // as `path`. `coordType` is the plan's, `jpCoordNo` its zone (0 unless
    // plane rectangular), `baseJpProjNo` the site's zone. False when the file
    // could not be written (with the reason in `errorText` when given).
    static bool WriteRequestXml(const QString& path, int16_t coordType, int16_t jpCoordNo, const CItemCol& items,
                                int16_t baseJpProjNo, QString* errorText = nullptr);

    // The item's position as the plan places it: longitude and latitude in
    // degrees, plane-rectangular X and Y, or drawing X and Y, by the plan's
    // type. An item positioned in another type than the plan's, or not found,
    // has both missing, so nothing is sent under the wrong label.
    static void GetItemLonLat(int kind, const QString& name, int16_t planCoordType, double& lonX, double& latY);
    // The same of a position already fetched.
    static void LonLatOf(const InstPosition& position, int16_t planCoordType, double& lonX, double& latY);

    // Degrees of degrees, minutes, seconds and 1/10000 seconds; MissingValue
    // when any of the four is missing.
    static double DmsToDegrees(int16_t degrees, int16_t minutes, int16_t seconds, int16_t fraction);
    static double DmsToDegrees(const InstAngle& angle);
};
