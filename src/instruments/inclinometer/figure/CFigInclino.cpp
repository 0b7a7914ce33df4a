#include "instruments/inclinometer/figure/CFigInclino.h"

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "common/DataFileError.h"
#include "common/CExeStart.h"
#include "common/CommonTXModule.h"
#include "common/ProgramSettings.h"
#include "common/TypeModule.h"
#include "common/Values.h"
#include "document/CGraphInfo.h"
#include "document/CacheModule.h"
#include "document/FigureBoxLimits.h"
#include "document/FigureFactory.h"
#include "document/timechart/TimeChartRecord.h"
#include "instruments/inclinometer/figure/InclinoCtlForm.h"
#include "instruments/inclinometer/store/InclinoModule.h"
#include "instruments/water/charts/CFigWater.h"

#include <algorithm>
#include <cmath>

namespace {

bool AtOrAfter(const QString& version, const char* gate)
{
    return version >= QLatin1String(gate);
}

// Fields 13 and 21 of the record: the marks and the survey-day and scale lines.
bool HoldsMarksOnLoad(const QString& version)
{
    return TimeChartRecord::HoldsMarksOnLoad(version);
}

bool HoldsMarksOnSave(const QString& version)
{
    return TimeChartRecord::HoldsMarksOnSave(version);
}

bool HoldsPitch(const QString& version)
{
    return version == QLatin1String("01.04.27") || version == QLatin1String("1.10.000")
        || version == QLatin1String("1.12.000") || AtOrAfter(version, "2.00.000");
}

bool HoldsSubPitch(const QString& version)
{
    return version == QLatin1String("1.10.000") || version == QLatin1String("1.12.000")
        || AtOrAfter(version, "2.00.000");
}

// Every member of the record but the base figure, the frame flags and the water figure.
void CopySettings(const CFigInclino& from, CFigInclino& to)
{
    to.fileName = from.fileName;
    to.OLD_DateStd = from.OLD_DateStd;
    to.KoName = from.KoName;
    to.KoFont = from.KoFont.Copy();
    to.Title = from.Title;
    to.TiFont = from.TiFont.Copy();
    to.LstDateUndraw = from.LstDateUndraw.Copy();
    to.LStyleX = from.LStyleX, to.LThickX = from.LThickX, to.LColorX = from.LColorX;
    to.LStyleY = from.LStyleY, to.LThickY = from.LThickY, to.LColorY = from.LColorY;
    to.LStyleXY = from.LStyleXY, to.LThickXY = from.LThickXY, to.LColorXY = from.LColorXY;
    to.LMarkX = from.LMarkX, to.LMarkY = from.LMarkY, to.LMarkXY = from.LMarkXY;
    to.LSize = from.LSize;
    to.SiHeight = from.SiHeight;
    to.SiFont = from.SiFont.Copy();
    to.DrawDepth = from.DrawDepth;
    to.MeFont = from.MeFont.Copy();
    to.DrawStyle = from.DrawStyle;
    to.Extend = from.Extend;
    to.ShowDate = from.ShowDate;
    to.MoveRate = from.MoveRate;
    to.LStyleNoInput = from.LStyleNoInput;
    to.isLDrawSightDayLine = from.isLDrawSightDayLine;
    to.iLStyleSightDayLine = from.iLStyleSightDayLine;
    to.iLThickSightDayLine = from.iLThickSightDayLine;
    to.iLColorSightDayLine = from.iLColorSightDayLine;
    to.isL5mLine = from.isL5mLine;
    to.iLStyle5mLine = from.iLStyle5mLine;
    to.iLThick5mLine = from.iLThick5mLine;
    to.iLColor5mLine = from.iLColor5mLine;
    to.AccumFromBottom = from.AccumFromBottom;
    to.AutoMePitch = from.AutoMePitch;
    to.AutoMeSubPitch = from.AutoMeSubPitch;
    to.MePitch = from.MePitch;
    to.MeSubPitch = from.MeSubPitch;
    to.HistogramData.CopyData(from.HistogramData);
    to.bDeltaLastSurvey = from.bDeltaLastSurvey;
    to.BaseMoveRate = from.BaseMoveRate;
    to.DrawPattern = from.DrawPattern;
    to.DrawFigFromDateStd = from.DrawFigFromDateStd;
    to.ListDateStandard = from.ListDateStandard.Copy();
    to.LColorGeneral = from.LColorGeneral;
    to.bChangedGeneral = from.bChangedGeneral;
    to.BlnIsOldStyleLegend = from.BlnIsOldStyleLegend;
    to.PCLsIndivStyleList = from.PCLsIndivStyleList.FClsCopy();
    to.XYDrawType = from.XYDrawType;
}

} // namespace

