// The profiles of a depth-profile figure: one polyline per survey date, in the
// date's style, with its marks, its date line or label, and its recording.

#include "document/depthprofile/CDepthProfileFigure.h"

#include "common/Values.h"
#include "document/CGraphInfo.h"
#include "drawing/CViewInfo.h"
#include "drawing/DrawDC.h"
#include "drawing/DrawDefine.h"
#include "drawing/FontsModule.h"
#include "drawing/SaveDXFModule.h"

#include <cmath>
#include <optional>
#include <utility>
#include <vector>

namespace {

// Paper mm: far below what any target shows, far above the rounding of a depth.
constexpr double OnBottomTolerance = 1E-9;

} // namespace

// Dates count in days, so the difference is multiplied by the 86400 seconds of a day. Rounding
// removes the binary fraction of the doubles: half a day gives exactly 43200. The result is
// negative when to lies before from.
double CDepthProfileFigure::SecondsBetween(double from, double to)
{
    return std::round((to - from) * 86400.0);
}

// Tells whether the period gives the profiles a place to stand. Pattern 0 needs at least one whole
// second, so a period of 0.4 seconds is refused there, while the other patterns place their
// baselines without the dates and accept any period whose ends differ.
bool CDepthProfileFigure::ProfilesDrawable(const CGraphInfo& ginfo) const
{
    if (ginfo.DateStart == ginfo.DateEnd)
        return false;
    // Pattern A spreads the dates over whole seconds of the period.
    return DrawPattern != 0 || SecondsBetween(ginfo.DateStart, ginfo.DateEnd) >= 1;
}

