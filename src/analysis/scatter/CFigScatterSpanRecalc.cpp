// The period-split scatter figure's recalculation: the paired points of every
// period, the fitted lines per period and per calendar year or month of a
// period, the automatic scales, and the formula list as a CSV file.

#include "analysis/scatter/CFigScatterSpan.h"

#include "analysis/correlation/EffectiveRainCache.h"
#include "analysis/correlation/SoukanAllModule2ndAxisKinds.h"
#include "analysis/correlation/SoukanAllModule2ndPairing.h"
#include "analysis/correlation/SoukanAllModule3rd.h"
#include "analysis/correlation/SoukanAllTable.h"
#include "analysis/scatter/ScatterScale.h"
#include "common/OleDate.h"
#include "files/GenbaModule.h"
#include "files/SafeFile.h"
#include "platform/Cp932.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <optional>

namespace {

int32_t InputIntervalOf(const CDataScatter& series)
{
    return series.FileKind < 0 ? -1 : GenbaModule::GetInpType(series.FileKind, series.fileName);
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

// The point list of the period a formula's 1-based index names; nullptr for
// an index outside the lists.
const ColElementScatter* PairsOfPeriod(const std::vector<ColElementScatter>& lists, int32_t spanIndex)
{
    return spanIndex >= 1 && size_t(spanIndex) <= lists.size() ? &lists[size_t(spanIndex - 1)] : nullptr;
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
template <class LookUpTerm>
std::optional<std::pair<int, int>> UnitsToDivide(const CScatterSpan& span, const ColElementScatter* pairs, UnitOf unit,
                                                 LookUpTerm lookUpTerm)
{
    const std::optional<DateTimeParts> first = OleDate::ToParts(span.StaDate);
    const std::optional<DateTimeParts> last = OleDate::ToParts(span.EndDate);
    if (first && last && span.StaDate <= span.EndDate && pairs && !pairs->empty()) {
        const std::optional<DateTimeParts> firstPair = OleDate::ToParts(pairs->front().PlotDate);
        const std::optional<DateTimeParts> lastPair = OleDate::ToParts(pairs->back().PlotDate);
        if (firstPair && lastPair && unit(*firstPair) <= unit(*first) && unit(*lastPair) >= unit(*last))
            return std::pair{unit(*first), unit(*last)};
    }
    const std::optional<ObservedPart> part = ObservedPartOf(span, lookUpTerm());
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

// Appends a child formula per unit from the first to the last: the unit's
// range, raised to the period's start and lowered to its end (which keep
// their time of day), sampled afresh by `sample` and fitted.
template <class Sample>
void AddChildFormulas(const CScatterSpan& span, CRegFormula& formula, std::pair<int, int> units,
                      CalendarRange (*rangeOf)(int), Sample sample)
{
    for (int unit = units.first; unit <= units.second; ++unit) {
        const CalendarRange range = rangeOf(unit);
        ColElementScatter points;
        sample(std::max(range.First, span.StaDate), std::min(range.Last, span.EndDate), points);
        formula.ColRegFormula.push_back(FittedFormula(points, range.Title));
    }
}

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
    CalcStep = int16_t(std::min(InputIntervalOf(ScatAxis(0)), InputIntervalOf(ScatAxis(1))));
    if (CalcStep < 0)
        return;
    std::array<const CDataScatter*, 2> series{&ScatAxis(0), &ScatAxis(1)};
    std::array<CDataScatter, 2> ownRain;
    if (isJiScatterSpanDiv != 0) {
        // The period's own effective-rainfall parameters, on copies: the axes keep theirs.
        for (size_t j = 0; j < 2; ++j) {
            ownRain[j] = series[j]->Copy();
            ownRain[j].DataJiAlpha = span.JiAlpha;
            ownRain[j].DataJiRDays = span.JiRDays;
            ownRain[j].DataJiTodayNoadd = span.JiTodayNoadd;
            series[j] = &ownRain[j];
        }
    }
    EffectiveRainCache::Batch batch;
    ColElementScatter x;
    ColElementScatter y;
    SoukanAllModule3rd::SampleSeriesByKind(CalcStep, PickupType, *series[0], start, end, x);
    SoukanAllModule3rd::SampleSeriesByKind(CalcStep, PickupType, *series[1], start, end, y);
    SoukanAllModule2nd::PairSeriesByDate(list, x, y);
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
        CRegFormula formula = FittedFormula(mColSpanData[k], span.SpanName);
        formula.spanIndex = int32_t(k + 1);
        if (span.DivType == 1)
            CalcYearFormulas(span, formula);
        else if (span.DivType == 2)
            CalcMonthFormulas(span, formula);
        formulas.push_back(std::move(formula));
    }
    mColRegFormula = std::move(formulas);
}

void CFigScatterSpan::CalcYearFormulas(const CScatterSpan& span, CRegFormula& formula)
{
    const auto years = UnitsToDivide(span, PairsOfPeriod(mColSpanData, formula.spanIndex), &YearOf,
                                     [this] { return CommonObservationTerm(ScatAxis(0), ScatAxis(1)); });
    const auto sample = [&](double start, double end, ColElementScatter& points) {
        SamplePeriod(start, end, span, points);
    };
    if (years)
        AddChildFormulas(span, formula, *years, &YearRange, sample);
}

void CFigScatterSpan::CalcMonthFormulas(const CScatterSpan& span, CRegFormula& formula)
{
    const auto months = UnitsToDivide(span, PairsOfPeriod(mColSpanData, formula.spanIndex), &MonthOf,
                                      [this] { return CommonObservationTerm(ScatAxis(0), ScatAxis(1)); });
    const auto sample = [&](double start, double end, ColElementScatter& points) {
        SamplePeriod(start, end, span, points);
    };
    if (months)
        AddChildFormulas(span, formula, *months, &MonthRange, sample);
}

void CFigScatterSpan::CalcMemori()
{
    if (mColSpanData.empty())
        return;
    std::array<double, 2> lo{};
    std::array<double, 2> hi{};
    std::array<bool, 2> found{};
    for (const ColElementScatter& list : mColSpanData) {
        for (size_t j = 0; j < 2; ++j) {
            double listLo = 0.0;
            double listHi = 0.0;
            if (!ScatterScale::ValueBounds(list, j == 1, listLo, listHi))
                continue;
            lo[j] = found[j] ? std::min(lo[j], listLo) : listLo;
            hi[j] = found[j] ? std::max(hi[j], listHi) : listHi;
            found[j] = true;
        }
    }
    // Scales of one axis alone would not fit the other's.
    if (!found[0] || !found[1])
        return;
    for (size_t j = 0; j < 2; ++j)
        ScatterScale::ProposeAutoScale(ScatAxis(int16_t(j)), lo[j], hi[j], Height());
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
