// The draw pass of the inclinometer figure, the survey-day and depth lines, and
// the displacement profiles of its surveys.

#include "instruments/inclinometer/figure/CFigInclino.h"

#include "common/ProgramSettings.h"
#include "common/TypeModule.h"
#include "common/Values.h"
#include "document/CGraphInfo.h"
#include "document/CacheModule.h"
#include "document/DrawDCAxes.h"
#include "drawing/CViewInfo.h"
#include "drawing/DrawDC.h"
#include "drawing/DrawDefine.h"
#include "drawing/FontsModule.h"
#include "drawing/SaveDXFModule.h"
#include "instruments/inclinometer/calc/CalcDataLibrary.h"
#include "instruments/inclinometer/store/InclinoModule.h"
#include "instruments/water/charts/CFigWater.h"

#include <QDateTime>

#include <cmath>
#include <optional>

namespace {

// Whole seconds between two dates, as the time axis counts them.
double SecondsBetween(double from, double to)
{
    return std::round((to - from) * 86400.0);
}

bool Present(double v)
{
    return v != MissingValue;
}

} // namespace

std::vector<double> CFigInclino::DrawnFrom(const CGraphInfo& ginfo) const
{
    // Everything a recording was drawn from besides the gauge's revision.
    std::vector<double> from = SettingsDrawnFrom(ginfo);
    from.insert(from.end(), {double(bDeltaLastSurvey), double(bDrawBelowDeepest_)});
    const int32_t gauge = InclinoModule::FindInclinoGauge(fileName, false);
    if (gauge >= 0) {
        const InclinoGaugeRecord& record = InclinoModule::InclinoRecords[size_t(gauge)];
        from.insert(from.end(), {double(record.SurveyCount), double(record.InputInterval),
                                 double(record.UsePreviousReading), double(record.CasingTiltCorrection)});
    }
    return from;
}

void CFigInclino::Draw(CViewInfo& vinfo, CGraphInfo& ginfo, double rate)
{
    bUseCache_ = CacheModule::IsUseCache(vinfo);
    bDrawBelowDeepest_ = ProgramSettings.InclinoDrawBelowDeepest == 1;
    if (cache_.IsCache() && bUseCache_)
        cache_.CacheCheck(GetCacheNo(), DrawnFrom(ginfo));

    if (CFigWater* water = WaterFigure()) {
        ginfo.LegendSplit = false;
        water->DrawStyle = 0;
        water->AutoDataYMax = false;
        water->AutoDataYMin = false;
        water->DataYMax = 0;
        water->DataYMin = -DrawDepth;
        water->SiHeight = SiHeight;
        water->Draw(vinfo, ginfo, rate);
    }
    const DrawDC::Pen oldPen = DrawDC::SelectPen(vinfo, DrawDC::CreateSolidPen(vinfo, Thick(), Color()));
    CFigure::SetWidth(ginfo.WidthTotal());
    if (water_)
        water_->SetWidth(ginfo.WidthTotal());
    const double start = Left() + ginfo.WidthTitle();
    const double end = Right() - ginfo.WidthLegend();
    int32_t gauge = DrawDepth > 0 ? Gauge() : -1;
    // A figure not taller than its title band has no depth scale: nothing is walked.
    if (gauge >= 0 && !(Height() - SiHeight > 0))
        gauge = -1;
    double deepest = -100;
    double k = 0;
    if (gauge >= 0) {
        const InclinoGaugeRecord& record = InclinoModule::InclinoRecords[size_t(gauge)];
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
        ginfo.LstInpDate.inptype = record.InputInterval;
        CadJoinSegments = true;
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
            for (int16_t mode : SeriesModes())
                deepest = DrawSeries(vinfo, ginfo, rate, start, end, k, gauge, mode);
            if (bUseCache_) {
                cache_.CacheLstInpDate(&ginfo.LstInpDate);
                cache_.CacheDouble = deepest;
                cache_.CacheEnd();
            }
        }
        CadJoinSegments = false;
        if (ownLabels) {
            FontsModule::SelectTextFont(vinfo, MeFont.name, MeFont.Size, MeFont.Color, rate);
            DrawDC::DrawSurveyDayLabels(vinfo, ginfo, rate, start, end, Bottom(), MeFont.Size,
                                        record.InputInterval != 0);
            ginfo.LstInpDate = std::move(sheetDates);
        }
        DrawLegend(vinfo, rate, start, end, ginfo, true, record.InputInterval);
    }
    // Without a gauge k stays 0: the frame is drawn for a depth range of 0 and
    // the stored range is kept for when the gauge comes back.
    lastDeepest_ = deepest;
    DrawFrame(vinfo, ginfo, rate, start, k, deepest);
    DrawTitle(vinfo, rate, start, end);
    DrawDC::DeletePen(vinfo, DrawDC::SelectPen(vinfo, oldPen));
}

