#include "instruments/pipestrain/DistXmlSettings.h"

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"

#include <algorithm>

namespace {

// Formats before "6.00.000" know only the first two geodetic systems.
bool DistXmlHoldsThirdGeodeticSystem(const QString& version)
{
    return version >= QLatin1String("6.00.000");
}

} // namespace

namespace DistXml {

bool HoldsXmlBlocks(const QString& version)
{
    return version >= QLatin1String(XmlBlocksVersion);
}

void ReadXmlHeaderSettings(BinaryReader& file, const QString& /*version*/, XmlHeaderSettings& block)
{
    block.TestCode = file.ReadLengthString();
    block.TestName = file.ReadLengthString();
    block.StandardNo = file.ReadLengthString();
    block.ReferenceNo = file.ReadLengthString();
    block.SurveyTitle = file.ReadLengthString();
    block.TestStart = file.ReadDate();
    block.TestEnd = file.ReadDate();
    block.Tester = file.ReadLengthString();
    block.Contractor = file.ReadLengthString();
    block.Client = file.ReadLengthString();
    block.PointName = file.ReadLengthString();
    block.FolderKind = file.ReadInt32();
    block.BoringNo = file.ReadInt32();

    InstPosition& position = block.Position;
    position.CoordType = file.ReadInt16();
    position.Elevation = file.ReadDouble();
    // One pair of coordinates is stored: the plane rectangular one for a
    // position of type 2; the other pair keeps what it held.
    const double x = file.ReadDouble();
    const double y = file.ReadDouble();
    if (position.CoordType == 2) {
        position.PlaneX = x;
        position.PlaneY = y;
    } else {
        position.X = x;
        position.Y = y;
    }
    position.Latitude.Degrees = file.ReadInt16();
    position.Longitude.Degrees = file.ReadInt16();
    position.Latitude.Minutes = file.ReadInt16();
    position.Longitude.Minutes = file.ReadInt16();
    position.Latitude.Seconds = file.ReadInt16();
    position.Longitude.Seconds = file.ReadInt16();
    position.Latitude.Fraction = file.ReadInt16();
    position.Longitude.Fraction = file.ReadInt16();

    block.LatLonMethod = file.ReadInt16();
    block.LatLonMethodNote = file.ReadLengthString();
    block.LatLonPrecision = file.ReadInt16();
    block.GeodeticSystem = file.ReadInt16();
    block.Elevation = file.ReadDouble();
    block.LocalX = file.ReadDouble();
    block.LocalY = file.ReadDouble();
    block.TopDepth = file.ReadDouble();
    block.BottomDepth = file.ReadDouble();
    block.Decimals = file.ReadInt32();
    block.TargetCount = file.ReadInt16();
    for (size_t slot = 0; slot < block.TargetFolder.size(); ++slot) {
        block.TargetFolder[slot] = file.ReadLengthString();
        block.TargetFile[slot] = file.ReadLengthString();
    }
}

void WriteXmlHeaderSettings(BinaryWriter& file, const QString& version, const XmlHeaderSettings& block)
{
    file.WriteLengthString(block.TestCode);
    file.WriteLengthString(block.TestName);
    file.WriteLengthString(block.StandardNo);
    file.WriteLengthString(block.ReferenceNo);
    file.WriteLengthString(block.SurveyTitle);
    file.WriteDate(block.TestStart);
    file.WriteDate(block.TestEnd);
    file.WriteLengthString(block.Tester);
    file.WriteLengthString(block.Contractor);
    file.WriteLengthString(block.Client);
    file.WriteLengthString(block.PointName);
    file.WriteInt32(block.FolderKind);
    file.WriteInt32(block.BoringNo);

    const InstPosition& position = block.Position;
    file.WriteInt16(position.CoordType);
    file.WriteDouble(position.Elevation);
    file.WriteDouble(position.CoordType == 2 ? position.PlaneX : position.X);
    file.WriteDouble(position.CoordType == 2 ? position.PlaneY : position.Y);
    file.WriteInt16(position.Latitude.Degrees);
    file.WriteInt16(position.Longitude.Degrees);
    file.WriteInt16(position.Latitude.Minutes);
    file.WriteInt16(position.Longitude.Minutes);
    file.WriteInt16(position.Latitude.Seconds);
    file.WriteInt16(position.Longitude.Seconds);
    file.WriteInt16(position.Latitude.Fraction);
    file.WriteInt16(position.Longitude.Fraction);

    file.WriteInt16(block.LatLonMethod);
    file.WriteLengthString(block.LatLonMethodNote);
    file.WriteInt16(block.LatLonPrecision);
    file.WriteInt16(DistXmlHoldsThirdGeodeticSystem(version) ? block.GeodeticSystem
                                                             : std::min<int16_t>(block.GeodeticSystem, 1));
    file.WriteDouble(block.Elevation);
    file.WriteDouble(block.LocalX);
    file.WriteDouble(block.LocalY);
    file.WriteDouble(block.TopDepth);
    file.WriteDouble(block.BottomDepth);
    file.WriteInt32(block.Decimals);
    file.WriteInt16(block.TargetCount);
    for (size_t slot = 0; slot < block.TargetFolder.size(); ++slot) {
        file.WriteLengthString(block.TargetFolder[slot]);
        file.WriteLengthString(block.TargetFile[slot]);
    }
}

void ReadXmlDistSettings(BinaryReader& file, const QString& /*version*/, XmlDistSettings& block)
{
    block.BaseDate = file.ReadDate();
    block.InstallDate = file.ReadDate();
    block.GroundHeight = file.ReadDouble();
    block.InstallPlace = file.ReadLengthString();
    block.Direction[0] = file.ReadLengthString();
    block.Direction[1] = file.ReadLengthString();
    block.GaugeSpec = file.ReadLengthString();
    block.ToolSpec = file.ReadLengthString();
    for (int32_t& sketch : block.Sketch)
        sketch = file.ReadInt32();
    block.PointNo = file.ReadLengthString();
    block.MeasureStart = file.ReadDate();
    block.Comment = file.ReadLengthString();
}

void WriteXmlDistSettings(BinaryWriter& file, const QString& /*version*/, const XmlDistSettings& block)
{
    file.WriteDate(block.BaseDate);
    file.WriteDate(block.InstallDate);
    file.WriteDouble(block.GroundHeight);
    file.WriteLengthString(block.InstallPlace);
    file.WriteLengthString(block.Direction[0]);
    file.WriteLengthString(block.Direction[1]);
    file.WriteLengthString(block.GaugeSpec);
    file.WriteLengthString(block.ToolSpec);
    for (int32_t sketch : block.Sketch)
        file.WriteInt32(sketch);
    file.WriteLengthString(block.PointNo);
    file.WriteDate(block.MeasureStart);
    file.WriteLengthString(block.Comment);
}

} // namespace DistXml
