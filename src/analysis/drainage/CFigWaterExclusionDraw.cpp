// The threshold effective-rainfall figure's drawing pass: the partner first,
// the rain gauge and its automatic scale, the frame with title column, unit,
// value axis, grid and month lines, then the daily rain bars and the
// effective-rainfall curve (recorded for the screen or replayed), the two
// threshold lines and the information block.
#include "analysis/drainage/CFigWaterExclusion.h"

#include "analysis/drainage/WaterExclusionRainSeries.h"
#include "common/Values.h"
#include "document/CGraphInfo.h"
#include "document/CacheModule.h"
#include "document/DrawDCAxes.h"
#include "document/timechart/TimeChartMonthLines.h"
#include "document/timechart/TimeChartPixelColumns.h"
#include "document/timechart/TimeChartPlot.h"
#include "document/timechart/TimeChartSeries.h"
#include "drawing/CViewInfo.h"
#include "drawing/DrawDC.h"
#include "drawing/FontsModule.h"
#include "drawing/SaveDXFModule.h"
#include "instruments/weather/WeatherGaugeRecord.h"
#include "instruments/weather/WeatherModule.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

constexpr int RainGaugeKind = 7;
constexpr int16_t CadViewKind = 50;
constexpr int16_t DailyInterval = 0;
// Caps only the automatic maximum; one set by hand may lie above it.
constexpr double HighestAutoMaximum = 9999.9;

size_t ReadingCount(const WeatherGaugeRecord& gauge)
{
    // PointCount is not relied on alone: 12 with ten stored points gives 10, and -1 gives 0, so
    // loops bounded by this never index past Points.
    return size_t(std::clamp<int64_t>(gauge.PointCount, 0, int64_t(gauge.Points.size())));
}

// The largest reading of the gauge, at least 0; missing values left out.
double LargestReading(const WeatherGaugeRecord& gauge)
{
    double largest = 0.0;
    for (size_t i = 0; i < ReadingCount(gauge); ++i) {
        const double value = gauge.Points[i].value;
        // NaN already fails the comparison; isfinite drops positive infinity, which would leave
        // the axis without a usable top.
        if (value > MissingValue && std::isfinite(value))
            largest = std::max(largest, value);
    }
    return largest;
}

// A digest of the readings' dates and values: a reading changed in place,
// without an edit of the gauge's counter, still drops the recording.
uint64_t ReadingsDigest(const WeatherGaugeRecord& gauge)
{
    uint64_t hash = 1469598103934665603ULL;
    // Xor then multiply in the manner of FNV-1a, one 64-bit word a step. The unsigned product
    // wraps by definition, and the result depends on the order of the readings.
    const auto mix = [&hash](double value) {
        uint64_t bits = 0;
        // Copies the bit pattern, so the digest follows stored bits and not numeric equality: 0.0
        // and -0.0 count as different.
        std::memcpy(&bits, &value, sizeof bits);
        hash = (hash ^ bits) * 1099511628211ULL;
    };
    for (size_t i = 0; i < ReadingCount(gauge); ++i) {
        mix(gauge.Points[i].date);
        mix(gauge.Points[i].value);
    }
    return hash;
}

// The pen of `draw`, the previous pen put back after.
template <class Draw>
void WithPen(CViewInfo& view, int16_t thickness, int16_t colour, Draw draw)
{
    // SelectPen returns the pen it replaces. Selecting the old pen again therefore hands back the
    // one made here, which is deleted only once it is no longer in use. `draw` must leave this pen
    // selected, or the wrong one is deleted.
    const DrawDC::Pen old = DrawDC::SelectPen(view, DrawDC::CreateSolidPen(view, thickness, colour));
    draw();
    DrawDC::DeletePen(view, DrawDC::SelectPen(view, old));
}

// A threshold text right-aligned in ten characters and followed by "mm".
QString BlockNumber(int64_t value)
{
    // 125 becomes seven blanks, "125" and "mm", twelve characters in all. DrawInformation counts
    // on that length when it centres the number.
    return QString::number(value).rightJustified(10, QLatin1Char(' ')) + QStringLiteral("mm");
}

} // namespace

