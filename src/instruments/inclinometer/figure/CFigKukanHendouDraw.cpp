/*
 * Draws one line per series from survey values computed by IntervalComposite, inside a frame and
 * scale shared with the other slot charts. Draw keeps a fixed order: it starts the pass, finds the
 * value range and settles DataYMax and DataYMin, and only then draws frame, series and legend,
 * since plotted heights depend on those limits. DrawSeries manages the pen, the brush and the
 * recording, while DrawOneSeries turns surveys into points and fills the recording alongside. The
 * range scan and the drawing both take their values from KukanValue, so the scale and the lines
 * agree on a survey's value.
 */
#include "instruments/inclinometer/figure/CFigKukanHendou.h"

#include "common/Values.h"
#include "document/CDrawCache.h"
#include "document/CGraphInfo.h"
#include "document/timechart/TimeChartFrame.h"
#include "document/timechart/TimeChartPlot.h"
#include "document/timechart/TimeChartScale.h"
#include "drawing/CViewInfo.h"
#include "drawing/DrawDC.h"
#include "drawing/FontsModule.h"
#include "drawing/SaveDXFModule.h"
#include "files/FileModule.h"
#include "instruments/inclinometer/calc/CalcDataLibrary.h"
#include "instruments/inclinometer/calc/IntervalComposite.h"
#include "instruments/inclinometer/store/InclinoModule.h"

#include <QPointF>

#include <algorithm>
#include <cmath>

