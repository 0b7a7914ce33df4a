/*
 * Checks the conversion of longitude and latitude to plane rectangular metres against fixed values
 * and against a cs2cs process run on the same point. SetZoneOrigin picks the zone and has to come
 * before BlToXy, which reads longitude first and writes north, then east. Tests that need cs2cs
 * stop at the first missing reference; the others use the converter alone.
 */
#include "mapviewer/export/PlaneRectConverter.h"

#include <QProcess>
#include <QStringList>

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace {

// PROJ's command line tool on the EPSG definitions: X (north) and Y (east) of a
// JGD2011 point in plane rectangular zone `zone` (EPSG 6668 + zone).
std::optional<std::pair<double, double>> Cs2csPlaneRect(double longitude, double latitude, int zone)
{
    QProcess cs2cs;
    cs2cs.start(QStringLiteral("cs2cs"), {QStringLiteral("-f"), QStringLiteral("%.6f"), QStringLiteral("EPSG:6668"),
                                          QStringLiteral("EPSG:%1").arg(6668 + zone)});
    if (!cs2cs.waitForStarted())
        return std::nullopt;
    // EPSG:6668 has latitude as its first axis, so it is written first although the parameters
    // start with longitude. Nine decimals round by at most 5e-10 degrees, about 0.06 mm on the
    // ground, below the 0.1 mm the tests allow.
    cs2cs.write(QByteArray::number(latitude, 'f', 9) + ' ' + QByteArray::number(longitude, 'f', 9) + '\n');
    // cs2cs reads points until its input ends. Without this close it would wait for more, and
    // waitForFinished would time out and yield no reference.
    cs2cs.closeWriteChannel();
    if (!cs2cs.waitForFinished() || cs2cs.exitCode() != 0)
        return std::nullopt;
    // Tabs and the line end become single spaces, so north and east are the first two fields;
    // later ones are ignored.
    const QStringList fields = QString::fromLatin1(cs2cs.readAllStandardOutput()).simplified().split(QLatin1Char(' '));
    if (fields.size() < 2)
        return std::nullopt;
    return std::make_pair(fields[0].toDouble(), fields[1].toDouble());
}

struct KnownPlanePoint {
    double latitude;
    double longitude;
    uint32_t zone;
    double x; // north
    double y; // east
};

// The signs follow from the zone origin: 35.6586, 139.7454 lies south of 36 and west of 139.8333,
// so in zone 9 both x and y are negative.
const std::vector<KnownPlanePoint> KnownPlanePoints = {
    {35.6586, 139.7454, 9, -37872.9744, -7961.6295},
    {33.6, 130.5, 2, 66651.2807, -46403.3683},
    {43.06, 141.35, 12, -104033.3164, -73308.3018},
    {26.21, 127.68, 15, 23275.9692, 17987.2463},
};

} // namespace

TEST(PlaneRectConverter, KnownPointsAgreeWithCs2csWithinATenthOfAMillimetre)
{
    PlaneRectConverter converter;
    for (const KnownPlanePoint& p : KnownPlanePoints) {
        converter.SetZoneOrigin(p.zone);
        const double in[2] = {p.longitude, p.latitude};
        double out[2] = {0, 0};
        // BlToXy returns the output pointer it was given, so this compares addresses, not
        // coordinates.
        EXPECT_EQ(converter.BlToXy(out, in), out);
        EXPECT_NEAR(out[0], p.x, 1E-4) << p.zone;
        EXPECT_NEAR(out[1], p.y, 1E-4) << p.zone;

        const auto reference = Cs2csPlaneRect(p.longitude, p.latitude, static_cast<int>(p.zone));
        ASSERT_TRUE(reference) << "cs2cs (proj-bin) must be installed";
        EXPECT_NEAR(out[0], reference->first, 1E-4) << p.zone;
        EXPECT_NEAR(out[1], reference->second, 1E-4) << p.zone;
    }
}

