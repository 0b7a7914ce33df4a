/*
 * Moves the survey header block between XmlHeaderSettings and an instrument's data file, field by
 * field in one fixed order. The block carries no tags or total length, so ReadXmlHeaderSettings
 * and WriteXmlHeaderSettings must list the same fields with the same widths; one field out of step
 * shifts everything read after it. Both hand the latitude and longitude to a pair of helpers bound
 * by the same rule. HoldsXmlSettings answers from the version text whether a file has the blocks
 * at all.
 */
#include "files/XmlHeaderSettings.h"

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"

#include <algorithm>

namespace {

// Files before this version know only the first two geodetic systems.
constexpr char XmlHeaderGeodeticThreeVersion[] = "6.00.000";

// Latitude and longitude parts stand interleaved: degrees of both, minutes of
// both, seconds of both, fractions of both.
void ReadXmlHeaderAngles(BinaryReader& file, InstAngle& latitude, InstAngle& longitude)
{
    // Each part is a statement of its own because the reads must happen in exactly this order.
    latitude.Degrees = file.ReadInt16();
    longitude.Degrees = file.ReadInt16();
    latitude.Minutes = file.ReadInt16();
    longitude.Minutes = file.ReadInt16();
    latitude.Seconds = file.ReadInt16();
    longitude.Seconds = file.ReadInt16();
    latitude.Fraction = file.ReadInt16();
    longitude.Fraction = file.ReadInt16();
}

// Mirrors ReadXmlHeaderAngles: latitude 35°10' and longitude 139°40' start as 35, 139, 10, 40. The
// list order is the file order, so a part may only be moved in both functions together.
void WriteXmlHeaderAngles(BinaryWriter& file, const InstAngle& latitude, const InstAngle& longitude)
{
    for (int16_t value : {latitude.Degrees, longitude.Degrees, latitude.Minutes, longitude.Minutes, latitude.Seconds,
                          longitude.Seconds, latitude.Fraction, longitude.Fraction})
        file.WriteInt16(value);
}

} // namespace

namespace XMLStandardModule {

// Compares the version as text, character by character, so it relies on the fixed-width form of
// the parts. "6.00.000" passes because '6' sorts after '2'; "2.30.000" fails at its last digit.
bool HoldsXmlSettings(const QString& version)
{
    return version >= QLatin1String(FirstXmlSettingsVersion);
}

void ReadXmlHeaderSettings(BinaryReader& file, const QString& /*version*/, XmlHeaderSettings& block)
{
    // Read into a copy so that a file ending inside the block leaves it whole.
    XmlHeaderSettings read = block;
    read.TestCode = file.ReadLengthString();
    read.TestName = file.ReadLengthString();
    read.StandardNo = file.ReadLengthString();
    read.ReferenceNo = file.ReadLengthString();
    read.SurveyTitle = file.ReadLengthString();
    read.TestStart = file.ReadDate();
    read.TestEnd = file.ReadDate();
    read.Tester = file.ReadLengthString();
    read.Contractor = file.ReadLengthString();
    read.Client = file.ReadLengthString();
    read.PointName = file.ReadLengthString();
    read.FolderKind = file.ReadInt32();
    read.BoringNo = file.ReadInt32();
    // Refers into the copy, so the position too reaches the caller's block only at the end.
    InstPosition& position = read.Position;
    position.CoordType = file.ReadInt16();
    position.Elevation = file.ReadDouble();
    // One pair of coordinates is kept: the plane rectangular one for a point
    // given that way, the X and Y otherwise.
    const double first = file.ReadDouble();
    const double second = file.ReadDouble();
    // The type read just before decides where the pair goes: type 2 fills PlaneX and PlaneY, every
    // other value X and Y. CoordType therefore has to stand ahead of the coordinates in the file.
    if (position.CoordType == 2) {
        position.PlaneX = first;
        position.PlaneY = second;
    } else {
        position.X = first;
        position.Y = second;
    }
    ReadXmlHeaderAngles(file, position.Latitude, position.Longitude);
    read.LatLonMethod = file.ReadInt16();
    read.LatLonMethodNote = file.ReadLengthString();
    read.LatLonPrecision = file.ReadInt16();
    read.GeodeticSystem = file.ReadInt16();
    read.Elevation = file.ReadDouble();
    read.LocalX = file.ReadDouble();
    read.LocalY = file.ReadDouble();
    read.TopDepth = file.ReadDouble();
    read.BottomDepth = file.ReadDouble();
    read.Decimals = file.ReadInt32();
    read.TargetCount = file.ReadInt16();
    // All ten slots are read, the unused slot 0 included, folder and file name alternating.
    for (size_t slot = 0; slot < read.TargetFolder.size(); ++slot) {
        read.TargetFolder[slot] = file.ReadLengthString();
        read.TargetFile[slot] = file.ReadLengthString();
    }
    // Reached only when every field was read. Kind is not in the file and keeps the value the
    // caller's block had.
    block = std::move(read);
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
    // Makes the same choice as the reader, so the pair that is written returns to the same
    // members; the other pair is not saved.
    const bool plane = position.CoordType == 2;
    file.WriteDouble(plane ? position.PlaneX : position.X);
    file.WriteDouble(plane ? position.PlaneY : position.Y);
    WriteXmlHeaderAngles(file, position.Latitude, position.Longitude);
    file.WriteInt16(block.LatLonMethod);
    file.WriteLengthString(block.LatLonMethodNote);
    file.WriteInt16(block.LatLonPrecision);
    const bool threeSystems = version >= QLatin1String(XmlHeaderGeodeticThreeVersion);
    // Older formats get at most 1: a system of 2 is written as 1, while 0 and 1 go out unchanged.
    // The block itself keeps its value, so a later save in a newer format can still write the 2.
    file.WriteInt16(threeSystems ? block.GeodeticSystem : std::min<int16_t>(block.GeodeticSystem, 1));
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

} // namespace XMLStandardModule
