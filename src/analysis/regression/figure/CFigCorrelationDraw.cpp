// The regression figure's drawing pass: the partner first, the run, the
// value range and scale of the target kind, the frame with its title, unit,
// axis, scale and month lines, the two curves recorded or replayed, and the
// legend.
#include "analysis/regression/figure/CFigCorrelation.h"

#include "analysis/regression/detail/ARWReadings.h"
#include "common/Values.h"
#include "document/CGraphInfo.h"
#include "document/CacheModule.h"
#include "document/timechart/TimeChartFrame.h"
#include "document/timechart/TimeChartLegend.h"
#include "drawing/CViewInfo.h"

#include <QScopeGuard>

#include <algorithm>

namespace {

void AppendFont(std::vector<double>& from, const CFontParam& font)
{
    CacheModule::AppendText(from, font.name);
    from.insert(from.end(), {font.Size, double(font.Color), double(font.Direction)});
}

// Every setting of the regression (its results follow from them and the data).
void AppendRegression(std::vector<double>& from, const CDataARW& d)
{
    CacheModule::AppendText(from, d.AnalyzeSetting);
    CacheModule::AppendText(from, d.AnalyzeSampling);
    from.insert(from.end(),
                {double(d.MinIndexCheck), double(d.MaxIndexCheck), double(d.dateSpan), d.DateAnaStart, d.DateAnaEnd,
                 d.DateSamplingStart, d.DateSamplingEnd, double(d.AnalyzeSamplingTarget), double(d.FormulaChoice),
                 d.JiAlpha, d.JiDays, d.JiDelayDays, double(d.JiPracticalFormulaType), d.WaterDelayDays,
                 double(d.TiltAnaTarget), double(d.TiltBaseOption), double(d.WaterSampling), double(d.TiltSampling),
                 double(d.ExpandSampling), double(d.AnchorSampling), double(d.FlowSampling), double(d.otherSampling),
                 double(d.SnowSampling), double(d.MeltSnowSampling), double(d.TemperatSampling),
                 double(d.AnalyzeDraw)});
}

} // namespace

int32_t CFigCorrelation::GetCacheNo() const
{
    return ARWReadings::Revision(ARWSystemData.MaxIndexCheck, FindTargetGauge());
}

int32_t CFigCorrelation::GetCacheDataNum() const
{
    int64_t size = 10;
    const int32_t gauge = FindTargetGauge();
    if (gauge < 0)
        return int32_t(size);
    const int32_t count = ARWReadings::Count(ARWSystemData.MaxIndexCheck, gauge);
    for (const int16_t slot : {MeasuredSlot, AnalysedSlot}) {
        if (LDraw(slot))
            size += CacheModule::CacheSize3PerPoint(std::max(count, 0));
    }
    return int32_t(std::min<int64_t>(size, INT32_MAX));
}

std::vector<double> CFigCorrelation::DrawnFrom(const CGraphInfo& ginfo) const
{
    std::vector<double> from = ChartDrawnFrom(ginfo);
    for (const int16_t slot : {MeasuredSlot, AnalysedSlot}) {
        const CurveSlot& s = slots_[size_t(slot)];
        from.insert(from.end(), {double(s.draw), double(s.style), double(s.thick), double(s.colour), double(s.mark)});
    }
    AppendFont(from, TiFont);
    AppendFont(from, DeFont);
    AppendFont(from, MeFont);
    AppendRegression(from, ARWSystemData);
    // Both instruments: the base's edits change the fit as the target's do.
    const auto appendInstrument = [&](int16_t kind, const QString& name) {
        from.push_back(double(kind));
        const int32_t index = ARWReadings::Find(kind, name);
        if (index < 0)
            return;
        from.insert(from.end(), {double(ARWReadings::Revision(kind, index)), double(ARWReadings::Count(kind, index))});
        const std::vector<double> settings = ARWReadings::ReadingSettings(kind, index);
        from.insert(from.end(), settings.begin(), settings.end());
    };
    appendInstrument(ARWSystemData.MinIndexCheck, ARWSystemData.AnalyzeSetting);
    appendInstrument(ARWSystemData.MaxIndexCheck, ARWSystemData.AnalyzeSampling);
    return from;
}

