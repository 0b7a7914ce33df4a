/*
 * Works out the scale, data range, bar widths and stored record of a bar chart showing one
 * clinopole's angular velocity. The name in fileName is resolved to an index into
 * ClinoPoleModule::Gauges() on each call, so no index is kept between calls. On a drawing pass
 * Draw takes the range from GetDataRange and hands it to SetAutoScale, which changes the flagged
 * scale parts; FSUbGetLayoutFromGraph does the same job for the whole scale at once. FileSave and
 * FileLoad walk the same fields in the same order, and CopyOwnInto serves both Copy and FileLoad.
 */
#include "instruments/timeseries/charts/CFigClinoPoleC.h"

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "common/CommonTXModule.h"
#include "common/MathModule.h"
#include "common/Values.h"
#include "document/DrawDCAxes.h"
#include "document/timechart/TimeChartRecord.h"
#include "document/timechart/TimeChartTerm.h"
#include "instruments/timeseries/ClinoPoleModule.h"
#include "instruments/timeseries/charts/ClinoPoleCtlCForm.h"
#include "instruments/timeseries/charts/detail/ClinoPoleChartData.h"

#include <algorithm>

namespace {

constexpr double MinAutoPitch = 0.001;
// Pitches from here up are divided by five, so the smallest sub-pitch is 0.005 / 5 = 0.001, equal
// to MinAutoPitch.
constexpr double SubPitchFrom = 0.005;

} // namespace

CFigClinoPoleC::CFigClinoPoleC()
{
    Title = QStringLiteral("角速度");
    SetHeight(50.0);
    // A figure whose clinopole gives no range goes on showing this 0 to 50 scale, because both
    // scale methods return before touching it.
    DataYMax = 50.0;
    DataYMin = 0.0;
    // The zero line belongs to the bars: it is drawn, and recorded, with them.
    DrawG0 = false;
}

CFigClinoPoleC::~CFigClinoPoleC() = default;

// ---- the automatic scale ----

double CFigClinoPoleC::AutoPitch(double max, double min, double height)
{
    return DrawDC::NiceTickInterval(max - min, height, MinAutoPitch);
}

// A pitch of 10 gives 2; a pitch of 0.002 lies under the limit and gives 0.
double CFigClinoPoleC::AutoSubPitch(double pitch)
{
    return pitch >= SubPitchFrom ? pitch / 5.0 : 0.0;
}

// The snap goes strictly above the value, so with a pitch of 10 a top of 42 gives 50 and a top of
// 50 gives 60, leaving room over the highest bar.
double CFigClinoPoleC::AutoMax(double max, double pitch)
{
    return MathModule::MinValue(DrawDC::SnapToInterval(max, true, pitch), RangeLimit);
}

double CFigClinoPoleC::AutoMin(double min, double pitch)
{
    // The mirror of the top: the multiple strictly below, so 0 gives one pitch below.
    return -MathModule::MinValue(DrawDC::SnapToInterval(-min, true, pitch), RangeLimit);
}

void CFigClinoPoleC::SetAutoScale(double max, double min)
{
    // Crossed bounds mean no data. The negated form also stops on equal ends and on NaN, which
    // would give the pitch nothing to work from.
    if (!(max > min))
        return;
    // A local record with the member names ProposeAutoScale expects. The initialisers are
    // positional: four flags, then the four values in the same order.
    struct {
        bool autoMax, autoMin, autoPitch, autoSubPitch;
        double max, min, pitch, subPitch;
    } scale{AutoDataYMax, AutoDataYMin, AutoMePitch, AutoMeSubPitch, DataYMax, DataYMin, MePitch, MeSubPitch};
    // The pitch is settled first and the ends snap to it; with AutoMePitch off they snap to the
    // pitch the user set.
    ProposeAutoScale(scale, max, min, Height());
    // Parts whose flag is off come back with the value they went in with, so all four can be
    // assigned without a test.
    DataYMax = scale.max;
    DataYMin = scale.min;
    MePitch = scale.pitch;
    MeSubPitch = scale.subPitch;
}

