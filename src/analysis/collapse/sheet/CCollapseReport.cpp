/*
 * Turns a failure-prediction figure into the rows and pages of its report. MakeReportData copies
 * the figure's answers, gathers its point lists by reference and picks a builder: all pages, or a
 * single page around the answer. The builders fill their rows through the same two functions, one
 * for readings and one for trials. The last-page and filter switches must be set before the build,
 * and the figure must stay alive while the report refers to it.
 */
#include "analysis/collapse/sheet/CCollapseReport.h"

#include "analysis/collapse/CFigCollapse.h"
#include "files/GenbaRecord.h"

#include <algorithm>

// The collections a build reads, looked up once.
struct CollapseReportSeries {
    const ColElementScatter& readings;
    const ColElementScatter& times;
    const ColElementScatter& trials;
    const ColElementScatter& curve;
    double standard;
    int32_t calcType;
    bool filter;
    double filterDate;
};

namespace {

// Fills the new row with 1-based reading k; rows are filled in place, the
// whole sheet of minute readings passing through here.
void CrObservationRow(CCollapseRptRow& row, const CollapseReportSeries& s, int32_t k)
{
    const CElementScatter& reading = s.readings[size_t(k - 1)];
    row.KansokuBi = reading.PlotDate;
    row.Heni = s.standard + reading.DataX;
    if (s.calcType == CollapseSecondaryCreep)
        row.Hizumi = reading.DataY;
    else if (s.calcType == CollapseInverseVelocity)
        row.IdouSokudo = reading.DataY;
    // The list of predicted times is shorter than the readings: n readings give n − 1 entries for
    // secondary creep and n − 2 for inverse velocity, so the last rows get no prediction.
    if ((s.calcType == CollapseSecondaryCreep || s.calcType == CollapseInverseVelocity) && size_t(k) <= s.times.size()) {
        const CElementScatter& time = s.times[size_t(k - 1)];
        // The filter leaves out predicted times that the last reading has already reached.
        if (!(s.filter && time.DataX <= s.filterDate)) {
            row.HoukaiTime = time.DataX;
            row.YosokuHeni = time.DataY;
        }
    }
}

// Fills the new row with 1-based trial k.
void CrTrialRow(CCollapseRptRow& row, const CollapseReportSeries& s, int32_t k)
{
    const CElementScatter& trial = s.trials[size_t(k - 1)];
    row.Soukan = trial.DataX;
    row.HoukaiTime = trial.PlotDate;
    // Curve points are matched to trials by position; trials past the curve's end keep the row's
    // initial value.
    if (size_t(k) <= s.curve.size())
        row.YosokuHeni = s.curve[size_t(k - 1)].DataX;
}

} // namespace

CCollapseReport::CCollapseReport() = default;
CCollapseReport::~CCollapseReport() = default;

void CCollapseReport::SetHeader(const CFigCollapse& aData)
{
    SourceFigure = &aData;
    genba = OpenGenba.Name;
    Kouban = aData.fileName;
    Sokusen = aData.GetSokusen();
    BlockName = aData.GetBlockName();
    Hyoukou = aData.GetAltitude();
    KeisanKankaku = aData.GetCalcStepText();
}

void CCollapseReport::MakeReportData(const CFigCollapse& aData)
{
    SourceFigure = &aData;
    CalcType = aData.CalcType;
    KaisiTime = aData.CalcStartTime;
    Kuikan = aData.KuiSpan;
    HoukaiTime = aData.AnswerTime;
    YosokuHendo = aData.AnswerCollapse;
    Kaisu = aData.CalcCount;
    const ColElementScatter& readings = aData.CollapseDataArray(CollapseSeriesPicked);
    const CollapseReportSeries series{readings,
                          aData.CollapseDataArray(CollapseSeriesFailureTimes),
                          aData.CollapseDataArray(CollapseSeriesTrials),
                          aData.CollapseDataArray(CollapseSeriesCurve),
                          aData.StandardValue,
                          CalcType,
                          IsUseFilter,
                          IsUseFilter && !readings.empty() ? readings.back().PlotDate : NoDate};
    if (!IsPrintLastPageOnly)
        MakeAllPages(series);
    else if (CalcType == CollapseTertiaryCreep)
        MakeLastPageSaito3(series);
    else
        MakeLastPage(series);
}

QString CCollapseReport::GetUnitText() const
{
    // Until a header or a build has set the figure, the unit falls back to mm.
    return SourceFigure ? SourceFigure->GetUnitString() : QStringLiteral("mm");
}

