#pragma once

#include "analysis/regression/ARWRunContext.h"
#include "analysis/regression/CDataARW.h"
#include "document/timechart/CTimeChartFigure.h"
#include "document/timechart/TimeChartSeries.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

// The regression figure of a graph sheet: against the sheet's dates, the
// measured values of a regression's target instrument and what the fitted
// formula predicts from the base series, with the base setting, the
// coefficient and the formula above them. The figure owns its regression
// (ARWSystemData) and runs it again on every drawing.
//
// Four curve slots carry the line settings: 0 the measured curve, 1 the scale
// lines, 2 the analysed curve, 3 the month separator lines. LSize is one mark
// size for every slot.
class CFigCorrelation final : public CTimeChartFigure {
public:
    static constexpr int16_t TypeCode = 22;
    static constexpr int16_t LastSlot = 3;
    static constexpr int16_t MeasuredSlot = 0;
    static constexpr int16_t ScaleLineSlot = 1;
    static constexpr int16_t AnalysedSlot = 2;
    static constexpr int16_t MonthLineSlot = 3;

    CFigCorrelation();
    ~CFigCorrelation() override;

    // Kept in the record and copied; nothing in this figure acts on it.
    int16_t IsSharedByT = 0;
    // Scale lines at the main ticks (slot 1) and month separator lines (slot 3).
    bool DrawMemoriLine = false;
    bool DrawMonthLine = false;
    CDataARW ARWSystemData;

    // The curve slots 0 to 3; another index throws std::out_of_range.
    bool LDraw(int16_t slot) const;
    void SetLDraw(int16_t slot, bool value);
    // Line pattern 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot.
    int16_t LStyle(int16_t slot) const;
    void SetLStyle(int16_t slot, int16_t value);
    // Pen thickness code 0 thin, 3 medium, 5 thick.
    int16_t LThick(int16_t slot) const;
    void SetLThick(int16_t slot, int16_t value);
    int16_t lColor(int16_t slot) const;
    void SetlColor(int16_t slot, int16_t value);
    // Mark kind; only the measured and analysed curves draw marks.
    int16_t LMark(int16_t slot) const;
    void SetLMark(int16_t slot, int16_t value);

    // The regression's target instrument in its kind's table (loaded on first
    // use); -1 for none, for a kind outside 1 to 9, or an unreadable file.
    // Snow depth, snow melt and temperature are looked up among the gauges of
    // their own weather kind, the same gauge the regression run samples.
    int32_t FindTargetGauge() const;

    int16_t FigType() const override { return TypeCode; }
    void FileLoad(BinaryReader& fn, int16_t Mode, int16_t FVersion, const QString& LoadVersion) override;
    void FileSave(BinaryWriter& fn, int16_t Mode, const QString& SaveVersion) const override;
    // A new figure with the same content, its own regression, fonts and
    // partner, and an empty drawing cache.
    std::unique_ptr<CFigure> Copy() const override;
    void Draw(CViewInfo& vinfo, CGraphInfo& ginfo, double rate) override;
    bool ShowProperty() override;
    // The analysis period; a period of one instant is widened by one step
    // (a day, or an hour for an hourly regression). NoDate in both when the
    // regression has no analysis start.
    void GetDataTerm(double& StartDate, double& EndDate) const override;

    // Whether a file of `SaveVersion` can hold the regression: files before
    // the later sampling rules hold only daily regressions of rain, water
    // level, tiltmeter and extensometer in the pairs those versions offered.
    static bool VersionHoldsRegression(const CDataARW& regression, const QString& SaveVersion);

    // Runs the figure's regression into LastRun(); true when it succeeded
    // (the failure text is then in ARWSystemData.CorrelationErrorText()).
    bool RunRegression();
    // The work arrays of the last RunRegression.
    const ARWRunContext& LastRun() const { return run_; }
    // A daily reading sits in the middle of its day: 0.5 for a daily
    // regression, 0 for an hourly one.
    double GetHalfDayOffset() const;

    // The curves of one pass, after a successful run: the measured readings
    // of the target (analysed false) or what the fitted formula gives
    // (analysed true, with the two text lines of base setting and formula).
    // `plot` is the pass's time band, scale and visible band; `recording`
    // the open screen recording of a pass that records, else nullptr.
    void DrawCurve(bool analysed, CViewInfo& vinfo, const CGraphInfo& ginfo, double rate, const TimeChartPlot& plot,
                   CDrawCache* recording);

    // The drawing pass
    //
    // The value range of the target kind over the values the curves draw (the
    // measured readings and the analysed values of the last run), clamped to
    // the scale's limits, and the automatic scale from it; the range a kept
    // recording holds when this pass may replay. Water levels are drawn
    // downward, so their range is that of the negated levels and includes 0.
    void CalcMemoriWater(double& max, double& min);
    void CalcMemoriTilt(double& max, double& min);
    void CalcMemoriExpand(double& max, double& min);
    void CalcMemoriOther(double& max, double& min);
    // The room a recording reserves: 10, and 3 per target reading and 10 more
    // for each of the measured and analysed curves drawn.
    int32_t GetCacheDataNum() const;
    // The target instrument's change counter; 0 when it is not found.
    int32_t GetCacheNo() const override;

private:
    // What a recording of the curves is drawn from besides the target's
    // readings: box, sheet frame and period, scale, the curves' looks and
    // fonts, every setting of the regression, and the change counters and
    // reading adjustments of both instruments.
    std::vector<double> DrawnFrom(const CGraphInfo& ginfo) const;
    // Frame, title and unit, the value axis when the run gave a formula, the
    // scale lines and the month lines.
    void DrawFrame(CViewInfo& vinfo, const CGraphInfo& ginfo, double rate);
    // The measured and analysed rows of the legend from x.
    void DrawLegend(CViewInfo& vinfo, double rate, double x);
    // The range over the curves' points of the target kind, kept with the
    // recording, clamped to `limit`, then the automatic scale from it.
    void ScaleFromRange(double& max, double& min, double limit);
    // Widens max and min over the analysed curve's points, when the run gave
    // a formula and that curve is drawn.
    void WidenByAnalysed(double& max, double& min) const;

