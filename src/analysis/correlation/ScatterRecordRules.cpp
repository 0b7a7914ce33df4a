/*
 * Bounds the counts read from a figure's file and fits a copy of an axis series to what the save
 * version can hold, so the caller's series stays as it is.
 */
#include "analysis/correlation/ScatterRecordRules.h"

#include "analysis/correlation/CScatterSpan.h"
#include "common/BinaryReader.h"
#include "common/DataFileError.h"
#include "files/InstrumentKind.h"

namespace ScatterRecordRules {

qsizetype SmallestPeriodRecordOf(const QString& version)
{
    return SmallestPeriodRecord + (CScatterSpan::HasRainFields(version) ? PeriodRainFields : 0);
}

int32_t ReadCount(BinaryReader& fn, qsizetype smallestRecord)
{
    const int32_t count = fn.ReadInt32();
    // Dividing the bytes left, instead of multiplying the count, cannot overflow on a huge count.
    // With 100 bytes left and records of 26 bytes, 100 / 26 = 3, so a count of 4 throws.
    if (count < 0 || count > fn.Remaining() / smallestRecord)
        throw DataFileCountError(QStringLiteral("件数が正しくありません。"));
    return count;
}

CDataScatter SeriesForVersion(const CDataScatter& series, const QString& saveVersion, OldElevation elevation)
{
    CDataScatter written = series.Copy();
    if (!IsBefore(saveVersion, NewSeriesVersion))
        return written;
    constexpr int32_t ElevationItem = 2;
    if (elevation == OldElevation::Cleared && written.FileKind == KindWater && written.DataKind == ElevationItem) {
        written.DataKind = -1;
        written.fileName.clear();
    }
    if (written.FileKind == KindAnchorLdm || written.FileKind == KindFlowMeter) {
        written.FileKind = -1;
        written.DataKind = -1;
        written.fileName.clear();
    }
    return written;
}

} // namespace ScatterRecordRules
