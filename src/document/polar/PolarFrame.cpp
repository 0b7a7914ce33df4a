/*
 * Draws the first layer of a direction figure in one pass, outermost parts first: box sides, title
 * and name, then axes, axis texts and rings, and last the period. Draw leads and hands the same
 * Input to each helper; the axis positions come from the PolarGeometry inside it, so nothing here
 * lays out the axes anew. One FramePens object carries the pen through the pass. The text font is
 * state of the view, so a helper selects its own before writing, except for the symbols in
 * DrawAxisTexts, which rely on the name font Draw selected.
 */
#include "document/polar/PolarFrame.h"

#include "common/TypeModule.h"
#include "common/Values.h"
#include "document/ScaleSteps.h"
#include "drawing/DrawDC.h"
#include "drawing/FontsModule.h"
#include "drawing/FullWidthForm.h"

#include <cmath>

namespace {

// The pen in use when the frame begins is set aside and selected back at the
// end; every pen in between replaces and frees the one before.
class FramePens {
public:
    explicit FramePens(CViewInfo& view) : view_(view) {}
    ~FramePens()
    {
        // Selecting the first pen back returns the last one made here, which can then be freed
        // because it is no longer in use. If Use was never called, the view is left alone.
        if (selected_)
            DrawDC::DeletePen(view_, DrawDC::SelectPen(view_, before_));
    }
    FramePens(const FramePens&) = delete;
    FramePens& operator=(const FramePens&) = delete;

