#include "analysis/correlation/EffectiveRainCache.h"

#include "analysis/correlation/SoukanAllModule2ndAxisKinds.h"

#include "common/TypeModule.h"
#include "files/GenbaModule.h"
#include "files/InstrumentKind.h"
#include "files/LoadOnDemand.h"
#include "instruments/weather/WeatherModule.h"
#include "instruments/weather/detail/WeatherDates.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <type_traits>
#include <utility>

#if defined(__GNUC__) && defined(__x86_64__)
#include <immintrin.h>
#define READINGS_WIDE_LANES 1
#endif

namespace {

// A few gauges and parameter sets at once: the figures of one sheet.
constexpr size_t HeldEntries = 8;

// What the table was computed from: the gauge's readings as they were.
// Arrays left unfilled until the copy writes them: filling them with zeros
// first would be a pass of its own over the whole term.
struct ReadingsCopy {
    int16_t InputInterval = 0;
    // Every reading held, counted or not, by its date: the gauge's data term
    // reads them all. The values of the counted ones.
    size_t Held = 0;
    size_t Count = 0;
    std::unique_ptr<double[]> Dates;
    std::unique_ptr<double[]> Values;
};

struct Entry {
    EffectiveRainCache::Parameters Key;
    ReadingsCopy Readings;
    std::shared_ptr<const EffectiveRainCache::Rows> Rows;
    int64_t TrustedInBatch = -1;
};

struct CacheState {
    std::vector<Entry> Entries; // most recently used first
    int64_t Computed = 0;
    int BatchDepth = 0;
    int64_t BatchNumber = 0;
    // The open holds (entries, bytes); none: HeldEntries.
    std::vector<std::pair<size_t, size_t>> Holds;
};

CacheState& State()
{
    static CacheState state;
    return state;
}

// Doubles compared by their bits, so that a changed reading is seen whatever
// its value (a -0 or a NaN written into a reading included).
uint64_t Bits(double v)
{
    return std::bit_cast<uint64_t>(v);
}

bool SameBits(double a, double b)
{
    return Bits(a) == Bits(b);
}

bool SameKey(const EffectiveRainCache::Parameters& a, const EffectiveRainCache::Parameters& b)
{
    return a.GaugeName == b.GaugeName && SameBits(a.Alpha, b.Alpha) && a.RDays == b.RDays &&
           a.TodayNoAdd == b.TodayNoAdd && a.CalcTypeFromFirst == b.CalcTypeFromFirst;
}

int32_t FindGaugeIndex(const QString& name)
{
    const int32_t index = WeatherModule::FindWeatherGauge(KindRain, name, true);
    return index >= 0 && size_t(index) < WeatherModule::WeatherRecords.size() ? index : -1;
}

const WeatherGaugeRecord* FindGauge(const QString& name)
{
    const int32_t index = FindGaugeIndex(name);
    return index >= 0 ? &WeatherModule::WeatherRecords[size_t(index)] : nullptr;
}

int32_t ReadingCount(const WeatherGaugeRecord& gauge)
{
    return std::clamp<int32_t>(gauge.PointCount, 0, int32_t(gauge.Points.size()));
}

#if defined(READINGS_WIDE_LANES)
// A reading's date and value lie side by side, 16 bytes that one load takes.
static_assert(offsetof(ObservationPoint, value) == offsetof(ObservationPoint, date) + sizeof(double));

// The bits in which readings from `at` on differ from the copy's dates and
// values, four readings a turn while four are left before `count`: `at` left
// where it stopped. Readings 0 and 2 fill one register and 1 and 3 the
// other, each date beside its value, as the copy's four dates and four
// values interleave; bits are compared, so a -0 or a NaN compares as the
// one-at-a-time loop compares it.
[[gnu::target("avx2")]] uint64_t DifferFourAtATime(const ObservationPoint* points, const double* dates,
                                                   const double* values, size_t& at, size_t count)
{
    const auto pair = [points](size_t i) {
        return _mm_loadu_si128(reinterpret_cast<const __m128i*>(&points[i].date));
    };
    __m256i differ = _mm256_setzero_si256();
    for (; at + 4 <= count; at += 4) {
        const __m256i even = _mm256_inserti128_si256(_mm256_castsi128_si256(pair(at)), pair(at + 2), 1);
        const __m256i odd = _mm256_inserti128_si256(_mm256_castsi128_si256(pair(at + 1)), pair(at + 3), 1);
        const __m256d d = _mm256_loadu_pd(dates + at), v = _mm256_loadu_pd(values + at);
        differ = _mm256_or_si256(differ, _mm256_xor_si256(even, _mm256_castpd_si256(_mm256_unpacklo_pd(d, v))));
        differ = _mm256_or_si256(differ, _mm256_xor_si256(odd, _mm256_castpd_si256(_mm256_unpackhi_pd(d, v))));
    }
    return _mm256_testz_si256(differ, differ) ? 0 : 1;
}
#endif

bool SameReadings(const ReadingsCopy& copy, const WeatherGaugeRecord& gauge)
{
    const int32_t count = ReadingCount(gauge);
    if (copy.InputInterval != gauge.InputInterval || gauge.Points.size() != copy.Held || size_t(count) != copy.Count)
        return false;
    const ObservationPoint* points = gauge.Points.data();
    const double* dates = copy.Dates.get();
    const double* values = copy.Values.get();
    // One pass without early exits, the differing bits gathered: the
    // comparison is the cost of every lookup.
    uint64_t differ = 0;
    size_t i = 0;
#if defined(READINGS_WIDE_LANES)
    static const bool hasLanes = __builtin_cpu_supports("avx2");
    if (hasLanes)
        differ = DifferFourAtATime(points, dates, values, i, size_t(count));
#endif
    for (; i < size_t(count); ++i)
        differ |= (Bits(points[i].date) ^ Bits(dates[i])) | (Bits(points[i].value) ^ Bits(values[i]));
    for (i = size_t(count); i < copy.Held; ++i)
        differ |= Bits(points[i].date) ^ Bits(dates[i]);
    return differ == 0;
}

// The gauge's data term as WeatherModule::GetWeatherDataTerm finds it, one
// reading at a time: the earliest and the latest date, undated readings
// passed over.
class TermOfReadings {
public:
    explicit TermOfReadings(int16_t interval) : undated_(NoDate, interval) {}

