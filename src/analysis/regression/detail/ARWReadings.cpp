/*
 * Gives the regression one way into the readings of the different instrument kinds, each addressed
 * by a kind and an index into that kind's gauge table. Find turns a name into the index, and
 * WithRecord turns kind and index into the record, its stored count, its date matching and its
 * search function. Most queries pass WithRecord a generic lambda, which is compiled for each
 * record type and asks with `requires` which fields that type has. A missing record travels
 * through as a null pointer and ends as an empty or default result. The tables belong to the
 * instrument modules, so indexes and pointers hold only while those tables stay unchanged.
 */
#include "analysis/regression/detail/ARWReadings.h"

#include "analysis/regression/CDataARW.h"

#include "analysis/regression/detail/ARWSteps.h"

#include "common/TypeModule.h"
#include "common/Values.h"
#include "files/InstrumentKind.h"
#include "instruments/flowmeter/FlowMeterModule.h"
#include "instruments/timeseries/AnchorLdmModule.h"
#include "instruments/timeseries/ExpandModule.h"
#include "instruments/timeseries/OtherModule.h"
#include "instruments/timeseries/TiltModule.h"
#include "instruments/water/WaterModule.h"
#include "instruments/weather/WeatherModule.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The weather kind code of a weather series kind.
int WeatherCode(int16_t kind)
{
    // EffectiveRainKind and the three others map to the codes WeatherModule searches by; the -1
    // for other kinds makes Find give up without a search.
    switch (kind) {
    case EffectiveRainKind: return KindRain;
    case SnowDepthKind: return KindSnow;
    case SnowMeltKind: return KindMeltSnow;
    case TemperatureKind: return KindTemperat;
    default: return -1;
    }
}

using ARWReadings::DateMatch;

DateMatch ByInterval(int32_t interval)
{
    // Daily records match by DateMatch::Exact, and every other interval by DateMatch::Second.
    return interval == IntervalDay ? DateMatch::Exact : DateMatch::Second;
}

template <class Record>
const Record* At(const std::vector<Record>& table, int32_t index)
{
    // The -1 of a failed Find and an index past the end both become null. The pointer leads into
    // the vector, so it must not be kept across a change of the table.
    return index >= 0 && size_t(index) < table.size() ? &table[size_t(index)] : nullptr;
}

// The value of point `i` of a reading list, MissingValue outside it.
template <class Points>
double PointValue(const Points& points, int32_t i)
{
    // With 3 points, i = 3 or i = -1 gives MissingValue. A stored value may be missing too, so the
    // result does not tell the two apart.
    return i >= 0 && size_t(i) < points.size() ? points[size_t(i)].value : MissingValue;
}

// A reading's value as the regression reads it: a water level with its level
// offset when the record asks for it, an other series times its coefficient.
double Adjusted(const WaterGaugeRecord& r, double v)
{
    // With PipeHeight 10 a level of 2.5 becomes 12.5 when PipeType is 1 and stays 2.5 otherwise.
    // Callers must keep MissingValue out, since the sum would pass for a real level.
    return r.PipeType == 1 ? v + r.Header.PipeHeight : v;
}
double Adjusted(const OtherGaugeRecord& r, double v)
{
    return v * r.Coef;
}
// The two plain overloads win for their own record types; all other records land here and keep
// their values unchanged.
template <class Record>
double Adjusted(const Record&, double v)
{
    return v;
}

// How the record's readings are walked and searched: the stored count
// within those held; none without a record.
template <class Record, class Find>
ARWReadings::ReadingSearch SearchFor(const Record* record, int32_t count, DateMatch match, Find find)
{
    if (!record)
        return {};
    // The stored count may disagree with the vector: 12 with 10 points held gives 10, and a
    // negative count gives 0, so a walk stays inside the points.
    return {match, std::clamp<int32_t>(count, 0, int32_t(record->Points.size())), find};
}

// The readings matched to the ascending dates (take(i, c), c = -1 when none).
template <class Record, class Find, class Take>
void Match(const Record* record, int32_t count, DateMatch match, const std::vector<double>& dates, int32_t index,
           Find find, Take&& take)
{
    ARWReadings::EachReading(record ? record->Points.data() : nullptr, SearchFor(record, count, match, find), index,
                             dates, take, [] {});
}

