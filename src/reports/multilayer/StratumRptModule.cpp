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
// The base dates of the figure last taken by the figure path: a copy, so that
// nothing here outlives the figure.
ColDate figureBaseDates;

using DepthCalc::FiniteOr;
using DepthCalc::Present;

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
            column->assign(size_t(row.RowCount), MissingValue);
        if (figure)
            row.Date = NoDate;
    }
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
    // One reader for both look-up steps, so that each survey's depth index is built once.
    WithReader(index, reference, [&](StratumReader& reader) {
        Cumulative(reader, bases);
        BaseValues(reader, bases);
    });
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
}

void CalcSheet()
{
    const int32_t index = GaugeIndex();
    if (index >= 0)
        ComputeAll(index, false);
}

void CalcCumulativeValues(bool forFigure)
{
    const int32_t index = GaugeIndex();
    const std::vector<int32_t> bases = BasesOf(forFigure, index, index < 0 ? 0 : Entries());
    WithReader(index, -1, [&](StratumReader& reader) { Cumulative(reader, bases); });
}

void CalcBaseValues(bool forFigure)
{
    const int32_t index = GaugeIndex();
    const std::vector<int32_t> bases = BasesOf(forFigure, index, index < 0 ? 0 : Entries());
    WithReader(index, -1, [&](StratumReader& reader) { BaseValues(reader, bases); });
}

void CalcElongation()
{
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
