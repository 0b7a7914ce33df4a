// The record of a depth-profile figure in sheet and template files, with the
// version gates of its fields.

#include "document/depthprofile/CDepthProfileFigure.h"

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "common/DataFileError.h"
#include "document/FigureBoxLimits.h"
#include "document/FigureFactory.h"
#include "document/timechart/TimeChartRecord.h"

namespace {

// Compares the texts character by character, not as numbers. This orders versions correctly only
// while their parts have equal, zero-padded widths, as "4.00.002" and "4.00.003" do, so a new gate
// has to be written in the same form.
bool AtOrAfter(const QString& version, const char* gate)
{
    return version >= QLatin1String(gate);
}

// Version 1.12.000 is matched exactly and the open range begins at 2.00.000, so 1.10.000 does not
// count.
bool Holds112OrLater(const QString& version)
{
    return version == QLatin1String("1.12.000") || AtOrAfter(version, "2.00.000");
}

// The older versions are listed one by one because the pitch came in before the range of
// Holds112OrLater.
bool HoldsPitch(const QString& version)
{
    return version == QLatin1String("01.04.27") || version == QLatin1String("1.10.000") || Holds112OrLater(version);
}

// Differs from HoldsPitch in 01.04.27 alone: such a record holds the main pitch but neither the
// sub pitch nor the automatic flags.
bool HoldsSubPitch(const QString& version)
{
    return version == QLatin1String("1.10.000") || Holds112OrLater(version);
}

} // namespace

// The fields have no tags in the file, so their order is the format. LoadStyleFields must read
// them in the same order and with the same widths.
void CDepthProfileFigure::SaveStyleFields(BinaryWriter& fn, const QString& SaveVersion) const
{
    for (int16_t v : {LStyleX, LThickX, LColorX, LStyleY, LThickY, LColorY, LStyleXY, LThickXY, LColorXY})
        fn.WriteInt16(v);
    if (TimeChartRecord::HoldsMarksOnSave(SaveVersion)) {
        fn.WriteInt16(LMarkX);
        fn.WriteInt16(LMarkY);
        fn.WriteInt16(LMarkXY);
        fn.WriteDouble(LSize);
    }
}

// Fields an old record lacks are not touched. FileLoad calls this on a fresh figure, so they keep
// the values that figure was made with.
void CDepthProfileFigure::LoadStyleFields(BinaryReader& fn, const QString& LoadVersion)
{
    for (int16_t* v : {&LStyleX, &LThickX, &LColorX, &LStyleY, &LThickY, &LColorY, &LStyleXY, &LThickXY, &LColorXY})
        *v = fn.ReadInt16();
    if (TimeChartRecord::HoldsMarksOnLoad(LoadVersion)) {
        LMarkX = fn.ReadInt16();
        LMarkY = fn.ReadInt16();
        LMarkXY = fn.ReadInt16();
        LSize = fn.ReadDouble();
    }
}

// The sight day line and the 5m line are written together under one gate, although LoadScaleFields
// may read them under two. The fields after them are written for every version.
void CDepthProfileFigure::SaveScaleFields(BinaryWriter& fn, const QString& SaveVersion) const
{
    if (TimeChartRecord::HoldsMarksOnSave(SaveVersion))
        for (int16_t v : {isLDrawSightDayLine, iLStyleSightDayLine, iLThickSightDayLine, iLColorSightDayLine, isL5mLine,
                          iLStyle5mLine, iLThick5mLine, iLColor5mLine})
            fn.WriteInt16(v);
    fn.WriteInt16(AccumFromBottom);
    fn.WriteDouble(MePitch);
    fn.WriteDouble(MeSubPitch);
    fn.WriteInt16(AutoMePitch);
    fn.WriteInt16(AutoMeSubPitch);
}

