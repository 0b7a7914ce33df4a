#pragma once

#include <QString>

#include <cstdint>

class DrawSurface;

// The stroke font: texts drawn as lines with the pen selected on a surface, so
// that they look the same on every device and thin lines of any colour make up
// the characters. Letters, digits and signs (half-width and their full-width
// forms) come from a Hershey font file; every other character (kana, kanji,
// symbols) is traced from the outline of the installed Japanese Gothic face and
// drawn as its contour lines. One font is open at a time for the program.
//
// Characters sit in cells: a half-width character (ASCII, half-width katakana)
// in a cell half the given width, every other character in a cell of the full
// width; each glyph is centred in its cell, its em square as high as the given
// height.
namespace StrokeFont {

// Device units per millimetre of output, across and upwards; y is negative on a
// device whose y runs down (screen pixels).
struct DeviceScale {
    double x = 10.0;
    double y = 10.0;
};

// The flags under which a text is centred on its point, the only placement the
// program asks for. Every other value places it the same way.
inline constexpr int32_t CentredText = 22;

// Opens a Hershey font: the path of a .jhf file, or the name of one in the
// system's Hershey font folder ("futural"). 0 when open; -1 when there is no such
// file; -2 when the file holds no glyph. A font open before is closed first, also
// when the new one cannot be opened.
int32_t OpenGfont(const QString& font);

// Draws the text centred on (x, y) with characters `width` wide and `height`
// high and `spacing` between neighbouring cells: millimetres of output from the
// drawing area's top-left corner, y upwards, mapped onto the surface by `scale`.
// `further` is not used. 0 when drawn; -1 and nothing drawn while no font is
// open, or for a size that is not positive or an argument that is not a number.
int32_t GTextOut(DrawSurface& hdc, const DeviceScale& scale, const QString& text, double x, double y, double width,
                 double height, double spacing, double further, int32_t flags);

// The same text turned about (x, y) by `angle` radians, counter-clockwise on
// the output.
int32_t GTextOutTurned(DrawSurface& hdc, const DeviceScale& scale, const QString& text, double x, double y,
                       double width, double height, double spacing, double angle);

// The length of the run of cells GTextOut draws for the text, in the units of
// `width` and `spacing`; 0 for an empty text.
double TextLength(const QString& text, double width, double spacing);

// Closes the open font: 0, or -1 when none was open.
int32_t CloseGfont();

bool IsGfontOpen();

// The folder the Hershey fonts of the system are installed in.
QString HersheyFontFolder();

} // namespace StrokeFont
