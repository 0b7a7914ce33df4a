/*
 * Compares, stores and copies the correction settings of one inclinometer. Loading and saving both
 * work through a temporary, so a failure part-way leaves the settings or the output untouched.
 * Full copying is built on the copy that leaves out the per-survey table, which also serves
 * callers that rebuild that table themselves. Equality looks only at what is saved, so calculated
 * per-survey results don't affect it.
 */
#include "instruments/inclinometer/correction/CTaoreNejireHoseiInfo.h"

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"

namespace {

// The per-survey fields that are saved: what the user chose for each survey.
bool SameSavedSurveyRows(const CHoseiInfoTable& a, const CHoseiInfoTable& b)
{
    // Rows are compared by position, so the same surveys in another order count as different.
    if (a.count() != b.count())
        return false;
    for (int i = 1; i <= a.count(); ++i) {
        const CInclinoCorrectionTable& x = a.Items(i).Info;
        const CInclinoCorrectionTable& y = b.Items(i).Info;
        // Other members of the row, such as CoefReg or the verification result, may differ without
        // making the settings unequal.
        if (x.SurveyDate != y.SurveyDate || x.BaseSurveyDate != y.BaseSurveyDate
            || x.RequestDriftX != y.RequestDriftX || x.RequestDriftY != y.RequestDriftY)
            return false;
    }
    return true;
}

} // namespace

bool CTaoreNejireHoseiInfo::Equal(const CTaoreNejireHoseiInfo& other) const
{
    if (this == &other)
        return true;
    // The depths and the pitch are compared exactly, and CanNejireHosei by its number: 1 and 2
    // both mean on, yet they make two settings unequal.
    return GuageTypeName == other.GuageTypeName && DeviationStdSetting.Equal(other.DeviationStdSetting)
        && ExtraPipeLength == other.ExtraPipeLength && SurveyPitch == other.SurveyPitch
        && UpperImmovableLayer == other.UpperImmovableLayer && LowerImmovableLayer == other.LowerImmovableLayer
        && CanNejireHosei == other.CanNejireHosei && NejireHoseiValues.Equal(other.NejireHoseiValues)
        && NejireHoseiCalcValues.Equal(other.NejireHoseiCalcValues)
        && SameSavedSurveyRows(HoseiInfoTable, other.HoseiInfoTable);
}

void CTaoreNejireHoseiInfo::FileLoad(BinaryReader& reader, int32_t mode, const QString& version)
{
    // Filled in place of this object, so that an exception from any of the reads below leaves the
    // current settings whole.
    CTaoreNejireHoseiInfo read;
    // The format has no field tags here: the order and widths of these reads must mirror FileSave
    // exactly, or every later field is read from the wrong position.
    read.GuageTypeName = reader.ReadLengthString();
    read.ExtraPipeLength = reader.ReadDouble();
    read.SurveyPitch = reader.ReadDouble();
    read.UpperImmovableLayer = reader.ReadDouble();
    read.LowerImmovableLayer = reader.ReadDouble();
    read.CanNejireHosei = reader.ReadInt16();
    read.DeviationStdSetting.FileLoad(reader, mode, version);
    read.NejireHoseiValues.FileLoad(reader, mode, version);
    read.NejireHoseiCalcValues.FileLoad(reader, mode, version);
    read.HoseiInfoTable.FileLoad(reader, mode, version);

    // Everything was read: only now replace the contents.
    GuageTypeName = read.GuageTypeName;
    ExtraPipeLength = read.ExtraPipeLength;
    SurveyPitch = read.SurveyPitch;
    UpperImmovableLayer = read.UpperImmovableLayer;
    LowerImmovableLayer = read.LowerImmovableLayer;
    CanNejireHosei = read.CanNejireHosei;
    // The temporary is not used again, so its tables can be moved out instead of having their rows
    // copied.
    DeviationStdSetting = std::move(read.DeviationStdSetting);
    NejireHoseiValues = std::move(read.NejireHoseiValues);
    NejireHoseiCalcValues = std::move(read.NejireHoseiCalcValues);
    HoseiInfoTable = std::move(read.HoseiInfoTable);
}

void CTaoreNejireHoseiInfo::FileSave(BinaryWriter& writer, int32_t mode, const QString& version) const
{
    // The record is built in a buffer of its own. If a field or a nested table throws while being
    // written, the caller's writer has received nothing.
    BinaryWriter record;
    record.WriteLengthString(GuageTypeName);
    record.WriteDouble(ExtraPipeLength);
    record.WriteDouble(SurveyPitch);
    record.WriteDouble(UpperImmovableLayer);
    record.WriteDouble(LowerImmovableLayer);
    record.WriteInt16(CanNejireHosei);
    // The nested parts follow the plain fields, in the order in which FileLoad reads them back. A
    // new field has to be added at the same place in both methods.
    DeviationStdSetting.FileSave(record, mode, version);
    NejireHoseiValues.FileSave(record, mode, version);
    NejireHoseiCalcValues.FileSave(record, mode, version);
    HoseiInfoTable.FileSave(record, mode, version);
    // Reached only when every field was written, so the record is appended in one piece.
    writer.WriteBytes(record.Data());
}

void CTaoreNejireHoseiInfo::CopyFrom(const CTaoreNejireHoseiInfo& source)
{
    if (this == &source)
        return;
    // Copies every field except the per-survey table, which follows separately. A field added to
    // the class belongs in that method, and then reaches both kinds of copy and clone.
    CopyFromWithoutHoseiInfoTable(source);
    HoseiInfoTable.CopyFrom(source.HoseiInfoTable);
}

std::unique_ptr<CTaoreNejireHoseiInfo> CTaoreNejireHoseiInfo::Clone() const
{
    auto info = std::make_unique<CTaoreNejireHoseiInfo>();
    info->CopyFrom(*this);
    return info;
}

void CTaoreNejireHoseiInfo::CopyFromWithoutHoseiInfoTable(const CTaoreNejireHoseiInfo& source)
{
    // Tested here as well as in CopyFrom, because this method is also called directly.
    if (this == &source)
        return;
    GuageTypeName = source.GuageTypeName;
    ExtraPipeLength = source.ExtraPipeLength;
    SurveyPitch = source.SurveyPitch;
    DeviationStdSetting.CopyFrom(source.DeviationStdSetting);
    UpperImmovableLayer = source.UpperImmovableLayer;
    LowerImmovableLayer = source.LowerImmovableLayer;
    CanNejireHosei = source.CanNejireHosei;
    // Both twist tables take over the source's row pointers, so this copy allocates no new rows.
    NejireHoseiValues.CopyFrom(source.NejireHoseiValues);
    NejireHoseiCalcValues.CopyFrom(source.NejireHoseiCalcValues);
}

std::unique_ptr<CTaoreNejireHoseiInfo> CTaoreNejireHoseiInfo::CloneWithoutHoseiInfoTable() const
{
    // The per-survey table of the result stays as the default constructor leaves it, ready for the
    // caller to fill.
    auto info = std::make_unique<CTaoreNejireHoseiInfo>();
    info->CopyFromWithoutHoseiInfoTable(*this);
    return info;
}