void CFigClinoPoleC::FSUbGetLayoutFromGraph()
{
    double max = 0.0;
    double min = 0.0;
    GetDataRange(max, min);
    // Without data the range is crossed: the stored scale stays rather than
    // one made of the no-data bounds.
    if (!(max > min))
        return;
    // Must come before the lines below, which all use the new pitch.
    MePitch = AutoPitch(max, min, Height());
    MeSubPitch = AutoSubPitch(MePitch);
    DataYMax = AutoMax(max, MePitch);
    // Unlike AutoMin, a bottom already on a multiple stays: with a pitch of 10, -20 stays -20 here
    // while AutoMin gives -30. A bottom of -23 gives -30 in both.
    DataYMin = MathModule::MaxValue(DrawDC::SnapToInterval(min, false, MePitch), -RangeLimit);
}

// ---- the clinopole ----

int32_t CFigClinoPoleC::PlottedIndex(const QString& name)
{
    return ClinoPoleChartData::PlottedIndex(name);
}

void CFigClinoPoleC::DataRangeOf(const QString& name, bool threshold1, bool threshold2, double& max, double& min)
{
    // The bounds start crossed, so the first value met replaces both.
    max = EmptyRangeTop;
    min = EmptyRangeBottom;
    const int32_t index = PlottedIndex(name);
    if (index >= 0) {
        ClinoPoleChartData::WidenRange(index, AngularVelocityStyle, max, min);
        const InstHeader& header = ClinoPoleModule::Gauges()[size_t(index)].Header;
        // Readings from -3 to 12 with a threshold of 20 switched on give -20 to 20. A threshold
        // also uncrosses the bounds by itself, so a clinopole without readings can still get a
        // scale.
        for (const auto& [shown, t] : {std::pair{threshold1, header.ClinoPoleTh1}, {threshold2, header.ClinoPoleTh2}}) {
            if (!shown || !ClinoPoleChartData::HasValue(t))
                continue;
            max = std::max(max, t);
            min = std::min(min, -t);
        }
    }
    // An empty range stays crossed through this clamp, since both its bounds lie well inside
    // RangeLimit.
    max = std::min(max, RangeLimit);
    min = std::max(min, -RangeLimit);
}

void CFigClinoPoleC::GetDataRange(double& max, double& min) const
{
    DataRangeOf(fileName, BLnCpFaDrawTh1, BLnCpFaDrawTh2, max, min);
}

// The counter does not follow edits of the thresholds or the input interval; DrawnFrom adds those
// to what a recording is compared by.
int32_t CFigClinoPoleC::GetCacheNo() const
{
    const int32_t index = PlottedIndex(fileName);
    return index >= 0 ? ClinoPoleModule::Gauges()[size_t(index)].ChangeCount : 0;
}

int32_t CFigClinoPoleC::GetCacheDataNum(int32_t k) const
{
    const int32_t index = PlottedIndex(fileName);
    if (index < 0)
        return 10;
    // Multiplied in 64 bits and capped, so a long series cannot overflow the result. DrawBars asks
    // with k = 3: 100 readings give 320.
    const int64_t n = int64_t(k) * int64_t(ClinoPoleChartData::ReadingCount(ClinoPoleModule::Gauges()[size_t(index)]));
    return int32_t(std::min<int64_t>(n + 20, INT32_MAX));
}

QString CFigClinoPoleC::GetUnitText(int16_t /*drawStyle*/)
{
    return QStringLiteral("(°/h)");
}

