#pragma once

#include "platform/DrawSurface.h"

#include <QFont>
#include <QGlyphRun>
#include <QList>

#include <optional>

// The Qt fonts, text widths and shaped texts the surfaces draw with, kept per
// font and text. A QFont made anew has Qt look up its face and the fallback
// faces again, and a text measured or drawn anew is shaped again: a figure
// drawn a second time, or a legend of many texts in one font, would pay for
// both every time. Kept on the
// application's thread only (elsewhere the fonts are made each time), bounded,
// and forgotten when the installed fonts change or the application ends.
namespace SurfaceFontCache {

// A surface font as Qt draws it, with its line metrics in logical units.
struct Font {
    QFont font;
    double ascent = 0.0;
    double descent = 0.0;
};

// The font of a surface font with the extra character spacing; the
// escapement is not part of it (the surfaces turn the painter instead).
Font FontOf(const SurfaceFont& font, int32_t charExtra);

// The width of a text in that font, as QFontMetricsF::horizontalAdvance.
double Advance(const SurfaceFont& font, int32_t charExtra, const QString& text);

// A text laid out in one line in that font: its glyph runs placed with the
// line's ascent at 0 (the baseline of QPainter::drawText), and its width.
struct Shaped {
    QList<QGlyphRun> runs;
    double ascent = 0.0;
    double width = 0.0;
};
// The text shaped once; none off the application's thread.
std::optional<Shaped> ShapedText(const SurfaceFont& font, int32_t charExtra, const QString& text);

// How many fonts and texts are kept, for the tests of the bounds.
struct Held {
    int fonts = 0;
    int texts = 0;
};
Held HeldNow();

// The most kept: beyond them the cache starts again empty.
constexpr int MostFonts = 64;
constexpr int MostTextsPerFont = 1024;

} // namespace SurfaceFontCache
