// The furniture of the inclinometer figure: frame, title column with the soil
// column and depth scale, legend rows and the title with its scale bar.

#include "instruments/inclinometer/figure/CFigInclino.h"

#include "common/TypeModule.h"
#include "common/Values.h"
#include "document/CGraphInfo.h"
#include "document/DrawDCAxes.h"
#include "document/ScaleSteps.h"
#include "drawing/CViewInfo.h"
#include "drawing/DrawDC.h"
#include "drawing/DrawDefine.h"
#include "drawing/FontsModule.h"
#include "drawing/SaveDXFModule.h"
#include "instruments/inclinometer/store/InclinoModule.h"

#include <QDateTime>

#include <cmath>
#include <functional>

namespace {

constexpr int16_t Horizontal = 1;

} // namespace

// Dates count days from 30 December 1899 with the time as the fraction: 1.5 is 31 December 1899,
// 12:00. Rounding to whole milliseconds keeps a time from slipping to the second before, and UTC
// keeps daylight saving out. NoDate, non-finite and very large values give an empty text, which
// also keeps the product within 64 bits.
QString CFigInclino::FormatSurveyDate(double date, const QString& pattern)
{
    if (date == NoDate || !std::isfinite(date) || std::fabs(date) > 3.0E6)
        return {};
    return QDateTime(QDate(1899, 12, 30), QTime(0, 0), Qt::UTC).addMSecs(qint64(std::llround(date * 86400000.0))).toString(pattern);
}