TEST(PlaneRectConverter, FarEdgesOfEveryZoneAgreeWithCs2cs)
{
    // Points 1.5° east and west of each central meridian, where the higher
    // terms of the series count most.
    const double originLatitude[19] = {33, 33, 36, 33, 36, 36, 36, 36, 36, 40, 44, 44, 44, 26, 26, 26, 26, 20, 26};
    const double originLongitude[19] = {129.5, 131.0, 132 + 10.0 / 60, 133.5, 134 + 20.0 / 60, 136.0,
                                        137 + 10.0 / 60, 138.5, 139 + 50.0 / 60, 140 + 50.0 / 60, 140.25,
                                        142.25, 144.25, 142.0, 127.5, 124.0, 131.0, 136.0, 154.0};
    PlaneRectConverter converter;
    for (uint32_t zone = 1; zone <= 19; ++zone) {
        converter.SetZoneOrigin(zone);
        for (const double dl : {-1.5, 1.5}) {
            // Zone 9 gives longitudes 138.3333 and 141.3333 at latitude 37.25. The extra 1.25
            // degrees make the meridian arc count as well.
            const double in[2] = {originLongitude[zone - 1] + dl, originLatitude[zone - 1] + 1.25};
            double out[2];
            converter.BlToXy(out, in);
            const auto reference = Cs2csPlaneRect(in[0], in[1], static_cast<int>(zone));
            ASSERT_TRUE(reference);
            EXPECT_NEAR(out[0], reference->first, 1E-4) << zone << " " << dl;
            EXPECT_NEAR(out[1], reference->second, 1E-4) << zone << " " << dl;
        }
    }
}

TEST(PlaneRectConverter, ZoneNineOriginIsZeroZeroAndSwappedInputLandsFarOff)
{
    PlaneRectConverter converter;
    converter.SetZoneOrigin(9);
    const double origin[2] = {139.83333333333334, 36.0};
    double out[2];
    converter.BlToXy(out, origin);
    EXPECT_NEAR(out[0], 0, 1E-9);
    EXPECT_NEAR(out[1], 0, 1E-9);

    // Latitude first: hundreds of kilometres from the right place (or no
    // finite place at all).
    const double swapped[2] = {35.6586, 139.7454};
    converter.BlToXy(out, swapped);
    // A negated less-than lets a NaN result pass, since comparisons with NaN are false; EXPECT_GE
    // would fail on it.
    EXPECT_FALSE(std::hypot(out[0] - -37872.9744, out[1] - -7961.6295) < 100000) << out[0] << " " << out[1];
}

TEST(PlaneRectConverter, ConstructionFillsGrs80)
{
    const PlaneRectConverter converter;
    EXPECT_EQ(converter.zone, 0u);
    EXPECT_EQ(converter.ellipsoid.a, 6378137.0);
    EXPECT_EQ(converter.ellipsoid.b, 6356752.31414);
    EXPECT_EQ(converter.ellipsoid.inverseFlattening, 298.2572221008827);
    // With F as the inverse flattening, 2F - 1 is 595.5144442017654. Its root over F is the first
    // eccentricity and over F - 1 the second. EXPECT_EQ wants identical doubles, so even reordered
    // arithmetic in the constructor can fail here.
    EXPECT_EQ(converter.ellipsoid.e, std::sqrt(595.5144442017654) / 298.2572221008827);
    EXPECT_EQ(converter.secondEccentricity, std::sqrt(595.5144442017654) / 297.2572221008827);
    // The arc to 90° is a quarter meridian of GRS80.
    EXPECT_NEAR(converter.MeridianArc(3.141592653589793 / 2), 10001965.7293, 1E-3);
}

TEST(PlaneRectConverter, ZoneOutsideOneToNineteenRaisesItsError)
{
    const double in[2] = {139.7454, 35.6586};
    PlaneRectConverter converter;
    // 0 has to come first: it is not passed to SetZoneOrigin but tests the converter as
    // constructed, before another zone is set.
    for (const uint32_t zone : {0u, 20u, 0xFFFFFFFFu}) {
        if (zone != 0)
            converter.SetZoneOrigin(zone);
        // 7 and 8 are markers: finding them after the catch shows that the error is raised before
        // any output is written.
        double out[2] = {7, 8};
        try {
            converter.BlToXy(out, in);
            ADD_FAILURE() << zone << " converted";
        } catch (const PlaneRectZoneError& error) {
            EXPECT_STREQ(error.what(), "Coodinate.BlToXy");
        }
        EXPECT_EQ(out[0], 7) << zone;
        EXPECT_EQ(out[1], 8) << zone;
    }
    // The last origin counts again once a valid zone is set.
    converter.SetZoneOrigin(19);
    double out[2];
    EXPECT_NO_THROW(converter.BlToXy(out, in));
    EXPECT_TRUE(std::isfinite(out[0]) && std::isfinite(out[1]));
}
