#pragma once

#include <array>
#include <cstdint>

class BinaryReader;
class BinaryWriter;
class CViewInfo;

// The four frame sides of a graph row (0 top, 1 bottom, 2 left, 3 right). The
// flags are kept as the 16-bit values the file holds, so a record reads back
// byte for byte; a side is drawn only when its flag is exactly True (-1).
class RowFrameSides {
public:
    static constexpr int16_t True = -1;
    static constexpr int16_t SideCount = 4;

    // The stored flag; 0 outside 0 to 3.
    int16_t Flag(int16_t index) const;
    // Ignored outside 0 to 3.
    void SetFlag(int16_t index, int16_t value);
    bool IsDrawn(int16_t index) const { return Flag(index) == True; }

    // The four flags in side order, 8 bytes. A short record throws DataFileError
    // and leaves the flags as they were.
    void FileLoad(BinaryReader& fn);
    void FileSave(BinaryWriter& fn) const;

    // The sides that are drawn, in side order, as clipped lines with the pen
    // selected on the view.
    void Draw(CViewInfo& vinfo, int32_t style, double rate, double left, double bottom, double right,
              double top) const;

    bool operator==(const RowFrameSides&) const = default;

private:
    static bool IsSide(int16_t index) { return index >= 0 && index < SideCount; }

    std::array<int16_t, SideCount> flags_{True, True, True, True};
};
