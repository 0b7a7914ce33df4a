/*
 * Reads and writes a dated point as three doubles, tests whether it holds usable values, and finds
 * where its date stands in an ascending series. The search narrows a long series by bisection and
 * leaves the exact match or gap to PairTest, which compares one point and its successor.
 */
#include "analysis/correlation/CElementScatter.h"

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"

#include <cmath>

void CElementScatter::DataFileLoad(BinaryReader& reader, int16_t, const QString&)
{
    double date = 0.0;
    double x = 0.0;
    double y = 0.0;
    reader.ReadDoubles(date, x, y);
    PlotDate = date;
    DataX = x;
    DataY = y;
    SumCount = 1;
}

void CElementScatter::DataFileSave(BinaryWriter& writer, int16_t, const QString&) const
{
    writer.WriteDoubles(PlotDate, DataX, DataY);
}

bool CElementScatter::IsValid(double falseValue, bool withDataY) const
{
    if (PlotDate == NoDate || DataX == falseValue)
        return false;
    return !(withDataY && DataY == falseValue);
}

namespace {

// The pair test at 1-based position i (i < n): the date itself, or the gap after it.
bool PairTest(const ColElementScatter& points, int32_t i, double p, int32_t& rank, bool& exists)
{
    const double di = points[size_t(i - 1)].PlotDate;
    if (di == p) {
        rank = i;
        exists = true;
        return true;
    }
    // With dates 10, 20 and 30, a date of 25 is caught at i = 2 and gets rank 3.
    if (di < p && p < points[size_t(i)].PlotDate) {
        rank = i + 1;
        return true;
    }
    return false;
}

} // namespace

void CElementScatter::GetDateRanking(const ColElementScatter& dataArray, int32_t& getRank, bool& isAlreadyExist) const
{
    getRank = -1;
    isAlreadyExist = false;
    const double p = PlotDate;
    const auto n = int32_t(dataArray.size());
    if (p == NoDate || n == 0)
        return;
    // PairTest reads the point after i, so the last point has to be matched here.
    if (dataArray.back().PlotDate == p) {
        getRank = n;
        isAlreadyExist = true;
        return;
    }
    if (n < 20) {
        for (int32_t i = 1; i < n; ++i)
            if (PairTest(dataArray, i, p, getRank, isAlreadyExist))
                return;
        return;
    }
    int32_t lo = 1;
    int32_t hi = n - 1;
    // The date at lo is not after p unless lo is still 1, and the date at hi is after p unless hi
    // is still n - 1.
    while (hi - lo > 10) {
        const auto mid = int32_t(std::nearbyint((lo + hi) / 2.0)); // halves to even
        if (dataArray[size_t(mid - 1)].PlotDate > p)
            hi = mid;
        else
            lo = mid;
    }
    for (int32_t i = lo; i <= hi; ++i)
        if (PairTest(dataArray, i, p, getRank, isAlreadyExist))
            return;
}
