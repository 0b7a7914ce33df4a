#pragma once

#include "platform/DrawSurface.h"

#include <QString>

#include <cstdint>
#include <span>
#include <vector>

class CViewInfo;
class IRotatedTextBox;

// Every text of the graph sheets: the font list offered in the font boxes, the
// choice of a font for a view, and the drawing of texts in character cells and
// of rotated text boxes. A text is drawn in one of three font modes of the view
// (CViewInfo::curFontMode): 0 an outline face through the surface, 1 the stroke
// font (StrokeFont), 2 no text. On the CAD target (view kind 50) texts go to
// the CAD back end, where the face only decides whether a text is drawn.
//
// Points are paper millimetres (y up) centring the run of cells; `size` is the
// character height in paper millimetres and the width of a full-width cell (a
// half-width cell is half as wide); `pitch` is extra space between neighbouring
// cells; `direction` 0 stacks the characters from top to bottom, any other value
// writes them across. A size that is not a positive number draws nothing.
namespace FontsModule {

// The first list entry while the stroke font is open, and the last entry, which
// draws no text.
QString StrokeFontFace();
QString NoTextFace();
// The face of the font every drawing pass starts with.
QString PassDefaultFace();

// A font family as a device offers it. Only TrueType families (type 4) enter
// the list.
struct FontFamily {
    QString face;
    uint8_t charset = 0;
    int32_t fontType = 4;
};
inline constexpr int32_t TrueTypeFontType = 4;
// Character set of the Japanese faces.
inline constexpr uint8_t ShiftJisCharset = 128;

// Opens the stroke font: a Hershey font name of the system's Hershey folder or a
// .jhf path; the program's own font when empty. StrokeFontOpen() tells the
// outcome, which is also returned. Called once at start-up, before the list is
// built.
bool OpenStrokeFont(const QString& font = {});
// Closes it; StrokeFontOpen() is false afterwards in any case. True when a font
// was open.
bool CloseStrokeFont();
bool StrokeFontOpen();

// Index of the last list entry ("なし" once the list is built); 0 before.
int16_t FontCount();
// Face and character set of an entry; empty and 0 outside the list.
QString FontFace(int16_t index);
uint8_t FontCharset(int16_t index);

// Builds the list from the outline font families installed: the Windows
// Japanese faces that stored sheets name, where their installed counterparts
// are present, then every installed scalable family.
void BuildFontList();
// Builds the list from the families in the order given: the stroke-font entry
// while the stroke font is open, at most 999 entries in all of TrueType
// families, then "なし".
void BuildFontList(std::span<const FontFamily> families);
// The families BuildFontList() takes.
std::vector<FontFamily> InstalledFontFamilies();

// Index of the first entry equal to the face (case-sensitive); -1 when absent.
int16_t FontIndexOf(const QString& face);

// Fills a font combo box (clear, addItem, setCurrentIndex) with the list; an
// empty face becomes the default face of a new text style, and the entry of the
// face is selected (none when absent).
template <class Combo>
void FillFontCombo(Combo& combo, QString& face)
{
    combo.clear();
    for (int16_t i = 0; i <= FontCount() && !FontFace(i).isEmpty(); ++i)
        combo.addItem(FontFace(i));
    if (face.isEmpty())
        face = PassDefaultFace();
    combo.setCurrentIndex(FontIndexOf(face));
}

// Selects a font into the view's surface; a negative `font` selects a new font
// of the pass default. With `release` false returns the font it replaced; with
// `release` true deletes that font and returns -1. 0 without a surface.
DrawSurface::Handle SelectFontObject(CViewInfo& view, DrawSurface::Handle font, bool release);

// Chooses the font mode of the view for the texts that follow; for an outline
// face creates and selects the font (deleting the one it replaces) and sets the
// text colour. A face absent from the list while the stroke font is closed
// draws in the pass default face.
void SelectTextFont(CViewInfo& view, const QString& face, double size, int16_t colour, double rate);
// The same for a rotated text box, `angle` in degrees counter-clockwise. For an
// outline face `height` receives the font's device height; otherwise it keeps
// the caller's value.
void SelectRotatedFont(CViewInfo& view, const QString& face, double size, int16_t colour, double rate, double angle,
                       int32_t& height);

// The full-width form of the text in square cells.
void DrawFullWidthText(CViewInfo& view, double rate, double x, double y, double pitch, double size,
                       int16_t direction, const QString& text);
// The text as it is in half-width cells (numbers, dates).
void DrawHalfWidthText(CViewInfo& view, double rate, double x, double y, double pitch, double size,
                       int16_t direction, const QString& text);
// The text of a rotated box as one string at the box's angle, placed by the
// alignments (horizontal 0 left, 1 centre, 2 right; vertical 0 top, 1 baseline,
// 2 bottom) at (x, y); stores its measured size in the box. `direction` is not
// used. Only an outline face draws; a text 0.4 mm of output high or less is
// measured but not drawn.
void DrawRotatedText(CViewInfo& view, double rate, double x, double y, double pitch, double size,
                     int16_t direction, const QString& text, int16_t horizontalAlign, int16_t verticalAlign,
                     IRotatedTextBox& box);

// Width and height in millimetres that a text (in its full-width form, as
// callers pass it) takes at rate 1 in the face, with the pitch between
// characters. Selects that font into the view's surface.
void MeasureText(CViewInfo& view, const QString& face, double size, int16_t colour, double pitch, double angle,
                 int16_t horizontalAlign, int16_t verticalAlign, const QString& text, double& width,
                 double& height);

} // namespace FontsModule