    void Use(int16_t thickness, int16_t colour)
    {
        const DrawDC::Pen replaced = DrawDC::SelectPen(view_, DrawDC::CreateSolidPen(view_, thickness, colour));
        // The pen replaced by the first call was not made here, so it is kept for the destructor;
        // later ones were, and are freed as soon as they are replaced.
        if (selected_)
            DrawDC::DeletePen(view_, replaced);
        else
            before_ = replaced;
        selected_ = true;
    }

private:
    CViewInfo& view_;
    DrawDC::Pen before_ = 0;
    bool selected_ = false;
};

bool ShowsTitle(const CFontParam& font)
{
    // A negative colour or the no-text face hides the title, and Draw then gives its place to the
    // name.
    return font.Color >= 0 && font.name != FontsModule::NoTextFace();
}

double Chars(const QString& text) { return double(text.size()); }
// Counted after the conversion, so the axis texts are spaced by the length of the converted form.
double WideChars(const QString& text) { return double(FullWidthForm(text).size()); }

void DrawAxisTexts(CViewInfo& view, double rate, const PolarFrame::Input& in)
{
    using namespace PolarFrame;
    const PolarGeometry& g = in.geometry;
    const double k = in.nameFont.Size;
    std::array<double, 4> l{};
    std::array<double, 4> s{};
    for (size_t i = 0; i < 4; ++i) {
        l[i] = WideChars(in.symbols[i]);
        s[i] = WideChars(in.subscripts[i]);
    }
    // Positions are text centres in End order. With k = 4, a one-character symbol and a
    // two-character subscript, the right symbol is centred at Right + 4 and spans 2 to 6; its
    // subscript, half as high, is centred at Right + 8 and spans 6 to 10.
    const std::array<double, 4> x{g.cx, g.cx, g.Right() + l[RightEnd] * k, g.Left() - (l[LeftEnd] + s[LeftEnd] / 2.0) * k};
    const std::array<double, 4> y{g.Top() + k, g.Bottom() - k, g.cy, g.cy};
    for (size_t i = 0; i < 4; ++i)
        FontsModule::DrawFullWidthText(view, rate, x[i], y[i], 0.0, k, 1, in.symbols[i]);
    FontsModule::SelectTextFont(view, in.nameFont.name, k / 2.0, in.nameFont.Color, rate);
    const std::array<double, 4> sx{g.cx + (l[TopEnd] / 2.0 + s[TopEnd] / 4.0) * k,
                                   g.cx + (l[BottomEnd] / 2.0 + s[BottomEnd] / 4.0) * k,
                                   g.Right() + (1.5 * l[RightEnd] + s[RightEnd] / 4.0) * k,
                                   g.Left() - (l[LeftEnd] / 2.0 + s[LeftEnd] / 4.0) * k};
    // A quarter of k below the symbol's centre: the symbol reaches k/2 below its centre and the
    // subscript k/4 below its own, so their feet are level.
    const std::array<double, 4> sy{g.Top() + 0.75 * k, g.Bottom() - 1.25 * k, g.cy - 0.25 * k, g.cy - 0.25 * k};
    for (size_t i = 0; i < 4; ++i) {
        if (!in.subscripts[i].isEmpty())
            FontsModule::DrawFullWidthText(view, rate, sx[i], sy[i], 0.0, k / 2.0, 1, in.subscripts[i]);
    }
}

void DrawScale(CViewInfo& view, double rate, const PolarFrame::Input& in, FramePens& pens)
{
    const PolarGeometry& g = in.geometry;
    const double m = in.valueFont.Size;
    const ScaleSteps::Shown shown = ScaleSteps::Of(view, rate);
    const std::vector<double> rings = PolarRings::Drawn(in.pitch, in.dataMax, g, m, shown);
    pens.Use(in.axisThick, in.axisColour);
    for (const double r : rings)
        DrawDC::DrawCircle(view, in.axisStyle, rate, g.cx, g.cy, g.scale * r);
    FontsModule::SelectTextFont(view, in.valueFont.name, m, in.valueFont.Color, rate);
    const PolarRings::Labels labels = PolarRings::LabelsOf(in.pitch, g, in.right - in.left, m);
    const double reach = std::isfinite(m) ? std::fabs(m) : 0.0;
    // With no ring or no room for values, the unit is written at the top of the vertical axis.
    double unitY = g.Top();
    for (size_t i = 0; labels.drawn && i < rings.size(); ++i) {
        unitY = g.cy + g.scale * rings[i] + 0.6 * m;
        // Only the values the target shows are written; the unit stands by the last all the same.
        if (!ScaleSteps::Shows(shown, unitY, reach))
            continue;
        const QString value = TypeModule::FormatNumberOrBlank(rings[i], MissingValue, 0, 0, labels.decimals);
        // Half-width characters are m/2 wide, so the text ends 1 mm left of the axis: for m = 4
        // and "100" the centre is at cx - 4 and the text spans cx - 7 to cx - 1.
        FontsModule::DrawHalfWidthText(view, rate, g.cx - m * Chars(value) / 4.0 - 1.0, unitY, 0.0, m, 1, value);
    }
    const double unitX = g.cx + 0.6 * m * Chars(in.unit);
    FontsModule::DrawFullWidthText(view, rate, unitX, unitY, 0.0, m, 1, in.unit);
    if (!in.unitOverlay.isEmpty())
        FontsModule::DrawHalfWidthText(view, rate, unitX, unitY, 0.0, m, 1, in.unitOverlay);
}

// The crossed axes and the north mark.
void DrawAxes(CViewInfo& view, double rate, const PolarFrame::Input& in, FramePens& pens)
{
    const PolarGeometry& g = in.geometry;
    const double a = g.arrow;
    pens.Use(in.axisThick, in.axisColour);
    DrawDC::DrawClippedLine(view, in.axisStyle, rate, g.cx, g.Top(), g.cx, g.Bottom());
    if (in.northMark) {
        // The factor is the one the figures have always drawn with.
        DrawDC::DrawClippedLine(view, in.axisStyle, rate, g.cx, g.Top(), g.cx - 0.433 * a, g.Top() - 0.75 * a);
        // The second stroke starts where the first ended. For an arrow of 10 the mark runs from
        // the axis top to 4.33 left and 7.5 up, then to 4.33 right and 12.5 up.
        DrawDC::DrawClippedLine(view, in.axisStyle, rate, g.cx - 0.433 * a, g.Top() - 0.75 * a, g.cx + 0.433 * a,
                                g.Top() - 1.25 * a);
    }
    DrawDC::DrawClippedLine(view, in.axisStyle, rate, g.Right(), g.cy, g.Left(), g.cy);
}

void DrawPeriod(CViewInfo& view, double rate, const PolarFrame::Input& in)
{
    const double m = in.valueFont.Size;
    const double h = in.periodWithTimes ? 0.7 * m : m;
    FontsModule::SelectTextFont(view, in.valueFont.name, h, in.valueFont.Color, rate);
    // Centred so that the text ends 5 mm inside the right side, on a line one value height above
    // the bottom.
    FontsModule::DrawFullWidthText(view, rate, in.right - h * Chars(in.period) / 2.0 - 5.0, in.bottom + m, 0.0, h, 1,
                                   in.period);
}

} // namespace