    struct CurveSlot {
        bool draw = true;
        int16_t style = 0;
        int16_t thick = 0;
        int16_t colour = 0;
        int16_t mark = 0;

        bool operator==(const CurveSlot&) const = default;
    };

    static size_t SlotIndex(int16_t slot);
    // The pens, mark and mark size of curve slot `slot`, for its curve and
    // its legend row alike.
    TimeChartLineStyle SlotStyle(int16_t slot) const;
    // The measured curve's name, for its end label and its legend row alike:
    // the target's, a tiltmeter's with the component drawn (N-S for a value
    // outside the three, as the run takes it).
    QString MeasuredName() const;
    // Everything this class adds to the chart, for Copy and the read aside.
    void CopyOwnInto(CFigCorrelation& to) const;
    // The regression record of the figure: the figure's own regression, or a
    // default one where the file's version cannot hold it; in a template only
    // the two kinds of it.
    void WriteRegression(BinaryWriter& fn, int16_t Mode, const QString& SaveVersion) const;

    // The curve drawers: the measured readings of each target family
    // (curve slot 0) and the analysed values of the last run (slot 2), each
    // drawn through DrawSlotCurve.
    void DrawMeasuredWater(CViewInfo& vinfo, const CGraphInfo& ginfo, double rate, const TimeChartPlot& plot,
                           CDrawCache* recording);
    void DrawMeasuredTilt(CViewInfo& vinfo, const CGraphInfo& ginfo, double rate, const TimeChartPlot& plot,
                          CDrawCache* recording);
    void DrawMeasuredExpand(CViewInfo& vinfo, const CGraphInfo& ginfo, double rate, const TimeChartPlot& plot,
                            CDrawCache* recording);
    void DrawMeasuredOther(CViewInfo& vinfo, const CGraphInfo& ginfo, double rate, const TimeChartPlot& plot,
                           CDrawCache* recording);
    void DrawAnalysedWater(CViewInfo& vinfo, const CGraphInfo& ginfo, double rate, const TimeChartPlot& plot,
                           CDrawCache* recording);
    void DrawAnalysedTiltExpand(CViewInfo& vinfo, const CGraphInfo& ginfo, double rate, const TimeChartPlot& plot,
                                CDrawCache* recording);
    void DrawAnalysedOther(CViewInfo& vinfo, const CGraphInfo& ginfo, double rate, const TimeChartPlot& plot,
                           CDrawCache* recording);
    // The measured curve for the target found, its end label MeasuredName().
    void DrawMeasuredCurve(CViewInfo& vinfo, const CGraphInfo& ginfo, double rate, const TimeChartPlot& plot,
                           CDrawCache* recording);
    // The analysed curve of `line` with the base-setting and formula lines
    // above it and its end label "解析値".
    void DrawAnalysedCurve(CViewInfo& vinfo, const CGraphInfo& ginfo, double rate, const TimeChartPlot& plot,
                           CDrawCache* recording, TimeChartLine line);
    // One curve in the pens, mark and end label of curve slot `slot`, placed
    // with the half-day offset, its end label only without a legend column.
    void DrawSlotCurve(CViewInfo& vinfo, const CGraphInfo& ginfo, double rate, const TimeChartPlot& plot,
                       CDrawCache* recording, int16_t slot, TimeChartLine& line,
                       const std::function<void()>& afterLines = {}) const;
    // The two text lines of the analysed curve: base setting and coefficient,
    // then formula and explanation.
    void DrawResultTexts(CViewInfo& vinfo, double rate, const TimeChartPlot& plot, CDrawCache* recording) const;

    // The two curves' points of one drawing pass, each built once when the
    // range or its drawer first needs it.
    struct PassCurves {
        std::optional<TimeChartLine> measured;
        std::optional<TimeChartLine> analysed;
    };
    // The measured curve's points of the target kind for the target found.
    TimeChartLine BuildMeasured(int32_t gauge) const;
    // The points of `curves`, built into it on first use.
    const TimeChartLine& MeasuredOf(PassCurves& curves, int32_t gauge) const;
    const TimeChartLine& AnalysedOf(PassCurves& curves) const;
    // A drawer's own copy of its curve's points: taken from this pass's, or
    // built when the curve is drawn outside a pass.
    TimeChartLine TakeMeasured(int32_t gauge);
    TimeChartLine TakeAnalysed();

    std::array<CurveSlot, 4> slots_{};
    ARWRunContext run_;
    // Set while Draw runs, so that the range and the drawers share the points.
    PassCurves* pass_ = nullptr;
};
