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
#include "instruments/inclinometer/calc/InclinoProfilePass.h"
#include "instruments/inclinometer/store/InclinoModule.h"
#include "instruments/water/charts/CFigWater.h"

#include <QDateTime>

#include <cmath>
#include <optional>

namespace {

// The test is an exact comparison with the marker value, without a tolerance, so a genuine reading
// of 0 counts as present.
bool Present(double v)
{
    return v != MissingValue;
}

} // namespace

std::vector<double> CFigInclino::DrawnFrom(const CGraphInfo& ginfo) const
{
    // Everything a recording was drawn from besides the gauge's revision.
    std::vector<double> from = SettingsDrawnFrom(ginfo);
    // The below-deepest flag is the one taken over by the last Draw, not the program setting as it
    // stands now. The order of the entries is fixed, since plain numbers carry no names to tell
    // them apart.
    from.insert(from.end(), {double(bDeltaLastSurvey), double(bDrawBelowDeepest_)});
    const int32_t gauge = InclinoModule::FindInclinoGauge(fileName, false);
    // A figure whose gauge is not found ends up with a list four entries shorter, so it can't
    // equal that of a figure with a gauge.
    if (gauge >= 0) {
        const InclinoGaugeRecord& record = InclinoModule::InclinoRecords[size_t(gauge)];
        from.insert(from.end(), {double(record.SurveyCount), double(record.InputInterval),
                                 double(record.UsePreviousReading), double(record.CasingTiltCorrection)});
    }
    return from;
}

void CFigInclino::Draw(CViewInfo& vinfo, CGraphInfo& ginfo, double rate)
{
    // The program setting is taken over once, before the base class draws. DrawSeries and
    // DrawnBelowDeepest read this member, so a pass uses one value throughout and can report it
    // afterwards.
    bDrawBelowDeepest_ = ProgramSettings.InclinoDrawBelowDeepest == 1;
    CDepthProfileFigure::Draw(vinfo, ginfo, rate);
}

// The gauge index is used unchecked; callers must pass one that FindInclinoGauge returned as 0 or
// more.
int16_t CFigInclino::GaugeInputInterval(int32_t gauge) const
{
    return InclinoModule::InclinoRecords[size_t(gauge)].InputInterval;
}

bool CFigInclino::HasSurveyAt(double date, int32_t gauge) const
{
    return InclinoModule::FindSurveyAtDate(date, gauge) >= 0;
}

std::vector<double> CFigInclino::SurveyDatesOf(int32_t gauge) const
{
    // One date per survey in stored order, including the surveys that are set not to be drawn.
    std::vector<double> dates;
    for (const InclinoSurvey& survey : InclinoModule::InclinoRecords[size_t(gauge)].Surveys)
        dates.push_back(survey.SurveyDate);
    return dates;
}

void CFigInclino::DrawWater(CViewInfo& vinfo, CGraphInfo& ginfo, double rate)
{
    // The water figure gets this figure's depth range and title band height, so that both share
    // one depth scale. Without a water figure nothing is drawn.
    if (CFigWater* water = WaterFigure())
        water->DrawOnDepthScale(vinfo, ginfo, rate, DrawDepth, SiHeight);
}

double CFigInclino::DrawProfiles(CViewInfo& vinfo, CGraphInfo& ginfo, double rate, double start, double end,
                                 double k, int32_t gauge)
{
    // -100 stands for "no deepest row", and DrawFrame tests for it. DrawSeries finds the depth
    // from the base survey alone, whatever the mode, so overwriting the value in each round loses
    // nothing.
    double deepest = -100;
    for (int16_t mode : SeriesModes())
        deepest = DrawSeries(vinfo, ginfo, rate, start, end, k, gauge, mode);
    return deepest;
}

