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

namespace DistRptModule {

namespace {

DistSheetTable table;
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

std::array<std::vector<double>*, 15> Columns(DistSheetDate& d)
{
    return {&d.StrainX,     &d.StrainY,     &d.BaseStrainX, &d.BaseStrainY, &d.ChangeX,
            &d.ChangeY,     &d.CumulativeX, &d.CumulativeY, &d.ChangeDiffX, &d.ChangeDiffY,
            &d.ReadingXN,   &d.ReadingXR,   &d.ReadingYN,   &d.ReadingYR,   &d.Depth};
}

// The entries both the table and the gauge hold: never past either.
int32_t EntriesHeld(const DistReader& reader)
{
    return std::min({table.DateCount, int32_t(table.Dates.size()), reader.SurveyCount()});
}

// `a` where `which` holds, else `b`: a choice between two values the compiler
// may make without a jump, where half the readings are gaps at random places.
double Select(bool which, double a, double b)
{
    return which ? a : b;
}

// Half away from zero to a whole number, MissingValue unless `present`. A
// strain is mostly whole or a half already (whole readings, coefficient 1):
// a whole one stays, a half one moves a half away from zero, both exactly as
// TypeModule::RoundHalfUp gives them (never a negative zero); any other
// value goes to it.
double WholeOrMissing(bool present, double v)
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
double OwnStrain(double n, double r, double c)
{
    const double v = (n - r) / 2 * c;
    const bool present = Present(n) & Present(r) & Present(c) & std::isfinite(v);
    return WholeOrMissing(present, TypeModule::ZeroIfBelow(v, DepthCalc::SnapThreshold));
}

// c × (N − R) ÷ 2 rounded half away from zero to a whole number; missing
// when a factor is missing or the product leaves the double range.
double CarriedStrain(double n, double r, double c)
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
double Difference(double a, double b)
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
    // The carried cells of row j, or nullptr where the row must look back.
    const Cells* At(int32_t j, bool aligned) const
    {
        return aligned && size_t(j) < chained_.size() && chained_[size_t(j)] ? &latest_[size_t(j)] : nullptr;
    }
    bool First() const { return walked_ == 0; }
    // Row j of the survey being walked: its own readings, and whether it
    // holds the row's depth at that place.
    void Take(int32_t j, bool aligned, const Cells& own)
    {
        if (size_t(j) >= chained_.size()) {
            // A row the walked surveys did not all hold before: its chain starts only with the first.
            chained_.resize(size_t(j) + 1, walked_ == 0 ? 1 : 0);
            latest_.resize(size_t(j) + 1, Cells{MissingValue, MissingValue, MissingValue, MissingValue});
        }
        uint8_t& chained = chained_[size_t(j)];
        chained = chained && aligned;
        Cells& latest = latest_[size_t(j)];
        for (size_t c = 0; c < own.size(); ++c)
            latest[c] = Select(Present(own[c]), own[c], latest[c]);
    }
    // The survey is walked: a row it did not hold in place breaks its chain.
    void Walked(const std::vector<uint8_t>& taken)
    {
        for (size_t j = 0; j < chained_.size(); ++j)
            if (j >= taken.size() || !taken[j])
                chained_[j] = 0;
        ++walked_;
    }

private:
    std::vector<Cells> latest_;
    std::vector<uint8_t> chained_;
    int32_t walked_ = 0;
};

// The strains, readings and depths of entry i. A row takes the readings of
// the first row within 0.005 m of its depth; a row without a depth keeps
// every field missing. With `carried` (use-previous), a missing reading is
// taken back no further than the base survey (the whole history for a
// survey before it); the sheet still shows what this survey measured.
void StrainsOf(DistReader& reader, int32_t i, CarriedRows* carried, std::vector<uint8_t>& taken)
{
    const View& v = reader.ViewOf(i);
    DistSheetDate& d = table.Dates[size_t(i)];
    const int32_t rows = std::min(d.RowCount, v.Rows());
    const double c = v.Coefficient();
    taken.assign(size_t(std::max(rows, 0)), 0);
    for (int32_t j = 0; j < rows; ++j) {
        const double depth = v.DepthAt(j);
        if (!Present(depth))
            continue;
        const int32_t row = v.OwnRow(j);
        if (row < 0)
            continue;
        const Cells own = v.Cells(row);
        if (carried != nullptr) {
            const bool aligned = v.AtPosition(depth, j);
            Cells r = own;
            if (!carried->First()) {
                if (const Cells* kept = carried->At(j, aligned)) {
                    for (size_t k = 0; k < r.size(); ++k)
                        r[k] = Select(Present(r[k]), r[k], (*kept)[k]);
                } else {
                    r = reader.CarriedCells(i, table.BaseIndex, depth, own, row);
                }
            }
            carried->Take(j, aligned, own);
            taken[size_t(j)] = aligned ? 1 : 0;
            d.StrainX[size_t(j)] = CarriedStrain(r[0], r[1], c);
            d.StrainY[size_t(j)] = CarriedStrain(r[2], r[3], c);
        } else {
            d.StrainX[size_t(j)] = OwnStrain(own[0], own[1], c);
            d.StrainY[size_t(j)] = OwnStrain(own[2], own[3], c);
        }
        d.ReadingXN[size_t(j)] = own[0];
        d.ReadingXR[size_t(j)] = own[1];
        d.ReadingYN[size_t(j)] = own[2];
        d.ReadingYR[size_t(j)] = own[3];
        d.Depth[size_t(j)] = depth;
    }
    if (carried != nullptr)
        carried->Walked(taken);
}

void Strains(DistReader& reader, bool usePrevious)
{
    const int32_t count = EntriesHeld(reader);
    CarriedRows carried;
    std::vector<uint8_t> taken;
    for (int32_t i = 0; i < count; ++i) {
        // The look-back reaches survey 0 before the base survey and the base
        // survey from it on: the carried readings start again there.
        if (i == 0 || i == table.BaseIndex)
            carried.Restart();
        StrainsOf(reader, i, usePrevious ? &carried : nullptr, taken);
    }
}

// Row j of entry i takes the strains of the row of base b at the same depth;
// the base survey's depth index answers, tried first at the row's own place.
void BaseStrainsOf(DistReader& reader, int32_t i, int32_t b)
{
    const DepthRowIndex& rowsOfBase = reader.ViewOf(b).Index();
    // The reader's reference is the sheet's base: a row of entry i it aligned
    // with that survey is answered by its own place there.
    const View& own = reader.ViewOf(i);
    const bool reference = b == table.BaseIndex;
    // Read from the base entry afresh: it may be entry i itself.
    const DistSheetDate& base = table.Dates[size_t(b)];
    DistSheetDate& d = table.Dates[size_t(i)];
    for (int32_t j = 0; j < d.RowCount; ++j) {
        const double depth = d.Depth[size_t(j)];
        const int32_t k = reference && own.AtPosition(depth, j) ? j : rowsOfBase.FindNear(depth, j);
        if (k < 0 || k >= base.RowCount)
            continue;
        d.BaseStrainX[size_t(j)] = base.StrainX[size_t(k)];
        d.BaseStrainY[size_t(j)] = base.StrainY[size_t(k)];
    }
}

void BaseStrains(DistReader& reader, const BaseOf& baseOf)
{
    const int32_t count = EntriesHeld(reader);
    for (int32_t i = 0; i < count; ++i)
        if (const int32_t b = baseOf(i); b >= 0 && b < count)
            BaseStrainsOf(reader, i, b);
}

void ChangesOf(DistSheetDate& d)
{
    for (int32_t j = 0; j < d.RowCount; ++j) {
        d.ChangeX[size_t(j)] = Difference(d.StrainX[size_t(j)], d.BaseStrainX[size_t(j)]);
        d.ChangeY[size_t(j)] = Difference(d.StrainY[size_t(j)], d.BaseStrainY[size_t(j)]);
    }
}

// The changes summed from the bottom over the rows both the entry and its base hold.
void AccumulateOf(DistSheetDate& d, const DistSheetDate& base)
{
    const int32_t bottom = std::min(d.RowCount, base.RowCount) - 1;
    for (const auto& [change, cumulative] : {std::pair{&d.ChangeX, &d.CumulativeX}, std::pair{&d.ChangeY, &d.CumulativeY}}) {
        double sum = 0;
        for (int32_t j = bottom; j >= 0; --j) {
            const double v = (*change)[size_t(j)];
            const bool counted = Present(d.Depth[size_t(j)]) & Present(v);
            sum = Select(counted, sum + v, sum);
            double& out = (*cumulative)[size_t(j)];
            out = Select(counted, DepthCalc::FiniteOr(sum), out);
        }
    }
}

void Accumulate(const BaseOf& baseOf)
{
    const int32_t held = std::min(table.DateCount, int32_t(table.Dates.size()));
    const auto [first, last] = Range();
    for (int32_t i = first; i <= last; ++i)
        if (const int32_t b = baseOf(i); b >= 0 && b < held)
            AccumulateOf(table.Dates[size_t(i)], table.Dates[size_t(b)]);
}

void DifferencesOf(DistSheetDate& d)
{
    for (const auto& [change, diff] : {std::pair{&d.ChangeX, &d.ChangeDiffX}, std::pair{&d.ChangeY, &d.ChangeDiffY}}) {
        double below = 0;
        for (int32_t j = d.RowCount - 1; j >= 0; --j) {
            const double v = (*change)[size_t(j)];
            const bool valued = Present(v);
            double& out = (*diff)[size_t(j)];
            out = Select(valued, Difference(v, below), out);
            below = Select(valued, v, below);
        }
    }
}

// Every step, one survey at a time, so that a survey's rows stay in the cache
// through all of them: the same values as the steps one after the other. The
// first base survey's strains are made ahead (they look back no further than
// that survey itself), since the surveys before it compare with it; every
// later base is reached by the walk before the surveys that compare with it.
void ComputeWalk(DistReader& reader, bool usePrevious, const BaseOf& baseOf, bool differences)
{
    const int32_t count = EntriesHeld(reader);
    const auto [first, last] = Range();
    CarriedRows carried;
    std::vector<uint8_t> taken;
    const int32_t b0 = table.BaseIndex;
    if (b0 > 0 && b0 < count)
        StrainsOf(reader, b0, usePrevious ? &carried : nullptr, taken);
    for (int32_t i = 0; i < count; ++i) {
        if (i == 0 || i == b0)
            carried.Restart();
        StrainsOf(reader, i, usePrevious ? &carried : nullptr, taken);
        const int32_t b = baseOf(i);
        const bool based = b >= 0 && b < count;
        if (based)
            BaseStrainsOf(reader, i, b);
        if (i < first || i > last)
            continue;
        DistSheetDate& d = table.Dates[size_t(i)];
        ChangesOf(d);
        if (based)
            AccumulateOf(d, table.Dates[size_t(b)]);
        if (differences)
            DifferencesOf(d);
    }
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
        for (std::vector<double>* column : Columns(d))
            column->assign(size_t(d.RowCount), MissingValue);
    }
}

void ClearCalcSheet()
{
    table.Dates.clear();
    table.Dates.shrink_to_fit();
    table.DateCount = 0;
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
    WithReader([](DistReader& reader) { Strains(reader, reader.Record()->UseFollow); });
}

void CalcStrainsOwnReadings()
{
    WithReader([](DistReader& reader) { Strains(reader, false); });
}

void CalcStrainsWithPrevious()
{
    WithReader([](DistReader& reader) { Strains(reader, true); });
}

void FillBaseStrains()
{
    WithReader([](DistReader& reader) { BaseStrains(reader, SheetBase); });
}

void CalcStrainChanges()
{
    const auto [first, last] = Range();
    for (int32_t i = first; i <= last; ++i)
        ChangesOf(table.Dates[size_t(i)]);
}

void AccumulateChanges(bool figureBases)
{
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
    const auto [first, last] = Range();
    for (int32_t i = first; i <= last; ++i)
        DifferencesOf(table.Dates[size_t(i)]);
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