// Draws from the back to the front: frame lines, soil fills, soil names, column lines and heads,
// then the depth scale. Depth d lies at y0 - k * d, with y0 the lower edge of the title band and y
// growing upwards. A deepest of -100 means that no row was found.
void CFigInclino::DrawFrame(CViewInfo& vinfo, CGraphInfo& ginfo, double rate, double start, double k, double deepest)
{
    const double L = Left(), R = Right(), T = Top(), B = Bottom();
    const double W = ginfo.WidthTitle();
    const double H = SiHeight;
    const double y0 = T - H;
    // The title column is split by fractions of its width: with W = 100 the soil pattern runs from
    // 38.5 to 69.2, the soil name follows to its right, and the long depth ticks start at 36.5.
    const double xs1 = L + 0.385 * W, xs2 = L + 0.692 * W, xt = xs1 - 2;
    // Without a gauge the frame stands for a depth range of 0.
    const double depth = k > 0 ? DrawDepth : 0;
    const int16_t style = int16_t(Style());
    // The pen found on entry is kept until the end. Every later change deletes the pen it
    // replaces, which is then one made here, so each exit path must select the entry pen again.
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
    // Depth is scaled linearly between y0 and the bottom edge and stops there. With y0 = 180, B =
    // 20 and a range of 40, depth 10 lies at 140, while depth 50 is held at 20.
    auto soilY = [&](double d) { return y0 + (B - y0) * std::min(depth > 0 ? d / depth : 0.0, 1.0); };
    DrawDC::DeletePen(vinfo, DrawDC::SelectPen(vinfo, DrawDC::CreateSolidPen(vinfo, 0, 0)));
    for (int16_t i = 0; i <= n; ++i) {
        const double yU = soilY(HistogramData.UpperDepth(i));
        const double yL = soilY(HistogramData.LowerDepth(i));
        // The path must be set before the fill, which does not get it as an argument. Layers
        // without a pattern file are drawn by the histogram's own line patterns.
        SoilPatternPath = CHistogramFigure::GetHistogramInfo(HistogramData.soilId(i), 1);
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
        // A layer wholly below the shown range has both edges held at the bottom, so its height is
        // 0 and its name is left out.
        if (name.isEmpty() || !(yU - yL > 0))
            continue;
        const double s = soilFont.Size;
        const qsizetype c = name.size();
        double gap = 0;
        // Letters are spread over the room but never by more than 0.7 of their size. For two
        // letters of size 3 with Direction 0, a layer 10 high leaves 7 / 2 - 3 = 0.5, and one 20
        // high would give 5.5 and is cut to 2.1. A single letter needs no gap, and skipping it
        // avoids dividing by c - 1 = 0.
        if (c > 1) {
            const double room = soilFont.Direction != 0 ? 0.28 * W - s : std::fabs(yU - yL) - s;
            gap = std::min(room / double(soilFont.Direction != 0 ? c - 1 : c) - s, 0.7 * s);
        }
        FontsModule::DrawFullWidthText(vinfo, rate, L + 0.846 * W, (yU + yL) / 2, gap, s, soilFont.Direction, name);
    }
    DrawDC::DeletePen(vinfo, DrawDC::SelectPen(vinfo, DrawDC::CreateSolidPen(vinfo, Thick(), Color())));
    for (int16_t i = 0; i <= n; ++i) {
        const double yL = soilY(HistogramData.LowerDepth(i));
        // Layers that reach or pass the bottom edge get no line of their own.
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
    FontsModule::DrawFullWidthText(vinfo, rate, L + 0.692 * W, T - H / 8, 0.205 * W - s, s, Horizontal,
                                   QStringLiteral("柱状図"));
    FontsModule::DrawFullWidthText(vinfo, rate, L + 0.538 * W, T - 0.625 * H, 0.375 * H - s, s, 0,
                                   QStringLiteral("記号"));
    FontsModule::DrawFullWidthText(vinfo, rate, L + 0.846 * W, T - 0.625 * H, 0.375 * H - s, s, 0,
                                   QStringLiteral("地質"));
    FontsModule::DrawFullWidthText(vinfo, rate, L + 0.192 * W, T - H / 3, H / 3 - s, s, 0, QStringLiteral("深度"));
    FontsModule::DrawFullWidthText(vinfo, rate, L + 0.192 * W, T - 0.833 * H, 0, s, Horizontal,
                                   QStringLiteral("（ｍ）"));

    // The depth scale; only a figure taller than its title band (k > 0) has one.
    // Its steps follow the rule of every scale: no closer than a device unit,
    // and only those the view shows are drawn.
    const ScaleSteps::Shown shown = ScaleSteps::Of(vinfo, rate);
    const double size = MeFont.Size;
    const double reach = std::isfinite(size) ? std::fabs(size) : 0.0;
    double h = 0;
    // MePitch of 0 or less switches the scale off even when the pitch is chosen automatically.
    if (MePitch > 0 && depth >= 0.1 && k > 0) {
        const double p = AutoMePitch == -1 ? DrawDC::AutoScalePitch(k) : MePitch;
        // The height of a number expressed as depth: size 2.5 at k = 5 covers 0.5. Regular steps
        // closer than this to the deepest row are skipped, so their numbers don't run into the one
        // written there.
        h = size / k;
        // All numbers share one count of decimals, enough for both the pitch and the deepest row.
        const int16_t N = int16_t(std::max(DrawDC::DecimalPlaces(p), deepest != -100 ? DrawDC::DecimalPlaces(deepest) : 0.0));
        if (p > 0 && ScaleSteps::Drawable(k * p, y0 - B, shown)) {
            // Visits the regular steps from one pitch below the ground line, moving position and
            // depth together. It stops half a number's height above the bottom edge, and the step
            // limit ends it in any case. It runs once for ticks and once for numbers, so both skip
            // the same steps.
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
                // The text is placed by its centre, and a half-width letter is taken as size / 2
                // wide. Four letters of size 2 are 4 wide, so the centre lies 2.5 left of the tick
                // and the text ends 0.5 short of it.
                FontsModule::DrawHalfWidthText(vinfo, rate, xt - t.size() * size / 4 - 0.5, y, 0, size, Horizontal, t);
            };
            walk([&](double, double y) { DrawDC::DrawLine(vinfo, 0, rate, xt, y, xs1, y); });
            FontsModule::SelectTextFont(vinfo, MeFont.name, size, MeFont.Color, rate);
            walk(number);
            const double ys = y0 - k * deepest;
            // The deepest row gets its own tick and number if there is room to both ends. The
            // marker -100 makes k * deepest negative, so it fails here without a test of its own.
            if (k * deepest > size / 2 && ys - B > size / 2) {
                DrawDC::DrawLine(vinfo, 0, rate, xt, ys, xs1, ys);
                number(deepest, ys);
            }
            if (isL5mLine == -1) {
                const DrawDC::Pen before =
                    DrawDC::SelectPen(vinfo, DrawDC::CreateSolidPen(vinfo, iLThick5mLine, iLColor5mLine));
                const double xr = ginfo.WidthLegend() > 0 ? R - ginfo.WidthLegend() : R;
                // The lines are spaced by the scale pitch p, starting at depth 0. The 1E-8 lets a
                // line at exactly the full depth survive rounding, while B + 0.01 leaves out one
                // that would fall on the bottom edge.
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
    // The result is stored in the figure, not just used for this pass. An automatic sub-pitch is a
    // fifth of MePitch, so 5 gives 1; a manual one under 0.1 becomes 0, which turns the small
    // ticks off.
    if (AutoMeSubPitch == -1)
        MeSubPitch = MePitch / 5;
    else if (MeSubPitch < 0.1)
        MeSubPitch = 0;
    if (MeSubPitch > 0 && depth >= 0.1 && k > 0 && ScaleSteps::Drawable(k * MeSubPitch, y0 - B, shown)) {
        const double q = MeSubPitch;
        double y = y0 - k * q;
        double d = q;
        for (int guard = 0; y > B + size / 2 && guard < ScaleSteps::MaxSteps; ++guard) {
            // Small ticks carry no number, so half the distance is enough to keep clear of the
            // deepest row. h is still 0 if the main scale was not drawn.
            if (std::fabs(deepest - d) > h / 2 && ScaleSteps::Shows(shown, y, 0))
                DrawDC::DrawLine(vinfo, 0, rate, xs1 - 1, y, xs1, y);
            y -= k * q;
            d += q;
        }
    }
    DrawDC::DeletePen(vinfo, DrawDC::SelectPen(vinfo, entry));
}

// Writes the legend downwards from the middle of the title band: first the name with its X and Y
// samples, then a row per drawn survey. y carries the current row, so the order of the blocks
// fixes the layout.
void CFigInclino::DrawLegend(CViewInfo& vinfo, double rate, double start, double end, CGraphInfo& ginfo)
{
    const double yc = Top() - SiHeight / 2;
    const double s = KoFont.Size;
    // The old style, or a sheet without a legend column, puts the legend at the left end of the
    // profile area.
    const double x0 = BlnIsOldStyleLegend != 0 || ginfo.WidthLegend() <= 0 ? start : Width() - ginfo.WidthLegend() - 2;
    const double x1 = x0 + 5, x2 = x0 + 20;
    const bool cadFlag = vinfo.Mode() == CadViewMode;
    // These plain tools are selected so that the first sample has something of its own to delete.
    // Without them it would delete the caller's pen and brush, which are put back at the end.
    const DrawDC::Pen entryPen = DrawDC::SelectPen(vinfo, DrawDC::CreateSolidPen(vinfo, 0, 0));
    const DrawDC::Brush entryBrush = DrawDC::SelectBrush(vinfo, DrawDC::CreateBrush(vinfo, 0, false));
    auto sample = [&](int16_t pattern, int16_t thick, int16_t colour, int16_t mark, double y, bool marksAtEnds) {
        DrawDC::DeletePen(vinfo, DrawDC::SelectPen(vinfo, DrawDC::CreateSolidPen(vinfo, thick, colour)));
        DrawDC::DeleteBrush(vinfo, DrawDC::SelectBrush(vinfo, DrawDC::CreateBrush(vinfo, colour, mark > 4)));
        // Restarting the dash pattern makes equal line styles look equal in every row, whatever
        // was drawn before.
        DrawDC::SetDashPhase(pattern, 0);
        DrawDC::DrawClippedLine(vinfo, pattern, rate, x1, y, x2, y);
        if (marksAtEnds) {
            DrawDC::DrawMark(vinfo, mark, rate, x1, y, LSize, cadFlag);
            DrawDC::DrawMark(vinfo, mark, rate, x2, y, LSize, cadFlag);
        } else {
            DrawDC::DrawMark(vinfo, mark, rate, (x1 + x2) / 2, y, LSize, cadFlag);
        }
    };
    FontsModule::SelectTextFont(vinfo, KoFont.name, s, KoFont.Color, rate);
    double y = yc;
    if (DrawStyle == 2) {
        // The two rows lie half a letter plus 1 above and below the centre: 2.5 each way for size
        // 3. Survey rows then continue from the lower one.
        const double yx = yc + s / 2 + 1, yy = yc - s / 2 - 1;
        for (const auto& [suffix, row] : {std::pair{QStringLiteral("(X)"), yx}, std::pair{QStringLiteral("(Y)"), yy}}) {
            const QString text = KoName + suffix;
            FontsModule::SelectTextFont(vinfo, KoFont.name, s, KoFont.Color, rate);
            FontsModule::DrawFullWidthText(vinfo, rate, x2 + s * (text.size() + 1) / 2.0, row, 0, s, Horizontal, text);
            if (row == yx)
                sample(LStyleX, LThickX, LColorX, LMarkX, row, false);
            else
                sample(LStyleY, LThickY, LColorY, LMarkY, row, false);
        }
        y = yy;
    } else if (DrawStyle == 0 || DrawStyle == 1) {
        FontsModule::DrawFullWidthText(vinfo, rate, x1 + s * (KoName.size() + 3) / 2.0, yc, 0, s, Horizontal,
                                       KoName + (DrawStyle == 0 ? QStringLiteral("(X)") : QStringLiteral("(Y)")));
    } else if (DrawStyle == 3) {
        FontsModule::DrawFullWidthText(vinfo, rate, x0 + 10 + s * (KoName.size() + 4) / 2.0, yc, 0, s, Horizontal,
                                       KoName + QStringLiteral(" (XY) "));
    }
    if (DrawPattern == 2) {
        FontsModule::SelectTextFont(vinfo, KoFont.name, s, KoFont.Color, rate);
        const double yl = Top() - SiHeight + s * 0.5;
        // The signs stand on both sides of the middle of each axis: around 0.25 and 0.75 of the
        // width when X and Y lie side by side, otherwise around 0.5.
        const std::vector<std::pair<double, double>> at =
            DrawStyle == 2 ? std::vector<std::pair<double, double>>{{0.22, 0.28}, {0.72, 0.78}}
                           : std::vector<std::pair<double, double>>{{0.45, 0.55}};
        for (const auto& [minus, plus] : at) {
            FontsModule::DrawHalfWidthText(vinfo, rate, start + (end - start) * minus, yl, 0, s, Horizontal,
                                           QStringLiteral("(-)"));
            FontsModule::DrawHalfWidthText(vinfo, rate, start + (end - start) * plus, yl, 0, s, Horizontal,
                                           QStringLiteral("(+)"));
        }
    }
    const int32_t gauge = InclinoModule::FindInclinoGauge(fileName, false);
    const int16_t interval = gauge >= 0 ? InclinoModule::InclinoRecords[size_t(gauge)].InputInterval : int16_t(0);
    // Input intervals other than 1, 2 and 3 give an empty pattern, and the surveys then get no
    // second row for the time.
    const QString time = interval == 1 ? QStringLiteral("hh:00") : interval == 2 ? QStringLiteral("hh:mm")
                         : interval == 3 ? QStringLiteral("hh:mm:ss") : QString();
    for (const classlIndivStyle::Member& member : PCLsIndivStyleList.NewEnum()) {
        // Undrawn surveys are skipped before y moves, so they leave no blank row.
        if (!member || LstDateUndraw.SearchDate(member->PDAtDate) != 0)
            continue;
        y -= 5;
        int16_t thick = 0, pattern = 0;
        DrawDefine::LineStyleToPenParts(member->PINtLineStyle, thick, pattern);
        sample(pattern, thick, member->PINtLineColor, member->PINtMarkStyle, y, true);
        FontsModule::SelectTextFont(vinfo, KoFont.name, s, member->PINtLineColor, rate);
        const QString date = FormatSurveyDate(member->PDAtDate, QStringLiteral("yy/MM/dd"));
        // The text is placed by its centre: counting s per letter, the shift of (n + 1) / 2
        // letters makes it begin half a letter right of the sample line.
        FontsModule::DrawFullWidthText(vinfo, rate, x2 + s * (date.size() + 1) / 2.0, y, 0, s, Horizontal, date);
        if (!time.isEmpty()) {
            y -= 5;
            const QString t = FormatSurveyDate(member->PDAtDate, time);
            FontsModule::DrawFullWidthText(vinfo, rate, x2 + s * (t.size() + 1) / 2.0, y, 0, s, Horizontal, t);
        }
    }
    DrawDC::DeletePen(vinfo, DrawDC::SelectPen(vinfo, entryPen));
    DrawDC::DeleteBrush(vinfo, DrawDC::SelectBrush(vinfo, entryBrush));
}

// Gives the displacement that a bar of length BaseMoveRate stands for, rounded to one decimal: 10
// at a MoveRate of 3 is 3.33, written as 3.3. A MoveRate of 0 gives an empty text, and DrawTitle
// then leaves out the bar as well.
QString CFigInclino::ScaleBarText() const
{
    if (!(MoveRate != 0))
        return QString();
    return QString::number(std::nearbyint(BaseMoveRate * 10 / MoveRate) / 10) + QStringLiteral("ｍｍ");
}

void CFigInclino::DrawTitle(CViewInfo& vinfo, double rate, double start, double end)
{
    // A negative colour or the font name for "none" hides the scale bar together with the title.
    if (TiFont.Color < 0 || TiFont.name == QStringLiteral("なし"))
        return;
    const double xc = start + (end - start) / 2;
    const double yt = Top() - SiHeight / 2;
    const DrawDC::Pen entry = DrawDC::SelectPen(vinfo, DrawDC::CreateSolidPen(vinfo, 0, TiFont.Color));
    const double S = TiFont.Size;
    const double p = S / 5;
    double h = 0;
    if (!Title.isEmpty()) {
        FontsModule::SelectTextFont(vinfo, TiFont.name, S, TiFont.Color, rate);
        FontsModule::DrawFullWidthText(vinfo, rate, xc, yt, p, S, Horizontal, Title);
        // Half the title's width, with the gap counted per letter: four letters of size 5 with gap
        // 1 give 12. It stays 0 without a title, and the bar then moves up to the centre.
        h = (S + p) * Title.size() / 2;
        DrawDC::DrawClippedLine(vinfo, int16_t(Style()), rate, xc - h, yt - (S + p) / 2, xc + h, yt - (S + p) / 2);
    }
    const QString label = ScaleBarText();
    if (!label.isEmpty()) {
        // The bar starts about 5 right of the title, on a multiple of 5: a title ending at 101
        // gives 106, rounded to 105. The rounding leaves between 2.5 and 7.5 free.
        const double xa = std::nearbyint((xc + h + 5) / 5) * 5;
        FontsModule::SelectTextFont(vinfo, TiFont.name, 2, TiFont.Color, rate);
        FontsModule::DrawFullWidthText(vinfo, rate, xa + BaseMoveRate / 2, yt + 2, 0, 2, Horizontal, label);
        DrawDC::DrawDoubleArrow(vinfo, rate, xa, xa + BaseMoveRate, yt);
    }
    DrawDC::DeletePen(vinfo, DrawDC::SelectPen(vinfo, entry));
}
