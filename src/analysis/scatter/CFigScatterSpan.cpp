#include "analysis/scatter/CFigScatterSpan.h"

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
    series.FileKind = index == 0 ? KindRain : KindWater;
    series.DataKind = index == 0 ? SpanInitialRainItem : SpanInitialLevelItem;
}

const CScatterSpan* CFigScatterSpan::PeriodOf(int32_t spanIndex) const
{
    return PeriodAtIndex(mColSpan, spanIndex);
}

double CFigScatterSpan::GetLastPlotDate() const
{
    if (mColSpanData.empty() || mColSpanData.back().empty())
        return NoDate;
    return mColSpanData.back().back().PlotDate;
}

ColElementScatter CFigScatterSpan::CopyPointList(const ColElementScatter& list)
{
    ColElementScatter copy;
    copy.reserve(list.size());
    for (const CElementScatter& point : list)
        copy.push_back(point.Copy());
    return copy;
}

std::unique_ptr<CFigure> CFigScatterSpan::Copy() const
{
    auto copy = std::make_unique<CFigScatterSpan>();
    copy->CopyBaseRecordFrom(*this);
    CopyCoreSettingsInto(*copy);
    copy->mColSpan.reserve(mColSpan.size());
    for (const CScatterSpan& period : mColSpan)
        copy->mColSpan.push_back(period.Copy());
    copy->mColSpanData.reserve(mColSpanData.size());
    for (const ColElementScatter& list : mColSpanData)
        copy->mColSpanData.push_back(CopyPointList(list));
    copy->mColRegFormula.reserve(mColRegFormula.size());
    for (const CRegFormula& formula : mColRegFormula)
        copy->mColRegFormula.push_back(formula.Copy());
    copy->isJiScatterSpanDiv = isJiScatterSpanDiv;
    return copy;
}

bool CFigScatterSpan::ShowProperty()
{
    // dialog
    return false;
}
