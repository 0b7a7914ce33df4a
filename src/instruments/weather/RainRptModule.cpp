#include "instruments/weather/RainRptModule.h"

#include "common/TypeModule.h"
#include "files/InstrumentKind.h"
#include "instruments/weather/WeatherModule.h"
#include "instruments/weather/detail/WeatherDates.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <optional>
#include <vector>

namespace {

constexpr int16_t HourlyCalc = 2;

bool IsHourly(const EffectiveRainRequest& request)
{
    return request.CalcType == HourlyCalc;
}

// n of the daily window; a value not set (or below 0, which no caller passes)
// counts as 0 so the window never reaches before the first row.
int32_t WindowDays(const EffectiveRainRequest& request)
{
    return request.RDays < 0 ? 0 : request.RDays;
}

// The whole hours of a date counted from day 0, the time first rounded to the
// second as dates are shown (the fraction counts forward also before day 0).
int64_t HourNumber(double date)
{
    const auto day = static_cast<int64_t>(std::trunc(date));
    const auto seconds = static_cast<int64_t>(std::llround(std::fabs(date - static_cast<double>(day)) * 86400.0));
    const int64_t moment = day * 86400 + seconds;
    return moment >= 0 ? moment / 3600 : -((-moment + 3599) / 3600);
}

const WeatherGaugeRecord* RainGauge(const EffectiveRainRequest& request)
{
    const int32_t index = WeatherModule::FindWeatherGauge(KindRain, request.GaugeName, true);
    return index < 0 ? nullptr : &WeatherModule::WeatherRecords[size_t(index)];
}

int32_t RowCount(const EffectiveRainTable& table)
{
    return std::clamp<int32_t>(table.Count, 0, int32_t(table.Rows.size()));
}

// Missing rain adds nothing and takes nothing away.
double RainOrZero(double rain)
{
    return rain == MissingValue ? 0.0 : rain;
}

double RainOrZero(const EffectiveRainRow& row)
{
    return RainOrZero(row.Rain);
}

// The hourly recursion v = sqrt(a) * r + a * E(previous hour), E = v rounded
// half up to one decimal. Each hour waits for the one before, so the steps on
// that path are kept few. While E is a tenth k / 10 of the everyday range, the
// recursion runs on k: a * E is a times the tenth, and a dry hour (most hours
// are dry) goes from k to its successor in one look-up of a table filled as
// the hours ask, so that a short period pays for the tenths it reaches only.
// Every value is the one TypeModule::RoundHalfUp gives, bit for bit; what
// leaves the tables' range goes through it.
class HourlyRecursion {
public:
    explicit HourlyRecursion(double alpha)
        : alpha_(alpha), rootAlpha_(std::sqrt(alpha)), dryNext_(HeldTenths, NotYet)
    {
    }

    // Where the recursion stands after an hour: E of that hour as the table's
    // tenth k, or as a value when k is -1. Kept by the caller, in registers.
    struct State {
        std::ptrdiff_t k = -1; // an index wide as an address, so the dry step's load needs no widening
        double previous = 0;
    };

    // E of the next hour from its rain; the first hour has no hour before it.
    double Next(State& state, double rain, bool first)
    {
        if (!first && state.k >= 0) {
            if (rain == 0.0 && DryNext(state.k) >= 0) {
                state.k = DryNext(state.k);
                return tenths_[state.k];
            }
            return Rounded(state, rootAlpha_ * rain + AlphaTenth(state.k));
        }
        double value = rootAlpha_ * rain;
        if (!first)
            value += alpha_ * state.previous;
        return Rounded(state, value);
    }

    // Next for an hour after the first while E stays a table tenth, with no
    // call, so that a table's loop keeps its state in registers: true with E
    // in `value`; false, with the state unchanged, where Next must go on.
    bool NextOnTables(State& state, double rain, double& value)
    {
        if (state.k < 0)
            return false;
        const std::ptrdiff_t k =
            rain == 0.0 ? DryNext(state.k) : TenthOf(rootAlpha_ * rain + AlphaTenth(state.k));
        if (k < 0)
            return false;
        state.k = k;
        value = tenths_[k];
        return true;
    }