// The kind's record and its matching, handed to `use(record, count, match, find)`.
template <class Use>
void WithRecord(int16_t kind, int32_t index, Use&& use)
{
    // `use` is called exactly once whatever the kind, with a null record when the index is out of
    // range. Its body must therefore compile for every record type and test the pointer before
    // reading from it.
    switch (kind) {
    case WaterLevelKind: {
        const auto* r = At(WaterModule::WaterRecords, index);
        use(r, r ? r->PointCount : 0, DateMatch::Near, WaterModule::FindWaterPointAtDate);
        return;
    }
    case GroundTiltKind: {
        const auto* r = At(TiltGauges, index);
        use(r, r ? r->PointCount : 0, ByInterval(r ? r->InpType : 0), TiltModule::FindTiltPointAtDate);
        return;
    }
    case GroundExpandKind: {
        const auto* r = At(ExpandGauges, index);
        use(r, r ? r->PointCount : 0, ByInterval(r ? r->InpType : 0), ExpandModule::FindExpandPointAtDate);
        return;
    }
    case AnchorLoadKind: {
        const auto* r = At(AnchorLdmModule::Gauges(), index);
        use(r, r ? r->Count : 0, DateMatch::Exact, AnchorLdmModule::FindAnchorLdmPointAtDate);
        return;
    }
    case FlowMeterKind: {
        const auto* r = At(FlowMeterModule::FlowMeterTable, index);
        use(r, r ? r->PointCount : 0, DateMatch::Exact, FlowMeterModule::FindFlowMeterPointAtDate);
        return;
    }
    case OtherSeriesKind: {
        const auto* r = At(OtherGauges, index);
        use(r, r ? r->PointCount : 0, DateMatch::Exact, OtherModule::FindOtherPointAtDate);
        return;
    }
    // Weather kinds and unknown kinds alike end here, and the record is not checked against the
    // kind. Callers that need a certain kind have to test it themselves.
    default: {
        const auto* r = At(WeatherModule::WeatherRecords, index);
        use(r, r ? r->PointCount : 0, ByInterval(r ? r->InputInterval : 0), WeatherModule::FindWeatherPointAtDate);
        return;
    }
    }
}

} // namespace