int32_t CFigWaterExclusion::FindRainGauge() const
{
    const QString& name = CalcEffectRainClass == 1 ? RainDataName : EffectRainDataName;
    const int32_t index = WeatherModule::FindWeatherGauge(RainGaugeKind, name, true);
    // Checked against the table size here, so a caller may index WeatherRecords with any result
    // that is not negative.
    return index >= 0 && size_t(index) < WeatherModule::WeatherRecords.size() ? index : -1;
}

void CFigWaterExclusion::CacheClear()
{
    // Draw paints the partner in the same pass, so its recording is dropped along with this one.
    cache_.CacheClear();
    if (partner_)
        CacheModule::ClearFigureCache(partner_.get());
}

std::vector<double> CFigWaterExclusion::DrawnFrom(const CGraphInfo& ginfo, const WeatherGaugeRecord* gauge) const
{
    // The list is both stored with a recording and compared with it later, so anything newly used
    // to draw the bars or the curve must be added here, or an outdated recording would be
    // replayed.
    std::vector<double> from = CacheModule::DrawnFrom(*this, ginfo);
    // The scale as kept and what the automatic one is found from: a check
    // before the pass's scale holds only while both are as recorded.
    from.insert(from.end(), {DataYMax, DataYMin, double(AutoDataYMax), double(AutoMePitch), MePitch, double(LStyle), double(LThick), double(lColor), double(HStyle),
                             double(DrawJKRain), Alpha, double(WaterExclusionRainSeries::CurveDays(RDays)),
                             double(PracticalFormulaType), double(CalcEffectRainClass), double(LStyleJK),
                             double(LThickJK), double(LColorJK)});
    CacheModule::AppendText(from, fileName);
    CacheModule::AppendText(from, fileName_EffectRain);
    CacheModule::AppendText(from, CalcEffectRainClass == 1 ? RainDataName : EffectRainDataName);
    // The count goes in ahead of the dates, so a longer or shorter list cannot be mistaken for the
    // values that follow. Item counts from 1.
    from.push_back(double(LstDateUndraw.count()));
    for (int32_t i = 1; i <= LstDateUndraw.count(); ++i)
        from.push_back(LstDateUndraw.Item(i));
    // The curve gauge of a trial table may differ from the gauge looked up.
    const int32_t curveGauge = WeatherModule::FindWeatherGauge(
        RainGaugeKind, CalcEffectRainClass == 1 ? fileName : fileName_EffectRain, false);
    const WeatherGaugeRecord* curve = curveGauge >= 0 && size_t(curveGauge) < WeatherModule::WeatherRecords.size()
                                          ? &WeatherModule::WeatherRecords[size_t(curveGauge)]
                                          : nullptr;
    // Each gauge starts with a marker, 0.0 for none and 1.0 for found, so a gauge that appears or
    // vanishes changes the list.
    for (const WeatherGaugeRecord* g : {gauge, curve}) {
        if (!g) {
            from.push_back(0.0);
            continue;
        }
        const uint64_t digest = ReadingsDigest(*g);
        // A double holds only 53 bits exactly. The digest goes in as two 32-bit halves because
        // rounding it whole could make two different digests compare equal.
        from.insert(from.end(), {1.0, double(g->Revision), double(g->PointCount), double(g->InputInterval),
                                 double(uint32_t(digest)), double(uint32_t(digest >> 32))});
    }
    return from;
}

void CFigWaterExclusion::CheckCacheBeforeDraw(const CGraphInfo& ginfo, const WeatherGaugeRecord* gauge,
                                              const CViewInfo& vinfo, double rate)
{
    // A pass that does not use the cache neither checks nor drops the recording, which stays for
    // the next pass that does.
    if (!useCache_)
        return;
    if (!cache_.IsCache()) {
        cache_.CacheClear(); // a largest reading kept without a recording may be stale
        return;
    }
    cache_.CacheCheck(gauge ? gauge->Revision : 0, DrawnFrom(ginfo, gauge));
    // The recording also depends on the pixel grid of the view, which DrawnFrom does not receive.
    cache_.CacheCheckGrid(TimeChartPixelColumns::Grid(vinfo, rate));
}

