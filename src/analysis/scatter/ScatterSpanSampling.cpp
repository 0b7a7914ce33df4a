#include "analysis/scatter/ScatterSpanSampling.h"

#include "analysis/correlation/EffectiveRainCache.h"
#include "analysis/correlation/SoukanAllModule2ndAxisKinds.h"
#include "analysis/correlation/SoukanAllModule2ndPairing.h"
#include "analysis/correlation/SoukanAllModule3rd.h"
#include "analysis/scatter/ScatterScale.h"
#include "common/OleDate.h"
#include "files/GenbaModule.h"
#include "files/InstrumentKind.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace ScatterSpanSampling {

namespace {

int32_t InputIntervalOf(const CDataScatter& series)
{
    return series.FileKind < 0 ? -1 : GenbaModule::GetInpType(series.FileKind, series.fileName);
}

// The dates that both axis instruments observed: from the later first reading
// to the earlier last one; nothing when either has none or they do not meet.
struct Term {
    double First;
    double Last;
};

std::optional<Term> LookUpCommonTerm(const CDataScatter& x, const CDataScatter& y)
{
    std::array<Term, 2> terms{};
    const std::array<const CDataScatter*, 2> series{&x, &y};
    for (size_t j = 0; j < 2; ++j) {
        if (series[j]->FileKind < 0)
            return std::nullopt;
        SoukanAllModule2nd::GetKeikiDataTerm(series[j]->FileKind, series[j]->fileName, terms[j].First,
                                             terms[j].Last);
        if (terms[j].First == NoDate || terms[j].Last == NoDate)
            return std::nullopt;
    }
    const Term common{std::max(terms[0].First, terms[1].First), std::min(terms[0].Last, terms[1].Last)};
    if (!(common.First <= common.Last))
        return std::nullopt;
    return common;
}

// The same, looked up once per batch: each lookup visits every reading of
// both instruments.
std::optional<Term> CommonObservationTerm(const CDataScatter& x, const CDataScatter& y)
{
    struct Memo {
        int64_t Batch = -1;
        int32_t KindX = 0;
        int32_t KindY = 0;
        QString NameX;
        QString NameY;
        std::optional<Term> Common;
    };
    static Memo memo;
    const int64_t batch = EffectiveRainCache::OpenBatch();
    if (batch >= 0 && memo.Batch == batch && memo.KindX == x.FileKind && memo.KindY == y.FileKind &&
        memo.NameX == x.fileName && memo.NameY == y.fileName)
        return memo.Common;
    const std::optional<Term> common = LookUpCommonTerm(x, y);
    if (batch >= 0)
        memo = {batch, x.FileKind, y.FileKind, x.fileName, y.fileName, common};
    return common;
}

// The part of a period that the instruments observed, as calendar parts of its
// ends; nothing when they observed none of it. Only this part is divided: a
// period stored with NoDate (the year 100) or a far date must not cost a
// sampling per year or month of the whole calendar.
struct ObservedPart {
    DateTimeParts First;
    DateTimeParts Last;
};

std::optional<ObservedPart> ObservedPartOf(const CScatterSpan& span, const std::optional<Term>& observed)
{
    if (!observed)
        return std::nullopt;
    const double first = std::max(span.StaDate, observed->First);
    const double last = std::min(span.EndDate, observed->Last);
    if (!(first <= last))
        return std::nullopt;
    const std::optional<DateTimeParts> firstParts = OleDate::ToParts(first);
    const std::optional<DateTimeParts> lastParts = OleDate::ToParts(last);
    if (!firstParts || !lastParts)
        return std::nullopt;
    return ObservedPart{*firstParts, *lastParts};
}

// A calendar year, or a month counted from the year 0, of a date's parts.
using UnitOf = int (*)(const DateTimeParts&);
int YearOf(const DateTimeParts& parts)
{
    return parts.year;
}
int MonthOf(const DateTimeParts& parts)
{
    return parts.year * 12 + parts.month - 1;
}

// The first and last unit of a period to divide. When the period's own pairs
// reach into the units of both its first and its last date, both instruments
// observed there, so the whole period is divided without looking up their
// terms (which visits every reading); otherwise only the observed part.
std::optional<std::pair<int, int>> UnitsToDivide(const CScatterSpan& span, const ColElementScatter* pairs,
                                                 UnitOf unit, const CDataScatter& x, const CDataScatter& y)
{
    const std::optional<DateTimeParts> first = OleDate::ToParts(span.StaDate);
    const std::optional<DateTimeParts> last = OleDate::ToParts(span.EndDate);
    if (first && last && span.StaDate <= span.EndDate && pairs && !pairs->empty()) {
        const std::optional<DateTimeParts> firstPair = OleDate::ToParts(pairs->front().PlotDate);
        const std::optional<DateTimeParts> lastPair = OleDate::ToParts(pairs->back().PlotDate);
        if (firstPair && lastPair && unit(*firstPair) <= unit(*first) && unit(*lastPair) >= unit(*last))
            return std::pair{unit(*first), unit(*last)};
    }
    const std::optional<ObservedPart> part = ObservedPartOf(span, CommonObservationTerm(x, y));
    if (!part)
        return std::nullopt;
    return std::pair{unit(part->First), unit(part->Last)};
}

// A calendar year or month as whole days, with its child formula's title.
struct CalendarRange {
    double First;
    double Last;
    QString Title;
};

CalendarRange YearRange(int year)
{
    return {*OleDate::FromParts(year, 1, 1), *OleDate::FromParts(year, 12, 31), QString::number(year) + u'年'};
}

CalendarRange MonthRange(int monthFromYear0)
{
    const int year = monthFromYear0 / 12;
    const int month = monthFromYear0 % 12 + 1;
    return {*OleDate::FromParts(year, month, 1), *OleDate::FromParts(year, month, OleDate::DaysInMonth(year, month)),
            QString::number(year) + u'年' + QString::number(month) + u'月'};
}

} // namespace