    // The tables for a loop to copy, so that their addresses stay in
    // registers: NextOnTables for a tenth k known to be on the table, where a
    // dry hour whose successor is not yet in the table also ends it, with no
    // call at all. Missing rain counts as none.
    struct Tables {
        const double* tenths;
        const int16_t* dryNext;
        double alpha;
        double rootAlpha;

        bool Step(std::ptrdiff_t& k, double rain) const
        {
            // Most hours are dry; a missing reading is rare.
            std::ptrdiff_t next = 0;
            if (rain == 0.0) [[likely]]
                next = dryNext[size_t(k)];
            else if (rain != MissingValue)
                next = TenthOf(rootAlpha * rain + alpha * tenths[k]);
            else
                next = dryNext[size_t(k)];
            if (next < 0)
                return false;
            k = next;
            return true;
        }
    };
    Tables OnTables() const { return {tenths_, dryNext_.data(), alpha_, rootAlpha_}; }

private:
    static constexpr int16_t NotYet = -2;

    // a * E for E the table's tenth k.
    double AlphaTenth(std::ptrdiff_t k) const { return alpha_ * tenths_[k]; }

    // k after a dry hour that follows k. No rain adds +0 (the root is not
    // negative), which leaves a * E as it is.
    std::ptrdiff_t DryNext(std::ptrdiff_t k)
    {
        const int16_t next = dryNext_[size_t(k)];
        return next != NotYet ? next : FirstDryNext(k);
    }

    // Out of line, so that the loops calling DryNext keep their state in registers.
    [[gnu::noinline]] std::ptrdiff_t FirstDryNext(std::ptrdiff_t k)
    {
        return dryNext_[size_t(k)] = int16_t(TenthOf(AlphaTenth(k)));
    }

    // Tenths up to 409.5: an hour's effective rainfall in mm stays below, and
    // the table stays small enough to be made for every coefficient.
    static constexpr int32_t HeldTenths = 1 << 12;

    static const double* Tenths()
    {
        static const std::vector<double> tenths = [] {
            std::vector<double> t(HeldTenths);
            for (int32_t i = 0; i < HeldTenths; ++i)
                t[size_t(i)] = double(i) / 10.0;
            return t;
        }();
        return tenths.data();
    }

    // k when RoundHalfUp(value, 1) is the table's tenth k, found as it finds
    // it: the same scaled value, the same test for a half held just below it,
    // the same quotient. -1 outside the table's range.
    static int32_t TenthOf(double value)
    {
        const double e = 10.0 * value + 0.5;
        if (!(value >= 0.0 && e < double(HeldTenths)))
            return -1;
        const auto whole = static_cast<int32_t>(e);
        return e - double(whole) > 1.0 - 1E-9 ? -1 : whole;
    }

    double Rounded(State& state, double value) const
    {
        state.k = TenthOf(value);
        state.previous = state.k >= 0 ? tenths_[state.k] : TypeModule::RoundHalfUp(value, 1);
        return state.previous;
    }