QString CCollapseReport::GetUnitTextParen() const
{
    return QLatin1Char('(') + GetUnitText() + QLatin1Char(')');
}

int16_t CCollapseReport::FirstRows() const
{
    // An unknown calculation type takes the row count of type 1.
    return CalcType >= 0 && CalcType <= 2 ? FirstPageRows[size_t(CalcType)] : FirstPageRows[1];
}

int16_t CCollapseReport::NextRows() const
{
    return CalcType >= 0 && CalcType <= 2 ? NextPageRows[size_t(CalcType)] : NextPageRows[1];
}

// A page is opened only when a row needs it, so a run ending on a full page leaves no empty one.
// Tertiary-creep readings do not close their page, and the trials follow on it. With 3 rows on the
// first page and 4 after, 5 readings and 6 trials give pages of 3 readings, 2 readings with 2
// trials, and 4 trials.
void CCollapseReport::MakeAllPages(const CollapseReportSeries& s)
{
    const QString unit = QStringLiteral("mm");
    const int32_t readings = int32_t(s.readings.size());
    const int32_t trials = CalcType == CollapseTertiaryCreep ? int32_t(s.trials.size()) : 0;
    const bool lastClosesPage = CalcType == CollapseSecondaryCreep || CalcType == CollapseInverseVelocity;
    const int32_t first = FirstRows(), next = NextRows();
    // Every page but the last of each run is full: reserve them all at once.
    RptPages = {};
    RptPages.reserve(size_t((readings + trials) / std::min(first, next) + 2));
    int32_t capacity = first;
    CCollapseRptPage* page = nullptr;
    const auto begin = [&] {
        if (!page) {
            page = &RptPages.emplace_back();
            page->SetUnitHeni(unit);
            page->Reserve(capacity);
        }
    };
    const auto close = [&] {
        page = nullptr;
        capacity = next;
    };
    for (int32_t k = 1; k <= readings; ++k) {
        begin();
        CrObservationRow(page->Append(), s, k);
        if (page->count() >= capacity || (lastClosesPage && k == readings))
            close();
    }
    for (int32_t k = 1; k <= trials; ++k) {
        begin();
        CrTrialRow(page->Append(), s, k);
        if (page->count() >= capacity || k == trials)
            close();
    }
}

void CCollapseReport::MakeLastPage(const CollapseReportSeries& s)
{
    const int32_t rows = FirstRows();
    const int32_t readings = int32_t(s.readings.size());
    const int32_t answer = SourceFigure->AnswerTimeIndex;
    int32_t first = 0;
    // The window ends at the last reading behind the answer: the pair's second, or the triple's
    // third, which lies one further. With 40 rows and answer 50, secondary creep shows readings 12
    // to 51, counted from 1.
    if (answer >= rows)
        first = CalcType == CollapseInverseVelocity ? answer - rows + 2 : answer - rows + 1;
    const int32_t last = rows < readings ? first + rows - 1 : readings - 1;
    RptPages = {};
    CCollapseRptPage& page = RptPages.emplace_back();
    // The figure's calculation leaves the window inside the readings; a
    // window past them is cut at the last reading.
    for (int32_t k = std::max(first, 0); k <= std::min(last, readings - 1); ++k)
        CrObservationRow(page.Append(), s, k + 1);
}

void CCollapseReport::MakeLastPageSaito3(const CollapseReportSeries& s)
{
    constexpr int32_t rows = 43;
    constexpr int32_t half = 21;
    const int32_t readings = int32_t(s.readings.size());
    const int32_t total = readings + int32_t(s.trials.size());
    // Readings and trials count as one sequence from 1, the trials following the readings.
    const int32_t chosen = readings + SourceFigure->AnswerTimeIndex;
    int32_t first = 1;
    int32_t last = total;
    if (total >= rows) {
        // The window keeps 21 rows on each side of the chosen trial and is held inside the
        // sequence at both ends. With 100 readings, 250 trials and answer 10, the chosen position
        // is 110, so positions 89 to 131 show readings 89 to 100 and trials 1 to 31.
        if (chosen <= half)
            first = 1;
        else if (chosen > total - half)
            first = total - rows + 1;
        else
            first = chosen - half;
        last = first + rows - 1;
    }
    RptPages = {};
    CCollapseRptPage& page = RptPages.emplace_back();
    for (int32_t p = first; p <= last; ++p) {
        if (p <= readings)
            CrObservationRow(page.Append(), s, p);
        else
            CrTrialRow(page.Append(), s, p - readings);
    }
}
