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
    if (base < 0 || !ProfilesDrawable(ginfo))
        return result;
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
    const int16_t kind = int16_t(mode / 3);
    const int16_t axis = int16_t(mode % 3);
    const int16_t selector = axis == 0 ? 0 : axis == 1 ? 1 : -1;
    const int16_t usePrevious = record.UsePreviousReading;

    ProfileRun profile;
    profile.axis = axis;
    profile.inputInterval = record.InputInterval;
    profile.surveys = int32_t(record.Surveys.size());
    profile.dateOf = [&record](int32_t j) { return record.Surveys[size_t(j)].SurveyDate; };
    profile.belowBecomesPrevious = true;
    profile.belowDeepest = bDrawBelowDeepest_;
    profile.extension = CalcDataLibrary::DeepestExtension();
    profile.pointsOf = [&](int32_t j, std::vector<std::pair<double, double>>& points) {
        const InclinoSurvey& survey = record.Surveys[size_t(j)];
        if (DrawPattern == 0) {
            const int32_t b =
                InclinoModule::FindSurveyAtDate(ListDateStandard.GetNearHistStandardDate(survey.SurveyDate), gauge);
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
            points.emplace_back(d, value);
        }
    };
    DrawProfileRun(vinfo, ginfo, rate, x0, x1, k, profile);
    return result;
}
