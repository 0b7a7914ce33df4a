// The period-split scatter figure's recalculation: the paired points of every
// period, the fitted lines per period and per calendar year or month of a
// period, the automatic scales, and the formula list as a CSV file.

#include "analysis/scatter/CFigScatterSpan.h"

#include "analysis/correlation/EffectiveRainCache.h"
#include "analysis/correlation/SoukanAllModule3rd.h"
#include "analysis/correlation/SoukanAllTable.h"
#include "analysis/scatter/ScatterScale.h"
#include "analysis/scatter/ScatterSpanSampling.h"
#include "files/SafeFile.h"
#include "platform/Cp932.h"

#include <QStringList>

#include <algorithm>

namespace {

// One formula as a line of the CSV file.
QString CsvLine(const CRegFormula& formula)
{
    // The title is the user's text: a comma or line break in it must not split the row.
    return SoukanAllModule::CsvHeading(formula.Title) + formula.CsvString().sliced(formula.Title.size());
}

} // namespace

void CFigScatterSpan::MustCalcCollelation()
{
    bRecalcNeed = FileTrue;
    RecalcIfNeeded();
}

void CFigScatterSpan::RecalcIfNeeded()
{
    if (bRecalcNeed == 0)
        return;
    // Nothing changes the readings while the figure recalculates: each series'
    // order and effective rainfall is checked once for all its samplings, and
    // the years and months of a period are cut out of the period's samples.
    EffectiveRainCache::Batch batch;
    SoukanAllModule3rd::RangeReuse reuse;
    std::vector<ColElementScatter> lists;
    lists.reserve(mColSpan.size());
    for (const CScatterSpan& span : mColSpan) {
        const double end = isDateNoLimit != 0 ? OpenPeriodEnd : span.EndDate;
        SamplePeriod(span.StaDate, end, span, lists.emplace_back());
    }
    mColSpanData = std::move(lists);
    CalcCorrelation();
    CalcMemori();
    bRecalcNeed = FileFalse;
}

void CFigScatterSpan::SamplePeriod(double start, double end, const CScatterSpan& span, ColElementScatter& list)
{
    if (start == NoDate || end == NoDate)
        return;
    CalcStep = ScatterSpanSampling::CoarserInterval(ScatAxis(0), ScatAxis(1));
    if (CalcStep < 0)
        return;
    ScatterSpanSampling::SamplePairs(ScatAxis(0), ScatAxis(1), span, isJiScatterSpanDiv != 0,
                                     ScatterSpanSampling::FineGaugeEffectiveRain::PlainRain, CalcStep, PickupType,
                                     start, end, list);
}

void CFigScatterSpan::CalcCorrelation()
{
    EffectiveRainCache::Batch batch;
    std::vector<CRegFormula> formulas;
    // A stored figure may hold more point lists than periods: those lists have
    // no period to be fitted for.
    const size_t fitted = std::min(mColSpanData.size(), mColSpan.size());
    for (size_t k = 0; k < fitted; ++k) {
        const CScatterSpan& span = mColSpan[k];
        if (span.KinjiFlg == 0)
            continue;
        CRegFormula formula = ScatterSpanSampling::FittedFormula(mColSpanData[k], span.SpanName);
        formula.spanIndex = int32_t(k + 1);
        AddChildFormulas(span, formula);
        formulas.push_back(std::move(formula));
    }
    mColRegFormula = std::move(formulas);
}

void CFigScatterSpan::AddChildFormulas(const CScatterSpan& span, CRegFormula& formula)
{
    const auto sample = [&](double start, double end, ColElementScatter& points) {
        SamplePeriod(start, end, span, points);
    };
    ScatterSpanSampling::AddDivisionFormulas(span, ScatterSpanSampling::PairsOfPeriod(mColSpanData, formula.spanIndex),
                                             ScatAxis(0), ScatAxis(1), sample, formula);
}

void CFigScatterSpan::CalcMemori()
{
    if (mColSpanData.empty())
        return;
    ScatterSpanSampling::ValueBounds bounds;
    for (const ColElementScatter& list : mColSpanData)
        bounds.Widen(list);
    if (!bounds.BothFound())
        return;
    for (size_t j = 0; j < 2; ++j)
        ScatterScale::ProposeAutoScale(ScatAxis(int16_t(j)), bounds.Lo[j], bounds.Hi[j], Height());
}

bool CFigScatterSpan::ExportCsvFile(const QString& csvPath, bool bCalc)
{
    if (bCalc)
        CalcCorrelation();
    QStringList lines{QStringLiteral("タイトル,相関係数,a,b")};
    for (const CRegFormula& formula : mColRegFormula)
        lines.append(CsvLine(formula));
    for (const CRegFormula& formula : mColRegFormula) {
        lines.append(QString());
        for (const CRegFormula& child : formula.ColRegFormula)
            lines.append(CsvLine(child));
    }
    return SafeFile::WriteFileWhole(csvPath, Cp932::EncodeLines(lines));
}