CFigInclino::CFigInclino()
{
    TiFont.Size = 5;
    HistogramData.InitData();
    CFigure::SetHeight(150);
}

CFigInclino::~CFigInclino() = default;

// ---- Geometry: the water-level figure always covers the same box ----

void CFigInclino::SetBottom(double value)
{
    CFigure::SetBottom(value);
    if (water_)
        water_->SetBottom(value);
}

void CFigInclino::SetLeft(double value)
{
    CFigure::SetLeft(value);
    if (water_)
        water_->SetLeft(value);
}

void CFigInclino::SetWidth(double value)
{
    CFigure::SetWidth(value);
    if (water_)
        water_->SetWidth(value);
}

void CFigInclino::SetHeight(double value)
{
    CFigure::SetHeight(value);
    if (water_)
        water_->SetHeight(value);
}

void CFigInclino::SetColor(int16_t value)
{
    CFigure::SetColor(value);
    if (water_)
        water_->SetColor(value);
}

void CFigInclino::SetThick(int16_t value)
{
    CFigure::SetThick(value);
    if (water_)
        water_->SetThick(value);
}

void CFigInclino::SetStyle(int32_t value)
{
    CFigure::SetStyle(value);
    if (water_)
        water_->SetStyle(value);
}

void CFigInclino::Move(double dx, double dy)
{
    CFigure::SetLeft(Left() + dx);
    CFigure::SetBottom(Bottom() + dy);
}

CFigure* CFigInclino::FigShare() const
{
    return water_.get();
}

void CFigInclino::SetFigShare(std::unique_ptr<CFigure> partner)
{
    if (!partner) {
        water_.reset();
        return;
    }
    if (partner->FigType() != CFigWater::TypeCode)
        return;
    PreparePartner(*this, *partner);
    partner->SetIsSharedByT(true);
    water_.reset(static_cast<CFigWater*>(partner.release()));
}

bool CFigInclino::WriteWaku(int16_t index) const
{
    return index >= 0 && index < 4 && wakuFlags_[size_t(index)] != 0;
}

void CFigInclino::SetWriteWaku(int16_t index, bool value)
{
    if (index >= 0 && index < 4)
        wakuFlags_[size_t(index)] = value ? -1 : 0;
}

// ---- Record ----

void CFigInclino::FileSave(BinaryWriter& fn, int16_t Mode, const QString& SaveVersion) const
{
    CFigure::FileSave(fn, Mode, SaveVersion);
    for (int16_t flag : wakuFlags_)
        fn.WriteInt16(flag);
    fn.WriteInt16(water_ ? -1 : 0);
    if (water_)
        water_->FileSave(fn, Mode, SaveVersion);
    fn.WriteLengthString(Mode == 1 ? QString() : fileName);
    if (Mode == 1) {
        fn.WriteDouble(0);
    } else {
        OLD_DateStd = ListDateStandard.Get1stDate();
        fn.WriteDouble(OLD_DateStd);
    }
    fn.WriteLengthString(KoName);
    KoFont.FileSave(fn, Mode);
    fn.WriteLengthString(Title);
    TiFont.FileSave(fn, Mode);
    LstDateUndraw.FileSave(fn, Mode);
    for (int16_t v : {LStyleX, LThickX, LColorX, LStyleY, LThickY, LColorY, LStyleXY, LThickXY, LColorXY})
        fn.WriteInt16(v);
    const bool marks = HoldsMarksOnSave(SaveVersion);
    if (marks) {
        fn.WriteInt16(LMarkX);
        fn.WriteInt16(LMarkY);
        fn.WriteInt16(LMarkXY);
        fn.WriteDouble(LSize);
    }
    fn.WriteDouble(SiHeight);
    SiFont.FileSave(fn, Mode);
    fn.WriteDouble(DrawDepth);
    MeFont.FileSave(fn, Mode);
    fn.WriteInt16(DrawStyle);
    fn.WriteInt16(Extend);
    fn.WriteInt16(ShowDate);
    fn.WriteDouble(MoveRate);
    fn.WriteInt16(LStyleNoInput);
    if (marks)
        for (int16_t v : {isLDrawSightDayLine, iLStyleSightDayLine, iLThickSightDayLine, iLColorSightDayLine, isL5mLine,
                          iLStyle5mLine, iLThick5mLine, iLColor5mLine})
            fn.WriteInt16(v);
    fn.WriteInt16(AccumFromBottom);
    fn.WriteDouble(MePitch);
    fn.WriteDouble(MeSubPitch);
    fn.WriteInt16(AutoMePitch);
    fn.WriteInt16(AutoMeSubPitch);
    if (AtOrAfter(SaveVersion, "2.30.001"))
        HistogramData.FileSave(fn, Mode, SaveVersion);
    if (AtOrAfter(SaveVersion, "3.01.000"))
        fn.WriteInt16(bDeltaLastSurvey);
    if (AtOrAfter(SaveVersion, "4.00.002")) {
        fn.WriteDouble(BaseMoveRate);
        fn.WriteInt32(DrawPattern);
        fn.WriteInt32(DrawFigFromDateStd);
        ListDateStandard.FileSave(fn, Mode);
    }
    if (AtOrAfter(SaveVersion, "4.00.003")) {
        fn.WriteInt16(LColorGeneral);
        fn.WriteInt16(bChangedGeneral);
    }
    classlIndivStyle::WriteRecord(fn, SaveVersion, BlnIsOldStyleLegend != 0, PCLsIndivStyleList);
    if (AtOrAfter(SaveVersion, "7.00.002"))
        fn.WriteInt16(XYDrawType);
}

