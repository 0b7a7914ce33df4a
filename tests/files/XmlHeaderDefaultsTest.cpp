/*
 * Pins the header block that DefaultXmlHeaderSettings builds from an instrument and its site
 * record. The tests start from the sample builders below and change just the fields their case
 * turns on. The first goes through the block field by field for four kinds, the second varies what
 * decides the top depth, and the third takes an instrument with a bracketed name, no dates and an
 * empty site. Site texts and dates are passed through, while test code, depths and target count
 * depend on the kind.
 */
#include "files/XmlHeaderDefaults.h"

#include "files/GenbaRecord.h"
#include "files/InstrumentKind.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

GenbaRecord SampleSite()
{
    GenbaRecord site;
    site.Name = QStringLiteral("北斜面");
    site.InCharge = QStringLiteral("山田");
    site.Contractor = QStringLiteral("地質調査");
    site.Client = QStringLiteral("県土木");
    return site;
}

// Elevation, X, Y, drill depth and pipe height all differ, so a swap such as X landing in LocalY
// fails a test. WaterObserve and WaterLevelOffset keep their defaults, and the first test counts
// on those not setting the top depth to 0.
XmlSheetInstrument SampleInstrument(int16_t kind)
{
    XmlSheetInstrument instrument;
    instrument.Kind = kind;
    instrument.Header.Name = QStringLiteral("BV-1");
    instrument.Header.Position.CoordType = 1;
    instrument.Header.Position.Elevation = 120.5;
    instrument.Header.Position.X = 30.0;
    instrument.Header.Position.Y = 40.0;
    instrument.Header.Position.Latitude = InstAngle{35, 10, 20, 5000};
    instrument.Header.DrillDepth = 25.0;
    instrument.Header.PipeHeight = 0.4;
    instrument.FirstDate = 45000.0;
    instrument.LastDate = 45100.0;
    return instrument;
}

} // namespace

