#include "SiteFixture.h"

#include "files/ReferencedItems.h"
#include "files/SavedDataPath.h"
#include "files/SiteLoad.h"

#include <QDir>
#include <QDirIterator>

namespace {

using FakeKinds::Table;

class ReferencedItemsTest : public SiteFixture {
protected:
    void SetUp() override
    {
        SiteFixture::SetUp();
        other = temp.filePath(QStringLiteral("other/南"));
        ASSERT_TRUE(QDir().mkpath(other));
        ASSERT_TRUE(FileModule::LoadGenbaData(siteName));
    }

    QString Ref(const QString& name) const { return QLatin1Char('<') + name + QStringLiteral("> ") + other; }

    void PutInOtherSite(int kind, const QString& name, const QByteArray& bytes)
    {
        WriteFile(other + QLatin1Char('/') + name + QString::fromLatin1(InstrumentKinds[kind].extension), bytes);
    }

    void Reference(const QStringList& names, const QStringList& kinds)
    {
        FileModule::LoadReferencedItems(int(names.size()), names, kinds);
    }

    QString other;
};

TEST_F(ReferencedItemsTest, AnItemIsAddedUnderItsReferenceNameAndTheOtherSiteIsOnlyRead)
{
    const QByteArray file = ItemFile(KindTilt, QStringLiteral("T-9"), "theirs", 0, QStringLiteral("5.02.000"));
    PutInOtherSite(KindTilt, QStringLiteral("T-9"), file);
    const QDateTime before = QFileInfo(other + QStringLiteral("/T-9.tlt")).lastModified();
    Reference({Ref(QStringLiteral("T-9"))}, {QStringLiteral("4")});
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    EXPECT_EQ(OpenGenba.NameList[KindTilt], QStringList{Ref(QStringLiteral("T-9"))});
    EXPECT_EQ(Table(KindTilt)[0].name, Ref(QStringLiteral("T-9")));
    EXPECT_EQ(Table(KindTilt)[0].payload, "theirs");
    EXPECT_TRUE(Table(KindTilt)[0].path.isEmpty()) << "read whole, its path set only by the next load";
    EXPECT_EQ(ReadFile(other + QStringLiteral("/T-9.tlt")), file);
    EXPECT_EQ(QFileInfo(other + QStringLiteral("/T-9.tlt")).lastModified(), before);
    QDirIterator leftovers(SystemModule::DataRoot(), {QStringLiteral("~tmpRef*")}, QDir::Files,
                           QDirIterator::Subdirectories);
    EXPECT_FALSE(leftovers.hasNext());
}

TEST_F(ReferencedItemsTest, RefusalsShowTheirMessageAndAddNothing)
{
    PutInOtherSite(KindExpand, QStringLiteral("foreign"), ItemFile(KindTilt, QStringLiteral("foreign"), "x"));
    PutInOtherSite(KindExpand, QStringLiteral("newer"),
                   ItemFile(KindExpand, QStringLiteral("newer"), "x", 0, QStringLiteral("9.99.999")));
    PutInOtherSite(KindExpand, QStringLiteral("cut"), ItemFile(KindExpand, QStringLiteral("cut"), "x").left(58));
    Reference({Ref(QStringLiteral("foreign")), Ref(QStringLiteral("newer")), Ref(QStringLiteral("cut")),
               Ref(QStringLiteral("none")), Ref(QStringLiteral("sheet"))},
              {QStringLiteral("5"), QStringLiteral("5"), QStringLiteral("5"), QStringLiteral("5"), QStringLiteral("11")});
    const QStringList expected = {
        QStringLiteral("foreignは地盤伸縮計ファイルではありませんでした。"),
        QStringLiteral("｢newer｣ 地盤伸縮計ファイルのファイル形式が違います。"),
        QStringLiteral("地盤伸縮計｢ cut ｣を参照できませんでした。\r\nアクセス権がないかまたはデータが壊れていると思われます。"),
        QStringLiteral("地盤伸縮計ファイルnoneは存在しませんでした。"),
    };
    EXPECT_EQ(messages, expected);
    EXPECT_EQ(OpenGenba.Count(KindExpand), 0);
    EXPECT_EQ(OpenGenba.Count(KindGraph), 0);
}

TEST_F(ReferencedItemsTest, AnItemTooLargeForMemoryIsRefusedLikeADamagedOne)
{
    PutInOtherSite(KindExpand, QStringLiteral("huge"), ItemFile(KindExpand, QStringLiteral("huge"), "EXHAUST-MEMORY"));
    PutInOtherSite(KindExpand, QStringLiteral("good"), ItemFile(KindExpand, QStringLiteral("good"), "ok"));
    Reference({Ref(QStringLiteral("huge")), Ref(QStringLiteral("good"))}, {QStringLiteral("5"), QStringLiteral("5")});
    EXPECT_EQ(messages, QStringList{QStringLiteral(
                            "地盤伸縮計｢ huge ｣を参照できませんでした。\r\nアクセス権がないかまたはデータが壊れていると思われます。")});
    EXPECT_EQ(OpenGenba.NameList[KindExpand], QStringList{Ref(QStringLiteral("good"))});
}

TEST_F(ReferencedItemsTest, ANameAlreadyHeldIsRefusedOnceButWeatherKindsOnlyCompareWithTheirOwnKind)
{
    PutInOtherSite(KindWater, QStringLiteral("X"), ItemFile(KindWater, QStringLiteral("X"), "w"));
    PutInOtherSite(KindRain, QStringLiteral("X"), ItemFile(KindRain, QStringLiteral("X"), "r"));
    PutInOtherSite(KindTemperat, QStringLiteral("X"), ItemFile(KindTemperat, QStringLiteral("X"), "t"));
    Reference({Ref(QStringLiteral("X")), Ref(QStringLiteral("X")), Ref(QStringLiteral("X"))},
              {QStringLiteral("0"), QStringLiteral("7"), QStringLiteral("10")});
    EXPECT_TRUE(messages.isEmpty());
    Reference({Ref(QStringLiteral("X")).toUpper(), Ref(QStringLiteral("X"))}, {QStringLiteral("4"), QStringLiteral("7")});
    EXPECT_EQ(messages, QStringList(2, QStringLiteral("この呼称はすでに存在するので使用できません。")));
    EXPECT_EQ(OpenGenba.Count(KindTilt), 0);
    EXPECT_EQ(OpenGenba.Count(KindRain), 1);
    EXPECT_EQ(OpenGenba.Count(KindTemperat), 1);
}

TEST_F(ReferencedItemsTest, ABoreholeWaterLevelAndItsInstrumentComeTogether)
{
    // A water level owned by an inclinometer brings the inclinometer along.
    BinaryWriter water;
    FileModule::WriteFileHeader(water, QStringLiteral("7.03.000"), Signature(KindWater));
    water.WriteBytes(FakeKinds::Body(QStringLiteral("B-1"), "levels", 1, KindInclino));
    PutInOtherSite(KindWater, QStringLiteral("B-1"), water.Data());
    PutInOtherSite(KindInclino, QStringLiteral("B-1"), ItemFile(KindInclino, QStringLiteral("B-1"), "depths", 1));
    Reference({Ref(QStringLiteral("B-1"))}, {QStringLiteral("0")});
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    EXPECT_EQ(OpenGenba.NameList[KindInclino], QStringList{Ref(QStringLiteral("B-1"))});
    EXPECT_EQ(Table(KindInclino)[0].payload, "depths");

    // Without its inclinometer the water level is taken back.
    BinaryWriter lone;
    FileModule::WriteFileHeader(lone, QStringLiteral("7.03.000"), Signature(KindWater));
    lone.WriteBytes(FakeKinds::Body(QStringLiteral("B-2"), "levels", 1, KindInclino));
    PutInOtherSite(KindWater, QStringLiteral("B-2"), lone.Data());
    Reference({Ref(QStringLiteral("B-2"))}, {QStringLiteral("0")});
    EXPECT_EQ(messages, QStringList{QStringLiteral("B-2に対応する孔内傾斜計ファイルがありませんでした。")});
    EXPECT_EQ(OpenGenba.Count(KindWater), 1);

    // An unreadable partner is dropped; the first item stays.
    messages.clear();
    PutInOtherSite(KindDist, QStringLiteral("P-1"), ItemFile(KindDist, QStringLiteral("P-1"), "strain", 1));
    PutInOtherSite(KindWater, QStringLiteral("P-1"), ItemFile(KindWater, QStringLiteral("P-1"), "w").left(56));
    Reference({Ref(QStringLiteral("P-1"))}, {QStringLiteral("2")});
    EXPECT_EQ(messages, QStringList{QStringLiteral("孔内水位｢ P-1 ｣を参照できませんでした。\r\nアクセス権がないかまたはデータが壊れていると思われます。")});
    EXPECT_EQ(OpenGenba.Count(KindDist), 1);
    EXPECT_EQ(OpenGenba.Count(KindWater), 1);
}

TEST_F(ReferencedItemsTest, AFolderWhereTheFileShouldBeCountsAsAMissingFile)
{
    ASSERT_TRUE(QDir().mkpath(other + QStringLiteral("/A.tlt")));
    Reference({Ref(QStringLiteral("A"))}, {QStringLiteral("4")});
    EXPECT_EQ(messages, QStringList{QStringLiteral("地盤傾斜計ファイルAは存在しませんでした。")});
    EXPECT_EQ(OpenGenba.Count(KindTilt), 0);
}

// A data file that links out of the referenced site, or a reference to a
// folder given relative to nothing, is never read.
TEST_F(ReferencedItemsTest, AReferenceIsNeverFollowedOutOfTheSiteItNames)
{
    const QString outside = temp.filePath(QStringLiteral("secret.tlt"));
    WriteFile(outside, ItemFile(KindTilt, QStringLiteral("L"), "outside"));
    ASSERT_TRUE(QFile::link(outside, other + QStringLiteral("/L.tlt")));
    PutInOtherSite(KindTilt, QStringLiteral("R"), ItemFile(KindTilt, QStringLiteral("R"), "theirs"));
    Reference({Ref(QStringLiteral("L")), QStringLiteral("<R> other/南")}, {QStringLiteral("4"), QStringLiteral("4")});
    EXPECT_EQ(messages, QStringList({QStringLiteral("地盤傾斜計ファイルLは存在しませんでした。"),
                                     QStringLiteral("地盤傾斜計ファイルRは存在しませんでした。")}));
    EXPECT_EQ(OpenGenba.Count(KindTilt), 0);

    // Opening a site that lists such a reference drops it with its message.
    messages.clear();
    OpenGenba.NameList[KindTilt] = QStringList{Ref(QStringLiteral("L")), Ref(QStringLiteral("R"))};
    ASSERT_TRUE(FileModule::LoadGenbaData(siteName));
    EXPECT_EQ(OpenGenba.NameList[KindTilt], QStringList{Ref(QStringLiteral("R"))});
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(QStringLiteral("L.tlt"))) << messages[0].toStdString();
    EXPECT_EQ(Table(KindTilt)[0].payload, "theirs");
}

