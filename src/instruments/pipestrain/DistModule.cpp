/*
 * Keeps the pipe strain gauges in memory and edits their surveys. DistGauges and the KindDist name
 * list are parallel, so adding or removing a gauge changes both at the same position. Functions
 * that take a gauge index check it first, and many then have EnsureDistLoaded bring in surveys
 * still on disk before they work on the record. A sized survey has five parallel columns with one
 * spare missing value behind the last row; editing goes through the sizing functions so that
 * RowCount, column lengths and spare stay in step. Date searches are handed to SurveyDates through
 * a callback that returns the date of survey i.
 */
#include "instruments/pipestrain/DistModule.h"

#include "common/TypeModule.h"
#include "files/GenbaModule.h"
#include "files/GenbaRecord.h"
#include "files/InstrumentKind.h"
#include "files/LoadOnDemand.h"
#include "instruments/inclinometer/store/SurveyDates.h"
#include "instruments/inclinometer/store/SurveyRows.h"
#include "instruments/pipestrain/CDistDepthOptionTable.h"
#include "platform/MessageBoxes.h"
#include "site/EditFormSlots.h"
#include "site/InstrumentHooks.h"

#include <QWidget>

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// An index of -1, the answer for "none", fails here, so the result of a lookup can be passed
// straight on to the functions that use this test.
bool IsDistIndex(int32_t index)
{
    return index >= 0 && size_t(index) < DistModule::DistGauges.size();
}

// The surveys actually in memory: never more than Surveys holds.
int32_t DistSurveysHeld(const DistGaugeRecord& record)
{
    // A gauge still on disk has its SurveyCount but an empty Surveys: 12 counted and none held
    // gives 0. A negative count gives 0 as well, so loops bounded by this value stay inside the
    // vector.
    return std::clamp<int32_t>(record.SurveyCount, 0, int32_t(std::min<size_t>(record.Surveys.size(), INT32_MAX)));
}

// The rows of a survey that every array really holds.
int32_t DistRowsHeld(const DistSurvey& survey)
{
    int32_t rows = std::max<int32_t>(survey.RowCount, 0);
    // The shortest column decides: a RowCount of 10 with only 8 values in YR gives 8.
    // MergeDepthRows compares the result with RowCount to recognize such a survey.
    for (const std::vector<double>* column : {&survey.Depth, &survey.XN, &survey.XR, &survey.YN, &survey.YR})
        rows = std::min<int32_t>(rows, int32_t(column->size()));
    return rows;
}

// Returns a pointer so that SetSurveyCell can both resize and store; a column number outside 1 to
// 5 gives nullptr and no value is stored.
std::vector<double>* DistColumn(DistSurvey& survey, int32_t column)
{
    switch (column) {
    case 1: return &survey.Depth;
    case 2: return &survey.XN;
    case 3: return &survey.XR;
    case 4: return &survey.YN;
    case 5: return &survey.YR;
    default: return nullptr;
    }
}

// The pipe strain gauge also searches every survey when its dates stand out
// of order.
constexpr SurveyDates::SearchRules DistSearchRules{true, true, false};

bool IsDistDepthClose(double a, double b)
{
    // MissingValue is a marker, not a depth, so it equals only itself and is kept out of the
    // subtraction. Present depths match below a difference of 0.001: 2.0004 and 2.0010 are the
    // same depth, 2.000 and 2.002 are not.
    if (a == MissingValue || b == MissingValue)
        return a == b;
    return std::fabs(a - b) < 0.001;
}

} // namespace

