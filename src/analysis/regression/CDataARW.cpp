/*
 * Resets, copies and serialises the settings and results of one regression. The record is a bare
 * sequence of fields without tags, so ARWdataFileLoad and WriteRecord must keep the same fields in
 * the same order and widths, and a field added to one needs its counterpart in the other. Later
 * fields stand at the end behind version gates, which keeps the layout of older records readable.
 */
#include "analysis/regression/CDataARW.h"

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"

namespace {

// Version texts are compared as texts, as everywhere in the data files.
bool VersionAtLeast(const QString& version, const char* gate)
{
    // The comparison goes character by character, so it follows version order only while the parts
    // keep their widths: "021" ranks above "010", but a middle part grown from 90 to 100 would
    // rank lower, because '1' sorts before '9'.
    return version >= QLatin1String(gate);
}

} // namespace

void CDataARW::InitData()
{
    // The failure text outlives a reset: a caller resets the settings and
    // still shows why the last run failed.
    QString keptText = std::move(errorText_);
    *this = CDataARW();
    // The assignment above has reset errorText_ with everything else, so the kept text can go back
    // only after it.
    errorText_ = std::move(keptText);
}

void CDataARW::CopyData(const CDataARW& basedata)
{
    *this = basedata;
}

void CDataARW::ARWdataFileLoad(BinaryReader& fn, int16_t, const QString&, const QString& LoadVersion)
{
    // Read into a copy so that a record cut short or a bad string changes nothing.
    CDataARW read = *this;
    // The kinds are read in every mode. WriteRecord omits them in TemplateMode, so whoever writes
    // them then must put them directly before the rest for this read to line up.
    read.MinIndexCheck = fn.ReadInt16();
    read.MaxIndexCheck = fn.ReadInt16();
    read.AnalyzeSetting = fn.ReadLengthString();
    read.AnalyzeSampling = fn.ReadLengthString();
    fn.ReadDoubles(read.DateAnaStart, read.DateAnaEnd, read.DateSamplingStart, read.DateSamplingEnd);
    read.AnalyzeSamplingTarget = fn.ReadInt16();
    read.FormulaChoice = fn.ReadInt16();
    fn.ReadDoubles(read.JiAlpha, read.JiDays, read.JiDelayDays);
    read.JiPracticalFormulaType = fn.ReadInt16();
    read.WaterDelayDays = fn.ReadDouble();
    read.TiltAnaTarget = fn.ReadInt16();
    read.WaterSampling = fn.ReadInt16();
    read.TiltSampling = fn.ReadInt16();
    read.ExpandSampling = fn.ReadInt16();
    fn.ReadDoubles(read.CorA, read.CorB, read.corr, read.corExpA, read.corExpB, read.corExpR);
    read.AnalyzeDraw = fn.ReadInt16();
    fn.ReadDoubles(read.JiAlphaFor, read.JiAlphaTo, read.JiAlphaStep, read.JiDaysFor, read.JiDaysTo,
                   read.JiDaysStep, read.JiDelayFor, read.JiDelayTo, read.JiDelayStep, read.DelayWaterFor,
                   read.DelayWaterTo, read.DelayWaterStep);
    read.ScanningPatterns = fn.ReadInt32();
    fn.ReadDoubles(read.AveX, read.AveY, read.vx, read.vy, read.vxy);
    read.numbersampling = fn.ReadInt32();
    read.FinalActionSgn = fn.ReadInt16();
    read.errorText_ = fn.ReadLengthString();
    // The copy began with the object's current values, so an older record leaves these seven as
    // they were, not at their defaults; load into a fresh or reset object to get defaults.
    if (VersionAtLeast(LoadVersion, LaterRulesVersion)) {
        read.AnchorSampling = fn.ReadInt16();
        read.FlowSampling = fn.ReadInt16();
        read.otherSampling = fn.ReadInt16();
        read.SnowSampling = fn.ReadInt16();
        read.MeltSnowSampling = fn.ReadInt16();
        read.TemperatSampling = fn.ReadInt16();
        read.TiltBaseOption = fn.ReadInt16();
    }
    // A record between the two gate versions has the seven fields above but no step unit; an
    // object already set to hours then stays hourly.
    if (VersionAtLeast(LoadVersion, StepUnitVersion))
        read.dateSpan = fn.ReadInt16();
    *this = std::move(read);
}

void CDataARW::ARWdataFileSave(BinaryWriter& fn, int16_t Mode, const QString& SaveVersion) const
{
    // A text the field cannot hold throws; nothing of the record stays behind.
    fn.WriteWholeOrNothing([&] { WriteRecord(fn, Mode, SaveVersion); });
}

void CDataARW::WriteRecord(BinaryWriter& fn, int16_t Mode, const QString& SaveVersion) const
{
    if (Mode != TemplateMode) {
        fn.WriteInt16(MinIndexCheck);
        fn.WriteInt16(MaxIndexCheck);
    }
    fn.WriteLengthString(AnalyzeSetting);
    fn.WriteLengthString(AnalyzeSampling);
    fn.WriteDoubles(DateAnaStart, DateAnaEnd, DateSamplingStart, DateSamplingEnd);
    fn.WriteInt16(AnalyzeSamplingTarget);
    fn.WriteInt16(FormulaChoice);
    fn.WriteDoubles(JiAlpha, JiDays, JiDelayDays);
    fn.WriteInt16(JiPracticalFormulaType);
    fn.WriteDouble(WaterDelayDays);
    fn.WriteInt16(TiltAnaTarget);
    fn.WriteInt16(WaterSampling);
    fn.WriteInt16(TiltSampling);
    fn.WriteInt16(ExpandSampling);
    fn.WriteDoubles(CorA, CorB, corr, corExpA, corExpB, corExpR);
    fn.WriteInt16(AnalyzeDraw);
    fn.WriteDoubles(JiAlphaFor, JiAlphaTo, JiAlphaStep, JiDaysFor, JiDaysTo, JiDaysStep, JiDelayFor, JiDelayTo,
                    JiDelayStep, DelayWaterFor, DelayWaterTo, DelayWaterStep);
    fn.WriteInt32(ScanningPatterns);
    fn.WriteDoubles(AveX, AveY, vx, vy, vxy);
    fn.WriteInt32(numbersampling);
    fn.WriteInt16(FinalActionSgn);
    fn.WriteLengthString(errorText_);
    // These gates must match the loader's: a field written but not read, or the reverse, would
    // shift everything that follows in the file.
    if (VersionAtLeast(SaveVersion, LaterRulesVersion)) {
        fn.WriteInt16(AnchorSampling);
        fn.WriteInt16(FlowSampling);
        fn.WriteInt16(otherSampling);
        fn.WriteInt16(SnowSampling);
        fn.WriteInt16(MeltSnowSampling);
        fn.WriteInt16(TemperatSampling);
        fn.WriteInt16(TiltBaseOption);
    }
    // An older layout drops the step unit, so an hourly regression saved that way loads into a
    // fresh object as a daily one.
    if (VersionAtLeast(SaveVersion, StepUnitVersion))
        fn.WriteInt16(dateSpan);
}
