/*
 * Draws the figure's two curves, the measured readings and the analysed values. DrawCurve picks a
 * drawer by the target's kind; the measured drawers end in DrawMeasuredCurve, the analysed ones in
 * DrawAnalysedCurve, and both of those hand their line to DrawSlotCurve. The points are taken out
 * of the pass that Draw() set up, so the regression and the value range have to come first. The
 * analysed curve also carries two lines of text with the settings and the result.
 */
#include "analysis/regression/figure/CFigCorrelation.h"

#include "analysis/regression/figure/detail/CorrelationCurvePoints.h"
#include "document/CDrawCache.h"
#include "document/CGraphInfo.h"
#include "drawing/CViewInfo.h"
#include "drawing/FontsModule.h"
#include "drawing/SaveDXFModule.h"
#include "files/FileModule.h"

namespace {

// The analysed curve's text lines stand 10 mm inside the band, the first
// 4 mm below the frame top, in three quarters of the legend font.
constexpr double ResultTextInset = 10.0;
constexpr double ResultTextDrop = 4.0;
constexpr double ResultTextScale = 0.75;
// A tiltmeter's or extensometer's analysed end label keeps clear of the
// measured curve by this many characters.
constexpr double ChangeLabelClearance = 1.2;

} // namespace

// `recording` may be null; the curve is then drawn without being recorded. The join scope lasts
// until the function returns, so it spans the whole of one curve and ends before the next begins.
void CFigCorrelation::DrawCurve(bool analysed, CViewInfo& vinfo, const CGraphInfo& ginfo, double rate,
                                const TimeChartPlot& plot, CDrawCache* recording)
{
    if (!plot.CanPlace())
        return;
    // The segments of one curve join into polylines on a CAD target.
    CadJoinScope join;
    const int16_t kind = ARWSystemData.MaxIndexCheck;
    if (analysed) {
        // Tiltmeter and extensometer share a drawer because only their end label is shifted to
        // keep clear of the measured curve.
        switch (kind) {
        case WaterLevelKind: DrawAnalysedWater(vinfo, ginfo, rate, plot, recording); break;
        case GroundTiltKind:
        case GroundExpandKind: DrawAnalysedTiltExpand(vinfo, ginfo, rate, plot, recording); break;
        default: DrawAnalysedOther(vinfo, ginfo, rate, plot, recording); break;
        }
        return;
    }
    // The four measured drawers all forward to DrawMeasuredCurve; what differs by kind, such as
    // sign, base reading and component, is settled in BuildMeasured.
    switch (kind) {
    case WaterLevelKind: DrawMeasuredWater(vinfo, ginfo, rate, plot, recording); break;
    case GroundTiltKind: DrawMeasuredTilt(vinfo, ginfo, rate, plot, recording); break;
    case GroundExpandKind: DrawMeasuredExpand(vinfo, ginfo, rate, plot, recording); break;
    default: DrawMeasuredOther(vinfo, ginfo, rate, plot, recording); break;
    }
}

// Style, thickness, colour and mark belong to the slot, while the mark size LSize is one value for
// the whole figure. The braces fill the result by position, so their order must follow the
// struct's fields.
TimeChartLineStyle CFigCorrelation::SlotStyle(int16_t slot) const
{
    const CurveSlot& s = slots_[SlotIndex(slot)];
    return {s.style, s.thick, s.colour, s.mark, LSize};
}

// Only a tiltmeter's name tells which component is drawn: 0 is the composite, 2 is E-W and any
// other value reads as N-S. MeasuredTilt splits the values the same way, so name and points agree
// even for an unexpected number.
QString CFigCorrelation::MeasuredName() const
{
    QString name = FileModule::RefItemName(ARWSystemData.AnalyzeSampling);
    if (ARWSystemData.MaxIndexCheck != GroundTiltKind)
        return name;
    switch (ARWSystemData.TiltAnaTarget) {
    case 0: return name + QStringLiteral("・合成");
    case 2: return name + QStringLiteral("・E-W");
    default: return name + QStringLiteral("・N-S");
    }
}

// The common end of both curves. It changes the caller's `line` by setting its offset and label
// switch, so the label text must be in place before the call. The measured curve passes no
// `afterLines`.
void CFigCorrelation::DrawSlotCurve(CViewInfo& vinfo, const CGraphInfo& ginfo, double rate, const TimeChartPlot& plot,
                                    CDrawCache* recording, int16_t slot, TimeChartLine& line,
                                    const std::function<void()>& afterLines) const
{
    line.offset = GetHalfDayOffset();
    // With a legend column the legend names the curve.
    line.drawLabel = ginfo.WidthLegend() == 0.0;
    TimeChartSeries::DrawLine(vinfo, rate, plot, SlotStyle(slot), line, LineKessokuType, DeFont, recording,
                              afterLines);
}

void CFigCorrelation::DrawMeasuredCurve(CViewInfo& vinfo, const CGraphInfo& ginfo, double rate,
                                        const TimeChartPlot& plot, CDrawCache* recording)
{
    const int32_t index = FindTargetGauge();
    if (index < 0)
        return;
    // This moves the points out of the pass, so the range must already have been taken from them;
    // asking again would build them anew.
    TimeChartLine line = TakeMeasured(index);
    line.label = MeasuredName();
    DrawSlotCurve(vinfo, ginfo, rate, plot, recording, MeasuredSlot, line);
}

