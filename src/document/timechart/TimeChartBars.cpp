#include "document/timechart/TimeChartBars.h"

#include "document/CDrawCache.h"
#include "document/timechart/TimeChartPlot.h"
#include "document/timechart/TimeChartSeries.h"
#include "drawing/CViewInfo.h"
#include "drawing/DrawDC.h"
#include "platform/PainterSurface.h"

namespace {

constexpr int16_t HatchThickness = 1;
// The view kind of the CAD output, whose pens are entries of its pen table.
constexpr int16_t CadOutputMode = 50;

void Hatch(CViewInfo& view, double rate, int16_t colour, int16_t hatch, double x1, double x2, double y1, double y2)
{
    const DrawDC::Pen old = DrawDC::SelectPen(view, DrawDC::CreateSolidPen(view, HatchThickness, colour));
    DrawDC::HatchRect(view, hatch, rate, x1, x2, y1, y2);
    DrawDC::DeletePen(view, DrawDC::SelectPen(view, old));
}

} // namespace

namespace TimeChartBars {

void DrawBar(CViewInfo& view, double rate, const TimeChartPlot& plot, const TimeChartLineStyle& style,
             int16_t hatch, double x1, double x2, double y1, double y2, CDrawCache* recording)
{
    BarRun(view, rate, plot, style, hatch, recording).Draw(x1, x2, y1, y2);
}

BarRun::BarRun(CViewInfo& view, double rate, const TimeChartPlot& plot, const TimeChartLineStyle& style,
               int16_t hatch, CDrawCache* recording)
    : view_(view), rate_(rate), plot_(plot), style_(style), hatch_(hatch), recording_(recording),
      cover_(view, rate, style.pattern, style.thickness, HatchThickness)
{
    // A painter's surface only: pen calls on a recording are what it keeps.
    if (view.Mode() == CadOutputMode || dynamic_cast<PainterSurface*>(view.hdc()) == nullptr)
        return;
    outlinePen_ = DrawDC::CreateSolidPen(view, style.thickness, style.colour);
    if (hatch != 0)
        hatchPen_ = DrawDC::CreateSolidPen(view, HatchThickness, style.colour);
}

BarRun::~BarRun()
{
    if (outlinePen_ == 0)
        return;
    PassOverLast();
    if (selected_ != 0)
        DrawDC::SelectPen(view_, previous_);
    DrawDC::DeletePen(view_, outlinePen_);
    if (hatchPen_ != 0)
        DrawDC::DeletePen(view_, hatchPen_);
}

void BarRun::PassOverLast()
{
    if (passedOver_)
        DrawDC::PassOverHatchRect(view_, hatch_, rate_, passedOver_->x1, passedOver_->x2, passedOver_->y1,
                                  passedOver_->y2);
    passedOver_.reset();
}

void BarRun::Draw(double x1, double x2, double y1, double y2)
{
    if (recording_) {
        recording_->CachePenDC(style_.thickness, style_.colour);
        recording_->CacheDrawBarGraph(style_.pattern, x1, x2, y1, y2);
        if (hatch_ != 0) {
            recording_->CachePenDC(HatchThickness, style_.colour);
            recording_->CacheDrawHatchWithRange(hatch_, x1, x2, y1, y2);
        }
    }
    const auto select = [this](DrawDC::Pen pen) {
        if (selected_ == pen)
            return;
        const DrawDC::Pen old = DrawDC::SelectPen(view_, pen);
        if (selected_ == 0)
            previous_ = old;
        selected_ = pen;
    };
    double cx1 = x1;
    double cx2 = x2;
    double cy1 = y1;
    double cy2 = y2;
    if (outlinePen_ != 0) {
        select(outlinePen_);
        // An outline begins with a move, which puts the current point where
        // the hatch passed over before would have left it.
        if (DrawDC::DrawBarOutline(view_, style_.pattern, rate_, cx1, cx2, cy1, cy2, plot_.xl, plot_.xr, false))
            passedOver_.reset();
        else
            PassOverLast();
        // The outline goes out on its own, as when its pen was put back.
        view_.hdc()->Flush();
    } else {
        const DrawDC::Pen old =
            DrawDC::SelectPen(view_, DrawDC::CreateSolidPen(view_, style_.thickness, style_.colour));
        DrawDC::DrawBarOutline(view_, style_.pattern, rate_, cx1, cx2, cy1, cy2, plot_.xl, plot_.xr, false);
        DrawDC::DeletePen(view_, DrawDC::SelectPen(view_, old));
    }
    if (hatch_ == 0)
        return;
    // A long period puts many bars into one pixel column, where the side just
    // drawn already holds every pixel of the hatch: its pen and lines are
    // spared, which is most of the cost of a hatched screen pass.
    if (cover_.Possible() && cover_.Hidden(cx1, cx2, cy1, cy2, cx1 == x1, cx2 == x2)) {
        // Only where it leaves the current point matters: for the last bar,
        // or before a bar that draws no outline.
        if (outlinePen_ != 0)
            passedOver_ = HatchRect{cx1, cx2, cy1, cy2};
        else
            DrawDC::PassOverHatchRect(view_, hatch_, rate_, cx1, cx2, cy1, cy2);
    } else if (hatchPen_ != 0) {
        select(hatchPen_);
        DrawDC::HatchRect(view_, hatch_, rate_, cx1, cx2, cy1, cy2);
    } else {
        Hatch(view_, rate_, style_.colour, hatch_, cx1, cx2, cy1, cy2);
    }
}

void DrawLegendSample(CViewInfo& view, double rate, double x, double y, double height,
                      const TimeChartLineStyle& style, int16_t hatch)
{
    double x1 = x + 2.0;
    double x2 = x + 17.0;
    double y1 = y - 0.4 * height;
    double y2 = y + 0.4 * height;
    const DrawDC::Pen old = DrawDC::SelectPen(view, DrawDC::CreateSolidPen(view, style.thickness, style.colour));
    DrawDC::DrawBarOutline(view, style.pattern, rate, x1, x2, y1, y2, x, x + 20.0, true);
    DrawDC::DeletePen(view, DrawDC::SelectPen(view, old));
    if (hatch != 0)
        Hatch(view, rate, style.colour, hatch, x1, x2, y1, y2);
}

} // namespace TimeChartBars