namespace DistModule {

// ---- The gauges of the site ----

int32_t NewDistGauge(const QString& name)
{
    QStringList& names = OpenGenba.NameList[KindDist];
    // Brings the table to the length of the name list first, so that the record pushed below lands
    // at the same index as the name appended after it.
    DistGauges.resize(size_t(names.size()));
    DistGaugeRecord record;
    ClearDistRecord(record);
    record.Header.Name = name;
    // Whole in memory from the start: once a save has given the gauge its file,
    // later lookups must not read that file back over later edits.
    record.Loaded = true;
    DistGauges.push_back(std::move(record));
    names.append(name);
    return int32_t(names.size() - 1);
}

bool RemoveDistGauge(const QString& name)
{
    // Loading is requested here, so a gauge whose data cannot be read comes back as -1 and is left
    // in place, along with its name and window.
    const int32_t index = FindDistGauge(name, true);
    if (index < 0)
        return false;
    if (DistGauges[size_t(index)].Header.WaterObserve != 0 && InstrumentHooks::RemoveWaterGauge)
        InstrumentHooks::RemoveWaterGauge(name);
    // The index is used up here: later gauges have moved down by one. The window is therefore
    // looked up by name afterwards.
    RemoveDistRow(index);
    const int32_t slot = FindDistWindow(name);
    if (slot >= 0) {
        // Slots count from 1 and the table from 0, hence slot - 1. The slot is released after the
        // window has been told to close, because the window pointer is read from that slot.
        auto& table = EditFormSlots::Table(EditFormKind::Dist);
        if (QWidget* window = table[size_t(slot - 1)].Window)
            window->close();
        FreeDistWindow(slot);
    }
    return true;
}

void RemoveDistRow(int32_t index)
{
    QStringList& names = OpenGenba.NameList[KindDist];
    // The list and the table are each checked against their own length, so an index present in
    // just one of them still removes that entry.
    if (index >= 0 && index < names.size())
        names.removeAt(index);
    if (IsDistIndex(index))
        DistGauges.erase(DistGauges.begin() + index);
}

int32_t FindDistGauge(const QString& name, bool load)
{
    for (size_t i = 0; i < DistGauges.size(); ++i) {
        // The comparison is exact, letter case included, while CheckDistNameUnique ignores case.
        // Two names differing only in case are thus different gauges here but clash there.
        if (DistGauges[i].Header.Name != name)
            continue;
        if (load && !DistGauges[i].Loaded && !EnsureDistLoaded(int32_t(i)))
            return -1;
        return int32_t(i);
    }
    return -1;
}

bool CheckDistNameUnique(const QString& name, int32_t index)
{
    const QString upper = name.toUpper();
    for (size_t i = 0; i < DistGauges.size(); ++i) {
        // Skipping the gauge at `index` lets it keep its own name or change just its letter case.
        // With -1 no gauge is skipped, which suits a name for a new gauge.
        if (int32_t(i) == index || DistGauges[i].Header.Name.toUpper() != upper)
            continue;
        MessageBoxes::Show(nullptr, QStringLiteral("この呼称はすでに存在するので使用できません。"),
                           MessageBoxes::Icon::Warning);
        return true;
    }
    return false;
}

void CopyDistRecord(DistGaugeRecord& destination, const DistGaugeRecord& source)
{
    destination = source;
}

void ClearDistRecord(DistGaugeRecord& record)
{
    // The new state is built aside because three settings must outlive the reset. They are taken
    // out of the old record before the last line overwrites it; the two Xml parts are moved, so
    // the old record must not be read in between.
    DistGaugeRecord cleared;
    InstModule::ClearInstHeader(cleared.Header);
    cleared.InputInterval = record.InputInterval;
    cleared.XmlHeader = std::move(record.XmlHeader);
    cleared.XmlDist = std::move(record.XmlDist);
    SetDefaultDepthOptions(cleared);
    record = std::move(cleared);
}

void SetDefaultDepthOptions(DistGaugeRecord& record)
{
    // A fresh table is made for each record. Copies of a record share their table, so resetting
    // the shared one in place would change the options of the other copies too.
    record.DepthOptions = CDistDepthOptionTable::MakeDefault();
}

void MarkDistModified(DistGaugeRecord& record)
{
    // Two separate flags: Unsaved is cleared when the gauge is read or written, while
    // ChangedSinceOpen is not touched by that. The hook is optional and is skipped when none is
    // set.
    record.Unsaved = true;
    record.ChangedSinceOpen = true;
    if (InstrumentHooks::SetRecalcNeedByKeiki)
        InstrumentHooks::SetRecalcNeedByKeiki(KindDist, record.Header.Name);
    GenbaModule::SetGenbaChanged();
}

// ---- Survey dates ----

double GetSurveyDateInRecord(const DistGaugeRecord& record, int32_t i)
{
    // Bounded by the surveys held, not by SurveyCount, so a gauge still on disk answers NoDate
    // instead of reading past an empty vector.
    if (i < 0 || i >= DistSurveysHeld(record))
        return NoDate;
    return record.Surveys[size_t(i)].SurveyDate;
}

double GetSurveyDate(int32_t index, int32_t i)
{
    if (!IsDistIndex(index) || i < 0)
        return NoDate;
    // Loading comes before the record is touched, since until then its Surveys are empty and every
    // date would look absent.
    if (FileModule::LoadDynaActive && !EnsureDistLoaded(index))
        return NoDate;
    return GetSurveyDateInRecord(DistGauges[size_t(index)], i);
}

QString GetSurveyDateText(int32_t index, int32_t i, bool fixedFormat)
{
    const double date = GetSurveyDate(index, i);
    if (date == NoDate)
        return QString();
    QString text = TypeModule::FormatDateOrBlank(date, NoDate, fixedFormat ? int16_t(1) : OpenGenba.DateFormat);
    // The gauge may be indexed without another check: GetSurveyDate has just returned a date for
    // it, which it does only for a valid index.
    if (!text.isEmpty() && DistGauges[size_t(index)].InputInterval >= 1)
        text += QLatin1Char(' ') + TypeModule::FormatDateOrBlank(date, NoDate, 70);
    return text;
}

int32_t FindSurveyAtDateInRecord(double date, const DistGaugeRecord& record)
{
    // An undated survey also reports NoDate, so without this test a search for NoDate could find
    // it and treat it as a match.
    if (date == NoDate)
        return -1;
    return SurveyDates::FindAtDate([&record](int32_t i) { return GetSurveyDateInRecord(record, i); },
                                   DistSurveysHeld(record), date, DistSearchRules);
}

int32_t FindSurveyAtDate(double date, int32_t index)
{
    if (!IsDistIndex(index))
        return -1;
    if (FileModule::LoadDynaActive && !EnsureDistLoaded(index))
        return -1;
    return FindSurveyAtDateInRecord(date, DistGauges[size_t(index)]);
}

int32_t FindNearestSurvey(int32_t index, double date, bool before)
{
    if (!IsDistIndex(index) || date == NoDate)
        return -1;
    if (FileModule::LoadDynaActive && !EnsureDistLoaded(index))
        return -1;
    const DistGaugeRecord& record = DistGauges[size_t(index)];
    return SurveyDates::FindNearest([&record](int32_t i) { return GetSurveyDateInRecord(record, i); },
                                    DistSurveysHeld(record), date, before, DistSearchRules);
}

bool CheckSurveyDateUniqueInRecord(double date, const DistGaugeRecord& record, bool warn)
{
    // True means the date is already taken, so callers go on when the answer is false.
    if (FindSurveyAtDateInRecord(date, record) < 0)
        return false;
    if (warn)
        MessageBoxes::Show(nullptr, QStringLiteral("その観測日はすでに登録されています。"),
                           MessageBoxes::Icon::Warning);
    return true;
}

bool CheckSurveyDateUnique(double date, int32_t index, bool warn)
{
    // Unlike FindSurveyAtDate this reads nothing from disk: it searches the surveys held at the
    // moment, and an invalid index answers false without a message.
    return IsDistIndex(index) && CheckSurveyDateUniqueInRecord(date, DistGauges[size_t(index)], warn);
}

void AddSurveyInRecord(double date, DistGaugeRecord& record)
{
    // A gauge whose surveys are still on disk is read before it is edited;
    // adding to the empty list would write blank surveys over its file.
    if (record.SurveyCount < 0 || record.Surveys.size() != size_t(record.SurveyCount) ||
        record.SurveyCount == INT32_MAX)
        return;
    // The order matters: the count is raised before SortLastSurvey, which works from the surveys
    // held and would otherwise miss the new last one. CurrentDate stores a date rather than a
    // position, so it still names this survey after the move.
    DistSurvey survey;
    survey.SurveyDate = date;
    record.Surveys.push_back(std::move(survey));
    record.SurveyCount = int32_t(record.Surveys.size());
    record.CurrentDate = date;
    SortLastSurvey(record);
}

void AddSurvey(double date, int32_t index)
{
    if (IsDistIndex(index))
        AddSurveyInRecord(date, DistGauges[size_t(index)]);
}

void SortLastSurvey(DistGaugeRecord& record)
{
    // Only the last survey is moved, so the ones before it must already be in order. With surveys
    // dated 10, 20, 30 and a new 15, the result is 10, 15, 20, 30.
    SurveyDates::MoveLastBack(record.Surveys, DistSurveysHeld(record));
}

bool DeleteSurvey(int32_t index)
{
    if (!IsDistIndex(index))
        return false;
    const int32_t i = FindSurveyAtDate(DistGauges[size_t(index)].CurrentDate, index);
    if (i < 0)
        return false;
    // The reference is taken after the search, because FindSurveyAtDate may load the gauge and so
    // replace the contents of the record.
    DistGaugeRecord& record = DistGauges[size_t(index)];
    if (record.Surveys[size_t(i)].RowCount != 0) {
        const auto answer = MessageBoxes::Show(
            nullptr, QStringLiteral("この観測日には、データが存在しています。削除してもよろしいですか？"),
            MessageBoxes::Icon::Warning, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel);
        if (answer != QMessageBox::Ok)
            return false;
    }
    // Also a survey without rows: unmarked, its deletion would never be saved.
    MarkDistModified(record);
    record.Surveys.erase(record.Surveys.begin() + i);
    record.SurveyCount = int32_t(record.Surveys.size());
    // The survey that moved into the gap becomes current, or the new last one when the end was
    // deleted. Of three surveys, deleting index 0 selects the new index 0; deleting index 2 leaves
    // a count of 2, and min(2, 1) selects index 1.
    if (record.Surveys.empty())
        record.CurrentDate = NoDate;
    else
        record.CurrentDate = record.Surveys[size_t(std::min<int32_t>(i, record.SurveyCount - 1))].SurveyDate;
    return true;
}

void GetDistDataTerm(int32_t index, double& first, double& last)
{
    // Both results are set before the first check, so the early returns also leave the caller with
    // defined values.
    first = NoDate;
    last = NoDate;
    if (!IsDistIndex(index))
        return;
    if (FileModule::LoadDynaActive && !EnsureDistLoaded(index))
        return;
    const DistGaugeRecord& record = DistGauges[size_t(index)];
    SurveyDates::DataTerm([&record](int32_t i) { return GetSurveyDateInRecord(record, i); }, DistSurveysHeld(record),
                          first, last, false);
}

// ---- The rows of a survey ----

void ClearDistSurvey(DistSurvey& survey)
{
    survey = DistSurvey();
}

void CopyDistSurvey(DistSurvey& destination, const DistSurvey& source)
{
    destination = source;
}

void SizeSurveyRows(DistSurvey& survey, int32_t n, bool preserve)
{
    // RowCount is an int16_t, so a larger n would wrap when it is stored; it is cut to 32767 and a
    // negative one to 0.
    n = std::clamp<int32_t>(n, 0, INT16_MAX);
    for (std::vector<double>* column : {&survey.Depth, &survey.XN, &survey.XR, &survey.YN, &survey.YR}) {
        // resize fills only the cells it adds, so the old values have to be cleared first when
        // they are not to be kept. For n = 3 each column gets four cells, with index 3 as the
        // spare.
        if (!preserve)
            column->clear();
        column->resize(size_t(n) + 1, MissingValue);
        (*column)[size_t(n)] = MissingValue; // the spare is never a row
    }
    survey.RowCount = int16_t(n);
}

int16_t ResizeSurveyRows(DistSurvey& survey, int32_t n)
{
    // RowCount and the five columns are handed over together, so that all are grown or trimmed
    // alike.
    return SurveyRows::Resize(survey.RowCount, {&survey.Depth, &survey.XN, &survey.XR, &survey.YN, &survey.YR}, n);
}

void SetSurveyCell(DistSurvey& survey, int32_t row, int32_t column, double value)
{
    if (row < 1 || row > INT16_MAX)
        return;
    if (survey.RowCount < 0)
        survey.RowCount = 0;
    // An existing row is overwritten in place. A short column is first brought to RowCount + 1
    // cells, since row 5 is stored at index 4 and the column may end before it.
    if (row <= survey.RowCount) {
        if (std::vector<double>* cells = DistColumn(survey, column)) {
            if (cells->size() < size_t(survey.RowCount) + 1)
                cells->resize(size_t(survey.RowCount) + 1, MissingValue);
            (*cells)[size_t(row - 1)] = value;
        }
        // Here `row` is not above RowCount, so this call trims rather than grows. If row 4 of 4
        // has just lost its last value, it disappears together with empty rows right before it; an
        // empty row between filled ones stays.
        if (value == MissingValue)
            ResizeSurveyRows(survey, row);
        return;
    }
    // Tested before growing, otherwise clearing a cell below the data would add blank rows.
    if (value == MissingValue)
        return;
    ResizeSurveyRows(survey, row);
    if (std::vector<double>* cells = DistColumn(survey, column))
        (*cells)[size_t(row - 1)] = value;
}

int32_t FindDepthRow(double depth, int32_t index, int32_t i)
{
    // A missing depth is refused because rows without depth hold the same marker: the difference
    // would be 0 and such a row would be found.
    if (!IsDistIndex(index) || i < 0 || depth == MissingValue)
        return -1;
    const DistGaugeRecord& record = DistGauges[size_t(index)];
    if (i >= DistSurveysHeld(record))
        return -1;
    const DistSurvey& survey = record.Surveys[size_t(i)];
    const int32_t rows = std::min<int32_t>(std::max<int32_t>(survey.RowCount, 0), int32_t(survey.Depth.size()));
    // The first row within the limit wins, even if a later one is nearer. Searching 2.004 finds a
    // row at 2.000, while 2.006 does not.
    for (int32_t r = 0; r < rows; ++r)
        if (std::fabs(survey.Depth[size_t(r)] - depth) < 0.005)
            return r;
    return -1;
}

void CopyDepthColumn(const DistSurvey& source, DistSurvey& destination)
{
    const int32_t n = std::min<int32_t>(std::max<int32_t>(source.RowCount, 0), int32_t(source.Depth.size()));
    if (n <= 0)
        return;
    // Grows but does not shrink here: extra rows in the destination may still carry readings.
    if (destination.RowCount < n)
        ResizeSurveyRows(destination, n);
    std::vector<double>& depths = destination.Depth;
    if (depths.size() < size_t(destination.RowCount) + 1)
        depths.resize(size_t(destination.RowCount) + 1, MissingValue);
    std::copy_n(source.Depth.begin(), n, depths.begin());
    // Depths of the old survey below the copied ones are blanked. With 3 source rows and 5
    // destination rows, rows 4 and 5 lose their depth; the resize that follows drops them if their
    // readings are missing too.
    for (size_t k = size_t(n); k < depths.size(); ++k)
        depths[k] = MissingValue;
    ResizeSurveyRows(destination, destination.RowCount);
}

void CopySurveyRowsFrom(DistSurvey& destination, const DistSurvey& source, int32_t side)
{
    const int32_t m = std::min<int32_t>(std::max<int32_t>(destination.RowCount, 0), std::max<int32_t>(source.RowCount, 0));
    const std::vector<double>* from[] = {&source.Depth, &source.XN, &source.XR, &source.YN, &source.YR};
    std::vector<double>* to[] = {&destination.Depth, &destination.XN, &destination.XR, &destination.YN,
                                 &destination.YR};
    for (size_t c = 0; c < 5; ++c) {
        // Columns count from 0 here: 1 and 2 are XN and XR, 3 and 4 are YN and YR. The depth
        // column is copied for either side, and a side other than 1 or 2 copies all five.
        const bool blank = (side == 1 && (c == 1 || c == 2)) || (side == 2 && (c == 3 || c == 4));
        for (int32_t k = 0; k <= m; ++k) {
            if (size_t(k) >= to[c]->size())
                break;
            if (blank)
                (*to[c])[size_t(k)] = MissingValue;
            else if (size_t(k) < from[c]->size())
                (*to[c])[size_t(k)] = (*from[c])[size_t(k)];
        }
    }
}

void MergeDepthRows(DistSurvey& survey)
{
    // A survey with a column shorter than RowCount is left untouched, since the steps below index
    // every column by row.
    const int32_t n = DistRowsHeld(survey);
    if (n < 2 || n != survey.RowCount)
        return;
    std::vector<double>* columns[] = {&survey.Depth, &survey.XN, &survey.XR, &survey.YN, &survey.YR};
    std::vector<double>& depth = survey.Depth;

    // Each present depth is compared with the previous present one: a row
    // without depth between two rows must not hide that they are out of order.
    bool ordered = true;
    double previous = MissingValue;
    for (int32_t k = 0; k < n && ordered; ++k) {
        const double d = depth[size_t(k)];
        if (d == MissingValue)
            continue;
        // Equal depths also count as out of order, so 1, 2, 2 goes on to the merging while 1, 2, 3
        // ends here unchanged.
        if (previous != MissingValue && !(previous < d))
            ordered = false;
        previous = d;
    }
    if (ordered)
        return;

    // Each row is folded into the nearest earlier row of the same depth, working upwards from the
    // last, so later readings win and missing ones overwrite nothing. For depths 1, 2, 1 with XN
    // 10, 20, 15, row 0 gets XN 15 and the last row becomes blank. Three equal rows collapse in a
    // chain: 2 into 1, then 1 into 0.
    for (int32_t c = n - 1; c >= 0; --c) {
        for (int32_t k = c - 1; k >= 0; --k) {
            if (!IsDistDepthClose(depth[size_t(k)], depth[size_t(c)]))
                continue;
            for (size_t col = 1; col < 5; ++col) {
                const double value = (*columns[col])[size_t(c)];
                if (value != MissingValue)
                    (*columns[col])[size_t(k)] = value;
            }
            for (std::vector<double>* column : columns)
                (*column)[size_t(c)] = MissingValue;
            break;
        }
    }

    // Rows without depth sort last, in their order; the spare takes part.
    const int32_t held = std::min<int32_t>(n + 1, int32_t(depth.size()));
    std::vector<double> keys(static_cast<size_t>(held));
    // A missing depth gets a key above the real depths, raised by its index so that no two are
    // equal: index 2 gives 10000003. Equal keys would send two rows to the same position.
    for (int32_t i = 0; i < held; ++i)
        keys[size_t(i)] = depth[size_t(i)] == MissingValue ? 10000001.0 + i : depth[size_t(i)];
    // Rows are placed from a copy, because writing into the columns directly would overwrite rows
    // not yet moved.
    std::vector<std::vector<double>> copy;
    for (std::vector<double>* column : columns)
        copy.push_back(*column);
    // A row's new position is the number of smaller keys. Depths 3, 1, 2 and the spare give
    // positions 2, 0, 1 and 3. This relies on the merging above having removed equal depths.
    for (int32_t i = 0; i < held; ++i) {
        int32_t position = 0;
        for (int32_t j = 0; j < held; ++j)
            if (keys[size_t(j)] < keys[size_t(i)])
                ++position;
        for (size_t col = 0; col < 5; ++col)
            if (size_t(i) < copy[col].size() && size_t(position) < columns[col]->size())
                (*columns[col])[size_t(position)] = copy[col][size_t(i)];
    }

    // After sorting, the rows without depth stand together at the end, so the first one marks the
    // new row count. Sizing with preserve keeps the rows before it and sets the spare again.
    int32_t rows = 0;
    while (rows < n && depth[size_t(rows)] != MissingValue)
        ++rows;
    SizeSurveyRows(survey, rows, true);
}

int32_t GetDistinctDepths(const DistGaugeRecord& record, std::vector<double>& depths)
{
    // The result is collected in a local list, so the caller's list is replaced only when there is
    // something to put in it.
    std::vector<double> found = SurveyDates::DistinctDepths(record.Surveys, record.SurveyCount);
    if (found.empty())
        return 0; // the list is left as it was
    depths = std::move(found);
    return int32_t(depths.size());
}

} // namespace DistModule
