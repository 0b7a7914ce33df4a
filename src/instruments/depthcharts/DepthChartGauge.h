#pragma once

#include "common/LocaleDate.h"
#include "common/Values.h"

#include <QString>

#include <algorithm>
#include <cstdint>
#include <vector>

// Bounded reads of one gauge's surveys as the chart drawing takes them:
// dates, rows, depths and the reference surveys of a chart.
template <class Kind>
class DepthChartGauge {
public:
    using Record = typename Kind::Record;

    explicit DepthChartGauge(int32_t index) : index_(index), record_(Kind::RecordAt(index)) {}

    int32_t Index() const { return index_; }
    const Record* Get() const { return record_; }
    explicit operator bool() const { return record_ != nullptr; }

    int32_t SurveyCount() const
    {
        return record_ ? std::clamp<int32_t>(record_->SurveyCount, 0, int32_t(record_->Surveys.size())) : 0;
    }
    double DateOf(int32_t survey) const
    {
        return survey >= 0 && survey < SurveyCount() ? record_->Surveys[size_t(survey)].SurveyDate : NoDate;
    }
    int32_t Rows(int32_t survey) const
    {
        if (survey < 0 || survey >= SurveyCount())
            return 0;
        const auto& s = record_->Surveys[size_t(survey)];
        return std::clamp<int32_t>(s.RowCount, 0, int32_t(s.Depth.size()));
    }
    double DepthAt(int32_t survey, int32_t row) const
    {
        return row >= 0 && row < Rows(survey) ? record_->Surveys[size_t(survey)].Depth[size_t(row)] : MissingValue;
    }
    bool Daily() const { return record_ == nullptr || Kind::Daily(*record_); }
    int16_t UsePrevious() const { return record_ ? Kind::UsePrevious(*record_) : int16_t(0); }

    // The key two reference dates share when they name the same survey time.
    QString DateKey(double date) const
    {
        return LocaleDate::Format(date, Daily() ? QStringLiteral("yyyymmdd") : QStringLiteral("yyyymmddhhnn"));
    }

    // The surveys at the reference dates, in list order, one per date key;
    // when no date has a survey, the survey at `dateStd` alone (none when
    // that has none either, or without `fallBack`).
    std::vector<int32_t> ReferenceSurveys(const std::vector<double>& dates, double dateStd, bool fallBack = true) const
    {
        std::vector<int32_t> surveys;
        std::vector<QString> keys;
        for (const double date : dates) {
            const int32_t s = Kind::SurveyAtDate(date, index_);
            if (s < 0)
                continue;
            QString key = DateKey(date);
            if (std::find(keys.begin(), keys.end(), key) != keys.end())
                continue;
            keys.push_back(std::move(key));
            surveys.push_back(s);
        }
        if (surveys.empty() && fallBack) {
            if (const int32_t s = Kind::SurveyAtDate(dateStd, index_); s >= 0)
                surveys.push_back(s);
        }
        return surveys;
    }

private:
    int32_t index_ = -1;
    const Record* record_ = nullptr;
};
