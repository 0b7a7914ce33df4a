/*
 * Draws the lines of a depth chart over time, one per chosen depth or one per depth row of the
 * survey at DateStd. Draw settles the reference surveys, the placing and the pens once, then sends
 * each line's surveys in list order through a LineWalk, which decides what is skipped, joined,
 * marked or restarted. A reference survey ends the old curve and puts the line back at its zero
 * level, and later values are measured from it. Finish must close each walk, as it sends out the
 * buffered segments and writes the depth text. An optional recording receives the same steps for
 * the draw cache.
 */
#include "instruments/depthcharts/DepthChartSeries.h"

#include "common/ColDate.h"
#include "common/Values.h"
#include "document/CDrawCache.h"
#include "document/CGraphInfo.h"
#include "drawing/CViewInfo.h"
#include "drawing/DrawDC.h"
#include "drawing/FontsModule.h"
#include "drawing/SaveDXFModule.h"
#include "instruments/depthcharts/CDepthChartFigure.h"
#include "instruments/depthcharts/DepthChartGauge.h"
#include "instruments/depthcharts/DepthChartKinds.h"
#include "instruments/depthcharts/DepthChartScale.h"
#include "instruments/depthcharts/DepthChartValues.h"

#include <QPointF>

#include <optional>
#include <vector>

namespace DepthChartSeriesSteps {

constexpr int16_t SeriesCadView = 50;
// Being far below any real coordinate, it also passes as a point left of the chart in the
// comparisons of Visit, so a line's first survey needs no case of its own there.
constexpr double NoPoint = -1E+308;

struct LineLook {
    double depth = MissingValue;
    int16_t style = 0;
    int16_t thick = 0;
    int16_t colour = 0;
    int16_t mark = 0;
};

// Where a pass places and clips its points.
struct Area {
    double xLeft = 0.0;
    double xRight = 0.0;
    double dateStart = 0.0;
    double xScale = 0.0;
    // Half a day for daily readings, which puts a point in the middle of its day: at 2.0 per day,
    // a survey on the start date stands 1.0 right of xLeft.
    double offset = 0.0;
    double yScale = 0.0;
    // The vertical clip comes from the view, not the chart, so a curve may run past the chart's
    // top or bottom.
    double bandLow = 0.0;
    double bandHigh = 0.0;
    double X(double date) const { return xLeft + (date - dateStart + offset) * xScale; }
};

// One line's walk over the surveys: the skip rule, the drawing decision, the
// marks and the text anchor.
class LineWalk {
public:
    // The area, the look and the list of undrawn dates are kept as references and must outlive the
    // walk.
    LineWalk(CViewInfo& view, double rate, const Area& area, const LineLook& look, double markSize, double y0,
             int16_t joinRule, double previousDrawn, const ColDate& undrawn, CDrawCache* recording)
        : view_(view), rate_(rate), area_(area), look_(look), markSize_(markSize), y0_(y0), joinRule_(joinRule),
          previousDrawn_(previousDrawn), undrawn_(undrawn), recording_(recording),
          cad_(view.Mode() == SeriesCadView),
          lines_(view, look.style, rate, area.xLeft, area.bandLow, area.xRight, area.bandHigh)
    {
    }