// At 10 mm a day a daily bar at x runs from x to x + 1, and an hourly one from x - 0.0416 to x. On
// false neither end is written; DrawBars makes a first call just to learn whether the interval has
// bars.
bool CFigClinoPoleC::BarSpan(int32_t inputInterval, double x, double perDay, double& left, double& right)
{
    // An hour as the bars have always taken it: 0.0416 day, not 1/24.
    constexpr double BarHour = 0.0416;
    switch (inputInterval) {
    case 0:
        left = x;
        right = x + perDay / 10.0;
        return true;
    case 1:
        left = x - perDay * BarHour / 10.0;
        break;
    case 2:
        left = x - perDay * BarHour / 60.0 / 10.0;
        break;
    default:
        return false;
    }
    right = x;
    return true;
}

void CFigClinoPoleC::GetDataTerm(double& StartDate, double& EndDate) const
{
    // Both ends are set before the lookup, so a figure without a clinopole reports NoDate for
    // each.
    StartDate = NoDate;
    EndDate = NoDate;
    const int32_t index = PlottedIndex(fileName);
    if (index < 0)
        return;
    double first = NoDate;
    double last = NoDate;
    ClinoPoleModule::GetClinoPoleDataTerm(index, first, last);
    TimeChartTerm::Widen(StartDate, EndDate, first, last, int16_t(ClinoPoleModule::Gauges()[size_t(index)].InpType));
}

// ---- copy and record ----

void CFigClinoPoleC::CopyOwnInto(CFigClinoPoleC& to) const
{
    to.DrawStyle = DrawStyle;
    to.fileName = fileName;
    to.LStyle = LStyle;
    to.LThick = LThick;
    to.lColor = lColor;
    to.HStyle = HStyle;
    to.BarWidthUserCheck = BarWidthUserCheck;
    to.BarWidthUser = BarWidthUser;
    to.BLnCpFaDrawTh1 = BLnCpFaDrawTh1;
    to.INtCpFaLColorTh1 = INtCpFaLColorTh1;
    to.INtCpFaLStyleTh1 = INtCpFaLStyleTh1;
    to.INtCpFaLThickTh1 = INtCpFaLThickTh1;
    to.BLnCpFaDrawTh2 = BLnCpFaDrawTh2;
    to.INtCpFaLColorTh2 = INtCpFaLColorTh2;
    to.INtCpFaLStyleTh2 = INtCpFaLStyleTh2;
    to.INtCpFaLThickTh2 = INtCpFaLThickTh2;
    to.drawFrameRange_ = drawFrameRange_;
}

std::unique_ptr<CFigure> CFigClinoPoleC::Copy() const
{
    auto copy = std::make_unique<CFigClinoPoleC>();
    CopyChartInto(*copy);
    CopyOwnInto(*copy);
    return copy;
}

void CFigClinoPoleC::FileSave(BinaryWriter& fn, int16_t Mode, const QString& SaveVersion) const
{
    if (SaveVersion < QLatin1String(FirstRecordVersion))
        return;
    CFigure::FileSave(fn, Mode, SaveVersion);
    for (int16_t side = 0; side < 4; ++side)
        fn.WriteBool(WriteWaku(side));
    fn.WriteInt16(DrawStyle);
    // Mode 1 leaves the clinopole's name out but still writes an empty string, so the fields after
    // it keep their place.
    fn.WriteLengthString(Mode == 1 ? QString() : fileName);
    fn.WriteLengthString(Title);
    TiFont.FileSave(fn, Mode);
    fn.WriteInt16(LStyle);
    fn.WriteInt16(LThick);
    fn.WriteInt16(lColor);
    fn.WriteInt16(HStyle);
    TimeChartRecord::WriteScale(fn, *this, Mode);
    // Eleven 16-bit values in the order FileLoad reads them; the three flags go out as -1 or 0 and
    // are taken back with ReadBool.
    for (const int16_t v : {int16_t(DrawG1 ? -1 : 0), LStyleG1, LThickG1, LColorG1, int16_t(DrawG2 ? -1 : 0), LStyleG2,
                            LThickG2, LColorG2, LPitchG2, LStartG2, int16_t(BarWidthUserCheck ? -1 : 0)})
        fn.WriteInt16(v);
    fn.WriteDouble(BarWidthUser);
    fn.WriteBool(drawFrameRange_);
    // A threshold's colour comes before its pattern and thickness.
    WriteLineGroup(fn, BLnCpFaDrawTh1, INtCpFaLColorTh1, INtCpFaLStyleTh1, INtCpFaLThickTh1);
    WriteLineGroup(fn, BLnCpFaDrawTh2, INtCpFaLColorTh2, INtCpFaLStyleTh2, INtCpFaLThickTh2);
    // Gated as the reader reads it, so that the two stay in step.
    if (SaveVersion >= QLatin1String(ThresholdFontVersion))
        ThFont().FileSave(fn, Mode);
}

