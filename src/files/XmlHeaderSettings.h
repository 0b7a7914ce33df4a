#pragma once

#include "files/InstHeader.h"

#include <QString>

#include <array>
#include <cstdint>

class BinaryReader;
class BinaryWriter;

// What a user typed into the title and location pages of a survey data-sheet
// save dialog, kept with the instrument (water level, tiltmeter, extensometer
// and the depth kinds) so that the next sheet of the same instrument starts
// from it. Each kind follows it with its own block, kept in its family.
// A new record holds a cleared block: empty texts, no dates, missing values
// and an empty TestCode, which tells the dialog to offer its defaults.
struct XmlHeaderSettings {
    QString TestCode; // empty: the record has no settings yet
    QString TestName;
    QString StandardNo;
    QString ReferenceNo;
    QString SurveyTitle;
    double TestStart = NoDate;
    double TestEnd = NoDate;
    QString Tester;
    QString Contractor;
    QString Client;
    QString PointName;
    int32_t FolderKind = 0;
    int32_t BoringNo = 0;
    InstPosition Position;
    int16_t LatLonMethod = 0;
    QString LatLonMethodNote;
    int16_t LatLonPrecision = 0;
    int16_t GeodeticSystem = 0;
    double Elevation = MissingValue;
    double LocalX = MissingValue;
    double LocalY = MissingValue;
    double TopDepth = MissingValue;
    double BottomDepth = MissingValue;
    int32_t Decimals = 0;
    int16_t TargetCount = 0;
    // Slot 0 is not used but is kept in the file.
    std::array<QString, 10> TargetFolder;
    std::array<QString, 10> TargetFile;
    // The kind of the instrument being saved; set by the dialog, never stored.
    int32_t Kind = 0;

    bool operator==(const XmlHeaderSettings&) const = default;
};

// The settings blocks inside an instrument's data file. The record readers and
// writers call them only for files of FirstXmlSettingsVersion and later, the
// header block first and then the kind's block; a file that ends inside a
// block throws DataFileError.
namespace XMLStandardModule {

inline constexpr char FirstXmlSettingsVersion[] = "2.30.001";

// The working copy of the one data-sheet save dialog open at a time: the
// dialog fills it from the record or the defaults, the checks and the writers
// read it, and only a completed save copies it back into the record. Each kind
// keeps its own part's working copy in its family.
inline XmlHeaderSettings CurXmlHeader;

// Whether a file of `version` holds the settings blocks.
bool HoldsXmlSettings(const QString& version);

// Reads the block at the current position. Only one pair of coordinates is
// stored: the other pair of the position keeps what `block` held.
void ReadXmlHeaderSettings(BinaryReader& file, const QString& version, XmlHeaderSettings& block);
// Writes the block in the layout of `version`; formats before "6.00.000" know
// only the first two geodetic systems.
void WriteXmlHeaderSettings(BinaryWriter& file, const QString& version, const XmlHeaderSettings& block);

} // namespace XMLStandardModule