void CFigWaterExclusion::ApplyAutoScale(const WeatherGaugeRecord& gauge)
{
    double largest = 0.0;
    double unused = 0.0;
    // The kept value can be used because CheckCacheBeforeDraw has already run in this pass. Only
    // the largest reading matters here; the second slot of the pair is filled with 0.0 and
    // ignored.
    if (useCache_ && cache_.IsCacheMaxMin()) {
        cache_.GetMaxMinData(largest, unused);
    } else {
        largest = LargestReading(gauge);
        if (useCache_)
            cache_.CacheMaxMinData(largest, 0.0);
    }
    // The pitch comes first because both the sub-pitch and the maximum are worked out from it.
    // With AutoMePitch off, they follow the pitch set by hand.
    if (AutoMePitch)
        MePitch = DrawDC::NiceTickInterval(largest, Height(), 0.1);
    // A pitch of 10 gives sub-ticks every 2 and one of 0.5 every 0.1; a finer pitch gets none.
    if (AutoMeSubPitch)
        MeSubPitch = MePitch >= 0.5 ? MePitch / 5.0 : 0.0;
    if (AutoDataYMax)
        DataYMax = std::min(HighestAutoMaximum, DrawDC::SnapToInterval(largest, true, MePitch));
}

void CFigWaterExclusion::Draw(CViewInfo& vinfo, CGraphInfo& ginfo, double rate)
{
    // Decided once a pass; the check, the scale and the readings all go by this flag.
    useCache_ = CacheModule::IsUseCache(vinfo);
    if (partner_) {
        // Changed in the caller's ginfo and not set back here, so later users of it see false too.
        ginfo.LegendSplit = false;
        partner_->Draw(vinfo, ginfo, rate);
    }
    // The width follows the sheet. It is set before the cache check, which compares the box, and
    // before the frame, which is laid out from Right().
    SetWidth(ginfo.WidthTotal());
    const int32_t index = FindRainGauge();
    const WeatherGaugeRecord* gauge = index >= 0 ? &WeatherModule::WeatherRecords[size_t(index)] : nullptr;
    // Has to run before ApplyAutoScale, which would otherwise take its largest reading from a
    // recording that no longer holds.
    CheckCacheBeforeDraw(ginfo, gauge, vinfo, rate);

    QString unit = QStringLiteral("(ｍｍ)");
    if (!gauge) {
        // An empty range makes DrawFrame leave out the value axis and the grid, while frame, title
        // and month lines are still drawn.
        DataYMax = 0.0;
        DataYMin = 0.0;
    } else {
        // A gauge without readings keeps the scale it has.
        if (ReadingCount(*gauge) > 0)
            ApplyAutoScale(*gauge);
        unit = QLatin1Char('(') + gauge->Unit + QLatin1Char(')');
    }
    DrawFrame(vinfo, ginfo, rate, unit);
    // The threshold lines and the information block are drawn from in there as well, so without a
    // gauge they are missing too.
    if (gauge)
        DrawReadings(vinfo, ginfo, rate, *gauge);
}