// Finds the deepest usable row of the base survey, then hands DrawProfileRun a set of callbacks
// that compute one survey's points on demand. The depth is returned even if no survey gives a
// point.
double CFigInclino::DrawSeries(CViewInfo& vinfo, CGraphInfo& ginfo, double rate, double x0, double x1, double k,
                               int32_t gauge, int16_t mode)
{
    double result = -100;
    const InclinoGaugeRecord& record = InclinoModule::InclinoRecords[size_t(gauge)];
    const double firstBase = ListDateStandard.count() > 0 ? ListDateStandard.GetNearHistStandardDate(NoDate) : NoDate;
    int32_t base = InclinoModule::FindSurveyAtDate(firstBase, gauge);
    if (base < 0 || !ProfilesDrawable(ginfo))
        return result;
    // Every survey's depth index and the readings followed over gaps serve
    // all the surveys of the series, so that many surveys cost surveys times rows.
    InclinoProfilePass pass(gauge);
    // The tilt at the first row of the survey holding the depth, tried at
    // row `guess` first; missing without a row (TiltAtRow of row -1).
    const auto tiltAt = [&pass](int32_t survey, double d, int32_t guess, int16_t a) {
        return pass.TiltAtRow(survey, pass.FindRow(survey, d, guess), a);
    };
    {
        const InclinoSurvey& b = record.Surveys[size_t(base)];
        // The row count is clamped to 0 and to the depths actually held: a count of 50 with 48
        // depths gives 48 rows, and a negative count gives none.
        const size_t rows = std::min(size_t(std::max<int16_t>(b.RowCount, 0)), b.Depth.size());
        for (size_t i = 0; i < rows; ++i) {
            const double d = b.Depth[i];
            // Both tilts are required here even when one axis is drawn. The last row that passes
            // wins, so the result is the deepest one as long as rows run downwards.
            if (Present(d) && Present(tiltAt(base, d, int32_t(i), 0)) && Present(tiltAt(base, d, int32_t(i), 1)))
                result = d;
        }
    }
    // Mode 7, for example, gives kind 2 and axis 1: the change since the previous survey on Y,
    // with selector 1. A composite has selector -1, as it needs both axes.
    const int16_t kind = int16_t(mode / 3);
    const int16_t axis = int16_t(mode % 3);
    const int16_t selector = axis == 0 ? 0 : axis == 1 ? 1 : -1;
    const int16_t usePrevious = record.UsePreviousReading;

    std::vector<double> px, py;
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
            // The time chart looks up a reference survey for each survey's own date. If none is
            // found, base keeps its value from the call before, so the result depends on the order
            // in which surveys are asked for.
            const int32_t b =
                InclinoModule::FindSurveyAtDate(ListDateStandard.GetNearHistStandardDate(survey.SurveyDate), gauge);
            if (b >= 0)
                base = b;
        }
        if (kind == 0)
            pass.Interval(j, base, px, py, selector, usePrevious);
        else if (kind == 1)
            pass.Cumulative(j, base, px, py, selector, usePrevious);
        else if (kind == 2) {
            // The first survey has no predecessor, so index 0 is compared with itself. The flag is
            // -1 when the previous survey's date is among those not drawn.
            const double previous = InclinoModule::GetSurveyDateDirect(gauge, std::max(j - 1, 0));
            const int16_t zero = LstDateUndraw.SearchDate(previous) != 0 ? -1 : 0;
            pass.ChangeSincePrevious(j, base, px, py, zero, selector, usePrevious);
        } else
            pass.IntervalDiff(j, base, px, py, selector, usePrevious);
        // The values of kind 2 are matched to the rows of the survey itself, those of the other
        // kinds to the rows of the base survey. Taking the wrong one would pair values with
        // foreign depths.
        const InclinoSurvey& rowsOf = kind == 2 ? survey : record.Surveys[size_t(base)];
        const int32_t rows = int32_t(std::min({size_t(std::max<int16_t>(rowsOf.RowCount, 0)), rowsOf.Depth.size()}));
        // Points are collected from the last row up to the first.
        for (int32_t i = rows - 1; i >= 0; --i) {
            const double d = rowsOf.Depth[size_t(i)];
            // A survey without a row at the depth has no tilt there either.
            if (!Present(d) || size_t(i) >= px.size() || size_t(i) >= py.size())
                continue;
            // Row i belongs to the survey chosen above and is only a first guess for survey j,
            // whose rows may lie elsewhere.
            auto tilt = [&](int16_t a) { return Present(tiltAt(j, d, i, a)); };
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
                // The composite is the length of the X and Y vector, so 3 and 4 give 5. It has no
                // sign, and a row lacking either part is left out rather than drawn from the other
                // alone.
                value = std::sqrt(px[size_t(i)] * px[size_t(i)] + py[size_t(i)] * py[size_t(i)]);
            }
            points.emplace_back(d, value);
        }
    };
    DrawProfileRun(vinfo, ginfo, rate, x0, x1, k, profile);
    return result;
}
