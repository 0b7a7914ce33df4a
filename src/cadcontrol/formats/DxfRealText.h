#pragma once

namespace Brindle {

// The room DxfRealText needs at `out`: the text is at most 24 characters, but
// it is copied in blocks of a fixed size.
inline constexpr int DxfRealTextRoom = 48;

// Writes `value` at `out` as the shortest text that reads back to the same
// double, exactly as std::to_chars(out, end, value) does, and returns the end.
// Coordinates of a drawing (some 1e-5 to 1e14 in fixed notation) are written
// with whole-number arithmetic; any other value by std::to_chars itself.
char* DxfRealText(char* out, double value);

} // namespace Brindle
