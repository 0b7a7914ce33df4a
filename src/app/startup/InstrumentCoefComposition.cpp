/*
 * Builds, for four instrument kinds, a pair of functions that read and store calibration
 * coefficients in one common form, and registers them by kind. Inclinometers and pipe strain
 * gauges give one entry per survey, while the series kinds give a single undated entry. Each call
 * finds its record by name again, so no pointer is kept between calls while the tables may grow or
 * shrink. Read answers nullopt and Store answers false if the name is not found.
 */
#include "app/startup/InstrumentCoefComposition.h"

#include "files/InstrumentKind.h"
#include "instruments/inclinometer/store/InclinoModule.h"
#include "instruments/pipestrain/DistModule.h"
#include "instruments/timeseries/OtherModule.h"
#include "instruments/timeseries/TiltModule.h"
#include "site/InstrumentCoefAccess.h"

#include <algorithm>

namespace {

// The surveys in memory; a record kept on demand holds fewer than it counts.
template <class Record>
size_t SurveysInMemory(const Record& record)
{
    // A negative count is raised to 0 before the cast, which would otherwise make it huge. With a
    // count of 12 and 3 surveys loaded the result is 3; with a count of -1 it is 0.
    return std::min(size_t(std::max(record.SurveyCount, 0)), record.Surveys.size());
}

InstrumentCoefAccessor InclinoCoefAccessor()
{
    // Shared by Read and Store, which each hold their own copy of this lambda. The pointer it
    // answers is valid only until the record table changes, so it is used within one call.
    auto find = [](const QString& name) -> InclinoGaugeRecord* {
        const int32_t index = InclinoModule::FindInclinoGauge(name, true);
        if (index < 0 || size_t(index) >= InclinoModule::InclinoRecords.size())
            return nullptr;
        return &InclinoModule::InclinoRecords[size_t(index)];
    };
    InstrumentCoefAccessor access;
    access.Read = [find](const QString& name) -> std::optional<InstrumentCoefs> {
        const InclinoGaugeRecord* record = find(name);
        if (!record)
            return std::nullopt;
        InstrumentCoefs coefs{record->InputInterval, {}};
        // The entries follow the survey order, and Store relies on that order.
        for (size_t i = 0; i < SurveysInMemory(*record); ++i) {
            const InclinoSurvey& s = record->Surveys[i];
            coefs.Coefs.push_back({s.SurveyDate, s.Coefficient, s.Remark1, s.Remark2});
        }
        return coefs;
    };
    access.Store = [find](const QString& name, const std::vector<InstrumentCoef>& coefs, bool markModified) {
        InclinoGaugeRecord* record = find(name);
        if (!record)
            return false;
        // Entries are matched by position, not by date, so the caller must keep the order Read
        // gave. With 5 entries and 3 surveys the first 3 are stored; with 2 entries the third
        // survey keeps its values.
        for (size_t i = 0; i < std::min(coefs.size(), SurveysInMemory(*record)); ++i) {
            InclinoSurvey& s = record->Surveys[i];
            // The survey date and the interval are not written back, even if the caller changed
            // them. Remark1 carries the maker and Remark2 the instrument type, as in Read.
            s.Coefficient = coefs[i].Coef;
            s.Remark1 = coefs[i].Maker;
            s.Remark2 = coefs[i].InstrType;
        }
        // Without the flag the values change in memory but the record is not marked.
        if (markModified)
            InclinoModule::MarkInclinoModified(*record);
        return true;
    };
    return access;
}

// Follows the same pattern as the inclinometer accessor; here CoefText1 holds the maker and
// CoefText2 the instrument type.
InstrumentCoefAccessor DistCoefAccessor()
{
    auto find = [](const QString& name) -> DistGaugeRecord* {
        const int32_t index = DistModule::FindDistGauge(name, true);
        if (index < 0 || size_t(index) >= DistModule::DistGauges.size())
            return nullptr;
        return &DistModule::DistGauges[size_t(index)];
    };
    InstrumentCoefAccessor access;
    access.Read = [find](const QString& name) -> std::optional<InstrumentCoefs> {
        const DistGaugeRecord* record = find(name);
        if (!record)
            return std::nullopt;
        InstrumentCoefs coefs{record->InputInterval, {}};
        for (size_t i = 0; i < SurveysInMemory(*record); ++i) {
            const DistSurvey& s = record->Surveys[i];
            coefs.Coefs.push_back({s.SurveyDate, s.Coefficient, s.CoefText1, s.CoefText2});
        }
        return coefs;
    };
    access.Store = [find](const QString& name, const std::vector<InstrumentCoef>& coefs, bool markModified) {
        DistGaugeRecord* record = find(name);
        if (!record)
            return false;
        for (size_t i = 0; i < std::min(coefs.size(), SurveysInMemory(*record)); ++i) {
            DistSurvey& s = record->Surveys[i];
            s.Coefficient = coefs[i].Coef;
            s.CoefText1 = coefs[i].Maker;
            s.CoefText2 = coefs[i].InstrType;
        }
        if (markModified)
            DistModule::MarkDistModified(*record);
        return true;
    };
    return access;
}

// Ground tiltmeters and other time series: one coefficient per instrument.
template <class Record>
InstrumentCoefAccessor SeriesCoefAccessor(std::vector<Record>& table, int32_t (*findGauge)(const QString&, bool),
                                          void (*markModified)(Record&))
{
    // The table is captured by reference and the accessor outlives this call, so only a table that
    // lives as long as the registration may be passed in.
    auto find = [&table, findGauge](const QString& name) -> Record* {
        const int32_t index = findGauge(name, true);
        if (index < 0 || size_t(index) >= table.size())
            return nullptr;
        return &table[size_t(index)];
    };
    InstrumentCoefAccessor access;
    access.Read = [find](const QString& name) -> std::optional<InstrumentCoefs> {
        const Record* record = find(name);
        if (!record)
            return std::nullopt;
        // The list has exactly one entry, with NoDate in place of a survey date, so that callers
        // can treat both sorts of instrument alike.
        return InstrumentCoefs{record->InpType, {{NoDate, record->Coef, record->CoefMaker, record->CoefType}}};
    };
    access.Store = [find, markModified](const QString& name, const std::vector<InstrumentCoef>& coefs, bool modified) {
        Record* record = find(name);
        if (!record)
            return false;
        // Only the first entry counts. An empty list leaves the coefficient as it is, yet the
        // record is still marked on request and the answer is true.
        if (!coefs.empty()) {
            record->Coef = coefs.front().Coef;
            record->CoefMaker = coefs.front().Maker;
            record->CoefType = coefs.front().InstrType;
        }
        if (modified)
            markModified(*record);
        return true;
    };
    return access;
}

} // namespace

namespace InstrumentCoefComposition {

void RegisterCoefAccess()
{
    // The kind given here must belong to the accessor beside it, since the compiler cannot tell a
    // mismatch: the accessors all have the same type.
    InstrumentCoefAccess::Register(KindInclino, InclinoCoefAccessor());
    InstrumentCoefAccess::Register(KindDist, DistCoefAccessor());
    InstrumentCoefAccess::Register(KindTilt, SeriesCoefAccessor(TiltGauges, TiltModule::FindTiltGauge,
                                                                 TiltModule::MarkTiltModified));
    InstrumentCoefAccess::Register(KindOther, SeriesCoefAccessor(OtherGauges, OtherModule::FindOtherGauge,
                                                                  OtherModule::MarkOtherModified));
}

} // namespace InstrumentCoefComposition