void CFigWaterExclusion::DrawFrame(CViewInfo& vinfo, const CGraphInfo& ginfo, double rate, const QString& unit)
{
    const double left = Left();
    const double right = Right();
    const double top = Top();
    const double bottom = Bottom();
    const double x0 = left + ginfo.WidthTitle();
    const double x1 = right - ginfo.WidthLegend();
    const auto pattern = int16_t(Style());
    // Set ahead of the DrawValueAxis call below, so that the axis of a CAD drawing takes this
    // figure's colours and thickness.
    if (vinfo.Mode() == CadViewKind) {
        AxisCadTickColor = Color();
        AxisCadTickThickness = Thick();
        AxisCadLabelColor = MeFont.Color;
    }
    // The title column: all of it alone, its left half for an owner, its
    // right half for a partner.
    double e = left;
    // With left at 10 and a title width of 40, a figure alone gets 10 to 50, a shared one 30 to 50
    // and one with a partner 10 to 30.
    double f = x0;
    if (isShared_)
        e = left + ginfo.WidthTitle() / 2.0;
    else if (partner_)
        f = left + ginfo.WidthTitle() / 2.0;

    WithPen(vinfo, Thick(), Color(), [&] {
        // This is the right edge of the title column, except with a partner, where it falls in the
        // middle of it. A shared figure adds neither the outer sides nor the legend separator.
        DrawDC::DrawClippedLine(vinfo, pattern, rate, isShared_ ? x0 : f, top, isShared_ ? x0 : f, bottom);
        if (!isShared_) {
            DrawFrameSides(vinfo, pattern, rate, left, bottom, right, top);
            if (ginfo.WidthLegend() > 0.0)
                DrawDC::DrawClippedLine(vinfo, pattern, rate, x1, top, x1, bottom);
        }
        DrawTitle(vinfo, rate, e, f, unit);
        // Written as a difference above zero, since an axis without a range has no scale to place
        // ticks by.
        if (DataYMax - DataYMin > 0.0) {
            FontsModule::SelectTextFont(vinfo, MeFont.name, MeFont.Size, MeFont.Color, rate);
            DrawDC::DrawValueAxis(vinfo, rate, DataYMax, DataYMin, MeStyle, MePitch, MeSubStyle, MeSubPitch, top,
                                  bottom, f, MeFont.Size, MeFontPos, true, false, false);
        }
    });

    if (DrawMemoriLine && DataYMax - DataYMin > 0.0) {
        WithPen(vinfo, LThickMeLine, LColorMeLine, [&] {
            DrawDC::DrawGridLines(vinfo, rate, DataYMax, DataYMin, MePitch, top, bottom, x0, x1, LStyleMeLine, false);
        });
    }
    // A pitch below one month, or a period of no whole second, has no month
    // lines: the month rule divides by the pitch and places by the period.
    if (DrawMonthLine) {
        TimeChartMonthLines::Draw(vinfo, rate, ginfo.DateStart, ginfo.DateEnd, x0, x1, top, bottom, LPitchG2,
                                  LStartG2, LStyleMonthLine, LThickMonthLine, LColorMonthLine);
    }
}

void CFigWaterExclusion::DrawTitle(CViewInfo& vinfo, double rate, double e, double f, const QString& unit)
{
    const double s = TiFont.Size;
    const double m = MeFont.Size;
    const double length = double(Title.size());
    const double unitLength = double(unit.size());
    const bool alone = !isShared_ && !partner_;
    FontsModule::SelectTextFont(vinfo, TiFont.name, s, TiFont.Color, rate);
    double unitX = 0.0;
    double unitY = 0.0;
    // Here the title runs across the column at mid-height, with the unit beneath it; in the other
    // branch it runs down the column.
    if (TiFont.Direction != 0) {
        const double a = e + 3.0;
        // The title's right limit leaves room for the axis numbers, as the
        // figure has always placed it.
        const double b = alone ? f - 5.5 * m + length : f - 3.0;
        // The gap that spreads the title from a to b: with 40 between them, size 4 and four
        // characters, (40 - 4) / 3 - 4 = 8, and four characters and three gaps fill the 40. A
        // title of one character or none would divide by zero or less, so it gets no gap.
        const double pitch = length >= 2.0 ? (b - a - s) / (length - 1.0) - s : 0.0;
        const double x = (a + b) / 2.0;
        const double y = Bottom() + Height() / 2.0;
        FontsModule::DrawFullWidthText(vinfo, rate, x, y, pitch, s, TiFont.Direction, Title);
        unitX = alone ? f - (unitLength / 2.0 + 4.5) * m + length : x;
        unitY = y - 1.02 * s;
    } else {
        // Centres the title in what is left after five axis-number widths and a margin of 1.5.
        // With a column of 40 and m = 3 that is 11.75 from e. With a column of 20 and s = 4 it
        // would be 1.75, closer to the edge than one character, so x moves to e + 4.
        double x = e + (f - e - 5.0 * m - 1.5) / 2.0;
        if (x - s < e)
            x = e + s;
        // The height is shared among the characters plus one step for the unit. With height 50 and
        // four characters a step is 10: the title is centred 20 below the top, and the unit lands
        // 45 below it, in the middle of the last step. The added 1 also keeps an empty title from
        // dividing by zero.
        const double y = Top() - Height() * length / (length + 1.0) / 2.0;
        FontsModule::DrawFullWidthText(vinfo, rate, x, y, Height() / (length + 1.0) - s, s, 0, Title);
        // A unit wider than the room to its left is shifted right until it starts at e.
        unitX = x - m * unitLength / 2.0 < e ? e + m * unitLength / 2.0 : x;
        unitY = y - Height() / 2.0;
    }
    // The unit has the title's font and colour but the size of the axis numbers.
    FontsModule::SelectTextFont(vinfo, TiFont.name, m, TiFont.Color, rate);
    FontsModule::DrawFullWidthText(vinfo, rate, unitX, unitY, 0.0, m, 1, unit);
}