namespace {

constexpr int16_t KukanCadViewKind = 50;
// Lies left of any plotted x, so it also works as a coordinate: while px is unset, the visibility
// test in DrawOneSeries depends on the new point at the left edge and passes at the right edge.
constexpr double KukanNoPoint = -1E+308;
constexpr double KukanRangeLimit = 99999.9;

// The inclinometers as the chart's slot loops reach them.
struct KukanInclinoStore {
    using Record = InclinoGaugeRecord;
    static int32_t Find(const QString& name)
    {
        // An index outside InclinoRecords becomes -1, so a caller has to test only for a negative
        // result before calling At, which does no check of its own.
        const int32_t index = InclinoModule::FindInclinoGauge(name, true);
        return index >= 0 && size_t(index) < InclinoModule::InclinoRecords.size() ? index : -1;
    }
    static const Record& At(int32_t index) { return InclinoModule::InclinoRecords[size_t(index)]; }
    static int64_t Revision(const Record& gauge) { return gauge.Revision; }
    static int64_t ReadingCount(const Record& gauge) { return gauge.SurveyCount; }
    static int16_t InputInterval(const Record& gauge) { return gauge.InputInterval; }
    static void DataTerm(int32_t index, double& first, double& last)
    {
        InclinoModule::GetInclinoDataTerm(index, first, last);
    }
    static QString Label(const TimeChartSlot& slot) { return FileModule::RefItemName(slot.data); }
};

// The half-size text under a name: 0.6 of its height cut down to a multiple
// of 0.5, plus 0.5.
double KukanRangeTextHeight(double h)
{
    // A height of 3 gives floor(4.6) / 2 = 2.0, and a height of 4 gives floor(5.8) / 2 = 2.5.
    return std::floor(1.2 * h + 1.0) / 2.0;
}


// One series' interval in the rows of its borehole.
struct KukanInterval {
    int16_t top = -1;
    int16_t bottom = -1;
    bool AllDepths() const { return bottom == CFigKukanHendou::DepthIndexAllDepths; }
    bool HoleBottom() const { return bottom == CFigKukanHendou::DepthIndexHoleBottom; }
    bool IsCode() const { return AllDepths() || HoleBottom(); }
};

// Whether survey j holds rows enough for the interval's positions; a series
// without both ends chosen has none.
bool KukanIsEligible(const InclinoGaugeRecord& record, int32_t j, const KukanInterval& interval)
{
    // The range codes 10000 and 10100 are not negative, so they pass this test and reach
    // IntervalFits as they are.
    if (interval.top < 0 || interval.bottom < 0 || j < 0 || size_t(j) >= record.Surveys.size())
        return false;
    return IntervalComposite::IntervalFits(record.Surveys[size_t(j)].RowCount, interval.top, interval.bottom);
}

// The depths of the interval's rows in the first survey; false when the rows
// are not there (the first survey lost rows since the series was set up).
bool KukanIntervalDepths(const InclinoGaugeRecord& record, const KukanInterval& interval, double& upper,
                         double& lower)
{
    upper = MissingValue;
    lower = MissingValue;
    if (record.Surveys.empty() || interval.top < 0 || interval.bottom < 0)
        return false;
    const InclinoSurvey& first = record.Surveys[0];
    const auto depthOf = [&first](int16_t row) {
        return row >= 0 && row < first.RowCount && size_t(row) < first.Depth.size() ? first.Depth[size_t(row)]
                                                                                      : MissingValue;
    };
    upper = depthOf(interval.top);
    if (upper == MissingValue)
        return false;
    // With a range code only the upper end has a row, so lower stays MissingValue and must not be
    // looked up by the caller.
    if (interval.IsCode())
        return true;
    lower = depthOf(interval.bottom);
    return lower != MissingValue;
}

// Whether survey j has rows at the interval's depths (the lower one only for a row).
bool KukanHasIntervalRows(int32_t gauge, int32_t j, const KukanInterval& interval, double upper, double lower)
{
    // The lookup goes by depth, so the row may have another number in survey j than in the first
    // survey. For a range code the test below stops before it reaches lower.
    if (InclinoModule::FindDepthRow(upper, gauge, j) < 0)
        return false;
    return interval.IsCode() || InclinoModule::FindDepthRow(lower, gauge, j) >= 0;
}

// Whether survey j has the tilts the plotted component needs at the upper depth.
bool KukanHasUpperReadings(int32_t gauge, int32_t j, double upper, int16_t graphStyle)
{
    double r0 = 0.0;
    double r180 = 0.0;
    const auto has = [&](int16_t axis) {
        // Only the presence of a tilt counts here; r0 and r180 merely receive what the call also
        // returns.
        return CalcDataLibrary::CalcInclinoTilt(gauge, j, upper, axis, r0, r180) != MissingValue;
    };
    if (graphStyle == 0)
        return has(0);
    if (graphStyle == 1)
        return has(1);
    return has(0) && has(1);
}

// The plotted value of survey j against the first survey: the interval's X,
// its Y or their composite.
double KukanValue(int32_t gauge, int32_t j, const KukanInterval& interval, int16_t graphStyle)
{
    IntervalComposite::Options options;
    // Every GraphStyle other than 0 and 1 selects -1, since Resultant needs both components.
    options.Selector = graphStyle == 0 ? 0 : graphStyle == 1 ? 1 : -1;
    options.UsePrevious = InclinoModule::InclinoRecords[size_t(gauge)].UsePreviousReading;
    const IntervalComposite::Value value =
        IntervalComposite::Compute(gauge, j, 0, interval.top, interval.bottom, options);
    if (graphStyle == 0)
        return value.X;
    if (graphStyle == 1)
        return value.Y;
    return IntervalComposite::Resultant(value.X, value.Y);
}

} // namespace

int32_t CFigKukanHendou::GetCacheNo() const
{
    return SlotCacheNo<KukanInclinoStore>();
}

int32_t CFigKukanHendou::GetCacheDataNum(int32_t pointsPerSurvey) const
{
    return SlotCacheDataNum<KukanInclinoStore>(pointsPerSurvey);
}

