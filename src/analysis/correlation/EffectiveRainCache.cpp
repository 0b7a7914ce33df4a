#include "analysis/correlation/EffectiveRainCache.h"

#include "files/InstrumentKind.h"
#include "instruments/weather/WeatherModule.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

// A few gauges and parameter sets at once: the figures of one sheet.
constexpr size_t HeldEntries = 8;

// What the table was computed from: the gauge's readings as they were.
struct ReadingsCopy {
    int16_t InputInterval = 0;
    std::vector<double> Dates;
    std::vector<double> Values;
};

struct Entry {
    EffectiveRainRequest Request;
    ReadingsCopy Readings;
    std::shared_ptr<const EffectiveRainCache::Rows> Rows;
    int64_t TrustedInBatch = -1;
};

struct CacheState {
    std::vector<Entry> Entries; // most recently used first
    int64_t Computed = 0;
    int BatchDepth = 0;
    int64_t BatchNumber = 0;
};

CacheState& State()
{
    static CacheState state;
    return state;
}

// Doubles compared by their bits, so that a changed reading is seen whatever
// its value (a -0 or a NaN written into a reading included).
bool SameBits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

bool SameRequest(const EffectiveRainRequest& a, const EffectiveRainRequest& b)
{
    return a.GaugeName == b.GaugeName && SameBits(a.Alpha, b.Alpha) && a.RDays == b.RDays &&
           SameBits(a.DateStart, b.DateStart) && SameBits(a.DateEnd, b.DateEnd) && a.CalcType == b.CalcType;
}

int32_t ReadingCount(const WeatherGaugeRecord& gauge)
{
    return std::clamp<int32_t>(gauge.PointCount, 0, int32_t(gauge.Points.size()));
}

bool SameReadings(const ReadingsCopy& copy, const WeatherGaugeRecord& gauge)
{
    const int32_t count = ReadingCount(gauge);
    if (copy.InputInterval != gauge.InputInterval || size_t(count) != copy.Dates.size())
        return false;
    const ObservationPoint* points = gauge.Points.data();
    const double* dates = copy.Dates.data();
    const double* values = copy.Values.data();
    bool same = true;
    // One pass without early exits: the comparison is the cost of every lookup.
    for (int32_t i = 0; i < count; ++i)
        same &= SameBits(points[i].date, dates[i]) & SameBits(points[i].value, values[i]);
    return same;
}

ReadingsCopy CopyReadings(const WeatherGaugeRecord& gauge)
{
    ReadingsCopy copy;
    copy.InputInterval = gauge.InputInterval;
    const int32_t count = ReadingCount(gauge);
    copy.Dates.reserve(size_t(count));
    copy.Values.reserve(size_t(count));
    for (int32_t i = 0; i < count; ++i) {
        copy.Dates.push_back(gauge.Points[size_t(i)].date);
        copy.Values.push_back(gauge.Points[size_t(i)].value);
    }
    return copy;
}

std::shared_ptr<const EffectiveRainCache::Rows> Compute(const EffectiveRainRequest& request)
{
    EffectiveRainTable table;
    RainRptModule::PrepareEffectiveRain(table, request);
    RainRptModule::ComputeEffectiveRain(table, request);
    ++State().Computed;
    auto rows = std::make_shared<EffectiveRainCache::Rows>();
    const int32_t count = std::clamp<int32_t>(table.Count, 0, int32_t(table.Rows.size()));
    const int32_t first = std::clamp<int32_t>(table.FirstIndex, 0, count);
    rows->Dates.reserve(size_t(count - first));
    rows->EffectiveRain.reserve(size_t(count - first));
    for (int32_t i = first; i < count; ++i) {
        const EffectiveRainRow& row = table.Rows[size_t(i)];
        if (row.RowDate < request.DateStart)
            continue;
        rows->Dates.push_back(row.RowDate);
        rows->EffectiveRain.push_back(row.EffectiveRain);
    }
    return rows;
}

} // namespace

std::shared_ptr<const EffectiveRainCache::Rows> EffectiveRainCache::Find(const EffectiveRainRequest& request)
{
    static const auto none = std::make_shared<const Rows>();
    CacheState& state = State();
    const int32_t index = WeatherModule::FindWeatherGauge(KindRain, request.GaugeName, true);
    if (index < 0 || size_t(index) >= WeatherModule::WeatherRecords.size() || request.DateStart == NoDate ||
        request.DateEnd == NoDate)
        return none;
    const WeatherGaugeRecord& gauge = WeatherModule::WeatherRecords[size_t(index)];

    auto& entries = state.Entries;
    for (auto it = entries.begin(); it != entries.end(); ++it) {
        if (!SameRequest(it->Request, request))
            continue;
        const bool trusted = state.BatchDepth > 0 && it->TrustedInBatch == state.BatchNumber;
        if (!trusted && !SameReadings(it->Readings, gauge)) {
            entries.erase(it);
            break;
        }
        if (state.BatchDepth > 0)
            it->TrustedInBatch = state.BatchNumber;
        std::rotate(entries.begin(), it, it + 1);
        return entries.front().Rows;
    }

    Entry entry{request, CopyReadings(gauge), Compute(request),
                state.BatchDepth > 0 ? state.BatchNumber : int64_t(-1)};
    entries.insert(entries.begin(), std::move(entry));
    if (entries.size() > HeldEntries)
        entries.pop_back();
    return entries.front().Rows;
}

void EffectiveRainCache::Clear()
{
    State().Entries.clear();
}

int64_t EffectiveRainCache::ComputeCount()
{
    return State().Computed;
}

EffectiveRainCache::Batch::Batch()
{
    CacheState& state = State();
    if (state.BatchDepth++ == 0)
        ++state.BatchNumber;
}

EffectiveRainCache::Batch::~Batch()
{
    --State().BatchDepth;
}
