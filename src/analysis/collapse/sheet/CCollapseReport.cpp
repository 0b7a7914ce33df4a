#include "analysis/collapse/sheet/CCollapseReport.h"

#include "analysis/collapse/CFigCollapse.h"
#include "files/GenbaRecord.h"

#include <algorithm>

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
    filterDate_ = IsUseFilter && !readings.empty() ? readings.back().PlotDate : NoDate;
    if (!IsPrintLastPageOnly)
        MakeAllPages();
    else if (CalcType == CollapseTertiaryCreep)
        MakeLastPageSaito3();
    else
        MakeLastPage();
}

QString CCollapseReport::GetUnitText() const
{
    return SourceFigure ? SourceFigure->GetUnitString() : QStringLiteral("mm");
}

QString CCollapseReport::GetUnitTextParen() const
{
    return QLatin1Char('(') + GetUnitText() + QLatin1Char(')');
}

int16_t CCollapseReport::FirstRows() const
{
    return CalcType >= 0 && CalcType <= 2 ? FirstPageRows[size_t(CalcType)] : FirstPageRows[1];
}

int16_t CCollapseReport::NextRows() const
{
    return CalcType >= 0 && CalcType <= 2 ? NextPageRows[size_t(CalcType)] : NextPageRows[1];
}

void CCollapseReport::AddObservationRow(CCollapseRptPage& page, int32_t k) const
{
    const CElementScatter& reading = SourceFigure->CollapseDataArray(CollapseSeriesPicked)[size_t(k - 1)];
    CCollapseRptRow row;
    row.KansokuBi = reading.PlotDate;
    row.Heni = SourceFigure->StandardValue + reading.DataX;
    if (CalcType == CollapseSecondaryCreep)
        row.Hizumi = reading.DataY;
    else if (CalcType == CollapseInverseVelocity)
        row.IdouSokudo = reading.DataY;
    if (CalcType == CollapseSecondaryCreep || CalcType == CollapseInverseVelocity) {
        const ColElementScatter& times = SourceFigure->CollapseDataArray(CollapseSeriesFailureTimes);
        if (size_t(k) <= times.size()) {
            const CElementScatter& time = times[size_t(k - 1)];
            // The filter date is NoDate without the filter, below every date.
            if (!(IsUseFilter && time.DataX <= filterDate_)) {
                row.HoukaiTime = time.DataX;
                row.YosokuHeni = time.DataY;
            }
        }
    }
    page.Add(row);
}

void CCollapseReport::AddTrialRow(CCollapseRptPage& page, int32_t k) const
{
    const CElementScatter& trial = SourceFigure->CollapseDataArray(CollapseSeriesTrials)[size_t(k - 1)];
    const ColElementScatter& curve = SourceFigure->CollapseDataArray(CollapseSeriesCurve);
    CCollapseRptRow row;
    row.Soukan = trial.DataX;
    row.HoukaiTime = trial.PlotDate;
    if (size_t(k) <= curve.size())
        row.YosokuHeni = curve[size_t(k - 1)].DataX;
    page.Add(row);
}

void CCollapseReport::MakeAllPages()
{
    RptPages = {};
    const QString unit = QStringLiteral("mm");
    const int32_t readings = int32_t(SourceFigure->CollapseDataArray(CollapseSeriesPicked).size());
    const int32_t trials = CalcType == CollapseTertiaryCreep
                               ? int32_t(SourceFigure->CollapseDataArray(CollapseSeriesTrials).size())
                               : 0;
    const bool lastClosesPage = CalcType == CollapseSecondaryCreep || CalcType == CollapseInverseVelocity;
    int32_t capacity = FirstRows();
    bool open = false;
    const auto begin = [&] {
        if (!open) {
            RptPages.emplace_back();
            RptPages.back().SetUnitHeni(unit);
            RptPages.back().Reserve(capacity);
            open = true;
        }
    };
    const auto close = [&] {
        open = false;
        capacity = NextRows();
    };
    for (int32_t k = 1; k <= readings; ++k) {
        begin();
        AddObservationRow(RptPages.back(), k);
        if (RptPages.back().count() >= capacity || (lastClosesPage && k == readings))
            close();
    }
    for (int32_t k = 1; k <= trials; ++k) {
        begin();
        AddTrialRow(RptPages.back(), k);
        if (RptPages.back().count() >= capacity || k == trials)
            close();
    }
}

void CCollapseReport::MakeLastPage()
{
    const int32_t rows = FirstRows();
    const int32_t readings = int32_t(SourceFigure->CollapseDataArray(CollapseSeriesPicked).size());
    const int32_t answer = SourceFigure->AnswerTimeIndex;
    int32_t first = 0;
    if (answer >= rows)
        first = CalcType == CollapseInverseVelocity ? answer - rows + 2 : answer - rows + 1;
    const int32_t last = rows < readings ? first + rows - 1 : readings - 1;
    RptPages = {};
    CCollapseRptPage& page = RptPages.emplace_back();
    // The figure's calculation leaves the window inside the readings; a
    // window past them is cut at the last reading.
    for (int32_t s = std::max(first, 0); s <= std::min(last, readings - 1); ++s)
        AddObservationRow(page, s + 1);
}

void CCollapseReport::MakeLastPageSaito3()
{
    constexpr int32_t rows = 43;
    constexpr int32_t half = 21;
    const int32_t readings = int32_t(SourceFigure->CollapseDataArray(CollapseSeriesPicked).size());
    const int32_t trials = int32_t(SourceFigure->CollapseDataArray(CollapseSeriesTrials).size());
    const int32_t total = readings + trials;
    const int32_t chosen = readings + SourceFigure->AnswerTimeIndex;
    int32_t first = 1;
    int32_t last = total;
    if (total >= rows) {
        if (chosen <= half)
            last = rows;
        else if (chosen > total - half)
            first = total - rows + 1;
        else {
            first = chosen - half;
            last = chosen + half;
        }
        last = first + rows - 1;
    }
    RptPages = {};
    CCollapseRptPage& page = RptPages.emplace_back();
    for (int32_t p = first; p <= last; ++p) {
        if (p <= readings)
            AddObservationRow(page, p);
        else
            AddTrialRow(page, p - readings);
    }
}