    // Undated: only a date within a day of NoDate can show its second.
    [[gnu::always_inline]] bool Undated(double date) const
    {
        return std::fabs(date - NoDate) < 1.0 && undated_(date);
    }

    [[gnu::always_inline]] void Add(double date)
    {
        if (Undated(date))
            return;
        if (!found_) {
            earliest_ = latest_ = date;
            found_ = true;
        } else {
            earliest_ = std::min(earliest_, date);
            latest_ = std::max(latest_, date);
        }
    }

    double First() const { return earliest_; }
    double Last() const { return latest_; }


private:

    WeatherDates::DateMatcher undated_;
    bool found_ = false;
    double earliest_ = NoDate;
    double latest_ = NoDate;
};

// The copy of the gauge's readings; with `term`, their data term found in
// the same pass.
ReadingsCopy CopyReadings(const WeatherGaugeRecord& gauge, TermOfReadings* term = nullptr)
{
    ReadingsCopy copy;
    copy.InputInterval = gauge.InputInterval;
    copy.Held = gauge.Points.size();
    const auto count = size_t(ReadingCount(gauge));
    copy.Count = count;
    copy.Dates = std::make_unique_for_overwrite<double[]>(copy.Held);
    copy.Values = std::make_unique_for_overwrite<double[]>(count);
    const ObservationPoint* points = gauge.Points.data();
    double* dates = copy.Dates.get();
    double* values = copy.Values.get();
    // The term in a local: the copy's stores cannot then be taken to change it.
    TermOfReadings found = term ? *term : TermOfReadings(gauge.InputInterval);
    const auto pass = [&](auto withTerm) {
        for (size_t i = 0; i < count; ++i) {
            dates[i] = points[i].date;
            values[i] = points[i].value;
            if constexpr (withTerm)
                found.Add(points[i].date);
        }
        for (size_t i = count; i < copy.Held; ++i) {
            dates[i] = points[i].date;
            if constexpr (withTerm)
                found.Add(points[i].date);
        }
    };
    if (term) {
        pass(std::true_type{});
        *term = found;
    } else {
        pass(std::false_type{});
    }
    return copy;
}

size_t EntryBytes(const Entry& entry)
{
    const size_t rows = entry.Rows ? entry.Rows->Dates.size() + entry.Rows->EffectiveRain.size() : 0;
    return (entry.Readings.Held + entry.Readings.Count + rows) * sizeof(double);
}

// Back to the limits of the largest open hold, or to HeldEntries. Under a
// hold the entry used last but one goes first (the newest is the caller's);
// otherwise the oldest.
void TrimEntries(CacheState& state)
{
    auto& entries = state.Entries;
    size_t limit = HeldEntries;
    size_t bytes = std::numeric_limits<size_t>::max();
    for (const auto& [heldEntries, heldBytes] : state.Holds) {
        if (heldEntries > limit) {
            limit = heldEntries;
            bytes = heldBytes;
        }
    }
    if (state.Holds.empty() || limit == HeldEntries) {
        while (entries.size() > HeldEntries)
            entries.pop_back();
        return;
    }
    size_t total = 0;
    for (const Entry& entry : entries)
        total += EntryBytes(entry);
    while (entries.size() > 1 && (entries.size() > limit || total > bytes)) {
        total -= EntryBytes(entries[1]);
        entries.erase(entries.begin() + 1);
    }
}

// The whole-term request over the gauge's term `first` to `last`.
std::optional<EffectiveRainRequest> RequestOverTerm(const EffectiveRainCache::Parameters& parameters,
                                                    const WeatherGaugeRecord* gauge, double first, double last)
{
    if (!gauge || parameters.RDays < std::numeric_limits<int16_t>::min() ||
        parameters.RDays > std::numeric_limits<int16_t>::max())
        return std::nullopt;
    EffectiveRainRequest request;
    request.GaugeName = parameters.GaugeName;
    request.Alpha = parameters.Alpha;
    request.RDays = int16_t(parameters.RDays);
    request.DateEnd = last;
    if (parameters.CalcTypeFromFirst >= 0) {
        request.CalcType = parameters.CalcTypeFromFirst;
        request.DateStart = first;
    } else if (gauge->InputInterval == IntervalHour) {
        request.CalcType = 2;
        request.DateStart = first;
    } else {
        // 1: daily without the same day's rain; 0: daily.
        request.CalcType = parameters.TodayNoAdd ? 1 : 0;
        request.DateStart = first == NoDate ? NoDate : first + request.RDays;
    }
    return request;
}

// What a daily table's rows are computed from and into: the readings, row
// i's date (from + i), the window n (f), the coefficient and its n-th power,
// and the columns (each row's rain, missing taken as none, and from row f on
// its date and effective rainfall, at i - f).
struct DailyColumns {
    const ObservationPoint* Points = nullptr;
    int32_t Count = 0;
    double From = 0;
    int32_t F = 0;
    double Alpha = 0;
    double Leaving = 0;
    double* Rain = nullptr;
    double* Dates = nullptr;
    double* Effective = nullptr;
};

double EntryRainOrZero(double rain)
{
    return rain == MissingValue ? 0.0 : rain;
}

// Row i after row f from its rain and `value`, the effective rainfall of the
// row before (the same day's rain kept in it), as CalcDailyEffectiveRain
// takes it: the rain of the day leaving the window taken out, the rest
// decayed, the day's own rain added (and, WithoutToday, taken off the row's
// value).
template <bool WithoutToday>
[[gnu::always_inline]] inline void RecurDailyRow(const DailyColumns& c, int32_t i, double rain, double& value)
{
    const double today = EntryRainOrZero(rain);
    c.Rain[i] = today;
    value -= c.Leaving * c.Rain[i - c.F - 1];
    value = c.Alpha * value + today;
    c.Dates[i - c.F] = c.From + i;
    c.Effective[i - c.F] = WithoutToday ? value - today : value;
}

// The rows from i (after row f) on, at most to `end`, while each row's date
// is the next reading's own with no other reading near it: the reading the
// walk's quick answer (ReadingWalk::FindNear) gives, once it has proved the
// readings in its order and the rows in its range, with the place it leaves
// (`next`, `last`). How far it came. Out of line and over copies, with no
// call inside, so that the loop keeps its state in registers.
template <bool WithoutToday>
[[gnu::noinline]] int32_t QuickDailyRows(const DailyColumns& columns, int32_t i, int32_t end, int32_t& next,
                                         double& last, double& value)
{
    using Walk = WeatherDates::ReadingWalk;
    const DailyColumns c = columns;
    int32_t at = next;
    // Where the quick answer's scan finds its first reading not before the
    // row: the reading it answered for the row before lies a day earlier,
    // so the scan starts after it.
    int32_t scan = at;
    double placeLast = last, v = value;
    const auto take = [&](int32_t row, int32_t k) __attribute__((always_inline)) {
        at = k;
        scan = k + 1;
        placeLast = c.From + row;
        RecurDailyRow<WithoutToday>(c, row, c.Points[k].value, v);
    };
    while (i < end) {
        const double date = c.From + i;
        const double low = date - Walk::WalkMargin;
        int32_t k = scan;
        while (k < c.Count && c.Points[k].date < low)
            ++k;
        if (!(k < c.Count && c.Points[k].date == date))
            break;
        // Row i has its reading k. While the reading after it is dated on
        // the next row, no other reading is near row i, and that reading is
        // the next row's (the one before it lies a day earlier).
        while (i + 1 < end && k + 1 < c.Count && c.Points[k + 1].date == c.From + (i + 1)) {
            take(i, k);
            ++i;
            ++k;
        }
        if (!(k + 1 >= c.Count || c.Points[k + 1].date > c.From + i + Walk::WalkMargin))
            break;
        take(i, k);
        ++i;
    }
    next = at;
    last = placeLast;
    value = v;
    return i;
}

// The rows of a daily request from its row FirstIndex on (those dated from
// its start), computed as RainRptModule::PrepareEffectiveRain,
// FillEffectiveRainInput and CalcDailyEffectiveRain compute the table's rows,
// to the bit, but straight into the entry's columns: no row of three values
// is laid, and the rain of each row is looked up, kept and taken into the
// recursion in one pass. False, nothing written, where the table would not
// be computed whole (the rows are then the table's to make): an hourly
// request, no readings, a coefficient or a window without values, or rows
// that no count holds.
bool ComputeDailyColumns(const EffectiveRainRequest& request, const WeatherGaugeRecord& gauge,
                         EffectiveRainCache::Rows& rows)
{
    if (request.CalcType == 2 || gauge.PointCount < 1 || request.Alpha == MissingValue)
        return false;
    const int32_t f = request.RDays < 0 ? 0 : request.RDays;
    const double count = std::floor(request.DateEnd - request.DateStart) + f + 1;
    if (!(std::fabs(count) <= double(std::numeric_limits<int32_t>::max())))
        return false;
    const auto total = int32_t(count);
    const double alpha = request.Alpha;
    const double leaving = std::pow(alpha, f);
    if (total < 1 || f >= total || !std::isfinite(alpha) || !std::isfinite(leaving))
        return false;

    const auto rain = std::make_unique_for_overwrite<double[]>(size_t(total));
    const size_t kept = size_t(total - f);
    rows.Dates.assign(kept, 0.0);
    rows.EffectiveRain.assign(kept, 0.0);
    DailyColumns c;
    c.Points = gauge.Points.data();
    c.Count = std::min(gauge.PointCount, int32_t(gauge.Points.size()));
    c.From = request.DateStart - f; // row i's date, as the table dates it
    c.F = f;
    c.Alpha = alpha;
    c.Leaving = leaving;
    c.Rain = rain.get();
    c.Dates = rows.Dates.data();
    c.Effective = rows.EffectiveRain.data();

    using Walk = WeatherDates::ReadingWalk;
    const Walk walk(c.Points, c.Count, gauge.InputInterval);
    Walk::Place place;
    // The walk's quick answer once given proves the readings in its order;
    // from then on QuickDailyRows takes the rows it would answer so. Rows
    // rise, so that they are all in the walked range when the first and the
    // last are.
    bool quick = false;
    const bool walked = c.From >= Walk::FirstWalkedDay && c.From + double(total - 1) < Walk::EndWalkedTarget;
    const auto rainOf = [&](double date) {
        int32_t at = -1;
        if (walked && !quick && walk.FindNear(date, place, at))
            quick = true;
        else
            at = walk.Find(date, place);
        return at < 0 ? MissingValue : c.Points[at].value;
    };
    for (int32_t i = 0; i <= f; ++i)
        rain[size_t(i)] = rainOf(c.From + i);
    double value = 0;
    for (int32_t j = 0; j <= f; ++j) {
        const double r = rain[size_t(f - j)];
        if (r != MissingValue)
            value += std::pow(alpha, j) * r;
    }
    // From here on a row's rain is read as none where it is missing.
    for (int32_t i = 0; i <= f; ++i)
        rain[size_t(i)] = EntryRainOrZero(rain[size_t(i)]);
    const bool withoutToday = request.CalcType == 1;
    c.Dates[0] = c.From + f;
    c.Effective[0] = withoutToday ? value - rain[size_t(f)] : value;
    const auto recur = [&](auto without) {
        for (int32_t i = f + 1; i < total; ++i) {
            if (quick) {
                i = QuickDailyRows<decltype(without)::value>(c, i, total, place.next, place.last, value);
                if (i == total)
                    break;
            }
            RecurDailyRow<decltype(without)::value>(c, i, rainOf(c.From + i), value);
        }
    };
    if (withoutToday)
        recur(std::true_type{});
    else
        recur(std::false_type{});
    // Rows dated before the start are not the request's; dates rise, so
    // they come first.
    double* dates = c.Dates;
    const auto before = size_t(std::lower_bound(dates, dates + kept, request.DateStart) - dates);
    if (before > 0) {
        rows.Dates.erase(rows.Dates.begin(), rows.Dates.begin() + ptrdiff_t(before));
        rows.EffectiveRain.erase(rows.EffectiveRain.begin(), rows.EffectiveRain.begin() + ptrdiff_t(before));
    }
    return true;
}

// The rows of the whole-term request of the gauge at `gaugeIndex`, whose
// data term the caller has just found (`first`, `last`): the request takes
// the term the site's lookup of the name finds, which is that one when the
// lookup finds the same gauge, so that a new entry passes over the readings
// for its term once.
std::shared_ptr<EffectiveRainCache::Rows> Compute(const EffectiveRainCache::Parameters& parameters,
                                                  int32_t gaugeIndex, double first, double last)
{
    auto rows = std::make_shared<EffectiveRainCache::Rows>();
    if (GenbaModule::FindItemIndex(KindRain, parameters.GaugeName, false) != gaugeIndex)
        SoukanAllModule2nd::GetKeikiDataTerm(KindRain, parameters.GaugeName, first, last);
    const std::optional<EffectiveRainRequest> whole =
        RequestOverTerm(parameters, &WeatherModule::WeatherRecords[size_t(gaugeIndex)], first, last);
    if (!whole || whole->DateStart == NoDate || whole->DateEnd == NoDate)
        return rows;
    const EffectiveRainRequest& request = *whole;
    if (ComputeDailyColumns(request, WeatherModule::WeatherRecords[size_t(gaugeIndex)], *rows)) {
        ++State().Computed;
        return rows;
    }
    EffectiveRainTable table;
    RainRptModule::PrepareEffectiveRain(table, request);
    RainRptModule::ComputeEffectiveRain(table, request);
    ++State().Computed;
    const int32_t count = std::clamp<int32_t>(table.Count, 0, int32_t(table.Rows.size()));
    const int32_t from = std::clamp<int32_t>(table.FirstIndex, 0, count);
    // Filled, not resized: a fill of new room is a pass of wide stores, where
    // resizing constructs each value in turn.
    rows->Dates.assign(size_t(count - from), 0.0);
    rows->EffectiveRain.assign(size_t(count - from), 0.0);
    size_t kept = 0;
    for (int32_t i = from; i < count; ++i) {
        const EffectiveRainRow& row = table.Rows[size_t(i)];
        if (row.RowDate < request.DateStart)
            continue;
        rows->Dates[kept] = row.RowDate;
        rows->EffectiveRain[kept] = row.EffectiveRain;
        ++kept;
    }
    rows->Dates.resize(kept);
    rows->EffectiveRain.resize(kept);
    return rows;
}

} // namespace

