/*
 * Looks up, adds, deletes and edits the dated surveys of a gauge and their depth and value rows.
 * Functions given a gauge index first turn it into a record pointer and, except for FindDepthRow,
 * have EnsureStratumLoaded bring in surveys still on disk; the pointer stays good because loading
 * assigns into the same record. A gauge with surveys keeps one cleared spare element behind them,
 * so SurveyCount, not the vector's size, tells how many are real. CurrentDate names the current
 * survey by its date, so adding and deleting must set it along with the array.
 */
#include "instruments/multilayer/StratumModule.h"

#include "common/TypeModule.h"
#include "common/Values.h"
#include "files/GenbaRecord.h"
#include "files/InstrumentKind.h"
#include "files/LoadOnDemand.h"
#include "instruments/inclinometer/store/SurveyDates.h"
#include "instruments/inclinometer/store/SurveyRows.h"
#include "platform/MessageBoxes.h"

#include <algorithm>
#include <cmath>

namespace {

// Null for an index that names no gauge. The table's size alone is not enough of a test, because a
// spare record stands behind the last gauge: with 3 gauges the table has 4 records, and index 3 is
// refused by the name count.
StratumGaugeRecord* StratumSurveyOwner(int32_t gauge)
{
    auto& table = StratumModule::StratumRecords;
    if (gauge < 0 || gauge >= OpenGenba.Count(KindStratum) || size_t(gauge) >= table.size())
        return nullptr;
    return &table[size_t(gauge)];
}

// The surveys in memory. The searches read the gauge once and look only at
// these: a gauge whose file no longer reads would otherwise be read again for
// every survey its registered count announces.
int32_t StratumSurveysHeld(const StratumGaugeRecord& record)
{
    // A negative count is taken as 0, and the smaller number wins. A registered count of 5 with an
    // empty array gives 0; a count of 5 with 6 elements gives 5, which leaves the spare out.
    return int32_t(std::min(size_t(std::max(record.SurveyCount, 0)), record.Surveys.size()));
}

// The multi-layer gauge searches only the narrowed window, and its search for
// the first survey on or after a date does not pass undated surveys.
constexpr SurveyDates::SearchRules StratumSearchRules{false, false, false};

} // namespace

