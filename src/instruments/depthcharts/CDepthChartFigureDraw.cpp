/*
 * Draws the chart for the gauge kind that the type code selects, with one templated pass shared by
 * the kinds. A pass checks the cache, draws the partner, finds the value range, sets the scale,
 * and then draws the frame, the lines and the legend. The order matters because steps talk through
 * members: the range step leaves the depth axis and the scale that the frame and the lines rely
 * on. The range and the recorded lines are kept between passes, and DepthChartDrawnFrom lists the
 * settings they depend on. What a pass borrows, it puts back at its end.
 */
#include "instruments/depthcharts/CDepthChartFigure.h"

#include "document/CGraphInfo.h"
#include "document/CacheModule.h"
#include "document/timechart/TimeChartPlot.h"
#include "drawing/CViewInfo.h"
#include "drawing/DrawDC.h"
#include "drawing/FontsModule.h"
#include "drawing/SaveDXFModule.h"
#include "instruments/depthcharts/DepthChartFrame.h"
#include "instruments/depthcharts/DepthChartGauge.h"
#include "instruments/depthcharts/DepthChartKinds.h"
#include "instruments/depthcharts/DepthChartRange.h"
#include "instruments/depthcharts/DepthChartScale.h"
#include "instruments/depthcharts/DepthChartSeries.h"
#include "instruments/depthcharts/DepthChartValues.h"

namespace {

constexpr int16_t LegendCadView = 50;

void AppendDates(std::vector<double>& from, const ColDate& dates)
{
    // The count goes ahead of the dates so that neighbouring lists cannot blur: {a, b} then {c}
    // gives 2, a, b, 1, c, while {a} then {b, c} gives 1, a, 2, b, c.
    from.push_back(double(dates.count()));
    for (int32_t i = 1; i <= dates.count(); ++i)
        from.push_back(dates.Item(i));
}

} // namespace

// A setting that changes the picture has to be in this list, or a change to it would go unnoticed
// and the old recording could be replayed. The depth axis is part of it, so the result depends on
// when in the pass it is called.
std::vector<double> CDepthChartFigure::DepthChartDrawnFrom(const CGraphInfo& ginfo) const
{
    std::vector<double> from = ChartDrawnFrom(ginfo);
    CacheModule::AppendText(from, fileName);
    from.insert(from.end(), {double(DrawStyle), double(DrawHistGram), double(AccumFromBottom), double(DrawDepthText),
                             double(HistStyle), double(HistThick), double(HistColor), double(HistMark),
                             ginfo.WidthLegend(), DepthAxisMax, DepthAxisMin});
    AppendDates(from, CLSRefDateList);
    AppendDates(from, LstDateUndraw);
    for (int16_t i = 0; i < LineCount; ++i) {
        const Line& line = lines_[size_t(i)];
        from.insert(from.end(), {line.depth, double(line.style), double(line.thick), double(line.colour),
                                 double(line.mark)});
    }
    return from;
}