void CFigInclino::FileLoad(BinaryReader& fn, int16_t Mode, int16_t FVersion, const QString& LoadVersion)
{
    // Read aside, so that a damaged record leaves the figure as it was.
    CFigInclino read;
    read.CFigure::FileLoad(fn, Mode, FVersion, LoadVersion);
    // The depth scale, the frame and the water figure are laid over this box.
    FigureBoxLimits::CheckReadBox(read);
    for (int16_t& flag : read.wakuFlags_)
        flag = fn.ReadInt16();
    if (fn.ReadInt16() == -1) {
        std::unique_ptr<CFigure> water = DrawDefine::NewFigureOfType(CFigWater::TypeCode);
        if (!water)
            throw DataFileError(QStringLiteral("孔内傾斜計の図に含まれる孔内水位の図を読み込めません。"));
        water->FileLoad(fn, Mode, FVersion, LoadVersion);
        read.SetFigShare(std::move(water));
    }
    read.fileName = fn.ReadLengthString();
    read.OLD_DateStd = fn.ReadDouble();
    read.KoName = fn.ReadLengthString();
    read.KoFont.FileLoad(fn, Mode);
    read.Title = fn.ReadLengthString();
    read.TiFont.FileLoad(fn, Mode);
    read.LstDateUndraw.FileLoad(fn, Mode);
    for (int16_t* v : {&read.LStyleX, &read.LThickX, &read.LColorX, &read.LStyleY, &read.LThickY, &read.LColorY,
                       &read.LStyleXY, &read.LThickXY, &read.LColorXY})
        *v = fn.ReadInt16();
    const bool marks = HoldsMarksOnLoad(LoadVersion);
    if (marks) {
        read.LMarkX = fn.ReadInt16();
        read.LMarkY = fn.ReadInt16();
        read.LMarkXY = fn.ReadInt16();
        read.LSize = fn.ReadDouble();
    }
    read.SiHeight = fn.ReadDouble();
    read.SiFont.FileLoad(fn, Mode);
    read.DrawDepth = fn.ReadDouble();
    read.MeFont.FileLoad(fn, Mode);
    read.DrawStyle = fn.ReadInt16();
    read.Extend = fn.ReadInt16();
    read.ShowDate = fn.ReadInt16();
    read.MoveRate = fn.ReadDouble();
    read.LStyleNoInput = fn.ReadInt16();
    if (marks)
        for (int16_t* v : {&read.isLDrawSightDayLine, &read.iLStyleSightDayLine, &read.iLThickSightDayLine,
                           &read.iLColorSightDayLine, &read.isL5mLine, &read.iLStyle5mLine, &read.iLThick5mLine,
                           &read.iLColor5mLine})
            *v = fn.ReadInt16();
    // Every save writes these, but an old record holds each only from where it
    // came in: the flag from sheet record version 2, the pitches by version.
    if (FVersion > 1)
        read.AccumFromBottom = fn.ReadInt16();
    if (HoldsPitch(LoadVersion))
        read.MePitch = fn.ReadDouble();
    if (HoldsSubPitch(LoadVersion)) {
        read.MeSubPitch = fn.ReadDouble();
        read.AutoMePitch = fn.ReadInt16();
        read.AutoMeSubPitch = fn.ReadInt16();
    }
    if (AtOrAfter(LoadVersion, "2.30.001"))
        read.HistogramData.FileLoad(fn, Mode, FVersion, LoadVersion);
    if (AtOrAfter(LoadVersion, "3.01.000"))
        read.bDeltaLastSurvey = fn.ReadInt16();
    if (AtOrAfter(LoadVersion, "4.00.002")) {
        read.BaseMoveRate = fn.ReadDouble();
        read.DrawPattern = fn.ReadInt32();
        read.DrawFigFromDateStd = fn.ReadInt32();
        read.ListDateStandard.FileLoad(fn, Mode);
    } else {
        read.ListDateStandard.Reset();
        read.ListDateStandard.Add(read.OLD_DateStd);
    }
    if (AtOrAfter(LoadVersion, "4.00.003")) {
        read.LColorGeneral = fn.ReadInt16();
        read.bChangedGeneral = fn.ReadInt16();
    } else {
        read.bChangedGeneral = 0;
    }
    bool oldLegend = read.BlnIsOldStyleLegend != 0;
    classlIndivStyle::ReadRecord(fn, LoadVersion, oldLegend, read.PCLsIndivStyleList);
    read.BlnIsOldStyleLegend = oldLegend ? -1 : 0;
    read.XYDrawType = AtOrAfter(LoadVersion, "7.00.002") ? fn.ReadInt16() : int16_t(1);

    CopyBaseRecordFrom(read);
    wakuFlags_ = read.wakuFlags_;
    water_ = std::move(read.water_);
    CopySettings(read, *this);
    cache_.CacheClear();
}

