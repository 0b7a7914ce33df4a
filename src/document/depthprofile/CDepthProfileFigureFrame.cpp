// The furniture of a depth-profile figure that does not depend on its surveys:
// frame, title band with the soil column and depth scale, depth grid lines and
// the lines of the depths a depth chart marks.

#include "document/depthprofile/CDepthProfileFigure.h"

#include "common/TypeModule.h"
#include "common/Values.h"
#include "document/CGraphInfo.h"
#include "document/DrawDCAxes.h"
#include "document/ScaleSteps.h"
#include "drawing/CViewInfo.h"
#include "drawing/DrawDC.h"
#include "drawing/FontsModule.h"
#include "drawing/SaveDXFModule.h"

#include <cmath>
#include <functional>

// Draws the parts of the figure that do not come from survey values, with y growing upwards on the
// paper. DrawFrame works through the outer lines, the soil column with its names, the title band
// and then the depth scale with its optional grid lines. DrawDepthLines adds the marked depths;
// like the scale it counts depth down from Top() - SiHeight at k per unit of depth, so both must
// be given the same k to agree. DrawFrame also writes to the figure, setting SoilPatternPath and
// MeSubPitch as it draws. Both methods select the caller's pen again before they return.
void CDepthProfileFigure::DrawFrame(CViewInfo& vinfo, CGraphInfo& ginfo, double rate, double start, double k, double deepest)
{
    const double L = Left(), R = Right(), T = Top(), B = Bottom();
    const double W = ginfo.WidthTitle();
    const double H = SiHeight;
    const double y0 = T - H;
    // The title band has three columns, ending at 0.385, 0.692 and 1 of its width W. The texts
    // further down stand at the column centres, 0.192, 0.538 and 0.846, so these fractions have to
    // change together.
    const double xs1 = L + 0.385 * W, xs2 = L + 0.692 * W, xt = xs1 - 2;
    // Without a gauge the frame stands for a depth range of 0.
    const double depth = k > 0 ? DrawDepth : 0;
    const int16_t style = int16_t(Style());
    // The caller's pen is kept in entry. From here on a new pen is selected first and the one it
    // replaces deleted afterwards, so a pen is not deleted while still in use.
    const DrawDC::Pen entry = DrawDC::SelectPen(vinfo, DrawDC::CreateSolidPen(vinfo, Thick(), Color()));
    auto line = [&](double ax, double ay, double bx, double by) { DrawDC::DrawLine(vinfo, style, rate, ax, ay, bx, by); };
    line(start, T, start, B);
    if (wakuFlags_[0])
        line(L, T, R, T);
    if (wakuFlags_[1])
        line(L, B, R, B);
    if (wakuFlags_[2])
        line(L, T, L, B);
    if (wakuFlags_[3])
        line(R, T, R, B);
    if (ginfo.WidthLegend() > 0)
        line(R - ginfo.WidthLegend(), T, R - ginfo.WidthLegend(), B);

    // The soil column.
    const int32_t n = depth > 0 ? HistogramData.HistMaxIndex() : -1;
    // Maps a depth to the paper and clamps it at the bottom edge. With a drawn depth of 20, a
    // layer from 15 to 30 runs from three quarters of the way down to B, and a layer from 25 to 30
    // shrinks to no height at B.
    auto soilY = [&](double d) { return y0 + (B - y0) * std::min(depth > 0 ? d / depth : 0.0, 1.0); };
    DrawDC::DeletePen(vinfo, DrawDC::SelectPen(vinfo, DrawDC::CreateSolidPen(vinfo, 0, 0)));
    // A depth of 0 makes n -1, so this loop and the two like it below do nothing.
    for (int16_t i = 0; i <= n; ++i) {
        const double yU = soilY(HistogramData.UpperDepth(i));
        const double yL = soilY(HistogramData.LowerDepth(i));
        SoilPatternPath = CHistogramFigure::GetHistogramInfo(HistogramData.soilId(i), 1);
        // A soil without a pattern path is drawn by the histogram's own zone drawing instead.
        if (!SoilPatternPath.isEmpty())
            DrawDC::FillSoilPattern(vinfo, style, rate, xs1, yU, xs2, yL);
        else
            HistogramData.DrawLineSoilZone(i, vinfo, style, rate, xs1, yU, xs2, yL);
    }
    const CFontParam& soilFont = HistogramData.TextFont;
    FontsModule::SelectTextFont(vinfo, soilFont.name, soilFont.Size, soilFont.Color, rate);
    for (int16_t i = 0; i <= n; ++i) {
        const QString name = HistogramData.SoilName(i);
        const double yU = soilY(HistogramData.UpperDepth(i));
        const double yL = soilY(HistogramData.LowerDepth(i));
        // Layers of no height, such as those wholly below the drawn depth, get no name. Written as
        // a negation, the test also skips a height that is not a number.
        if (name.isEmpty() || !(yU - yL > 0))
            continue;
        const double s = soilFont.Size;
        const qsizetype c = name.size();
        double gap = 0;
        if (c > 1) {
            // The gap spreads the name over the room it has, up to 0.7 of the character size, and
            // turns negative when the room is short. Horizontally with W 50 and size 3, room is
            // 11: three characters give 11 / 2 - 3 = 2.5, cut to 2.1, while five give 11 / 4 - 3 =
            // -0.25 and move closer together.
            const double room = soilFont.Direction != 0 ? 0.28 * W - s : std::fabs(yU - yL) - s;
            gap = std::min(room / double(soilFont.Direction != 0 ? c - 1 : c) - s, 0.7 * s);
        }
        FontsModule::DrawFullWidthText(vinfo, rate, L + 0.846 * W, (yU + yL) / 2, gap, s, soilFont.Direction, name);
    }
    DrawDC::DeletePen(vinfo, DrawDC::SelectPen(vinfo, DrawDC::CreateSolidPen(vinfo, Thick(), Color())));
    for (int16_t i = 0; i <= n; ++i) {
        const double yL = soilY(HistogramData.LowerDepth(i));
        // A boundary at B would only repeat the bottom edge of the frame, even where wakuFlags_
        // leaves that edge out, so it is not drawn.
        if (yL > B) {
            line(xs1, yL, xs2, yL);
            line(xs2, yL, L + W, yL);
        }
    }
    line(L, y0, L + W, y0);
    line(xs1, T, xs1, B);
    line(xs1, T - H / 4, L + W, T - H / 4);
    line(xs2, T - H / 4, xs2, B);
    FontsModule::SelectTextFont(vinfo, SiFont.name, SiFont.Size, SiFont.Color, rate);
    const double s = SiFont.Size;
    // Taking s off the gap keeps the distance between character centres at a fixed share of the
    // band, whatever the font size.
    FontsModule::DrawFullWidthText(vinfo, rate, L + 0.692 * W, T - H / 8, 0.205 * W - s, s, TextHorizontal,
                                   QStringLiteral("柱状図"));
    FontsModule::DrawFullWidthText(vinfo, rate, L + 0.538 * W, T - 0.625 * H, 0.375 * H - s, s, 0,
                                   QStringLiteral("記号"));
    FontsModule::DrawFullWidthText(vinfo, rate, L + 0.846 * W, T - 0.625 * H, 0.375 * H - s, s, 0,
                                   QStringLiteral("地質"));
    FontsModule::DrawFullWidthText(vinfo, rate, L + 0.192 * W, T - H / 3, H / 3 - s, s, 0, QStringLiteral("深度"));
    FontsModule::DrawFullWidthText(vinfo, rate, L + 0.192 * W, T - 0.833 * H, 0, s, TextHorizontal,
                                   QStringLiteral("（ｍ）"));

    // The depth scale; only a figure taller than its title band (k > 0) has one.
    // Its steps follow the rule of every scale: no closer than a device unit,
    // and only those the view shows are drawn.
    const ScaleSteps::Shown shown = ScaleSteps::Of(vinfo, rate);
    const double size = MeFont.Size;
    const double reach = std::isfinite(size) ? std::fabs(size) : 0.0;
    double h = 0;
    if (MePitch > 0 && depth >= 0.1 && k > 0) {
        // The automatic pitch stays local; MePitch keeps its stored value.
        const double p = AutoMePitch == -1 ? DrawDC::AutoScalePitch(k) : MePitch;
        // h is the depth one character height covers. With size 3 and k 5 it is 0.6, so beside a
        // deepest value of 20.3 the step at 20 is left out and the two numbers do not collide.
        h = size / k;
        // All numbers share the larger count of decimals, that of the pitch or of the deepest
        // value; -100 stands for no deepest value.
        const int16_t N = int16_t(std::max(DrawDC::DecimalPlaces(p), deepest != -100 ? DrawDC::DecimalPlaces(deepest) : 0.0));
        if (p > 0 && ScaleSteps::Drawable(k * p, y0 - B, shown)) {
            // Ticks and numbers go through the same walk, so a step left out loses both. It starts
            // one pitch down, so depth 0 has no number, and stops half a character above the
            // bottom edge.
            auto walk = [&](const std::function<void(double d, double y)>& at) {
                double y = y0 - k * p;
                double d = p;
                for (int guard = 0; y > B + size / 2 && guard < ScaleSteps::MaxSteps; ++guard) {
                    if (std::fabs(deepest - d) > h && ScaleSteps::Shows(shown, y, reach))
                        at(d, y);
                    y -= k * p;
                    d += p;
                }
            };
            auto number = [&](double d, double y) {
                const QString t = TypeModule::FormatNumberOrBlank(d, MissingValue, 0, 0, N);
                // A half-width character is taken as size / 2 wide, so this centre puts the right
                // end of every number 0.5 left of the tick, however many digits it has.
                FontsModule::DrawHalfWidthText(vinfo, rate, xt - t.size() * size / 4 - 0.5, y, 0, size, TextHorizontal, t);
            };
            walk([&](double, double y) { DrawDC::DrawLine(vinfo, 0, rate, xt, y, xs1, y); });
            FontsModule::SelectTextFont(vinfo, MeFont.name, size, MeFont.Color, rate);
            walk(number);
            const double ys = y0 - k * deepest;
            // The deepest value is drawn only if its number clears both ends of the scale by half
            // a character. A deepest of -100 fails the first test.
            if (k * deepest > size / 2 && ys - B > size / 2) {
                DrawDC::DrawLine(vinfo, 0, rate, xt, ys, xs1, ys);
                number(deepest, ys);
            }
            if (isL5mLine == -1) {
                const DrawDC::Pen before =
                    DrawDC::SelectPen(vinfo, DrawDC::CreateSolidPen(vinfo, iLThick5mLine, iLColor5mLine));
                const double xr = ginfo.WidthLegend() > 0 ? R - ginfo.WidthLegend() : R;
                // The small allowance lets a step that falls on the drawn depth survive rounding,
                // while B + 0.01 keeps a grid line off the bottom edge.
                const double bound = std::max(y0 - k * depth - 1E-8, B + 0.01);
                double y = y0;
                for (int guard = 0; y > bound && guard < ScaleSteps::MaxSteps; ++guard, y -= k * p) {
                    if (ScaleSteps::Shows(shown, y, 0))
                        DrawDC::DrawLine(vinfo, iLStyle5mLine, rate, L + W, y, xr, y);
                }
                DrawDC::DeletePen(vinfo, DrawDC::SelectPen(vinfo, before));
            }
        }
    }
    // The result is stored in the member, so a later save writes it. An automatic sub pitch is a
    // fifth of MePitch, 5 giving 1; a manual one below 0.1 becomes 0, which turns the small ticks
    // off.
    if (AutoMeSubPitch == -1)
        MeSubPitch = MePitch / 5;
    else if (MeSubPitch < 0.1)
        MeSubPitch = 0;
    const bool minorDepth = traits_.MinorTicksAboveLeastDepth ? depth > 0.1 : depth >= 0.1;
    if (MeSubPitch > 0 && minorDepth && k > 0 && ScaleSteps::Drawable(k * MeSubPitch, y0 - B, shown)) {
        const double q = MeSubPitch;
        double y = y0 - k * q;
        double d = q;
        for (int guard = 0; y > B + size / 2 && guard < ScaleSteps::MaxSteps; ++guard) {
            // Small ticks carry no number, so half a character height of distance from the deepest
            // value is enough.
            if (std::fabs(deepest - d) > h / 2 && ScaleSteps::Shows(shown, y, 0))
                DrawDC::DrawLine(vinfo, 0, rate, xs1 - 1, y, xs1, y);
            y -= k * q;
            d += q;
        }
    }
    DrawDC::DeletePen(vinfo, DrawDC::SelectPen(vinfo, entry));
}

