/*
 * Pins the saved form of the inclinometer correction settings and the operations on them in
 * memory. One set of settings is kept twice, as an object and as expected bytes, so that saving is
 * compared with the bytes and loading with the object, neither leaning on the other. The same
 * bytes, cut or altered, then show that a failed load leaves its target as it was. Loading is
 * judged through Equal, so a separate test changes one saved field at a time to prove that Equal
 * notices. Copying with and without the survey rows and lookup by date complete the checks.
 */
#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "common/DataFileError.h"
#include "common/Values.h"
#include "instruments/inclinometer/correction/CTaoreNejireHoseiInfo.h"
#include "TestBytes.h"

#include <gtest/gtest.h>

namespace {

// A macro, since only literals join with their neighbours into one string at compile time.
#define HEX_MISSING "A0 C8 EB 85 F3 CC E1 FF"

// Every field at its default.
const char* const DefaultSettingsHex =
    "00 00" HEX_MISSING "00 00 00 00 00 00 E0 3F" HEX_MISSING HEX_MISSING "00 00"
    // the fresh deviation standard: no name, can edit 0, method 0, one row 0 m 0 mm
    "00 00 00 00 00 00 00 00 01 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"
    "00 00 00 00 00 00 00 00 00 00 00 00"; // two empty twist tables, no survey rows

// Sets just the fields that the record holds for a survey. Ownership of the row passes to the
// caller, which hands it on to a table.
std::unique_ptr<CHoseiInfoRow> SurveyRow(double date, double baseDate, bool requestX, bool requestY)
{
    auto row = std::make_unique<CHoseiInfoRow>();
    row->Info.SurveyDate = date;
    row->Info.BaseSurveyDate = baseDate;
    row->Info.RequestDriftX = requestX;
    row->Info.RequestDriftY = requestY;
    return row;
}

// Settings with a value in every saved field.
std::unique_ptr<CTaoreNejireHoseiInfo> SampleSettings()
{
    auto info = std::make_unique<CTaoreNejireHoseiInfo>();
    info->GuageTypeName = QStringLiteral("ab");
    info->ExtraPipeLength = 1.0;
    info->SurveyPitch = 0.5;
    info->UpperImmovableLayer = 20.0;
    info->LowerImmovableLayer = 30.0;
    info->CanNejireHosei = 1;
    info->DeviationStdSetting.registName = QStringLiteral("A");
    info->DeviationStdSetting.DeviationStdTable.Items(1).StdValue = 0.25;
    info->NejireHoseiValues.Add(CNejireHoseiRow(0.5, 2.0, 0.0));
    info->NejireHoseiCalcValues.Add(CNejireHoseiRow(1.0, 1.5, -0.5));
    info->HoseiInfoTable.Add(SurveyRow(44900.0, 44900.0, false, false));
    // The second survey takes the first as its base, while the first is its own base. Later tests
    // rely on this order, as Items(1) and Items(2).
    info->HoseiInfoTable.Add(SurveyRow(45000.0, 44900.0, true, false));
    return info;
}

// Has to be kept in step with SampleSettings, in saving order. A request flag takes two bytes, FF
// FF for true, and the last two lines are one survey each, 20 bytes long.
const char* const SampleSettingsHex =
    "02 00 61 62"
    "00 00 00 00 00 00 F0 3F 00 00 00 00 00 00 E0 3F 00 00 00 00 00 00 34 40 00 00 00 00 00 00 3E 40"
    "01 00"
    "01 00 41 00 00 00 00 00 00 01 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 D0 3F"
    "01 00 00 00 00 00 00 00 00 00 E0 3F 00 00 00 00 00 00 00 40 00 00 00 00 00 00 00 00"
    "01 00 00 00 00 00 00 00 00 00 F0 3F 00 00 00 00 00 00 F8 3F 00 00 00 00 00 00 E0 BF"
    "02 00 00 00"
    "00 00 00 00 80 EC E5 40 00 00 00 00 80 EC E5 40 00 00 00 00"
    "00 00 00 00 00 F9 E5 40 00 00 00 00 80 EC E5 40 FF FF 00 00";

} // namespace

TEST(CorrectionSettingsTest, DefaultRecordImageAndReadBack)
{
    const CTaoreNejireHoseiInfo fresh;
    BinaryWriter writer;
    fresh.FileSave(writer, 0, QStringLiteral("4.90.000"));
    // Both sides pass through ToHex, so the spacing of the literal does not matter and a mismatch
    // prints as hex.
    EXPECT_EQ(TestBytes::ToHex(writer.Data()), TestBytes::ToHex(TestBytes::FromHex(DefaultSettingsHex)));

    // Loads over filled settings and not new ones, so a field or row that the load does not reset
    // shows up.
    auto loaded = SampleSettings();
    BinaryReader reader(TestBytes::FromHex(DefaultSettingsHex));
    loaded->FileLoad(reader, 0, QStringLiteral("4.90.000"));
    EXPECT_TRUE(reader.AtEnd());
    EXPECT_TRUE(loaded->Equal(fresh));
    EXPECT_EQ(loaded->HoseiInfoTable.count(), 0);
    EXPECT_EQ(loaded->SurveyPitch, 0.5);
    EXPECT_EQ(loaded->UpperImmovableLayer, MissingValue);
}

