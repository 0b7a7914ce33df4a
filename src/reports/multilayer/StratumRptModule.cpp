#include "reports/multilayer/StratumRptModule.h"

#include "common/ColDate.h"
#include "common/TypeModule.h"
#include "files/GenbaRecord.h"
#include "instruments/inclinometer/calc/detail/StratumTraits.h"
#include "instruments/multilayer/StratumModule.h"
#include "print/PrintModule.h"

#include <algorithm>
#include <array>

namespace StratumRptModule {

namespace {

StratumSheetTable table;
// A preparation sizes the table without writing its values, which then read
// as missing: the sheet's walk writes each of them once, and any other step
// or reader has them filled first.
bool valuesPending = false;
// The base dates of the figure last taken by the figure path: a copy, so that
// nothing here outlives the figure.
ColDate figureBaseDates;

using DepthCalc::FiniteOr;
using DepthCalc::Present;
using View = StratumReader::View;

int32_t GaugeIndex()
{
    return StratumModule::FindStratumGauge(PrintModule::PrintItemName, true);
}

int32_t SurveysHeld(const StratumGaugeRecord& gauge)
{
    return int32_t(std::clamp<int64_t>(gauge.SurveyCount, 0, int64_t(gauge.Surveys.size())));
}

std::array<std::vector<double>*, 9> Columns(StratumSheetRow& row)
{
    return {&row.Difference,         &row.Cumulative, &row.BaseValue,       &row.Elongation,
            &row.IntervalElongation, &row.DepthAccumulation, &row.Depth, &row.StoredIncrement,
            &row.StoredCumulative};
}

void Size(int32_t index, bool figure)
{
    if (index < 0 || size_t(index) >= StratumModule::StratumRecords.size())
        return;
    const StratumGaugeRecord& gauge = StratumModule::StratumRecords[size_t(index)];
    // A reader's view of each survey gives the rows held, as the steps read them.
    StratumReader reader(index);
    const int32_t count = SurveysHeld(gauge);
    table.Rows.resize(size_t(count));
    table.Count = count;
    for (int32_t i = 0; i < count; ++i) {
        StratumSheetRow& row = table.Rows[size_t(i)];
        row.RowCount = reader.Rows(i);
        for (std::vector<double>* column : Columns(row))
            column->resize(size_t(row.RowCount), MissingValue);
        if (figure)
            row.Date = NoDate;
    }
    valuesPending = true;
}

void FillMissing(std::vector<double>& column)
{
    std::fill(column.begin(), column.end(), MissingValue);
}

// The values as the preparation left them, every one missing, for a step
// that writes only some of them.
void FillPending()
{
    if (!valuesPending)
        return;
    for (StratumSheetRow& row : table.Rows)
        for (std::vector<double>* column : Columns(row))
            FillMissing(*column);
    valuesPending = false;
}

// The surveys both the table and the gauge hold.
int32_t EntriesHeld(const StratumReader& reader)
{
    return std::min({table.Count, int32_t(table.Rows.size()), reader.SurveyCount()});
}

// The sheet measures every survey against its one base survey.
std::vector<int32_t> SheetBases(int32_t count)
{
    return std::vector<int32_t>(size_t(std::max(count, 0)), table.BaseIndex);
}

// The figure's base of every survey: the first survey on or after its first
// base date (survey 0 without base dates; -1 when none lies on or after it),
// then from each later survey whose date is a base date on, that survey.
std::vector<int32_t> FigureBases(int32_t index, int32_t count)
{
    std::vector<int32_t> bases(size_t(std::max(count, 0)), -1);
    if (count <= 0)
        return bases;
    const StratumGaugeRecord& gauge = StratumModule::StratumRecords[size_t(index)];
    int32_t current =
        figureBaseDates.count() > 0 ? StratumModule::FindNearestSurvey(index, figureBaseDates.Get1stDate(), false) : 0;
    bases[0] = current;
    for (int32_t i = 1; i < count; ++i) {
        const double date = gauge.Surveys[size_t(i)].SurveyDate;
        if (figureBaseDates.SearchDate(date) == 1)
            current = StratumModule::FindNearestSurvey(index, date, false);
        bases[size_t(i)] = current;
    }
    return bases;
}

// The row of the latest survey before `survey` holding the depth, in
// `previous`; -1 when none does. A row at the same place as in the survey
// before is its first match there, as the reader aligned them.
// `before` is the view of the survey before, when the caller holds it.
int32_t PreviousRow(StratumReader& reader, int32_t survey, int32_t row, double depth, int32_t& previous,
                    const StratumReader::View* before = nullptr)
{
    previous = -1;
    if (!Present(depth) || survey <= 0)
        return -1;
    if ((before ? *before : reader.ViewOf(survey - 1)).AtPosition(depth, row)) {
        previous = survey - 1;
        return row;
    }
    for (int32_t n = std::min(survey - 1, reader.SurveyCount() - 1); n >= 0; --n) {
        if (const int32_t k = reader.FindRow(n, depth, row); k >= 0) {
            previous = n;
            return k;
        }
    }
    return -1;
}

// The survey the look-back from `survey` stops at, as the reader bounds it.
int32_t LookBackFloor(int32_t floor, int32_t survey)
{
    return floor < 0 || floor > survey ? 0 : floor;
}

// `floors[i]`: how far back the use-previous option looks from survey i.
void Cumulative(StratumReader& reader, const std::vector<int32_t>& floors)
{
    const bool increments = DepthCalc::StratumHoldsIncrements(reader);
    const bool usePrevious = reader.Record()->UseFollow;
    const int32_t count = std::min(EntriesHeld(reader), int32_t(floors.size()));
    for (int32_t i = 0; i < count; ++i) {
        StratumSheetRow& d = table.Rows[size_t(i)];
        const auto& view = reader.ViewOf(i);
        const int32_t rows = std::min(d.RowCount, view.Rows());
        std::vector<double>& own = increments ? d.Difference : d.Cumulative;
        std::vector<double>& stored = increments ? d.StoredIncrement : d.StoredCumulative;
        // The survey before answers the look-back of a depth it holds in the same
        // first row, when both look back to the same survey: its own result is
        // then the nearest reading (of a gauge storing differences, whether one
        // exists), so that the chain costs one step per row.
        const int32_t floor = LookBackFloor(floors[size_t(i)], i);
        const bool chained = usePrevious && i > 0 && i - 1 >= floor && LookBackFloor(floors[size_t(i - 1)], i - 1) == floor;
        const StratumReader::View* before = chained ? &reader.ViewOf(i - 1) : nullptr;
        const std::vector<double>* carried =
            chained ? &(increments ? table.Rows[size_t(i - 1)].Difference : table.Rows[size_t(i - 1)].Cumulative) : nullptr;
        for (int32_t r = 0; r < rows; ++r) {
            const double depth = view.DepthAt(r);
            const double value = view.Cell(r, 0);
            d.Depth[size_t(r)] = depth;
            stored[size_t(r)] = value;
            // A present reading in the first row of its depth is what the look-back answers.
            const bool first = view.AtPosition(depth, r);
            const bool lookBack = usePrevious && Present(depth) && !(Present(value) && first);
            if (!lookBack)
                own[size_t(r)] = value;
            else if (first && before && before->AtPosition(depth, r) && size_t(r) < carried->size()) {
                const double earlier = (*carried)[size_t(r)];
                own[size_t(r)] = !increments ? earlier : Present(earlier) ? 0.0 : MissingValue;
            } else
                own[size_t(r)] = DepthCalc::StratumValueOrPrevious(reader, i, floors[size_t(i)], depth, r);
        }
    }
    for (int32_t i = 0; i < count; ++i) {
        StratumSheetRow& d = table.Rows[size_t(i)];
        const StratumReader::View* before = i > 0 ? &reader.ViewOf(i - 1) : nullptr;
        for (int32_t r = 0; r < d.RowCount; ++r) {
            double& cumulative = d.Cumulative[size_t(r)];
            double& difference = d.Difference[size_t(r)];
            // A depth the survey before holds in place needs no look-up.
            const double depth = d.Depth[size_t(r)];
            int32_t p = i - 1;
            const int32_t q = before && Present(depth) && before->AtPosition(depth, r)
                                  ? r
                                  : PreviousRow(reader, i, r, depth, p, before);
            const StratumSheetRow* before = p >= 0 ? &table.Rows[size_t(p)] : nullptr;
            if (!before || q >= before->RowCount) {
                // The depth starts here.
                if (increments)
                    cumulative = difference;
                else
                    difference = cumulative;
                continue;
            }
            const double last = before->Cumulative[size_t(q)];
            if (increments)
                cumulative = Present(last) && Present(difference) ? FiniteOr(last + difference) : MissingValue;
            else if (Present(last) && Present(cumulative))
                difference = FiniteOr(cumulative - last);
            else
                difference = MissingValue;
        }
    }
}

void BaseValues(StratumReader& reader, const std::vector<int32_t>& bases)
{
    const int32_t count = std::min(EntriesHeld(reader), int32_t(bases.size()));
    for (int32_t i = 0; i < count; ++i) {
        const int32_t b = bases[size_t(i)];
        if (b < 0 || b >= count)
            continue;
        const StratumSheetRow& base = table.Rows[size_t(b)];
        const StratumReader::View& rowsOfBase = reader.ViewOf(b);
        StratumSheetRow& d = table.Rows[size_t(i)];
        for (int32_t j = 0; j < d.RowCount; ++j) {
            const double depth = d.Depth[size_t(j)];
            const int32_t k = rowsOfBase.AtPosition(depth, j) ? j : reader.FindRow(b, depth, j);
            if (k >= 0 && k < base.RowCount)
                d.BaseValue[size_t(j)] = base.Cumulative[size_t(k)];
        }
    }
}

// The elongation, interval elongation and depth accumulation of one survey in
// one walk from the deepest row up: each row's three values depend on the row
// and the rows below only, as the three steps compute them one after another.
void MeasureFromBottom(StratumSheetRow& d)
{
    bool deepestInterval = true, deepestSum = true;
    double belowElongation = MissingValue, belowSum = MissingValue;
    for (int32_t r = d.RowCount - 1; r >= 0; --r) {
        const double c = d.Cumulative[size_t(r)], b = d.BaseValue[size_t(r)];
        const double e = Present(c) && Present(b) ? FiniteOr(c - b) : MissingValue;
        d.Elongation[size_t(r)] = e;
        if (!Present(d.Depth[size_t(r)]))
            continue;
        if (Present(e)) {
            d.IntervalElongation[size_t(r)] = deepestInterval ? 0.0 : FiniteOr(belowElongation - e);
            deepestInterval = false;
            belowElongation = e;
        }
        const double interval = d.IntervalElongation[size_t(r)];
        if (!Present(interval))
            continue;
        double& out = d.DepthAccumulation[size_t(r)];
        out = deepestSum ? 0.0 : (Present(belowSum) ? FiniteOr(belowSum + interval) : MissingValue);
        deepestSum = false;
        belowSum = out;
    }
}

// How many leading rows of a survey the reader answers by their place: the
// rows it aligned with its reference survey, always a leading run, so that
// a search finds where it ends.
int32_t InPlaceRows(const View& v)
{
    const double* const depths = v.Depths();
    int32_t lo = 0, hi = v.Rows();
    while (lo < hi) {
        const int32_t mid = lo + (hi - lo) / 2;
        if (v.AtPosition(depths[mid], mid))
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo;
}

// The leading rows of the first `rows` that have a depth.
int32_t HeldRows(const View& v, int32_t rows)
{
    const double* const depths = v.Depths();
    int32_t r = 0;
    while (r < rows && Present(depths[r]))
        ++r;
    return r;
}

// The readings carried forward on a walk from the look-back's floor (the
// use-previous option): per row the latest present reading since the floor,
// for the leading rows that every survey walked since held in place. There a
// missing reading is the carried one, which the look-back through the
// earlier surveys would find; any other row looks back.
class CarriedRows {
public:
    // The walk reaches the floor survey: no survey before it counts.
    void Restart()
    {
        std::fill(latest_.begin(), latest_.end(), MissingValue);
        kept_ = INT32_MAX;
    }
    // The floor lies before the survey, but the walk did not start there: no
    // row is carried.
    void BreakAll() { kept_ = 0; }
    // The leading rows every survey walked since the floor held in place.
    int32_t Kept() const { return kept_; }
    double* Latest(int32_t rows)
    {
        if (size_t(rows) > latest_.size())
            latest_.resize(size_t(rows), MissingValue);
        return latest_.data();
    }
    // The survey walked held its first `inPlace` rows in place.
    void Walked(int32_t inPlace) { kept_ = std::min(kept_, inPlace); }

private:
    std::vector<double> latest_;
    int32_t kept_ = INT32_MAX;
};

// The cumulative value of the latest survey before `survey` at the row's
// depth; `starts` when no earlier survey holds the depth.
[[gnu::noinline]] double EarlierCumulative(StratumReader& reader, int32_t survey, int32_t row, double depth,
                                           const View* before, bool& starts)
{
    int32_t p = -1;
    const int32_t q = PreviousRow(reader, survey, row, depth, p, before);
    starts = p < 0 || q >= table.Rows[size_t(p)].RowCount;
    return starts ? MissingValue : table.Rows[size_t(p)].Cumulative[size_t(q)];
}

[[gnu::noinline]] double LookedBack(StratumReader& reader, int32_t survey, int32_t floor, double depth, int32_t row)
{
    return DepthCalc::StratumValueOrPrevious(reader, survey, floor, depth, row);
}

// A carried reading as the gauge's own value: a gauge storing differences
// counts a missing one as no movement where an earlier survey read the layer.
template <bool Increments>
[[gnu::always_inline]] inline double CarriedValue(double value, double latest)
{
    if constexpr (Increments)
        return Present(value) ? value : Present(latest) ? 0.0 : MissingValue;
    else
        return latest;
}

// The other value of a row from the cumulative value of the same depth in
// the latest earlier survey.
template <bool Increments>
[[gnu::always_inline]] inline double OtherValue(double own, double earlier)
{
    if (!Present(earlier) || !Present(own))
        return MissingValue;
    return FiniteOr(Increments ? earlier + own : own - earlier);
}

// The elongation, interval elongation and depth accumulation of a survey's
// rows, met from the deepest up. Only the deepest row with an elongation has
// no elongation below it: its interval is 0.
class FromBottom {
public:
    [[gnu::always_inline]] void Row(double cumulative, double base, bool held, double& elongation, double& interval,
                                    double& sum)
    {
        const double e = Present(cumulative) && Present(base) ? FiniteOr(cumulative - base) : MissingValue;
        double step = MissingValue, total = MissingValue;
        if (held) {
            if (Present(e)) {
                step = Present(belowElongation_) ? FiniteOr(belowElongation_ - e) : 0.0;
                belowElongation_ = e;
            }
            if (Present(step)) {
                total = deepestSum_ ? 0.0 : Present(belowSum_) ? FiniteOr(belowSum_ + step) : MissingValue;
                deepestSum_ = false;
                belowSum_ = total;
            }
        }
        elongation = e;
        interval = step;
        sum = total;
    }

private:
    bool deepestSum_ = true;
    double belowElongation_ = MissingValue, belowSum_ = MissingValue;
};

// Survey i against survey b (none when out of range), from the deepest row
// up, every row written: the base value (the base's row at the same depth,
// answered by its place in the leading `inPlace` rows both hold in place,
// else by the reader), the elongation, the interval elongation and the depth
// accumulation.
void MeasureAgainst(StratumReader& reader, int32_t i, int32_t b, int32_t count, int32_t inPlace)
{
    StratumSheetRow& d = table.Rows[size_t(i)];
    if (b < 0 || b >= count) {
        for (std::vector<double>* column : {&d.BaseValue, &d.Elongation, &d.IntervalElongation, &d.DepthAccumulation})
            FillMissing(*column);
        return;
    }
    const StratumSheetRow& base = table.Rows[size_t(b)];
    const View& rowsOfBase = reader.ViewOf(b);
    const double* const baseCumulative = base.Cumulative.data();
    const double* const cumulative = d.Cumulative.data();
    const double* const depths = d.Depth.data();
    double* const baseValue = d.BaseValue.data();
    double* const elongation = d.Elongation.data();
    double* const interval = d.IntervalElongation.data();
    double* const accumulation = d.DepthAccumulation.data();
    const int32_t fast = std::min(inPlace, d.RowCount);
    FromBottom measure;
    for (int32_t r = d.RowCount - 1; r >= fast; --r) {
        const double depth = depths[r];
        const int32_t k = rowsOfBase.AtPosition(depth, r) ? r : reader.FindRow(b, depth, r);
        const double bv = k >= 0 && k < base.RowCount ? baseCumulative[k] : MissingValue;
        baseValue[r] = bv;
        measure.Row(cumulative[r], bv, Present(depth), elongation[r], interval[r], accumulation[r]);
    }
    for (int32_t r = fast - 1; r >= 0; --r) {
        const double bv = baseCumulative[r];
        baseValue[r] = bv;
        measure.Row(cumulative[r], bv, Present(depths[r]), elongation[r], interval[r], accumulation[r]);
    }
}

// Survey i, every row written, from the deepest up: its depths, stored
// readings and the gauge's own values (with the use-previous option, a
// missing reading taken back no further than `floor`), the other value from
// the row of the latest earlier survey at the same depth and, when
// `Measured`, everything against base b, an earlier survey. The leading
// `fast` rows, which have depths and which this survey, the one before, the
// base and every survey since the floor hold in place, need no look-up; any
// other row asks the reader.
template <bool Increments, bool UsePrevious, bool Measured>
void WalkSurvey(StratumReader& reader, int32_t i, int32_t b, int32_t floor, int32_t fast, int32_t kept,
                CarriedRows& carried)
{
    const View& v = reader.ViewOf(i);
    StratumSheetRow& d = table.Rows[size_t(i)];
    const int32_t rows = d.RowCount;
    const double* const depths = v.Depths();
    double* const own = (Increments ? d.Difference : d.Cumulative).data();
    double* const other = (Increments ? d.Cumulative : d.Difference).data();
    double* const stored = (Increments ? d.StoredIncrement : d.StoredCumulative).data();
    double* const depthOut = d.Depth.data();
    FillMissing(Increments ? d.StoredCumulative : d.StoredIncrement);
    const View* const before = i > 0 ? &reader.ViewOf(i - 1) : nullptr;
    const double* const last = i > 0 ? table.Rows[size_t(i - 1)].Cumulative.data() : nullptr;
    double* const latest = UsePrevious ? carried.Latest(rows) : nullptr;
    const StratumSheetRow* const base = Measured ? &table.Rows[size_t(b)] : nullptr;
    const View* const rowsOfBase = Measured ? &reader.ViewOf(b) : nullptr;
    const double* const baseCumulative = Measured ? base->Cumulative.data() : nullptr;
    double* const baseValue = d.BaseValue.data();
    double* const elongation = d.Elongation.data();
    double* const interval = d.IntervalElongation.data();
    double* const accumulation = d.DepthAccumulation.data();
    FromBottom measure;

    for (int32_t r = rows - 1; r >= fast; --r) {
        const double depth = depths[r];
        const double value = v.Cells(r)[0];
        const bool held = Present(depth);
        double o = value;
        if constexpr (UsePrevious) {
            const bool aligned = held && v.AtPosition(depth, r);
            if (aligned && r < kept) {
                latest[r] = Present(value) ? value : latest[r];
                o = CarriedValue<Increments>(value, latest[r]);
            } else if (held && !(aligned && Present(value))) {
                // A present reading in the first row of its depth is what the look-back answers.
                o = LookedBack(reader, i, floor, depth, r);
            }
        }
        depthOut[r] = depth;
        stored[r] = value;
        own[r] = o;
        bool starts = false;
        const double earlier = before && held && before->AtPosition(depth, r)
                                   ? last[r]
                                   : EarlierCumulative(reader, i, r, depth, before, starts);
        const double made = starts ? o : OtherValue<Increments>(o, earlier);
        other[r] = made;
        if constexpr (Measured) {
            const int32_t k = rowsOfBase->AtPosition(depth, r) ? r : reader.FindRow(b, depth, r);
            const double bv = k >= 0 && k < base->RowCount ? baseCumulative[k] : MissingValue;
            baseValue[r] = bv;
            measure.Row(Increments ? made : o, bv, held, elongation[r], interval[r], accumulation[r]);
        }
    }
    for (int32_t r = fast - 1; r >= 0; --r) {
        const double value = v.Cells(r)[0];
        double o = value;
        if constexpr (UsePrevious) {
            const double carriedValue = Present(value) ? value : latest[r];
            latest[r] = carriedValue;
            o = CarriedValue<Increments>(value, carriedValue);
        }
        depthOut[r] = depths[r];
        stored[r] = value;
        own[r] = o;
        const double made = OtherValue<Increments>(o, last[r]);
        other[r] = made;
        if constexpr (Measured) {
            const double bv = baseCumulative[r];
            baseValue[r] = bv;
            measure.Row(Increments ? made : o, bv, true, elongation[r], interval[r], accumulation[r]);
        }
    }
}

// Whether the table is as its preparation sized it for the reader's gauge:
// every survey and every row of it in place.
bool WalkFits(const StratumReader& reader, const std::vector<int32_t>& bases)
{
    const int32_t count = table.Count;
    if (count != int32_t(table.Rows.size()) || count != reader.SurveyCount() || count != int32_t(bases.size()))
        return false;
    for (int32_t i = 0; i < count; ++i)
        if (table.Rows[size_t(i)].RowCount != reader.Rows(i))
            return false;
    return true;
}

// Every step, one survey at a time, so that a survey's rows stay in the cache
// through all of them: the same values as the steps one after the other, each
// written once. A survey is measured as soon as the walk has passed its base.
template <bool Increments, bool UsePrevious>
void Walk(StratumReader& reader, int32_t reference, const std::vector<int32_t>& bases)
{
    const int32_t count = int32_t(bases.size());
    std::vector<int32_t> inPlace(static_cast<size_t>(count));
    for (int32_t k = 0; k < count; ++k)
        inPlace[size_t(k)] = InPlaceRows(reader.ViewOf(k));
    // The rows in place are those of the reference survey: where it lacks a
    // depth, every survey holding it in place does.
    const int32_t withDepths =
        reference >= 0 && reference < count ? HeldRows(reader.ViewOf(reference), inPlace[size_t(reference)]) : 0;
    const auto measure = [&](int32_t k) {
        const int32_t b = bases[size_t(k)];
        const bool based = b >= 0 && b < count;
        MeasureAgainst(reader, k, b, count, based ? std::min(inPlace[size_t(k)], inPlace[size_t(b)]) : 0);
    };
    CarriedRows carried;
    // The surveys whose base lies ahead, and the first of their bases.
    std::vector<int32_t> waiting;
    int32_t due = INT32_MAX;
    int32_t lastFloor = -1;
    for (int32_t i = 0; i < count; ++i) {
        const int32_t b = bases[size_t(i)];
        if constexpr (UsePrevious) {
            const int32_t floor = LookBackFloor(b, i);
            if (i == 0 || floor != lastFloor) {
                if (floor == i)
                    carried.Restart();
                else
                    carried.BreakAll();
            }
            lastFloor = floor;
        }
        const int32_t kept = UsePrevious ? std::min(carried.Kept(), inPlace[size_t(i)]) : 0;
        int32_t fast = i > 0 ? std::min({inPlace[size_t(i)], inPlace[size_t(i - 1)], withDepths}) : 0;
        if constexpr (UsePrevious)
            fast = std::min(fast, kept);
        const bool based = b >= 0 && b < count;
        if (based && b < i) {
            WalkSurvey<Increments, UsePrevious, true>(reader, i, b, b, std::min(fast, inPlace[size_t(b)]), kept, carried);
        } else {
            WalkSurvey<Increments, UsePrevious, false>(reader, i, b, b, fast, kept, carried);
            if (based && b > i) {
                waiting.push_back(i);
                due = std::min(due, b);
            } else {
                measure(i);
            }
        }
        if constexpr (UsePrevious)
            carried.Walked(inPlace[size_t(i)]);
        if (i < due)
            continue;
        due = INT32_MAX;
        std::erase_if(waiting, [&](int32_t k) {
            if (bases[size_t(k)] > i) {
                due = std::min(due, bases[size_t(k)]);
                return false;
            }
            measure(k);
            return true;
        });
    }
}

// Each value mode and option is walked by code made for it.
void WalkAll(StratumReader& reader, int32_t reference, const std::vector<int32_t>& bases)
{
    static constexpr void (*byKind[])(StratumReader&, int32_t, const std::vector<int32_t>&) = {
        &Walk<false, false>, &Walk<true, false>, &Walk<false, true>, &Walk<true, true>};
    const bool increments = DepthCalc::StratumHoldsIncrements(reader);
    byKind[size_t(increments) | size_t(reader.Record()->UseFollow) << 1](reader, reference, bases);
}

template <class Step>
void WithReader(int32_t index, int32_t reference, Step step)
{
    if (index < 0)
        return;
    StratumReader reader(index);
    if (!reader.Record())
        return;
    reader.IndexAll(reference);
    step(reader);
}

int32_t Entries()
{
    return std::min(table.Count, int32_t(table.Rows.size()));
}

// The figure path's base of every survey, or the sheet's.
std::vector<int32_t> BasesOf(bool forFigure, int32_t index, int32_t count)
{
    return forFigure ? FigureBases(index, count) : SheetBases(count);
}

void ComputeAll(int32_t index, bool forFigure)
{
    const std::vector<int32_t> bases = BasesOf(forFigure, index, Entries());
    const int32_t reference = bases.empty() ? -1 : bases.front();
    bool walked = false;
    // One reader for both look-up steps, so that each survey's depth index is built once.
    WithReader(index, reference, [&](StratumReader& reader) {
        if (valuesPending && WalkFits(reader, bases)) {
            valuesPending = false;
            WalkAll(reader, reference, bases);
            walked = true;
            return;
        }
        FillPending();
        Cumulative(reader, bases);
        BaseValues(reader, bases);
    });
    if (walked)
        return;
    FillPending();
    for (int32_t i = 0; i < Entries(); ++i)
        MeasureFromBottom(table.Rows[size_t(i)]);
}

QString DateText(double date)
{
    return TypeModule::FormatDateOrBlank(date, NoDate, OpenGenba.DateFormat);
}

} // namespace

const StratumSheetTable& SheetTable()
{
    FillPending();
    return table;
}

void PrepareCalcSheet()
{
    Size(GaugeIndex(), false);
}

void PrepareFigureSheet(int32_t index)
{
    Size(index, true);
}

void SetDateSelected(int16_t flag, int32_t index)
{
    if (index >= 0 && size_t(index) < table.Rows.size())
        table.Rows[size_t(index)].Selected = flag;
}

void SetBaseDateIndex(int32_t index)
{
    table.BaseIndex = index;
}

void ClearCalcSheet()
{
    table.Rows.clear();
    table.Rows.shrink_to_fit();
    table.Count = 0;
    valuesPending = false;
}

void CalcSheet()
{
    const int32_t index = GaugeIndex();
    if (index >= 0)
        ComputeAll(index, false);
}

void CalcCumulativeValues(bool forFigure)
{
    FillPending();
    const int32_t index = GaugeIndex();
    const std::vector<int32_t> bases = BasesOf(forFigure, index, index < 0 ? 0 : Entries());
    WithReader(index, -1, [&](StratumReader& reader) { Cumulative(reader, bases); });
}

void CalcBaseValues(bool forFigure)
{
    FillPending();
    const int32_t index = GaugeIndex();
    const std::vector<int32_t> bases = BasesOf(forFigure, index, index < 0 ? 0 : Entries());
    WithReader(index, -1, [&](StratumReader& reader) { BaseValues(reader, bases); });
}

void CalcElongation()
{
    FillPending();
    for (int32_t i = 0; i < Entries(); ++i) {
        StratumSheetRow& d = table.Rows[size_t(i)];
        for (int32_t r = 0; r < d.RowCount; ++r) {
            const double c = d.Cumulative[size_t(r)], b = d.BaseValue[size_t(r)];
            d.Elongation[size_t(r)] = Present(c) && Present(b) ? FiniteOr(c - b) : MissingValue;
        }
    }
}

void CalcIntervalElongation()
{
    FillPending();
    for (int32_t i = 0; i < Entries(); ++i) {
        StratumSheetRow& d = table.Rows[size_t(i)];
        bool deepest = true;
        double below = MissingValue;
        for (int32_t r = d.RowCount - 1; r >= 0; --r) {
            const double e = d.Elongation[size_t(r)];
            if (!Present(e) || !Present(d.Depth[size_t(r)]))
                continue;
            d.IntervalElongation[size_t(r)] = deepest ? 0.0 : FiniteOr(below - e);
            deepest = false;
            below = e;
        }
    }
}

void CalcDepthAccumulation()
{
    FillPending();
    for (int32_t i = 0; i < Entries(); ++i) {
        StratumSheetRow& d = table.Rows[size_t(i)];
        bool deepest = true;
        double below = MissingValue;
        for (int32_t r = d.RowCount - 1; r >= 0; --r) {
            const double e = d.IntervalElongation[size_t(r)];
            if (!Present(e) || !Present(d.Depth[size_t(r)]))
                continue;
            double& out = d.DepthAccumulation[size_t(r)];
            out = deepest ? 0.0 : (Present(below) ? FiniteOr(below + e) : MissingValue);
            deepest = false;
            below = out;
        }
    }
}

void FindPreviousDepthRow(double depth, int32_t survey, int32_t& previousSurvey, int32_t& previousRow)
{
    previousSurvey = -1;
    previousRow = -1;
    const int32_t index = GaugeIndex();
    if (index < 0)
        return;
    StratumReader reader(index);
    previousRow = PreviousRow(reader, survey, -1, depth, previousSurvey);
}

FigureSheetResult CalcSheetForFigure(int32_t index, const StratumFigureDates& figure, StratumSheetTable& copy,
                                     DepthProfileExport& profile)
{
    if (index < 0 || size_t(index) + 1 > StratumModule::StratumRecords.size())
        return {false, QStringLiteral("多層移動量計が見つかりません。")};
    const QString name = StratumModule::StratumRecords[size_t(index)].Header.Name;
    if (StratumModule::FindStratumGauge(name, true) != index)
        return {false, QStringLiteral("多層移動量計 %1 のデータを読み込めません。").arg(name)};
    const StratumGaugeRecord& gauge = StratumModule::StratumRecords[size_t(index)];
    const int32_t count = SurveysHeld(gauge);
    if (count <= 0)
        return {false, QStringLiteral("多層移動量計 %1 に観測データがありません。").arg(name)};
    // An undrawn date must name a survey: the export counts the dates it leaves out.
    for (int32_t k = 1; k <= figure.undrawnDates.count(); ++k) {
        const double date = figure.undrawnDates.Item(k);
        if (StratumModule::FindSurveyAtDate(date, index) < 0)
            return {false, QStringLiteral("多層移動量計 %1 に描画しない観測日 %2 の観測データがありません。")
                               .arg(name, DateText(date))};
    }

    figureBaseDates = figure.baseDates.Copy();
    PrintModule::PrintItemName = name;
    PrepareFigureSheet(index);
    for (int32_t i = 0; i < Entries(); ++i)
        table.Rows[size_t(i)].Date = gauge.Surveys[size_t(i)].SurveyDate;
    ComputeAll(index, true);
    FillPending();

    copy = table;
    profile.Name = name;
    profile.Dates.clear();
    for (int32_t i = 0; i < Entries(); ++i) {
        const StratumSheetRow& d = table.Rows[size_t(i)];
        if (figure.undrawnDates.SearchDate(d.Date) == 1)
            continue;
        DepthProfileDate& out = profile.Dates.emplace_back();
        out.Date = d.Date;
        out.IsBaseDate = figureBaseDates.SearchDate(d.Date) == 1 ? -1 : 0;
        out.RowCount = d.RowCount;
        out.Rows.resize(size_t(d.RowCount));
        for (int32_t r = 0; r < d.RowCount; ++r)
            out.Rows[size_t(r)] = {d.Depth[size_t(r)], d.DepthAccumulation[size_t(r)], MissingValue};
    }
    profile.Count = int32_t(profile.Dates.size());
    return {true, {}};
}

} // namespace StratumRptModule