void CFigCorrelation::DrawMeasuredWater(CViewInfo& vinfo, const CGraphInfo& ginfo, double rate,
                                        const TimeChartPlot& plot, CDrawCache* recording)
{
    DrawMeasuredCurve(vinfo, ginfo, rate, plot, recording);
}

void CFigCorrelation::DrawMeasuredTilt(CViewInfo& vinfo, const CGraphInfo& ginfo, double rate,
                                       const TimeChartPlot& plot, CDrawCache* recording)
{
    DrawMeasuredCurve(vinfo, ginfo, rate, plot, recording);
}

void CFigCorrelation::DrawMeasuredExpand(CViewInfo& vinfo, const CGraphInfo& ginfo, double rate,
                                         const TimeChartPlot& plot, CDrawCache* recording)
{
    DrawMeasuredCurve(vinfo, ginfo, rate, plot, recording);
}

void CFigCorrelation::DrawMeasuredOther(CViewInfo& vinfo, const CGraphInfo& ginfo, double rate,
                                        const TimeChartPlot& plot, CDrawCache* recording)
{
    DrawMeasuredCurve(vinfo, ginfo, rate, plot, recording);
}

// No sign is applied here: the analysed points of a water level already come negated, as the
// measured ones do, so both run downward.
void CFigCorrelation::DrawAnalysedWater(CViewInfo& vinfo, const CGraphInfo& ginfo, double rate,
                                        const TimeChartPlot& plot, CDrawCache* recording)
{
    DrawAnalysedCurve(vinfo, ginfo, rate, plot, recording, TakeAnalysed());
}

void CFigCorrelation::DrawAnalysedTiltExpand(CViewInfo& vinfo, const CGraphInfo& ginfo, double rate,
                                             const TimeChartPlot& plot, CDrawCache* recording)
{
    TimeChartLine line = TakeAnalysed();
    // Beside the curve's end the label keeps to the side away from where
    // the measured changes end up.
    const double clearance = ChangeLabelClearance * DeFont.Size;
    // With a font size of 3 the clearance is 3.6. Measured changes summing to 12 against a last
    // analysed value of 10 give -3.6; a sum of 10 or less gives +3.6, since the comparison is
    // strict. A run without values compares 0 with 0 and also shifts by +3.6.
    line.labelShiftWhenFits =
        CorrelationCurvePoints::MeasuredSumExceedsLastAnalysed(ARWSystemData, run_) ? -clearance : clearance;
    DrawAnalysedCurve(vinfo, ginfo, rate, plot, recording, std::move(line));
}

void CFigCorrelation::DrawAnalysedOther(CViewInfo& vinfo, const CGraphInfo& ginfo, double rate,
                                        const TimeChartPlot& plot, CDrawCache* recording)
{
    DrawAnalysedCurve(vinfo, ginfo, rate, plot, recording, TakeAnalysed());
}

void CFigCorrelation::DrawAnalysedCurve(CViewInfo& vinfo, const CGraphInfo& ginfo, double rate,
                                        const TimeChartPlot& plot, CDrawCache* recording, TimeChartLine line)
{
    // Without its target nothing is drawn, not even the text lines.
    if (FindTargetGauge() < 0)
        return;
    line.label = QStringLiteral("解析値");
    // On a CAD target the texts come between the curve's lines and its marks.
    DrawSlotCurve(vinfo, ginfo, rate, plot, recording, AnalysedSlot, line,
                  [&] { DrawResultTexts(vinfo, rate, plot, recording); });
}

// Writes the base setting on the first line and the formula with its explanation on the second,
// both read from the regression's current results.
void CFigCorrelation::DrawResultTexts(CViewInfo& vinfo, double rate, const TimeChartPlot& plot,
                                      CDrawCache* recording) const
{
    QString base;
    ARWSystemData.ShowCalcBaseSettingCorrelation(base);
    QString formula;
    QString explanation;
    ARWSystemData.ShowCalcResultCorrelationNew(formula, explanation, QString());
    // The joining space is there even when both parts are empty, which is why the loop tests the
    // trimmed text.
    const QString lines[2] = {base, formula + u' ' + explanation};

    const double h = ResultTextScale * DeFont.Size;
    const int16_t colour = lColor(AnalysedSlot);
    FontsModule::SelectTextFont(vinfo, DeFont.name, h, colour, rate);
    for (int i = 0; i < 2; ++i) {
        const QString& text = lines[i];
        // An empty line is left out; the other keeps its place.
        if (text.trimmed().isEmpty())
            continue;
        // Each UTF-16 unit counts as one character of width h. With a font size of 4, h is 3, and
        // ten characters give cx = xl + 10 + 16.5. The first line stands at top - 4 and the
        // second, h + 1 lower, at top - 8.
        const double cx = plot.xl + ResultTextInset + h * (text.size() + 1) / 2.0;
        const double cy = plot.top - ResultTextDrop - i * (h + 1.0);
        FontsModule::DrawFullWidthText(vinfo, rate, cx, cy, 0.0, h, 1, text);
        // The recording gets the position, colour and reduced height just used for drawing; h is
        // passed beside DeFont because the font's own size is larger.
        if (recording)
            recording->CacheTextDC(1, cx, cy, text, colour, DeFont, h);
    }
}
