/*
 * Builds the settings that the dialog edits and brings them back on OK. Preparation clones the
 * master without its survey rows, makes new rows from the dated surveys in the store, then
 * overlays the stored requests and base dates by matching survey dates. The master is only read
 * until ApplyOk. Failures are reported through the returned text, with the settings left null.
 */
#include "instruments/inclinometer/correction/HoseiWorkingSettings.h"

#include "common/Values.h"
#include "instruments/inclinometer/correction/CTaoreNejireHoseiInfo.h"
#include "instruments/inclinometer/correction/detail/CorrectionDateIndex.h"
#include "instruments/inclinometer/correction/detail/CorrectionSurveyRows.h"
#include "instruments/inclinometer/store/InclinoModule.h"

#include <memory>
#include <utility>
#include <vector>

namespace HoseiWorkingSettings {

namespace {

int16_t HoseiDateFormatCode(int16_t inputInterval)
{
    switch (inputInterval) {
    case 0:
        return 1;
    case 2:
        return 400;
    default:
        return 200; // hours and seconds show the time to the second
    }
}

} // namespace

Prepared PrepareWorkingSettings(const CTaoreNejireHoseiInfo& master, int32_t inclinoIndex)
{
    Prepared prepared;
    const InclinoGaugeRecord* gauge = CorrectionSurveyRows::FindGauge(inclinoIndex);
    const QString noData = QStringLiteral("検定・補正できるデータがありません。");
    if (!gauge) {
        prepared.failure = noData;
        return prepared;
    }
    auto working = master.CloneWithoutHoseiInfoTable();
    // At least two distinct depths are needed. The list is emptied on failure so that the caller
    // gets no partial result.
    if (InclinoModule::GetSortedDepths(inclinoIndex, prepared.sortedDepths) < 2) {
        prepared.sortedDepths.clear();
        prepared.failure = noData;
        return prepared;
    }
    const double shallowest = prepared.sortedDepths.front();
    for (double* depth : {&working->ExtraPipeLength, &working->UpperImmovableLayer, &working->LowerImmovableLayer}) {
        // With depths 0.5, 1.0, 1.5 a missing value becomes 0.5, while a value already set is
        // kept. The filled value is part of the working copy, so ApplyOk compares it and copies it
        // to the master.
        if (*depth == MissingValue)
            *depth = shallowest;
    }

    // Limits the walk to surveys that are both counted and present: a count of 5 with 3 stored
    // gives 3, a negative count gives 0.
    const size_t held = std::min(gauge->Surveys.size(), size_t(std::max(gauge->SurveyCount, 0)));
    double baseDate = 0;
    // The default base is the first dated survey in stored order, which need not be the earliest
    // date.
    for (size_t s = 0; s < held; ++s) {
        if (gauge->Surveys[s].SurveyDate != NoDate) {
            baseDate = gauge->Surveys[s].SurveyDate;
            break;
        }
    }
    // The surveys' objects first, side by side, and their rows after them:
    // the walks over the surveys then stay within a small part of memory.
    std::vector<std::pair<std::unique_ptr<CHoseiInfoRow>, int32_t>> made;
    made.reserve(held);
    for (size_t s = 0; s < held; ++s) {
        const InclinoSurvey& survey = gauge->Surveys[s];
        // Skipping makes rows and surveys drift apart, which is why the survey index is kept
        // beside each row: if survey 1 of 0 to 2 is undated, rows 1 and 2 belong to surveys 0 and
        // 2.
        if (survey.SurveyDate == NoDate)
            continue;
        auto row = std::make_unique<CHoseiInfoRow>();
        row->Info.SurveyDate = survey.SurveyDate;
        row->Info.BaseSurveyDate = baseDate;
        row->Info.CoefReg = survey.Coefficient;
        made.emplace_back(std::move(row), int32_t(s));
    }
    CHoseiInfoTable table;
    CorrectionDateIndex rowOfDate;
    rowOfDate.Reserve(made.size());
    // Every survey's table shares the one list of depths.
    const auto depths = std::make_shared<const std::vector<double>>(prepared.sortedDepths);
    for (auto& [row, s] : made) {
        // One survey whose data cannot be set fails the whole preparation.
        if (!row->Info.SetInputData(inclinoIndex, s, depths)) {
            prepared.failure = noData;
            return prepared;
        }
        // Taken before the move, which leaves the row pointer null. After Add, count() is the new
        // row's 1-based index.
        const double date = row->Info.SurveyDate;
        table.Add(std::move(row));
        rowOfDate.Add(date, table.count());
    }
    rowOfDate.Seal();
    prepared.dateFormatCode = HoseiDateFormatCode(gauge->InputInterval);

    // Rows count from 1, so 0 is free to mean that no row has the date.
    constexpr int None = 0;
    for (int i = 1; i <= master.HoseiInfoTable.count(); ++i) {
        const CInclinoCorrectionTable& stored = master.HoseiInfoTable.Items(i).Info;
        const int found = rowOfDate.Find(stored.SurveyDate, None);
        if (found == None)
            continue; // its survey is gone
        CInclinoCorrectionTable& info = table.Items(found).Info;
        info.RequestDriftX = stored.RequestDriftX;
        info.RequestDriftY = stored.RequestDriftY;
        // Otherwise the row keeps the default base date set above, so it never refers to a survey
        // that is gone.
        if (rowOfDate.Find(stored.BaseSurveyDate, None) != None)
            info.BaseSurveyDate = stored.BaseSurveyDate;
    }
    working->HoseiInfoTable.ReplaceItems(table.TakeItems());
    prepared.settings = std::move(working);
    return prepared;
}

void ApplyOk(CTaoreNejireHoseiInfo& master, const CTaoreNejireHoseiInfo& working, InclinoGaugeRecord& record)
{
    // Has to come before the copy, after which the two would no longer differ.
    if (!master.Equal(working))
        InclinoModule::MarkInclinoModified(record);
    master.CopyFrom(working);
}

} // namespace HoseiWorkingSettings
