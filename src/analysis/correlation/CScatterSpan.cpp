/*
 * Reads and writes one period's record in a single field order. Both directions ask HasRainFields
 * whether the last three fields are present, so a record has to be loaded under a version that
 * gives the same answer as when it was saved; otherwise the reads that follow start at the wrong
 * byte.
 */
#include "analysis/correlation/CScatterSpan.h"

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"

bool CScatterSpan::HasRainFields(const QString& version)
{
    // "5.96.000" gives false, "5.97.000" itself gives true.
    return !(version < QLatin1String(RainFieldsVersion));
}

void CScatterSpan::DataFileLoad(BinaryReader& reader, int16_t, const QString& version)
{
    CScatterSpan read = *this;
    read.SpanName = reader.ReadLengthString();
    reader.ReadDoubles(read.StaDate, read.EndDate);
    read.Color = reader.ReadInt16();
    read.DivType = reader.ReadInt32();
    read.KinjiFlg = reader.ReadInt16();
    if (HasRainFields(version)) {
        read.JiAlpha = reader.ReadDouble();
        read.JiRDays = reader.ReadInt32();
        read.JiTodayNoadd = reader.ReadInt16();
    }
    *this = std::move(read);
}

void CScatterSpan::DataFileSave(BinaryWriter& writer, int16_t, const QString& version) const
{
    writer.WriteLengthString(SpanName);
    writer.WriteDoubles(StaDate, EndDate);
    writer.WriteInt16(Color);
    writer.WriteInt32(DivType);
    writer.WriteInt16(KinjiFlg);
    if (HasRainFields(version)) {
        writer.WriteDouble(JiAlpha);
        writer.WriteInt32(JiRDays);
        writer.WriteInt16(JiTodayNoadd);
    }
}
