/*
 * Turns the stored readings of one instrument into the texts of one table column. FillColumnCells
 * empties the cells and picks the function for the column's kind, which finds the gauge by name
 * and describes how a reading becomes a sample and a sample becomes a value. WalkReadings then
 * runs over the stored readings, drops those outside the period or without values, and writes the
 * rest through ColumnCells::Set. The number of decimals follows from the coefficient for some
 * kinds and is fixed for the others.
 */
#include "analysis/correlation/SoukanAllCells.h"

#include "common/LocaleNumber.h"
#include "common/MathModule.h"
#include "instruments/inclinometer/store/InclinoModule.h"
#include "instruments/multilayer/StratumModule.h"
#include "instruments/pipestrain/DistModule.h"
#include "instruments/timeseries/ExpandModule.h"
#include "instruments/timeseries/OtherModule.h"
#include "instruments/timeseries/TiltModule.h"
#include "instruments/water/WaterModule.h"
#include "instruments/weather/WeatherModule.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace SoukanAllModule {

TablePeriod TablePeriod::Of(double periodStart, double periodEnd)
{
    TablePeriod period;
    period.StartDay = DayOf(periodStart);
    // Both end days count: from 10.75 to 12.25 gives 12 - 10 + 1 = 3 rows, and from 10.75 to 9.5
    // gives 0. The clamp comes before the cast because a double outside the int32_t range must not
    // be converted.
    const double days = DayOf(periodEnd) - period.StartDay + 1;
    period.RowCount = int32_t(std::clamp(days, 0.0, double(INT32_MAX - 1)));
    return period;
}

void ColumnCells::Reset(int32_t rows)
{
    // The buffer keeps its room from one column to the next.
    texts_.resize(0);
    // Start 0 with length 0 makes Cell return an empty text for a row that never gets a reading.
    start_.assign(size_t(std::max(rows, 0)), 0);
    length_.assign(size_t(std::max(rows, 0)), 0);
    widest_ = 0;
}

void ColumnCells::Set(int32_t row, double value, int32_t decimals)
{
    if (row < 0 || row >= RowCount())
        return;
    char text[LocaleNumber::FixedTextRoom];
    const qsizetype length = LocaleNumber::WriteFixed(value, decimals, text);
    // A replaced text stays unused in the buffer: a row rarely has two readings.
    start_[size_t(row)] = int32_t(texts_.size());
    length_[size_t(row)] = int32_t(length);
    texts_.append(text, length);
    widest_ = std::max(widest_, int32_t(length));
}

// The view points into the shared buffer, so it holds only until the next Set or Reset. The row is
// not checked here as it is in Set: it must lie between 0 and RowCount() - 1.
QByteArrayView ColumnCells::Cell(int32_t row) const
{
    return QByteArrayView(texts_).sliced(start_[size_t(row)], length_[size_t(row)]);
}

