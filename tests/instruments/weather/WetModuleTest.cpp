#include "WeatherSiteFixture.h"

#include "TestBytes.h"

#include "common/BinaryReader.h"
#include "files/SiteLoad.h"
#include "instruments/weather/WetModule.h"

namespace {

using WeatherModule::WeatherRecords;

class WetModuleTest : public WeatherSiteFixture {};

TEST_F(WetModuleTest, KindTextsConvertBothWaysExactly)
{
    for (int kind = KindRain; kind <= KindTemperat; ++kind)
        EXPECT_EQ(WetModule::WeatherKindFromText(WetModule::WeatherKindText(kind)), kind);
    EXPECT_EQ(WetModule::WeatherKindText(KindRain), QStringLiteral("降水量"));
    EXPECT_EQ(WetModule::WeatherKindText(KindTemperat), QStringLiteral("気温"));
    EXPECT_EQ(WetModule::WeatherKindText(6), QString());
    for (const QString& text : {QString(), QStringLiteral("降水量 "), QStringLiteral("雨")})
        EXPECT_EQ(WetModule::WeatherKindFromText(text), 0);
}

TEST_F(WetModuleTest, MovesSwapNeighboursWithinTheKindOnly)
{
    WetModule::NewWeatherGauge(KindRain, QStringLiteral("A"));
    WetModule::NewWeatherGauge(KindRain, QStringLiteral("B"));
    WetModule::NewWeatherGauge(KindSnow, QStringLiteral("C"));
    WetModule::NewWeatherGauge(KindWater, QStringLiteral("X"));
    WeatherRecords[1].Memo = QStringLiteral("memo of B");

    EXPECT_EQ(WetModule::MoveWeatherUp(KindRain, QStringLiteral("B")), QStringLiteral("A"));
    EXPECT_EQ(OpenGenba.NameList[KindRain], (QStringList{"B", "A"}));
    EXPECT_EQ(WeatherRecords[0].Memo, QStringLiteral("memo of B"));
    EXPECT_EQ(WeatherRecords[2].Name, QStringLiteral("C"));
    EXPECT_FALSE(OpenGenba.Changed);

    EXPECT_EQ(WetModule::MoveWeatherUp(KindSnow, QStringLiteral("C")), QStringLiteral("C"));
    EXPECT_EQ(WetModule::MoveWeatherDown(KindRain, QStringLiteral("A")), QStringLiteral("A"));
    EXPECT_EQ(WetModule::MoveWeatherDown(KindRain, QStringLiteral("none")), QStringLiteral("none"));
    EXPECT_EQ(WetModule::MoveWeatherDown(KindRain, QStringLiteral("B")), QStringLiteral("A"));
    EXPECT_EQ(OpenGenba.NameList[KindRain], (QStringList{"A", "B"}));
    EXPECT_EQ(WeatherRecords.size(), 3u);
}

TEST_F(WetModuleTest, DeletingAsksRemovesAndNotesTheFile)
{
    WetModule::NewWeatherGauge(KindRain, QStringLiteral("R1"));
    WetModule::NewWeatherGauge(KindMeltSnow, QStringLiteral("M1"));
    QStringList treeCalls;
    WetModule::GaugeDeletedHook = [&](int kind, const QString& name) { treeCalls.append(QString::number(kind) + name); };
    QStringList unloaded;
    WeatherModule::WeatherHooks.UnloadWindow = [&](int kind, const QString& name) {
        unloaded.append(QString::number(kind) + name);
    };

    answer = QMessageBox::Cancel;
    EXPECT_FALSE(WetModule::DeleteWeatherGauge(KindMeltSnow, QStringLiteral("M1")));
    EXPECT_EQ(messages, QStringList{QStringLiteral("「M1」を現場から削除します。よろしいですか？")});
    EXPECT_EQ(boxes[0].icon, MessageBoxes::Icon::Warning);
    EXPECT_EQ(boxes[0].buttons, QMessageBox::Ok | QMessageBox::Cancel);
    EXPECT_EQ(boxes[0].defaultButton, QMessageBox::Cancel);
    EXPECT_EQ(boxes[0].title, MessageBoxes::ProgramTitle());
    EXPECT_EQ(OpenGenba.NameList[KindMeltSnow], QStringList{"M1"});

    answer = QMessageBox::Ok;
    EXPECT_TRUE(WetModule::DeleteWeatherGauge(KindMeltSnow, QStringLiteral("M1")));
    EXPECT_TRUE(OpenGenba.NameList[KindMeltSnow].isEmpty());
    EXPECT_EQ(WeatherRecords.size(), 1u);
    EXPECT_EQ(treeCalls, QStringList{QStringLiteral("9M1")});
    EXPECT_EQ(unloaded, QStringList{QStringLiteral("9M1")});
    EXPECT_EQ(PendingDeletions::Current().Items(), QStringList{QStringLiteral("M1.mts")});

    // Another kind's gauge of that name, or no gauge at all: nothing is deleted.
    EXPECT_FALSE(WetModule::DeleteWeatherGauge(KindSnow, QStringLiteral("R1")));
    EXPECT_EQ(WeatherRecords.size(), 1u);
    EXPECT_EQ(PendingDeletions::Current().Items().size(), 1);
    WetModule::GaugeDeletedHook = {};
}

TEST_F(WetModuleTest, AGaugeWhoseFileCannotBeReadIsNotDeleted)
{
    const QString version = QStringLiteral("7.03.000");
    QList<QByteArray> bodies;
    for (const QString& name : {QStringLiteral("R1"), QStringLiteral("R2")}) {
        WeatherGaugeRecord record;
        record.Name = name;
        record.KindText = WetModule::WeatherKindText(KindRain);
        OpenGenba.NameList[KindRain] = QStringList{name};
        WeatherRecords = {record};
        BinaryWriter body;
        WeatherModule::WriteWeatherRecord(body, 0, version);
        bodies.append(body.Data());
    }
    OpenGenba.NameList[KindRain].clear();
    AddGaugeOnDisk(KindRain, QStringLiteral("R1"), bodies[0]);
    AddGaugeOnDisk(KindRain, QStringLiteral("R2"), bodies[1]);
    WeatherRecords.clear();
    FileModule::LoadDynaActive = true;
    ASSERT_TRUE(FileModule::LoadGenbaData(siteName));
    WriteFile(SiteFolder() + QStringLiteral("/R1.rin"), QByteArray("broken"));
    QStringList treeCalls;
    WetModule::GaugeDeletedHook = [&](int kind, const QString& name) { treeCalls.append(QString::number(kind) + name); };

    EXPECT_FALSE(WetModule::DeleteWeatherGauge(KindRain, QStringLiteral("R1")));
    EXPECT_FALSE(WeatherModule::RemoveRainGauge(QStringLiteral("R1")));
    EXPECT_EQ(OpenGenba.NameList[KindRain], (QStringList{"R1", "R2"}));
    ASSERT_EQ(WeatherRecords.size(), 2u);
    EXPECT_EQ(WeatherRecords[0].Name, QStringLiteral("R1"));
    EXPECT_TRUE(treeCalls.isEmpty());
    EXPECT_TRUE(PendingDeletions::Current().Items().isEmpty());

    // Its readable neighbour still goes.
    EXPECT_TRUE(WetModule::DeleteWeatherGauge(KindRain, QStringLiteral("R2")));
    EXPECT_EQ(OpenGenba.NameList[KindRain], QStringList{"R1"});
    EXPECT_EQ(treeCalls, QStringList{QStringLiteral("7R2")});
    WetModule::GaugeDeletedHook = {};
}

TEST_F(WetModuleTest, TheHeaderFollowsItsVersionGates)
{
    WeatherGaugeRecord record;
    WetModule::ClearWeatherHeader(record);
    record.Name = QStringLiteral("N");
    record.Position.Latitude.Fraction = 7;
    record.Position.PlaneY = 3.0;
    struct Case {
        const char* version;
        qsizetype size;
    };
    // name 3, point name 2, position 38, fractions 4, plane 16, remarks 2
    for (const Case c : {Case{"2.02.902", 45}, Case{"2.30.000", 49}, Case{"5.98.000", 65}}) {
        const QString version = QString::fromLatin1(c.version);
        BinaryWriter writer;
        WetModule::WriteWeatherHeader(writer, record, version);
        EXPECT_EQ(writer.Size(), c.size) << c.version;
        BinaryReader reader(writer.Data());
        WeatherGaugeRecord back;
        WetModule::ReadWeatherHeader(reader, back, version);
        EXPECT_TRUE(reader.AtEnd());
        EXPECT_EQ(back.Position.Latitude.Fraction, version >= QLatin1String("2.30.000") ? 7 : 0);
        EXPECT_EQ(back.Position.PlaneY, version >= QLatin1String("5.98.000") ? 3.0 : MissingValue);
        EXPECT_EQ(back.Position.Latitude.Degrees, MissingInt16);
    }
}

} // namespace
