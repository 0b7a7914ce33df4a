// The regression figure's record in sheets and templates: the chart head with
// its partner, the titles and fonts, the four curve slots, the scale, the
// regression's own record and the month-line and line-join settings of the
// later versions.
#include "analysis/regression/figure/CFigCorrelation.h"

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "common/DataFileError.h"
#include "document/timechart/TimeChartRecord.h"

namespace {

// The base and target kinds that files before the later sampling rules hold.
bool IsEarlyKindPair(int16_t base, int16_t target)
{
    if (base == EffectiveRainKind)
        return target == WaterLevelKind || target == GroundTiltKind || target == GroundExpandKind;
    if (base == WaterLevelKind)
        return target == GroundTiltKind || target == GroundExpandKind;
    return false;
}

} // namespace

bool CFigCorrelation::VersionHoldsRegression(const CDataARW& regression, const QString& SaveVersion)
{
    if (SaveVersion >= QLatin1String(CDataARW::LaterRulesVersion))
        return true;
    return regression.dateSpan == 0 && IsEarlyKindPair(regression.MinIndexCheck, regression.MaxIndexCheck);
}

void CFigCorrelation::WriteRegression(BinaryWriter& fn, int16_t Mode, const QString& SaveVersion) const
{
    const CDataARW defaults;
    const CDataARW& written = VersionHoldsRegression(ARWSystemData, SaveVersion) ? ARWSystemData : defaults;
    if (Mode != CDataARW::TemplateMode) {
        written.ARWdataFileSave(fn, Mode, SaveVersion);
        return;
    }
    // A template keeps which kinds it regresses and nothing else of it:
    // instruments, periods and results belong to a site.
    fn.WriteInt16(written.MinIndexCheck);
    fn.WriteInt16(written.MaxIndexCheck);
    defaults.ARWdataFileSave(fn, Mode, SaveVersion);
}

void CFigCorrelation::FileSave(BinaryWriter& fn, int16_t Mode, const QString& SaveVersion) const
{
    WriteChartHead(fn, Mode, SaveVersion);
    fn.WriteInt16(IsSharedByT);
    fn.WriteLengthString(Title);
    TiFont.FileSave(fn, Mode);
    DeFont.FileSave(fn, Mode);
    fn.WriteInt16(LastSlot);
    for (const CurveSlot& slot : slots_) {
        fn.WriteBool(slot.draw);
        fn.WriteInt16(slot.style);
        fn.WriteInt16(slot.thick);
        fn.WriteInt16(slot.colour);
        fn.WriteInt16(slot.mark);
    }
    fn.WriteDouble(LSize);
    TimeChartRecord::WriteScale(fn, *this, Mode);
    fn.WriteBool(DrawMemoriLine);
    fn.WriteBool(DrawMonthLine);
    WriteRegression(fn, Mode, SaveVersion);
    WriteMonthLinePitch(fn, SaveVersion);
    WriteLineJoinRule(fn, SaveVersion);
}

void CFigCorrelation::FileLoad(BinaryReader& fn, int16_t Mode, int16_t FVersion, const QString& LoadVersion)
{
    // Read aside, so that a damaged record leaves the figure as it was; fields
    // an older version does not hold keep their values.
    CFigCorrelation read;
    CopyChartInto(read);
    CopyOwnInto(read);
    read.SetFigShare(nullptr);

    read.ReadChartHead(fn, Mode, FVersion, LoadVersion);
    // The system never writes a partner with a partner of its own; one drawn
    // inside the other's frame twice over is a damaged file.
    if (read.FigShare() && read.FigShare()->FigShare())
        throw DataFileError(QStringLiteral("回帰分析図に重ねられたグラフが正しくありません。"));
    read.IsSharedByT = fn.ReadInt16();
    read.Title = fn.ReadLengthString();
    read.TiFont.FileLoad(fn, Mode);
    read.DeFont.FileLoad(fn, Mode);
    const int16_t last = fn.ReadInt16();
    if (last < -1 || last > LastSlot)
        throw DataFileError(QStringLiteral("件数が正しくありません。"));
    for (int16_t k = 0; k <= last; ++k) {
        CurveSlot& slot = read.slots_[size_t(k)];
        slot.draw = fn.ReadBool();
        slot.style = fn.ReadInt16();
        slot.thick = fn.ReadInt16();
        slot.colour = fn.ReadInt16();
        slot.mark = fn.ReadInt16();
    }
    read.LSize = fn.ReadDouble();
    TimeChartRecord::ReadScale(fn, read, Mode);
    read.DrawMemoriLine = fn.ReadBool();
    read.DrawMonthLine = fn.ReadBool();
    read.ARWSystemData.ARWdataFileLoad(fn, Mode, QString::number(FVersion), LoadVersion);
    read.ReadMonthLinePitch(fn, LoadVersion);
    read.ReadLineJoinRule(fn, LoadVersion);

    TakeChartFrom(read);
    read.CopyOwnInto(*this);
}