void CFigKukanHendou::GetDataRange(double& max, double& min) const
{
    // Starting from 0 instead of the first value keeps the zero line in range: values of 3 and 8
    // give 0 to 8. With no value at all both stay 0, which Draw treats as having no range to scale
    // by.
    max = 0.0;
    min = 0.0;
    for (int16_t i = 0; i < SlotCount; ++i) {
        const int32_t gauge = KukanInclinoStore::Find(Data(i));
        if (gauge < 0)
            continue;
        const KukanInterval interval{topDepth_[size_t(i)], bottomDepth_[size_t(i)]};
        const InclinoGaugeRecord& record = KukanInclinoStore::At(gauge);
        // The smaller of the two counts keeps j inside Surveys even when SurveyCount is larger.
        const int32_t surveys = std::min<int32_t>(record.SurveyCount, int32_t(record.Surveys.size()));
        for (int32_t j = 0; j < surveys; ++j) {
            if (!KukanIsEligible(record, j, interval))
                continue;
            // DateStd plays no part here, so a survey that DrawOneSeries leaves out for its date
            // still widens the range.
            const double v = KukanValue(gauge, j, interval, GraphStyle);
            if (v == MissingValue)
                continue;
            max = std::max(max, v);
            min = std::min(min, v);
        }
    }
    max = std::min(max, KukanRangeLimit);
    min = std::max(min, -KukanRangeLimit);
}

std::vector<double> CFigKukanHendou::DrawnFrom(const CGraphInfo& ginfo) const
{
    std::vector<double> from = ChartDrawnFrom(ginfo);
    // The component and the depth rows are this chart's own additions to the common list. A new
    // setting that changes the lines belongs here too, because this list is what Draw and
    // DrawSeries hand over to describe the state a drawing was made from.
    from.push_back(double(GraphStyle));
    for (int16_t i = 0; i < SlotCount; ++i) {
        const TimeChartSlot& slot = slots_.At(i);
        if (slot.data.isEmpty())
            continue;
        AppendSlotLooks(from, slot);
        from.push_back(topDepth_[size_t(i)]);
        from.push_back(bottomDepth_[size_t(i)]);
    }
    return from;
}

void CFigKukanHendou::Draw(CViewInfo& vinfo, CGraphInfo& ginfo, double rate)
{
    StartPass(vinfo, ginfo, rate, DrawnFrom(ginfo));
    double max = 0.0;
    double min = 0.0;
    // The scan over all series goes in as a callback, which leaves it to PassMaxMin when to run
    // it.
    PassMaxMin(max, min, [this](double& foundMax, double& foundMin) { GetDataRange(foundMax, foundMin); });
    if (max > min) {
        TimeChartScale::ApplyAutoScale(*this, max, min);
    } else {
        // Without a range an automatic end falls to 0 and a fixed one stays. Two automatic ends
        // leave a height of 0, so the drawing stops after the frame; fixed ends of -50 and 50 let
        // it go on.
        if (AutoDataYMax)
            DataYMax = 0.0;
        if (AutoDataYMin)
            DataYMin = 0.0;
    }

    TimeChartFrame::Texts texts;
    texts.unit = QStringLiteral("(mm)");
    texts.unitBesideAxis = true;
    TimeChartFrame::Draw(*this, vinfo, ginfo, rate, texts);
    if (!(DataYMax - DataYMin > 0.0))
        return;

    const TimeChartPlot plot = PlotArea(vinfo, ginfo, rate);
    // The flag is on only while the series are drawn, so the legend's short lines are not
    // affected. DrawSeries can return early, which is why the flag is reset here and not there.
    CadJoinSegments = true;
    DrawSeries(vinfo, ginfo, rate, plot);
    CadJoinSegments = false;
    if (ginfo.WidthLegend() > 0.0)
        DrawLegend(vinfo, rate, LegendX(ginfo, plot.xr));
}

