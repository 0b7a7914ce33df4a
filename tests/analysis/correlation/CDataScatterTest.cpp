#include "analysis/correlation/CDataScatter.h"

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "common/DataFileError.h"
#include "files/KindRegistry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

CDataScatter FilledAxis()
{
    CDataScatter axis;
    axis.TitleName = QStringLiteral("地下水位 W-1");
    axis.TiFont.name = QStringLiteral("ＭＳ ゴシック");
    axis.TiFont.Size = 4.25;
    axis.TiFont.Color = 3;
    axis.TiFont.Direction = 0;
    axis.FileKind = 1;
    axis.fileName = QStringLiteral("B-1孔");
    axis.DataKind = 2;
    axis.DataSubKind = 1;
    axis.DataDepth = 12.5;
    axis.DataJiAlpha = 0.85;
    axis.DataJiRDays = 14;
    axis.DataJiTodayNoadd = FileTrue;
    axis.DataMiddle = 0.1;
    axis.DataMax = 30.7;
    axis.DataMin = -1.0 / 3.0;
    axis.DataPitch = 5;
    axis.DataSubPitch = 2.5;
    axis.AutoDataMiddle = FileFalse;
    axis.AutoDataMin = FileFalse;
    axis.AutoDataSubPitch = FileFalse;
    return axis;
}

QByteArray Saved(const CDataScatter& axis, int16_t mode)
{
    BinaryWriter writer;
    axis.DataFileSave(writer, mode, QStringLiteral("7.03.000"));
    return writer.Data();
}

CDataScatter Loaded(const QByteArray& bytes)
{
    BinaryReader reader(bytes);
    CDataScatter axis;
    axis.DataFileLoad(reader, 0, QStringLiteral("7.03.000"));
    EXPECT_TRUE(reader.AtEnd());
    return axis;
}

TEST(CDataScatterTest, NewAxisHasTheDefaults)
{
    const CDataScatter axis;
    EXPECT_EQ(axis.TitleName, QStringLiteral("データ要素"));
    EXPECT_EQ(axis.TiFont.Size, 5.0);
    EXPECT_EQ(axis.TiFont.name, CFontParam().name);
    EXPECT_EQ(axis.FileKind, -1);
    EXPECT_EQ(axis.DataDepth, MissingValue);
    EXPECT_EQ(axis.DataJiAlpha, 0.9);
    EXPECT_EQ(axis.DataJiRDays, 30);
    EXPECT_EQ(axis.AutoDataSubPitch, FileTrue);
    CDataScatter changed = FilledAxis();
    changed.InitData();
    EXPECT_EQ(changed, axis);
}

TEST(CDataScatterTest, RecordRoundTripsAndTemplateDropsInstrumentAndScales)
{
    const CDataScatter axis = FilledAxis();
    EXPECT_EQ(Loaded(Saved(axis, 0)), axis);
    EXPECT_EQ(Saved(Loaded(Saved(axis, 0)), 0), Saved(axis, 0));

    const CDataScatter fromTemplate = Loaded(Saved(axis, CDataScatter::TemplateMode));
    CDataScatter expected = axis;
    expected.fileName.clear();
    expected.FileKind = expected.DataKind = expected.DataSubKind = -1;
    expected.DataMiddle = expected.DataMax = expected.DataMin = expected.DataPitch = expected.DataSubPitch = 0;
    EXPECT_EQ(fromTemplate, expected);
}

TEST(CDataScatterTest, CutRecordThrowsAndChangesNothing)
{
    const QByteArray bytes = Saved(FilledAxis(), 0);
    for (qsizetype keep : {qsizetype(0), qsizetype(10), bytes.size() - 1}) {
        BinaryReader reader(bytes.left(keep));
        CDataScatter axis;
        EXPECT_THROW(axis.DataFileLoad(reader, 0, {}), DataFileError) << keep;
        EXPECT_EQ(axis, CDataScatter()) << keep;
    }
}

