#pragma once

#include "common/Values.h"

#include <QString>

#include <cstdint>

class BinaryReader;
class BinaryWriter;

// A latitude or longitude: whole degrees, minutes and seconds, and the
// fraction of a second in units of 1/10000 s. -32768 marks a part not given.
struct InstAngle {
    int16_t Degrees = MissingInt16;
    int16_t Minutes = MissingInt16;
    int16_t Seconds = MissingInt16;
    int16_t Fraction = 0;

    bool operator==(const InstAngle&) const = default;
};

// Where an observation point stands. `CoordType` says which coordinates
// describe it: 0 drawing X/Y, 1 latitude and longitude, 2 plane rectangular.
struct InstPosition {
    int16_t CoordType = 0;
    double Elevation = MissingValue;
    double X = MissingValue;
    double Y = MissingValue;
    InstAngle Latitude;
    InstAngle Longitude;
    double PlaneX = MissingValue;
    double PlaneY = MissingValue;

    bool operator==(const InstPosition&) const = default;
};

// The head of every instrument record: name, kind, how readings are entered,
// the position, the borehole and surface details and the fields later file
// versions added for single kinds. A plain value, copied with its record.
struct InstHeader {
    QString Name;
    int16_t Kind = 0;
    int16_t ValueMode = 0;
    InstPosition Position;
    double DrillDepth = MissingValue;
    QString InstallPlace;
    QString LineName;
    QString BlockName;
    int16_t WaterObserve = 0;
    QString Remark;
    double PipeHeight = 0;
    int16_t KyakuX = 0;
    int16_t KyakuY = 0;
    int32_t DecimalDigits = -1;
    double ClinoPoleDirection = MissingValue;
    double ClinoPoleTh1 = MissingValue;
    double ClinoPoleTh2 = MissingValue;
    QString FlowMeterUnit = QStringLiteral("L/min");

    bool operator==(const InstHeader&) const = default;
};

namespace GenbaModule {

// Resets every field of a position; the weather header uses it too.
void ClearInstPosition(InstPosition& position);

} // namespace GenbaModule

namespace InstModule {

void ClearInstHeader(InstHeader& header);

// Reads the header block at the reader's position; `version` is the file's
// version text. `genbaSignature` is the open site's signature: files of a
// site of the QZ variant hold the pipe-height block in every version. Fields
// the version lacks keep what the caller put there (the caller stores the
// kind's default decimal digits first), except those reset below. A file
// that ends inside the block throws DataFileError.
void ReadInstHeader(BinaryReader& fn, InstHeader& header, const QString& version, const QString& genbaSignature);

// Writes the header block in the layout of `version`, leaving out the fields
// that version does not hold.
void WriteInstHeader(BinaryWriter& fn, const InstHeader& header, const QString& version);

// The default number of decimals of a kind's readings.
int32_t GetDefaultDecimalDigits(int kind);

// The Japanese name of an instrument kind; empty for weather kinds, sheets,
// plan views, cross sections and unknown codes.
QString GetInstKindName(int kind);

} // namespace InstModule
