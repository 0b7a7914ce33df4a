// The scatter matrix's recalculation: the paired points of every cell in use
// for every period, the fitted lines per period and per calendar year or month
// of a period, and one shared automatic scale per axis.

#include "analysis/matrix/CFigScatterMatrix.h"

#include "analysis/correlation/EffectiveRainCache.h"
#include "analysis/correlation/SoukanAllModule3rd.h"
#include "analysis/scatter/ScatterFigureBase.h"
#include "analysis/scatter/ScatterScale.h"
#include "analysis/scatter/ScatterSpanSampling.h"
#include "common/DataFileError.h"
#include "common/forms/WaitCursor.h"
#include "common/TypeModule.h"

#include <exception>

namespace {

// The five scale values and their flags, from one series into another.
void CopyScale(const CDataScatter& from, CDataScatter& to)
{
    to.DataMiddle = from.DataMiddle;
    to.DataMax = from.DataMax;
    to.DataMin = from.DataMin;
    to.DataPitch = from.DataPitch;
    to.DataSubPitch = from.DataSubPitch;
    to.AutoDataMiddle = from.AutoDataMiddle;
    to.AutoDataMax = from.AutoDataMax;
    to.AutoDataMin = from.AutoDataMin;
    to.AutoDataPitch = from.AutoDataPitch;
    to.AutoDataSubPitch = from.AutoDataSubPitch;
}

const QString RecalcFailedText = QStringLiteral("散布図(複数データ一括閲覧)を再計算できませんでした。");

} // namespace

void CFigScatterMatrix::MustCalcCollelation()
{
    bRecalcNeed = FileTrue;
    RecalcIfNeeded();
}

void CFigScatterMatrix::RecalcIfNeeded()
{
    if (bRecalcNeed == 0)
        return;
    RunRecalculation([](CFigScatterMatrix& figure) { figure.Recalculate(); });
}

void CFigScatterMatrix::RunRecalculation(const std::function<void(CFigScatterMatrix&)>& recalculate)
{
    {
        const WaitCursor hourglass;
        try {
            recalculate(*this);
            recalcFailure_.clear();
        } catch (const DataFileError& error) {
            recalcFailure_ = RecalcFailedText + u'\n' + error.Message();
        } catch (const std::exception&) {
            recalcFailure_ = RecalcFailedText;
        }
    }
    // Cleared also after a failure: otherwise every repaint would run it again.
    bRecalcNeed = FileFalse;
}

QString CFigScatterMatrix::TakeRecalcFailure()
{
    return std::exchange(recalcFailure_, QString());
}

bool CFigScatterMatrix::IsCellNamed(int16_t ColID, int16_t RowID) const
{
    return !ScatMatrix(HorizontalSeries, ColID, RowID).fileName.isEmpty() &&
           !ScatMatrix(VerticalSeries, ColID, RowID).fileName.isEmpty();
}

void CFigScatterMatrix::Recalculate()
{
    // Nothing changes the readings while the figure recalculates: each series'
    // order and effective rainfall is checked once for all its samplings, and
    // the years and months of a period are cut out of the period's samples.
    EffectiveRainCache::Batch batch;
    SoukanAllModule3rd::RangeReuse reuse;
    // Built aside and put in place whole, so that a failure part-way leaves
    // the figure as it was; cells out of use end with nothing.
    CellPointLists lists;
    CellArray<ColRegFormula> formulas;
    // Cell by cell, each cell's periods in turn and then its fits: a cell's
    // series are read (and their effective rainfall computed) once for all its
    // periods, and its year and month children are cut out of its periods'
    // samplings while the run still keeps them (it keeps only the latest few,
    // fewer than a full matrix's periods).
    SamplingSteps steps;
    for (int16_t col = 0; col < UsedColumns(); ++col)
        for (int16_t row = 0; row < UsedRows(); ++row) {
            if (!IsCellNamed(col, row))
                continue;
            for (const CScatterSpan& period : mColSpan) {
                const double end = isDateNoLimit != 0 ? ScatterFigureBase::OpenPeriodEnd : period.EndDate;
                SampleCellPeriod(period.StaDate, end, col, row, period, lists[col][row].emplace_back());
                steps.OfPeriods = CalcStep;
            }
            formulas[col][row] = CellFormulas(col, row, lists[col][row], steps);
        }
    // CalcStep as the record holds it: the interval of the last child sampled,
    // or of the last period sampled when no period is divided.
    if (steps.OfChildren)
        CalcStep = *steps.OfChildren;
    else if (steps.OfPeriods)
        CalcStep = *steps.OfPeriods;
    colSpanData_ = std::move(lists);
    colRegFormula_ = std::move(formulas);
    CalcMemori();
}

