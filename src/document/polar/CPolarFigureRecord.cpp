// The record of a direction figure in the sheet file, with the version gates
// of each kind.
#include "document/polar/CPolarFigure.h"

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "common/DataFileError.h"
#include "common/DataFileHeader.h"
#include "files/FileModule.h"

#include <cmath>

namespace {

bool Since(const QString& version, const char* since)
{
    return !since || version >= QLatin1String(since);
}

// The tiltmeter's mark size came with "1.12.000", left out of "2.00.000"'s
// forerunners and has been held since; sheets of the QZ variant always held it.
bool HoldsSize(const PolarFigureTraits& traits, const QString& version, bool reading)
{
    if (!traits.SizeFollowsOldRule)
        return true;
    if (reading && FileModule::GetDrawSignature() == QLatin1String(DataFileSignature::DrawQZ))
        return true;
    return version == QLatin1String("1.12.000") || version >= QLatin1String("2.00.000");
}

// The name and title sizes set the figure's margins, the ring values' size
// where the rings stop: one that is no positive number refuses the record, as
// a box no dialog gives does.
void RequireTextSize(double size, const PolarFigureTraits& traits, const QString& what)
{
    if (!(size > 0.0) || !std::isfinite(size))
        throw DataFileError(
            QStringLiteral("%1の%2の文字サイズが正しくありません。").arg(QString::fromUtf16(traits.Name), what));
}

} // namespace

void CPolarFigure::WriteKindRow(BinaryWriter& /*fn*/, KindRow /*row*/, int16_t /*Mode*/,
                                const QString& /*SaveVersion*/) const
{
}

void CPolarFigure::ReadKindRow(BinaryReader& /*fn*/, KindRow /*row*/, int16_t /*Mode*/, const QString& /*LoadVersion*/)
{
}

void CPolarFigure::FileSave(BinaryWriter& fn, int16_t Mode, const QString& SaveVersion) const
{
    // Older formats hold no such figure; the sheet writes a blank row in its place.
    if (!Since(SaveVersion, traits_.RecordSince))
        return;
    const bool template_ = Mode == 1;
    CFigure::FileSave(fn, Mode, SaveVersion);
    for (const bool side : waku_)
        fn.WriteBool(side);
    fn.WriteLengthString(template_ ? QString() : fileName);
    fn.WriteLengthString(template_ ? QString() : KoName);
    fn.WriteDate(template_ ? NoDate : DateStart);
    fn.WriteDate(template_ ? NoDate : DateEnd);
    WriteKindRow(fn, KindRow::AfterDates, Mode, SaveVersion);
    fn.WriteBool(DrawArrow);
    KoFont.FileSave(fn, Mode);
    fn.WriteLengthString(Title);
    TiFont.FileSave(fn, Mode);
    WriteKindRow(fn, KindRow::AfterTitle, Mode, SaveVersion);
    fn.WriteDouble(DataMax);
    fn.WriteDouble(MePitch);
    MeFont.FileSave(fn, Mode);
    fn.WriteInt16(LStyle);
    fn.WriteInt16(LThick);
    fn.WriteInt16(lColor);
    fn.WriteInt16(LMark);
    if (HoldsSize(traits_, SaveVersion, false))
        fn.WriteDouble(LSize);
    fn.WriteInt16(LStyleW);
    fn.WriteInt16(LThickW);
    fn.WriteInt16(LColorW);
    if (Since(SaveVersion, traits_.LatestSince))
        fn.WriteBool(IsFigureDateLatest);
    if (Since(SaveVersion, traits_.AxisTextsSince)) {
        for (size_t i = 0; i < 4; ++i) {
            fn.WriteLengthString(axisLarge_[i]);
            fn.WriteLengthString(axisSmall_[i]);
        }
    }
    if (Since(SaveVersion, traits_.PlotDatesSince)) {
        fn.WriteInt32(DrawFigFromDateStd);
        LstDateUndraw.FileSave(fn, Mode);
    }
    WriteKindRow(fn, KindRow::AfterPlotDates, Mode, SaveVersion);
}

void CPolarFigure::FileLoad(BinaryReader& fn, int16_t Mode, int16_t FVersion, const QString& LoadVersion)
{
    // Read aside, so that a damaged record leaves the figure as it was; what
    // the version does not hold keeps the creation defaults.
    const auto read = NewBlank();
    CPolarFigure& r = *read;
    r.CFigure::FileLoad(fn, Mode, FVersion, LoadVersion);
    for (bool& side : r.waku_)
        side = fn.ReadBool();
    r.fileName = fn.ReadLengthString();
    r.KoName = fn.ReadLengthString();
    r.DateStart = fn.ReadDate();
    r.DateEnd = fn.ReadDate();
    r.ReadKindRow(fn, KindRow::AfterDates, Mode, LoadVersion);
    r.DrawArrow = fn.ReadBool();
    r.KoFont.FileLoad(fn, Mode);
    RequireTextSize(r.KoFont.Size, traits_, QStringLiteral("名称"));
    r.Title = fn.ReadLengthString();
    r.TiFont.FileLoad(fn, Mode);
    RequireTextSize(r.TiFont.Size, traits_, QStringLiteral("項目タイトル"));
    r.ReadKindRow(fn, KindRow::AfterTitle, Mode, LoadVersion);
    r.DataMax = fn.ReadDouble();
    r.MePitch = fn.ReadDouble();
    r.MeFont.FileLoad(fn, Mode);
    RequireTextSize(r.MeFont.Size, traits_, QStringLiteral("目盛数字"));
    r.LStyle = fn.ReadInt16();
    r.LThick = fn.ReadInt16();
    r.lColor = fn.ReadInt16();
    r.LMark = fn.ReadInt16();
    if (HoldsSize(traits_, LoadVersion, true))
        r.LSize = fn.ReadDouble();
    r.LStyleW = fn.ReadInt16();
    r.LThickW = fn.ReadInt16();
    r.LColorW = fn.ReadInt16();
    if (Since(LoadVersion, traits_.LatestSince))
        r.IsFigureDateLatest = fn.ReadBool();
    if (Since(LoadVersion, traits_.AxisTextsSince)) {
        for (size_t i = 0; i < 4; ++i) {
            r.axisLarge_[i] = fn.ReadLengthString();
            r.axisSmall_[i] = fn.ReadLengthString();
        }
    }
    if (Since(LoadVersion, traits_.PlotDatesSince)) {
        r.DrawFigFromDateStd = fn.ReadInt32();
        r.LstDateUndraw.FileLoad(fn, Mode);
    }
    r.ReadKindRow(fn, KindRow::AfterPlotDates, Mode, LoadVersion);
    TakeFrom(r);
}