    const double* tenths_ = Tenths();
    double alpha_;
    double rootAlpha_;
    std::vector<int16_t> dryNext_; // DryNext's answers; -1 off the table, NotYet before the first
};

// The hour's rain is weighted by the square root of the coefficient, which a
// missing or negative coefficient does not have: then no row is computed.
bool HasHourlyCoefficient(const EffectiveRainRequest& request)
{
    return request.Alpha != MissingValue && request.Alpha >= 0 && std::isfinite(request.Alpha);
}

// The date of row i of a table starting at `start` with its row f.
double RowDate(bool hourly, double start, int32_t f, int32_t i)
{
    return hourly ? start + double(i - f) / 24.0 : (start - f) + i;
}

double RainAt(const WeatherGaugeRecord& gauge, int32_t at)
{
    return at < 0 ? MissingValue : gauge.Points[size_t(at)].value;
}

int32_t ReadingCount(const WeatherGaugeRecord& gauge)
{
    return std::min(gauge.PointCount, int32_t(gauge.Points.size()));
}

// Fills every row's date and rain, walking the readings once alongside the rows.
void FillRows(EffectiveRainTable& table, const EffectiveRainRequest& request, const WeatherGaugeRecord& gauge)
{
    const WeatherDates::ReadingWalk readings(gauge.Points.data(), ReadingCount(gauge), gauge.InputInterval);
    WeatherDates::ReadingWalk::Place place;
    const bool hourly = IsHourly(request);
    const int32_t rows = RowCount(table);
    for (int32_t i = 0; i < rows; ++i) {
        EffectiveRainRow& row = table.Rows[size_t(i)];
        row.RowDate = RowDate(hourly, request.DateStart, table.FirstIndex, i);
        row.Rain = RainAt(gauge, readings.Find(row.RowDate, place));
    }
}

// The walked second of an hourly table's row FirstIndex, when the rows'
// seconds rise by 3600 from it (so that the walks compare whole seconds
// without computing the rows') and every row lies where a walk answers.
std::optional<int64_t> WalkedStartSecond(const EffectiveRainTable& table, const EffectiveRainRequest& request,
                                         const WeatherGaugeRecord& gauge)
{
    using WeatherDates::ReadingWalk;
    const int32_t count = RowCount(table);
    const int32_t f = table.FirstIndex;
    const double start = request.DateStart;
    const std::optional<int64_t> startSecond = WeatherDates::HourlySeconds(start);
    if (count < 1 || !startSecond || gauge.InputInterval == IntervalDay)
        return std::nullopt;
    // Row dates rise with the row, so the first and the last bound them all.
    const double firstDate = start + double(0 - f) / 24.0;
    const double lastDate = start + double(count - 1 - f) / 24.0;
    if (!(firstDate >= ReadingWalk::FirstWalkedDay && lastDate < ReadingWalk::EndWalkedTarget))
        return std::nullopt;
    return startSecond;
}

// The hourly rows of a table filled from a spaced walk, row i's second given.
struct SpacedRows {
    EffectiveRainRow* rows;
    int32_t count;
    int32_t f;
    double start;
    int64_t startSecond;

    // Whole seconds below 2^53, so that adding an hour's is exact.
    double SecondOf(int32_t i) const { return double(startSecond + int64_t(i - f) * 3600); }

