// The scatter figure's record inside a graph-sheet file or template, with the
// rules by which older save versions hold it.
#include "analysis/scatter/CFigScatter.h"

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "common/DataFileError.h"

namespace {

constexpr int16_t TemplateMode = 1;

} // namespace

void CFigScatter::FileSave(BinaryWriter& fn, int16_t Mode, const QString& SaveVersion) const
{
    const bool asTemplate = Mode == TemplateMode;
    CFigure::FileSave(fn, Mode, SaveVersion);
    for (int16_t side : writeWaku_)
        fn.WriteInt16(side);
    CDataScatter x = SeriesForVersion(scatAxis_[0], SaveVersion);
    CDataScatter y = SeriesForVersion(scatAxis_[1], SaveVersion);
    // Older records hold each axis title in the other series' record.
    if (SaveVersion < QLatin1String(OwnTitlesVersion))
        ExchangeAxisTitles(x, y);
    x.DataFileSave(fn, Mode, SaveVersion);
    y.DataFileSave(fn, Mode, SaveVersion);
    HeadFont.FileSave(fn, Mode);
    MeFont.FileSave(fn, Mode);
    fn.WriteLengthString(HeadTitle);
    fn.WriteDouble(asTemplate ? NoDate : DateFigureStart);
    fn.WriteDouble(asTemplate ? NoDate : DateFigureEnd);
    fn.WriteInt16(asTemplate ? FileFalse : isDateNoLimit);
    fn.WriteInt16(PickupType);
    for (size_t i = 0; i < lColor_.size(); ++i) {
        fn.WriteInt16(lColor_[i]);
        fn.WriteInt16(lStyle_[i]);
        fn.WriteInt16(lThick_[i]);
    }
    fn.WriteInt16(LMark);
    fn.WriteDouble(LSize);
    fn.WriteInt16(isSubLine);
    fn.WriteInt16(CalcStep);
    fn.WriteInt16(isSquareDraw);
    if (asTemplate) {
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
    for (int16_t& side : read.writeWaku_)
        side = fn.ReadInt16();
    read.scatAxis_[0].DataFileLoad(fn, Mode, LoadVersion);
    read.scatAxis_[1].DataFileLoad(fn, Mode, LoadVersion);
    if (LoadVersion < QLatin1String(OwnTitlesVersion))
        ExchangeAxisTitles(read.scatAxis_[0], read.scatAxis_[1]);
    read.HeadFont.FileLoad(fn, Mode);
    read.MeFont.FileLoad(fn, Mode);
    read.HeadTitle = fn.ReadLengthString();
    fn.ReadDoubles(read.DateFigureStart, read.DateFigureEnd);
    read.isDateNoLimit = fn.ReadInt16();
    read.PickupType = fn.ReadInt16();
    for (size_t i = 0; i < read.lColor_.size(); ++i) {
        read.lColor_[i] = fn.ReadInt16();
        read.lStyle_[i] = fn.ReadInt16();
        read.lThick_[i] = fn.ReadInt16();
    }
    read.LMark = fn.ReadInt16();
    read.LSize = fn.ReadDouble();
    read.isSubLine = fn.ReadInt16();
    read.CalcStep = fn.ReadInt16();
    read.isSquareDraw = fn.ReadInt16();
    const int32_t count = fn.ReadInt32();
    // The count sizes the list: one the rest of the file cannot hold is garbage.
    if (count < 0 || count > fn.Remaining() / CElementScatter::RecordSize)
        throw DataFileCountError(QStringLiteral("件数が正しくありません。"));
    read.samplingArray.resize(size_t(count));
    for (CElementScatter& point : read.samplingArray)
        point.DataFileLoad(fn, Mode, LoadVersion);

    CopyBaseRecordFrom(read);
    read.CopySettingsInto(*this);
    samplingArray = std::move(read.samplingArray);
}