void CFigWaterExclusion::DrawReadings(CViewInfo& vinfo, const CGraphInfo& ginfo, double rate,
                                      const WeatherGaugeRecord& gauge)
{
    // The negated form also returns for a NaN range. DrawThresholdLines divides by this range
    // without a test of its own and depends on this return.
    if (!(DataYMax - DataYMin > 0.0))
        return;
    TimeChartPlot plot;
    plot.xl = Left() + ginfo.WidthTitle();
    plot.xr = Right() - ginfo.WidthLegend();
    plot.bottom = Bottom();
    plot.top = Top();
    plot.dateStart = ginfo.DateStart;
    plot.dateEnd = ginfo.DateEnd;
    plot.yMin = DataYMin;
    plot.yMax = DataYMax;
    // The visible span of heights: the view's height scaled by the rate, measured down from its
    // top.
    plot.viewHigh = vinfo.Top;
    plot.viewLow = vinfo.Top - vinfo.Height * rate;
    // A period of no length has no day scale: nothing placed by day is drawn.
    const bool placesDays = plot.CanPlace();

    const bool trial = CalcEffectRainClass == 1;
    // A recording still present here has passed this pass's check, so it is replayed without
    // computing the rainfall again.
    if (placesDays && useCache_ && cache_.IsCache()) {
        cache_.DrawCache(vinfo, rate, plot.xl, plot.xr, 0.0);
    } else if (placesDays) {
        CDrawCache* recording = nullptr;
        if (useCache_) {
            // Taken after ApplyAutoScale, so the recording is kept with the scale it was drawn at,
            // which is what the next pass finds in the fields when it checks.
            cache_.CacheStart(CacheModule::CacheSize8PerPoint(gauge.PointCount), gauge.Revision,
                              DrawnFrom(ginfo, &gauge));
            recording = &cache_;
        }
        // Without daily readings, or with the rain switched off, nothing is drawn, yet an empty
        // recording is still opened and closed and the next pass replays it.
        const bool daily = ReadingCount(gauge) > 0 && DrawJKRain && gauge.InputInterval == DailyInterval;
        EffectiveRainRequest request;
        request.Alpha = Alpha;
        request.RDays = WaterExclusionRainSeries::CurveDays(RDays);
        // Whole days only: a period starting at 100.75 is computed from day 100.
        request.DateStart = std::floor(ginfo.DateStart);
        request.DateEnd = std::floor(ginfo.DateEnd);
        request.CalcType = PracticalFormulaType;
        EffectiveRainTable table;
        if (daily && trial) {
            request.GaugeName = fileName;
            RainRptModule::PrepareEffectiveRain(table, request);
            RainRptModule::ComputeEffectiveRain(table, request);
            // Counts back to the day of entry 0: with DateStart 100 and FirstIndex 30 it is 70,
            // which puts entry 30 on day 100.
            const double firstDay = request.DateStart - table.FirstIndex;
            WaterExclusionRainSeries::DrawRainBars(vinfo, rate, plot, table, firstDay, LstDateUndraw,
                                                   TimeChartLineStyle{LStyle, LThick, lColor, 0, 0.0}, HStyle,
                                                   recording);
            // The curve goes to the CAD output as one polyline.
            CadJoinSegments = true;
            // Ends the shape left by the bars, so the curve does not join on to it.
            SaveDXFModule::FlushCadShape(vinfo);
            WithPen(vinfo, LThickJK, LColorJK, [&] {
                // A replay does not pass through WithPen, so the pen has to be part of the
                // recording.
                if (recording)
                    recording->CachePenDC(LThickJK, LColorJK);
                WaterExclusionRainSeries::DrawTrialCurve(vinfo, rate, plot, table, firstDay, LStyleJK, recording);
                // Ended under its own pen, before the threshold pen is chosen.
                SaveDXFModule::FlushCadShape(vinfo);
            });
        } else if (daily) {
            request.GaugeName = fileName_EffectRain;
            // Looked up by fileName_EffectRain, which need not name the gauge passed in. If none
            // is found, the table stays unfilled and the curve is drawn from that.
            const int32_t prepared = WeatherModule::FindWeatherGauge(RainGaugeKind, fileName_EffectRain, true);
            if (prepared >= 0 && size_t(prepared) < WeatherModule::WeatherRecords.size())
                WaterExclusionRainSeries::FillFromPreparedGauge(table,
                                                                WeatherModule::WeatherRecords[size_t(prepared)]);
            WithPen(vinfo, LThickJK, LColorJK, [&] {
                if (recording)
                    recording->CachePenDC(LThickJK, LColorJK);
                WaterExclusionRainSeries::DrawPreparedCurve(vinfo, rate, plot, table, request.DateStart, LStyleJK,
                                                            recording);
            });
        }
        RainRptModule::ClearEffectiveRain(table);
        if (recording) {
            // The recorded pen is released while the recording is still open; CacheEnd then closes
            // it.
            cache_.CacheDeletePenDC();
            cache_.CacheEnd();
        }
    }
    // Drawn afresh in each pass and never recorded. That is why the threshold values and their
    // line settings are absent from DrawnFrom; moving them into the recording would mean adding
    // them there.
    DrawThresholdLines(vinfo, ginfo, rate, placesDays);
    SaveDXFModule::FlushCadShape(vinfo);
    // The trial curve switched joining on. It goes off only after the flush, so that what is drawn
    // later is not strung into one polyline.
    CadJoinSegments = false;
    DrawInformation(vinfo, ginfo, rate);
}

