// The legend of a depth-profile figure and its title with the scale arrow.

#include "document/depthprofile/CDepthProfileFigure.h"

#include "document/CGraphInfo.h"
#include "drawing/CViewInfo.h"
#include "drawing/DrawDC.h"
#include "drawing/DrawDefine.h"
#include "drawing/FontsModule.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

// Draws the figure's captions: the legend with its axis and survey samples, and the title with an
// arrow showing the scale of the values. DrawLegend works downwards from the middle of the title
// band, first the name of the quantity, then a row for each individually styled survey that is not
// hidden. DrawTitle centres the title between start and end and sets the arrow to its right,
// labelled by ScaleBarText, whose empty result leaves the arrow out. The samples use the same
// style fields as the profiles, so legend and drawing match. Pens and brushes taken over at entry
// are selected again at the end.
void CDepthProfileFigure::DrawLegend(CViewInfo& vinfo, double rate, double start, double end, CGraphInfo& ginfo,
                                     bool xSuffix, int16_t interval)
{
    const double yc = Top() - SiHeight / 2;
    const double s = KoFont.Size;
    // Measured from the figure's right edge: a figure that does not stand at
    // the sheet's left edge keeps its legend in the legend band all the same.
    const double x0 =
        BlnIsOldStyleLegend != 0 || ginfo.WidthLegend() <= 0 ? start : Right() - ginfo.WidthLegend() - 2;
    const double x1 = x0 + 5, x2 = x0 + 20;
    const bool cadFlag = vinfo.Mode() == CadViewMode;
    // Placeholders are selected first because sample deletes whatever pen and brush it replaces.
    // Without them its first call would delete the caller's own.
    const DrawDC::Pen entryPen = DrawDC::SelectPen(vinfo, DrawDC::CreateSolidPen(vinfo, 0, 0));
    const DrawDC::Brush entryBrush = DrawDC::SelectBrush(vinfo, DrawDC::CreateBrush(vinfo, 0, false));
    auto sample = [&](int16_t pattern, int16_t thick, int16_t colour, int16_t mark, double y, bool marksAtEnds) {
        DrawDC::DeletePen(vinfo, DrawDC::SelectPen(vinfo, DrawDC::CreateSolidPen(vinfo, thick, colour)));
        // Marks above 4 get the other kind of brush, the same split DrawProfileRun makes with mark
        // >= 5.
        DrawDC::DeleteBrush(vinfo, DrawDC::SelectBrush(vinfo, DrawDC::CreateBrush(vinfo, colour, mark > 4)));
        // Each sample starts its dash pattern afresh, so it does not depend on the line drawn
        // before it.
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
    const int16_t drawStyle = DirectionStyle();
    if (traits_.SingleDirection) {
        // Texts are placed by their centre, so half the text width is added to make the name start
        // at x1: four characters of size 3 are centred 6 to the right.
        FontsModule::DrawFullWidthText(vinfo, rate, x1 + s * double(KoName.size()) / 2, yc, 0, s, TextHorizontal,
                                       KoName);
    } else if (drawStyle == 2) {
        // The two rows stand 2 apart, measured between their characters, on either side of the
        // band's middle.
        const double yx = yc + s / 2 + 1, yy = yc - s / 2 - 1;
        for (const auto& [suffix, row] : {std::pair{QStringLiteral("(X)"), yx}, std::pair{QStringLiteral("(Y)"), yy}}) {
            const QString text = KoName + suffix;
            FontsModule::SelectTextFont(vinfo, KoFont.name, s, KoFont.Color, rate);
            FontsModule::DrawFullWidthText(vinfo, rate, x2 + s * (text.size() + 1) / 2.0, row, 0, s, TextHorizontal, text);
            // row is an unchanged copy of yx or yy, so comparing the doubles exactly is enough to
            // tell the X row from the Y row.
            if (row == yx)
                sample(LStyleX, LThickX, LColorX, LMarkX, row, false);
            else
                sample(LStyleY, LThickY, LColorY, LMarkY, row, false);
        }
        // The survey rows continue below the lower of the two axis rows.
        y = yy;
    } else if (drawStyle == 0 || drawStyle == 1) {
        FontsModule::DrawFullWidthText(vinfo, rate, x1 + s * (KoName.size() + 3) / 2.0, yc, 0, s, TextHorizontal,
                                       KoName + (drawStyle == 1 ? QStringLiteral("(Y)")
                                                 : xSuffix      ? QStringLiteral("(X)")
                                                                : QString()));
    } else if (drawStyle == 3) {
        FontsModule::DrawFullWidthText(vinfo, rate, x0 + 10 + s * (KoName.size() + 4) / 2.0, yc, 0, s, TextHorizontal,
                                       KoName + QString::fromUtf16(traits_.CompositeSuffix));
    }
    if (DrawPattern == 2) {
        FontsModule::SelectTextFont(vinfo, KoFont.name, s, KoFont.Color, rate);
        const double yl = Top() - SiHeight + s * 0.5;
        // The signs stand on either side of the baselines DrawProfileRun uses, at a quarter and
        // three quarters of the width for two directions and at half for one. These fractions must
        // follow any change there.
        const std::vector<std::pair<double, double>> at =
            drawStyle == 2 ? std::vector<std::pair<double, double>>{{0.22, 0.28}, {0.72, 0.78}}
                           : std::vector<std::pair<double, double>>{{0.45, 0.55}};
        for (const auto& [minus, plus] : at) {
            FontsModule::DrawHalfWidthText(vinfo, rate, start + (end - start) * minus, yl, 0, s, TextHorizontal,
                                           QStringLiteral("(-)"));
            FontsModule::DrawHalfWidthText(vinfo, rate, start + (end - start) * plus, yl, 0, s, TextHorizontal,
                                           QStringLiteral("(+)"));
        }
    }
    // Any other interval leaves the text empty, and the surveys then get no time row.
    const QString time = interval == 1 ? QStringLiteral("hh:00") : interval == 2 ? QStringLiteral("hh:mm")
                         : interval == 3 ? QStringLiteral("hh:mm:ss") : QString();
    for (const classlIndivStyle::Member& member : PCLsIndivStyleList.NewEnum()) {
        // Hidden surveys are skipped before y moves, so they leave no empty row behind.
        if (!member || LstDateUndraw.SearchDate(member->PDAtDate) != 0)
            continue;
        y -= 5;
        int16_t thick = 0, pattern = 0;
        DrawDefine::LineStyleToPenParts(member->PINtLineStyle, thick, pattern);
        sample(pattern, thick, member->PINtLineColor, member->PINtMarkStyle, y, true);
        FontsModule::SelectTextFont(vinfo, KoFont.name, s, member->PINtLineColor, rate);
        const QString date = FormatSurveyDate(member->PDAtDate, QStringLiteral("yy/MM/dd"));
        FontsModule::DrawFullWidthText(vinfo, rate, x2 + s * (date.size() + 1) / 2.0, y, 0, s, TextHorizontal, date);
        // With a time the survey takes two rows, 10 in all instead of 5.
        if (!time.isEmpty()) {
            y -= 5;
            const QString t = FormatSurveyDate(member->PDAtDate, time);
            FontsModule::DrawFullWidthText(vinfo, rate, x2 + s * (t.size() + 1) / 2.0, y, 0, s, TextHorizontal, t);
        }
    }
    DrawDC::DeletePen(vinfo, DrawDC::SelectPen(vinfo, entryPen));
    DrawDC::DeleteBrush(vinfo, DrawDC::SelectBrush(vinfo, entryBrush));
}

QString CDepthProfileFigure::ScaleBarText() const
{
    // A rate of 0 would divide by zero below; the empty text tells DrawTitle to draw no arrow.
    if (!(MoveRate != 0))
        return QString();
    // The arrow is BaseMoveRate long and a value of 1 takes MoveRate on the paper, so the quotient
    // is the value the arrow stands for, to one decimal. 10 / 3 gives 3.3. An exact half goes to
    // the even digit under the default rounding mode: 10 / 8 gives 1.2.
    return QString::number(std::nearbyint(BaseMoveRate * 10 / MoveRate) / 10) + QString::fromUtf16(traits_.ScaleUnit);
}

void CDepthProfileFigure::DrawTitle(CViewInfo& vinfo, double rate, double start, double end)
{
    // A negative colour or the font name for none suppresses the arrow along with the title. No
    // pen has been selected yet, so nothing needs restoring.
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
        FontsModule::DrawFullWidthText(vinfo, rate, xc, yt, p, S, TextHorizontal, Title);
        // Half the title's width, counting a gap for each character: ten characters of size 5 with
        // a gap of 1 give 30. It stays 0 without a title, and the arrow then starts near the
        // centre.
        h = (S + p) * Title.size() / 2;
        DrawDC::DrawClippedLine(vinfo, int16_t(Style()), rate, xc - h, yt - (S + p) / 2, xc + h, yt - (S + p) / 2);
    }
    const QString label = ScaleBarText();
    if (!label.isEmpty()) {
        // The start snaps to a multiple of 5: 138 becomes 140 and 137 becomes 135. Since 5 is
        // added first, at least 2.5 stays free beside the title.
        const double xa = std::nearbyint((xc + h + 5) / 5) * 5;
        FontsModule::SelectTextFont(vinfo, TiFont.name, 2, TiFont.Color, rate);
        // The label is centred over the arrow, but for a short arrow its centre keeps at least
        // ScaleLabelLeast from the arrow's start.
        FontsModule::DrawFullWidthText(vinfo, rate, xa + std::max(BaseMoveRate / 2, traits_.ScaleLabelLeast), yt + 2, 0, 2, TextHorizontal, label);
        DrawDC::DrawDoubleArrow(vinfo, rate, xa, xa + BaseMoveRate, yt);
    }
    DrawDC::DeletePen(vinfo, DrawDC::SelectPen(vinfo, entry));
}