TEST(CorrectionSettingsTest, SampleRecordImageAndRoundTrip)
{
    const auto sample = SampleSettings();
    BinaryWriter writer;
    writer.WriteInt16(0x1234); // the record follows other fields of the body
    sample->FileSave(writer, 0, QStringLiteral("7.03.000"));
    EXPECT_EQ(TestBytes::ToHex(writer.Data().mid(2)), TestBytes::ToHex(TestBytes::FromHex(SampleSettingsHex)));

    CTaoreNejireHoseiInfo loaded;
    BinaryReader reader(TestBytes::FromHex(SampleSettingsHex));
    loaded.FileLoad(reader, 0, QStringLiteral("7.03.000"));
    EXPECT_TRUE(reader.AtEnd());
    EXPECT_TRUE(loaded.Equal(*sample));
    ASSERT_EQ(loaded.HoseiInfoTable.count(), 2);
    EXPECT_EQ(loaded.HoseiInfoTable.Items(2).Info.SurveyDate, 45000.0);
    EXPECT_EQ(loaded.HoseiInfoTable.Items(2).Info.BaseSurveyDate, 44900.0);
    EXPECT_TRUE(loaded.HoseiInfoTable.Items(2).Info.RequestDriftX);
    EXPECT_FALSE(loaded.HoseiInfoTable.Items(2).Info.RequestDriftY);
    EXPECT_EQ(loaded.DeviationStdSetting.registName, QStringLiteral("A"));
}

TEST(CorrectionSettingsTest, BadRecordFailsAndLeavesTheSettings)
{
    const QByteArray valid = TestBytes::FromHex(SampleSettingsHex);
    // The 44 bytes cut off are the survey count, 4 bytes, and two surveys of 20 bytes each, so the
    // new count lands where the old one was: 2147483647 or -1, with nothing after it. In the last
    // case the name claims a count of 32767 and two bytes follow.
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"empty", {}},
        {"cut in the last survey row", valid.left(valid.size() - 1)},
        {"survey count past the end", valid.left(valid.size() - 44) + TestBytes::FromHex("FF FF FF 7F")},
        {"negative survey count", valid.left(valid.size() - 44) + TestBytes::FromHex("FF FF FF FF")},
        {"name count past the end", TestBytes::FromHex("FF 7F 41 41")},
    };
    for (const auto& c : cases) {
        auto info = SampleSettings();
        BinaryReader reader(c.bytes);
        EXPECT_THROW(info->FileLoad(reader), DataFileError) << c.name;
        // Compared with a new sample, since `info` is what the load might have changed.
        EXPECT_TRUE(info->Equal(*SampleSettings())) << c.name;
        EXPECT_EQ(info->HoseiInfoTable.count(), 2) << c.name;
    }
}

TEST(CorrectionSettingsTest, DamagedRecordsEndCleanly)
{
    TestBytes::ForEachDamagedCopy(TestBytes::FromHex(SampleSettingsHex), 4000, [](const QByteArray& bytes) {
        CTaoreNejireHoseiInfo info;
        BinaryReader reader(bytes);
        // A damaged copy may still load, and then nothing more is asked of it. Any other type of
        // exception is not caught here and fails the test.
        try {
            info.FileLoad(reader);
        } catch (const DataFileError&) {
            EXPECT_TRUE(info.Equal(CTaoreNejireHoseiInfo()));
        }
    });
}

