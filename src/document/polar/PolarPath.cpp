/*
 * Draws a path and its marks with one pen and brush, by two routes. On a drawing target the
 * segments gather in lines_ and are flushed before each mark; in the CAD view mode they go out at
 * once and the marks wait in marks_ for Finish. The recording, when there is one, gets the same
 * calls on both routes.
 */
#include "document/polar/PolarPath.h"

#include "document/CDrawCache.h"
#include "drawing/CViewInfo.h"
#include "drawing/SaveDXFModule.h"

namespace {

constexpr int32_t CadViewMode = 50;
constexpr int16_t FirstFilledMark = 5;

} // namespace

PolarPath::PolarPath(CViewInfo& view, double rate, const Style& style, const Box& box, CDrawCache* recording)
    : view_(view)
    , rate_(rate)
    , style_(style)
    , box_(box)
    , recording_(recording)
    , cad_(view.Mode() == CadViewMode)
{
    oldPen_ = DrawDC::SelectPen(view_, DrawDC::CreateSolidPen(view_, style_.thick, style_.colour));
    oldBrush_ = DrawDC::SelectBrush(view_, DrawDC::CreateBrush(view_, style_.colour, style_.mark >= FirstFilledMark));
    if (recording_) {
        recording_->CachePenDC(style_.thick, style_.colour);
        recording_->CacheBrushDCMark(style_.colour, style_.mark);
    }
    // Closes a CAD shape still open from earlier drawing, so that it does not run on into this
    // path.
    SaveDXFModule::FlushCadShape(view_);
    if (!cad_)
        lines_.emplace(view_, style_.pattern, rate_, box_.left, box_.bottom, box_.right, box_.top);
}

PolarPath::~PolarPath()
{
    // Has to come first: waiting segments and marks still need the path's own pen and brush.
    Finish();
    DrawDC::DeletePen(view_, DrawDC::SelectPen(view_, oldPen_));
    DrawDC::DeleteBrush(view_, DrawDC::SelectBrush(view_, oldBrush_));
    SaveDXFModule::FlushCadShape(view_);
}

void PolarPath::Segment(double x1, double y1, double x2, double y2)
{
    if (lines_) {
        lines_->Add(x1, y1, x2, y2);
        // A mark follows its segment, so the run waiting before it goes first.
        if (style_.mark != 0) {
            lines_->Flush();
            DrawDC::DrawMarkInRange(view_, style_.mark, rate_, x2, y2, style_.markSize, box_.left, box_.bottom,
                                    box_.right, box_.top, false);
        }
    } else {
        DrawDC::DrawLineInRect(view_, style_.pattern, rate_, x1, y1, x2, y2, box_.left, box_.bottom, box_.right,
                               box_.top);
        // A path without marks parks none: kind 0 draws nothing.
        if (style_.mark != 0) {
            // The running number gives each waiting mark a key of its own: "1Mk", "2Mk" and so on.
            // When no entry comes back the mark is left out.
            if (auto m = marks_.MCLlAdd(QString::number(++markCount_) + QStringLiteral("Mk"))) {
                m->PINtMark = style_.mark;
                m->PDBlRate = rate_;
                m->PDBlPosX = x2;
                m->PDBlPosY = y2;
                m->PDBlRadiusSize = style_.markSize;
            }
        }
    }
    if (recording_) {
        recording_->CacheLineDCInBox(style_.pattern, x1, y1, x2, y2);
        recording_->CacheDrawMarkInBox(style_.mark, x2, y2);
    }
}

void PolarPath::Finish()
{
    if (finished_)
        return;
    // Set before drawing, so the destructor's call does nothing after an explicit one.
    finished_ = true;
    if (lines_) {
        lines_->Flush();
        return;
    }
    SaveDXFModule::FlushCadShape(view_);
    for (const auto& m : marks_.NewEnum())
        DrawDC::DrawMarkInRange(view_, m->PINtMark, m->PDBlRate, m->PDBlPosX, m->PDBlPosY, m->PDBlRadiusSize,
                                box_.left, box_.bottom, box_.right, box_.top, true);
    marks_.MSUbClear();
}
