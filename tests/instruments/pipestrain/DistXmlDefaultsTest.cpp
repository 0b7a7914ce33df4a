#include "instruments/pipestrain/DistXmlDefaults.h"

#include "files/InstrumentKind.h"

#include "DistTestSupport.h"

class DistXmlDefaultsTest : public DistStoreTest {
protected:
    void SetUp() override
    {
        DistStoreTest::SetUp();
        OpenGenba.Name = QStringLiteral("北斜面");
        XMLStandardModule::CurXmlHeader = XmlHeaderSettings{};
        XMLStandardModule::CurXmlDist = DistXml::XmlDistSettings{};
    }

    void TearDown() override
    {
        XMLStandardModule::CurXmlHeader = XmlHeaderSettings{};
        XMLStandardModule::CurXmlDist = DistXml::XmlDistSettings{};
        DistStoreTest::TearDown();
    }
};

TEST_F(DistXmlDefaultsTest, AGaugeWithoutSettingsStartsFromTheDefaults)
{
    const int32_t index = AddGauge(QStringLiteral("<P1> /sites/南斜面"), {45010.0, 45020.0});
    DistGaugeRecord& record = DistModule::DistGauges[size_t(index)];
    record.Header.Position.Elevation = 88.25;
    record.Header.PipeHeight = 0.3;
    record.Header.DrillDepth = 30.0;
    record.Header.WaterObserve = -1;
    record.Header.Remark = QStringLiteral("亀裂あり");

    ASSERT_TRUE(XMLStandardModule::BeginDistXmlSettings(index, 0));
    const XmlHeaderSettings& header = XMLStandardModule::CurXmlHeader;
    EXPECT_EQ(header.TestCode, QStringLiteral("B1731"));
    EXPECT_EQ(header.PointName, QStringLiteral("P1"));
    EXPECT_EQ(header.TestStart, 45010.0);
    EXPECT_EQ(header.TestEnd, 45020.0);
    EXPECT_EQ(header.TopDepth, -0.3);
    EXPECT_EQ(header.BottomDepth, 30.0);
    EXPECT_EQ(header.TargetCount, 2);
    EXPECT_EQ(header.Kind, KindDist);

    const DistXml::XmlDistSettings& dist = XMLStandardModule::CurXmlDist;
    EXPECT_EQ(dist.Index, index);
    EXPECT_EQ(dist.BaseDate, 45010.0);
    EXPECT_EQ(dist.InstallDate, 45010.0);
    EXPECT_EQ(dist.MeasureStart, 45010.0);
    EXPECT_EQ(dist.GroundHeight, 88.25);
    EXPECT_EQ(dist.InstallPlace, QStringLiteral("(設置場所を入力します)"));
    EXPECT_EQ(dist.Direction[0], QStringLiteral("(設置方向を入力します)"));
    EXPECT_EQ(dist.Direction[1], QStringLiteral("(同じく設置方向を入力します)"));
    EXPECT_EQ(dist.GaugeSpec, QStringLiteral("(ひずみ計の仕様を入力します)"));
    EXPECT_EQ(dist.ToolSpec, QStringLiteral("(測定用具の仕様を入力します)"));
    EXPECT_EQ(dist.Sketch, (std::array<int32_t, 3>{0, 0, 0}));
    EXPECT_EQ(dist.PointNo, QStringLiteral("P1"));
    EXPECT_EQ(dist.Comment, QStringLiteral("亀裂あり"));

    // Its borehole's water levels taken from the pipe top start the section at the ground.
    ASSERT_TRUE(XMLStandardModule::BeginDistXmlSettings(index, 1));
    EXPECT_EQ(XMLStandardModule::CurXmlHeader.TopDepth, 0);
}

TEST_F(DistXmlDefaultsTest, StoredSettingsAreCopiedAndACompletedSaveIsKeptInTheRecord)
{
    AddGauge(QStringLiteral("P0"), {});
    const int32_t index = AddGauge(QStringLiteral("P1"), {45010.0});
    ASSERT_TRUE(XMLStandardModule::BeginDistXmlSettings(index, 0));
    XMLStandardModule::CurXmlDist.Sketch[2] = 1;
    XMLStandardModule::CurXmlHeader.TargetFile[2] = QStringLiteral("P1Y.XML");
    ASSERT_TRUE(XMLStandardModule::CommitDistXmlSettings(index));
    EXPECT_TRUE(DistModule::DistGauges[size_t(index)].Unsaved);

    DistModule::DistGauges[size_t(index)].XmlDist.Index = 0;
    XMLStandardModule::CurXmlDist = DistXml::XmlDistSettings{};
    XMLStandardModule::CurXmlHeader = XmlHeaderSettings{};
    ASSERT_TRUE(XMLStandardModule::BeginDistXmlSettings(index, 1));
    EXPECT_EQ(XMLStandardModule::CurXmlDist.Sketch[2], 1);
    EXPECT_EQ(XMLStandardModule::CurXmlDist.Index, index);
    EXPECT_EQ(XMLStandardModule::CurXmlHeader.TargetFile[2], QStringLiteral("P1Y.XML"));
    EXPECT_EQ(XMLStandardModule::CurXmlHeader.Kind, KindDist);
    EXPECT_EQ(XMLStandardModule::CurXmlHeader.TopDepth, 0.0 - DistModule::DistGauges[size_t(index)].Header.PipeHeight);

    EXPECT_FALSE(XMLStandardModule::BeginDistXmlSettings(2, 0));
    EXPECT_FALSE(XMLStandardModule::CommitDistXmlSettings(-1));
}