void CFigInclino::DrawSurveyDayLines(CViewInfo& vinfo, CGraphInfo& ginfo, double rate, double start, double end,
                                     int32_t gauge)
{
    const double base = ListDateStandard.count() > 0 ? ListDateStandard.GetNearHistStandardDate(NoDate) : NoDate;
    if (InclinoModule::FindSurveyAtDate(base, gauge) < 0)
        return;
    const double seconds = SecondsBetween(ginfo.DateStart, ginfo.DateEnd);
    if (!(seconds >= 1))
        return; // a period under one second has no time axis
    const double k = (end - start) / seconds;
    const InclinoGaugeRecord& record = InclinoModule::InclinoRecords[size_t(gauge)];
    const DrawDC::Pen oldPen =
        DrawDC::SelectPen(vinfo, DrawDC::CreateSolidPen(vinfo, iLThickSightDayLine, iLColorSightDayLine));
    for (const InclinoSurvey& survey : record.Surveys) {
        const double t = survey.SurveyDate;
        if (!(t > ginfo.DateStart && t < ginfo.DateEnd) || LstDateUndraw.SearchDate(t) != 0)
            continue;
        const double x = start + k * SecondsBetween(ginfo.DateStart, record.InputInterval == 0 ? t + 0.5 : t);
        DrawDC::DrawClippedLine(vinfo, iLStyleSightDayLine, rate, x, Bottom(), x, Top() - SiHeight);
    }
    DrawDC::DeletePen(vinfo, DrawDC::SelectPen(vinfo, oldPen));
}

