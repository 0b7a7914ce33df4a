#pragma once

#include "files/XmlHeaderSettings.h"

#include <QString>

#include <cstdint>

class BinaryReader;
class BinaryWriter;

// The water-level part of the data-sheet settings, kept after the common
// header block (files/XmlHeaderSettings.h) in the record and its data file.
// A new block is all zeros and empty texts, as a new instrument writes it.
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

namespace XMLStandardModule {

// The water-level part's working copy beside CurXmlHeader, for the one save
// dialog open at a time.
inline XmlWaterSettings CurXmlWater;

// Called after the header block, for files that hold the settings; a file
// that ends inside the block throws DataFileError.
void ReadXmlWaterSettings(BinaryReader& file, const QString& version, XmlWaterSettings& block);
void WriteXmlWaterSettings(BinaryWriter& file, const QString& version, const XmlWaterSettings& block);

} // namespace XMLStandardModule
