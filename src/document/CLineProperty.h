#pragma once

#include <QString>

#include <cstdint>

class BinaryReader;
class BinaryWriter;

// The line style of one data series: pattern, pen thickness, colour and mark,
// with its 8-byte record (the same in every mode and version).
class CLineProperty {
public:
    int16_t LStyle = 0; // line pattern 0 to 4
    int16_t LThick = 0; // pen thickness code 0, 3 or 5
    int16_t lColor = 0; // palette colour code
    int16_t LMark = 0;  // mark kind 0 to 10

    void Init() { LStyle = LThick = lColor = LMark = 0; }
    // A failed read leaves the style as it was.
    void DataFileLoad(BinaryReader& fn, int16_t Mode, const QString& LoadVersion);
    void DataFileSave(BinaryWriter& fn, int16_t Mode, const QString& SaveVersion) const;
    CLineProperty Copy() const { return *this; }
    void SetLine(int16_t stl, int16_t thk, int16_t col, int16_t mak);
    // Pattern and thickness from a line-style picker index (0 to 14); any other
    // index sets both to 0.
    void SetComboIDToStyle(int16_t comboID);
    int16_t GetComboIDFromStyle() const;
};
