// One site holding an instrument of every kind at once (time series, weather
// and depth), saved and opened again through the whole-site save and load,
// whole and on demand, and copied in every older format; and an item of each
// kind made after the site was opened, written by every save that follows.

#include "AllKindsSite.h"

#include "common/BinaryReader.h"
#include "common/DataFileHeader.h"
#include "files/CTimeLine.h"
#include "files/GenbaModule.h"
#include "files/ItemModule.h"
#include "files/KindRegistry.h"
#include "files/SiteLoad.h"
#include "files/SystemModule.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <optional>
#include <vector>

#include <gtest/gtest.h>

namespace {

using namespace AllKindsSite;

class AllKindsSiteTest : public AllKindsSiteFixture {
protected:
    // The kind's file in an older-format copy: none when the format does not
    // know the kind, else exactly one body of `version` holding `expected`.
    void ExpectOlderCopy(const QString& folder, const SiteKind& c, const QString& version,
                         const QStringList& expected) const
    {
        const QByteArray bytes = ReadFile(FilePath(folder, c));
        if (!c.IsWrittenIn(version)) {
            EXPECT_TRUE(bytes.isEmpty()) << "no file of a kind the format does not know";
            return;
        }
        ASSERT_GT(bytes.size(), FileModule::HeaderLength);
        BinaryReader reader(bytes);
        QString read;
        ASSERT_EQ(FileModule::ReadFileHeader(reader, KindDataSignature(c.kind), read),
                  FileModule::HeaderCheckResult::OlderVersion);
        EXPECT_EQ(read, version);
        const std::optional<QStringList> readings = c.readBody(reader, version);
        ASSERT_TRUE(readings.has_value());
        EXPECT_EQ(*readings, expected);
        EXPECT_TRUE(reader.AtEnd()) << "the body is exactly what its layout holds";
    }

    // A site of its own, opened with loading on demand, for one item made after
    // the site was opened: saved, edited and saved, copied in every older format,
    // saved with everything marked changed, then opened again, whole and on
    // demand, with its last readings.
    void SaveNewItemAgainAndAgain(const SiteKind& c, const QString& site)
    {
        siteName = site;
        ASSERT_TRUE(QDir().mkpath(SiteFolder()));
        ClearTables();
        OpenGenba = GenbaRecord{};
        OpenGenba.Name = siteName;
        FileModule::SaveFormatCode = 0;
        FileModule::LoadDynaActive = true;
        ASSERT_TRUE(FileModule::LoadGenbaData(siteName));

        const int32_t slot = Ops(c.kind).New(c.name);
        ASSERT_GE(slot, 0);
        c.fill(slot, {});
        Ops(c.kind).SetUnsaved(slot, true);
        ASSERT_TRUE(Saved()) << "first save";
        c.edit(slot);
        Ops(c.kind).SetUnsaved(slot, true);
        const QStringList edited = c.readings(slot);
        ASSERT_TRUE(Saved()) << "save after an edit";
        EXPECT_EQ(c.readings(slot), edited) << "the save keeps what is in memory";

        for (int32_t code = 1; code <= 6; ++code)
            ExpectOlderCopy(SaveOlderCopy(code), c, SystemModule::SaveFormatVersionText(code), edited);
        FileModule::SaveFormatCode = 0;
        FileModule::MarkAllChanged();
        ASSERT_TRUE(Saved()) << "save with everything marked changed";
        EXPECT_FALSE(Ops(c.kind).IsUnsaved(slot));

        for (bool onDemand : {false, true}) {
            SCOPED_TRACE(onDemand ? "opened on demand" : "opened whole");
            ClearTables();
            FileModule::LoadDynaActive = onDemand;
            ASSERT_TRUE(FileModule::LoadGenbaData(siteName));
            const int32_t opened = Ops(c.kind).Find(c.name, true);
            ASSERT_GE(opened, 0);
            EXPECT_EQ(c.readings(opened), edited);
        }
    }
};

TEST_F(AllKindsSiteTest, EveryKindSavesAndOpensAgainWholeAndOnDemand)
{
    ASSERT_TRUE(FileModule::LoadGenbaData(siteName));
    const std::vector<QStringList> saved = AddInstruments();
    const auto result = FileModule::SaveGenbaData();
    ASSERT_TRUE(result.ok) << result.failures.join(',').toStdString();
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
    for (const SiteKind& c : kinds) {
        SCOPED_TRACE(c.kind);
        EXPECT_TRUE(QFileInfo::exists(FilePath(SiteFolder(), c)));
        EXPECT_FALSE(Ops(c.kind).IsUnsaved(Ops(c.kind).Find(c.name, false)));
    }

    for (bool onDemand : {false, true}) {
        SCOPED_TRACE(onDemand ? "on demand" : "whole");
        ClearTables();
        FileModule::LoadDynaActive = onDemand;
        ASSERT_TRUE(FileModule::LoadGenbaData(siteName));
        EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
        for (size_t k = 0; k < kinds.size(); ++k) {
            const SiteKind& c = kinds[k];
            SCOPED_TRACE(c.kind);
            ASSERT_EQ(OpenGenba.NameList[c.kind], QStringList{c.name});
            const int32_t listed = Ops(c.kind).Find(c.name, false);
            ASSERT_GE(listed, 0);
            EXPECT_EQ(c.readings(listed).isEmpty(), onDemand) << "on demand the readings wait for first use";
            const int32_t slot = Ops(c.kind).Find(c.name, true);
            ASSERT_EQ(slot, listed);
            EXPECT_EQ(c.readings(slot), saved[k]);
            EXPECT_FALSE(Ops(c.kind).IsUnsaved(slot));
        }
    }
}

TEST_F(AllKindsSiteTest, OlderFormatsWriteEachKindInItsLayoutAndLeaveOutTheKindsTheyDoNotKnow)
{
    ASSERT_TRUE(FileModule::LoadGenbaData(siteName));
    const std::vector<QStringList> saved = AddInstruments();
    for (int32_t code = 1; code <= 6; ++code) {
        SCOPED_TRACE(code);
        const QString version = SystemModule::SaveFormatVersionText(code);
        const QString folder = SaveOlderCopy(code);
        ASSERT_FALSE(HasFailure());

        GenbaRecord site;
        ASSERT_TRUE(GenbaModule::ReadGenbaFile(folder + QLatin1Char('/') + siteName + QStringLiteral(".gen"), site));
        for (size_t k = 0; k < kinds.size(); ++k) {
            const SiteKind& c = kinds[k];
            SCOPED_TRACE(c.kind);
            const int32_t slot = Ops(c.kind).Find(c.name, false);
            EXPECT_TRUE(Ops(c.kind).IsUnsaved(slot)) << "an older-format copy saves nothing of the site";
            EXPECT_EQ(site.NameList[c.kind], c.IsListedIn(version) ? QStringList{c.name} : QStringList());
            ExpectOlderCopy(folder, c, version, saved[k]);
        }
    }
}

TEST_F(AllKindsSiteTest, AnItemMadeAfterOpeningIsWrittenByEveryLaterSave)
{
    for (const SiteKind& c : kinds) {
        SCOPED_TRACE(c.kind);
        SaveNewItemAgainAndAgain(c, QStringLiteral("新規%1").arg(c.kind));
    }
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
}

} // namespace