void CFigClinoPoleC::FileLoad(BinaryReader& fn, int16_t Mode, int16_t FVersion, const QString& LoadVersion)
{
    // An older sheet holds the type code alone: the figure keeps its defaults.
    if (LoadVersion < QLatin1String(FirstRecordVersion))
        return;
    // Read aside, so that a damaged record leaves the figure as it was.
    CFigClinoPoleC read;
    // The scratch figure starts from the present settings, so whatever the record does not hold
    // keeps its value.
    CopyChartInto(read);
    CopyOwnInto(read);
    read.SetFigShare(nullptr);

    read.CFigure::FileLoad(fn, Mode, FVersion, LoadVersion);
    for (int16_t side = 0; side < 4; ++side)
        read.SetWriteWaku(side, fn.ReadBool());
    read.DrawStyle = fn.ReadInt16();
    read.fileName = fn.ReadLengthString();
    read.Title = fn.ReadLengthString();
    read.TiFont.FileLoad(fn, Mode);
    read.LStyle = fn.ReadInt16();
    read.LThick = fn.ReadInt16();
    read.lColor = fn.ReadInt16();
    read.HStyle = fn.ReadInt16();
    TimeChartRecord::ReadScale(fn, read, Mode);
    read.DrawG1 = fn.ReadBool();
    read.LStyleG1 = fn.ReadInt16();
    read.LThickG1 = fn.ReadInt16();
    read.LColorG1 = fn.ReadInt16();
    read.DrawG2 = fn.ReadBool();
    read.LStyleG2 = fn.ReadInt16();
    read.LThickG2 = fn.ReadInt16();
    read.LColorG2 = fn.ReadInt16();
    read.LPitchG2 = fn.ReadInt16();
    read.LStartG2 = fn.ReadInt16();
    // The month rule divides by the pitch: a pitch of no months takes the default.
    if (read.LPitchG2 < 1)
        read.LPitchG2 = 1;
    read.BarWidthUserCheck = fn.ReadBool();
    read.BarWidthUser = fn.ReadDouble();
    read.drawFrameRange_ = fn.ReadBool();
    ReadLineGroup(fn, read.BLnCpFaDrawTh1, read.INtCpFaLColorTh1, read.INtCpFaLStyleTh1, read.INtCpFaLThickTh1);
    ReadLineGroup(fn, read.BLnCpFaDrawTh2, read.INtCpFaLColorTh2, read.INtCpFaLStyleTh2, read.INtCpFaLThickTh2);
    // A record older than ThresholdFontVersion has no font at its end; reading one would run past
    // the record, so the default font is set instead.
    if (LoadVersion >= QLatin1String(ThresholdFontVersion))
        read.ThFont().FileLoad(fn, Mode);
    else
        read.ThFont() = CFontParam();

    // Reached once the whole record has been read. The chart's part and this class's own part are
    // taken over separately, and both are needed.
    TakeChartFrom(read);
    read.CopyOwnInto(*this);
}

bool CFigClinoPoleC::ShowProperty()
{
    return CommonTXModule::RunSettingsDialog([this](QWidget* owner) {
        ClinoPoleCtlCForm form(owner);
        return form.ShowInDirect(*this);
    });
}

