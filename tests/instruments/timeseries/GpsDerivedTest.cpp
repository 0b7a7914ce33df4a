/*
 * Checks the figures derived from GPS readings: component names, composites, the coordinate pair
 * of a plane and the position at a date. The first two tests pass plain values and need no gauge.
 * The date test builds gauges in the shared GpsGauges table and reaches them by the index that
 * NewGpsGauge returned. A missing coordinate must not pass for a number: a composite becomes
 * MissingValue and a lookup by date fails.
 */
#include "SeriesTestSupport.h"

namespace {

class GpsDerivedTest : public SeriesTest {};

TEST_F(GpsDerivedTest, ComponentNamesAndComposites)
{
    const QStringList names = {"平面X", "平面Y", "標高Z", "水平合成(XY)", "合成(YZ)", "合成(XZ)", "全合成(XYZ)"};
    for (int32_t code = 0; code < 7; ++code)
        EXPECT_EQ(GpsModule::GetGpsComponentName(code), names[code]);
    EXPECT_EQ(GpsModule::GetGpsComponentName(7), QString());
    EXPECT_EQ(GpsModule::GetGpsComponentName(-1), QString());

    EXPECT_EQ(GpsModule::CalcGpsComposite2(3, 4), 5);
    EXPECT_EQ(GpsModule::CalcGpsComposite3(2, 3, 6), 7);
    EXPECT_EQ(GpsModule::CalcGpsComposite2(MissingValue, 4), MissingValue);
    EXPECT_EQ(GpsModule::CalcGpsComposite3(2, 3, MissingValue), MissingValue);
}

TEST_F(GpsDerivedTest, PlanePairsTakeTheirTwoCoordinates)
{
    const GpsObservationPoint reading{45000, 1, 2, MissingValue, {}};
    struct Case {
        int32_t plane;
        double first;
        double second;
    };
    // Plane 0 gives X and Y, 1 gives Z and Y, 2 gives X and Z, and the missing Z is handed on as
    // it is. Plane 3 is unknown and leaves the preset -7 and -8 untouched.
    for (const Case& c : {Case{0, 1, 2}, Case{1, MissingValue, 2}, Case{2, 1, MissingValue}, Case{3, -7, -8}}) {
        double first = -7;
        double second = -8;
        GpsModule::GetGpsPlanePair(c.plane, reading, first, second);
        EXPECT_EQ(first, c.first) << c.plane;
        EXPECT_EQ(second, c.second) << c.plane;
    }
}

TEST_F(GpsDerivedTest, CoordinatesAtADateComeFromTheFirstReadingAtOrAfterIt)
{
    const int32_t empty = GpsModule::NewGpsGauge(QStringLiteral("empty"));
    EXPECT_EQ(GpsModule::FindGpsPointFrom(empty, 45000), -1);
    double x = 9;
    double y = 9;
    double z = 9;
    EXPECT_FALSE(GpsModule::GetGpsXyzAtDate(empty, NoDate, x, y, z));
    EXPECT_EQ(x, 0);

    const int32_t index = GpsModule::NewGpsGauge(QStringLiteral("G"));
    GpsGaugeRecord& record = GpsGauges[size_t(index)];
    GpsModule::ResizeGpsPoints(record, 3);
    record.Points[0] = {45000, 1, 2, 3, {}};
    record.Points[1] = {45010, 4, 5, MissingValue, {}};
    record.Points[2] = {45020, 7, 8, 9, {}};

    struct Case {
        double date;
        bool found;
        double x;
    };
    // 45005 lands on the reading of 45010, whose missing Z fails the lookup instead of passing on
    // to 45020; 45021 lies past the last reading. A failure zeroes the outputs preset to 9.
    for (const Case& c : {Case{NoDate, true, 1}, Case{-657404, true, 1}, Case{45000, true, 1}, Case{45005, false, 0},
                          Case{45015, true, 7}, Case{45021, false, 0}}) {
        SCOPED_TRACE(c.date);
        x = y = z = 9;
        EXPECT_EQ(GpsModule::GetGpsXyzAtDate(index, c.date, x, y, z), c.found);
        EXPECT_EQ(x, c.x);
        EXPECT_EQ(z, c.found ? c.x + 2 : 0);
    }
    // The search by index does not ask for complete coordinates, so 45005 still gives element 1.
    EXPECT_EQ(GpsModule::FindGpsPointFrom(index, 45005), 1);
}

} // namespace