void CFigCorrelation::DrawFrame(CViewInfo& vinfo, const CGraphInfo& ginfo, double rate)
{
    // The shared frame draws the scale and month lines from the chart's line
    // groups; this figure keeps them in curve slots 1 and 3, and has no zero line.
    DrawG0 = false;
    DrawG1 = DrawMemoriLine;
    LStyleG1 = LStyle(ScaleLineSlot);
    LThickG1 = LThick(ScaleLineSlot);
    LColorG1 = lColor(ScaleLineSlot);
    DrawG2 = DrawMonthLine;
    LStyleG2 = LStyle(MonthLineSlot);
    LThickG2 = LThick(MonthLineSlot);
    LColorG2 = lColor(MonthLineSlot);

    TimeChartFrame::Texts texts;
    texts.unit = QStringLiteral("(") +
                 ARWSystemData.CorrelationUnitText(ARWSystemData.MaxIndexCheck, ARWSystemData.AnalyzeSampling) +
                 QStringLiteral(")");
    // Water levels are drawn downward: the numbers read as levels growing down.
    texts.plainNumbers = ARWSystemData.MaxIndexCheck != WaterLevelKind;
    // Without a formula the scale has nothing to measure.
    texts.valueAxis = ARWSystemData.CorrelationValue() != MissingValue;
    TimeChartFrame::Draw(*this, vinfo, ginfo, rate, texts);
}

void CFigCorrelation::DrawLegend(CViewInfo& vinfo, double rate, double x)
{
    const CDataARW& data = ARWSystemData;
    if (data.AnalyzeSampling.isEmpty())
        return;
    const int16_t kind = data.MaxIndexCheck;
    // Tiltmeter, extensometer and water level name no instrument that is not there.
    if (kind >= WaterLevelKind && kind <= GroundExpandKind && FindTargetGauge() < 0)
        return;
    std::vector<TimeChartLegendRow> rows;
    if (LDraw(MeasuredSlot))
        rows.push_back({SlotStyle(MeasuredSlot), 0, MeasuredName()});
    if (LDraw(AnalysedSlot))
        rows.push_back({SlotStyle(AnalysedSlot), 0, QStringLiteral("解析値")});
    TimeChartLegend::Draw(vinfo, rate, x, Top(), DeFont, rows, false);
}

void CFigCorrelation::Draw(CViewInfo& vinfo, CGraphInfo& ginfo, double rate)
{
    StartPass(vinfo, ginfo, rate, DrawnFrom(ginfo));
    // A recording still kept was drawn from this very regression over the
    // same data and settings (the cache key says so): the results and range
    // it was drawn with are those a run would give again, so it is spared.
    const bool replays = useCache_ && cache_.IsCache();
    const bool ok = replays || RunRegression();
    // The range and the drawers take the curves' points from one build.
    PassCurves curves;
    pass_ = &curves;
    const auto endPass = qScopeGuard([this] { pass_ = nullptr; });
    const int16_t kind = ARWSystemData.MaxIndexCheck;
    if (kind < WaterLevelKind) {
        DrawFrame(vinfo, ginfo, rate);
        return;
    }
    double max = 0.0;
    double min = 0.0;
    switch (kind) {
    case WaterLevelKind: CalcMemoriWater(max, min); break;
    case GroundTiltKind: CalcMemoriTilt(max, min); break;
    case GroundExpandKind: CalcMemoriExpand(max, min); break;
    default: CalcMemoriOther(max, min); break;
    }
    DrawFrame(vinfo, ginfo, rate);
    // A failed run shows its frame, title and unit; the reason is told where
    // the settings are opened, never from a paint.
    if (!(DataYMax - DataYMin > 0.0) || !ok)
        return;

    const TimeChartPlot plot = PlotArea(vinfo, ginfo, rate);
    CDrawCache* recording = nullptr;
    if (BeginSeriesPass(vinfo, rate, plot, recording, [this] { return GetCacheDataNum(); },
                        [&] { return DrawnFrom(ginfo); })) {
        for (const int16_t slot : {MeasuredSlot, AnalysedSlot}) {
            if (!LDraw(slot))
                continue;
            DrawCurve(slot == AnalysedSlot, vinfo, ginfo, rate, plot, recording);
        }
        if (recording)
            cache_.CacheEnd();
    }
    if (ginfo.WidthLegend() > 0.0)
        DrawLegend(vinfo, rate, LegendX(ginfo, plot.xr));
}
