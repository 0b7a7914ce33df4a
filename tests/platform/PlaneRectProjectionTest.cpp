/*
 * Converts points between latitude and longitude and the plane rectangular zones 1 to 19, and
 * holds the results against PROJ's cs2cs program, preset values and the inverse conversion. The
 * first test collects the cs2cs readings before it compares, so it needs that program installed;
 * the others run without it. Both directions return a bool and write through reference arguments,
 * which the refusal checks preset to 7 and 8 to see that a refused call leaves them alone. The
 * thread test takes one result before its threads start and uses it as their yardstick.
 */
#include "platform/PlaneRectProjection.h"

#include <QProcess>
#include <QStringList>

#include <gtest/gtest.h>

#include <cmath>
#include <thread>
#include <vector>

namespace {

struct ProjectedPoint {
    int32_t zone;
    double latitude;
    double longitude;
};

// PROJ's own command line tool, as an independent reading of the same EPSG
// definitions: "X Y" (northing, easting) of each point in its zone.
std::vector<std::pair<double, double>> Cs2csOf(const std::vector<ProjectedPoint>& points)
{
    // A failure at one point gives up the whole list, not just that entry, so the caller can tell
    // from the size alone that the readings are unusable.
    std::vector<std::pair<double, double>> results;
    for (const ProjectedPoint& p : points) {
        QProcess cs2cs;
        // The zone is added to 6668, the code of the geographic system: zone 9 reads EPSG:6677.
        // Six decimals of a metre are finer than the 1E-5 the results are compared with.
        cs2cs.start(QStringLiteral("cs2cs"), {QStringLiteral("-f"), QStringLiteral("%.6f"),
                                              QStringLiteral("EPSG:6668"),
                                              QStringLiteral("EPSG:%1").arg(6668 + p.zone)});
        if (!cs2cs.waitForStarted())
            return {};
        // Latitude goes first, the axis order of EPSG:6668. Points need to be exact at nine
        // decimals, as the Tokyo latitude 35.504167 is: rounding by 5E-10 degree would already
        // shift the input by about 0.05 mm, more than the tolerance.
        cs2cs.write(QByteArray::number(p.latitude, 'f', 9) + ' ' + QByteArray::number(p.longitude, 'f', 9) + '\n');
        // cs2cs reads until its input ends; with the channel left open it would not exit and the
        // wait below would time out.
        cs2cs.closeWriteChannel();
        if (!cs2cs.waitForFinished() || cs2cs.exitCode() != 0)
            return {};
        // Tabs and the line end become single spaces, so northing and easting are fields 0 and 1;
        // a height after them is ignored.
        const QStringList fields =
            QString::fromLatin1(cs2cs.readAllStandardOutput()).simplified().split(QLatin1Char(' '));
        if (fields.size() < 2)
            return {};
        results.emplace_back(fields[0].toDouble(), fields[1].toDouble());
    }
    return results;
}

} // namespace

TEST(PlaneRectProjection, AgreesWithCs2csInSeveralZones)
{
    const std::vector<ProjectedPoint> points = {
        {9, 35.0 + 30.0 / 60 + 15.0012 / 3600, 139.75}, // Tokyo
        {2, 33.59, 130.40},                            // Fukuoka
        {12, 43.06, 141.35},                           // Sapporo
        {15, 26.21, 127.68},                           // Naha
        {19, 24.3, 153.98},                            // Minamitorishima
        {9, 43.06, 141.35},                            // far outside its own zone
    };
    const auto expected = Cs2csOf(points);
    ASSERT_EQ(expected.size(), points.size()) << "cs2cs (proj-bin) must be installed";
    for (size_t i = 0; i < points.size(); ++i) {
        double x = 0, y = 0;
        ASSERT_TRUE(PlaneRectProjection::ConvertBlToJpRectPos(points[i].zone, points[i].latitude,
                                                               points[i].longitude, x, y));
        EXPECT_NEAR(x, expected[i].first, 1E-5) << i;
        EXPECT_NEAR(y, expected[i].second, 1E-5) << i;
    }
    // The figures the drawer's users know for the Tokyo point.
    double x = 0, y = 0;
    // Both figures are negative because the point lies south and west of the zone 9 origin at 36°
    // N, 139°50' E.
    ASSERT_TRUE(PlaneRectProjection::ConvertBlToJpRectPos(9, points[0].latitude, points[0].longitude, x, y));
    EXPECT_NEAR(x, -55006.165635, 1E-5);
    EXPECT_NEAR(y, -7559.636953, 1E-5);
}

