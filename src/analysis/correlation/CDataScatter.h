#pragma once

#include "common/Values.h"
#include "drawing/CFontParam.h"

#include <QString>

#include <cstdint>

class BinaryReader;
class BinaryWriter;

// One axis of a correlation figure: the series plotted along it (instrument
// kind and name, data item, sub-item, depth, effective-rainfall parameters),
// its title and its five scale values with their automatic flags. A plain
// value object stored as a fixed record inside its figure's record.
class CDataScatter {
public:
    // The record mode of a graph template: no instrument, no scale values.
    static constexpr int16_t TemplateMode = 1;

    QString TitleName = QStringLiteral("データ要素");
    CFontParam TiFont = DefaultTitleFont();
    int32_t FileKind = -1;   // InstrumentKind code; -1 none chosen
    QString fileName;        // the instrument's name within its kind
    int32_t DataKind = -1;   // zero-based data item of the kind; -1 none
    int32_t DataSubKind = -1; // sub-item: 0 X, 1 Y, 2 composite for kinds 1 and 2; -1 none
    double DataDepth = MissingValue; // m, depth instruments (kinds 1, 2, 3)
    double DataJiAlpha = 0.9;        // effective rainfall of a rain axis
    int32_t DataJiRDays = 30;
    int16_t DataJiTodayNoadd = FileFalse;
    double DataMiddle = 0.0; // where the other axis crosses this one
    double DataMax = 0.0;
    double DataMin = 0.0;
    double DataPitch = 0.0;
    double DataSubPitch = 0.0;
    int16_t AutoDataMiddle = FileTrue;
    int16_t AutoDataMax = FileTrue;
    int16_t AutoDataMin = FileTrue;
    int16_t AutoDataPitch = FileTrue;
    int16_t AutoDataSubPitch = FileTrue;

    void InitData() { *this = CDataScatter(); }
    // The title font is a value member, so a copy owns its own.
    CDataScatter Copy() const { return *this; }

    // The record at the reader's position, the same in every file version and
    // mode. A truncated or bad record throws DataFileError and leaves the
    // fields as they were.
    void DataFileLoad(BinaryReader& reader, int16_t mode, const QString& version);
    // In TemplateMode the instrument and the scale values are left out (name "",
    // kinds -1, scales 0); everything else is written as held.
    void DataFileSave(BinaryWriter& writer, int16_t mode, const QString& version) const;

    // |DataMax - DataMin|.
    double GetRange() const;
    // A scale range is set and the middle lies strictly inside it, give or take 0.0001.
    bool IsMiddleInRange() const;
    // A scale range is set and the instrument is in the open site (its data read
    // on first use when loading on demand).
    bool IsValidData() const;
    // The direction and depth of the axis data in brackets, "(X方向・12.5)";
    // "" when there is neither or no instrument is chosen.
    QString GetKeikiInfoText() const;

    bool operator==(const CDataScatter&) const = default;

private:
    static CFontParam DefaultTitleFont()
    {
        CFontParam font;
        font.Size = 5.0;
        return font;
    }
};