TEST(CorrectionSettingsTest, EqualSeesEverySavedChange)
{
    const auto base = SampleSettings();
    // The twist switch goes from 1 to -1, both nonzero, so Equal has to compare the number and not
    // just on or off. Dates count in days, so 0.5 / 86400 moves the survey by half a second.
    const struct {
        const char* name;
        void (*change)(CTaoreNejireHoseiInfo&);
    } cases[] = {
        {"type name", [](CTaoreNejireHoseiInfo& i) { i.GuageTypeName = QStringLiteral("aB"); }},
        {"standard", [](CTaoreNejireHoseiInfo& i) { i.DeviationStdSetting.CanEdit = true; }},
        {"extra pipe", [](CTaoreNejireHoseiInfo& i) { i.ExtraPipeLength = MissingValue; }},
        {"pitch", [](CTaoreNejireHoseiInfo& i) { i.SurveyPitch = 1.0; }},
        {"upper layer", [](CTaoreNejireHoseiInfo& i) { i.UpperImmovableLayer = 21.0; }},
        {"lower layer", [](CTaoreNejireHoseiInfo& i) { i.LowerImmovableLayer = 31.0; }},
        {"twist switch", [](CTaoreNejireHoseiInfo& i) { i.CanNejireHosei = -1; }},
        {"twist values", [](CTaoreNejireHoseiInfo& i) { i.NejireHoseiValues.Clear(); }},
        {"twist calc values", [](CTaoreNejireHoseiInfo& i) { i.NejireHoseiCalcValues.Add(CNejireHoseiRow()); }},
        // The per-survey choices are saved, so changing them is a change.
        {"base date", [](CTaoreNejireHoseiInfo& i) { i.HoseiInfoTable.Items(2).Info.BaseSurveyDate = 45000.0; }},
        {"drift request", [](CTaoreNejireHoseiInfo& i) { i.HoseiInfoTable.Items(1).Info.RequestDriftY = true; }},
        {"survey date", [](CTaoreNejireHoseiInfo& i) { i.HoseiInfoTable.Items(1).Info.SurveyDate += 0.5 / 86400; }},
        {"survey rows", [](CTaoreNejireHoseiInfo& i) { i.HoseiInfoTable.Clear(); }},
    };
    for (const auto& c : cases) {
        // Each case starts from its own clone, which must first equal the base; otherwise a faulty
        // clone would let the case pass without its change being seen.
        auto changed = base->Clone();
        EXPECT_TRUE(changed->Equal(*base)) << c.name;
        c.change(*changed);
        EXPECT_FALSE(changed->Equal(*base)) << c.name;
        EXPECT_FALSE(base->Equal(*changed)) << c.name;
    }

    // What is rebuilt from the readings is no change.
    auto rebuilt = base->Clone();
    rebuilt->HoseiInfoTable.Items(1).Info.Add(std::make_unique<CInclinoCorrectionRow>());
    rebuilt->HoseiInfoTable.Items(1).DriftDataStatus = InclinoDataStatus::Available;
    EXPECT_TRUE(rebuilt->Equal(*base));
}

TEST(CorrectionSettingsTest, CopyKeepsMemberObjectsAndWithoutTableLeavesRows)
{
    CTaoreNejireHoseiInfo target;
    const CDeviationStdSetting* standard = &target.DeviationStdSetting;
    const CHoseiInfoTable* table = &target.HoseiInfoTable;
    const auto sample = SampleSettings();
    target.CopyFrom(*sample);
    EXPECT_EQ(&target.DeviationStdSetting, standard);
    EXPECT_EQ(&target.HoseiInfoTable, table);
    EXPECT_TRUE(target.Equal(*sample));
    EXPECT_NE(&target.HoseiInfoTable.Items(1), &sample->HoseiInfoTable.Items(1)); // rows cloned

    auto working = sample->CloneWithoutHoseiInfoTable();
    EXPECT_EQ(working->HoseiInfoTable.count(), 0);
    EXPECT_EQ(working->SurveyPitch, sample->SurveyPitch);
    EXPECT_TRUE(working->DeviationStdSetting.Equal(sample->DeviationStdSetting));
    EXPECT_TRUE(working->NejireHoseiCalcValues.Equal(sample->NejireHoseiCalcValues));
    // One row of its own against the sample's two: a count of 1 afterwards shows that rows are
    // neither replaced nor added.
    working->HoseiInfoTable.Add(SurveyRow(1.0, 1.0, false, false));
    working->CopyFromWithoutHoseiInfoTable(*sample);
    EXPECT_EQ(working->HoseiInfoTable.count(), 1);
}

TEST(CorrectionSettingsTest, SurveyRowsByDate)
{
    auto info = SampleSettings();
    CHoseiInfoTable& table = info->HoseiInfoTable;
    // Positions count from 1, and -1 stands for no match. A date half a second away finds nothing.
    EXPECT_EQ(table.GetItemIndexFromDate(45000.0), 2);
    EXPECT_EQ(table.GetItemIndexFromDate(45000.0 + 0.5 / 86400), -1);
    EXPECT_EQ(table.GetItemFromDate(44901.0), nullptr);
    // The pointer leads to the row inside the table and not to a copy, so a change made through it
    // changes the table.
    EXPECT_EQ(table.GetItemFromDate(44900.0), &table.Items(1));

    table.Items(1).Info.DriftedMark = true;
    table.ClearDriftedMarks();
    EXPECT_FALSE(table.Items(1).Info.DriftedMark);
    // With no rows there is nothing to clear, and the call must simply return.
    CHoseiInfoTable().ClearDriftedMarks();
}