TEST_F(ReferencedItemsTest, SavedDataPathsForOutsidePrograms)
{
    const KindDescriptor* water = KindRegistry::Find(KindWater);
    const int32_t slot = water->New(QStringLiteral("W-1"));
    Table(KindWater)[size_t(slot)].payload = "typed";
    Table(KindWater)[size_t(slot)].unsaved = true;
    const QString path = FileModule::WorkFolderPath + QStringLiteral("/W-1.wat");
    EXPECT_EQ(FileModule2nd::GetSavedDataPath(QStringLiteral("W-1"), KindWater), path);
    EXPECT_EQ(ReadFile(path), ItemFile(KindWater, QStringLiteral("W-1"), "typed"));
    EXPECT_FALSE(Table(KindWater)[size_t(slot)].unsaved);
    const int writes = FakeKinds::Data().writeCalls;
    EXPECT_EQ(FileModule2nd::GetSavedDataPath(QStringLiteral("W-1"), KindWater), path);
    EXPECT_EQ(FakeKinds::Data().writeCalls, writes) << "a second call writes nothing";

    EXPECT_EQ(FileModule2nd::GetSavedDataPath(QStringLiteral("nobody"), KindWater), QString());
    const KindDescriptor* rain = KindRegistry::Find(KindRain);
    rain->New(QStringLiteral("R-1"));
    EXPECT_EQ(FileModule2nd::GetSavedDataPath(QStringLiteral("R-1"), KindRain), QString());

    PutInOtherSite(KindTilt, QStringLiteral("T-9"), ItemFile(KindTilt, QStringLiteral("T-9"), "theirs"));
    Reference({Ref(QStringLiteral("T-9"))}, {QStringLiteral("4")});
    Table(KindTilt)[0].unsaved = true;
    EXPECT_EQ(FileModule2nd::GetSavedDataPath(Ref(QStringLiteral("T-9")), KindTilt), QString())
        << "a reference added after opening has no path yet and is never written";
}

} // namespace
