// The survey-date commands of the multi-layer entry window: adding,
// re-dating and deleting survey dates, singly or by period.

#include "instruments/multilayer/entry/StratumForm.h"

#include "common/OleDate.h"
#include "common/TypeModule.h"
#include "common/Values.h"
#include "document/dates/DateForm.h"
#include "document/dates/DateRangeForm.h"
#include "files/GenbaRecord.h"
#include "instruments/multilayer/StratumModule.h"
#include "instruments/water/BoreholeWaterLevel.h"
#include "site/entry/DepthSurveyDates.h"

#include <QComboBox>

void StratumForm::AddStratumDate()
{
    int32_t index = -1;
    StratumGaugeRecord* record = Record(&index);
    if (!record)
        return;
    // The dialog opens on the date shown, or on today when the day list is empty.
    const double shown = Combo2->currentText().isEmpty() ? NoDate : dates_->ChosenDate();
    const double date = DateForm::Pick(this, shown == NoDate ? OleDate::Today() : shown, 0,
                                       KindWord() + QStringLiteral("の観測日追加"));
    // NoDate from the dialog or true from the check ends the command before AddSurvey runs.
    if (date == NoDate || StratumModule::CheckSurveyDateUnique(date, index, true))
        return;
    StratumModule::AddSurvey(date, index);
    const int32_t b = StratumModule::FindSurveyAtDate(date, index);
    if (b < 0)
        return;
    // The earlier neighbour is preferred: a survey placed at 3 takes the depths of 2. One placed
    // at 0 has nothing before it and takes those of 1, which exists because the count is above 1.
    if (record->SurveyCount > 1) {
        // The new survey is measured at the depths of its neighbour.
        const int32_t source = b > 0 ? b - 1 : 1;
        StratumModule::CopyDepthColumn(record->Surveys[size_t(source)], record->Surveys[size_t(b)]);
    }
    SetDate();
    StratumModule::MarkStratumModified(*record);
}

void StratumForm::ChangeDate()
{
    int32_t index = -1;
    StratumGaugeRecord* record = Record(&index);
    if (!record || Combo2->currentText().isEmpty())
        return;
    const double date = DateForm::Pick(this, dates_->ChosenDate(), 0, KindWord() + QStringLiteral("の観測日変更"));
    if (date == NoDate || StratumModule::CheckSurveyDateUnique(date, index, true))
        return;
    // Copied before the callback below overwrites CurrentDate; the old date both finds the survey
    // and goes to the water-level move.
    const double oldDate = record->CurrentDate;
    const int32_t b = StratumModule::FindSurveyAtDate(oldDate, index);
    // The erase and insert below rely on the vector really holding SurveyCount elements; it may
    // hold more, such as the spare.
    if (b < 0 || record->SurveyCount < 1 || record->Surveys.size() < size_t(record->SurveyCount))
        return;
    // The survey is re-dated inside the callback handed to MoveSurveyAt. A false result skips both
    // the refresh and the unsaved mark.
    const bool moved =
        BoreholeWaterLevel::MoveSurveyAt(*this, WaterGauge(), infoName_, oldDate, date, IntervalDay, [record, b, date] {
            // Out of its place and back in as the last survey (before the spare), then into date order.
            StratumSurvey survey = std::move(record->Surveys[size_t(b)]);
            record->Surveys.erase(record->Surveys.begin() + b);
            survey.SurveyDate = date;
            // After the erase, SurveyCount - 1 is the place behind the remaining surveys. With 4
            // surveys and a spare at 4, erasing 1 moves the spare to 3; inserting at 3 pushes it
            // back to 4.
            record->Surveys.insert(record->Surveys.begin() + (record->SurveyCount - 1), std::move(survey));
            StratumModule::SortLastSurvey(*record);
            record->CurrentDate = date;
        });
    if (!moved)
        return;
    SetDate();
    StratumModule::MarkStratumModified(*record);
}

void StratumForm::DeleteDate()
{
    int32_t index = -1;
    StratumGaugeRecord* record = Record(&index);
    if (!record)
        return;
    StratumModule::DeleteSurvey(record->CurrentDate, index);
    SetDate();
}

void StratumForm::DeleteRange()
{
    int32_t index = -1;
    StratumGaugeRecord* record = Record(&index);
    if (!record)
        return;
    double first = NoDate, last = NoDate;
    StratumModule::GetStratumDataTerm(index, first, last);
    // Without a survey term the dialog still needs limits, so both become the site's start date.
    if (first == NoDate || last == NoDate)
        first = last = OpenGenba.StartDate;
    double start = NoDate, end = NoDate;
    DateDialogValue = NoDate;
    int16_t operation = DateRangeForm::OperationDelete;
    if (!DateRangeForm::ShowForm(this, 0, first, last, start, end, operation))
        return;
    // The deleted surveys must not come back when the site is opened again.
    if (DeleteDateRange(start, end))
        StratumModule::MarkStratumModified(*record);
}

// Relies on the surveys being in ascending date order, so that a period is one unbroken run of
// indexes.
bool StratumForm::DeleteDateRange(double start, double end)
{
    StratumGaugeRecord* record = Record();
    if (!record || record->SurveyCount <= 0 || record->Surveys.size() < size_t(record->SurveyCount))
        return false;
    const int32_t b = FindRangeBound(start, false);
    const int32_t c = FindRangeBound(end, true);
    // For surveys on days 10, 20, 30 and 40, the period 15 to 30 gives b = 1 and c = 2, so two go.
    // The period 21 to 29 falls in a gap and gives b = 2 and c = 1, so none go.
    const bool deleted = b >= 0 && c >= b;
    if (deleted) {
        record->Surveys.erase(record->Surveys.begin() + b, record->Surveys.begin() + c + 1);
        record->SurveyCount -= c - b + 1;
        // Elements kept beyond the count go too once no survey is left.
        if (record->SurveyCount == 0)
            record->Surveys.clear();
    }
    // Set even when nothing was deleted, so the window moves to the latest survey either way.
    record->CurrentDate =
        record->SurveyCount > 0 ? record->Surveys[size_t(record->SurveyCount - 1)].SurveyDate : NoDate;
    SetDate();
    return deleted;
}

int32_t StratumForm::FindRangeBound(double date, bool upper) const
{
    const StratumGaugeRecord* record = Record();
    if (!record)
        return -1;
    // A negative count becomes 0 and one above the vector's size is cut to it, so the loop stays
    // inside the vector.
    const int32_t count = int32_t(std::min(size_t(std::max(record->SurveyCount, 0)), record->Surveys.size()));
    for (int32_t i = 0; i < count; ++i) {
        const double at = record->Surveys[size_t(i)].SurveyDate;
        // Tested before the greater-than below, so a survey a rounding error past the bound still
        // belongs to the period.
        if (TypeModule::IsNearlyEqual(at, date, 1E-6))
            return i;
        // The first survey past the date starts the period for a lower bound; for an upper bound
        // the one before it ends the period, which is -1 when even the first survey is too late.
        if (at > date)
            return upper ? i - 1 : i;
    }
    // Every survey lies on or before the date: the last one closes the period.
    return upper ? count - 1 : -1;
}