std::optional<EffectiveRainRequest> EffectiveRainCache::WholeTermRequest(const Parameters& parameters)
{
    const WeatherGaugeRecord* gauge = FindGauge(parameters.GaugeName);
    if (!gauge)
        return std::nullopt;
    double first = NoDate;
    double last = NoDate;
    SoukanAllModule2nd::GetKeikiDataTerm(KindRain, parameters.GaugeName, first, last);
    return RequestOverTerm(parameters, gauge, first, last);
}

std::shared_ptr<const EffectiveRainCache::Rows> EffectiveRainCache::Find(const Parameters& parameters)
{
    static const auto none = std::make_shared<const Rows>();
    CacheState& state = State();
    const int32_t gaugeIndex = FindGaugeIndex(parameters.GaugeName);
    if (gaugeIndex < 0)
        return none;
    const WeatherGaugeRecord* gauge = &WeatherModule::WeatherRecords[size_t(gaugeIndex)];

    auto& entries = state.Entries;
    for (auto it = entries.begin(); it != entries.end(); ++it) {
        if (!SameKey(it->Key, parameters))
            continue;
        const bool trusted = state.BatchDepth > 0 && it->TrustedInBatch == state.BatchNumber;
        if (!trusted && !SameReadings(it->Readings, *gauge)) {
            entries.erase(it);
            break;
        }
        if (state.BatchDepth > 0)
            it->TrustedInBatch = state.BatchNumber;
        std::rotate(entries.begin(), it, it + 1);
        return entries.front().Rows;
    }

    // The copy is taken first: the term and the table are read from the same readings.
    // The term of the readings just copied: it answers with the entry. A
    // gauge found is loaded (or has no file), so the term's own lookup would
    // load nothing: it is taken in the copy's pass.
    double termFirst = NoDate, termLast = NoDate;
    const bool loaded = !FileModule::LoadDynaActive || gauge->DataPath.isEmpty() || gauge->Loaded;
    TermOfReadings term(gauge->InputInterval);
    ReadingsCopy readings = CopyReadings(*gauge, loaded ? &term : nullptr);
    if (loaded) {
        termFirst = term.First();
        termLast = term.Last();
    } else {
        WeatherModule::GetWeatherDataTerm(gaugeIndex, termFirst, termLast);
    }
    std::shared_ptr<Rows> rows = Compute(parameters, gaugeIndex, termFirst, termLast);
    rows->TermFirst = termFirst;
    rows->TermLast = termLast;
    rows->TermKnown = true;
    Entry entry{parameters, std::move(readings), std::move(rows),
                state.BatchDepth > 0 ? state.BatchNumber : int64_t(-1)};
    entries.insert(entries.begin(), std::move(entry));
    const std::shared_ptr<const Rows> found = entries.front().Rows;
    TrimEntries(state);
    return found;
}

void EffectiveRainCache::Clear()
{
    State().Entries.clear();
}

int64_t EffectiveRainCache::OpenBatch()
{
    const CacheState& state = State();
    return state.BatchDepth > 0 ? state.BatchNumber : -1;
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

EffectiveRainCache::Hold::Hold(size_t entries, size_t bytes) : entries_(entries), bytes_(bytes)
{
    State().Holds.emplace_back(entries, bytes);
}

EffectiveRainCache::Hold::~Hold()
{
    CacheState& state = State();
    const auto it = std::find(state.Holds.rbegin(), state.Holds.rend(), std::pair(entries_, bytes_));
    if (it != state.Holds.rend())
        state.Holds.erase(std::next(it).base());
    TrimEntries(state);
}
