#pragma once

#include "files/InstHeader.h"

#include <QString>

#include <array>
#include <cstdint>

class BinaryReader;
class BinaryWriter;

// What a user typed into the data-sheet save dialog of a tiltmeter or an
// extensometer, kept in the instrument's record and data file so that the next
// sheet of the same instrument starts from it. The blocks live in their own
// namespace: the other instrument families keep their own copies of the
// common block until it has a home below the families.
namespace TimeSeriesXml {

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
    std::array<QString, 10> TargetFolder;
    std::array<QString, 10> TargetFile;
    int32_t Kind = 0; // set by the dialogs; never stored

    bool operator==(const XmlHeaderSettings&) const = default;
};

struct XmlTiltSettings {
    int32_t Index = 0; // set by the dialogs; never stored
    double InstallDate = NoDate;
    QString NsMaker;
    QString NsSerial;
    double NsCoef = 0;
    QString EwMaker;
    QString EwSerial;
    double EwCoef = 0;
    std::array<int32_t, 4> Sketch{};
    QString PointNo;
    double MeasureStart = NoDate;
    double MeasureEnd = NoDate;
    int32_t ElapsedDays = 0;
    QString Comment;

    bool operator==(const XmlTiltSettings&) const = default;
};

struct XmlExpandSettings {
    int32_t Index = 0; // set by the dialogs; never stored
    QString TargetGround;
    QString FillMaterial;
    double MaxGrainSize = MissingValue;
    double MovingPileDate = NoDate;
    QString MovingPilePlace;
    QString MovingPileSpec;
    double RecorderPileDate = NoDate;
    QString RecorderPilePlace;
    QString RecorderPileSpec;
    std::array<int32_t, 4> Sketch{};
    QString PointNo;
    double MeasureStart = NoDate;
    QString Comment;

    bool operator==(const XmlExpandSettings&) const = default;
};

// The first file version whose tiltmeter and extensometer records hold the blocks.
inline constexpr char XmlBlocksVersion[] = "2.30.001";

// Each reads or writes its block at the current position in the layout of
// `version`; the readers throw DataFileError on a file that ends early.
void ReadXmlHeaderSettings(BinaryReader& file, const QString& version, XmlHeaderSettings& block);
void WriteXmlHeaderSettings(BinaryWriter& file, const QString& version, const XmlHeaderSettings& block);
void ReadXmlTiltSettings(BinaryReader& file, const QString& version, XmlTiltSettings& block);
void WriteXmlTiltSettings(BinaryWriter& file, const QString& version, const XmlTiltSettings& block);
void ReadXmlExpandSettings(BinaryReader& file, const QString& version, XmlExpandSettings& block);
void WriteXmlExpandSettings(BinaryWriter& file, const QString& version, const XmlExpandSettings& block);

} // namespace TimeSeriesXml
