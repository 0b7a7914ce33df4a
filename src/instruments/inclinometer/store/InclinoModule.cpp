#include "instruments/inclinometer/store/InclinoModule.h"

#include "common/TypeModule.h"
#include "files/GenbaModule.h"
#include "files/GenbaRecord.h"
#include "files/LoadOnDemand.h"
#include "instruments/inclinometer/store/InclinoCorrectionLink.h"
#include "instruments/inclinometer/store/SurveyDates.h"
#include "instruments/inclinometer/store/SurveyRows.h"
#include "platform/MessageBoxes.h"
#include "site/EditFormSlots.h"
#include "site/InstrumentHooks.h"

#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

// The inclinometer also searches every survey when its dates stand out of
// order; a date that is not a number counts as on or before any date.
constexpr SurveyDates::SearchRules InclinoSearchRules{true, true, true};

bool IsInclinoIndex(int32_t index)
{
    return index >= 0 && size_t(index) < InclinoModule::InclinoRecords.size();
}

// The surveys actually in memory: a record whose load failed part-way may
// count more than it holds.
int32_t HeldSurveyCount(const InclinoGaugeRecord& record)
{
    return int32_t(std::min(size_t(std::max(record.SurveyCount, 0)), record.Surveys.size()));
}

double InclinoDateAt(const InclinoGaugeRecord& record, int32_t s)
{
    return s >= 0 && s < HeldSurveyCount(record) ? record.Surveys[size_t(s)].SurveyDate : NoDate;
}

// With loading on demand every date lookup reads a registered instrument
// first; a failed read makes all its dates absent.
const InclinoGaugeRecord* InclinoForDates(int32_t index)
{
    if (!IsInclinoIndex(index))
        return nullptr;
    if (FileModule::LoadDynaActive && !InclinoModule::EnsureInclinoLoaded(index))
        return nullptr;
    return &InclinoModule::InclinoRecords[size_t(index)];
}

// Moves the last survey back past the later-dated ones; its new position.
int32_t MoveLastInclinoSurvey(InclinoGaugeRecord& record)
{
    return SurveyDates::MoveLastBack(record.Surveys, HeldSurveyCount(record));
}

// Survey s of the record, or nullptr when it is not in memory.
InclinoSurvey* InclinoSurveyAt(InclinoGaugeRecord& record, int32_t s)
{
    return s >= 0 && s < HeldSurveyCount(record) ? &record.Surveys[size_t(s)] : nullptr;
}

} // namespace

