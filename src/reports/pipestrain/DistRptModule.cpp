#include "reports/pipestrain/DistRptModule.h"

#include "common/ColDate.h"
#include "common/TypeModule.h"
#include "files/GenbaRecord.h"
#include "instruments/inclinometer/calc/detail/DistTraits.h"
#include "instruments/pipestrain/DistModule.h"
#include "instruments/pipestrain/figure/CFigDist.h"
#include "print/PrintModule.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <span>
#include <utility>

namespace DistRptModule {

namespace {

DistSheetTable table;
// PrepareCalcSheet sizes the table without writing its values, which then
// read as missing: the sheet's walk writes each of them once, and any other
// step or reader has them filled first.
bool valuesPending = false;
// The base dates of the figure last taken by the figure path: a copy, so that
// nothing here outlives the figure.
ColDate figureBaseDates;

using DepthCalc::Present;
using View = DistReader::View;

int32_t GaugeIndex()
{
    return DistModule::FindDistGauge(PrintModule::PrintItemName, true);
}

int32_t SurveysHeld(const DistGaugeRecord& gauge)
{
    return int32_t(std::clamp<int64_t>(gauge.SurveyCount, 0, int64_t(gauge.Surveys.size())));
}

// The rows of a survey that every row array holds.
int32_t RowsHeld(const DistSurvey& survey)
{
    const size_t held = std::min({survey.Depth.size(), survey.XN.size(), survey.XR.size(), survey.YN.size(), survey.YR.size()});
    return std::clamp<int32_t>(survey.RowCount, 0, int32_t(std::min<size_t>(held, INT16_MAX)));
}

using Column = std::vector<double> DistSheetDate::*;
constexpr Column AllColumns[] = {
    &DistSheetDate::StrainX,     &DistSheetDate::StrainY,     &DistSheetDate::BaseStrainX, &DistSheetDate::BaseStrainY,
    &DistSheetDate::ChangeX,     &DistSheetDate::ChangeY,     &DistSheetDate::CumulativeX, &DistSheetDate::CumulativeY,
    &DistSheetDate::ChangeDiffX, &DistSheetDate::ChangeDiffY, &DistSheetDate::ReadingXN,   &DistSheetDate::ReadingXR,
    &DistSheetDate::ReadingYN,   &DistSheetDate::ReadingYR,   &DistSheetDate::Depth};
constexpr Column BaseColumns[] = {&DistSheetDate::BaseStrainX, &DistSheetDate::BaseStrainY};
constexpr Column SumColumns[] = {&DistSheetDate::CumulativeX, &DistSheetDate::CumulativeY};
constexpr Column DifferenceColumns[] = {&DistSheetDate::ChangeDiffX, &DistSheetDate::ChangeDiffY};
constexpr Column ComparedColumns[] = {&DistSheetDate::ChangeX,     &DistSheetDate::ChangeY,
                                      &DistSheetDate::CumulativeX, &DistSheetDate::CumulativeY,
                                      &DistSheetDate::ChangeDiffX, &DistSheetDate::ChangeDiffY};

void FillMissing(DistSheetDate& d, std::span<const Column> columns)
{
    for (const Column c : columns)
        std::fill((d.*c).begin(), (d.*c).end(), MissingValue);
}

// The values as PrepareCalcSheet left them, every one missing, for a step
// that writes only some of them.
void FillPending()
{
    if (!valuesPending)
        return;
    for (DistSheetDate& d : table.Dates)
        FillMissing(d, AllColumns);
    valuesPending = false;
}

// The entries both the table and the gauge hold: never past either.
int32_t EntriesHeld(const DistReader& reader)
{
    return std::min({table.DateCount, int32_t(table.Dates.size()), reader.SurveyCount()});
}

// `a` where `which` holds, else `b`: a choice between two values the compiler
// may make without a jump, where half the readings are gaps at random places.
[[gnu::always_inline]] inline double Select(bool which, double a, double b)
{
    return which ? a : b;
}

// Half away from zero to a whole number, MissingValue unless `present`. A
// strain is mostly whole or a half already (whole readings, coefficient 1):
// a whole one stays, a half one moves a half away from zero, both exactly as
// TypeModule::RoundHalfUp gives them (never a negative zero); any other
// value goes to it.
[[gnu::always_inline]] inline double WholeOrMissing(bool present, double v)
{
    const double a = Select(present, v, 0.0);
    // Within ±2^53 the integer conversion is exact (and inlined, unlike trunc);
    // from 2^52 on every double is whole, so a half lies below it.
    constexpr double Exact = 9007199254740992.0;
    if (!(std::fabs(a) < Exact)) [[unlikely]]
        return TypeModule::RoundHalfUp(a, 0);
    const double f = a - double(int64_t(a));
    if (f != 0.0 && std::fabs(f) != 0.5) [[unlikely]]
        return TypeModule::RoundHalfUp(a, 0);
    // a + f is a itself or a moved by a half away from zero; + 0.0 turns -0 into 0.
    return Select(present, (a + f) + 0.0, MissingValue);
}

// The strain of the own-readings variant: (N − R) ÷ 2 × c, snapped below
// 1E-8, then whole.
[[gnu::always_inline]] inline double OwnStrain(double n, double r, double c)
{
    const double v = (n - r) / 2 * c;
    const bool present = Present(n) & Present(r) & Present(c) & std::isfinite(v);
    return WholeOrMissing(present, TypeModule::ZeroIfBelow(v, DepthCalc::SnapThreshold));
}

// c × (N − R) ÷ 2 rounded half away from zero to a whole number; missing
// when a factor is missing or the product leaves the double range.
[[gnu::always_inline]] inline double CarriedStrain(double n, double r, double c)
{
    const double v = c * (n - r) / 2;
    return WholeOrMissing(Present(n) & Present(r) & Present(c) & std::isfinite(v), v);
}

// The survey range of the print header, within the table.
std::pair<int32_t, int32_t> Range()
{
    return {std::max(PrintModule::SheetPrintHeader.StartIndex, 0),
            std::min(PrintModule::SheetPrintHeader.EndIndex, std::min(table.DateCount, int32_t(table.Dates.size())) - 1)};
}

// The difference of two stored values, missing when one is missing or the
// result is no finite number.
[[gnu::always_inline]] inline double Difference(double a, double b)
{
    const double v = a - b;
    return Select(Present(a) & Present(b) & std::isfinite(v), v, MissingValue);
}

// The base survey of each survey: the sheet's one base, or the figure's walk
// over its base dates; -1 for none.
using BaseOf = std::function<int32_t(int32_t survey)>;

int32_t SheetBase(int32_t)
{
    return table.BaseIndex;
}

// Calls step(reader) with a reader of the selected gauge, if it is found,
// every survey's depth index at hand: the steps visit them all.
template <class Step>
void WithReader(Step step)
{
    const int32_t index = GaugeIndex();
    if (index < 0)
        return;
    DistReader reader(index);
    reader.IndexAll(table.BaseIndex);
    step(reader);
}

using Cells = std::array<double, 4>;

// The readings carried forward on a walk over the surveys in order: per row
// position the latest present reading of each column since the walk
// (re)started, kept while every survey walked held the row's depth at that
// position as its first match (aligned with the base survey, see
// DepthRowIndex::AlignedRows). There a missing reading is the carried one,
// which the look-back through the earlier surveys would find; any other row
// looks back.
class CarriedRows {
public:
    void Restart()
    {
        latest_.clear();
        chained_.clear();
        walked_ = 0;
    }
    // Before a survey of `rows` rows: a row the walked surveys did not all
    // hold starts its chain only with the first survey.
    void Begin(int32_t rows)
    {
        if (size_t(rows) > chained_.size()) {
            chained_.resize(size_t(rows), walked_ == 0 ? 1 : 0);
            latest_.resize(size_t(rows), Cells{MissingValue, MissingValue, MissingValue, MissingValue});
        }
    }
    // The readings row j (below Begin's rows) computes with: its own, with
    // each missing one the carried one along an unbroken chain, else what
    // `lookBack` finds. `aligned`: the survey holds the row's depth in place.
    template <class LookBack>
    Cells Take(int32_t j, bool aligned, const Cells& own, LookBack lookBack)
    {
        Cells& latest = latest_[size_t(j)];
        uint8_t& chained = chained_[size_t(j)];
        // On the first survey every latest reading is still missing: the
        // update leaves them the row's own.
        const bool kept = walked_ == 0 || (aligned && chained != 0);
        const Cells r = kept ? Cells{} : lookBack();
        for (size_t c = 0; c < own.size(); ++c)
            latest[c] = Select(Present(own[c]), own[c], latest[c]);
        chained = chained & uint8_t(aligned);
        return kept ? latest : r;
    }
    // Whether row j of the survey being walked, held in place, computes with
    // its latest readings as they stand (see Take).
    bool Kept(int32_t j) const { return walked_ == 0 || chained_[size_t(j)] != 0; }
    // The latest readings of such a row, which it updates in place of Take
    // (its chain stays as it is).
    Cells& Latest(int32_t j) { return latest_[size_t(j)]; }
    // A row of the survey that it does not hold: its chain breaks.
    void Skip(int32_t j) { chained_[size_t(j)] = 0; }
    // The survey of `rows` rows is walked: the rows past them break too.
    void End(int32_t rows)
    {
        for (size_t j = size_t(std::max(rows, 0)); j < chained_.size(); ++j)
            chained_[j] = 0;
        ++walked_;
    }

private:
    std::vector<Cells> latest_;
    std::vector<uint8_t> chained_;
    int32_t walked_ = 0;
};

// The strains, readings and depths of entry i, every row of them written. A
// row takes the readings of the first row within 0.005 m of its depth; a row
// without a depth has every field missing. With `carried` (use-previous), a
// missing reading is taken back no further than the base survey (the whole
// history for a survey before it); the sheet still shows what this survey
// measured.
void StrainsOf(DistReader& reader, int32_t i, CarriedRows* carried)
{
    const View& v = reader.ViewOf(i);
    DistSheetDate& d = table.Dates[size_t(i)];
    const int32_t rows = std::clamp(v.Rows(), 0, d.RowCount);
    const double c = v.Coefficient();
    double* const sx = d.StrainX.data();
    double* const sy = d.StrainY.data();
    double* const xn = d.ReadingXN.data();
    double* const xr = d.ReadingXR.data();
    double* const yn = d.ReadingYN.data();
    double* const yr = d.ReadingYR.data();
    double* const depths = d.Depth.data();
    // Row j's values: its strains, its own readings and its depth.
    const auto put = [&](int32_t j, double strainX, double strainY, const Cells& own, double depth) {
        sx[j] = strainX;
        sy[j] = strainY;
        xn[j] = own[0];
        xr[j] = own[1];
        yn[j] = own[2];
        yr[j] = own[3];
        depths[j] = depth;
    };
    const auto none = [&](int32_t j) {
        put(j, MissingValue, MissingValue, Cells{MissingValue, MissingValue, MissingValue, MissingValue}, MissingValue);
    };
    // Row j as it comes: looked up, looked back for where need be.
    const auto anyRow = [&](int32_t j) {
        const double depth = v.DepthAt(j);
        const int32_t row = Present(depth) ? v.OwnRow(j) : -1;
        if (row < 0) {
            none(j);
            if (carried != nullptr)
                carried->Skip(j);
            return;
        }
        const Cells own = v.Cells(row);
        if (carried != nullptr) {
            const Cells r = carried->Take(j, v.AtPosition(depth, j), own,
                                          [&] { return reader.CarriedCells(i, table.BaseIndex, depth, own, row); });
            put(j, CarriedStrain(r[0], r[1], c), CarriedStrain(r[2], r[3], c), own, depth);
        } else {
            put(j, OwnStrain(own[0], own[1], c), OwnStrain(own[2], own[3], c), own, depth);
        }
    };
    if (carried != nullptr)
        carried->Begin(rows);
    for (int32_t j = 0; j < rows; ++j) {
        // The run of rows held in place along unbroken chains, the common
        // case: each row its own, its missing readings the carried ones,
        // without a look-up or a call.
        if (carried != nullptr) {
            for (; j < rows; ++j) {
                const double depth = v.DepthAt(j);
                if (!v.AtPosition(depth, j) || !carried->Kept(j))
                    break;
                const Cells own = v.Cells(j);
                Cells& latest = carried->Latest(j);
                for (size_t k = 0; k < own.size(); ++k)
                    latest[k] = Select(Present(own[k]), own[k], latest[k]);
                put(j, CarriedStrain(latest[0], latest[1], c), CarriedStrain(latest[2], latest[3], c), own, depth);
            }
            if (j == rows)
                break;
        }
        anyRow(j);
    }
    for (int32_t j = rows; j < d.RowCount; ++j)
        none(j);
    if (carried != nullptr)
        carried->End(rows);
}

void Strains(DistReader& reader, bool usePrevious)
{
    const int32_t count = EntriesHeld(reader);
    CarriedRows carried;
    for (int32_t i = 0; i < count; ++i) {
        // The look-back reaches survey 0 before the base survey and the base
        // survey from it on: the carried readings start again there.
        if (i == 0 || i == table.BaseIndex)
            carried.Restart();
        StrainsOf(reader, i, usePrevious ? &carried : nullptr);
    }
}

// Which of the values that compare entry i with its base CompareOf makes;
// the others it reads from the table.
struct Comparison {
    bool baseStrains = false;
    bool changes = false;
    bool sums = false;
    bool differences = false;
};

// Entry i against base b (-1 for none), from the bottom row up, every row of
// each column it makes written: row j's base strains are those of the row of
// b at the same depth (answered by the row's own place there where the
// reader aligned the base with its reference survey, else by the base's depth
// index); its change is its strain less them; the changes are
// summed over the rows both the entry and its base hold, a row counting when
// it has a depth and a change; and each row with a change differs from the
// next deeper one with a change (0 below the deepest).
template <bool MakeBase, bool MakeChanges, bool MakeSums, bool MakeDifferences>
void CompareRows(DistReader* reader, int32_t i, int32_t b)
{
    DistSheetDate& d = table.Dates[size_t(i)];
    // Read from the base entry afresh: it may be entry i itself.
    const DistSheetDate* base = b >= 0 ? &table.Dates[size_t(b)] : nullptr;
    const View* baseView = MakeBase ? &reader->ViewOf(b) : nullptr;
    const int32_t sumRows = MakeSums ? std::min(d.RowCount, base->RowCount) : 0;
    const double* const sx = d.StrainX.data();
    const double* const sy = d.StrainY.data();
    const double* const depths = d.Depth.data();
    double* const bx = d.BaseStrainX.data();
    double* const by = d.BaseStrainY.data();
    double* const cx = d.ChangeX.data();
    double* const cy = d.ChangeY.data();
    double* const ax = d.CumulativeX.data();
    double* const ay = d.CumulativeY.data();
    double* const dx = d.ChangeDiffX.data();
    double* const dy = d.ChangeDiffY.data();
    double sumX = 0, sumY = 0, belowX = 0, belowY = 0;
    for (int32_t j = d.RowCount - 1; j >= 0; --j) {
        const double depth = depths[j];
        if constexpr (MakeBase) {
            const int32_t k = baseView->FindRow(depth, j);
            const bool found = k >= 0 && k < base->RowCount;
            bx[j] = found ? base->StrainX[size_t(k)] : MissingValue;
            by[j] = found ? base->StrainY[size_t(k)] : MissingValue;
        }
        if constexpr (MakeChanges) {
            cx[j] = Difference(sx[j], bx[j]);
            cy[j] = Difference(sy[j], by[j]);
        }
        const double changeX = cx[j];
        const double changeY = cy[j];
        if constexpr (MakeSums) {
            const bool held = j < sumRows && Present(depth);
            const bool countedX = held & Present(changeX);
            const bool countedY = held & Present(changeY);
            sumX = Select(countedX, sumX + changeX, sumX);
            sumY = Select(countedY, sumY + changeY, sumY);
            ax[j] = Select(countedX, DepthCalc::FiniteOr(sumX), MissingValue);
            ay[j] = Select(countedY, DepthCalc::FiniteOr(sumY), MissingValue);
        }
        if constexpr (MakeDifferences) {
            const bool valuedX = Present(changeX);
            const bool valuedY = Present(changeY);
            dx[j] = Select(valuedX, Difference(changeX, belowX), MissingValue);
            dy[j] = Select(valuedY, Difference(changeY, belowY), MissingValue);
            belowX = Select(valuedX, changeX, belowX);
            belowY = Select(valuedY, changeY, belowY);
        }
    }
}

template <size_t... Make>
constexpr auto CompareRowsByMake(std::index_sequence<Make...>)
{
    return std::array<void (*)(DistReader*, int32_t, int32_t), sizeof...(Make)>{
        &CompareRows<(Make & 1) != 0, (Make & 2) != 0, (Make & 4) != 0, (Make & 8) != 0>...};
}

// The rows of each comparison are walked by code made for it, without a
// test per row of what to make.
void CompareOf(DistReader* reader, int32_t i, int32_t b, const Comparison& make)
{
    static constexpr auto byMake = CompareRowsByMake(std::make_index_sequence<16>());
    byMake[size_t(make.baseStrains) | size_t(make.changes) << 1 | size_t(make.sums) << 2 | size_t(make.differences) << 3](reader, i, b);
}

void BaseStrains(DistReader& reader, const BaseOf& baseOf)
{
    const int32_t count = EntriesHeld(reader);
    for (int32_t i = 0; i < count; ++i)
        if (const int32_t b = baseOf(i); b >= 0 && b < count)
            CompareOf(&reader, i, b, {.baseStrains = true});
}

void Accumulate(const BaseOf& baseOf)
{
    const int32_t held = std::min(table.DateCount, int32_t(table.Dates.size()));
    const auto [first, last] = Range();
    for (int32_t i = first; i <= last; ++i)
        if (const int32_t b = baseOf(i); b >= 0 && b < held)
            CompareOf(nullptr, i, b, {.sums = true});
}

// Every step, one survey at a time, so that a survey's rows stay in the cache
// through all of them: the same values as the steps one after the other,
// each written once. The first base survey's strains are made ahead (they
// look back no further than that survey itself), since the surveys before it
// compare with it; every later base is reached by the walk before the
// surveys that compare with it. Values no step makes for an entry are left
// as they are, missing when the table was just prepared.
void ComputeWalk(DistReader& reader, bool usePrevious, const BaseOf& baseOf, bool differences)
{
    const bool pending = valuesPending;
    valuesPending = false;
    const int32_t count = EntriesHeld(reader);
    const auto [first, last] = Range();
    CarriedRows carried;
    // The carried readings as they stand after the first base survey.
    CarriedRows fromBase;
    const int32_t b0 = table.BaseIndex;
    const bool ahead = b0 > 0 && b0 < count;
    if (ahead)
        StrainsOf(reader, b0, usePrevious ? &fromBase : nullptr);
    for (int32_t i = 0; i < count; ++i) {
        if (ahead && i == b0) {
            std::swap(carried, fromBase);
        } else {
            if (i == 0 || i == b0)
                carried.Restart();
            StrainsOf(reader, i, usePrevious ? &carried : nullptr);
        }
        DistSheetDate& d = table.Dates[size_t(i)];
        const int32_t b = baseOf(i);
        const bool based = b >= 0 && b < count;
        const bool inRange = i >= first && i <= last;
        if (pending && !based)
            FillMissing(d, BaseColumns);
        if (pending && !inRange)
            FillMissing(d, ComparedColumns);
        if (pending && inRange && !based)
            FillMissing(d, SumColumns);
        if (pending && inRange && !differences)
            FillMissing(d, DifferenceColumns);
        CompareOf(&reader, i, based ? b : -1,
                  {.baseStrains = based, .changes = inRange, .sums = inRange && based, .differences = inRange && differences});
    }
    if (pending)
        for (size_t i = size_t(count); i < table.Dates.size(); ++i)
            FillMissing(table.Dates[i], AllColumns);
}

// The figure's base of every entry: the first survey on or after its first
// base date (survey 0 without base dates), then from each later survey whose
// date is a base date on, that survey. Empty when no survey lies on or after
// the first base date.
std::vector<int32_t> FigureBases(int32_t index, const ColDate& bases)
{
    const int32_t count = std::min(table.DateCount, int32_t(table.Dates.size()));
    const int32_t b0 = bases.count() > 0 ? DistModule::FindNearestSurvey(index, bases.Get1stDate(), false) : 0;
    if (b0 < 0 || count <= 0)
        return {};
    std::vector<int32_t> baseOf(size_t(count), b0);
    int32_t current = b0;
    for (int32_t i = 1; i < count; ++i) {
        const double date = table.Dates[size_t(i)].Date;
        if (bases.SearchDate(date) == 1)
            current = std::max(DistModule::FindNearestSurvey(index, date, false), 0);
        baseOf[size_t(i)] = current;
    }
    return baseOf;
}

BaseOf BaseOfSurveys(const std::vector<int32_t>& bases)
{
    return [&bases](int32_t i) { return i >= 0 && size_t(i) < bases.size() ? bases[size_t(i)] : -1; };
}

} // namespace

void PrepareCalcSheet(int16_t kind)
{
    table.Kind = kind;
    const int32_t index = GaugeIndex();
    if (index < 0)
        return;
    const DistGaugeRecord& gauge = DistModule::DistGauges[size_t(index)];
    const int32_t count = SurveysHeld(gauge);
    table.Dates.resize(size_t(count));
    table.DateCount = count;
    for (int32_t i = 0; i < count; ++i) {
        DistSheetDate& d = table.Dates[size_t(i)];
        d.RowCount = RowsHeld(gauge.Surveys[size_t(i)]);
        for (const Column c : AllColumns)
            (d.*c).resize(size_t(d.RowCount), MissingValue);
    }
    valuesPending = true;
}

void ClearCalcSheet()
{
    table.Dates.clear();
    table.Dates.shrink_to_fit();
    table.DateCount = 0;
    valuesPending = false;
}

void SetBaseDateIndex(int32_t survey)
{
    table.BaseIndex = survey;
}

void SetDatePrintFlag(bool flag, int32_t survey)
{
    if (survey >= 0 && size_t(survey) < table.Dates.size())
        table.Dates[size_t(survey)].PrintFlag = flag ? -1 : 0;
}

void CalcStrainColumns()
{
    FillPending();
    WithReader([](DistReader& reader) { Strains(reader, reader.Record()->UseFollow); });
}

void CalcStrainsOwnReadings()
{
    FillPending();
    WithReader([](DistReader& reader) { Strains(reader, false); });
}

void CalcStrainsWithPrevious()
{
    FillPending();
    WithReader([](DistReader& reader) { Strains(reader, true); });
}

void FillBaseStrains()
{
    FillPending();
    WithReader([](DistReader& reader) { BaseStrains(reader, SheetBase); });
}

void CalcStrainChanges()
{
    FillPending();
    const auto [first, last] = Range();
    for (int32_t i = first; i <= last; ++i)
        CompareOf(nullptr, i, -1, {.changes = true});
}

void AccumulateChanges(bool figureBases)
{
    FillPending();
    const int32_t index = figureBases && figureBaseDates.count() > 1 ? GaugeIndex() : -1;
    if (index < 0) {
        Accumulate(SheetBase);
        return;
    }
    const std::vector<int32_t> bases = FigureBases(index, figureBaseDates);
    Accumulate(BaseOfSurveys(bases));
}

void CalcChangeDifferences()
{
    FillPending();
    const auto [first, last] = Range();
    for (int32_t i = first; i <= last; ++i)
        CompareOf(nullptr, i, -1, {.differences = true});
}

void ComputeSheetValues()
{
    // One reader for every step, so that each survey's depth index is built once.
    WithReader([](DistReader& reader) { ComputeWalk(reader, reader.Record()->UseFollow, SheetBase, table.Kind == 1); });
}

void CalcSheetValues()
{
    PrepareCalcSheet(0);
    ComputeSheetValues();
}

void GetSheetValues(DistSheetTable& copy, bool take)
{
    if (take) {
        FillPending();
        copy = table;
        return;
    }
    copy.Dates.clear();
    copy.Dates.shrink_to_fit();
    copy.DateCount = 0;
}

void ClearSheetValues()
{
    ClearCalcSheet();
}

void SetFigureSheetHeader(int32_t index, const CFigDist& /*figure*/)
{
    if (index < 0 || size_t(index) >= DistModule::DistGauges.size())
        return;
    const DistGaugeRecord& gauge = DistModule::DistGauges[size_t(index)];
    PrintHeader& h = PrintModule::SheetPrintHeader;
    h.GenbaName = OpenGenba.Name;
    h.KeikiName = PrintModule::GetPrintItemName(gauge.Header.Name);
    h.Bikou = gauge.Header.Remark;
    h.BlockName = gauge.Header.BlockName;
    h.Sokusen = gauge.Header.LineName;
    h.SetPosition = gauge.Header.InstallPlace;
    const int32_t count = SurveysHeld(gauge);
    if (count <= 0) {
        h.StartIndex = -1;
        h.EndIndex = -1;
        return;
    }
    h.StartIndex = 0;
    h.EndIndex = count - 1;
    h.Hyoukou = gauge.Header.Position.Elevation;
    h.Dates.resize(size_t(count));
    for (int32_t i = 0; i < count; ++i)
        h.Dates[size_t(i)] = gauge.Surveys[size_t(i)].SurveyDate;
    h.DateCount = count;
}

void FillBaseStrainsForFigure()
{
    FillPending();
    WithReader([](DistReader& reader) {
        const std::vector<int32_t> bases = FigureBases(GaugeIndex(), figureBaseDates);
        BaseStrains(reader, BaseOfSurveys(bases));
    });
}

bool CalcSheetForFigure(int32_t index, const CFigDist& figure, DistSheetTable& copy, DepthProfileExport& profile)
{
    if (index < 0 || size_t(index) >= DistModule::DistGauges.size())
        return false;
    const QString name = DistModule::DistGauges[size_t(index)].Header.Name;
    if (DistModule::FindDistGauge(name, true) != index)
        return false;
    const DistGaugeRecord& gauge = DistModule::DistGauges[size_t(index)];
    if (SurveysHeld(gauge) <= 0) {
        SetFigureSheetHeader(index, figure);
        return false;
    }
    // A first base date after the last survey leaves no survey a base: answer
    // before anything is filled.
    const ColDate& bases = figure.ListDateStandard;
    if (bases.count() > 0 && DistModule::FindNearestSurvey(index, bases.Get1stDate(), false) < 0)
        return false;

    figureBaseDates = bases.Copy();
    SetFigureSheetHeader(index, figure);
    PrintModule::PrintItemName = name;
    PrepareCalcSheet(0);
    const int32_t count = std::min(table.DateCount, int32_t(table.Dates.size()));
    for (int32_t i = 0; i < count; ++i)
        table.Dates[size_t(i)].Date = gauge.Surveys[size_t(i)].SurveyDate;
    const std::vector<int32_t> baseOfSurvey = FigureBases(index, figureBaseDates);
    table.BaseIndex = baseOfSurvey.empty() ? 0 : baseOfSurvey.front();
    {
        // With one base date or none every survey's base is the first one.
        DistReader reader(index);
        reader.IndexAll(table.BaseIndex);
        ComputeWalk(reader, gauge.UseFollow, BaseOfSurveys(baseOfSurvey), false);
    }

    copy = table;
    // The caller's profile keeps its rows' storage: the same profile is filled
    // again on every export, and fresh rows would be memory first touched here.
    profile.Name = name;
    size_t drawn = 0;
    const bool sums = figure.AccumFromBottom != 0;
    for (int32_t i = 0; i < count; ++i) {
        const DistSheetDate& d = table.Dates[size_t(i)];
        if (figure.LstDateUndraw.SearchDate(d.Date) == 1)
            continue;
        if (drawn == profile.Dates.size())
            profile.Dates.emplace_back();
        DepthProfileDate& out = profile.Dates[drawn++];
        out.Date = d.Date;
        out.IsBaseDate = figureBaseDates.SearchDate(d.Date) == 1 ? -1 : 0;
        out.RowCount = d.RowCount;
        out.Rows.resize(size_t(d.RowCount));
        const std::vector<double>& xs = sums ? d.CumulativeX : d.ChangeX;
        const std::vector<double>& ys = sums ? d.CumulativeY : d.ChangeY;
        for (int32_t j = 0; j < d.RowCount; ++j)
            out.Rows[size_t(j)] = {d.Depth[size_t(j)], xs[size_t(j)], ys[size_t(j)]};
    }
    profile.Dates.resize(drawn);
    profile.Count = int32_t(profile.Dates.size());
    return true;
}

} // namespace DistRptModule
