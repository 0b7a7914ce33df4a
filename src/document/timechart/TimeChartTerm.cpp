/*
 * Folds one instrument's dates at a time into a running period that the caller keeps between
 * calls: the first dated instrument sets it, later ones only stretch it.
 */
#include "document/timechart/TimeChartTerm.h"

#include "common/TypeModule.h"
#include "common/Values.h"

#include <algorithm>

namespace {

double TermIntervalUnitInDays(int16_t inputInterval)
{
    const QString letter = TypeModule::IntervalLetter(inputInterval);
    if (letter == QLatin1String("h"))
        return 1.0 / 24.0;
    if (letter == QLatin1String("n"))
        return 1.0 / 1440.0;
    if (letter == QLatin1String("s"))
        return 1.0 / 86400.0;
    return 1.0;
}

} // namespace

namespace TimeChartTerm {

void Widen(double& start, double& end, double first, double last, int16_t inputInterval)
{
    if (first == NoDate)
        return;
    if (start == NoDate) {
        start = first;
        // With letter "h" and both dates alike, end becomes first + 1/24, so the period has a
        // width.
        end = TypeModule::IsSameDate(first, last, inputInterval) ? first + TermIntervalUnitInDays(inputInterval) : last;
        return;
    }
    start = std::min(start, first);
    end = std::max(end, last);
}

} // namespace TimeChartTerm