void CFigKukanHendou::DrawSeries(CViewInfo& view, const CGraphInfo& graph, double rate, const TimeChartPlot& plot)
{
    CDrawCache* recording = nullptr;
    // On false there is nothing left to draw here. The recording pointer may still be null on
    // true, so each use below tests it first.
    if (!BeginSeriesPass(view, rate, plot, recording, [this] { return GetCacheDataNum(3); },
                         [&] { return DrawnFrom(graph); }))
        return;
    // The pen and brush of slot 0 only fill the place, so that each series can delete whatever its
    // own selection displaces without touching the view's original objects.
    const DrawDC::Pen oldPen =
        DrawDC::SelectPen(view, DrawDC::CreateSolidPen(view, slots_.At(0).thick, slots_.At(0).colour));
    const DrawDC::Brush oldBrush = DrawDC::SelectBrush(view, DrawDC::CreateBrush(view, slots_.At(0).colour, false));
    if (recording) {
        recording->CachePenDC(slots_.At(0).thick, slots_.At(0).colour);
        recording->CacheBrushDC(slots_.At(0).colour, false);
    }
    for (int16_t i = 0; i < SlotCount; ++i) {
        const int32_t gauge = KukanInclinoStore::Find(Data(i));
        if (gauge >= 0)
            DrawOneSeries(view, graph, rate, plot, i, gauge, recording);
    }
    // Selecting the old brush back returns the last one made here, which can be deleted once it is
    // no longer selected. The pen goes the same way.
    DrawDC::DeleteBrush(view, DrawDC::SelectBrush(view, oldBrush));
    DrawDC::DeletePen(view, DrawDC::SelectPen(view, oldPen));
    SaveDXFModule::FlushCadShape(view);
    if (recording)
        cache_.CacheEnd();
}

