#pragma once

#include "common/Values.h"

#include <array>
#include <cstdint>

class BinaryReader;
class BinaryWriter;

// The line settings every scatter figure keeps: the colour, style and
// thickness of its three line slots (0 the marks and fitted lines, 1 the grid
// lines, 2 the axis lines and ticks) and which of its four frame sides are
// drawn. Indexed reads and writes are checked, since the indexes come from
// callers and settings dialogs.
class ScatterLineSlots {
public:
    int16_t lColor(int16_t index) const;
    void SetlColor(int16_t index, int16_t value);
    int16_t LThick(int16_t index) const;
    void SetLThick(int16_t index, int16_t value);
    int16_t LStyle(int16_t index) const;
    void SetLStyle(int16_t index, int16_t value);

protected:
    bool FrameSide(int16_t index) const;
    void SetFrameSide(int16_t index, bool value);

    // The frame sides stand first in a figure's record, the lines later
    // (colour, style, thickness a line).
    void SaveSides(BinaryWriter& fn) const;
    void LoadSides(BinaryReader& fn);
    void SaveLines(BinaryWriter& fn) const;
    void LoadLines(BinaryReader& fn);

    std::array<int16_t, 4> writeWaku_{FileTrue, FileTrue, FileTrue, FileTrue};
    std::array<int16_t, 3> lColor_{};
    std::array<int16_t, 3> lStyle_{};
    std::array<int16_t, 3> lThick_{};
};
