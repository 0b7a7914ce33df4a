/*
 * Checks the working copy of the correction settings that is prepared from an instrument's stored
 * settings and its surveys, and written back on OK. PrepareWorkingSettings merges the stored rows
 * with the surveys that exist now and leaves the stored settings alone, returning either settings
 * or a failure text. ApplyOk then carries the working copy over to the stored settings and marks
 * the record as unsaved only if something differed.
 */
#include "CorrectionTestSupport.h"

#include "common/Values.h"
#include "instruments/inclinometer/correction/CTaoreNejireHoseiInfo.h"
#include "instruments/inclinometer/correction/HoseiWorkingSettings.h"

namespace {

class HoseiWorkingSettingsTest : public CorrectionStoreTest {
protected:
    // Three depths are enough for the settings to be prepared; the opposite readings cancel out
    // exactly.
    static InclinoSurvey WorkingSurvey(double date, double coefficient = 1.0)
    {
        return MakeCorrectionSurvey(date, {{1.0, 1.5, 2.0}, {1, 2, 3}, {-1, -2, -3}, {4, 5, 6}, {-4, -5, -6}},
                                    coefficient);
    }

    // The date identifies the survey a stored row belongs to, and the base date names another
    // survey that may have been deleted since.
    static std::unique_ptr<CHoseiInfoRow> StoredRow(double date, double base, bool x, bool y)
    {
        auto row = std::make_unique<CHoseiInfoRow>();
        row->Info.SurveyDate = date;
        row->Info.BaseSurveyDate = base;
        row->Info.RequestDriftX = x;
        row->Info.RequestDriftY = y;
        return row;
    }
};

} // namespace

// Stored rows are matched by survey date, not by position. Survey 100 has no stored row and
// becomes its own base without drift requests, 200 keeps its choices, 300 loses only its base, and
// the undated survey gets no row: four surveys, three rows.
TEST_F(HoseiWorkingSettingsTest, RowsPerDatedSurveyWithTheStoredChoicesThatStillApply)
{
    InclinoSurvey undated = WorkingSurvey(NoDate);
    const int32_t gauge = AddGauge({WorkingSurvey(100), WorkingSurvey(200, 0.5), undated, WorkingSurvey(300)});
    InclinoModule::InclinoRecords[size_t(gauge)].InputInterval = 2;
    CTaoreNejireHoseiInfo master;
    master.SurveyPitch = 1.0;
    master.HoseiInfoTable.Add(StoredRow(200, 300, true, false)); // base still exists
    master.HoseiInfoTable.Add(StoredRow(300, 250, false, true)); // base gone: first survey
    master.HoseiInfoTable.Add(StoredRow(999, 100, true, true));  // survey gone: dropped

    const HoseiWorkingSettings::Prepared prepared = HoseiWorkingSettings::PrepareWorkingSettings(master, gauge);
    ASSERT_TRUE(prepared.failure.isEmpty());
    // Must hold before the dereference below, since a failed preparation returns no settings.
    ASSERT_NE(prepared.settings, nullptr);
    const CTaoreNejireHoseiInfo& w = *prepared.settings;
    EXPECT_EQ(prepared.sortedDepths, (std::vector<double>{1.0, 1.5, 2.0}));
    EXPECT_EQ(prepared.dateFormatCode, 400);
    EXPECT_DOUBLE_EQ(w.SurveyPitch, 1.0);
    // The stored settings have no extra pipe length, so this value was filled in for the working
    // copy only.
    EXPECT_DOUBLE_EQ(w.ExtraPipeLength, 1.0);
    EXPECT_DOUBLE_EQ(w.UpperImmovableLayer, 1.0);
    EXPECT_DOUBLE_EQ(w.LowerImmovableLayer, 1.0);
    ASSERT_EQ(w.HoseiInfoTable.count(), 3);
    const CInclinoCorrectionTable& a = w.HoseiInfoTable.Items(1).Info;
    const CInclinoCorrectionTable& b = w.HoseiInfoTable.Items(2).Info;
    const CInclinoCorrectionTable& c = w.HoseiInfoTable.Items(3).Info;
    EXPECT_EQ(a.BaseSurveyDate, 100);
    EXPECT_FALSE(a.RequestDriftX || a.RequestDriftY);
    EXPECT_EQ(b.BaseSurveyDate, 300);
    EXPECT_TRUE(b.RequestDriftX);
    EXPECT_FALSE(b.RequestDriftY);
    // The coefficient comes from the survey dated 200, not from the stored row.
    EXPECT_DOUBLE_EQ(b.CoefReg, 0.5);
    EXPECT_EQ(b.count(), 3);
    // Base 250 matches no survey, so the first survey replaces it, while the drift request for Y
    // survives.
    EXPECT_EQ(c.BaseSurveyDate, 100);
    EXPECT_TRUE(c.RequestDriftY);
    // The instrument's own settings are untouched.
    EXPECT_EQ(master.HoseiInfoTable.count(), 3);
    EXPECT_EQ(master.ExtraPipeLength, MissingValue);
}