void CFigKukanHendou::DrawOneSeries(CViewInfo& view, const CGraphInfo& graph, double rate, const TimeChartPlot& plot,
                                    int16_t index, int32_t gauge, CDrawCache* recording)
{
    const TimeChartSlot& slot = slots_.At(index);
    const InclinoGaugeRecord& record = KukanInclinoStore::At(gauge);
    const KukanInterval interval{topDepth_[size_t(index)], bottomDepth_[size_t(index)]};
    // The depths the rows of every survey are matched by, from the first survey.
    double upperDepth = MissingValue;
    double lowerDepth = MissingValue;
    if (!KukanIntervalDepths(record, interval, upperDepth, lowerDepth))
        return;

    const bool cad = view.Mode() == KukanCadViewKind;
    // Each selection returns the object of the series before, which is deleted at once, so the
    // chart holds one brush and one pen of its own at a time.
    DrawDC::DeleteBrush(view, DrawDC::SelectBrush(view, DrawDC::CreateBrush(view, slot.colour, slot.mark > 4)));
    DrawDC::DeletePen(view, DrawDC::SelectPen(view, DrawDC::CreateSolidPen(view, slot.thick, slot.colour)));
    if (recording) {
        recording->CacheBrushDCMark(slot.colour, slot.mark);
        recording->CachePenDC(slot.thick, slot.colour);
    }
    // The same offset goes into the start point at DateStd and into every survey, so both shift
    // together on the time axis.
    const double offset = record.InputInterval == 0 ? 0.5 : 0.0;
    bool penUp = true;
    double px = KukanNoPoint;
    double py = KukanNoPoint;
    double labelY = KukanNoPoint;
    double labelX = KukanNoPoint;
    double lastX = KukanNoPoint;
    SaveDXFModule::FlushCadShape(view);
    // With a reference date the line starts at zero on that date, and the pen is already down: the
    // first later survey gets a segment from there. Without one the first point gets only its
    // mark.
    if (IsDateStdSet()) {
        penUp = false;
        px = plot.XOf(DateStd, offset);
        py = plot.Y0();
    }
    std::vector<QPointF> cadMarks;
    const auto mark = [&](double x, double y) {
        // A mark drawn at once would come between two segments of the polyline. The recording
        // still receives the marks in survey order.
        if (cad)
            cadMarks.emplace_back(x, y);
        else
            DrawDC::DrawMarkInRange(view, slot.mark, rate, x, y, LSize, plot.xl, plot.viewLow, plot.xr, plot.viewHigh,
                                    false);
        if (recording)
            recording->CacheDrawMarkInBox(slot.mark, x, y);
    };

    const int32_t surveys = std::min<int32_t>(record.SurveyCount, int32_t(record.Surveys.size()));
    for (int32_t j = 0; j < surveys; ++j) {
        // A survey without the needed rows is passed over with the pen unchanged, so the line runs
        // on across it, unlike the missing value handled below.
        if (!KukanIsEligible(record, j, interval) ||
            !KukanHasIntervalRows(gauge, j, interval, upperDepth, lowerDepth))
            continue;
        double v = KukanValue(gauge, j, interval, GraphStyle);
        if (v != MissingValue && !KukanHasUpperReadings(gauge, j, upperDepth, GraphStyle))
            v = MissingValue;
        const double date = record.Surveys[size_t(j)].SurveyDate;
        if (!(date > DateStd) || v == MissingValue) {
            // With LineKessokuType 0 a missing value is bridged once a point exists: for 1,
            // missing, 3 the line runs straight from 1 to 3. Any other type lifts the pen, and the
            // 3 starts a new line with just its mark.
            penUp = px == KukanNoPoint || LineKessokuType != 0;
            continue;
        }
        const double x = plot.XOf(date, offset);
        const double y = plot.YOf(v);
        lastX = x;
        // One end must lie right of the left edge and one left of the right edge. With edges at 20
        // and 180, a segment from 10 to 200 passes although both ends are outside, and one from 5
        // to 10 does not.
        if ((px > plot.xl || x > plot.xl) && (px < plot.xr || x < plot.xr)) {
            if (penUp) {
                SaveDXFModule::FlushCadShape(view);
                mark(x, y);
                // A lone point without a mark shows nothing, so it gives the label no height.
                if (slot.mark != 0)
                    labelY = y;
            } else {
                // Each drawn segment overwrites labelY, so the name ends up at the height of the
                // last one.
                labelY = DrawDC::DrawLineInRect(view, slot.style, rate, px, py, x, y, plot.xl, plot.viewLow, plot.xr,
                                                plot.viewHigh);
                mark(x, y);
                if (recording) {
                    recording->CacheLineDCInBox(slot.style, px, py, x, y);
                    // While recording, a segment that yields no height still provides one, the y
                    // of its right end: from (50, 10) to (60, 14) that is 14.
                    if (labelY == KukanNoPoint)
                        labelY = px < x ? y : py;
                }
                if (x > plot.xr)
                    labelX = plot.xr;
            }
        }
        // This also runs for points off the chart, so a line entering from the left edge has the
        // right slope.
        px = x;
        py = y;
        penUp = false;
    }
    if (cad) {
        // The line stays one CAD polyline between its gaps; its marks follow it.
        SaveDXFModule::FlushCadShape(view);
        for (const QPointF& m : cadMarks)
            DrawDC::DrawMarkInRange(view, slot.mark, rate, m.x(), m.y(), LSize, plot.xl, plot.viewLow, plot.xr,
                                    plot.viewHigh, true);
    }

    if (graph.WidthLegend() != 0.0 || labelY == KukanNoPoint)
        return;
    SaveDXFModule::FlushCadShape(view);
    const QString name = FileModule::RefItemName(slot.data);
    double x = labelX != KukanNoPoint ? labelX : lastX;
    const double h = DeFont.Size;
    // Counts one text height per character plus one. For h = 3 and five characters that is 18:
    // from x = 100 with the right edge at 200 the text is centred on 109. From x = 190 it would
    // not fit, so it is centred on 191 and lowered by 3.75.
    const double nameWidth = h * (name.size() + 1);
    if (nameWidth + x < plot.xr) {
        x += nameWidth / 2.0;
    } else {
        labelY -= 1.25 * h;
        x = plot.xr - nameWidth / 2.0;
    }
    FontsModule::SelectTextFont(view, DeFont.name, h, slot.colour, rate);
    FontsModule::DrawFullWidthText(view, rate, x, labelY, 0.0, h, 1, name);
    if (recording)
        recording->CacheTextDC(1, x, labelY, name, slot.colour, DeFont, h);

    const double hs = KukanRangeTextHeight(h);
    const QString range = GetSindoRangeText(index);
    // Half of both heights separates the two text centres, so the lines touch without overlapping:
    // 2.5 for heights of 3 and 2.
    labelY -= (h + hs) / 2.0;
    if (hs * (range.size() + 1) + x >= plot.xr)
        x = plot.xr - hs * (range.size() + 1) / 2.0;
    FontsModule::SelectTextFont(view, DeFont.name, hs, slot.colour, rate);
    FontsModule::DrawFullWidthText(view, rate, x, labelY, 0.0, hs, 1, range);
    if (recording)
        recording->CacheTextDC(1, x, labelY, range, slot.colour, DeFont, hs);
}