namespace ARWReadings {

// Effective rain, ground tilt and ground expansion are among the kinds that give false; ValuesAt
// then returns only missing values and SingleValues refuses them.
bool IsSingleValueKind(int16_t kind)
{
    switch (kind) {
    case WaterLevelKind:
    case AnchorLoadKind:
    case FlowMeterKind:
    case OtherSeriesKind:
    case SnowDepthKind:
    case SnowMeltKind:
    case TemperatureKind: return true;
    default: return false;
    }
}

QString KindName(int16_t kind)
{
    // In failure texts an other series is named by its kind, never by its item.
    if (kind == OtherSeriesKind)
        return QStringLiteral("その他時系列");
    return CDataARW().GetKindText(kind, QString());
}

int32_t Find(int16_t kind, const QString& name)
{
    switch (kind) {
    case WaterLevelKind: return WaterModule::FindWaterGauge(name, true);
    case GroundTiltKind: return TiltModule::FindTiltGauge(name, true);
    case GroundExpandKind: return ExpandModule::FindExpandGauge(name, true);
    case AnchorLoadKind: return AnchorLdmModule::FindAnchorLdmGauge(name, true);
    case FlowMeterKind: return FlowMeterModule::FindFlowMeterGauge(name, true);
    case OtherSeriesKind: return OtherModule::FindOtherGauge(name, true);
    default: break;
    }
    const int code = WeatherCode(kind);
    return code < 0 ? -1 : WeatherModule::FindWeatherGauge(code, name, true);
}

// This is the record's stored count, not clamped to the points held as the one from SearchOf is;
// it is 0 without a record.
int32_t Count(int16_t kind, int32_t index)
{
    int32_t count = 0;
    WithRecord(kind, index, [&count](const auto*, int32_t points, DateMatch, auto) { count = points; });
    return count;
}

int32_t Revision(int16_t kind, int32_t index)
{
    int32_t revision = 0;
    WithRecord(kind, index, [&revision](const auto* r, int32_t, DateMatch, auto) {
        if (!r)
            return;
        // Record types name their counter differently, and the choice is made at compile time. A
        // type with neither field would not compile.
        if constexpr (requires { r->ChangeCount; })
            revision = r->ChangeCount;
        else
            revision = r->Revision;
    });
    return revision;
}

// The values carry no labels, only a fixed order, so two lists compare meaningfully only for the
// same kind. They include every field that Adjusted and ByInterval read; without a record the list
// is empty.
std::vector<double> ReadingSettings(int16_t kind, int32_t index)
{
    std::vector<double> settings;
    WithRecord(kind, index, [&settings](const auto* r, int32_t, DateMatch, auto) {
        if (!r)
            return;
        if constexpr (requires { r->PipeType; })
            settings.insert(settings.end(), {double(r->PipeType), r->Header.PipeHeight});
        if constexpr (requires { r->Coef; })
            settings.push_back(r->Coef);
        if constexpr (requires { r->Header.ValueMode; })
            settings.push_back(double(r->Header.ValueMode));
        if constexpr (requires { r->InpType; })
            settings.push_back(double(r->InpType));
        if constexpr (requires { r->InputInterval; })
            settings.push_back(double(r->InputInterval));
    });
    return settings;
}

void DataTerm(int16_t kind, int32_t index, double& first, double& last)
{
    // Cleared first, so that a term function that leaves them alone cannot pass on the caller's
    // old dates.
    first = NoDate;
    last = NoDate;
    switch (kind) {
    case WaterLevelKind: WaterModule::GetWaterDataTerm(index, first, last); break;
    case GroundTiltKind: TiltModule::GetTiltDataTerm(index, first, last); break;
    case GroundExpandKind: ExpandModule::GetExpandDataTerm(index, first, last); break;
    case AnchorLoadKind: AnchorLdmModule::GetAnchorLdmDataTerm(index, first, last); break;
    case FlowMeterKind: FlowMeterModule::GetFlowMeterDataTerm(index, first, last); break;
    case OtherSeriesKind: OtherModule::GetOtherDataTerm(index, first, last); break;
    default: WeatherModule::GetWeatherDataTerm(index, first, last); break;
    }
}

ReadingSearch SearchOf(int16_t kind, int32_t index)
{
    ReadingSearch search;
    WithRecord(kind, index, [&](const auto* record, int32_t count, DateMatch match, auto find) {
        search = SearchFor(record, count, match, find);
    });
    return search;
}

std::vector<int32_t> PointsAt(int16_t kind, int32_t index, const std::vector<double>& dates)
{
    // One entry per date, holding an index into the record's points; -1 stands wherever no reading
    // matches.
    std::vector<int32_t> found(dates.size(), -1);
    WithRecord(kind, index, [&](const auto* record, int32_t count, DateMatch match, auto find) {
        Match(record, count, match, dates, index, find, [&](size_t i, int32_t c) { found[i] = c; });
    });
    return found;
}

void ValuesAt(int16_t kind, int32_t index, const std::vector<double>& dates, std::vector<double>& values,
              bool levelOffset)
{
    values.clear();
    if (!IsSingleValueKind(kind)) {
        values.assign(dates.size(), MissingValue);
        return;
    }
    values.resize(dates.size());
    // Taken after the resize, which may move the storage. The resize leaves zeros rather than
    // MissingValue, so the result relies on the lambda being called for unmatched dates too, with
    // c = -1.
    double* out = values.data();
    // `levelOffset` matters to water levels only; the coefficient of an other series is applied
    // either way.
    const bool adjust = levelOffset || kind != WaterLevelKind;
    WithRecord(kind, index, [&](const auto* record, int32_t count, DateMatch match, auto find) {
        // Record types whose points have no `value` skip this body, which would not compile for
        // them.
        if constexpr (requires { record->Points[0].value; }) {
            Match(
                record, count, match, dates, index, find,
                [&](size_t i, int32_t c) {
                    const double v = c < 0 ? MissingValue : PointValue(record->Points, c);
                    // The missing test comes before the adjustment, because an offset or
                    // coefficient would turn MissingValue into an ordinary number.
                    out[i] = v == MissingValue || !adjust ? v : Adjusted(*record, v);
                });
        }
    });
}

// Hands out the points themselves with the adjustment as data, so its cases must agree with the
// Adjusted overloads. `readings` is filled only when the result is true, and its Points are
// borrowed from the record.
bool SingleValues(int16_t kind, int32_t index, SingleValueReadings& readings)
{
    bool found = false;
    WithRecord(kind, index, [&](const auto* record, int32_t count, DateMatch match, auto find) {
        if constexpr (requires { record->Points[0].value; }) {
            // The kind is tested besides the record type, because rain shares its record type with
            // temperature and snow but is not a single-value kind.
            if (!record || !IsSingleValueKind(kind))
                return;
            readings.Points = record->Points.data();
            const ReadingSearch search = SearchFor(record, count, match, find);
            readings.Count = search.Count;
            readings.Match = search.Match;
            // Reset for a reused struct. By is not reset, so it means something only when Adjust
            // is not None.
            readings.Adjust = SingleValueReadings::None;
            if constexpr (requires { record->PipeType; }) {
                if (record->PipeType == 1) {
                    readings.Adjust = SingleValueReadings::AddOffset;
                    readings.By = record->Header.PipeHeight;
                }
            } else if constexpr (requires { record->Coef; }) {
                // The field test alone would accept any record type with a Coef, while Adjusted
                // scales only other series.
                if (kind == OtherSeriesKind) {
                    readings.Adjust = SingleValueReadings::Scale;
                    readings.By = record->Coef;
                }
            }
            found = true;
        }
    });
    return found;
}

} // namespace ARWReadings
