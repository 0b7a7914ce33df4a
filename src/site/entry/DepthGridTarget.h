#pragma once

#include "common/Values.h"
#include "site/entry/DepthEntrySheet.h"
#include "site/entry/DepthGridLayout.h"

#include <QString>

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

// The surveys of one borehole instrument as the depth-grid dialog lays their
// depths out: a small adapter per kind, which looks its instrument up afresh
// on every call.
class DepthGridTarget {
public:
    virtual ~DepthGridTarget() = default;
    // The instrument's surveys; 0 when it is gone.
    virtual int32_t SurveyCount() = 0;
    // The index of the current survey; -1 when there is none.
    virtual int32_t CurrentSurvey() = 0;
    // The rows of survey `i` (depth first); invalid when it is gone.
    virtual DepthSurveyRows Rows(int32_t i) = 0;
    // Grows survey `i` to n rows or trims its trailing rows empty in every column.
    virtual void Resize(int32_t i, int32_t n) = 0;
    virtual void MarkModified() = 0;
    // The drilled depth in metres; MissingValue for none.
    virtual double DrillDepth() = 0;
    // Lays the depths into surveys `first` to `last` (DepthGridLayout::Apply).
    virtual void LayDepths(int32_t first, int32_t last, const std::vector<double>& depths) = 0;
};

// A kind whose records keep their surveys in Surveys (the first SurveyCount
// of them), the current one by CurrentDate and the drilled depth in Header,
// each survey its rows in RowCount and its depths in Depth.
// `Kind` names its table and functions and gives a survey's rows:
//   using Record; using Survey;
//   static constexpr auto Records = &...;    the table, std::vector<Record>
//   static constexpr auto FindIndex = &...;  (name, load) -> index, -1 for none
//   static constexpr auto ResizeRows = &...; (survey, n)
//   static constexpr auto Mark = &...;       (record): marked unsaved
//   static DepthSurveyRows Rows(Survey& survey);

// The record named `name`, loaded; null when gone. `index` gets its place (-1: none).
template <class Kind>
typename Kind::Record* FindDepthRecord(const QString& name, int32_t* index = nullptr)
{
    const int32_t i = Kind::FindIndex(name, true);
    if (index)
        *index = i;
    auto& records = *Kind::Records;
    return i >= 0 && size_t(i) < records.size() ? &records[size_t(i)] : nullptr;
}

// The depth-grid adapter of such a kind.
template <class Kind>
class RecordDepthGrid final : public DepthGridTarget {
public:
    explicit RecordDepthGrid(QString name) : name_(std::move(name)) {}

    int32_t SurveyCount() override
    {
        const typename Kind::Record* record = FindDepthRecord<Kind>(name_);
        return record ? std::clamp<int32_t>(record->SurveyCount, 0, int32_t(record->Surveys.size())) : 0;
    }
    int32_t CurrentSurvey() override
    {
        const typename Kind::Record* record = FindDepthRecord<Kind>(name_);
        if (!record || record->CurrentDate == NoDate)
            return -1;
        const int32_t count = SurveyCount();
        const double date = record->CurrentDate;
        // The surveys stand in date order: halving finds it, a scan any out of place.
        const auto begin = record->Surveys.begin();
        const auto at = std::lower_bound(begin, begin + count, date,
                                         [](const auto& survey, double d) { return survey.SurveyDate < d; });
        if (at != begin + count && at->SurveyDate == date)
            return int32_t(at - begin);
        for (int32_t i = 0; i < count; ++i)
            if (record->Surveys[size_t(i)].SurveyDate == date)
                return i;
        return -1;
    }
    DepthSurveyRows Rows(int32_t i) override
    {
        typename Kind::Survey* survey = SurveyAt(i);
        return survey ? Kind::Rows(*survey) : DepthSurveyRows{};
    }
    void Resize(int32_t i, int32_t n) override
    {
        if (typename Kind::Survey* survey = SurveyAt(i))
            Kind::ResizeRows(*survey, n);
    }
    void MarkModified() override
    {
        if (typename Kind::Record* record = FindDepthRecord<Kind>(name_))
            Kind::Mark(*record);
    }
    double DrillDepth() override
    {
        const typename Kind::Record* record = FindDepthRecord<Kind>(name_);
        return record ? record->Header.DrillDepth : MissingValue;
    }
    void LayDepths(int32_t first, int32_t last, const std::vector<double>& depths) override
    {
        // The record is looked up once for all its surveys.
        typename Kind::Record* record = FindDepthRecord<Kind>(name_);
        if (!record)
            return;
        const int32_t count = std::clamp<int32_t>(record->SurveyCount, 0, int32_t(record->Surveys.size()));
        for (int32_t i = std::max(first, 0); i <= last && i < count; ++i) {
            typename Kind::Survey& survey = record->Surveys[size_t(i)];
            // A survey of exactly the new rows only takes the depths (its first
            // column), as Apply would: done here, a run over thousands of surveys
            // keeps to the copying.
            if (survey.RowCount == int32_t(depths.size()) && survey.Depth.size() >= depths.size()) {
                std::copy(depths.begin(), depths.end(), survey.Depth.begin());
                continue;
            }
            DepthGridLayout::Apply(Kind::Rows(survey), [&survey](int32_t n) { Kind::ResizeRows(survey, n); }, depths);
        }
    }

private:
    typename Kind::Survey* SurveyAt(int32_t i)
    {
        typename Kind::Record* record = FindDepthRecord<Kind>(name_);
        if (!record || i < 0 || i >= SurveyCount())
            return nullptr;
        return &record->Surveys[size_t(i)];
    }

    QString name_;
};

// The current survey of a depth-grid adapter as the depth sheet edits it.
class CurrentSurveyAccess final : public DepthSurveyAccess {
public:
    explicit CurrentSurveyAccess(DepthGridTarget& target) : target_(target) {}
    DepthSurveyRows Current() override
    {
        const int32_t i = target_.CurrentSurvey();
        return i >= 0 ? target_.Rows(i) : DepthSurveyRows{};
    }
    void Resize(int32_t n) override { target_.Resize(target_.CurrentSurvey(), n); }
    void MarkModified() override { target_.MarkModified(); }

private:
    DepthGridTarget& target_;
};