    // Survey dated `date` with `value` (MissingValue when absent); a
    // reference pass restarts the line at zero there and is drawn only when
    // `drawRef`. True when the survey was taken (not skipped) with a value.
    bool Visit(double date, double value, bool refPass, bool drawRef)
    {
        const double x = area_.X(date);
        // Noted even for surveys skipped below, so the depth text may stand at a survey that has
        // no point.
        lastX_ = x;
        // True when the last point and this one lie beyond the same edge, so that a segment
        // between them could not cross the chart.
        const bool outside = (px_ < area_.xLeft && x < area_.xLeft) || (px_ > area_.xRight && x > area_.xRight);
        // Skipped surveys leave the pen and the last point alone, so the line runs on past them.
        // The last drawn survey before the chart is let through to give the line its entry: with a
        // start at day 100 and surveys at 80, 95 and 103, 80 is skipped, 95 only sets the
        // position, and 103 draws the segment clipped at the left edge.
        if (undrawn_.SearchDate(date) == 1 ||
            (outside && (previousDrawn_ == NoDate || date < previousDrawn_)))
            return false;
        if (value == MissingValue) {
            // Join rule 0 bridges the gap with a straight segment to the next value, any other
            // breaks the line. Before the first point there is nothing to join, so the pen stays
            // up.
            penUp_ = px_ == NoPoint ? true : joinRule_ != 0;
            return false;
        }
        const double y = y0_ + value * area_.yScale;
        const bool overlaps = (px_ > area_.xLeft || x > area_.xLeft) && (px_ < area_.xRight || x < area_.xRight);
        if (overlaps && (!refPass || drawRef)) {
            if (penUp_) {
                SaveDXFModule::FlushCadShape(view_);
                Mark(x, y);
                // A lone start point without a mark leaves nothing visible, so it gives the text
                // no anchor.
                if (look_.mark != 0)
                    anchorY_ = y;
            } else {
                anchorY_ = lines_.Add(px_, py_, x, y);
                Mark(x, y);
                if (recording_) {
                    recording_->CacheLineDCInBox(look_.style, px_, py_, x, y);
                    // When Add gives no height, a recording pass takes that of the segment's
                    // right-hand end.
                    if (anchorY_ == NoPoint)
                        anchorY_ = px_ < x ? y : py_;
                }
                // The curve leaves the chart here, so the text belongs at the edge and not at the
                // survey beyond it.
                if (x > area_.xRight)
                    anchorX_ = area_.xRight;
            }
        }
        px_ = x;
        // After a reference survey the next segment starts from the zero level, not from the value
        // measured against the old base.
        py_ = refPass ? y0_ : y;
        penUp_ = false;
        return true;
    }

    // The mark of a restart drawn where the line now stands.
    void MarkHere() { Mark(px_, py_); }

    // The CAD marks after the line's polyline, then the depth text.
    void Finish(bool withText, const CFontParam& font)
    {
        lines_.Flush();
        if (cad_) {
            SaveDXFModule::FlushCadShape(view_);
            for (const QPointF& m : cadMarks_)
                DrawDC::DrawMarkInRange(view_, look_.mark, rate_, m.x(), m.y(), markSize_, area_.xLeft,
                                        area_.bandLow, area_.xRight, area_.bandHigh, true);
            cadMarks_.clear();
        }
        // No anchor means that nothing of the line was drawn, so it gets no text.
        if (!withText || anchorY_ == NoPoint)
            return;
        SaveDXFModule::FlushCadShape(view_);
        const QString text = DepthChartScale::DepthText(look_.depth) + QStringLiteral("ｍ");
        const double x = anchorX_ != NoPoint ? anchorX_ : lastX_;
        const double d = font.Size;
        // The width allows one character more than the text has: "12.5ｍ" at size 3 is reckoned as
        // 18 wide and centred 9 right of the anchor.
        const double w = d * (text.size() + 1);
        double cx = x + w / 2.0;
        double cy = anchorY_;
        if (!(x + w < area_.xRight)) {
            // Too close to the right edge, the text is moved back to end there and raised by half
            // its size, as it now lies over the line's end.
            cx = area_.xRight - w / 2.0;
            cy = anchorY_ + d / 2.0;
        }
        FontsModule::SelectTextFont(view_, font.name, d, look_.colour, rate_);
        FontsModule::DrawFullWidthText(view_, rate_, cx, cy, 0.0, d, 1, text);
        if (recording_)
            recording_->CacheTextDC(1, cx, cy, text, look_.colour, font, d);
    }

private:
    void Mark(double x, double y)
    {
        if (cad_) {
            cadMarks_.emplace_back(x, y);
        } else if (look_.mark != 0) {
            // The mark lies on the lines before it and under those after it.
            lines_.Flush();
            DrawDC::DrawMarkInRange(view_, look_.mark, rate_, x, y, markSize_, area_.xLeft, area_.bandLow,
                                    area_.xRight, area_.bandHigh, false);
        }
        if (recording_)
            recording_->CacheDrawMarkInBox(look_.mark, x, y);
    }