void CFigWaterExclusion::DrawThresholdLines(CViewInfo& vinfo, const CGraphInfo& ginfo, double rate, bool placesDays)
{
    const double x0 = Left() + ginfo.WidthTitle();
    const double x1 = Right() - ginfo.WidthLegend();
    // A rainfall v lies at sy * v + oy: with bottom 20, top 70 and an axis from 0 to 100, sy is
    // 0.5 and oy 20, so 60 mm lies at 50.
    const double sy = (Top() - Bottom()) / (DataYMax - DataYMin);
    const double oy = Bottom() - sy * DataYMin;
    const double sx = placesDays ? (x1 - x0) / (ginfo.DateEnd - ginfo.DateStart) : 0.0;
    const auto within = [&](double date) { return date >= ginfo.DateStart && date <= ginfo.DateEnd; };
    // The two positions are references into the figure's own fields, so drawing also records where
    // each line ran.
    const auto line = [&](double begin, double end, int32_t rainfall, const QString& word, double& startPos,
                          double& endPos) {
        if (!placesDays || !within(begin)) {
            // A period that begins outside the chart has no line. Only the start is marked as
            // missing; endPos keeps its earlier value, so test the start first.
            startPos = MissingValue;
            return;
        }
        // The line starts one day to the right of its date: at 2 units a day, a begin 10 days into
        // the chart lies at x0 + 22.
        startPos = x0 + (begin - ginfo.DateStart + 1.0) * sx;
        // A period that ends outside the chart runs on to the right edge of the plot.
        endPos = within(end) ? x0 + (end - ginfo.DateStart + 1.0) * sx : x1;
        const double y = sy * rainfall + oy;
        DrawDC::DrawClippedLine(vinfo, LStyleSJK, rate, startPos, y, endPos, y);
        const QString label = word + QString::number(rainfall) + QStringLiteral("mm");
        FontsModule::SelectTextFont(vinfo, DeFont.name, DeFont.Size, DeFont.Color, rate);
        // The text is placed by its centre: half its length back from the line's end, so both end
        // together, and half a character up, so it stands on the line.
        FontsModule::DrawFullWidthText(vinfo, rate, endPos - DeFont.Size * double(label.size()) / 2.0,
                                       y + DeFont.Size / 2.0, 0.0, DeFont.Size, 1, label);
    };
    WithPen(vinfo, LThickSJK, LColorSJK, [&] {
        line(BeginDateInBeforeExec, EndDateInBeforeExec, lngBeforeExecRainFall, QStringLiteral("施工前 "),
             dblDrawBeforeExecStartPos, dblDrawBeforeExecEndPos);
        line(BeginDateInAfterExec, EndDateInAfterExec, lngAfterExecRainFall, QStringLiteral("施工後 "),
             dblDrawAfterExecStartPos, dblDrawAfterExecEndPos);
    });
}