template <class Kind>
void CDepthChartFigure::DrawPass(CViewInfo& vinfo, CGraphInfo& ginfo, double rate)
{
    const bool allDepths = DrawHistGram != 0;
    // The sheet's legend split is this pass's to borrow: the figures after it see it as it was.
    const bool legendSplit = ginfo.LegendSplit;
    useCache_ = CacheModule::IsUseCache(vinfo);
    // This runs before the axis is cleared below, so the list still carries the axis the previous
    // pass left.
    CheckCacheBeforeDraw(DepthChartDrawnFrom(ginfo), vinfo, rate);
    // A range kept by a pass that set no depth axis places no row.
    const bool axisSet = DepthAxisMax != MissingValue && DepthAxisMax != DepthAxisMin;
    const bool takeStored = useCache_ && cache_.IsCacheMaxMin() && (!allDepths || axisSet);
    if (allDepths && !takeStored) {
        DepthAxisMax = MissingValue;
        DepthAxisMin = MissingValue;
        DepthAxisPitch = MissingValue;
        DepthAxisSubPitch = MissingValue;
    }
    // The partner is drawn first and so lies beneath this chart. The split flag stays on for the
    // rest of the pass and is restored at the end.
    if (CFigure* partner = CTimeChartFigure::FigShare()) {
        ginfo.LegendSplit = true;
        partner->Draw(vinfo, ginfo, rate);
    }
    SetWidth(ginfo.WidthTotal());
    const double xStart = Left() + ginfo.WidthTitle();
    const double xEnd = Right() - ginfo.WidthLegend();

    const int32_t gauge = GaugeIndex();
    // The range and the lines read the same profiles, each worked out once.
    DepthChartWork<Kind> work(gauge, DrawStyle, AccumFromBottom, DepthChartGauge<Kind>(gauge).UsePrevious());
    // Without a gauge the scale reads 0 to 0 for this pass only: the settings keep their own.
    const double keptMax = DataYMax;
    const double keptMin = DataYMin;
    if (gauge < 0) {
        DataYMax = 0.0;
        DataYMin = 0.0;
    } else {
        double max = 0.0;
        double min = 0.0;
        if (takeStored) {
            cache_.GetMaxMinData(max, min);
        } else {
            DepthChartRange::Input input;
            input.DateStd = DateStd;
            for (int32_t i = 1; i <= CLSRefDateList.count(); ++i)
                input.RefDates.push_back(CLSRefDateList.Item(i));
            // All 100 lines are handed over, unused ones as MissingValue, so that position i stays
            // line i.
            std::vector<double> depths(static_cast<size_t>(LineCount));
            for (int16_t i = 0; i < LineCount; ++i)
                depths[size_t(i)] = lines_[size_t(i)].depth;
            input.Depths = depths;
            input.DrawStyle = DrawStyle;
            input.AccumFromBottom = AccumFromBottom;
            if (allDepths) {
                DepthChartAxis::Axis axis{DepthAxisMax, DepthAxisMin, DepthAxisPitch, DepthAxisSubPitch};
                // The axis goes in as MissingValue, cleared above, and is taken over only on
                // success. After a failure the members stay missing, axisSet is false on the next
                // pass, and the range is worked out again.
                if (DepthChartRange::AllDepths<Kind>(work, gauge, input, max, min, axis)) {
                    DepthAxisMax = axis.Max;
                    DepthAxisMin = axis.Min;
                    DepthAxisPitch = axis.Pitch;
                    DepthAxisSubPitch = axis.SubPitch;
                }
            } else {
                DepthChartRange::ChosenDepths<Kind>(work, gauge, input, max, min);
            }
            // The bare range is kept, not the scale made from it, which is why the scale rule
            // below is applied on stored and fresh ranges alike.
            if (useCache_)
                cache_.CacheMaxMinData(max, min);
        }
        DepthChartScale::Apply(*this, max, min, DepthChartScale::RuleOf(traits_));
    }

    // Rows come from the survey at DateStd. Without a gauge the list stays empty and the frame is
    // still drawn, with no rows.
    std::vector<double> baseDepths;
    if (allDepths && gauge >= 0) {
        const DepthChartGauge<Kind> g(gauge);
        const int32_t b = Kind::SurveyAtDate(DateStd, gauge);
        for (int32_t j = 0; j < g.Rows(b); ++j)
            baseDepths.push_back(g.DepthAt(b, j));
    }
    if (allDepths)
        DepthChartFrame::DrawAllDepths(*this, vinfo, ginfo, rate, baseDepths.data(), int(baseDepths.size()));
    else
        DepthChartFrame::DrawChosenDepths(*this, vinfo, ginfo, rate);

    // A scale without height has nowhere to place a value, so only the frame appears. The inner
    // block ends the join scope before the legend is drawn.
    if (DataYMax - DataYMin > 0.0 && gauge >= 0) {
        {
            const CadJoinScope join;
            const TimeChartPlot plot = PlotArea(vinfo, ginfo, rate);
            CDrawCache* recording = nullptr;
            // The lambdas, when called, see the axis and scale this pass has just set. The lines
            // are drawn only when the call returns true.
            if (BeginSeriesPass(vinfo, rate, plot, recording,
                                [&] { return CountPlotPoints<Kind>(gauge); },
                                [&] { return DepthChartDrawnFrom(ginfo); }))
                DepthChartSeries::Draw<Kind>(*this, vinfo, ginfo, rate, gauge, xStart, xEnd, recording, work);
        }
        if (!allDepths && ginfo.WidthLegend() > 0.0)
            DrawLegend(vinfo, rate, LegendX(ginfo, xEnd));
    }
    // No return may be added between the zeroing above and this point, or the zeros would stay in
    // the chart's settings.
    if (gauge < 0) {
        DataYMax = keptMax;
        DataYMin = keptMin;
    }
    ginfo.LegendSplit = legendSplit;
}