TEST(XmlHeaderDefaults, EachKindStartsFromItsTestTheSiteAndTheInstrument)
{
    struct Case {
        int16_t kind;
        const char* code;
        const char* name;
        const char* reference;
        double top;
        double bottom;
        int16_t targets;
    };
    // Water and dist take their depths from the instrument: the top is the negated PipeHeight, 0.4
    // to -0.4, and the bottom is DrillDepth, 25. Tilt and expand give 0 for both although the
    // sample carries the same pipe and drill values.
    const Case cases[] = {
        {KindWater, "B1312", "観測井による砂質_礫質地盤の地下水位測定", "JGS 1312-2012", -0.4, 25.0, 1},
        {KindDist, "B1731", "地中ひずみ計を用いた地すべり面測定", "JGS 1731-2012", -0.4, 25.0, 2},
        {KindTilt, "B1721", "水管式地盤傾斜計を用いた地表面の傾斜変動量測定", "JGS 1721-2012", 0, 0, 1},
        {KindExpand, "B1725", "伸縮計を用いた地表面移動量測定", "JGS 1725-2012", 0, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const XmlSheetInstrument instrument = SampleInstrument(c.kind);
        const XmlHeaderSettings block = XMLStandardModule::DefaultXmlHeaderSettings(instrument, SampleSite());
        EXPECT_EQ(block.TestCode, QString::fromUtf8(c.code));
        EXPECT_EQ(block.TestName, QString::fromUtf8(c.name));
        EXPECT_EQ(block.ReferenceNo, QString::fromUtf8(c.reference));
        EXPECT_TRUE(block.StandardNo.isEmpty());
        EXPECT_EQ(block.SurveyTitle, QStringLiteral("北斜面"));
        EXPECT_EQ(block.Tester, QStringLiteral("山田"));
        EXPECT_EQ(block.Contractor, QStringLiteral("地質調査"));
        EXPECT_EQ(block.Client, QStringLiteral("県土木"));
        EXPECT_EQ(block.TestStart, 45000.0);
        EXPECT_EQ(block.TestEnd, 45100.0);
        EXPECT_EQ(block.PointName, QStringLiteral("BV-1"));
        EXPECT_EQ(block.FolderKind, 0);
        EXPECT_EQ(block.BoringNo, 0);
        EXPECT_EQ(block.Position, instrument.Header.Position);
        EXPECT_EQ(block.LatLonMethod, 1);
        EXPECT_TRUE(block.LatLonMethodNote.isEmpty());
        EXPECT_EQ(block.LatLonPrecision, 0);
        EXPECT_EQ(block.GeodeticSystem, 1);
        EXPECT_EQ(block.Elevation, 120.5);
        EXPECT_EQ(block.LocalX, 30.0);
        EXPECT_EQ(block.LocalY, 40.0);
        // Negating a double is exact, so -0.4 compares equal without a tolerance.
        EXPECT_EQ(block.TopDepth, c.top);
        EXPECT_EQ(block.BottomDepth, c.bottom);
        EXPECT_EQ(block.Decimals, 2);
        EXPECT_EQ(block.TargetCount, c.targets);
        for (size_t slot = 0; slot < block.TargetFolder.size(); ++slot)
            EXPECT_TRUE(block.TargetFolder[slot].isEmpty() && block.TargetFile[slot].isEmpty()) << slot;
        EXPECT_EQ(block.Kind, c.kind);
    }
}

// For water and dist with a pipe height of 0.4, the top becomes 0 when WaterObserve is -1 and
// WaterLevelOffset is 1 together. Changing either alone brings back -0.4, as the second and third
// rows show.
TEST(XmlHeaderDefaults, TheTopDepthIsThePipeTopUnlessLevelsAreTakenFromIt)
{
    struct Case {
        int16_t kind;
        int16_t waterObserve;
        int16_t levelOffset;
        double pipeHeight;
        double top;
    };
    const Case cases[] = {
        {KindWater, -1, 1, 0.4, 0},                   // levels measured from the pipe top
        {KindWater, 0, 1, 0.4, -0.4},                 // no borehole water level
        {KindWater, -1, 0, 0.4, -0.4},                // levels below ground
        {KindDist, -1, 1, 0.4, 0},
        {KindDist, 1, 2, 0.4, -0.4},
        {KindDist, 0, 0, 0, 0},                       // no pipe: +0, never -0
        {KindWater, 0, 0, MissingValue, MissingValue}, // an unknown pipe height stays unknown
        {KindTilt, -1, 1, 0.4, 0},
    };
    for (const Case& c : cases) {
        XmlSheetInstrument instrument = SampleInstrument(c.kind);
        instrument.Header.WaterObserve = c.waterObserve;
        instrument.WaterLevelOffset = c.levelOffset;
        instrument.Header.PipeHeight = c.pipeHeight;
        const double top = XMLStandardModule::DefaultXmlHeaderSettings(instrument, SampleSite()).TopDepth;
        EXPECT_EQ(top, c.top) << c.kind << " " << c.waterObserve << " " << c.levelOffset;
        // 0.0 == -0.0 is true, so the comparison above cannot tell them apart. Plainly negating a
        // pipe height of 0 would yield -0.0, and the sign bit reveals it.
        EXPECT_FALSE(std::signbit(top) && top == 0) << c.kind;
    }
}

TEST(XmlHeaderDefaults, AnItemOfAnotherSiteIsNamedByItsOwnNameAndNoReadingsGiveNoDates)
{
    XmlSheetInstrument instrument = SampleInstrument(KindWater);
    // The item's name stands in angle brackets with a folder behind it; the block must keep just
    // the part inside.
    instrument.Header.Name = QStringLiteral("<BV-2> /sites/南斜面");
    instrument.FirstDate = NoDate;
    instrument.LastDate = NoDate;
    const XmlHeaderSettings block = XMLStandardModule::DefaultXmlHeaderSettings(instrument, GenbaRecord{});
    EXPECT_EQ(block.PointName, QStringLiteral("BV-2"));
    EXPECT_EQ(block.TestStart, NoDate);
    EXPECT_EQ(block.TestEnd, NoDate);
}