void CFigKukanHendou::DrawLegend(CViewInfo& view, double rate, double lx) const
{
    // The legend does not go into the recording, so Draw draws it anew each time. A slot whose
    // name matches no inclinometer still gets an entry, though it has no line in the chart.
    const bool cad = view.Mode() == KukanCadViewKind;
    const DrawDC::Pen oldPen =
        DrawDC::SelectPen(view, DrawDC::CreateSolidPen(view, slots_.At(0).thick, slots_.At(0).colour));
    const DrawDC::Brush oldBrush = DrawDC::SelectBrush(view, DrawDC::CreateBrush(view, slots_.At(0).colour, false));
    const double x1 = lx + 2.0;
    const double x2 = x1 + 15.0;
    const double s = DeFont.Size;
    const double hs = KukanRangeTextHeight(s);
    double y = Top() - 2.0 * s;
    for (int16_t i = 0; i < SlotCount; ++i) {
        const TimeChartSlot& slot = slots_.At(i);
        if (slot.data.isEmpty())
            continue;
        DrawDC::DeletePen(view, DrawDC::SelectPen(view, DrawDC::CreateSolidPen(view, slot.thick, slot.colour)));
        // Starts the sample at the beginning of its dash pattern, wherever the previous line left
        // off.
        DrawDC::SetDashPhase(slot.style, 0.0);
        DrawDC::DrawClippedLine(view, slot.style, rate, x1, y, x2, y);
        DrawDC::DeleteBrush(view, DrawDC::SelectBrush(view, DrawDC::CreateBrush(view, slot.colour, slot.mark > 4)));
        DrawDC::DrawMark(view, slot.mark, rate, x1 + 7.5, y, LSize, cad);
        const QString name = FileModule::RefItemName(slot.data);
        FontsModule::SelectTextFont(view, DeFont.name, s, slot.colour, rate);
        FontsModule::DrawFullWidthText(view, rate, x2 + s * (name.size() + 1) / 2.0, y, 0.0, s, 1, name);
        // Name and range each take 1.2 text heights, so an entry is 7.2 high at size 3. The range
        // starts under the sample line, not under the name.
        y -= 1.2 * s;
        const QString range = GetSindoRangeText(i);
        FontsModule::SelectTextFont(view, DeFont.name, hs, slot.colour, rate);
        FontsModule::DrawFullWidthText(view, rate, x1 + hs * (range.size() + 1) / 2.0, y, 0.0, hs, 1, range);
        y -= 1.2 * s;
    }
    DrawDC::DeleteBrush(view, DrawDC::SelectBrush(view, oldBrush));
    DrawDC::DeletePen(view, DrawDC::SelectPen(view, oldPen));
}