std::unique_ptr<CFigure> CFigInclino::Copy() const
{
    auto copy = std::make_unique<CFigInclino>();
    if (water_)
        copy->SetFigShare(water_->Copy());
    copy->SetBottom(Bottom());
    copy->SetLeft(Left());
    copy->SetWidth(Width());
    copy->SetHeight(Height());
    copy->SetColor(Color());
    copy->SetThick(Thick());
    copy->SetStyle(Style());
    for (int16_t side = 0; side < 4; ++side)
        copy->SetWriteWaku(side, WriteWaku(side));
    CopySettings(*this, *copy);
    return copy;
}

bool CFigInclino::ShowProperty()
{
    try {
        InclinoCtlForm form(CExeStart::MainWindow ? CExeStart::MainWindow() : nullptr);
        return form.ShowInDirect(*this);
    } catch (const std::bad_alloc&) {
        CommonTXModule::ReportError(CommonTXModule::OutOfMemoryError, QString());
    } catch (const std::exception& error) {
        CommonTXModule::ReportError(0, QString::fromUtf8(error.what()));
    }
    return false;
}

void CFigInclino::GetDataTerm(double& StartDate, double& EndDate) const
{
    StartDate = NoDate;
    EndDate = NoDate;
    const int32_t gauge = InclinoModule::FindInclinoGauge(fileName, true);
    if (gauge < 0)
        return;
    double first = NoDate, last = NoDate;
    InclinoModule::GetInclinoDataTerm(gauge, first, last);
    if (first == NoDate)
        return;
    const int16_t interval = InclinoModule::InclinoRecords[size_t(gauge)].InputInterval;
    const double unit = interval == IntervalHour ? 1.0 / 24 : interval == IntervalMinute ? 1.0 / 1440
                        : interval == IntervalSecond ? 1.0 / 86400 : 1.0;
    StartDate = first - unit;
    EndDate = last + unit;
}

// ---- Recording ----

void CFigInclino::CacheClear()
{
    cache_.CacheClear();
    if (water_)
        CacheModule::ClearFigureCache(water_.get());
}

int32_t CFigInclino::Gauge() const
{
    const int32_t gauge = InclinoModule::FindInclinoGauge(fileName, true);
    return gauge >= 0 && size_t(gauge) < InclinoModule::InclinoRecords.size() ? gauge : -1;
}

int32_t CFigInclino::GetCacheNo() const
{
    const int32_t gauge = InclinoModule::FindInclinoGauge(fileName, false);
    return gauge >= 0 ? InclinoModule::InclinoRecords[size_t(gauge)].Revision : 0;
}

int32_t CFigInclino::GetCacheDataNum(int32_t gauge) const
{
    int64_t n = 10;
    if (gauge >= 0 && size_t(gauge) < InclinoModule::InclinoRecords.size())
        for (const InclinoSurvey& survey : InclinoModule::InclinoRecords[size_t(gauge)].Surveys)
            n += int64_t(std::max<int16_t>(survey.RowCount, 0)) * 3 + 10;
    if (DrawStyle == 2)
        n *= 2;
    return int32_t(std::min<int64_t>(n, INT32_MAX / 2));
}

std::vector<int16_t> CFigInclino::SeriesModes() const
{
    const int16_t kind = DrawPattern == 2 ? 3 : bDeltaLastSurvey != 0 ? 2 : AccumFromBottom != 0 ? 1 : 0;
    switch (DrawStyle) {
    case 0: return {int16_t(kind * 3)};
    case 1: return {int16_t(kind * 3 + 1)};
    case 2:
        if (XYDrawType == 0)
            return {int16_t(kind * 3 + 1), int16_t(kind * 3)};
        return {int16_t(kind * 3), int16_t(kind * 3 + 1)};
    case 3:
        if (kind == 3)
            return {};
        return {int16_t(kind * 3 + 2)};
    default: return {};
    }
}
