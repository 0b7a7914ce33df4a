/*
 * Takes water-level files through whole site loads and saves: read at once or on demand, upgraded
 * from an older layout, copied out in older formats, and dropped when damaged. The tests put bytes
 * from WaterBytes into the site folder, load the site, and then look at WaterRecords or read the
 * written file back. The records and the listed names run in parallel, so both are cleared when a
 * test loads the same site twice. LoadDynaActive and SaveFormatCode steer the load and the save
 * and must be set before the call.
 */
#include "WaterSiteSupport.h"

TEST_F(WaterSiteTest, ASiteOpensWholeAndOnDemandAndSavesItsWaterLevels)
{
    for (bool lazy : {false, true}) {
        SCOPED_TRACE(lazy);
        WaterModule::WaterRecords.clear();
        OpenGenba.NameList[KindWater].clear();
        PutWaterFile(QStringLiteral("W1"), QStringLiteral("7.03.000"), WaterBytes::Body(QStringLiteral("7.03.000")));
        FileModule::LoadDynaActive = lazy;
        ASSERT_TRUE(FileModule::LoadGenbaData(siteName));
        ASSERT_EQ(WaterModule::WaterRecords.size(), 1u);
        EXPECT_EQ(WaterModule::WaterRecords[0].Loaded, !lazy);
        EXPECT_EQ(WaterModule::WaterRecords[0].PointCount, 2);

        // In the on-demand pass the record is still unloaded at this point. The lookup has to come
        // before Points is indexed, because afterwards the readings must be there in both passes.
        const int32_t index = WaterModule::FindWaterGauge(QStringLiteral("W1"), true);
        ASSERT_EQ(index, 0);
        WaterGaugeRecord& record = WaterModule::WaterRecords[0];
        EXPECT_EQ(record.Points[0].remark, QStringLiteral("水位"));
        EXPECT_EQ(WaterModule::FindWaterPointAtDate(45001.5, index), 1);

        // Rows count from 1, so row 3 is a new one after the two readings. Its date 45003.0 is
        // later than 45001.5, so sorting leaves it in row 3 and the next call can address the same
        // row.
        WaterModule::SetWaterCellSorted(record, 3, 1, 45003.0);
        WaterModule::SetWaterCell(record, 3, 6, 1.5);
        WaterModule::MarkWaterModified(record);
        const auto result = FileModule::SaveGenbaData();
        ASSERT_TRUE(result.ok) << result.failures.join(',').toStdString();
        EXPECT_FALSE(record.Unsaved);

        const WaterGaugeRecord saved = ReadBack(SiteFolder() + QStringLiteral("/W1.wat"));
        ASSERT_EQ(saved.PointCount, 3);
        EXPECT_EQ(saved.Points[2].date, 45003.0);
        EXPECT_DOUBLE_EQ(saved.Points[2].value, 1.0); // 1.5 typed over a 0.5 pipe
        EXPECT_EQ(saved.OwnerKind, 2);
        // The next pass loads the same site name again and should not meet the work folder of this
        // one.
        FileModule::RemoveWorkFolder();
    }
}

TEST_F(WaterSiteTest, AnOldFileIsRewrittenInTheCurrentLayoutAtTheNextSave)
{
    PutWaterFile(QStringLiteral("W1"), QStringLiteral("5.02.000"), WaterBytes::Body(QStringLiteral("5.02.000")));
    ASSERT_TRUE(FileModule::LoadGenbaData(siteName));
    // Nothing has been edited yet: loading the older layout is enough to mark the record unsaved.
    ASSERT_TRUE(WaterModule::WaterRecords[0].Unsaved);
    ASSERT_TRUE(FileModule::SaveGenbaData().ok);
    const QByteArray saved = ReadFile(SiteFolder() + QStringLiteral("/W1.wat"));
    QByteArray expected = WaterBytes::Body(QStringLiteral("7.03.000"));
    // Behind the header come 6 bytes of memo (a 2-byte length and 4 bytes of text) and a 4-byte
    // reading count, so offset 10 is the low byte of the level option.
    expected[WaterBytes::Header(QStringLiteral("7.03.000")).size() + 10] = 0; // no level option in 5.02.000
    EXPECT_EQ(TestBytes::ToHex(saved), TestBytes::ToHex(QByteArray(DataFileSignature::Water) + "7.03.000" + expected));
}