namespace StratumModule {

double GetSurveyDate(int32_t gauge, int32_t survey)
{
    const StratumGaugeRecord* record = StratumSurveyOwner(gauge);
    // The registered count is known before the surveys are read, so a wrong index is refused
    // without touching the disk.
    if (!record || survey < 0 || survey >= record->SurveyCount)
        return NoDate;
    // A gauge without a data file passes as loaded whatever its array holds, so the array's own
    // size is tested as well.
    if (!EnsureStratumLoaded(gauge) || size_t(survey) >= record->Surveys.size())
        return NoDate;
    return record->Surveys[size_t(survey)].SurveyDate;
}

QString GetSurveyDateText(int32_t gauge, int32_t survey)
{
    const double date = GetSurveyDate(gauge, survey);
    if (date == NoDate)
        return {};
    return TypeModule::FormatDateOrBlank(date, NoDate, OpenGenba.DateFormat);
}

int32_t FindSurveyAtDate(double date, int32_t gauge)
{
    const StratumGaugeRecord* record = StratumSurveyOwner(gauge);
    // NoDate is refused before the load: it marks an undated survey and is not a date to search
    // for.
    if (!record || date == NoDate || !EnsureStratumLoaded(gauge))
        return -1;
    return SurveyDates::FindAtDate([record](int32_t i) { return record->Surveys[size_t(i)].SurveyDate; },
                                   StratumSurveysHeld(*record), date, StratumSearchRules);
}

int32_t FindNearestSurvey(int32_t gauge, double date, bool onOrBefore)
{
    const StratumGaugeRecord* record = StratumSurveyOwner(gauge);
    if (!record || date == NoDate || !EnsureStratumLoaded(gauge))
        return -1;
    return SurveyDates::FindNearest([record](int32_t i) { return record->Surveys[size_t(i)].SurveyDate; },
                                    StratumSurveysHeld(*record), date, onOrBefore, StratumSearchRules);
}

int32_t FindDepthRow(double depth, int32_t gauge, int32_t survey)
{
    const StratumGaugeRecord* record = StratumSurveyOwner(gauge);
    if (!record || survey < 0 || survey >= record->SurveyCount || size_t(survey) >= record->Surveys.size())
        return -1;
    const StratumSurvey& rows = record->Surveys[size_t(survey)];
    // The array holds one missing element behind the rows. Stopping at RowCount keeps a search for
    // MissingValue from answering that spare as a row.
    const int32_t count = std::min<int32_t>(rows.RowCount, int32_t(rows.Depth.size()));
    for (int32_t i = 0; i < count; ++i)
        if (rows.Depth[size_t(i)] == depth)
            return i;
    return -1;
}

bool CheckSurveyDateUnique(double date, int32_t gauge, bool warn)
{
    // A gauge that is unknown or cannot be read gives -1 in the search, and so false here, just
    // like a date it does not hold.
    if (gauge < 0 || FindSurveyAtDate(date, gauge) < 0)
        return false;
    if (warn)
        MessageBoxes::Show(nullptr, QStringLiteral("その観測日はすでに登録されています。"), MessageBoxes::Icon::Warning);
    return true;
}

int32_t AddSurvey(double date, int32_t gauge)
{
    StratumGaugeRecord* record = StratumSurveyOwner(gauge);
    // Surveys added to a gauge whose others are still on disk would be lost.
    if (!record || !EnsureStratumLoaded(gauge) || record->SurveyCount < 0)
        return -1;
    // The old spare becomes the new survey and a new spare grows behind it: 3 surveys in 4
    // elements become 4 in 5, and the added one is element 3. The first survey of an empty gauge
    // makes 2 elements.
    record->SurveyCount += 1;
    record->Surveys.resize(size_t(record->SurveyCount) + 1);
    // Taken after the resize, which may move the elements and would leave an earlier reference
    // dangling.
    StratumSurvey& added = record->Surveys[size_t(record->SurveyCount) - 1];
    ClearStratumSurvey(added);
    ClearStratumSurvey(record->Surveys.back());
    added.SurveyDate = date;
    record->CurrentDate = date;
    if (record->SurveyCount <= 1)
        return 0;
    // The date must be set by now, since the move goes by it. From here on `added` may refer to a
    // different survey.
    return SurveyDates::MoveLastBack(record->Surveys, record->SurveyCount);
}

SurveyPlaces::SurveyPlaces(int32_t gauge) : gauge_(gauge)
{
    // The quick search is allowed only when the gauge is readable and its array is exactly the
    // surveys plus the spare, or empty without surveys. Otherwise ascending_ stays false and
    // FindOrAdd searches the long way.
    const StratumGaugeRecord* record = StratumSurveyOwner(gauge);
    if (!record || !EnsureStratumLoaded(gauge) || record->SurveyCount < 0 ||
        record->Surveys.size() != size_t(record->SurveyCount) + (record->SurveyCount > 0 ? 1 : 0))
        return;
    // NaN and NoDate fail the test too: neither is found as other dates are.
    const std::vector<StratumSurvey>& surveys = record->Surveys;
    const int32_t n = record->SurveyCount;
    // A NaN differs from itself, so the first comparison turns it away. For later surveys the
    // strict less-than below fails on a NaN and on two equal dates.
    ascending_ = n == 0 || (surveys[0].SurveyDate == surveys[0].SurveyDate && surveys[0].SurveyDate != NoDate);
    for (int32_t i = 1; ascending_ && i < n; ++i)
        ascending_ = surveys[size_t(i - 1)].SurveyDate < surveys[size_t(i)].SurveyDate;
}

int32_t SurveyPlaces::FindOrAdd(double date)
{
    // Dates that would not keep the order go the long way, and from then on every date.
    ascending_ = ascending_ && date == date && date != NoDate;
    if (!ascending_) {
        const int32_t at = FindSurveyAtDate(date, gauge_);
        if (at >= 0)
            return at;
        // The answer comes from a second search and not from AddSurvey, because among equal dates
        // the two may name different places.
        AddSurvey(date, gauge_);
        return FindSurveyAtDate(date, gauge_);
    }
    // Needs no index check: ascending_ is true only when the constructor found the gauge. The
    // iterators are taken anew in each call, as AddSurvey resizes the array.
    const StratumGaugeRecord& record = StratumRecords[size_t(gauge_)];
    const auto begin = record.Surveys.begin();
    const auto end = begin + record.SurveyCount;
    // Most dates come after the last one held.
    if (record.SurveyCount == 0 || (end - 1)->SurveyDate < date)
        return AddSurvey(date, gauge_);
    // Finds the first survey not before the date. With dates 10, 20 and 30, asking for 20 answers
    // place 1; asking for 25 stops at 30, which differs, so a survey is added between them. Adding
    // only absent dates keeps the order strictly ascending for the next call.
    const auto found = std::lower_bound(
        begin, end, date, [](const StratumSurvey& survey, double d) { return survey.SurveyDate < d; });
    if (found != end && found->SurveyDate == date)
        return int32_t(found - begin);
    return AddSurvey(date, gauge_);
}

void SortLastSurvey(StratumGaugeRecord& record)
{
    if (record.SurveyCount <= 1 || record.Surveys.size() < size_t(record.SurveyCount))
        return;
    SurveyDates::MoveLastBack(record.Surveys, record.SurveyCount);
}

bool DeleteSurvey(double /*date*/, int32_t gauge)
{
    StratumGaugeRecord* record = StratumSurveyOwner(gauge);
    if (!record)
        return false;
    // CurrentDate chooses the survey to delete. The search also loads a waiting gauge, so the
    // array is filled before it is changed.
    const int32_t b = FindSurveyAtDate(record->CurrentDate, gauge);
    if (b < 0 || size_t(b) >= record->Surveys.size())
        return false;
    if (record->Surveys[size_t(b)].RowCount != 0 &&
        MessageBoxes::Show(nullptr,
                           QStringLiteral("この観測日には、データが存在しています。削除してもよろしいですか？"),
                           MessageBoxes::Icon::Warning, QMessageBox::Ok | QMessageBox::Cancel,
                           QMessageBox::Cancel) != QMessageBox::Ok)
        return false;
    // Losing a survey is a change to save, whether or not it held rows.
    MarkStratumModified(*record);
    record->Surveys.erase(record->Surveys.begin() + b);
    record->SurveyCount -= 1;
    if (record->SurveyCount > 0) {
        // The erase moved the spare down with the later surveys; this keeps exactly one behind the
        // new count.
        record->Surveys.resize(size_t(record->SurveyCount) + 1);
        // The survey that moved into the gap becomes current, or the one before it when the last
        // was deleted. Of 3 surveys, deleting place 1 leaves 2 and selects place 1, the former
        // third; deleting place 2 selects place 1.
        const int32_t current = b < record->SurveyCount ? b : b - 1;
        record->CurrentDate = record->Surveys[size_t(current)].SurveyDate;
    } else {
        // A gauge without surveys keeps no spare either, which is the shape SurveyPlaces tests
        // for.
        record->Surveys.clear();
        record->CurrentDate = NoDate;
    }
    return true;
}

void SetStratumCell(StratumSurvey& survey, int32_t row, int16_t column, double value)
{
    // RowCount has 16 bits, so a row beyond INT16_MAX could not be counted.
    if ((column != 1 && column != 2) || row < 1 || row > INT16_MAX)
        return;
    std::vector<double>& cells = column == 1 ? survey.Depth : survey.Value;
    if (row - 1 < survey.RowCount) {
        if (size_t(row - 1) < cells.size())
            cells[size_t(row - 1)] = value;
        // The row lies within RowCount here, so this call can only cut rows and not grow them.
        // Clearing a cell in the middle leaves the rows after it in place while they hold
        // something.
        if (value == MissingValue)
            ResizeSurveyRows(survey, row);
        return;
    }
    // Clearing a cell below the last row must not create rows.
    if (value == MissingValue)
        return;
    ResizeSurveyRows(survey, row);
    cells[size_t(row - 1)] = value;
}

void ResizeSurveyRows(StratumSurvey& survey, int32_t n)
{
    SurveyRows::Resize(survey.RowCount, {&survey.Depth, &survey.Value}, n);
}

void CopyDepthColumn(const StratumSurvey& source, StratumSurvey& destination)
{
    const int32_t rows = std::min<int32_t>(source.RowCount, int32_t(source.Depth.size()));
    if (rows <= 0)
        return;
    // Only grows: a destination with more rows keeps them for now, because their values must stay.
    if (rows > destination.RowCount)
        ResizeSurveyRows(destination, rows);
    for (int32_t i = 0; i < rows && size_t(i) < destination.Depth.size(); ++i)
        destination.Depth[size_t(i)] = source.Depth[size_t(i)];
    // Depths beyond the source's rows are cleared, the spare included. With 3 source rows and 5 in
    // the destination, elements 0 to 2 are copied and 3 to 5 become missing.
    for (size_t i = size_t(rows); i <= size_t(destination.RowCount) && i < destination.Depth.size(); ++i)
        destination.Depth[i] = MissingValue;
    // Asking for the present count cuts trailing rows that now have neither depth nor value.
    ResizeSurveyRows(destination, destination.RowCount);
}

void GetStratumDataTerm(int32_t gauge, double& first, double& last)
{
    // Set before anything can fail, so an early return already means no period.
    first = NoDate;
    last = NoDate;
    const StratumGaugeRecord* record = StratumSurveyOwner(gauge);
    if (!record || !EnsureStratumLoaded(gauge))
        return;
    // A damaged date is no bound of the period.
    SurveyDates::DataTerm([record](int32_t i) { return record->Surveys[size_t(i)].SurveyDate; },
                          StratumSurveysHeld(*record), first, last, true);
}

int32_t GetDistinctDepths(const StratumGaugeRecord& record, std::vector<double>& depths)
{
    // The list ends with one spare entry of 0.
    depths = SurveyDates::DistinctDepths(record.Surveys, record.SurveyCount);
    // The spare is not counted in the answer: three depths make 4 elements and answer 3.
    depths.push_back(0.0);
    return int32_t(depths.size()) - 1;
}

} // namespace StratumModule
