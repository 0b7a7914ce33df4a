/*
 * Draws the frame sides and the underlined title of a scatter figure and builds its period text.
 * DrawTitle takes its positions from ScatterLayout::HeadingOf and hands them back, so a caller can
 * place what follows from the same numbers. Sides and underline both go through
 * DrawDC::DrawClippedLine, and nothing is kept between calls.
 */
#include "analysis/scatter/ScatterFrameDrawing.h"

#include "analysis/scatter/detail/ScatterPens.h"
#include "common/TypeModule.h"
#include "common/Values.h"
#include "drawing/DrawDC.h"
#include "drawing/FontsModule.h"

namespace ScatterFrameDrawing {

void DrawFrameSides(CViewInfo& view, double rate, int16_t style, const ScatterLayout::PlotArea& box,
                    const std::array<int16_t, 4>& sides)
{
    const double l = box.Left;
    const double b = box.Bottom;
    const double r = box.Left + box.Width;
    const double t = box.Bottom + box.Height;
    // The rows stand in the index order of `sides`, so neither may be reordered alone: {1, 0, 0,
    // 1} draws the top and the right side.
    const double ends[4][4] = {{l, t, r, t}, {l, b, r, b}, {l, t, l, b}, {r, t, r, b}};
    for (size_t i = 0; i < 4; ++i)
        if (sides[i] != 0)
            DrawDC::DrawClippedLine(view, style, rate, ends[i][0], ends[i][1], ends[i][2], ends[i][3]);
}

ScatterLayout::Heading DrawTitle(CViewInfo& view, double rate, double left, double top, const CFontParam& headFont,
                                 const QString& title, int16_t style)
{
    const double hs = headFont.Size;
    const ScatterLayout::Heading heading = ScatterLayout::HeadingOf(left, top, hs, title.size());
    FontsModule::SelectTextFont(view, headFont.name, hs, headFont.Color, rate);
    // hs / 5.0 is also the allowance HeadingOf adds to each character; changed here alone, the
    // text and its underline would no longer agree.
    FontsModule::DrawFullWidthText(view, rate, heading.TitleX, heading.TitleY, hs / 5.0, hs, ScatterPens::Across,
                                   title);
    ScatterPens::ScopedPen underline(view, 0, headFont.Color);
    DrawDC::DrawClippedLine(view, style, rate, heading.UnderlineStart, heading.UnderlineY, heading.UnderlineEnd,
                            heading.UnderlineY);
    return heading;
}

QString PeriodText(double start, double end)
{
    return TypeModule::FormatDateOrBlank(start, NoDate, CurrentDateFormat) + QStringLiteral("～") +
           TypeModule::FormatDateOrBlank(end, NoDate, CurrentDateFormat);
}

} // namespace ScatterFrameDrawing