void CFigScatterMatrix::SampleCellPeriod(double start, double end, int16_t ColID, int16_t RowID,
                                         const CScatterSpan& period, ColElementScatter& list)
{
    const CDataScatter& x = ScatMatrix(HorizontalSeries, ColID, RowID);
    const CDataScatter& y = ScatMatrix(VerticalSeries, ColID, RowID);
    CalcStep = ScatterSpanSampling::CoarserInterval(x, y);
    if (CalcStep < 0)
        return;
    // The effective rainfall of a minute or second gauge samples nothing here:
    // the cell shows no plain rainfall in its place.
    ScatterSpanSampling::SamplePairs(x, y, period, isJiScatterSpanDiv != 0,
                                     ScatterSpanSampling::FineGaugeEffectiveRain::NoPairs, CalcStep, PickupType,
                                     start, end, list);
}

void CFigScatterMatrix::CalcCorrelation()
{
    EffectiveRainCache::Batch batch;
    CellArray<ColRegFormula> formulas;
    SamplingSteps steps;
    for (int16_t col = 0; col < UsedColumns(); ++col)
        for (int16_t row = 0; row < UsedRows(); ++row)
            if (IsCellNamed(col, row))
                formulas[col][row] = CellFormulas(col, row, colSpanData_[col][row], steps);
    colRegFormula_ = std::move(formulas);
}

ColRegFormula CFigScatterMatrix::CellFormulas(int16_t col, int16_t row, const std::vector<ColElementScatter>& lists,
                                              SamplingSteps& steps)
{
    ColRegFormula formulas;
    for (size_t k = 0; k < mColSpan.size(); ++k) {
        const CScatterSpan& period = mColSpan[k];
        if (period.KinjiFlg == 0)
            continue;
        const int32_t spanIndex = int32_t(k + 1);
        // A stored figure may hold fewer lists than periods: such a period is
        // fitted on no points.
        const ColElementScatter* pairs = ScatterSpanSampling::PairsOfPeriod(lists, spanIndex);
        CRegFormula formula = ScatterSpanSampling::FittedFormula(pairs ? *pairs : ColElementScatter{}, period.SpanName);
        formula.spanIndex = spanIndex;
        const auto sample = [&](double start, double end, ColElementScatter& points) {
            SampleCellPeriod(start, end, col, row, period, points);
            steps.OfChildren = CalcStep;
        };
        ScatterSpanSampling::AddDivisionFormulas(period, pairs, ScatMatrix(HorizontalSeries, col, row),
                                                 ScatMatrix(VerticalSeries, col, row), sample, formula);
        formulas.push_back(std::move(formula));
    }
    return formulas;
}

void CFigScatterMatrix::CalcMemori()
{
    bool anyList = false;
    ForEachCell([&](int16_t col, int16_t row) { anyList = anyList || !colSpanData_[col][row].empty(); });
    if (!anyList)
        return;
    ScatterSpanSampling::ValueBounds bounds;
    for (int16_t col = 0; col < UsedColumns(); ++col)
        for (int16_t row = 0; row < UsedRows(); ++row)
            for (const ColElementScatter& list : colSpanData_[col][row])
                bounds.Widen(list);
    if (!bounds.BothFound())
        return;
    for (int16_t idx : {HorizontalSeries, VerticalSeries}) {
        CDataScatter& first = ScatMatrix(idx, 0, 0);
        ScatterScale::ProposeAutoScale(first, bounds.Lo[size_t(idx)], bounds.Hi[size_t(idx)], Height());
        ForEachCell([&](int16_t col, int16_t row) {
            if (col != 0 || row != 0)
                CopyScale(first, ScatMatrix(idx, col, row));
        });
    }
}

bool CFigScatterMatrix::IsCorrelationDivTerm() const
{
    for (const CScatterSpan& period : mColSpan)
        if (period.KinjiFlg != 0 && (period.DivType == 1 || period.DivType == 2))
            return true;
    return false;
}