TEST_F(WaterSiteTest, OlderFormatCopiesHoldTheReadingsInTheirLayout)
{
    // The first reading has five decimals so that rounding shows: a three-decimal layout gives
    // 1.235, whereas the default 2.7 would look the same in both.
    PutWaterFile(QStringLiteral("W1"), QStringLiteral("7.03.000"),
                 WaterBytes::Body(QStringLiteral("7.03.000"), "38 32 8F FC C1 C0 F3 3F")); // 1.23456
    ASSERT_TRUE(FileModule::LoadGenbaData(siteName));
    for (int32_t code = 1; code <= 6; ++code) {
        SCOPED_TRACE(code);
        FileModule::SaveFormatCode = code;
        const QString folder = SystemModule::OldVersionFolder(code) + QLatin1Char('/') + siteName;
        // The folder for the copies is made before the save, one for each format code.
        ASSERT_TRUE(QDir().mkpath(folder));
        ASSERT_TRUE(FileModule::SaveGenbaData().ok);
        QString version;
        const WaterGaugeRecord copy = ReadBack(folder + QStringLiteral("/W1.wat"), &version);
        EXPECT_EQ(version, SystemModule::SaveFormatVersionText(code));
        ASSERT_EQ(copy.PointCount, 2);
        EXPECT_EQ(copy.Points[0].remark, QStringLiteral("水位"));
        // Formats before "5.90.000" keep readings field by field, to three decimals.
        EXPECT_EQ(copy.Points[0].value, version < QLatin1String("5.90.000") ? 1.235 : 1.23456);
        EXPECT_EQ(copy.Points[1].value, MissingValue);
        EXPECT_EQ(copy.InputInterval, 1);
        EXPECT_EQ(copy.OwnerKind, 2);
    }
    // The code is shared state; 0 is put back so that later saves do not write in an older format.
    FileModule::SaveFormatCode = 0;
}

TEST_F(WaterSiteTest, AnUnreadableWaterLevelIsDroppedWithAMessage)
{
    // The cut applies to the body only, so signature and version stay whole. Forty bytes end
    // inside the instrument header, well before the memo and the readings.
    PutWaterFile(QStringLiteral("W1"), QStringLiteral("7.03.000"), WaterBytes::Body(QStringLiteral("7.03.000")).left(40));
    PutWaterFile(QStringLiteral("W2"), QStringLiteral("7.03.000"), WaterBytes::Body(QStringLiteral("7.03.000")));
    ASSERT_TRUE(FileModule::LoadGenbaData(siteName));
    // Name and record must go together; if only one were dropped, index 0 would mean W1 in one
    // list and W2 in the other.
    EXPECT_EQ(OpenGenba.NameList[KindWater], QStringList{QStringLiteral("W2")});
    ASSERT_EQ(WaterModule::WaterRecords.size(), 1u);
    EXPECT_EQ(messages.size(), 1);

    const KindDescriptor* kind = KindRegistry::Find(KindWater);
    ASSERT_NE(kind, nullptr);
    EXPECT_EQ(kind->OwnerKind(0), 2);
    EXPECT_EQ(kind->WaterObserve(0), -1);
    EXPECT_EQ(kind->RecordName(0), QStringLiteral("W2")); // the listed name, whatever the file holds
    // Only index 0 exists, so an index past the end must give 0 instead of reaching outside the
    // records.
    EXPECT_EQ(kind->OwnerKind(5), 0);
}