namespace InclinoModule {

// ---- Records ----

void ClearInclinoSurvey(InclinoSurvey& survey)
{
    survey = InclinoSurvey{};
}

void ClearInclinoRecord(InclinoGaugeRecord& record)
{
    InclinoGaugeRecord cleared;
    InstModule::ClearInstHeader(cleared.Header);
    cleared.InputInterval = record.InputInterval;
    cleared.CorrectionSettings = InclinoCorrectionLink::NewSettings();
    record = std::move(cleared);
}

void MarkInclinoModified(InclinoGaugeRecord& record)
{
    record.Unsaved = true;
    record.Changed = true;
    if (InstrumentHooks::SetRecalcNeedByKeiki)
        InstrumentHooks::SetRecalcNeedByKeiki(KindInclino, record.Header.Name);
    GenbaModule::SetGenbaChanged();
}

void CopyInclinoRecord(InclinoGaugeRecord& destination, const InclinoGaugeRecord& source)
{
    if (&destination == &source)
        return;
    destination = source;
    destination.CorrectionSettings = InclinoCorrectionLink::CloneSettings(source.CorrectionSettings);
}

void CopyInclinoSurvey(InclinoSurvey& destination, const InclinoSurvey& source)
{
    destination = source;
}

// ---- The instruments of the site ----

int32_t NewInclinoGauge(const QString& name)
{
    QStringList& names = OpenGenba.NameList[KindInclino];
    InclinoRecords.resize(size_t(names.size()));
    InclinoGaugeRecord record;
    ClearInclinoRecord(record);
    record.Header.Name = name;
    // Whole in memory from the start: once a save has given the instrument its
    // file, later lookups must not read that file back over later edits.
    record.Loaded = true;
    InclinoRecords.push_back(std::move(record));
    names.append(name);
    return int32_t(names.size() - 1);
}

void RemoveInclinoRow(int32_t index)
{
    QStringList& names = OpenGenba.NameList[KindInclino];
    if (index >= 0 && index < names.size())
        names.removeAt(index);
    if (IsInclinoIndex(index))
        InclinoRecords.erase(InclinoRecords.begin() + index); // each keeps its own settings object
}

bool RemoveInclinoGauge(const QString& name)
{
    const int32_t index = FindInclinoGauge(name, true);
    if (index < 0)
        return false;
    if (InclinoRecords[size_t(index)].Header.WaterObserve != 0 && InstrumentHooks::RemoveWaterGauge)
        InstrumentHooks::RemoveWaterGauge(name);
    RemoveInclinoRow(index);
    const int32_t slot = FindInclinoWindow(name);
    if (slot >= 0) {
        if (QWidget* window = EditFormSlots::Table(EditFormKind::Inclino)[size_t(slot - 1)].Window)
            window->close();
        FreeInclinoWindow(slot);
    }
    return true;
}

bool CheckInclinoNameUnique(const QString& name, int32_t skip)
{
    const QString upper = name.toUpper();
    for (size_t i = 0; i < InclinoRecords.size(); ++i) {
        if (int32_t(i) == skip || InclinoRecords[i].Header.Name.toUpper() != upper)
            continue;
        MessageBoxes::Show(nullptr, QStringLiteral("この呼称はすでに存在するので使用できません。"),
                           MessageBoxes::Icon::Warning);
        return true;
    }
    return false;
}

int32_t FindInclinoGauge(const QString& name, bool load)
{
    for (size_t i = 0; i < InclinoRecords.size(); ++i) {
        if (InclinoRecords[i].Header.Name != name)
            continue;
        if (load && !InclinoRecords[i].Loaded && !EnsureInclinoLoaded(int32_t(i)))
            return -1;
        return int32_t(i);
    }
    return -1;
}

// ---- Survey dates ----

double GetSurveyDate(int32_t index, int32_t surveyIndex)
{
    if (surveyIndex < 0)
        return NoDate;
    const InclinoGaugeRecord* record = InclinoForDates(index);
    return record ? InclinoDateAt(*record, surveyIndex) : NoDate;
}

double GetSurveyDateDirect(int32_t index, int32_t surveyIndex)
{
    if (!IsInclinoIndex(index) || surveyIndex < 0)
        return NoDate;
    const InclinoGaugeRecord& record = InclinoRecords[size_t(index)];
    return size_t(surveyIndex) < record.Surveys.size() ? record.Surveys[size_t(surveyIndex)].SurveyDate : NoDate;
}

QString GetSurveyDateText(int32_t index, int32_t surveyIndex, bool fixedFormat)
{
    const double date = GetSurveyDate(index, surveyIndex);
    if (date == NoDate)
        return {};
    QString text = TypeModule::FormatDateOrBlank(date, NoDate, fixedFormat ? int16_t(1) : OpenGenba.DateFormat);
    if (!text.isEmpty() && InclinoRecords[size_t(index)].InputInterval >= 1)
        text += QLatin1Char(' ') + TypeModule::FormatDateOrBlank(date, NoDate, 70);
    return text;
}

int32_t FindSurveyAtDate(double date, int32_t index)
{
    if (index < 0 || date == NoDate)
        return -1;
    const InclinoGaugeRecord* found = InclinoForDates(index);
    if (!found)
        return -1;
    const InclinoGaugeRecord& record = *found;
    return SurveyDates::FindAtDate([&record](int32_t s) { return InclinoDateAt(record, s); }, HeldSurveyCount(record),
                                   date, InclinoSearchRules);
}

int32_t FindNearestSurvey(int32_t index, double date, bool onOrBefore)
{
    if (index < 0 || date == NoDate)
        return -1;
    const InclinoGaugeRecord* found = InclinoForDates(index);
    if (!found)
        return -1;
    const InclinoGaugeRecord& record = *found;
    return SurveyDates::FindNearest([&record](int32_t s) { return InclinoDateAt(record, s); },
                                    HeldSurveyCount(record), date, onOrBefore, InclinoSearchRules);
}

bool CheckSurveyDateUnique(double date, int32_t index, bool warn)
{
    if (FindSurveyAtDate(date, index) < 0)
        return false;
    if (warn)
        MessageBoxes::Show(nullptr, QStringLiteral("その観測日はすでに登録されています。"), MessageBoxes::Icon::Warning);
    return true;
}

void GetInclinoDataTerm(int32_t index, double& first, double& last)
{
    first = NoDate;
    last = NoDate;
    if (!IsInclinoIndex(index))
        return;
    if (FileModule::LoadDynaActive)
        EnsureInclinoLoaded(index); // a failed load leaves no surveys to look at
    const InclinoGaugeRecord& record = InclinoRecords[size_t(index)];
    SurveyDates::DataTerm([&record](int32_t s) { return InclinoDateAt(record, s); }, HeldSurveyCount(record), first,
                          last, false);
}

// ---- Surveys and rows ----

int32_t AddSurvey(double date, int32_t index)
{
    if (!IsInclinoIndex(index))
        return -1;
    InclinoGaugeRecord& record = InclinoRecords[size_t(index)];
    if (record.SurveyCount < 0 || record.Surveys.size() != size_t(record.SurveyCount) ||
        record.SurveyCount == INT32_MAX)
        return -1; // the surveys are not in memory
    InclinoSurvey survey;
    survey.SurveyDate = date;
    record.Surveys.push_back(std::move(survey));
    record.SurveyCount = int32_t(record.Surveys.size());
    record.CurrentDate = date;
    return MoveLastInclinoSurvey(record);
}

bool DeleteSurvey(double /*date*/, int32_t index)
{
    const int32_t b = IsInclinoIndex(index) ? FindSurveyAtDate(InclinoRecords[size_t(index)].CurrentDate, index) : -1;
    if (b < 0)
        return false;
    InclinoGaugeRecord& record = InclinoRecords[size_t(index)];
    if (record.Surveys[size_t(b)].RowCount != 0 &&
        MessageBoxes::Show(nullptr, QStringLiteral("この観測日には、データが存在しています。削除してもよろしいですか？"),
                           MessageBoxes::Icon::Warning, QMessageBox::Ok | QMessageBox::Cancel,
                           QMessageBox::Cancel) != QMessageBox::Ok)
        return false;
    // An empty survey is a change too: unmarked, its deletion would never be saved.
    MarkInclinoModified(record);
    record.Surveys.erase(record.Surveys.begin() + b);
    record.SurveyCount = int32_t(record.Surveys.size());
    if (record.Surveys.empty())
        record.CurrentDate = NoDate;
    else
        record.CurrentDate = record.Surveys[size_t(std::min<int32_t>(b, record.SurveyCount - 1))].SurveyDate;
    return true;
}

void SortLastSurvey(InclinoGaugeRecord& record)
{
    MoveLastInclinoSurvey(record);
}

void ResizeSurveyRows(InclinoSurvey& survey, int32_t n)
{
    SurveyRows::Resize(survey.RowCount, {&survey.Depth, &survey.X0, &survey.X180, &survey.Y0, &survey.Y180}, n);
}

void CopyDepthColumn(const InclinoSurvey& source, InclinoSurvey& destination)
{
    const int32_t sourceRows = std::max<int32_t>(source.RowCount, 0);
    if (sourceRows == 0)
        return;
    if (destination.RowCount < sourceRows)
        ResizeSurveyRows(destination, sourceRows);
    // Only the depths the source really holds; the rest of its rows are missing.
    const size_t held = std::min(size_t(sourceRows), source.Depth.size());
    for (size_t r = 0; r < size_t(sourceRows) && r < destination.Depth.size(); ++r)
        destination.Depth[r] = r < held ? source.Depth[r] : MissingValue;
    for (size_t r = size_t(sourceRows); r < size_t(std::max<int16_t>(destination.RowCount, 0)) && r < destination.Depth.size(); ++r)
        destination.Depth[r] = MissingValue;
    ResizeSurveyRows(destination, destination.RowCount);
}

int32_t FindDepthRow(double depth, int32_t index, int32_t surveyIndex)
{
    if (!IsInclinoIndex(index) || surveyIndex < 0 || depth == MissingValue)
        return -1;
    const InclinoSurvey* survey = InclinoSurveyAt(InclinoRecords[size_t(index)], surveyIndex);
    if (!survey)
        return -1;
    const int32_t rows = std::min<int32_t>(std::max<int16_t>(survey->RowCount, 0), int32_t(survey->Depth.size()));
    for (int32_t r = 0; r < rows; ++r)
        if (std::fabs(depth - survey->Depth[size_t(r)]) < DepthTolerance)
            return r;
    return -1;
}

int32_t GetDistinctDepths(const InclinoGaugeRecord& record, std::vector<double>& list)
{
    // The list only grows: entries past the count are left as they were.
    const std::vector<double> found = SurveyDates::DistinctDepths(record.Surveys, record.SurveyCount);
    if (list.size() < found.size())
        list.resize(found.size());
    std::copy(found.begin(), found.end(), list.begin());
    return int32_t(found.size());
}

int32_t GetSortedDepths(int32_t index, std::vector<double>& list)
{
    if (!IsInclinoIndex(index))
        return 0;
    // Grid positions in hundredths of a metre, 1000 being depth 0. They are
    // collected and sorted rather than marked in a fixed table, so every depth
    // entry and the files can hold has its place.
    // Surveys mostly repeat the depths of the survey before them row for row:
    // those are collected once.
    std::vector<double> gridSlots;
    std::vector<double> previous, current;
    const InclinoGaugeRecord& record = InclinoRecords[size_t(index)];
    for (int32_t s = 0; s < HeldSurveyCount(record); ++s) {
        const InclinoSurvey& survey = record.Surveys[size_t(s)];
        const int32_t rows = std::min<int32_t>(std::max<int16_t>(survey.RowCount, 0), int32_t(survey.Depth.size()));
        current.assign(size_t(std::max(rows, 0)), MissingValue);
        for (int32_t r = 0; r < rows; ++r) {
            const double depth = survey.Depth[size_t(r)];
            if (depth == MissingValue)
                continue;
            const double slot = std::nearbyint(depth * 100 + 1000); // halves to even
            if (!std::isfinite(slot))
                continue;
            current[size_t(r)] = slot;
            if (size_t(r) >= previous.size() || previous[size_t(r)] != slot)
                gridSlots.push_back(slot);
        }
        std::swap(previous, current);
    }
    if (gridSlots.empty())
        return 0;
    std::sort(gridSlots.begin(), gridSlots.end());
    gridSlots.erase(std::unique(gridSlots.begin(), gridSlots.end()), gridSlots.end());
    list.resize(gridSlots.size());
    for (size_t i = 0; i < gridSlots.size(); ++i)
        list[i] = (gridSlots[i] - 1000) / 100;
    return int32_t(gridSlots.size());
}

} // namespace InclinoModule