namespace {

bool Whole(double v)
{
    return MathModule::IsWholeNumber(v);
}

// The present values of a used reading and what its cell is written with.
struct Sample {
    double date = NoDate;
    // For a tilt reading `a` is the N-S value and `b` the E-W value; the other kinds use `a` alone
    // and leave `b` missing.
    double a = MissingValue;
    double b = MissingValue;
    double coefficient = 1.0;
    int32_t decimals = 3;
};

// The walk every column shares: readings in stored order, those inside the
// period with their values present are used; each used reading's cell is
// computed against the previous used one, whatever its row.
template <class SampleAt, class ValueOf>
void WalkReadings(const TablePeriod& period, int32_t count, SampleAt sampleAt, ValueOf valueOf,
                  ColumnCells& cells)
{
    // Stays empty until a reading is used, so the first reading inside the period is the one
    // without a predecessor, even when the gauge has earlier readings. Values 5.0 before the
    // period and then 5.2 and 5.5 inside it give the changes 0 and 0.3.
    std::optional<Sample> previous;
    for (int32_t i = 0; i < count; ++i) {
        const std::optional<Sample> sample = sampleAt(i);
        if (!sample || !period.IsInPeriod(sample->date))
            continue;
        const double value = valueOf(*sample, previous ? &*previous : nullptr);
        // A later reading on the same row replaces the text, but its change is still taken against
        // the reading it replaces. With 1.0 on one day and 1.4 and 1.5 on the next, the second row
        // ends up with 0.1, not 0.5.
        cells.Set(period.RowOf(sample->date), value, sample->decimals);
        previous = sample;
    }
}

// The smaller of the stored count and the items really there, and never below zero, so that an
// index of the walk stays inside the vector when the two disagree: a count of 12 over 10 items
// gives 10.
template <class Items>
int32_t HeldReadings(int32_t count, const Items& items)
{
    return std::max(0, std::min(count, int32_t(items.size())));
}

// Infinity and NaN count as missing too; used once, such a value would also spoil the change of
// the following reading.
bool Present(double v)
{
    return v != MissingValue && std::isfinite(v);
}

// A coefficient that can scale a value: stored and finite.
bool UsableCoefficient(double c)
{
    return Present(c);
}

// A time series of single values (water level, extensometer, other series,
// weather): `valueOf` turns the reading and the previous used one into the cell.
template <class ValueOf>
void WalkSeries(const std::vector<ObservationPoint>& points, int32_t count, const TablePeriod& period,
                int32_t decimals, double coefficient, ValueOf valueOf, ColumnCells& cells)
{
    WalkReadings(
        period, HeldReadings(count, points),
        [&](int32_t i) -> std::optional<Sample> {
            const ObservationPoint& point = points[size_t(i)];
            if (!Present(point.value))
                return std::nullopt;
            return Sample{point.date, point.value, MissingValue, coefficient, decimals};
        },
        valueOf, cells);
}

// The change since the previous used reading, times the coefficient; zero first.
double ScaledChange(const Sample& now, const Sample* previous)
{
    return previous ? now.coefficient * (now.a - previous->a) : 0.0;
}

// ValueMode 0 stores each reading as the change already.
double ChangeByValueMode(int16_t valueMode, const Sample& now, const Sample* previous)
{
    if (!previous)
        return 0.0;
    // Readings 3 and then 5 give the cells 0 and 5 in mode 0, and 0 and 2 in any other mode. The
    // first used reading shows zero in both.
    return valueMode == 0 ? now.a : now.a - previous->a;
}

bool AppendWaterColumn(const SoukanColumnRecord& column, const TablePeriod& period, ColumnCells& cells)
{
    const int32_t index = WaterModule::FindWaterGauge(column.Name, true);
    if (index < 0)
        return false;
    const WaterGaugeRecord& record = WaterModule::WaterRecords[size_t(index)];
    WalkSeries(record.Points, record.PointCount, period, 3, 1.0, ScaledChange, cells);
    return true;
}

bool AppendExpandColumn(const SoukanColumnRecord& column, const TablePeriod& period, ColumnCells& cells)
{
    const int32_t index = ExpandModule::FindExpandGauge(column.Name, true);
    if (index < 0)
        return false;
    const ExpandGaugeRecord& record = ExpandGauges[size_t(index)];
    const int16_t mode = record.Header.ValueMode;
    WalkSeries(
        record.Points, record.PointCount, period, 1, 1.0,
        [mode](const Sample& now, const Sample* previous) { return ChangeByValueMode(mode, now, previous); }, cells);
    return true;
}

bool AppendOtherColumn(const SoukanColumnRecord& column, const TablePeriod& period, ColumnCells& cells)
{
    const int32_t index = OtherModule::FindOtherGauge(column.Name, true);
    if (index < 0)
        return false;
    const OtherGaugeRecord& record = OtherGauges[size_t(index)];
    // Without a coefficient there is nothing to scale: the column stays empty.
    if (!UsableCoefficient(record.Coef))
        return true;
    // One coefficient serves the whole series here, so its decimals are worked out once and are
    // the same in each cell.
    WalkSeries(record.Points, record.PointCount, period, OtherDecimals(record.Coef), record.Coef, ScaledChange,
               cells);
    return true;
}

// A weather cell is the reading itself: the previous reading is ignored, and the first one is
// written as it stands instead of as zero.
bool AppendWeatherColumn(const SoukanColumnRecord& column, const TablePeriod& period, ColumnCells& cells)
{
    const int32_t index = WeatherModule::FindWeatherGauge(-1, column.Name, true);
    if (index < 0)
        return false;
    const WeatherGaugeRecord& record = WeatherModule::WeatherRecords[size_t(index)];
    WalkSeries(
        record.Points, record.PointCount, period, 1, 1.0, [](const Sample& now, const Sample*) { return now.a; },
        cells);
    return true;
}

// The inclinometer and the pipe strain gauge: half the difference of the two
// readings of the column's direction at its depth, scaled by each survey's
// coefficient.
template <class Survey, class FindRow, class Readings, class Decimals>
void WalkDepthPairs(const std::vector<Survey>& surveys, int32_t count, const TablePeriod& period,
                    FindRow findRow, Readings readings, Decimals decimals, ColumnCells& cells)
{
    WalkReadings(
        period, HeldReadings(count, surveys),
        [&](int32_t s) -> std::optional<Sample> {
            const Survey& survey = surveys[size_t(s)];
            // The row of the depth is looked up anew for each survey, so the surveys need not list
            // their depths in the same rows. A survey without the depth is skipped, and the next
            // change then spans the gap.
            const int32_t row = findRow(s);
            if (row < 0 || !UsableCoefficient(survey.Coefficient))
                return std::nullopt;
            // The pair holds pointers to the survey's two vectors, so nothing is copied per
            // survey. Their lengths are checked separately because one may be shorter than the
            // other.
            const auto [first, second] = readings(survey);
            if (size_t(row) >= first->size() || size_t(row) >= second->size())
                return std::nullopt;
            const double p = (*first)[size_t(row)];
            const double q = (*second)[size_t(row)];
            if (!Present(p) || !Present(q))
                return std::nullopt;
            // Readings of 1240 and -1236 give (1240 + 1236) / 2 = 1238. ScaledChange multiplies
            // the whole change by the later survey's coefficient: half differences of 10 and then
            // 13 with a later coefficient of 2 give 6.
            return Sample{survey.SurveyDate, (p - q) / 2, MissingValue, survey.Coefficient,
                          decimals(survey.Coefficient)};
        },
        ScaledChange, cells);
}

bool AppendInclinoColumn(const SoukanColumnRecord& column, const TablePeriod& period, ColumnCells& cells)
{
    const int32_t index = InclinoModule::FindInclinoGauge(column.Name, true);
    if (index < 0)
        return false;
    const InclinoGaugeRecord& record = InclinoModule::InclinoRecords[size_t(index)];
    // Component 1 reads the Y pair and any other value the X pair, in step with the order of the
    // headings in CollectInclino.
    const bool y = column.Component == 1;
    WalkDepthPairs(
        record.Surveys, record.SurveyCount, period,
        [&](int32_t s) { return InclinoModule::FindDepthRow(column.Depth, index, s); },
        [y](const InclinoSurvey& survey) {
            return y ? std::pair{&survey.Y0, &survey.Y180} : std::pair{&survey.X0, &survey.X180};
        },
        InclinoDecimals, cells);
    return true;
}

bool AppendDistColumn(const SoukanColumnRecord& column, const TablePeriod& period, ColumnCells& cells)
{
    const int32_t index = DistModule::FindDistGauge(column.Name, true);
    if (index < 0)
        return false;
    const DistGaugeRecord& record = DistModule::DistGauges[size_t(index)];
    // A gauge collected with a single column per depth has component 0, so its values come from XN
    // and XR.
    const bool y = column.Component == 1;
    WalkDepthPairs(
        record.Surveys, record.SurveyCount, period,
        [&](int32_t s) { return DistModule::FindDepthRow(column.Depth, index, s); },
        [y](const DistSurvey& survey) {
            return y ? std::pair{&survey.YN, &survey.YR} : std::pair{&survey.XN, &survey.XR};
        },
        DistDecimals, cells);
    return true;
}

bool AppendStratumColumn(const SoukanColumnRecord& column, const TablePeriod& period, ColumnCells& cells)
{
    const int32_t index = StratumModule::FindStratumGauge(column.Name, true);
    if (index < 0)
        return false;
    const StratumGaugeRecord& record = StratumModule::StratumRecords[size_t(index)];
    const int16_t mode = record.Header.ValueMode;
    // Each survey has one value per depth here, so there is no pair to halve and no coefficient;
    // 1.0 merely fills the sample's field.
    WalkReadings(
        period, HeldReadings(record.SurveyCount, record.Surveys),
        [&](int32_t s) -> std::optional<Sample> {
            const StratumSurvey& survey = record.Surveys[size_t(s)];
            const int32_t row = StratumModule::FindDepthRow(column.Depth, index, s);
            if (row < 0 || size_t(row) >= survey.Value.size() || !Present(survey.Value[size_t(row)]))
                return std::nullopt;
            return Sample{survey.SurveyDate, survey.Value[size_t(row)], MissingValue, 1.0, 1};
        },
        [mode](const Sample& now, const Sample* previous) { return ChangeByValueMode(mode, now, previous); }, cells);
    return true;
}

bool AppendTiltColumn(const SoukanColumnRecord& column, const TablePeriod& period, ColumnCells& cells)
{
    const int32_t index = TiltModule::FindTiltGauge(column.Name, true);
    if (index < 0)
        return false;
    const TiltGaugeRecord& record = TiltGauges[size_t(index)];
    const double c = record.Coef;
    // The gauge was found, so the answer is true although the column stays empty; false is kept
    // for a gauge that is not there.
    if (!UsableCoefficient(c))
        return true;
    const int32_t component = column.Component;
    const bool differences = record.Header.ValueMode == 0;
    WalkReadings(
        period, HeldReadings(record.PointCount, record.Points),
        [&](int32_t i) -> std::optional<Sample> {
            const TiltObservationPoint& point = record.Points[size_t(i)];
            const bool ns = Present(point.TiltNS);
            const bool ew = Present(point.TiltEW);
            // A single direction needs only its own value, while the resultant needs both. A
            // reading with just the N-S value is therefore used for component 0 and skipped for
            // components 1 and 2.
            if ((component == 0 && !ns) || (component == 1 && !ew) || (component == 2 && !(ns && ew)))
                return std::nullopt;
            return Sample{point.Date, point.TiltNS, point.TiltEW, c, TiltDecimals(c)};
        },
        [component, differences](const Sample& now, const Sample* previous) {
            if (!previous)
                return 0.0;
            // Difference readings are the changes; cumulative ones give them
            // against the previous reading. Both are scaled by the coefficient.
            const double ns = differences ? now.a : now.a - previous->a;
            // For component 0 or 1 the other direction may hold MissingValue, which makes its
            // difference meaningless; the switch below leaves that one out.
            const double ew = differences ? now.b : now.b - previous->b;
            switch (component) {
            case 0: return now.coefficient * ns;
            case 1: return now.coefficient * ew;
            // The resultant is the length of the step since the previous reading, not the
            // difference of two lengths: changes of 3 and 4 with a coefficient of 2 give 2 * 5 =
            // 10.
            default: return now.coefficient * std::sqrt(ns * ns + ew * ew);
            }
        },
        cells);
    return true;
}

} // namespace

