// The drawing pass of the angular-velocity bars: frame and axis anew on every
// pass, then the threshold lines, the zero line and the bars (recorded on
// the screen and replayed until the clinopole or the settings change), then
// the legend.
#include "instruments/timeseries/charts/CFigClinoPoleC.h"

#include "common/Values.h"
#include "document/CDrawCache.h"
#include "document/CGraphInfo.h"
#include "document/timechart/TimeChartBars.h"
#include "document/timechart/TimeChartFrame.h"
#include "document/timechart/TimeChartPlot.h"
#include "document/timechart/TimeChartSeries.h"
#include "drawing/CViewInfo.h"
#include "drawing/DrawDC.h"
#include "drawing/FontsModule.h"
#include "instruments/timeseries/ClinoPoleModule.h"
#include "instruments/timeseries/charts/detail/ClinoPoleChartData.h"

#include <QHash>

#include <array>

namespace {

// Thin black: the zero line under the bars.
constexpr int16_t ZeroLineThickness = 0;
constexpr int16_t ZeroLineColour = 0;
// The bar sample of the legend is outlined thin whatever the bars' pen.
constexpr int16_t LegendBarThickness = 1;

struct ThresholdLine {
    const char16_t* label;
    bool draw;
    double value;
    TimeChartLineStyle pen;
};

// Threshold 1 then 2, each drawn only when its flag is on and the clinopole has a value for it.
std::array<ThresholdLine, 2> ThresholdLinesOf(const CFigClinoPoleC& chart, const ClinoPoleGaugeRecord& gauge)
{
    return {{
        {u"閾値1", chart.BLnCpFaDrawTh1 && ClinoPoleChartData::HasValue(gauge.Header.ClinoPoleTh1),
         gauge.Header.ClinoPoleTh1, {chart.INtCpFaLStyleTh1, chart.INtCpFaLThickTh1, chart.INtCpFaLColorTh1}},
        {u"閾値2", chart.BLnCpFaDrawTh2 && ClinoPoleChartData::HasValue(gauge.Header.ClinoPoleTh2),
         gauge.Header.ClinoPoleTh2, {chart.INtCpFaLStyleTh2, chart.INtCpFaLThickTh2, chart.INtCpFaLColorTh2}},
    }};
}

} // namespace

std::vector<double> CFigClinoPoleC::DrawnFrom(const CGraphInfo& ginfo) const
{
    std::vector<double> from = ChartDrawnFrom(ginfo);
    from.insert(from.end(),
                {double(qHash(fileName)), double(LStyle), double(LThick), double(lColor), double(HStyle),
                 double(drawFrameRange_), double(BLnCpFaDrawTh1), double(INtCpFaLColorTh1), double(INtCpFaLStyleTh1),
                 double(INtCpFaLThickTh1), double(BLnCpFaDrawTh2), double(INtCpFaLColorTh2), double(INtCpFaLStyleTh2),
                 double(INtCpFaLThickTh2), double(qHash(ThFont().name)), double(ginfo.WidthLegend()),
                 double(Style())});
    // The thresholds and the input interval are edited apart from the
    // readings and raise no change count.
    const int32_t index = PlottedIndex(fileName);
    if (index >= 0) {
        const ClinoPoleGaugeRecord& gauge = ClinoPoleModule::Gauges()[size_t(index)];
        from.insert(from.end(), {double(index), gauge.Header.ClinoPoleTh1, gauge.Header.ClinoPoleTh2,
                                 double(gauge.InpType), double(gauge.Count)});
    }
    return from;
}

void CFigClinoPoleC::Draw(CViewInfo& vinfo, CGraphInfo& ginfo, double rate)
{
    // The pass borrows the sheet's legend split; it goes back as it was for
    // the figures drawn after this one.
    const bool legendSplit = ginfo.LegendSplit;
    StartPass(vinfo, ginfo, rate, DrawnFrom(ginfo));
    double max = 0.0;
    double min = 0.0;
    // The range computes the velocities afresh; the bars of the same pass need not again.
    bool velocitiesFresh = false;
    PassMaxMin(max, min, [&](double& foundMax, double& foundMin) {
        GetDataRange(foundMax, foundMin);
        velocitiesFresh = true;
    });
    SetAutoScale(max, min);

    TimeChartFrame::Texts texts;
    texts.unit = GetUnitText(DrawStyle);
    texts.unitBesideAxis = true;
    texts.gridLeavesZero = true;
    TimeChartFrame::Draw(*this, vinfo, ginfo, rate, texts);

    if (DataYMax - DataYMin > 0.0) {
        const TimeChartPlot plot = PlotArea(vinfo, ginfo, rate);
        DrawBars(vinfo, ginfo, rate, plot, velocitiesFresh);
        if (ginfo.WidthLegend() > 0.0)
            DrawLegend(vinfo, rate, LegendX(ginfo, plot.xr));
    }
    ginfo.LegendSplit = legendSplit;
}

