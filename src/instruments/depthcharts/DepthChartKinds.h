#pragma once

#include "instruments/depthcharts/DepthChartScale.h"
#include "instruments/depthcharts/DepthChartTraits.h"
#include "instruments/inclinometer/calc/DistProfilePass.h"
#include "instruments/inclinometer/calc/InclinoProfilePass.h"
#include "instruments/inclinometer/calc/StratumProfilePass.h"
#include "instruments/inclinometer/store/InclinoModule.h"
#include "instruments/multilayer/StratumModule.h"
#include "instruments/pipestrain/DistModule.h"

#include <QString>

#include <cstdint>

// What the drawing of a variation-by-depth chart asks of its gauge kind
// beyond its family's traits: the record, the profile pass its values come
// from and the presence test.
struct InclinoChartKind {
    using Record = InclinoGaugeRecord;
    using Pass = InclinoProfilePass;
    // The value is a profile of the survey against its base (not a running sum).
    static constexpr bool Layered = false;
    static const DepthChartTraits& Family() { return DepthChartFamilies::Inclino; }
    static const Record* RecordAt(int32_t gauge)
    {
        return gauge >= 0 && size_t(gauge) < InclinoModule::InclinoRecords.size()
                   ? &InclinoModule::InclinoRecords[size_t(gauge)]
                   : nullptr;
    }
    static int32_t SurveyAtDate(double date, int32_t gauge) { return Family().SurveyAtDate(date, gauge); }
    // Daily readings key and stand by the day, others by the minute.
    static bool Daily(const Record& record) { return record.InputInterval == 0; }
    static int16_t UsePrevious(const Record& record) { return record.UsePreviousReading == -1 ? -1 : 0; }
    static double Gate(Pass& pass, int32_t survey, int32_t row, int16_t axis) { return pass.TiltAtRow(survey, row, axis); }
};

struct DistChartKind {
    using Record = DistGaugeRecord;
    using Pass = DistProfilePass;
    static constexpr bool Layered = false;
    static const DepthChartTraits& Family() { return DepthChartFamilies::Dist; }
    static const Record* RecordAt(int32_t gauge)
    {
        return gauge >= 0 && size_t(gauge) < DistModule::DistGauges.size() ? &DistModule::DistGauges[size_t(gauge)]
                                                                            : nullptr;
    }
    static int32_t SurveyAtDate(double date, int32_t gauge) { return Family().SurveyAtDate(date, gauge); }
    static bool Daily(const Record& record) { return record.InputInterval == 0; }
    static int16_t UsePrevious(const Record& record) { return record.UseFollow ? -1 : 0; }
    // The strain unrounded, as the presence test asks it.
    static double Gate(Pass& pass, int32_t survey, int32_t row, int16_t axis)
    {
        return pass.StrainAtRow(survey, row, axis, 0);
    }
};

struct StratumChartKind {
    using Record = StratumGaugeRecord;
    using Pass = StratumProfilePass;
    // The value is the change of a layer between running sums over the surveys.
    static constexpr bool Layered = true;
    static const DepthChartTraits& Family() { return DepthChartFamilies::Stratum; }
    static const Record* RecordAt(int32_t gauge)
    {
        return gauge >= 0 && size_t(gauge) < StratumModule::StratumRecords.size()
                   ? &StratumModule::StratumRecords[size_t(gauge)]
                   : nullptr;
    }
    static int32_t SurveyAtDate(double date, int32_t gauge) { return Family().SurveyAtDate(date, gauge); }
    // The gauge keeps no input interval: its surveys are days.
    static bool Daily(const Record&) { return true; }
    static int16_t UsePrevious(const Record& record) { return record.UseFollow ? -1 : 0; }
};
