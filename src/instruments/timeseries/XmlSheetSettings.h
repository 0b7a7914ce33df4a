#pragma once

#include "files/XmlHeaderSettings.h"

#include <QString>

#include <array>
#include <cstdint>

class BinaryReader;
class BinaryWriter;

// The tiltmeter's and the extensometer's own parts of the data-sheet settings,
// kept after the common header block (files/XmlHeaderSettings.h) in the
// record and its data file, so that the next sheet of the same instrument
// starts from what the user typed last time.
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

namespace XMLStandardModule {

// The tiltmeter's and the extensometer's working copies beside CurXmlHeader,
// for the one save dialog open at a time.
inline XmlTiltSettings CurXmlTilt;
inline XmlExpandSettings CurXmlExpand;

// Each reads or writes its block at the current position in the layout of
// `version`, after the header block and only for files that hold the
// settings; the readers throw DataFileError on a file that ends early.
void ReadXmlTiltSettings(BinaryReader& file, const QString& version, XmlTiltSettings& block);
void WriteXmlTiltSettings(BinaryWriter& file, const QString& version, const XmlTiltSettings& block);
void ReadXmlExpandSettings(BinaryReader& file, const QString& version, XmlExpandSettings& block);
void WriteXmlExpandSettings(BinaryWriter& file, const QString& version, const XmlExpandSettings& block);

} // namespace XMLStandardModule
