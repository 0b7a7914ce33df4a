/*
 * Gives a new period-split scatter figure its starting axis kinds, copies a figure and looks up
 * its periods and last date. Periods, point lists and formulas belong together by position, so
 * Copy takes all of them in one go; copying only some would pair a list with the wrong period.
 * Everything Copy takes goes into a new figure, and the source stays unchanged.
 */
#include "analysis/scatter/CFigScatterSpan.h"

#include "analysis/scatter/ScatterSpanCtlForm.h"
#include "common/CommonTXModule.h"
#include "files/InstrumentKind.h"

namespace {

// The data items of the initial axes: a rain gauge's effective rainfall and a
// water level as elevation.
constexpr int32_t SpanInitialRainItem = 1;
constexpr int32_t SpanInitialLevelItem = 2;

} // namespace

CFigScatterSpan::CFigScatterSpan() : ScatterFigureBase(QStringLiteral("実効雨量"), QStringLiteral("孔内水位"))
{
    SetInitialKinds(0, scatAxis_[0]);
    SetInitialKinds(1, scatAxis_[1]);
}

CFigScatterSpan::~CFigScatterSpan() = default;

void CFigScatterSpan::SetInitialKinds(int16_t index, CDataScatter& series)
{
    // Any index other than 0 gets the water level pair.
    series.FileKind = index == 0 ? KindRain : KindWater;
    series.DataKind = index == 0 ? SpanInitialRainItem : SpanInitialLevelItem;
}

const CScatterSpan* CFigScatterSpan::PeriodOf(int32_t spanIndex) const
{
    return PeriodAtIndex(mColSpan, spanIndex);
}

double CFigScatterSpan::GetLastPlotDate() const
{
    // An empty last list gives NoDate even when earlier lists hold points.
    if (mColSpanData.empty() || mColSpanData.back().empty())
        return NoDate;
    return mColSpanData.back().back().PlotDate;
}

ColElementScatter CFigScatterSpan::CopyPointList(const ColElementScatter& list)
{
    // Points and periods are plain values: a copy of the list shares nothing.
    return list;
}

std::unique_ptr<CFigure> CFigScatterSpan::Copy() const
{
    auto copy = std::make_unique<CFigScatterSpan>();
    copy->CopyBaseRecordFrom(*this);
    CopyCoreSettingsInto(*copy);
    copy->mColSpan = mColSpan;
    copy->mColSpanData = mColSpanData;
    copy->mColRegFormula.reserve(mColRegFormula.size());
    for (const CRegFormula& formula : mColRegFormula)
        copy->mColRegFormula.push_back(formula.Copy());
    copy->isJiScatterSpanDiv = isJiScatterSpanDiv;
    return copy;
}

bool CFigScatterSpan::ShowProperty()
{
    // Only the dialog result -1 becomes true for RunSettingsDialog.
    return CommonTXModule::RunSettingsDialog(
        [this](QWidget* owner) { return ScatterSpanCtlForm::ShowInDirect(*this, owner) == -1; });
}