// Draws the surveys of one axis. Each survey passes the date filters, gets a baseline, has its
// points fetched by profile.pointsOf and its style chosen, and is then drawn as a lead-in,
// segments and marks. While bUseCache_ is set, the drawing steps are also recorded in cache_, so a
// change to one has to be made to the other.
void CDepthProfileFigure::DrawProfileRun(CViewInfo& vinfo, CGraphInfo& ginfo, double rate, double x0, double x1,
                                         double k, const ProfileRun& profile)
{
    const double seconds = SecondsBetween(ginfo.DateStart, ginfo.DateEnd);
    // Paper distance per second. Under a second it becomes 0 instead of dividing by zero.
    const double v = seconds >= 1 ? (x1 - x0) / seconds : 0;
    const double y0 = Top() - SiHeight;
    const int16_t axis = profile.axis;
    const bool belowDeepest = profile.belowDeepest;
    const int16_t axisPattern = axis == 0 ? LStyleX : axis == 1 ? LStyleY : LStyleXY;
    const int16_t axisThick = axis == 0 ? LThickX : axis == 1 ? LThickY : LThickXY;
    const int16_t axisColor = axis == 0 ? LColorX : axis == 1 ? LColorY : LColorXY;
    const int16_t axisMark = axis == 0 ? LMarkX : axis == 1 ? LMarkY : LMarkXY;
    const bool cad = vinfo.Mode() == CadViewMode;
    CDrawCache* rec = bUseCache_ ? &cache_ : nullptr;

    const DrawDC::Pen axisPen = DrawDC::CreateSolidPen(vinfo, axisThick, axisColor);
    const DrawDC::Pen basePen = DrawDC::CreateSolidPen(vinfo, axisThick, LColorGeneral);
    const DrawDC::Pen oldPen = DrawDC::SelectPen(vinfo, axisPen);
    const DrawDC::Brush axisBrush = DrawDC::CreateBrush(vinfo, axisColor, axisMark >= 5);
    const DrawDC::Brush baseBrush = DrawDC::CreateBrush(vinfo, LColorGeneral, axisMark >= 5);
    const DrawDC::Brush oldBrush = DrawDC::SelectBrush(vinfo, axisBrush);
    if (rec) {
        // The recording uses fixed slots: 1 for the axis style, 2 for the base colour and 3 for a
        // survey's own style. Each selection on the surface has to be matched by its slot.
        rec->CacheCreatePenDC(1, axisThick, axisColor);
        rec->CacheCreatePenDC(2, axisThick, LColorGeneral);
        rec->CacheSelectPenDC(1);
        rec->CacheCreateBrushDCMark(1, axisColor, axisMark);
        rec->CacheCreateBrushDCMark(2, LColorGeneral, axisMark);
        rec->CacheSelectBrushDC(1);
    }
    const double viewTop = vinfo.Top;

    std::vector<std::pair<double, double>> points;
    // The CAD target draws a survey's marks after its line.
    std::vector<std::pair<double, double>> cadMarks;
    for (int32_t j = 0; j < profile.surveys; ++j) {
        const double date = profile.dateOf(j);
        if (LstDateUndraw.SearchDate(date) != 0)
            continue;
        // Surveys exactly on either end of the period are left out as well.
        if (DrawPattern == 0 && !(date > ginfo.DateStart && date < ginfo.DateEnd))
            continue;
        // Only surveys that passed the filters enter the list, so hidden ones do not appear in it.
        if (DrawPattern == 0 && ShowDate != 0)
            ginfo.LstInpDate.Add(date);
        double baseX = 0;
        // With input interval 0 the survey is placed at noon of its day. In a period of 10 days
        // over a width of 200, a survey 3 days after the start stands at 3.5 days, 70 to the right
        // of x0.
        if (DrawPattern == 0)
            baseX = x0 + v * SecondsBetween(ginfo.DateStart, profile.inputInterval == 0 ? date + 0.5 : date);
        else if (DirectionStyle() == 2)
            baseX = axis == 0 ? x0 + (x1 - x0) / 4 : x0 + 3 * (x1 - x0) / 4;
        else
            baseX = (x0 + x1) / 2;
        // A survey without points keeps these values, so a date label would then stand at its
        // baseline above the Bottom.
        double xp = baseX, yp = Bottom();
        bool first = true, segmentDrawn = false;
        if (cad)
            SaveDXFModule::FlushCadShape(vinfo);
        points.clear();
        profile.pointsOf(j, points);

        // The survey's style: its individual one, or the axis's.
        int16_t pattern = axisPattern;
        int16_t mark = axisMark;
        // 0 means that the survey has no pen or brush of its own, and the end of the loop then
        // deletes none.
        DrawDC::Pen ownPen = 0;
        DrawDC::Brush ownBrush = 0;
        // Most figures hold no individual style: no key is made for them.
        const classlIndivStyle::Member style = PCLsIndivStyleList.PINtCount() > 0
                                                   ? PCLsIndivStyleList.FCLsItem(classlIndivStyle::KeyOfDate(date))
                                                   : classlIndivStyle::Member();
        int16_t styleColor = axisColor, styleThick = axisThick;
        if (style) {
            DrawDefine::LineStyleToPenParts(style->PINtLineStyle, styleThick, pattern);
            styleColor = style->PINtLineColor;
            mark = style->PINtMarkStyle;
            ownPen = DrawDC::CreateSolidPen(vinfo, styleThick, styleColor);
            ownBrush = DrawDC::CreateBrush(vinfo, styleColor, mark >= 5);
        }
        DrawDC::SetDashPhase(pattern, 0);
        // For a standard date the base colour wins over an individual style, but the style's line
        // pattern and mark shape still apply.
        const bool baseColour = ListDateStandard.SearchDate(date) != 0 && bChangedGeneral != 0;
        if (baseColour) {
            DrawDC::SelectPen(vinfo, basePen);
            DrawDC::SelectBrush(vinfo, baseBrush);
            if (rec) {
                rec->CacheSelectPenDC(2);
                rec->CacheSelectBrushDC(2);
            }
        } else {
            DrawDC::SelectPen(vinfo, style ? ownPen : axisPen);
            DrawDC::SelectBrush(vinfo, style ? ownBrush : axisBrush);
            if (rec) {
                // Slot 3 is created anew for each survey with its own style.
                if (style) {
                    rec->CacheCreatePenDC(3, styleThick, styleColor);
                    rec->CacheSelectPenDC(3);
                    rec->CacheCreateBrushDCMark(3, styleColor, mark);
                    rec->CacheSelectBrushDC(3);
                } else {
                    rec->CacheSelectPenDC(1);
                    rec->CacheSelectBrushDC(1);
                }
            }
        }
        // Without marks between them the survey's segments go to the surface as one run.
        std::optional<DrawDC::LinesInRect> run;
        if (mark == 0 && !cad)
            run.emplace(vinfo, pattern, rate, x0, Bottom(), x1, viewTop);
        auto line = [&](int16_t pat, double ax, double ay, double bx, double by) {
            // The run takes only lines in the survey's own pattern. A lead-in in pattern 2 is
            // drawn directly unless the survey uses that pattern too.
            if (run && pat == pattern)
                run->Add(ax, ay, bx, by);
            else
                DrawDC::DrawLineInRect(vinfo, pat, rate, ax, ay, bx, by, x0, Bottom(), x1, viewTop);
            if (rec)
                rec->CacheLineDCInBox(pat, ax, ay, bx, by);
        };
        cadMarks.clear();
        for (const auto& [d, value] : points) {
            const double x = baseX + value * MoveRate;
            const double y = y0 - d * k;
            // A row at the drawing depth stands on the Bottom, however the
            // depth scale rounds: drawn, it would give a lead-in of no length.
            const bool inside = y > Bottom() + OnBottomTolerance;
            if (inside) {
                // The first point is tied to the Bottom in pattern 2. With belowDeepest this line
                // runs straight up the baseline and ends profile.extension short of the point's
                // depth: with an extension of 0.5 and k 4, it ends 2 below the point.
                if (first) {
                    if (cad)
                        SaveDXFModule::FlushCadShape(vinfo);
                    if (belowDeepest)
                        line(2, baseX, Bottom(), baseX, y - profile.extension * k);
                    else
                        line(2, baseX, Bottom(), x, y);
                    if (cad)
                        SaveDXFModule::FlushCadShape(vinfo);
                } else {
                    // The slanting piece from the baseline to the first point waits for a second
                    // point, so a survey with a single point shows only the vertical lead-in and
                    // its mark.
                    if (!segmentDrawn && belowDeepest)
                        line(pattern, baseX, yp - profile.extension * k, xp, yp);
                    line(pattern, xp, yp, x, y);
                    segmentDrawn = true;
                }
                if (mark != 0 && cad)
                    cadMarks.emplace_back(x, y);
                else if (mark != 0)
                    DrawDC::DrawMarkInRange(vinfo, mark, rate, x, y, LSize, x0, Bottom(), x1, viewTop, false);
                if (rec)
                    rec->CacheDrawMarkInBox(mark, x, y);
            }
            // With belowBecomesPrevious a row below the Bottom becomes the start of the next
            // segment, which is then cut at the edge, and no lead-in is drawn. Otherwise the row
            // is ignored and the first row inside gets the lead-in.
            if (inside || profile.belowBecomesPrevious) {
                xp = x;
                yp = y;
                first = false;
            }
        }
        // The collected segments are sent while the survey's pen is still selected; further down
        // the axis pen takes its place.
        if (run)
            run->Flush();
        if (cad) {
            SaveDXFModule::FlushCadShape(vinfo);
            for (const auto& [mx, my] : cadMarks)
                DrawDC::DrawMarkInRange(vinfo, mark, rate, mx, my, LSize, x0, Bottom(), x1, viewTop, true);
        }
        // In pattern 0 both directions share one baseline, so the Y run of a two-direction figure
        // leaves the date line to the X run.
        if (ginfo.SurveyDateTop != MissingValue && Extend != 0 && DrawPattern == 0 && !(DirectionStyle() == 2 && axis == 1)) {
            DrawDC::DrawClippedLine(vinfo, pattern, rate, baseX, ginfo.SurveyDateTop, baseX, Bottom());
            if (rec)
                rec->CacheLineDCCare(pattern, baseX, ginfo.SurveyDateTop, baseX, Bottom());
        }
        // The label stands 4 above the last point reached and is dropped when that point lies on
        // or outside the side edges. Pattern 0 gets no label here; its dates went into LstInpDate
        // instead.
        if (DrawPattern != 0 && ShowDate != 0 && x0 < xp && xp < x1) {
            const QString text = FormatSurveyDate(date, profile.inputInterval != 0 ? QStringLiteral("yy/MM/dd hh:mm")
                                                                          : QStringLiteral("yy/MM/dd"));
            FontsModule::SelectTextFont(vinfo, MeFont.name, MeFont.Size, MeFont.Color, rate);
            FontsModule::DrawHalfWidthText(vinfo, rate, xp, yp + 4, 0, MeFont.Size, 1, text);
            if (rec)
                rec->CacheTextDC(2, xp, yp + 4, text, MeFont.Color, MeFont, MeFont.Size);
        }
        // The axis pen and brush come back first, so that the survey's own are no longer selected
        // when they are deleted.
        DrawDC::SelectPen(vinfo, axisPen);
        DrawDC::SelectBrush(vinfo, axisBrush);
        if (ownPen)
            DrawDC::DeletePen(vinfo, ownPen);
        if (ownBrush)
            DrawDC::DeleteBrush(vinfo, ownBrush);
        // Brings the recording back to slot 1 as well, so that slot 3 is not selected when a later
        // survey creates it again.
        if (rec && style && !baseColour) {
            rec->CacheSelectPenDC(1);
            rec->CacheSelectBrushDC(1);
        }
    }
    // The caller's pen and brush must be selected again before the four made here are deleted.
    DrawDC::SelectPen(vinfo, oldPen);
    DrawDC::SelectBrush(vinfo, oldBrush);
    DrawDC::DeletePen(vinfo, axisPen);
    DrawDC::DeletePen(vinfo, basePen);
    DrawDC::DeleteBrush(vinfo, axisBrush);
    DrawDC::DeleteBrush(vinfo, baseBrush);
    if (cad)
        SaveDXFModule::FlushCadShape(vinfo);
    if (rec) {
        rec->CacheDeleteBrushDC();
        rec->CacheDeletePenDC();
    }
}