TEST(PlaneRectProjection, RefusesZonesOutsideOneToNineteenAndPointsItCannotConvert)
{
    for (const int32_t zone : {0, 20, -1}) {
        double x = 7, y = 8;
        EXPECT_FALSE(PlaneRectProjection::ConvertBlToJpRectPos(zone, 35.5, 139.75, x, y)) << zone;
        EXPECT_EQ(x, 7);
        EXPECT_EQ(y, 8);
    }
    // One pair of outputs goes through all three refusals, so the two checks at the end cover each
    // of them.
    double x = 7, y = 8;
    EXPECT_FALSE(PlaneRectProjection::ConvertBlToJpRectPos(9, std::nan(""), 139.75, x, y));
    EXPECT_FALSE(PlaneRectProjection::ConvertBlToJpRectPos(9, 35.5, HUGE_VAL, x, y));
    EXPECT_FALSE(PlaneRectProjection::ConvertBlToJpRectPos(9, 95.0, 139.75, x, y)); // beyond the pole
    EXPECT_EQ(x, 7);
    EXPECT_EQ(y, 8);
}

TEST(PlaneRectProjection, ThreadsShareTheKeptTransformations)
{
    double x0 = 0, y0 = 0;
    ASSERT_TRUE(PlaneRectProjection::ConvertBlToJpRectPos(7, 36.2, 137.0, x0, y0));
    std::vector<std::thread> threads;
    // One counter for each thread, allocated before the threads start, so they write to separate
    // elements and need no lock.
    std::vector<int> wrong(4, 0);
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([t, x0, y0, &wrong] {
            for (int i = 0; i < 500; ++i) {
                double x = 0, y = 0;
                // Odd turns use zone 7, even ones walk through the zones from a different start in
                // each thread: at i = 0 the four threads take zones 1, 2, 3 and 4. Zone 7 must
                // match the earlier result exactly, without a tolerance.
                const int32_t zone = i % 2 ? 7 : 1 + (i + t) % 19;
                if (!PlaneRectProjection::ConvertBlToJpRectPos(zone, 36.2, 137.0, x, y) ||
                    (zone == 7 && (x != x0 || y != y0)))
                    ++wrong[t];
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(wrong, std::vector<int>(4, 0));
}

TEST(PlaneRectProjection, TheReverseTakesThePointBackAndRefusesWhatTheForwardRefuses)
{
    // The same datum has to be passed both ways for the point to come back.
    for (const auto datum : {PlaneRectProjection::Datum::Jgd2011, PlaneRectProjection::Datum::Wgs84Jgd2000}) {
        double x = 0, y = 0;
        ASSERT_TRUE(PlaneRectProjection::ConvertBlToJpRectPos(9, 35.5, 139.75, x, y, datum));
        double latitude = 0, longitude = 0;
        ASSERT_TRUE(PlaneRectProjection::ConvertJpRectPosToBl(9, x, y, latitude, longitude, datum));
        EXPECT_NEAR(latitude, 35.5, 1E-9);
        EXPECT_NEAR(longitude, 139.75, 1E-9);

        // Fresh presets, since the successful reverse conversion has just overwritten both values.
        latitude = 7;
        longitude = 8;
        EXPECT_FALSE(PlaneRectProjection::ConvertJpRectPosToBl(0, x, y, latitude, longitude, datum));
        EXPECT_FALSE(PlaneRectProjection::ConvertJpRectPosToBl(20, x, y, latitude, longitude, datum));
        EXPECT_FALSE(PlaneRectProjection::ConvertJpRectPosToBl(9, std::nan(""), y, latitude, longitude, datum));
        EXPECT_EQ(latitude, 7);
        EXPECT_EQ(longitude, 8);
    }
}