// Five chosen depths over 40 surveys give 600 entries, or 800 for a layered kind. The product is
// formed in 64 bits and cut to 16,777,216 before it is narrowed.
template <class Kind>
int32_t CDepthChartFigure::CountPlotPoints(int32_t gauge) const
{
    const DepthChartGauge<Kind> g(gauge);
    int64_t lines = 0;
    if (DrawHistGram != 0) {
        lines = g.Rows(Kind::SurveyAtDate(DateStd, gauge));
    } else {
        for (int16_t i = 0; i < LineCount; ++i)
            lines += lines_[size_t(i)].depth != MissingValue ? 1 : 0;
    }
    // A line, a mark and a pen or text entry per survey at most: only a first size.
    return int32_t(std::min<int64_t>(lines * g.SurveyCount() * (Kind::Layered ? 4 : 3), 1 << 24));
}

void CDepthChartFigure::DrawLegend(CViewInfo& view, double rate, double x)
{
    const bool cad = view.Mode() == LegendCadView;
    const DrawDC::Pen oldPen = DrawDC::SelectPen(view, DrawDC::CreateSolidPen(view, LThick(0), lColor(0)));
    const DrawDC::Brush oldBrush = DrawDC::SelectBrush(view, DrawDC::CreateBrush(view, lColor(0), false));
    const double x0 = x + 2.0;
    const double x1 = x0 + 15.0;
    const double size = DeFont.Size;
    // With a top of 100 and size 3 the rows stand at 94, 90.4 and 86.8.
    double y = Top() - 2.0 * size;
    for (int16_t i = 0; i < LineCount; ++i) {
        const Line& line = lines_[size_t(i)];
        // Written as a negation so that a NaN depth is skipped too. y moves only for drawn rows,
        // so unused lines leave no gap.
        if (!(line.depth > MissingValue))
            continue;
        const QString text = DepthChartScale::DepthText(line.depth) + QStringLiteral("m");
        DrawDC::DeletePen(view, DrawDC::SelectPen(view, DrawDC::CreateSolidPen(view, line.thick, line.colour)));
        // Starts the dash pattern afresh, so a sample does not depend on the row before it.
        DrawDC::SetDashPhase(line.style, 0.0);
        DrawDC::DrawClippedLine(view, line.style, rate, x0, y, x1, y);
        DrawDC::DeleteBrush(view, DrawDC::SelectBrush(view, DrawDC::CreateBrush(view, line.colour, line.mark > 4)));
        DrawDC::DrawMark(view, line.mark, rate, (x0 + x1) / 2.0, y, LSize, cad);
        FontsModule::SelectTextFont(view, DeFont.name, size, line.colour, rate);
        // The offset is half the text at one size per character plus half a character: five
        // characters at size 3 give 9.
        FontsModule::DrawFullWidthText(view, rate, x1 + size * (text.size() + 1) / 2.0, y, 0.0, size, 1, text);
        y -= size * 1.2;
    }
    DrawDC::DeleteBrush(view, DrawDC::SelectBrush(view, oldBrush));
    DrawDC::DeletePen(view, DrawDC::SelectPen(view, oldPen));
}

// Any code other than 5 and 20 is drawn as the inclinometer kind, so a further kind needs its own
// case here.
void CDepthChartFigure::Draw(CViewInfo& vinfo, CGraphInfo& ginfo, double rate)
{
    switch (traits_.TypeCode) {
    case 5:
        DrawPass<DistChartKind>(vinfo, ginfo, rate);
        break;
    case 20:
        DrawPass<StratumChartKind>(vinfo, ginfo, rate);
        break;
    default:
        DrawPass<InclinoChartKind>(vinfo, ginfo, rate);
        break;
    }
}
