/*
 * Counts the years or months of a report period in 64 bits, so extreme stored values cannot
 * overflow, and turns a bad start or a count outside 1 to MaxSpan into 0.
 */
#include "reports/ReportPeriod.h"

namespace ReportPeriod {

namespace {

bool IsStart(int year, int month)
{
    return year >= FirstYear && year <= LastYear && month >= 1 && month <= 12;
}

int32_t Span(int64_t count)
{
    return count >= 1 && count <= MaxSpan ? int32_t(count) : 0;
}

} // namespace

int32_t Years(int startYear, int startMonth, int endYear)
{
    if (!IsStart(startYear, startMonth))
        return 0;
    return Span(int64_t(endYear) - startYear + 1);
}

int32_t Months(int startYear, int startMonth, int endYear, int endMonth)
{
    if (!IsStart(startYear, startMonth) || endMonth < 1 || endMonth > 12)
        return 0;
    // From 2020/11 to 2021/2: 24254 - 24251 + 1 = 4 months.
    return Span((int64_t(endYear) * 12 + endMonth) - (int64_t(startYear) * 12 + startMonth) + 1);
}

} // namespace ReportPeriod