TEST(CDataScatterTest, CopyOwnsItsFont)
{
    const CDataScatter axis = FilledAxis();
    CDataScatter copy = axis.Copy();
    EXPECT_EQ(copy, axis);
    copy.TiFont.Size = 9;
    EXPECT_EQ(axis.TiFont.Size, 4.25);
}

} // namespace

namespace {

TEST(CDataScatterTest, MiddleInRangeAdmitsTheEndsWithinTolerance)
{
    struct Case {
        double min, max, middle;
        bool inRange;
    };
    const Case cases[] = {
        {0, 0, 0, false},   {5, 5, 5, false},       {0, 10, 0, true},     {0, 10, 10, true},
        {0, 10, 5, true},   {0, 10, 10.0002, false}, {0, 10, -0.0002, false},
        {10, 0, 5, false},  {10, 0, 10, false},     {10, 0, 0, false},
    };
    for (const Case& c : cases) {
        CDataScatter axis;
        axis.DataMin = c.min;
        axis.DataMax = c.max;
        axis.DataMiddle = c.middle;
        EXPECT_EQ(axis.IsMiddleInRange(), c.inRange) << c.min << " " << c.max << " " << c.middle;
        EXPECT_EQ(axis.GetRange(), std::fabs(c.max - c.min));
    }
    EXPECT_FALSE(CDataScatter().IsValidData());
}

TEST(CDataScatterTest, InfoTextTellsDirectionAndDepth)
{
    struct Case {
        int32_t kind, dataKind, subKind;
        double depth;
        const char* text;
    };
    const Case cases[] = {
        {1, -1, 0, 12.5, "(X方向・12.5)"},
        {3, -1, -1, 3, "(3)"},
        {4, 2, -1, MissingValue, "(最大傾斜角)"},
        {4, 0, -1, 7, "(N-S方向)"},
        {0, 0, -1, MissingValue, ""},
        {1, -1, 1, MissingValue, "(Y方向)"},
        {2, -1, 2, 0.25, "(X,Y変位・0.25)"},
        {1, -1, -1, MissingValue, ""},
        {-1, 2, 2, 5, ""},
    };
    for (const Case& c : cases) {
        CDataScatter axis;
        axis.FileKind = c.kind;
        axis.DataKind = c.dataKind;
        axis.DataSubKind = c.subKind;
        axis.DataDepth = c.depth;
        EXPECT_EQ(axis.GetKeikiInfoText(), QString::fromUtf8(c.text)) << c.kind << " " << c.depth;
    }
}

} // namespace

namespace {

// The open site holds one water gauge, "W-1", and nothing else.
class CDataScatterSiteTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        KindDescriptor water;
        water.Find = [](const QString& name, bool) { return name == QStringLiteral("W-1") ? 0 : -1; };
        water.Read = [](BinaryReader&, int32_t, const QString&, const QString&) { return true; }; // a registered kind reads
        KindRegistry::Register(KindWater, std::move(water));
    }
    void TearDown() override { KindRegistry::Register(KindWater, KindDescriptor{}); }
};

TEST_F(CDataScatterSiteTest, ValidWithRangeAndInstrumentInTheSite)
{
    struct Case {
        int32_t kind;
        const char* name;
        double min, max;
        bool valid;
    };
    const Case cases[] = {
        {KindWater, "W-1", 0, 10, true},    {KindWater, "W-1", 10, 0, true},
        {KindWater, "W-1", 5, 5, false},    {KindWater, "W-2", 0, 10, false},
        {KindWater, "w-1", 0, 10, false},   {-1, "W-1", 0, 10, false},
    };
    for (const Case& c : cases) {
        CDataScatter axis;
        axis.FileKind = c.kind;
        axis.fileName = QString::fromUtf8(c.name);
        axis.DataMin = c.min;
        axis.DataMax = c.max;
        EXPECT_EQ(axis.IsValidData(), c.valid) << c.kind << " " << c.name << " " << c.min << " " << c.max;
    }
}

} // namespace
