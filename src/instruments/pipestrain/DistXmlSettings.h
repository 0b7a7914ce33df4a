#pragma once

#include "common/Values.h"
#include "files/InstHeader.h"

#include <QString>

#include <array>
#include <cstdint>

class BinaryReader;
class BinaryWriter;

// What a user typed into the data-sheet save dialog of a pipe strain gauge,
// kept in the gauge's record and data file so that the next sheet of the same
// gauge starts from it. The blocks live in their own namespace: each
// instrument family keeps its own copy of the common block. A new block is
// all zeros and empty texts, as a new gauge writes it.
namespace DistXml {

struct XmlHeaderSettings {
    QString TestCode; // empty: the gauge has no settings yet
    QString TestName;
    QString StandardNo;
    QString ReferenceNo;
    QString SurveyTitle;
    double TestStart = 0;
    double TestEnd = 0;
    QString Tester;
    QString Contractor;
    QString Client;
    QString PointName;
    int32_t FolderKind = 0;
    int32_t BoringNo = 0;
    InstPosition Position = ZeroPosition();
    int16_t LatLonMethod = 0;
    QString LatLonMethodNote;
    int16_t LatLonPrecision = 0;
    int16_t GeodeticSystem = 0;
    double Elevation = 0;
    double LocalX = 0;
    double LocalY = 0;
    double TopDepth = 0;
    double BottomDepth = 0;
    int32_t Decimals = 0;
    int16_t TargetCount = 0;
    // Slot 0 is not used but is kept in the file.
    std::array<QString, 10> TargetFolder;
    std::array<QString, 10> TargetFile;
    // The kind of the instrument being saved; set by the dialog, never stored.
    int32_t Kind = 0;

    bool operator==(const XmlHeaderSettings&) const = default;

    static InstPosition ZeroPosition()
    {
        InstPosition position;
        position.Elevation = position.X = position.Y = position.PlaneX = position.PlaneY = 0;
        position.Latitude = position.Longitude = InstAngle{0, 0, 0, 0};
        return position;
    }
};

// The pipe strain part of the data-sheet settings.
struct XmlDistSettings {
    // The gauge's position in its table; set by the dialog, never stored.
    int32_t Index = 0;
    double BaseDate = 0;
    double InstallDate = 0;
    double GroundHeight = 0;
    QString InstallPlace;
    std::array<QString, 2> Direction; // X side, Y side
    QString GaugeSpec;
    QString ToolSpec;
    std::array<int32_t, 3> Sketch{}; // slot 0 not used but stored
    QString PointNo;
    double MeasureStart = 0;
    QString Comment;

    bool operator==(const XmlDistSettings&) const = default;
};

// The first file version whose gauge records hold the blocks.
inline constexpr char XmlBlocksVersion[] = "2.30.001";

// Whether a file of `version` holds the blocks (versions compare as text).
bool HoldsXmlBlocks(const QString& version);

// Each reads or writes its block at the current position in the layout of
// `version`; the readers throw DataFileError on a file that ends early.
void ReadXmlHeaderSettings(BinaryReader& file, const QString& version, XmlHeaderSettings& block);
void WriteXmlHeaderSettings(BinaryWriter& file, const QString& version, const XmlHeaderSettings& block);
void ReadXmlDistSettings(BinaryReader& file, const QString& version, XmlDistSettings& block);
void WriteXmlDistSettings(BinaryWriter& file, const QString& version, const XmlDistSettings& block);

} // namespace DistXml