// One gauge has a single depth, and the index after it does not exist; both end in the same
// message, with no settings to use.
TEST_F(HoseiWorkingSettingsTest, TooFewDepthsOrNoInclinometerGiveTheReason)
{
    const int32_t gauge = AddGauge({MakeCorrectionSurvey(100, {{1.0}, {1}, {-1}, {1}, {-1}})});
    CTaoreNejireHoseiInfo master;
    for (int32_t index : {gauge, gauge + 1}) {
        const auto prepared = HoseiWorkingSettings::PrepareWorkingSettings(master, index);
        EXPECT_EQ(prepared.failure, QStringLiteral("検定・補正できるデータがありません。"));
        EXPECT_EQ(prepared.settings, nullptr);
    }
}

// A new working copy is prepared before each OK, as the dialog would start from the stored
// settings again. The second round shows that preparing from already completed settings adds no
// difference of its own.
TEST_F(HoseiWorkingSettingsTest, OkMarksTheInclinometerOnlyWhenSomethingChanged)
{
    const int32_t gauge = AddGauge({WorkingSurvey(100), WorkingSurvey(200)});
    InclinoGaugeRecord& record = InclinoModule::InclinoRecords[size_t(gauge)];
    CTaoreNejireHoseiInfo master;
    auto prepared = HoseiWorkingSettings::PrepareWorkingSettings(master, gauge);
    ASSERT_NE(prepared.settings, nullptr);
    // The first OK stores the rows, the filled-in depths: a change.
    HoseiWorkingSettings::ApplyOk(master, *prepared.settings, record);
    EXPECT_TRUE(record.Unsaved);
    // Reset by hand, so the next check sees only what the second OK does.
    record.Unsaved = false;

    prepared = HoseiWorkingSettings::PrepareWorkingSettings(master, gauge);
    HoseiWorkingSettings::ApplyOk(master, *prepared.settings, record);
    EXPECT_FALSE(record.Unsaved) << "nothing changed";

    prepared = HoseiWorkingSettings::PrepareWorkingSettings(master, gauge);
    // Row 1 had the first survey, 100, as its base; 200 is also an existing survey, so the choice
    // is valid.
    prepared.settings->HoseiInfoTable.Items(1).Info.BaseSurveyDate = 200; // a base-date change alone
    HoseiWorkingSettings::ApplyOk(master, *prepared.settings, record);
    EXPECT_TRUE(record.Unsaved);
    EXPECT_EQ(master.HoseiInfoTable.Items(1).Info.BaseSurveyDate, 200);
    prepared = HoseiWorkingSettings::PrepareWorkingSettings(master, gauge);
    // The new base is kept when preparing again, because it still names a survey of this gauge.
    EXPECT_EQ(prepared.settings->HoseiInfoTable.Items(1).Info.BaseSurveyDate, 200);
}