    // Fills row i, whose second is given, and gives its rain; false where the walk gives up.
    bool Fill(WeatherDates::SpacedSecondWalk& walk, int32_t i, double second, double& rain) const
    {
        const ObservationPoint* at = nullptr;
        if (!walk.Find(second, at))
            return false;
        rain = at ? at->value : MissingValue;
        rows[i].RowDate = start + double(i - f) / 24.0;
        rows[i].Rain = rain;
        return true;
    }
};

// Fills and computes the rows from i on while each step of the recursion
// stays on its tables; gives the row filled where a step leaves them (its
// rain in `used`), count after the last, or -1 where the walk gives up. Out of
// line, with no call inside, so that the state it copies stays in registers.
[[gnu::noinline]] int32_t FillOnTables(const SpacedRows& table, int32_t i, WeatherDates::SpacedSecondWalk& readings,
                                       const HourlyRecursion& recursion, HourlyRecursion::State& state,
                                       double& used)
{
    const SpacedRows rows = table;
    double rain = 0;
    if (state.k < 0) { // E off the table: the row's step is a complete one
        if (!rows.Fill(readings, i, rows.SecondOf(i), rain))
            return -1;
        used = RainOrZero(rain);
        return i;
    }
    WeatherDates::SpacedSecondWalk walk = readings;
    const HourlyRecursion::Tables tables = recursion.OnTables();
    std::ptrdiff_t k = state.k;
    for (double second = rows.SecondOf(i); i < rows.count; ++i, second += 3600.0) {
        if (!rows.Fill(walk, i, second, rain))
            return -1;
        if (!tables.Step(k, rain)) [[unlikely]]
            break;
        rows.rows[i].EffectiveRain = tables.tenths[k];
    }
    readings = walk;
    state.k = k;
    used = RainOrZero(rain);
    return i;
}

// The fill and the hourly recursion in one pass over readings spaced as an
// hourly or finer gauge's are, with the same results as the two steps one
// after the other. Each row costs a reading's comparison and a step of the
// recursion; a step off the tables goes through the complete one. False
// where the readings are not spaced so; the rows are then to be computed again.
bool FillAndRecurSpaced(EffectiveRainTable& table, const EffectiveRainRequest& request,
                        const WeatherGaugeRecord& gauge, int64_t startSecond)
{
    const SpacedRows rows{table.Rows.data(), RowCount(table), table.FirstIndex, request.DateStart, startSecond};
    WeatherDates::SpacedSecondWalk readings(gauge.Points.data(), ReadingCount(gauge));
    HourlyRecursion recursion(request.Alpha);
    HourlyRecursion::State state;
    int32_t i = 0;
    for (; i < rows.count && i <= rows.f; ++i) {
        double rain = 0;
        if (!rows.Fill(readings, i, rows.SecondOf(i), rain))
            return false;
        if (i == rows.f)
            rows.rows[i].EffectiveRain = recursion.Next(state, RainOrZero(rain), true);
    }
    while (i < rows.count) {
        double used = 0;
        i = FillOnTables(rows, i, readings, recursion, state, used);
        if (i < 0)
            return false;
        if (i == rows.count)
            break;
        rows.rows[i].EffectiveRain = recursion.Next(state, used, false);
        ++i;
    }
    return readings.Spaced();
}

// The fill and the hourly recursion in one pass for any readings, with the
// same results as the two steps one after the other: the walk's work goes on
// while each hour waits for the one before. The inner loop makes no call, so
// that its state stays in registers; a row it cannot serve goes through the
// complete steps. False where the readings turn out not in order; the rows
// are then to be computed again.
bool FillAndRecurHourly(EffectiveRainTable& table, const EffectiveRainRequest& request,
                        const WeatherGaugeRecord& gauge, int64_t startSecond)
{
    const int32_t count = RowCount(table);
    const int32_t f = table.FirstIndex;
    const double start = request.DateStart;
    const ObservationPoint* const points = gauge.Points.data();
    const int32_t readingCount = ReadingCount(gauge);
    WeatherDates::SecondWalk readings(points, readingCount);
    HourlyRecursion recursion(request.Alpha);
    HourlyRecursion::State state;
    EffectiveRainRow* const rows = table.Rows.data();
    int32_t i = 0;
    while (i < count) {
        const ObservationPoint* at = nullptr;
        bool single = true; // false: several readings show the row's second
        for (; i < count; ++i) {
            const double date = start + double(i - f) / 24.0;
            single = readings.Find(startSecond + int64_t(i - f) * 3600, at);
            if (!single)
                break;
            const double rain = at ? at->value : MissingValue;
            rows[i].RowDate = date;
            rows[i].Rain = rain;
            if (i > f) {
                double value = 0;
                if (!recursion.NextOnTables(state, rain == MissingValue ? 0.0 : rain, value))
                    break;
                rows[i].EffectiveRain = value;
            } else if (i == f) {
                break;
            }
        }
        if (i == count)
            break;
        EffectiveRainRow& row = rows[i];
        row.RowDate = start + double(i - f) / 24.0;
        if (!single) {
            const int32_t found =
                WeatherDates::FindReadingAtDate(points, readingCount, row.RowDate, gauge.InputInterval);
            at = found < 0 ? nullptr : points + found;
        }
        row.Rain = at ? at->value : MissingValue;
        if (i >= f)
            row.EffectiveRain = recursion.Next(state, RainOrZero(row), i == f);
        ++i;
    }
    return readings.Ordered();
}

} // namespace