void CDepthProfileFigure::LoadScaleFields(BinaryReader& fn, int16_t FVersion, const QString& LoadVersion)
{
    const bool marks = TimeChartRecord::HoldsMarksOnLoad(LoadVersion);
    // The kind of figure decides which gate its grid line fields follow. When the two gates
    // disagree for a version, a wrong choice would shift every later read by four 16-bit values.
    const bool grid = traits_.GridFollowsMarksOnLoad ? marks : Holds112OrLater(LoadVersion);
    if (marks)
        for (int16_t* v : {&isLDrawSightDayLine, &iLStyleSightDayLine, &iLThickSightDayLine, &iLColorSightDayLine})
            *v = fn.ReadInt16();
    if (grid)
        for (int16_t* v : {&isL5mLine, &iLStyle5mLine, &iLThick5mLine, &iLColor5mLine})
            *v = fn.ReadInt16();
    // Every save writes these, but an old record holds each only from where it
    // came in: the flag from sheet record version 2, the pitches by version.
    if (FVersion > 1)
        AccumFromBottom = fn.ReadInt16();
    if (HoldsPitch(LoadVersion))
        MePitch = fn.ReadDouble();
    if (HoldsSubPitch(LoadVersion)) {
        MeSubPitch = fn.ReadDouble();
        AutoMePitch = fn.ReadInt16();
        AutoMeSubPitch = fn.ReadInt16();
    }
}

// Writes the record in the exact order FileLoad reads it. Fields are gated by SaveVersion, so a
// file for an older version leaves out what that version did not hold; a new field needs its gate
// in both methods.
void CDepthProfileFigure::FileSave(BinaryWriter& fn, int16_t Mode, const QString& SaveVersion) const
{
    CFigure::FileSave(fn, Mode, SaveVersion);
    for (int16_t flag : wakuFlags_)
        fn.WriteInt16(flag);
    // The flag, -1 or 0, tells the reader whether the water figure's whole record follows at this
    // point.
    fn.WriteInt16(water_ ? -1 : 0);
    if (water_)
        water_->FileSave(fn, Mode, SaveVersion);
    // Mode 1 writes an empty file name and a date of 0, which keeps the fields in place without
    // tying the record to one data file.
    fn.WriteLengthString(Mode == 1 ? QString() : fileName);
    if (Mode == 1) {
        fn.WriteDouble(0);
    } else {
        // The single date field is filled from the first standard date. Readers older than the
        // list at 4.00.002 have only this one.
        OLD_DateStd = ListDateStandard.Get1stDate();
        fn.WriteDouble(OLD_DateStd);
    }
    fn.WriteLengthString(KoName);
    KoFont.FileSave(fn, Mode);
    fn.WriteLengthString(Title);
    TiFont.FileSave(fn, Mode);
    LstDateUndraw.FileSave(fn, Mode);
    SaveStyleFields(fn, SaveVersion);
    fn.WriteDouble(SiHeight);
    SiFont.FileSave(fn, Mode);
    fn.WriteDouble(DrawDepth);
    MeFont.FileSave(fn, Mode);
    fn.WriteInt16(DrawStyle);
    fn.WriteInt16(Extend);
    fn.WriteInt16(ShowDate);
    fn.WriteDouble(MoveRate);
    fn.WriteInt16(LStyleNoInput);
    SaveScaleFields(fn, SaveVersion);
    if (AtOrAfter(SaveVersion, "2.30.001"))
        HistogramData.FileSave(fn, Mode, SaveVersion);
    // The fields of the particular kind of figure sit between the soil column and the later
    // additions, and LoadKindFields is called at the same place.
    SaveKindFields(fn, SaveVersion);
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
    // Single-direction figures never write this field, so the reader has to apply the same test.
    if (!traits_.SingleDirection && AtOrAfter(SaveVersion, "7.00.002"))
        fn.WriteInt16(XYDrawType);
}