void CFigClinoPoleC::DrawThresholds(CViewInfo& view, double rate, const TimeChartPlot& plot, const CGraphInfo& graph,
                                    const ClinoPoleGaugeRecord& gauge, CDrawCache* recording) const
{
    const std::array<ThresholdLine, 2> lines = ThresholdLinesOf(*this, gauge);
    const double s = ThFont().Size;
    // Without a legend column each line carries its name at its right end.
    const bool labelled = !(graph.WidthLegend() > 0.0);
    for (const ThresholdLine& line : lines) {
        if (!line.draw)
            continue;
        const DrawDC::Pen oldPen =
            DrawDC::SelectPen(view, DrawDC::CreateSolidPen(view, line.pen.thickness, line.pen.colour));
        if (recording)
            recording->CachePenDC(line.pen.thickness, line.pen.colour);
        const QString label = QString::fromUtf16(line.label);
        for (const double v : {line.value, -line.value}) {
            // Only a level on the scale, its ends included.
            if (!(DataYMin <= v && v <= DataYMax))
                continue;
            // From the bottom, so that a level at the scale's top lands on it exactly.
            const double y = plot.bottom + (v - plot.yMin) * (plot.top - plot.bottom) / (plot.yMax - plot.yMin);
            DrawDC::DrawClippedLine(view, line.pen.pattern, rate, plot.xl, y, plot.xr, y);
            if (recording)
                recording->CacheLineDCCare(line.pen.pattern, plot.xl, y, plot.xr, y);
            if (!labelled)
                continue;
            const double cx = plot.xr - s * 3.0 / 2.0;
            const double cy = y + s / 2.0;
            FontsModule::SelectTextFont(view, ThFont().name, s, line.pen.colour, rate);
            FontsModule::DrawFullWidthText(view, rate, cx, cy, 0.0, s, 1, label);
            if (recording)
                recording->CacheTextDC(1, cx, cy, label, line.pen.colour, ThFont(), s);
        }
        DrawDC::DeletePen(view, DrawDC::SelectPen(view, oldPen));
    }
}

void CFigClinoPoleC::DrawBars(CViewInfo& view, const CGraphInfo& graph, double rate, const TimeChartPlot& plot,
                              bool velocitiesFresh)
{
    CDrawCache* recording = nullptr;
    // A period of no length places no date: nothing of the bar pass is drawn.
    if (!BeginSeriesPass(view, rate, plot, recording, [this] { return GetCacheDataNum(3); },
                         [&] { return DrawnFrom(graph); }))
        return;
    const int32_t index = PlottedIndex(fileName);
    if (index >= 0) {
        // The bars show the velocities of the current readings.
        if (!velocitiesFresh)
            ClinoPoleChartData::RecomputeAngularVelocity(index);
        const ClinoPoleGaugeRecord& gauge = ClinoPoleModule::Gauges()[size_t(index)];
        DrawThresholds(view, rate, plot, graph, gauge, recording);

        const double perDay = plot.XScale();
        double left = 0.0;
        double right = 0.0;
        // Readings in seconds have no bar width: the thresholds alone.
        if (BarSpan(gauge.InpType, plot.xl, perDay, left, right)) {
            const double y0 = plot.Y0();
            const DrawDC::Pen oldPen =
                DrawDC::SelectPen(view, DrawDC::CreateSolidPen(view, ZeroLineThickness, ZeroLineColour));
            DrawDC::DrawClippedLine(view, int16_t(Style()), rate, plot.xl, y0, plot.xr, y0);
            DrawDC::DeletePen(view, DrawDC::SelectPen(view, oldPen));
            if (recording) {
                recording->CachePenDC(ZeroLineThickness, ZeroLineColour);
                recording->CacheLineDCCare(int16_t(Style()), plot.xl, y0, plot.xr, y0);
            }
            const TimeChartLineStyle barPen{LStyle, LThick, lColor};
            TimeChartBars::BarRun run(view, rate, plot, barPen, HStyle, recording);
            const size_t n = ClinoPoleChartData::ReadingCount(gauge);
            for (size_t i = 0; i < n; ++i) {
                const ClinoPoleObservationPoint& p = gauge.Points[i];
                if (!(p.date > 0.0) || !ClinoPoleChartData::HasValue(p.AngularVelocity))
                    continue;
                BarSpan(gauge.InpType, plot.XOf(p.date, 0.0), perDay, left, right);
                if (!(left <= plot.xr && right >= plot.xl))
                    continue;
                double y2 = plot.YOf(p.AngularVelocity);
                if (drawFrameRange_ && y2 > plot.top)
                    y2 = plot.top;
                run.Draw(left, right, y0, y2);
            }
        }
    }
    if (recording)
        cache_.CacheEnd();
}

void CFigClinoPoleC::DrawLegend(CViewInfo& view, double rate, double x) const
{
    const int32_t index = PlottedIndex(fileName);
    if (index < 0)
        return;
    const ClinoPoleGaugeRecord& gauge = ClinoPoleModule::Gauges()[size_t(index)];
    const CFontParam& font = ThFont();
    const double s = font.Size;
    double y = Top() - 2.0 * s;
    TimeChartBars::DrawLegendSample(view, rate, x, y, s, TimeChartLineStyle{LStyle, LegendBarThickness, lColor},
                                    HStyle);
    TimeChartSeries::DrawLegendText(view, rate, x, y, lColor, FileModule::RefItemName(fileName), font);
    y -= 1.2 * s;
    // The thresholds are listed whether or not their lines fall on the scale.
    const std::array<ThresholdLine, 2> lines = ThresholdLinesOf(*this, gauge);
    for (const ThresholdLine& line : lines) {
        if (!line.draw)
            continue;
        TimeChartSeries::DrawLegendRow(view, rate, x, y, line.pen, QString::fromUtf16(line.label), font);
        y -= 1.2 * s;
    }
}