void CDepthProfileFigure::DrawDepthLines(CViewInfo& vinfo, CGraphInfo& ginfo, double rate, double start, double end,
                                 double k)
{
    if (ginfo.DateStart == ginfo.DateEnd)
        return;
    const double y0 = Top() - SiHeight;
    const DrawDC::Pen oldPen = DrawDC::SelectPen(vinfo, DrawDC::CreateSolidPen(vinfo, 1, Color()));
    std::vector<double> drawn;
    for (int32_t i = 1; i <= ginfo.LstDepth.count(); ++i) {
        const double d = ginfo.LstDepth.Item(i);
        // Depths at or below the drawn depth get neither line nor label.
        if (!(d < DrawDepth))
            continue;
        drawn.push_back(d);
        DrawDC::DrawClippedLine(vinfo, int16_t(Style()), rate, start, y0 - k * d, end, y0 - k * d);
    }
    FontsModule::SelectTextFont(vinfo, MeFont.name, MeFont.Size, MeFont.Color, rate);
    // Labels follow in a second pass, so that no later depth line is drawn across them.
    for (double d : drawn) {
        const QString text = QString::number(d) + QStringLiteral("ｍ");
        const double size = MeFont.Size;
        // The centre leaves half a character between the label and the right end, and raising it
        // by size / 2 sets the text on its line.
        FontsModule::DrawFullWidthText(vinfo, rate, end - (text.size() + 1) / 2.0 * size, y0 - k * d + size / 2, 0,
                                       size, 1, text);
    }
    DrawDC::DeletePen(vinfo, DrawDC::SelectPen(vinfo, oldPen));
}
