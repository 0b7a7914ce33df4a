/*
 * Works out date spans and value ranges from gauge readings that other code supplies through two
 * callbacks. SetGaugeReadings puts them into one static object that all instances read, so it must
 * run before the queries that are to see them. Each query fetches the readings anew and scans them
 * once.
 */
#include "document/CDataHelper.h"

#include "common/Values.h"

#include <utility>

namespace {

GaugeReadings& GaugeReadingSource()
{
    static GaugeReadings source;
    return source;
}

// Calling an empty std::function would throw, so an unset callback gives an empty span instead.
std::span<const ObservationPoint> ReadingsOf(const std::function<std::span<const ObservationPoint>(int32_t)>& gauge,
                                             int32_t index)
{
    return gauge ? gauge(index) : std::span<const ObservationPoint>();
}

// The first and last reading dates; false when no reading is dated. Written as
// "not later than NoDate" so that a date that is no number is skipped too.
bool DatedReadingSpan(std::span<const ObservationPoint> readings, double& first, double& last)
{
    bool found = false;
    for (const ObservationPoint& reading : readings) {
        const double date = reading.date;
        if (!(date > NoDate))
            continue;
        // The first dated reading sets both ends, so one reading alone gives first == last. The
        // readings need not be in date order.
        if (!found) {
            first = date;
            last = date;
            found = true;
            continue;
        }
        if (date < first)
            first = date;
        if (date > last)
            last = date;
    }
    return found;
}

} // namespace

CDataHelper& CDataHelper::Instance()
{
    static CDataHelper shared;
    return shared;
}

void CDataHelper::SetGaugeReadings(GaugeReadings readings)
{
    GaugeReadingSource() = std::move(readings);
}

void CDataHelper::GetRainSurveyTerm(int16_t fileIndex, double& aBeginDate, double& aEndDate) const
{
    double first = NoDate;
    double last = NoDate;
    if (fileIndex == -1 || !DatedReadingSpan(ReadingsOf(GaugeReadingSource().RainGauge, fileIndex), first, last)) {
        first = NoDate;
        last = NoDate;
    }
    aBeginDate = first;
    aEndDate = last;
}

void CDataHelper::GetRainSurveyMaxMinData(int16_t prmvintFileIndex, double& prmvdblMaxValue,
                                          double& prmvdblMinValue) const
{
    if (prmvintFileIndex == -1)
        return;
    // Start values that the first ordinary reading replaces: readings 3, 0 and 12 give 12 and 0.
    double largest = -1;
    double smallest = 99999;
    for (const ObservationPoint& reading : ReadingsOf(GaugeReadingSource().RainGauge, prmvintFileIndex)) {
        if (reading.value > largest)
            largest = reading.value;
        if (reading.value < smallest)
            smallest = reading.value;
    }
    prmvdblMaxValue = largest;
    prmvdblMinValue = smallest;
}

void CDataHelper::GetWaterSurveyTerm(int16_t fileIndex, double& aBeginDate, double& aEndDate) const
{
    double first = 0;
    double last = 0;
    if (fileIndex == -1 || !DatedReadingSpan(ReadingsOf(GaugeReadingSource().WaterGauge, fileIndex), first, last)) {
        // Replaces the zeros above, which are never returned: DatedReadingSpan sets both dates
        // whenever it gives true.
        first = 2958465; // 9999-12-31
        last = NoDate;
    }
    aBeginDate = first;
    aEndDate = last;
}
