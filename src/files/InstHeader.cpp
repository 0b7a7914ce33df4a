#include "files/InstHeader.h"

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "common/DataFileHeader.h"
#include "files/InstrumentKind.h"

namespace {

// Versions are compared as text: "01.04.27" sorts below "1.12.000".
bool HoldsFractions(const QString& version) { return version >= QLatin1String("2.30.000"); }
bool HoldsPlaneXY(const QString& version) { return version >= QLatin1String("5.98.000"); }
bool HoldsDecimalDigits(const QString& version) { return version >= QLatin1String("5.94.000"); }
bool HoldsClinoPoleAndUnit(const QString& version) { return version >= QLatin1String("6.90.009"); }

// The pipe-height block came with "1.12.000", was missing again from "1.10.000"
// and is present in every version from "2.00.000".
bool HoldsPipeHeightBlock(const QString& version)
{
    return version == QLatin1String("1.12.000") || version >= QLatin1String("2.00.000");
}

void ReadAngleTriple(BinaryReader& fn, InstAngle& angle)
{
    angle.Degrees = fn.ReadInt16();
    angle.Minutes = fn.ReadInt16();
    angle.Seconds = fn.ReadInt16();
}

void WriteAngleTriple(BinaryWriter& fn, const InstAngle& angle)
{
    fn.WriteInt16(angle.Degrees);
    fn.WriteInt16(angle.Minutes);
    fn.WriteInt16(angle.Seconds);
}

} // namespace

namespace GenbaModule {

void ClearInstPosition(InstPosition& position)
{
    position = InstPosition();
}

} // namespace GenbaModule

namespace InstModule {

void ClearInstHeader(InstHeader& header)
{
    header = InstHeader();
    GenbaModule::ClearInstPosition(header.Position);
}

void ReadInstHeader(BinaryReader& fn, InstHeader& header, const QString& version, const QString& genbaSignature)
{
    header.Name = fn.ReadLengthString();
    header.Kind = fn.ReadInt16();
    header.ValueMode = fn.ReadInt16();

    InstPosition& pos = header.Position;
    pos.CoordType = fn.ReadInt16();
    pos.Elevation = fn.ReadDouble();
    pos.X = fn.ReadDouble();
    pos.Y = fn.ReadDouble();
    ReadAngleTriple(fn, pos.Latitude);
    ReadAngleTriple(fn, pos.Longitude);
    if (HoldsFractions(version)) {
        pos.Latitude.Fraction = fn.ReadInt16();
        pos.Longitude.Fraction = fn.ReadInt16();
    } else {
        pos.Latitude.Fraction = 0;
        pos.Longitude.Fraction = 0;
    }
    if (HoldsPlaneXY(version)) {
        pos.PlaneX = fn.ReadDouble();
        pos.PlaneY = fn.ReadDouble();
    } else {
        pos.PlaneX = MissingValue;
        pos.PlaneY = MissingValue;
    }

    header.DrillDepth = fn.ReadDouble();
    header.InstallPlace = fn.ReadLengthString();
    header.LineName = fn.ReadLengthString();
    header.BlockName = fn.ReadLengthString();
    header.Remark = fn.ReadLengthString();
    header.WaterObserve = fn.ReadInt16();

    const bool qzSite = genbaSignature == QLatin1String(DataFileSignature::GenbaQZ);
    if (qzSite || HoldsPipeHeightBlock(version)) {
        header.PipeHeight = fn.ReadDouble();
        header.KyakuX = fn.ReadInt16();
        header.KyakuY = fn.ReadInt16();
    }
    if (HoldsDecimalDigits(version))
        header.DecimalDigits = fn.ReadInt32();

    if (HoldsClinoPoleAndUnit(version)) {
        header.ClinoPoleDirection = fn.ReadDouble();
        header.ClinoPoleTh1 = fn.ReadDouble();
        header.ClinoPoleTh2 = fn.ReadDouble();
        header.FlowMeterUnit = fn.ReadLengthString();
    } else {
        header.ClinoPoleDirection = MissingValue;
        header.ClinoPoleTh1 = MissingValue;
        header.ClinoPoleTh2 = MissingValue;
        header.FlowMeterUnit = QStringLiteral("L/min");
    }
}

void WriteInstHeader(BinaryWriter& fn, const InstHeader& header, const QString& version)
{
    fn.WriteLengthString(header.Name);
    fn.WriteInt16(header.Kind);
    fn.WriteInt16(header.ValueMode);

    const InstPosition& pos = header.Position;
    fn.WriteInt16(pos.CoordType);
    fn.WriteDouble(pos.Elevation);
    fn.WriteDouble(pos.X);
    fn.WriteDouble(pos.Y);
    WriteAngleTriple(fn, pos.Latitude);
    WriteAngleTriple(fn, pos.Longitude);
    if (HoldsFractions(version)) {
        fn.WriteInt16(pos.Latitude.Fraction);
        fn.WriteInt16(pos.Longitude.Fraction);
    }
    if (HoldsPlaneXY(version)) {
        fn.WriteDouble(pos.PlaneX);
        fn.WriteDouble(pos.PlaneY);
    }

    fn.WriteDouble(header.DrillDepth);
    fn.WriteLengthString(header.InstallPlace);
    fn.WriteLengthString(header.LineName);
    fn.WriteLengthString(header.BlockName);
    fn.WriteLengthString(header.Remark);
    fn.WriteInt16(header.WaterObserve);

    if (HoldsPipeHeightBlock(version)) {
        fn.WriteDouble(header.PipeHeight);
        fn.WriteInt16(header.KyakuX);
        fn.WriteInt16(header.KyakuY);
    }
    if (HoldsDecimalDigits(version))
        fn.WriteInt32(header.DecimalDigits);

    if (HoldsClinoPoleAndUnit(version)) {
        fn.WriteDouble(header.ClinoPoleDirection);
        fn.WriteDouble(header.ClinoPoleTh1);
        fn.WriteDouble(header.ClinoPoleTh2);
        fn.WriteLengthString(header.FlowMeterUnit);
    }
}

int32_t GetDefaultDecimalDigits(int kind)
{
    switch (kind) {
    case KindWater:
    case KindInclino:
    case KindOther:
    case KindGps:
    case KindClinoPole:
    case KindAnchorLdm:
    case KindFlowMeter:
        return 3;
    case KindStratum:
    case KindTilt:
    case KindExpand:
        return 1;
    default:
        return 0;
    }
}

QString GetInstKindName(int kind)
{
    return IsInstrumentKind(kind) ? QString::fromUtf8(InstrumentKinds[size_t(kind)].name) : QString();
}

} // namespace InstModule