// The plan-view request and the coordinate filter of the item lists read every
// kind's position through the site lookups.
TEST_F(AllKindsSiteTest, EveryKindHandsOutItsItemPositions)
{
    ASSERT_TRUE(FileModule::LoadGenbaData(siteName));
    AddInstruments();
    for (const SiteKind& c : kinds) {
        SCOPED_TRACE(c.kind);
        const GenbaModule::ItemFieldAccess* access = GenbaModule::FindItemFieldAccess(c.kind);
        ASSERT_TRUE(access && access->Position);
        InstPosition position;
        position.CoordType = 7;
        EXPECT_TRUE(ItemModule::GetItemPosition(c.kind, c.name, position));
        EXPECT_EQ(position.CoordType, 0) << "the record's block replaces the caller's";
        EXPECT_FALSE(ItemModule::GetItemPosition(c.kind, QStringLiteral("none"), position));
    }
}

namespace {

// The time line finds every kind's readings or surveys, reading an item
// opened on demand from its data file on first use.
TEST_F(AllKindsSiteTest, EveryKindGivesTheTimeLineTheDatesOfItsReadings)
{
    ASSERT_TRUE(FileModule::LoadGenbaData(siteName));
    AddInstruments();
    ASSERT_TRUE(FileModule::SaveGenbaData().ok);
    ClearTables();
    FileModule::LoadDynaActive = true;
    ASSERT_TRUE(FileModule::LoadGenbaData(siteName));

    const SiteSample sample;
    CTimeLine timeLine;
    timeLine.SetTimeDay(sample.readingDates.front() - 1, 12);
    for (const SiteKind& c : kinds) {
        SCOPED_TRACE(c.kind);
        std::vector<double> dates(sample.readingDates.begin(), sample.readingDates.end());
        if (IsBoreholeKind(c.kind))
            dates.assign(sample.surveyDates.begin(), sample.surveyDates.end());
        double first = NoDate;
        double last = NoDate;
        timeLine.GetTimeLineSEEx(c.kind, c.name, true, first);
        timeLine.GetTimeLineSEEx(c.kind, c.name, false, last);
        EXPECT_EQ(first, dates.front());
        EXPECT_EQ(last, dates.back());

        std::vector<bool> expected(12, false);
        for (double date : dates)
            expected[size_t(date - timeLine.AxisDate(1))] = true;
        std::vector<bool> flags;
        EXPECT_TRUE(timeLine.GetTimeLineEx(c.kind, c.name, flags));
        EXPECT_EQ(flags, expected);
    }
}

} // namespace