bool IsEffectiveRainOfFineGauge(const CDataScatter& series)
{
    return series.FileKind == KindRain && series.DataKind == EffectiveRainCache::EffectiveRainItem &&
           !EffectiveRainCache::IsComputedFor(GenbaModule::GetInpType(series.FileKind, series.fileName));
}

int16_t CoarserInterval(const CDataScatter& x, const CDataScatter& y)
{
    return int16_t(std::min(InputIntervalOf(x), InputIntervalOf(y)));
}

void SamplePairs(const CDataScatter& x, const CDataScatter& y, const CScatterSpan& period, bool periodRain,
                 FineGaugeEffectiveRain fineRain, int calcStep, int pickupType, double start, double end,
                 ColElementScatter& pairs)
{
    if (fineRain == FineGaugeEffectiveRain::NoPairs &&
        (IsEffectiveRainOfFineGauge(x) || IsEffectiveRainOfFineGauge(y))) {
        pairs.clear();
        return;
    }
    std::array<const CDataScatter*, 2> series{&x, &y};
    std::array<CDataScatter, 2> ownRain;
    if (periodRain) {
        // The period's own effective-rainfall parameters, on copies: the axes keep theirs.
        for (size_t j = 0; j < 2; ++j) {
            ownRain[j] = series[j]->Copy();
            ownRain[j].DataJiAlpha = period.JiAlpha;
            ownRain[j].DataJiRDays = period.JiRDays;
            ownRain[j].DataJiTodayNoadd = period.JiTodayNoadd;
            series[j] = &ownRain[j];
        }
    }
    ColElementScatter xs;
    ColElementScatter ys;
    SoukanAllModule3rd::SampleSeriesByKind(calcStep, pickupType, *series[0], start, end, xs);
    SoukanAllModule3rd::SampleSeriesByKind(calcStep, pickupType, *series[1], start, end, ys);
    SoukanAllModule2nd::PairSeriesByDate(pairs, xs, ys);
}

CRegFormula FittedFormula(const ColElementScatter& points, const QString& title)
{
    SoukanAllModule2nd::LinearFitResult fit;
    SoukanAllModule2nd::FitLinearRegression(points, fit);
    CRegFormula formula;
    formula.Title = title;
    formula.analyzeA = fit.Slope;
    formula.analyzeB = fit.Intercept;
    formula.analyzeR = fit.R;
    return formula;
}

const ColElementScatter* PairsOfPeriod(const std::vector<ColElementScatter>& lists, int32_t spanIndex)
{
    return spanIndex >= 1 && size_t(spanIndex) <= lists.size() ? &lists[size_t(spanIndex - 1)] : nullptr;
}

void AddDivisionFormulas(const CScatterSpan& period, const ColElementScatter* periodPairs, const CDataScatter& x,
                         const CDataScatter& y, const SampleRange& sample, CRegFormula& formula)
{
    UnitOf unitOf = nullptr;
    CalendarRange (*rangeOf)(int) = nullptr;
    if (period.DivType == 1) {
        unitOf = &YearOf;
        rangeOf = &YearRange;
    } else if (period.DivType == 2) {
        unitOf = &MonthOf;
        rangeOf = &MonthRange;
    } else {
        return;
    }
    const std::optional<std::pair<int, int>> units = UnitsToDivide(period, periodPairs, unitOf, x, y);
    if (!units)
        return;
    // Each unit's range is raised to the period's start and lowered to its end
    // (which keep their time of day).
    for (int unit = units->first; unit <= units->second; ++unit) {
        const CalendarRange range = rangeOf(unit);
        ColElementScatter points;
        sample(std::max(range.First, period.StaDate), std::min(range.Last, period.EndDate), points);
        formula.ColRegFormula.push_back(FittedFormula(points, range.Title));
    }
}

void ValueBounds::Widen(const ColElementScatter& points)
{
    for (size_t j = 0; j < 2; ++j) {
        double listLo = 0.0;
        double listHi = 0.0;
        if (!ScatterScale::ValueBounds(points, j == 1, listLo, listHi))
            continue;
        Lo[j] = Found[j] ? std::min(Lo[j], listLo) : listLo;
        Hi[j] = Found[j] ? std::max(Hi[j], listHi) : listHi;
        Found[j] = true;
    }
}

} // namespace ScatterSpanSampling