namespace PolarFrame {

QString PeriodText(double start, double end, bool withTimes)
{
    const auto day = [](double d) { return TypeModule::FormatDateSpacedOrBlank(d, NoDate, CurrentDateFormat); };
    const auto time = [](double d) { return TypeModule::FormatDateSpacedOrBlank(d, NoDate, 70); };
    if (!withTimes)
        return day(start) + QStringLiteral("～") + day(end);
    return day(start) + QStringLiteral(" (") + time(start) + QStringLiteral(") ～ ") + day(end) + QStringLiteral(" (") +
           time(end) + QLatin1Char(')');
}

void Draw(CViewInfo& view, double rate, const Input& in)
{
    FramePens pens(view);
    pens.Use(in.thick, in.colour);
    const std::array<std::array<double, 4>, 4> sides{{{in.left, in.top, in.right, in.top},
                                                       {in.left, in.bottom, in.right, in.bottom},
                                                       {in.left, in.top, in.left, in.bottom},
                                                       {in.right, in.top, in.right, in.bottom}}};
    // The order of the table must stay that of Input::sides.
    for (size_t i = 0; i < 4; ++i) {
        if (in.sides[i])
            DrawDC::DrawClippedLine(view, int16_t(in.style), rate, sides[i][0], sides[i][1], sides[i][2], sides[i][3]);
    }

    const double t = in.titleFont.Size;
    const double k = in.nameFont.Size;
    const double titleY = in.top - (t + k) / 2.0;
    // Without a title line the name stands where the title would begin.
    double nameX = in.left + 5.0 + Chars(in.name) * k / 2.0;
    double nameY = titleY;
    if (ShowsTitle(in.titleFont)) {
        FontsModule::SelectTextFont(view, in.titleFont.name, t, in.titleFont.Color, rate);
        const double p = t / 5.0;
        const double n = Chars(in.title);
        // Each character takes its height plus the gap p. For t = 5 and four characters p is 1, so
        // the centre is at left + 17 and the line under the title ends at left + 29.
        FontsModule::DrawFullWidthText(view, rate, in.left + 5.0 + n * (t + p) / 2.0, titleY, p, t, 1, in.title);
        pens.Use(0, in.titleFont.Color);
        const double xe = in.left + 5.0 + n * (t + p);
        const double yu = titleY - (t + p) / 2.0;
        DrawDC::DrawClippedLine(view, int16_t(in.style), rate, in.left + 5.0, yu, xe, yu);
        nameX = xe + 3.0 + (Chars(in.name) + 1.0) * k / 2.0;
        // Puts the feet of the name p/2 above the line, level with the title's feet whatever the
        // two sizes.
        nameY = yu + (k + p) / 2.0;
    }

    const PolarGeometry& g = in.geometry;
    if (g.HasAxes())
        DrawAxes(view, rate, in, pens);
    // Must follow the title and precede DrawAxisTexts, whose symbols are written in this font.
    FontsModule::SelectTextFont(view, in.nameFont.name, k, in.nameFont.Color, rate);
    FontsModule::DrawFullWidthText(view, rate, nameX, nameY, 0.0, k, 1, in.name);
    if (g.HasAxes()) {
        DrawAxisTexts(view, rate, in);
        if (g.Scaled() && in.pitch > 0.0)
            DrawScale(view, rate, in, pens);
    }
    DrawPeriod(view, rate, in);
}

} // namespace PolarFrame