// Rounder coefficients need fewer decimals: 100 gives 1, 20 gives 2, 5 gives 3, 0.5 gives 4 and
// 0.25 gives 5.
int32_t InclinoDecimals(double c)
{
    if (Whole(c)) {
        // Zero has to be caught first, since 0 / 100 is whole as well and would give 1.
        if (c == 0)
            return 3;
        if (Whole(c / 100))
            return 1;
        return Whole(c / 10) ? 2 : 3;
    }
    return Whole(c * 10) ? 4 : 5;
}

// The steps of InclinoDecimals with one more at each end: 2000 gives 0, 300 gives 1, 20 gives 2, 7
// gives 3, 0.5 gives 4, 0.25 gives 5 and 0.125 gives 6. The larger divisor is tried first because
// a multiple of 1000 is also one of 100 and 10.
int32_t OtherDecimals(double c)
{
    if (Whole(c)) {
        if (c == 0)
            return 3;
        if (Whole(c / 1000))
            return 0;
        if (Whole(c / 100))
            return 1;
        return Whole(c / 10) ? 2 : 3;
    }
    if (Whole(c * 10))
        return 4;
    return Whole(c * 100) ? 5 : 6;
}

// Zero has no case of its own here and counts as whole: 0 and 3 give 0, 0.5 gives 1 and 0.25 gives
// 2.
int32_t DistDecimals(double c)
{
    if (Whole(c))
        return 0;
    return Whole(c * 10) ? 1 : 2;
}

int32_t TiltDecimals(double c)
{
    return Whole(c) ? 1 : 2;
}

bool FillColumnCells(const SoukanColumnRecord& column, const TablePeriod& period, ColumnCells& cells)
{
    // Done before the kind is looked at, so a column that returns false still has the period's
    // number of rows, all empty, and no text of the previous column.
    cells.Reset(period.RowCount);
    switch (column.Kind) {
    case SoukanWater: return AppendWaterColumn(column, period, cells);
    case SoukanInclino: return AppendInclinoColumn(column, period, cells);
    case SoukanDist: return AppendDistColumn(column, period, cells);
    case SoukanStratum: return AppendStratumColumn(column, period, cells);
    case SoukanTilt: return AppendTiltColumn(column, period, cells);
    case SoukanExpand: return AppendExpandColumn(column, period, cells);
    case SoukanOther: return AppendOtherColumn(column, period, cells);
    case SoukanWeather: return AppendWeatherColumn(column, period, cells);
    default: return false;
    }
}

} // namespace SoukanAllModule
