#pragma once

#include <QString>

#include <cstdint>

// The plan-view mark of one item kind: the shape and colour with which plan
// views draw the items of that kind.
class CPlaneMark {
public:
    QString name;
    int16_t KindID = 0;
    int32_t Color = 0; // red in the lowest byte
    int16_t Mark = 0;  // shape 0 to 9

    // The kind, its name and its default shape and colour; a code without a
    // mark only sets KindID.
    void InitData(int16_t kind);

    // One line: the colour in upper-case hexadecimal without leading zeros, a
    // comma and the shape ("32BE32,4").
    QString SaveStr() const;
    // Takes colour and shape from a saved line of exactly two fields; any other
    // line leaves the mark unchanged. False (mark unchanged) when a field of such
    // a line is no number.
    bool SetBySaveStr(const QString& text);
};
