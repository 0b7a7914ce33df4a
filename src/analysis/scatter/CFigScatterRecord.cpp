// The scatter figure's record inside a graph-sheet file or template, with the
// rules by which older save versions hold it.
#include "analysis/scatter/CFigScatter.h"

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"

void CFigScatter::FileSave(BinaryWriter& fn, int16_t Mode, const QString& SaveVersion) const
{
    CFigure::FileSave(fn, Mode, SaveVersion);
    CDataScatter x = SeriesForVersion(scatAxis_[0], SaveVersion);
    CDataScatter y = SeriesForVersion(scatAxis_[1], SaveVersion);
    // Older records hold each axis title in the other series' record.
    if (SaveVersion < QLatin1String(OwnTitlesVersion))
        ExchangeAxisTitles(x, y);
    SaveCoreRecord(fn, Mode, SaveVersion, x, y);
    if (Mode == TemplateMode) {
        fn.WriteInt32(0);
        return;
    }
    fn.WriteInt32(int32_t(samplingArray.size()));
    for (const CElementScatter& point : samplingArray)
        point.DataFileSave(fn, Mode, SaveVersion);
}

void CFigScatter::FileLoad(BinaryReader& fn, int16_t Mode, int16_t FVersion, const QString& LoadVersion)
{
    // Read into a figure of its own, so that a record cut short leaves this one
    // as it was.
    CFigScatter read;
    read.CFigure::FileLoad(fn, Mode, FVersion, LoadVersion);
    read.LoadCoreRecord(fn, Mode, LoadVersion);
    if (LoadVersion < QLatin1String(OwnTitlesVersion))
        ExchangeAxisTitles(read.scatAxis_[0], read.scatAxis_[1]);
    // The count sizes the list: one the rest of the file cannot hold is garbage.
    read.samplingArray.resize(size_t(ScatterRecordRules::ReadCount(fn, CElementScatter::RecordSize)));
    for (CElementScatter& point : read.samplingArray)
        point.DataFileLoad(fn, Mode, LoadVersion);

    CopyBaseRecordFrom(read);
    read.CopyCoreSettingsInto(*this);
    samplingArray = std::move(read.samplingArray);
}