    CViewInfo& view_;
    double rate_;
    const Area& area_;
    const LineLook& look_;
    double markSize_;
    double y0_;
    int16_t joinRule_;
    double previousDrawn_;
    const ColDate& undrawn_;
    CDrawCache* recording_;
    bool cad_;
    // While up, the next point starts a new piece without a segment leading to it.
    bool penUp_ = true;
    double px_ = NoPoint;
    double py_ = NoPoint;
    // Stays NoPoint unless a segment passes the right edge; Finish then falls back on lastX_.
    double anchorX_ = NoPoint;
    double anchorY_ = NoPoint;
    double lastX_ = NoPoint;
    std::vector<QPointF> cadMarks_;
    // The solid segments go to the surface in runs of joined points.
    DrawDC::LinesInRect lines_;
};

std::vector<double> ListDates(const ColDate& list)
{
    // ColDate counts its items from 1.
    std::vector<double> dates;
    for (int32_t i = 1; i <= list.count(); ++i)
        dates.push_back(list.Item(i));
    return dates;
}

} // namespace DepthChartSeriesSteps

namespace DepthChartSeries {

using namespace DepthChartSeriesSteps;

template <class Kind>
double FindPreviousDrawnDate(double target, int32_t gauge, const ColDate& undrawn)
{
    // The result is the last match in list order, which is the latest date only if the surveys are
    // sorted by date. With target 100 and surveys 80, 95 and 103, of which 95 is undrawn, it is
    // 80; without a match it is NoDate.
    const DepthChartGauge<Kind> g(gauge);
    double found = NoDate;
    for (int32_t i = 0; i < g.SurveyCount(); ++i) {
        const double d = g.DateOf(i);
        if (d < target) {
            if (undrawn.SearchDate(d) == 0)
                found = d;
        } else if (found != NoDate) {
            // Once a date has been found, the first survey at or after the target ends the search.
            break;
        }
    }
    return found;
}

template <class Kind>
void Draw(CDepthChartFigure& chart, CViewInfo& view, const CGraphInfo& graph, double rate, int32_t gauge,
          double xLeft, double xRight, CDrawCache* recording, DepthChartWork<Kind>& work)
{
    const DepthChartGauge<Kind> g(gauge);
    const int32_t stdSurvey = Kind::SurveyAtDate(chart.DateStd, gauge);
    if (!g || stdSurvey < 0 || (Kind::Layered && g.Rows(stdSurvey) == 0))
        return;
    const std::vector<int32_t> refs = g.ReferenceSurveys(ListDates(chart.CLSRefDateList), chart.DateStd);
    // The list cannot be empty: the guard above made sure of a survey at DateStd, which
    // ReferenceSurveys falls back on.
    const int32_t first = refs.front();
    // Whether each survey is the one its date key names among the reference surveys.
    std::vector<QString> refKeys;
    for (const int32_t r : refs)
        refKeys.push_back(g.DateKey(g.DateOf(r)));
    const auto isRef = [&](int32_t s) {
        // Survey 0 goes through as an ordinary point, never as a restart.
        if (s < 1)
            return false;
        const QString key = g.DateKey(g.DateOf(s));
        for (size_t i = 0; i < refs.size(); ++i)
            if (refKeys[i] == key)
                return refs[i] == s;
        return false;
    };
    // Worked out once, so that the loops over lines and surveys below need not format date keys
    // again.
    std::vector<char> refOf(size_t(g.SurveyCount()), 0);
    for (int32_t s = 0; s < g.SurveyCount(); ++s)
        refOf[size_t(s)] = isRef(s) ? 1 : 0;

    Area area;
    area.xLeft = xLeft;
    area.xRight = xRight;
    area.dateStart = graph.DateStart;
    area.xScale = (xRight - xLeft) / (graph.DateEnd - graph.DateStart);
    area.offset = g.Daily() ? 0.5 : 0.0;
    area.yScale = (chart.Top() - chart.Bottom()) / (chart.DataYMax - chart.DataYMin);
    area.bandHigh = view.Top;
    area.bandLow = view.Top - view.Height * rate;
    const bool allDepths = chart.DrawHistGram != 0;
    const double depthSpan = chart.DepthAxisMax - chart.DepthAxisMin;
    // The row positions are divided by this span, so an axis without length or end draws nothing.
    // Like the return above, it comes before anything is selected or recorded.
    if (allDepths && (depthSpan == 0.0 || chart.DepthAxisMax == MissingValue))
        return;
    const double previousDrawn = FindPreviousDrawnDate<Kind>(graph.DateStart, gauge, chart.LstDateUndraw);
    // With chosen depths the text is written only when the legend takes up no width.
    const bool withText = allDepths ? chart.DrawDepthText : graph.WidthLegend() == 0.0;

    // This first selection takes the previous pen out and keeps it for the end. Each later
    // selection deletes the pen it replaces, which must therefore be one created here; the brush
    // is handled the same way.
    const DrawDC::Pen oldPen =
        DrawDC::SelectPen(view, DrawDC::CreateSolidPen(view, chart.LThick(0), chart.lColor(0)));
    const DrawDC::Brush oldBrush = DrawDC::SelectBrush(view, DrawDC::CreateBrush(view, chart.lColor(0), false));
    if (recording) {
        recording->CachePenDC(chart.LThick(0), chart.lColor(0));
        recording->CacheBrushDC(chart.lColor(0), false);
    }

    auto& pass = work.Pass();
    const int32_t lineCount = allDepths ? g.Rows(stdSurvey) : CDepthChartFigure::LineCount;
    const auto lookOf = [&](int32_t j) {
        if (!allDepths)
            return LineLook{chart.Depth(int16_t(j)), chart.LStyle(int16_t(j)), chart.LThick(int16_t(j)),
                            chart.lColor(int16_t(j)), chart.LMark(int16_t(j))};
        // Rows the first reference survey lacks are not drawn.
        const double depth = j < g.Rows(first) ? g.DepthAt(first, j) : MissingValue;
        return LineLook{depth, chart.HistStyle, chart.HistThick, chart.HistColor, chart.HistMark};
    };


    for (int32_t j = 0; j < lineCount; ++j) {
        const LineLook look = lookOf(j);
        if (look.depth == MissingValue)
            continue;
        DrawDC::DeleteBrush(view, DrawDC::SelectBrush(view, DrawDC::CreateBrush(view, look.colour, look.mark >= 5)));
        if (recording)
            recording->CacheBrushDCMark(look.colour, look.mark);
        // Where the surveys sharing the first base's depths hold the line's depth.
        const int32_t firstRow = pass.FindRow(first, look.depth, -1);
        // A depth the first base lacks has no zero to measure from. The brush just selected is
        // deleted by the next selection.
        if (firstRow < 0)
            continue;
        DrawDC::DeletePen(view, DrawDC::SelectPen(view, DrawDC::CreateSolidPen(view, look.thick, look.colour)));
        if (recording)
            recording->CachePenDC(look.thick, look.colour);
        SaveDXFModule::FlushCadShape(view);

        // Each row has its zero line at its own depth, the smallest depth at the top: on an axis
        // of 0 to 20, depth 5 lies at 75 of a height of 100. Chosen depths share one zero line:
        // with values from -10 to 40 on the same height it lies at 20.
        const double y0 = allDepths ? chart.Bottom() + (chart.Top() - chart.Bottom()) *
                                                           (1.0 - (look.depth - chart.DepthAxisMin) / depthSpan)
                                    : chart.Bottom() + (0.0 - chart.DataYMin) * area.yScale;
        LineWalk walk(view, rate, area, look, chart.LSize, y0, chart.LineKessokuType, previousDrawn,
                      chart.LstDateUndraw, recording);
        if constexpr (Kind::Layered) {
            DepthChartLayerValue<Kind> layer;
            layer.Start(work.Bases(), first, look.depth);
            int32_t restart = -1;
            for (int32_t s = 0; s < g.SurveyCount(); ++s) {
                // The new base takes effect only from the survey after the reference, which is
                // itself still stepped against the old one.
                if (restart >= 0) {
                    layer.Rebase(work.Bases(), restart);
                    restart = -1;
                }
                double value = MissingValue;
                // Step runs for every survey, even one that Visit then skips, because the layer's
                // value rests on running sums over the surveys.
                const bool point = layer.Step(pass, s, value);
                const bool refPass = refOf[size_t(s)] != 0;
                // Visit must come first, as it moves the line. It leaves a later reference survey
                // undrawn and sets the line to zero, where the mark is then added; the first base
                // has had its mark from Visit itself.
                if (point && walk.Visit(g.DateOf(s), value, refPass, s <= first) && refPass && s > first)
                    walk.MarkHere();
                if (refPass)
                    restart = s;
            }
        } else {
            int32_t base = first;
            int32_t baseRow = firstRow;
            int32_t restart = -1;
            // A reference survey passes here twice: first against the old base, which only moves
            // the line to zero, then with `second` set against itself, which draws its mark. With
            // references 0 and 2, survey 1 is measured from 0, survey 2 from 0 and then from 2,
            // and survey 3 from 2.
            const auto process = [&](int32_t s, bool second) {
                const bool refPass = !second && refOf[size_t(s)] != 0;
                const double value = work.Values().Value(s, base, look.depth, baseRow);
                walk.Visit(g.DateOf(s), value, refPass, s <= first);
                restart = refPass ? s : -1;
            };
            for (int32_t i = 0; i < g.SurveyCount(); ++i) {
                // A survey without this depth is passed over whole, so it can neither break the
                // line nor become a base.
                if (g.DateOf(i) == NoDate || pass.FindRow(i, look.depth, firstRow) < 0)
                    continue;
                // The restart waits for the next usable survey, so a reference survey that is the
                // last usable one gets no second pass.
                if (restart >= 0) {
                    base = restart;
                    baseRow = pass.FindRow(base, look.depth, firstRow);
                    process(restart, true);
                }
                process(i, false);
            }
        }
        // This has to come before the next line selects its pen, since segments may still be
        // waiting in the walk's buffer.
        walk.Finish(withText, chart.DeFont);
    }

    // The previous brush and pen go back in, and the last ones created here are deleted.
    DrawDC::DeleteBrush(view, DrawDC::SelectBrush(view, oldBrush));
    DrawDC::DeletePen(view, DrawDC::SelectPen(view, oldPen));
    SaveDXFModule::FlushCadShape(view);
    if (recording)
        recording->CacheEnd();
}

// Draw is defined in this source file, so each gauge kind needs its instantiation here.
template void Draw<InclinoChartKind>(CDepthChartFigure&, CViewInfo&, const CGraphInfo&, double, int32_t, double, double,
                              CDrawCache*, DepthChartWork<InclinoChartKind>&);
template void Draw<DistChartKind>(CDepthChartFigure&, CViewInfo&, const CGraphInfo&, double, int32_t, double, double,
                              CDrawCache*, DepthChartWork<DistChartKind>&);
template void Draw<StratumChartKind>(CDepthChartFigure&, CViewInfo&, const CGraphInfo&, double, int32_t, double, double,
                              CDrawCache*, DepthChartWork<StratumChartKind>&);

} // namespace DepthChartSeries