// Reads the whole record into a second figure of the same kind and takes it over only when
// everything has been read. An exception on the way leaves this figure, its water figure and its
// recorded drawing untouched.
void CDepthProfileFigure::FileLoad(BinaryReader& fn, int16_t Mode, int16_t FVersion, const QString& LoadVersion)
{
    // Read aside, so that a damaged record leaves the figure as it was.
    std::unique_ptr<CDepthProfileFigure> aside = NewOfKind();
    CDepthProfileFigure& read = *aside;
    read.CFigure::FileLoad(fn, Mode, FVersion, LoadVersion);
    // The depth scale, the frame and the water figure are laid over this box.
    FigureBoxLimits::CheckReadBox(read);
    for (int16_t& flag : read.wakuFlags_)
        flag = fn.ReadInt16();
    if (fn.ReadInt16() == -1) {
        // Without the water figure's reader its record cannot be passed over.
        std::unique_ptr<CFigure> water = DrawDefine::NewFigureOfType(WaterTypeCode);
        if (!water)
            throw DataFileError(QString::fromUtf16(traits_.NoWaterFigure));
        water->FileLoad(fn, Mode, FVersion, LoadVersion);
        // The water figure is handed over with its ownership, and only after its own record has
        // been read in full.
        read.SetFigShare(std::move(water));
    }
    read.fileName = fn.ReadLengthString();
    read.OLD_DateStd = fn.ReadDouble();
    read.KoName = fn.ReadLengthString();
    read.KoFont.FileLoad(fn, Mode);
    read.Title = fn.ReadLengthString();
    read.TiFont.FileLoad(fn, Mode);
    read.LstDateUndraw.FileLoad(fn, Mode);
    read.LoadStyleFields(fn, LoadVersion);
    read.SiHeight = fn.ReadDouble();
    read.SiFont.FileLoad(fn, Mode);
    read.DrawDepth = fn.ReadDouble();
    read.MeFont.FileLoad(fn, Mode);
    read.DrawStyle = fn.ReadInt16();
    read.Extend = fn.ReadInt16();
    read.ShowDate = fn.ReadInt16();
    read.MoveRate = fn.ReadDouble();
    read.LStyleNoInput = fn.ReadInt16();
    read.LoadScaleFields(fn, FVersion, LoadVersion);
    if (AtOrAfter(LoadVersion, "2.30.001"))
        read.HistogramData.FileLoad(fn, Mode, FVersion, LoadVersion);
    read.LoadKindFields(fn, LoadVersion);
    if (AtOrAfter(LoadVersion, "4.00.002")) {
        read.BaseMoveRate = fn.ReadDouble();
        read.DrawPattern = fn.ReadInt32();
        read.DrawFigFromDateStd = fn.ReadInt32();
        read.ListDateStandard.FileLoad(fn, Mode);
    } else {
        // Older records hold one standard date. It becomes the only entry of the list, so later
        // code can rely on the list alone.
        read.ListDateStandard.Reset();
        read.ListDateStandard.Add(read.OLD_DateStd);
    }
    if (AtOrAfter(LoadVersion, "4.00.003")) {
        read.LColorGeneral = fn.ReadInt16();
        read.bChangedGeneral = fn.ReadInt16();
    } else {
        // Without the stored flag the base colour is off, and DrawProfileRun draws standard dates
        // like the others.
        read.bChangedGeneral = 0;
    }
    // ReadRecord works on a bool, so the flag is converted on the way in and stored again as -1 or
    // 0.
    bool oldLegend = read.BlnIsOldStyleLegend != 0;
    classlIndivStyle::ReadRecord(fn, LoadVersion, oldLegend, read.PCLsIndivStyleList);
    read.BlnIsOldStyleLegend = oldLegend ? -1 : 0;
    // Records from before 7.00.002 get the value 1 explicitly instead of whatever the fresh figure
    // holds.
    if (!traits_.SingleDirection)
        read.XYDrawType = AtOrAfter(LoadVersion, "7.00.002") ? fn.ReadInt16() : int16_t(1);

    // Nothing is read from the file after this point. The water figure is moved, not copied, so
    // read no longer owns it afterwards.
    CopyBaseRecordFrom(read);
    wakuFlags_ = read.wakuFlags_;
    water_ = std::move(read.water_);
    CopySettingsFrom(read);
    // The recording still shows the figure as it was before loading, so it is dropped last.
    cache_.CacheClear();
}