void CFigWaterExclusion::DrawInformation(CViewInfo& vinfo, const CGraphInfo& ginfo, double rate)
{
    const double x0 = Left() + ginfo.WidthTitle();
    const double s = DeFont.Size;
    FontsModule::SelectTextFont(vinfo, DeFont.name, s, DeFont.Color, rate);
    double y = Top() - s;
    // Both helpers capture y by reference, so lowering y between the calls moves the next row
    // down, 1.2 character sizes at a time.
    const auto text = [&](const QString& t) {
        // Starts each text half a character inside the plot: six characters of size 4 are centred
        // at x0 + 14 and reach back 12, to x0 + 2.
        FontsModule::DrawFullWidthText(vinfo, rate, x0 + s * (double(t.size()) + 1.0) / 2.0, y, 0.0, s, 1, t);
    };
    const auto row = [&](const QString& caption, int64_t value) {
        text(caption);
        // The 12 is the length of BlockNumber's text, so the numbers share one centre and their
        // digits line up on the right.
        FontsModule::DrawHalfWidthText(vinfo, rate, x0 + s * (12.0 + 1.0) / 2.0, y, 0.0, s, 1, BlockNumber(value));
    };
    text(AnalyzeDataName);
    y -= 1.2 * s;
    text(AnalyzeRainName);
    y -= 1.2 * s;
    row(QStringLiteral("施工前　　　"), lngBeforeExecRainFall);
    y -= 1.2 * s;
    row(QStringLiteral("施工後　　　"), lngAfterExecRainFall);
    y -= 1.2 * s;
    // Widened before subtracting, so the difference cannot overflow 32 bits; it is negative when
    // the value after the works is the lower one.
    row(QStringLiteral("施工後増加量"), int64_t(lngAfterExecRainFall) - lngBeforeExecRainFall);
}

void CFigWaterExclusion::GetDataTerm(double& StartDate, double& EndDate) const
{
    // Set first, so the early return leaves both as NoDate and not at what the caller passed in.
    StartDate = NoDate;
    EndDate = NoDate;
    // Only the two outer dates count; the end before the works and the begin after them play no
    // part.
    if (BeginDateInBeforeExec == NoDate || EndDateInAfterExec == NoDate)
        return;
    StartDate = BeginDateInBeforeExec;
    EndDate = EndDateInAfterExec;
    // A begin and end both at 100 give 100 to 101, a term with a length to scale by.
    if (StartDate == EndDate)
        EndDate = StartDate + 1.0;
}
