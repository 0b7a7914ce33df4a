#pragma once

#include "files/InstHeader.h"

#include <QString>

#include <array>
#include <cstdint>

class BinaryReader;
class BinaryWriter;

// What a user typed into a survey data-sheet save dialog, kept with the
// instrument so that the next save of the same instrument starts from it.
// An empty TestCode means the instrument has no settings yet. A new block is
// all zeros and empty texts, as a new instrument writes it.
struct XmlHeaderSettings {
    QString TestCode;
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

// The water-level part of the data-sheet settings.
struct XmlWaterSettings {
    // The instrument's position in its table; set by the dialog, never stored.
    int32_t Index = 0;
    int32_t Decimals = 0;
    double WellDepth = 0;
    double WellStickUp = 0;
    QString LevelReference;
    double SectionTop = 0;
    double SectionBottom = 0;
    double InnerDiameter = 0;
    QString GaugeType;
    QString TargetLayer;
    QString SealMethod;
    QString Comment;

    bool operator==(const XmlWaterSettings&) const = default;
};

// The settings blocks inside an instrument's data file. The record readers and
// writers call these only for files of "2.30.001" and later; a file that ends
// inside a block throws DataFileError.
namespace XMLStandardModule {

inline constexpr char FirstXmlSettingsVersion[] = "2.30.001";

// Whether a file of `version` holds the settings blocks.
bool HoldsXmlSettings(const QString& version);

void ReadXmlHeaderSettings(BinaryReader& file, const QString& version, XmlHeaderSettings& block);
void WriteXmlHeaderSettings(BinaryWriter& file, const QString& version, const XmlHeaderSettings& block);

void ReadXmlWaterSettings(BinaryReader& file, const QString& version, XmlWaterSettings& block);
void WriteXmlWaterSettings(BinaryWriter& file, const QString& version, const XmlWaterSettings& block);

} // namespace XMLStandardModule
