// What the draw pass of the multi-layer figure asks of its gauge: the
// recording's key and size, the survey dates, the water level.

#include "instruments/multilayer/figure/CFigStratum.h"

#include "document/CGraphInfo.h"
#include "instruments/inclinometer/store/InclinoGaugeRecord.h"
#include "instruments/multilayer/StratumModule.h"
#include "instruments/water/charts/CFigWater.h"

#include <algorithm>
#include <climits>

// An index outside StratumRecords becomes -1, so a caller has one value to test before it indexes
// the table.
int32_t CFigStratum::DrawnGauge() const
{
    const int32_t gauge = StratumModule::FindStratumGauge(fileName, true);
    return gauge >= 0 && size_t(gauge) < StratumModule::StratumRecords.size() ? gauge : -1;
}

int16_t CFigStratum::GaugeInputInterval(int32_t /*gauge*/) const
{
    // Surveys are placed by day: half a day on, labelled by date.
    return 0;
}

int16_t CFigStratum::LegendInterval(int32_t /*gauge*/) const
{
    // The legend's time row follows the site's first inclinometer, always to the hour.
    const std::vector<InclinoGaugeRecord>& inclinos = InclinoModule::InclinoRecords;
    // A site without inclinometers counts as interval 0. Intervals 1, 2 and 3 all become 1, and
    // any other value becomes 0.
    const int16_t interval = inclinos.empty() ? int16_t(0) : inclinos.front().InputInterval;
    return interval >= 1 && interval <= 3 ? int16_t(1) : int16_t(0);
}

bool CFigStratum::HasSurveyAt(double date, int32_t gauge) const
{
    return StratumModule::FindSurveyAtDate(date, gauge) >= 0;
}

// The gauge is used as an index unchecked, so -1 from DrawnGauge must not be passed in.
std::vector<double> CFigStratum::SurveyDatesOf(int32_t gauge) const
{
    std::vector<double> dates;
    const StratumGaugeRecord& record = StratumModule::StratumRecords[size_t(gauge)];
    // SurveyCount can be larger than the surveys held in memory: a count of 12 with an empty
    // Surveys gives n = 0. A negative count is raised to 0 before the cast, which would otherwise
    // turn it into a huge size.
    const size_t n = std::min(size_t(std::max(record.SurveyCount, 0)), record.Surveys.size());
    for (size_t i = 0; i < n; ++i)
        dates.push_back(record.Surveys[i].SurveyDate);
    return dates;
}

void CFigStratum::DrawWater(CViewInfo& vinfo, CGraphInfo& ginfo, double rate)
{
    if (CFigWater* water = WaterFigure())
        water->DrawOnDepthScale(vinfo, ginfo, rate, DrawDepth, SiHeight);
}

int32_t CFigStratum::GetCacheNo() const
{
    const int32_t gauge = StratumModule::FindStratumGauge(fileName, true);
    return gauge >= 0 && size_t(gauge) < StratumModule::StratumRecords.size()
               ? StratumModule::StratumRecords[size_t(gauge)].Revision
               : 0;
}

int32_t CFigStratum::GetCacheDataNum(int32_t gauge) const
{
    // Ten for the figure, then 3 per row and 10 per survey: two surveys of 20 rows give 10 + 70 +
    // 70 = 150. The sum runs in 64 bits and is capped at half of INT32_MAX, so the narrowing on
    // return cannot overflow.
    int64_t n = 10;
    if (gauge >= 0 && size_t(gauge) < StratumModule::StratumRecords.size())
        for (const StratumSurvey& survey : StratumModule::StratumRecords[size_t(gauge)].Surveys)
            n += int64_t(std::max<int16_t>(survey.RowCount, 0)) * 3 + 10;
    return int32_t(std::min<int64_t>(n, INT32_MAX / 2));
}

std::vector<double> CFigStratum::DrawnFrom(const CGraphInfo& ginfo) const
{
    std::vector<double> from = SettingsDrawnFrom(ginfo);
    const int32_t gauge = StratumModule::FindStratumGauge(fileName, false);
    if (gauge >= 0 && size_t(gauge) < StratumModule::StratumRecords.size()) {
        const StratumGaugeRecord& record = StratumModule::StratumRecords[size_t(gauge)];
        // DrawProfiles reads these three record values besides the figure's settings, so they join
        // the list. Without a matching gauge the list holds the settings alone.
        from.insert(from.end(), {double(record.SurveyCount), double(record.Header.ValueMode),
                                 double(record.UseFollow)});
    }
    return from;
}