double CFigInclino::DrawSeries(CViewInfo& vinfo, CGraphInfo& ginfo, double rate, double x0, double x1, double k,
                               int32_t gauge, int16_t mode)
{
    double result = -100;
    const InclinoGaugeRecord& record = InclinoModule::InclinoRecords[size_t(gauge)];
    const double firstBase = ListDateStandard.count() > 0 ? ListDateStandard.GetNearHistStandardDate(NoDate) : NoDate;
    int32_t base = InclinoModule::FindSurveyAtDate(firstBase, gauge);
    if (base < 0 || ginfo.DateStart == ginfo.DateEnd)
        return result;
    const double seconds = SecondsBetween(ginfo.DateStart, ginfo.DateEnd);
    if (DrawPattern == 0 && !(seconds >= 1))
        return result;
    const double v = seconds >= 1 ? (x1 - x0) / seconds : 0;
    const double y0 = Top() - SiHeight;
    {
        const InclinoSurvey& b = record.Surveys[size_t(base)];
        double r0 = 0, r180 = 0;
        const size_t rows = std::min(size_t(std::max<int16_t>(b.RowCount, 0)), b.Depth.size());
        for (size_t i = 0; i < rows; ++i) {
            const double d = b.Depth[i];
            if (Present(d) && Present(CalcDataLibrary::CalcInclinoTilt(gauge, base, d, 0, r0, r180))
                && Present(CalcDataLibrary::CalcInclinoTilt(gauge, base, d, 1, r0, r180)))
                result = d;
        }
    }
    const double e = CalcDataLibrary::DeepestExtension();
    const int16_t kind = int16_t(mode / 3);
    const int16_t axis = int16_t(mode % 3);
    const int16_t selector = axis == 0 ? 0 : axis == 1 ? 1 : -1;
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
        rec->CacheCreatePenDC(1, axisThick, axisColor);
        rec->CacheCreatePenDC(2, axisThick, LColorGeneral);
        rec->CacheSelectPenDC(1);
        rec->CacheCreateBrushDCMark(1, axisColor, axisMark);
        rec->CacheCreateBrushDCMark(2, LColorGeneral, axisMark);
        rec->CacheSelectBrushDC(1);
    }
    const int16_t usePrevious = record.UsePreviousReading;
    const double viewTop = vinfo.Top;

    for (int32_t j = 0; j < int32_t(record.Surveys.size()); ++j) {
        const InclinoSurvey& survey = record.Surveys[size_t(j)];
        const double date = survey.SurveyDate;
        if (LstDateUndraw.SearchDate(date) != 0)
            continue;
        if (DrawPattern == 0 && !(date > ginfo.DateStart && date < ginfo.DateEnd))
            continue;
        if (DrawPattern == 0 && ShowDate != 0)
            ginfo.LstInpDate.Add(date);
        double baseX = 0;
        if (DrawPattern == 0)
            baseX = x0 + v * SecondsBetween(ginfo.DateStart, record.InputInterval == 0 ? date + 0.5 : date);
        else if (DrawStyle == 2)
            baseX = axis == 0 ? x0 + (x1 - x0) / 4 : x0 + 3 * (x1 - x0) / 4;
        else
            baseX = (x0 + x1) / 2;
        double xp = baseX, yp = Bottom();
        bool first = true, segmentDrawn = false;
        if (cad)
            SaveDXFModule::FlushCadShape(vinfo);
        if (DrawPattern == 0) {
            const int32_t b = InclinoModule::FindSurveyAtDate(ListDateStandard.GetNearHistStandardDate(date), gauge);
            if (b >= 0)
                base = b;
        }
        std::vector<double> px, py;
        if (kind == 0)
            CalcDataLibrary::CalcInclinoInterval(gauge, j, base, px, py, selector, usePrevious);
        else if (kind == 1)
            CalcDataLibrary::CalcInclinoCumulative(gauge, j, base, px, py, selector, usePrevious);
        else if (kind == 2) {
            const double previous = InclinoModule::GetSurveyDateDirect(gauge, std::max(j - 1, 0));
            const int16_t zero = LstDateUndraw.SearchDate(previous) != 0 ? -1 : 0;
            CalcDataLibrary::CalcInclinoChangeSincePrevious(gauge, j, base, px, py, zero, selector, usePrevious);
        } else
            CalcDataLibrary::CalcInclinoIntervalDiff(gauge, j, base, px, py, selector, usePrevious);
        const InclinoSurvey& rowsOf = kind == 2 ? survey : record.Surveys[size_t(base)];
        const int32_t rows = int32_t(std::min({size_t(std::max<int16_t>(rowsOf.RowCount, 0)), rowsOf.Depth.size()}));

        // The survey's style: its individual one, or the axis's.
        int16_t pattern = axisPattern;
        int16_t mark = axisMark;
        DrawDC::Pen ownPen = 0;
        DrawDC::Brush ownBrush = 0;
        const classlIndivStyle::Member style = PCLsIndivStyleList.FCLsItem(classlIndivStyle::KeyOfDate(date));
        int16_t styleColor = axisColor, styleThick = axisThick;
        if (style) {
            DrawDefine::LineStyleToPenParts(style->PINtLineStyle, styleThick, pattern);
            styleColor = style->PINtLineColor;
            mark = style->PINtMarkStyle;
            ownPen = DrawDC::CreateSolidPen(vinfo, styleThick, styleColor);
            ownBrush = DrawDC::CreateBrush(vinfo, styleColor, mark >= 5);
        }
        DrawDC::SetDashPhase(pattern, 0);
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
            if (run && pat == pattern)
                run->Add(ax, ay, bx, by);
            else
                DrawDC::DrawLineInRect(vinfo, pat, rate, ax, ay, bx, by, x0, Bottom(), x1, viewTop);
            if (rec)
                rec->CacheLineDCInBox(pat, ax, ay, bx, by);
        };
        std::vector<std::pair<double, double>> cadMarks;
        for (int32_t i = rows - 1; i >= 0; --i) {
            const double d = rowsOf.Depth[size_t(i)];
            // A survey without a row at the depth has no tilt there either.
            if (!Present(d) || size_t(i) >= px.size() || size_t(i) >= py.size())
                continue;
            double r0 = 0, r180 = 0;
            auto tilt = [&](int16_t a) { return Present(CalcDataLibrary::CalcInclinoTilt(gauge, j, d, a, r0, r180)); };
            const bool tiltX = axis != 1 && tilt(0);
            const bool tiltY = axis != 0 && tilt(1);
            double value = 0;
            if (axis == 0) {
                if (!Present(px[size_t(i)]) || !tiltX)
                    continue;
                value = px[size_t(i)];
            } else if (axis == 1) {
                if (!Present(py[size_t(i)]) || !tiltY)
                    continue;
                value = py[size_t(i)];
            } else {
                if (!Present(px[size_t(i)]) || !Present(py[size_t(i)]) || !tiltX || !tiltY)
                    continue;
                value = std::sqrt(px[size_t(i)] * px[size_t(i)] + py[size_t(i)] * py[size_t(i)]);
            }
            const double x = baseX + value * MoveRate;
            const double y = y0 - d * k;
            if (y > Bottom()) {
                if (first) {
                    if (cad)
                        SaveDXFModule::FlushCadShape(vinfo);
                    if (bDrawBelowDeepest_)
                        line(2, baseX, Bottom(), baseX, y - e * k);
                    else
                        line(2, baseX, Bottom(), x, y);
                    if (cad)
                        SaveDXFModule::FlushCadShape(vinfo);
                } else {
                    if (!segmentDrawn && bDrawBelowDeepest_)
                        line(pattern, baseX, yp - e * k, xp, yp);
                    line(pattern, xp, yp, x, y);
                    segmentDrawn = true;
                }
                if (cad)
                    cadMarks.emplace_back(x, y);
                else if (mark != 0)
                    DrawDC::DrawMarkInRange(vinfo, mark, rate, x, y, LSize, x0, Bottom(), x1, viewTop, false);
                if (rec)
                    rec->CacheDrawMarkInBox(mark, x, y);
            }
            xp = x;
            yp = y;
            first = false;
        }
        if (run)
            run->Flush();
        if (cad) {
            SaveDXFModule::FlushCadShape(vinfo);
            for (const auto& [mx, my] : cadMarks)
                DrawDC::DrawMarkInRange(vinfo, mark, rate, mx, my, LSize, x0, Bottom(), x1, viewTop, true);
        }
        if (ginfo.SurveyDateTop != MissingValue && Extend != 0 && DrawPattern == 0 && !(DrawStyle == 2 && axis == 1)) {
            DrawDC::DrawClippedLine(vinfo, pattern, rate, baseX, ginfo.SurveyDateTop, baseX, Bottom());
            if (rec)
                rec->CacheLineDCCare(pattern, baseX, ginfo.SurveyDateTop, baseX, Bottom());
        }
        if (DrawPattern != 0 && ShowDate != 0 && x0 < xp && xp < x1) {
            const QString text = FormatSurveyDate(date, record.InputInterval != 0 ? QStringLiteral("yy/MM/dd hh:mm")
                                                                          : QStringLiteral("yy/MM/dd"));
            FontsModule::SelectTextFont(vinfo, MeFont.name, MeFont.Size, MeFont.Color, rate);
            FontsModule::DrawHalfWidthText(vinfo, rate, xp, yp + 4, 0, MeFont.Size, 1, text);
            if (rec)
                rec->CacheTextDC(2, xp, yp + 4, text, MeFont.Color, MeFont, MeFont.Size);
        }
        DrawDC::SelectPen(vinfo, axisPen);
        DrawDC::SelectBrush(vinfo, axisBrush);
        if (ownPen)
            DrawDC::DeletePen(vinfo, ownPen);
        if (ownBrush)
            DrawDC::DeleteBrush(vinfo, ownBrush);
        if (rec && style && !baseColour) {
            rec->CacheSelectPenDC(1);
            rec->CacheSelectBrushDC(1);
        }
    }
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
    return result;
}
