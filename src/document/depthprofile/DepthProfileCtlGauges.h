#pragma once

#include "document/depthprofile/DepthProfileCtlForm.h"

#include <algorithm>

// The gauges of one kind as the depth-profile settings dialog reads them.
// `Store` names the kind's table and lookups: Records() (records with Header,
// Loaded, InputInterval, SurveyCount and Surveys of SurveyDate and
// Coefficient), Find(name) with reading on demand, EnsureLoaded(index),
// FindNearestSurvey, FindSurveyAtDate and HoleName(gauge name).
template <class Store>
class DepthProfileCtlGauges : public DepthProfileCtlForm {
public:
    using DepthProfileCtlForm::DepthProfileCtlForm;

protected:
    static const auto& RecordAt(int32_t gauge) { return Store::Records()[size_t(gauge)]; }

    int32_t GaugeCount() const override { return int32_t(Store::Records().size()); }
    QString GaugeName(int32_t gauge) const override { return RecordAt(gauge).Header.Name; }
    int32_t FindGauge(const QString& name) const override { return Store::Find(name); }
    bool EnsureLoaded(int32_t gauge) const override { return Store::EnsureLoaded(gauge); }
    double DrillDepth(int32_t gauge) const override { return RecordAt(gauge).Header.DrillDepth; }
    int16_t InputInterval(int32_t gauge) const override { return RecordAt(gauge).InputInterval; }
    int32_t SurveyCount(int32_t gauge) const override
    {
        if (gauge < 0 || gauge >= GaugeCount())
            return 0;
        const auto& record = RecordAt(gauge);
        return std::min<int32_t>(std::max<int32_t>(record.SurveyCount, 0), int32_t(record.Surveys.size()));
    }
    double SurveyDate(int32_t gauge, int32_t survey) const override
    {
        return RecordAt(gauge).Surveys[size_t(survey)].SurveyDate;
    }
    double SurveyCoefficient(int32_t gauge, int32_t survey) const override
    {
        return RecordAt(gauge).Surveys[size_t(survey)].Coefficient;
    }
    int32_t FindNearestSurvey(int32_t gauge, double date, bool onOrBefore) const override
    {
        return Store::FindNearestSurvey(gauge, date, onOrBefore);
    }
    int32_t FindSurveyAtDate(double date, int32_t gauge) const override
    {
        return Store::FindSurveyAtDate(date, gauge);
    }
    QString HoleName(const QString& gaugeName) const override { return Store::HoleName(gaugeName); }
};
