// The draw pass a depth-profile figure shares with its kinds: the water level
// beneath, the survey-day and depth lines, the profiles through the drawing
// cache, the figure's own date row, legend, frame and title.

#include "document/depthprofile/CDepthProfileFigure.h"

#include "common/Values.h"
#include "document/CGraphInfo.h"
#include "document/CacheModule.h"
#include "document/DrawDCAxes.h"
#include "drawing/CViewInfo.h"
#include "drawing/DrawDC.h"
#include "drawing/FontsModule.h"
#include "drawing/SaveDXFModule.h"

std::vector<double> CDepthProfileFigure::DrawnFrom(const CGraphInfo& ginfo) const
{
    return SettingsDrawnFrom(ginfo);
}

int16_t CDepthProfileFigure::LegendInterval(int32_t gauge) const
{
    return GaugeInputInterval(gauge);
}

bool CDepthProfileFigure::NamesSingleDirection(int32_t /*gauge*/) const
{
    return true;
}

void CDepthProfileFigure::Draw(CViewInfo& vinfo, CGraphInfo& ginfo, double rate)
{
    bUseCache_ = CacheModule::IsUseCache(vinfo);
    if (cache_.IsCache() && bUseCache_)
        cache_.CacheCheck(GetCacheNo(), DrawnFrom(ginfo));

    DrawWater(vinfo, ginfo, rate);
    const DrawDC::Pen oldPen = DrawDC::SelectPen(vinfo, DrawDC::CreateSolidPen(vinfo, Thick(), Color()));
    // The water figure keeps the same box as this one.
    SetWidth(ginfo.WidthTotal());
    const double start = Left() + ginfo.WidthTitle();
    const double end = Right() - ginfo.WidthLegend();
    int32_t gauge = DrawDepth > 0 ? DrawnGauge() : -1;
    // A figure not taller than its title band has no depth scale: nothing is walked.
    if (gauge >= 0 && !(Height() - SiHeight > 0))
        gauge = -1;
    double deepest = -100;
    double k = 0;
    if (gauge >= 0) {
        const int16_t interval = GaugeInputInterval(gauge);
        if (isLDrawSightDayLine != 0 && DrawPattern == 0)
            DrawSurveyDayLines(vinfo, ginfo, rate, start, end, gauge);
        k = (Height() - SiHeight) / DrawDepth;
        if (ginfo.LstDepth.count() > 0)
            DrawDepthLines(vinfo, ginfo, rate, start, end, k);
        const bool ownLabels = (ginfo.SurveyDateTop == MissingValue || Extend == 0) && ShowDate != 0 && DrawPattern == 0;
        ColDate sheetDates;
        if (ownLabels) {
            sheetDates = std::move(ginfo.LstInpDate);
            ginfo.LstInpDate = ColDate();
        }
        ginfo.LstInpDate.inptype = interval;
        {
            const CadJoinScope joined;
            if (DrawPattern != 0 && ShowDate != 0)
                FontsModule::SelectTextFont(vinfo, MeFont.name, MeFont.Size, MeFont.Color, rate);
            if (cache_.IsCache() && bUseCache_) {
                cache_.DrawCache(vinfo, rate, start, end, LSize);
                deepest = cache_.CacheDouble;
                if (const ColDate* kept = cache_.LstInpDate()) {
                    const int16_t inptype = ginfo.LstInpDate.inptype;
                    ginfo.LstInpDate = kept->Copy();
                    ginfo.LstInpDate.inptype = inptype;
                }
            } else {
                if (bUseCache_)
                    cache_.CacheStart(GetCacheDataNum(gauge), GetCacheNo(), DrawnFrom(ginfo));
                deepest = DrawProfiles(vinfo, ginfo, rate, start, end, k, gauge);
                if (bUseCache_) {
                    cache_.CacheLstInpDate(&ginfo.LstInpDate);
                    cache_.CacheDouble = deepest;
                    cache_.CacheEnd();
                }
            }
        }
        if (ownLabels) {
            FontsModule::SelectTextFont(vinfo, MeFont.name, MeFont.Size, MeFont.Color, rate);
            DrawDC::DrawSurveyDayLabels(vinfo, ginfo, rate, start, end, Bottom(), MeFont.Size, interval != 0);
            ginfo.LstInpDate = std::move(sheetDates);
        }
        DrawLegend(vinfo, rate, start, end, ginfo, NamesSingleDirection(gauge), LegendInterval(gauge));
    }
    // Without a gauge k stays 0: the frame is drawn for a depth range of 0 and
    // the stored range is kept for when the gauge comes back.
    lastDeepest_ = deepest;
    DrawFrame(vinfo, ginfo, rate, start, k, deepest);
    DrawTitle(vinfo, rate, start, end);
    DrawDC::DeletePen(vinfo, DrawDC::SelectPen(vinfo, oldPen));
}

void CDepthProfileFigure::DrawSurveyDayLines(CViewInfo& vinfo, CGraphInfo& ginfo, double rate, double start,
                                             double end, int32_t gauge)
{
    const double base = ListDateStandard.count() > 0 ? ListDateStandard.GetNearHistStandardDate(NoDate) : NoDate;
    if (!HasSurveyAt(base, gauge))
        return;
    const double seconds = SecondsBetween(ginfo.DateStart, ginfo.DateEnd);
    if (!(seconds >= 1))
        return; // a period under one second has no time axis
    const double k = (end - start) / seconds;
    const int16_t interval = GaugeInputInterval(gauge);
    const DrawDC::Pen oldPen =
        DrawDC::SelectPen(vinfo, DrawDC::CreateSolidPen(vinfo, iLThickSightDayLine, iLColorSightDayLine));
    for (const double t : SurveyDatesOf(gauge)) {
        if (!(t > ginfo.DateStart && t < ginfo.DateEnd) || LstDateUndraw.SearchDate(t) != 0)
            continue;
        const double x = start + k * SecondsBetween(ginfo.DateStart, interval == 0 ? t + 0.5 : t);
        DrawDC::DrawClippedLine(vinfo, iLStyleSightDayLine, rate, x, Bottom(), x, Top() - SiHeight);
    }
    DrawDC::DeletePen(vinfo, DrawDC::SelectPen(vinfo, oldPen));
}