namespace RainRptModule {

void PrepareEffectiveRain(EffectiveRainTable& table, const EffectiveRainRequest& request)
{
    table.FirstIndex = IsHourly(request) ? 1 : WindowDays(request);
    table.Rows.clear();
    table.Count = 0;
    if (request.DateEnd == NoDate || request.DateStart == NoDate)
        return;
    double count = 0;
    if (IsHourly(request))
        count = double(HourNumber(request.DateEnd) - HourNumber(request.DateStart)) + table.FirstIndex + 1;
    else
        count = std::floor(request.DateEnd - request.DateStart) + table.FirstIndex + 1;
    // A period no 32-bit count can hold is no period.
    if (!(std::fabs(count) <= double(std::numeric_limits<int32_t>::max())))
        return;
    table.Count = int32_t(count);
    if (table.Count > 0)
        table.Rows.assign(size_t(table.Count), EffectiveRainRow{});
}

void ComputeEffectiveRain(EffectiveRainTable& table, const EffectiveRainRequest& request)
{
    const WeatherGaugeRecord* gauge = RainGauge(request);
    if (!gauge || gauge->PointCount < 1)
        return;
    if (IsHourly(request) && HasHourlyCoefficient(request)) {
        if (const std::optional<int64_t> second = WalkedStartSecond(table, request, *gauge)) {
            if (FillAndRecurSpaced(table, request, *gauge, *second) ||
                FillAndRecurHourly(table, request, *gauge, *second))
                return;
        }
    }
    FillEffectiveRainInput(table, request);
    if (IsHourly(request))
        CalcHourlyEffectiveRain(table, request);
    else
        CalcDailyEffectiveRain(table, request);
}

void ClearEffectiveRain(EffectiveRainTable& table)
{
    table.Rows.clear();
    table.Rows.shrink_to_fit();
    table.Count = 0;
}

void FillEffectiveRainInput(EffectiveRainTable& table, const EffectiveRainRequest& request)
{
    if (const WeatherGaugeRecord* gauge = RainGauge(request))
        FillRows(table, request, *gauge);
}

void CalcDailyEffectiveRain(EffectiveRainTable& table, const EffectiveRainRequest& request)
{
    if (!RainGauge(request) || request.Alpha == MissingValue)
        return;
    const double alpha = request.Alpha;
    const int32_t f = table.FirstIndex;
    const int32_t rows = RowCount(table);
    const double leaving = std::pow(alpha, f);
    // A coefficient whose powers leave the double range gives no value at all.
    if (f < 0 || f >= rows || !std::isfinite(alpha) || !std::isfinite(leaving))
        return;

    double first = 0;
    for (int32_t j = 0; j <= f; ++j) {
        const EffectiveRainRow& row = table.Rows[size_t(f - j)];
        if (row.Rain != MissingValue)
            first += std::pow(alpha, j) * row.Rain;
    }
    table.Rows[size_t(f)].EffectiveRain = first;
    for (int32_t i = f + 1; i < rows; ++i) {
        double value = table.Rows[size_t(i - 1)].EffectiveRain;
        value -= leaving * RainOrZero(table.Rows[size_t(i - f - 1)]);
        value = alpha * value + RainOrZero(table.Rows[size_t(i)]);
        table.Rows[size_t(i)].EffectiveRain = value;
    }
    if (request.CalcType == 1) {
        for (int32_t i = f; i < rows; ++i)
            table.Rows[size_t(i)].EffectiveRain -= RainOrZero(table.Rows[size_t(i)]);
    }
}

void CalcHourlyEffectiveRain(EffectiveRainTable& table, const EffectiveRainRequest& request)
{
    // The hour's rain is weighted by the square root of the coefficient, which
    // a missing or negative coefficient does not have: no row is computed.
    if (!RainGauge(request) || !HasHourlyCoefficient(request))
        return;
    const int32_t first = std::max(table.FirstIndex, 0);
    const int32_t rows = RowCount(table);
    HourlyRecursion recursion(request.Alpha);
    HourlyRecursion::State state;
    for (int32_t i = first; i < rows; ++i) {
        EffectiveRainRow& row = table.Rows[size_t(i)];
        row.EffectiveRain = recursion.Next(state, RainOrZero(row), i == first);
    }
}

} // namespace RainRptModule
