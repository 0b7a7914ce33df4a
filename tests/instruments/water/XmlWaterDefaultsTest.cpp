/*
 * Checks how BeginWaterXmlSettings fills the shared statics CurXmlHeader and CurXmlWater from one
 * gauge record, and how CommitWaterXmlSettings stores them back in it. A record without settings
 * yields defaults derived from its readings, header and pipe type; a committed record yields its
 * own stored copy. Both calls take the gauge's index and answer false for one outside the store.
 * The statics outlive a test, so the fixture resets them before and after each one.
 */
#include "instruments/water/XmlWaterDefaults.h"

#include "files/InstrumentKind.h"

#include "WaterTestSupport.h"

class XmlWaterDefaultsTest : public WaterStoreTest {
protected:
    void SetUp() override
    {
        WaterStoreTest::SetUp();
        OpenGenba.Name = QStringLiteral("北斜面");
        XMLStandardModule::CurXmlHeader = XmlHeaderSettings{};
        XMLStandardModule::CurXmlWater = XmlWaterSettings{};
    }

    void TearDown() override
    {
        XMLStandardModule::CurXmlHeader = XmlHeaderSettings{};
        XMLStandardModule::CurXmlWater = XmlWaterSettings{};
        WaterStoreTest::TearDown();
    }
};

TEST_F(XmlWaterDefaultsTest, AnInstrumentWithoutSettingsStartsFromTheDefaults)
{
    // W0 takes index 0, so W1 gets 1 and an index left at zero would fail the check below.
    AddGauge(QStringLiteral("W0"), {});
    // The dates are out of order: the period 45000.0 to 45002.0 must come from the smallest and
    // largest, not from the ends of the list.
    const int32_t index = AddGauge(QStringLiteral("W1"), {45002.0, 45000.0, 45001.5});
    WaterGaugeRecord& record = WaterModule::WaterRecords[size_t(index)];
    record.Header.PipeHeight = 0.5;
    record.Header.DrillDepth = 12.0;
    record.Header.Remark = QStringLiteral("孔口は崩れやすい");
    record.Header.WaterObserve = -1;
    record.PipeType = 0;

    ASSERT_TRUE(XMLStandardModule::BeginWaterXmlSettings(index));
    const XmlHeaderSettings& header = XMLStandardModule::CurXmlHeader;
    EXPECT_EQ(header.TestCode, QStringLiteral("B1312"));
    EXPECT_EQ(header.SurveyTitle, QStringLiteral("北斜面"));
    EXPECT_EQ(header.PointName, QStringLiteral("W1"));
    EXPECT_EQ(header.TestStart, 45000.0);
    EXPECT_EQ(header.TestEnd, 45002.0);
    // Depth counts downwards from the ground, so a pipe standing 0.5 above it has its top at -0.5.
    EXPECT_EQ(header.TopDepth, -0.5);
    EXPECT_EQ(header.BottomDepth, 12.0);
    EXPECT_EQ(header.Kind, KindWater);

    const XmlWaterSettings& water = XMLStandardModule::CurXmlWater;
    EXPECT_EQ(water.Index, index);
    EXPECT_EQ(water.Decimals, 2);
    EXPECT_EQ(water.WellDepth, MissingValue);
    EXPECT_EQ(water.WellStickUp, MissingValue);
    EXPECT_EQ(water.InnerDiameter, MissingValue);
    EXPECT_EQ(water.SectionTop, -0.5);
    EXPECT_EQ(water.SectionBottom, 12.0);
    EXPECT_EQ(water.GaugeType, QStringLiteral("(計器の種類名を入力します)"));
    EXPECT_TRUE(water.LevelReference.isEmpty() && water.TargetLayer.isEmpty() && water.SealMethod.isEmpty());
    EXPECT_EQ(water.Comment, QStringLiteral("孔口は崩れやすい"));

    // Its own level option decides: levels taken from the pipe top start at the ground.
    record.PipeType = 1;
    // Nothing was committed in between, so this call derives the defaults anew and sees the
    // changed pipe type.
    ASSERT_TRUE(XMLStandardModule::BeginWaterXmlSettings(index));
    EXPECT_EQ(XMLStandardModule::CurXmlHeader.TopDepth, 0);
    EXPECT_EQ(XMLStandardModule::CurXmlWater.SectionTop, 0);
}

TEST_F(XmlWaterDefaultsTest, StoredSettingsAreCopiedAndACompletedSaveIsKeptInTheRecord)
{
    AddGauge(QStringLiteral("W0"), {});
    const int32_t index = AddGauge(QStringLiteral("W1"), {45000.0});
    ASSERT_TRUE(XMLStandardModule::BeginWaterXmlSettings(index));
    XMLStandardModule::CurXmlHeader.TargetFile[1] = QStringLiteral("W1.XML");
    XMLStandardModule::CurXmlWater.Decimals = 3;
    ASSERT_TRUE(XMLStandardModule::CommitWaterXmlSettings(index));
    const WaterGaugeRecord& record = WaterModule::WaterRecords[size_t(index)];
    EXPECT_TRUE(record.Unsaved);
    EXPECT_EQ(record.XmlHeader, XMLStandardModule::CurXmlHeader);
    EXPECT_EQ(record.XmlWater, XMLStandardModule::CurXmlWater);

    // Whatever an earlier opening left, the next one starts from the record;
    // the kind and the index never come from the file.
    WaterModule::WaterRecords[size_t(index)].XmlHeader.Kind = 9;
    // Both planted values must lose: the 9 to KindWater, the 7 to the index the call is given.
    WaterModule::WaterRecords[size_t(index)].XmlWater.Index = 7;
    XMLStandardModule::CurXmlWater.Decimals = 4;
    // Cleared in the static alone; the record keeps the committed name, which the next call brings
    // back.
    XMLStandardModule::CurXmlHeader.TestName.clear();
    ASSERT_TRUE(XMLStandardModule::BeginWaterXmlSettings(index));
    EXPECT_EQ(XMLStandardModule::CurXmlWater.Decimals, 3);
    EXPECT_EQ(XMLStandardModule::CurXmlWater.Index, index);
    EXPECT_EQ(XMLStandardModule::CurXmlHeader.Kind, KindWater);
    EXPECT_EQ(XMLStandardModule::CurXmlHeader.TargetFile[1], QStringLiteral("W1.XML"));
    EXPECT_FALSE(XMLStandardModule::CurXmlHeader.TestName.isEmpty());

    const XmlWaterSettings before = XMLStandardModule::CurXmlWater;
    // Two gauges make 0 and 1 the valid indices. A refused call must leave the water settings
    // untouched, hence the copy taken first.
    EXPECT_FALSE(XMLStandardModule::BeginWaterXmlSettings(2));
    EXPECT_FALSE(XMLStandardModule::BeginWaterXmlSettings(-1));
    EXPECT_FALSE(XMLStandardModule::CommitWaterXmlSettings(2));
    EXPECT_EQ(XMLStandardModule::CurXmlWater, before);
}
