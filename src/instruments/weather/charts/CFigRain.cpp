/*
 * Draws a rain gauge's readings as bars with value labels and an optional effective-rainfall line,
 * and loads, saves, copies and describes that chart. Draw starts the pass, checks the recording,
 * settles the scale, draws the frame and hands the plot area to DrawReadings, which either replays
 * the recording or draws afresh. The effective-rainfall request and table are members shared by
 * three steps that must run in order: build, draw the line, release. A new setting that changes
 * the picture has to be added to DrawnFrom as well as to CopyRainInto, FileSave and FileLoad.
 */
#include "instruments/weather/charts/CFigRain.h"

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "common/CExeStart.h"
#include "common/CommonTXModule.h"
#include "common/LocaleDate.h"
#include "common/LocaleNumber.h"
#include "common/MathModule.h"
#include "common/TypeModule.h"
#include "common/Values.h"
#include "document/CGraphInfo.h"
#include "document/CacheModule.h"
#include "document/timechart/TimeChartBars.h"
#include "document/timechart/TimeChartFrame.h"
#include "document/timechart/TimeChartPlot.h"
#include "document/timechart/TimeChartRecord.h"
#include "document/timechart/TimeChartSeries.h"
#include "drawing/CViewInfo.h"
#include "drawing/DrawDC.h"
#include "drawing/FontsModule.h"
#include "drawing/SaveDXFModule.h"
#include "drawing/Vector.h"
#include "instruments/weather/WeatherGaugeRecord.h"
#include "instruments/weather/charts/RainCtlForm.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <new>
#include <optional>
#include <stdexcept>

namespace {

// Values of the gauge's InputInterval. They choose the bar width, and only the first two can carry
// an effective-rainfall line.
constexpr int16_t RainDailyInterval = 0;
constexpr int16_t RainHourlyInterval = 1;
constexpr int16_t RainMinuteInterval = 2;
// An hour bar is this part of a day wide (not 1/24), as the charts have always drawn it.
constexpr double RainHourBarDays = 0.0416;
// Goes out as the CalcType of an hourly gauge, in place of PracticalFormulaType, which applies to
// daily gauges only.
constexpr int16_t RainHourlyFormula = 2;
// Value labels stand this far above their bar.
constexpr double RainLabelGap = 2.0;
// The date part of the information text counts hours in 16 bits.
constexpr double RainInfoHourLimit = 32767.0;

} // namespace

CFigRain::CFigRain() : CWeatherChartFigure(RainKind)
{
    Title = QStringLiteral("降水量");
}

CFigRain::~CFigRain() = default;

int16_t CFigRain::EffectiveRainDays() const
{
    // The negated test also sends NaN to the minimum. Both limits are settled before the cast,
    // because converting a double outside the int16_t range is undefined.
    if (!(RDays >= MinRainDays))
        return MinRainDays;
    if (RDays >= MaxRainDays)
        return MaxRainDays;
    // In the default rounding mode 2.5 gives 2 and 3.5 gives 4.
    return int16_t(std::nearbyint(RDays));
}

double CFigRain::GetDataMax(const WeatherGaugeRecord& gauge)
{
    // Starting from 0 makes an empty gauge, or one with nothing but missing readings, give 0.
    double max = 0.0;
    for (size_t i = 0; i < ReadingCount(gauge); ++i) {
        const double value = gauge.Points[i].value;
        // An infinite reading is passed over like a missing one, otherwise it alone would set the
        // maximum.
        if (value > MissingValue && std::isfinite(value))
            max = std::max(max, value);
    }
    return max;
}

bool CFigRain::DrawsEffectiveRain(const WeatherGaugeRecord& gauge) const
{
    // A minute gauge gets no effective-rainfall line, even with DrawJKRain on.
    return DrawJKRain && (gauge.InputInterval == RainDailyInterval || gauge.InputInterval == RainHourlyInterval);
}

void CFigRain::BuildEffectiveRain(const CGraphInfo& ginfo, bool hourly)
{
    // Starts from a blank request, so nothing set for an earlier pass carries over.
    rainRequest_ = EffectiveRainRequest{};
    rainRequest_.GaugeName = fileName();
    rainRequest_.Alpha = Alpha;
    rainRequest_.RDays = EffectiveRainDays();
    // Both ends are cut to whole days, so a sheet starting at 100.75 is computed from 100.
    // DrawEffectiveRainLine places the rows from this cut start, not from the sheet's own.
    rainRequest_.DateStart = std::floor(ginfo.DateStart);
    rainRequest_.DateEnd = std::floor(ginfo.DateEnd);
    rainRequest_.CalcType = hourly ? RainHourlyFormula : PracticalFormulaType;
    RainRptModule::PrepareEffectiveRain(rainTable_, rainRequest_);
    RainRptModule::ComputeEffectiveRain(rainTable_, rainRequest_);
}

void CFigRain::ReleaseEffectiveRain()
{
    RainRptModule::ClearEffectiveRain(rainTable_);
}

std::vector<double> CFigRain::DrawnFrom(const CGraphInfo& ginfo) const
{
    // Lists as numbers what the recorded picture depends on. A setting left out here could change
    // while the old recording still counted as current.
    std::vector<double> from = ChartDrawnFrom(ginfo);
    // Names go in as hashes. The effective day count stands in for RDays, so a change from 30.2 to
    // 30.4 alters nothing in the list, just as it alters nothing in the computation.
    from.insert(from.end(),
                {double(qHash(fileName())), double(LStyle), double(LThick), double(lColor), double(HStyle),
                 double(BarWidthUserCheck), BarWidthUser, double(PBLnDrawFrameRange), double(CanDrawRainfallNumber),
                 HighBorderRainfall, double(qHash(RainfallFont.name)), RainfallFont.Size, double(RainfallFont.Color),
                 double(RainfallFont.Direction), double(DrawJKRain), Alpha, double(EffectiveRainDays()),
                 double(PracticalFormulaType), double(LStyleJK), double(LThickJK), double(LColorJK)});
    // The gauge may come back under the same counter with other readings (a site read again).
    if (const WeatherGaugeRecord* gauge = Gauge())
        from.insert(from.end(), {1.0, double(gauge->PointCount), double(gauge->InputInterval)});
    else
        from.push_back(0.0);
    AppendUndrawnDates(from);
    return from;
}

void CFigRain::Draw(CViewInfo& vinfo, CGraphInfo& ginfo, double rate)
{
    StartWeatherPass(vinfo, ginfo, rate);
    SetWidth(ginfo.WidthTotal());
    CheckCacheBeforeDraw(DrawnFrom(ginfo), vinfo, rate);

    TimeChartFrame::Texts texts;
    texts.unitDropInTitleSizes = 1.02;
    texts.overlongTitleFromLeft = true;
    const WeatherGaugeRecord* gauge = Gauge();
    // An empty scale for this pass only: the saved one stays for when the
    // gauge can be found again.
    std::optional<PassScale> emptyScale;
    if (!gauge) {
        texts.unit = QStringLiteral("(ｍｍ)");
        // Held in an optional outside this block so that it is still in force when the frame is
        // drawn below; a plain local here would end too soon.
        emptyScale.emplace(*this, 0.0, 0.0);
    } else {
        texts.unit = QLatin1Char('(') + gauge->Unit + QLatin1Char(')');
        // A gauge that is found but has no readings leaves the scale as it is.
        if (ReadingCount(*gauge) > 0) {
            double max = 0.0;
            double min = 0.0;
            // Only the maximum is searched for. GetDataMax never returns less than 0, so the found
            // maximum cannot fall below the 0 that the minimum starts from.
            PassMaxMin(max, min, [gauge](double& found, double&) { found = GetDataMax(*gauge); });
            ApplyBarAutoScale(max, min);
        }
    }

    DrawWeatherFrame(vinfo, ginfo, rate, texts);
    if (gauge)
        DrawReadings(vinfo, ginfo, rate, PlotArea(vinfo, ginfo, rate), *gauge);
}

void CFigRain::DrawReadings(CViewInfo& vinfo, const CGraphInfo& ginfo, double rate, const TimeChartPlot& plot,
                            const WeatherGaugeRecord& gauge)
{
    // One replay serves bars, labels and line: they were recorded together.
    if (ReplayRecording(vinfo, rate, plot, 0.0))
        return;
    // Null when the cache is off, so each step below tests it before recording. The key is taken
    // again here because the automatic scale may have changed since the check in Draw.
    CDrawCache* recording =
        useCache_ ? StartRecording(CacheModule::CacheSize8PerPoint(gauge.PointCount), DrawnFrom(ginfo)) : nullptr;
    // A sheet period of no length, or no scale, places nothing.
    if (plot.CanPlace()) {
        DrawBars(vinfo, rate, plot, gauge, recording);
        if (ReadingCount(gauge) > 0 && DrawsEffectiveRain(gauge)) {
            const bool hourly = gauge.InputInterval == RainHourlyInterval;
            // The table is filled, drawn and released within this block. The line reads both
            // rainRequest_ and rainTable_, so the build has to come first and the release last.
            BuildEffectiveRain(ginfo, hourly);
            DrawEffectiveRainLine(vinfo, rate, plot, hourly, recording);
            ReleaseEffectiveRain();
        }
    }
    // Stands outside the CanPlace test, so a recording that was started is also ended when nothing
    // could be placed.
    if (recording) {
        cache_.CacheDeletePenDC();
        cache_.CacheEnd();
    }
}

void CFigRain::DrawBars(CViewInfo& vinfo, double rate, const TimeChartPlot& plot, const WeatherGaugeRecord& gauge,
                        CDrawCache* recording) const
{
    const double xRate = plot.XScale();
    const double y0 = plot.Y0();
    double width = 0.0;
    bool shifted = false;
    // Widths are on the paper. With xRate at 10 per day, a daily bar is 10 wide, an hourly one
    // 0.416 and a minute one about 0.007. An interval not listed here keeps width 0 unless the
    // user's width is on.
    switch (gauge.InputInterval) {
    case RainDailyInterval:
        width = xRate;
        break;
    case RainHourlyInterval:
        width = RainHourBarDays * xRate;
        shifted = true;
        break;
    case RainMinuteInterval:
        width = RainHourBarDays / 60.0 * xRate;
        shifted = true;
        break;
    default:
        break;
    }
    if (BarWidthUserCheck)
        width = BarWidthUser * xRate;

    const ColDate& undrawn = LstDateUndraw();
    const TimeChartLineStyle style{LStyle, LThick, lColor, 0, 0.0};
    for (size_t i = 0; i < ReadingCount(gauge); ++i) {
        const ObservationPoint& reading = gauge.Points[i];
        // The comparisons are negated so that a NaN date or value is skipped too. A skipped
        // reading loses its label along with its bar.
        if (!(reading.date > 0.0) || !(reading.value > MissingValue) || undrawn.SearchDate(reading.date) != 0)
            continue;
        double left = plot.xl + (reading.date - plot.dateStart) * xRate;
        if (shifted)
            left -= width; // the bar ends at the reading's time
        double right = left + width;
        if (BarWidthUserCheck) {
            left -= width / 2.0;
            right -= width / 2.0;
        }
        // Drops only bars lying wholly outside the plot; one that straddles an edge goes on to
        // DrawBar with its full extent.
        if (right < plot.xl || left > plot.xr)
            continue;
        double top = y0 + reading.value * plot.YScale();
        // The cut comes before the label is placed, so the label follows the cut bar. With y0 at
        // 0, a YScale of 0.5 and the frame top at 50, a reading of 120 would reach 60, is cut to
        // 50 and has its label at 52.
        if (PBLnDrawFrameRange && top > plot.top)
            top = plot.top;
        TimeChartBars::DrawBar(vinfo, rate, plot, style, HStyle, left, right, y0, top, recording);

        // The comparison is strict: at the default threshold of 80 a reading of 80 gets no label
        // and one of 80.5 does.
        if (CanDrawRainfallNumber && reading.value > HighBorderRainfall) {
            const QString text = LocaleNumber::FormatGeneral(reading.value);
            const double x = (left + right) / 2.0;
            const double y = top + RainLabelGap;
            FontsModule::SelectTextFont(vinfo, RainfallFont.name, RainfallFont.Size, RainfallFont.Color, rate);
            FontsModule::DrawHalfWidthText(vinfo, rate, x, y, 0.0, RainfallFont.Size, RainfallFont.Direction, text);
            if (recording)
                recording->CacheTextDC(2, x, y, text, RainfallFont.Color, RainfallFont, RainfallFont.Size);
        }
    }
}

void CFigRain::DrawEffectiveRainLine(CViewInfo& vinfo, double rate, const TimeChartPlot& plot, bool hourly,
                                     CDrawCache* recording) const
{
    // The pen in use before is kept in old and must be selected again before this function
    // returns.
    const DrawDC::Pen old = DrawDC::SelectPen(vinfo, DrawDC::CreateSolidPen(vinfo, LThickJK, LColorJK));
    if (recording)
        recording->CachePenDC(LThickJK, LColorJK);
    // Switched on for this line alone and off again at the end. The shape is flushed on both sides
    // so that the line's segments are not joined to what is drawn before or after it.
    CadJoinSegments = true;
    SaveDXFModule::FlushCadShape(vinfo);

    const double xRate = plot.XScale();
    const double y0 = plot.Y0();
    const double s = rainRequest_.DateStart;
    const double n = rainRequest_.RDays;
    // Takes the smaller of the stated count and the rows really held, so the loop cannot index
    // past the end of Rows.
    const auto rows = int32_t(std::min<int64_t>(rainTable_.Count, int64_t(rainTable_.Rows.size())));
    // The box reaches up to vinfo.Top rather than plot.top, so a line rising above the frame still
    // shows unless PBLnDrawFrameRange clips it below.
    DrawDC::LinesInRect lines(vinfo, LStyleJK, rate, plot.xl, plot.bottom, plot.xr, vinfo.Top);
    // MissingValue marks that there is no previous point yet.
    double prevX = MissingValue;
    double prevY = y0;
    // Begins one row early, where there is one, to give the first stretch a starting point. For a
    // daily gauge with n at 30, row 30 falls at s + 0.5, the middle of the first day; for an
    // hourly gauge row 1 falls at s and row 25 a day later.
    for (int32_t i = std::max(rainTable_.FirstIndex - 1, 0); i < rows; ++i) {
        // A day's point stands at its middle, an hour's at its end.
        const double x = hourly ? plot.xl + (s + (i - 1) / 24.0 - plot.dateStart) * xRate
                                : plot.xl + (s - n + i - plot.dateStart + 0.5) * xRate;
        // Skipping leaves prevX as it was, so points left of the plot never start a segment. On
        // the right, the first point past the edge is still joined, which carries the line up to
        // the edge.
        if ((prevX < plot.xl && x < plot.xl) || (prevX > plot.xr && x > plot.xr))
            continue;
        const double y = y0 + rainTable_.Rows[size_t(i)].EffectiveRain * plot.YScale();
        // Nothing before the first point inside, and no stretch of zero rainfall.
        if (prevX > MissingValue && (prevY > y0 || y > y0)) {
            double ax = prevX;
            double ay = prevY;
            double bx = x;
            double by = y;
            // With PBLnDrawFrameRange off, ax to by keep the whole segment. With it on,
            // ClipSegment sets them to the part inside the frame, or returns false when there is
            // none.
            const bool visible = !PBLnDrawFrameRange
                                 || MathModule::ClipSegment(prevX, prevY, x, y, plot.top, plot.bottom, plot.xl,
                                                            plot.xr, ax, ay, bx, by);
            if (visible) {
                lines.Add(ax, ay, bx, by);
                if (recording)
                    recording->CacheLineDCInBox(LStyleJK, ax, ay, bx, by);
            }
        }
        // Keeps the uncut point, not the clipped end, so the next segment starts where the data
        // does and keeps its slope.
        prevX = x;
        prevY = y;
    }
    // Lines still held back have to go out while their pen is selected, so this comes before the
    // pen is changed.
    lines.Flush();

    SaveDXFModule::FlushCadShape(vinfo);
    CadJoinSegments = false;
    // Selecting the old pen hands back the one made above, which can be deleted now that it is no
    // longer in use.
    DrawDC::DeletePen(vinfo, DrawDC::SelectPen(vinfo, old));
}

QString CFigRain::GetInfoOnPoint(const CViewInfo&, const CGraphInfo& ginfo, double, const Vector& point) const
{
    const double range = DataYMax - DataYMin;
    // A chart whose gauge cannot be found draws no scale, so it reads none either.
    if (!(range > 0.0) || !Gauge())
        return QString();
    const double x0 = Left() + ginfo.WidthTitle();
    const double x1 = Right() - ginfo.WidthLegend();
    // A sheet period of no length makes this infinite or NaN, and the finite test below then
    // leaves the date out.
    const double xRate = (x1 - x0) / (ginfo.DateEnd - ginfo.DateStart);
    const double yRate = Height() / range;

    QString datePart;
    if (std::abs(xRate) > 0.001 && std::isfinite(xRate)) {
        // Rounds down to whole days from the sheet's start: at 5 per day, a point 12 to the right
        // of x0 gives 2. Points left of x0 give negative days.
        const double days = std::floor((point.X - x0) / xRate);
        // The limit comes to about 1365 days either side of the start; beyond it the text has no
        // date.
        if (std::abs(days * 24.0) <= RainInfoHourLimit)
            datePart = LocaleDate::StandardDateText(ginfo.DateStart + days);
    }
    QString valuePart;
    // As an example, a scale of 0 to 100 over a height of 50 gives a yRate of 0.5, so a point 20
    // above the bottom reads 40.
    if (std::abs(yRate) > 0.001 && std::isfinite(yRate)) {
        // The rainfall at that height on the scale, its minimum included.
        const double value = TypeModule::RoundHalfUp(DataYMin + (point.Y - Bottom()) / yRate, 0);
        if (std::isfinite(value))
            valuePart = LocaleNumber::FormatGeneral(value) + QStringLiteral("(mm)");
    }

    QString text;
    if (!datePart.isEmpty())
        text = QStringLiteral("日付：") + datePart;
    if (!valuePart.isEmpty())
        text += QStringLiteral(", 降水量：") + valuePart;
    return text;
}

void CFigRain::CopyRainInto(CFigRain& to) const
{
    // Copy and FileLoad both rely on this list, so a rain setting missing here would be lost by
    // both. The effective-rainfall request and table are left out because they are built again
    // whenever the line is drawn.
    to.DrawJKRain = DrawJKRain;
    to.Alpha = Alpha;
    to.RDays = RDays;
    to.LStyleJK = LStyleJK;
    to.LThickJK = LThickJK;
    to.LColorJK = LColorJK;
    to.PracticalFormulaType = PracticalFormulaType;
    to.BarWidthUserCheck = BarWidthUserCheck;
    to.BarWidthUser = BarWidthUser;
    to.CanDrawRainfallNumber = CanDrawRainfallNumber;
    to.RainfallFont = RainfallFont.Copy();
    to.HighBorderRainfall = HighBorderRainfall;
    to.PBLnDrawFrameRange = PBLnDrawFrameRange;
}

std::unique_ptr<CFigure> CFigRain::Copy() const
{
    auto copy = std::make_unique<CFigRain>();
    CopyWeatherInto(*copy);
    CopyRainInto(*copy);
    return copy;
}

void CFigRain::FileSave(BinaryWriter& fn, int16_t Mode, const QString& SaveVersion) const
{
    // The order of these writes is the record's layout, and FileLoad has to read in the same order
    // under the same version tests.
    WriteWeatherHead(fn, Mode, SaveVersion);
    fn.WriteBool(DrawJKRain);
    fn.WriteDouble(Alpha);
    fn.WriteDouble(RDays);
    fn.WriteInt16(LStyleJK);
    fn.WriteInt16(LThickJK);
    fn.WriteInt16(LColorJK);
    WriteLineGroup(fn, DrawG1, LStyleG1, LThickG1, LColorG1);
    WriteMonthLines(fn, SaveVersion);
    if (TimeChartRecord::HoldsMarksOnSave(SaveVersion))
        fn.WriteInt16(PracticalFormulaType);
    // Versions are compared as text. Saving for 4.90.000, for example, writes the bar width and
    // the label settings but not PBLnDrawFrameRange.
    if (SaveVersion >= QLatin1String("2.30.002")) {
        fn.WriteBool(BarWidthUserCheck);
        fn.WriteDouble(BarWidthUser);
    }
    WritePlotDates(fn, Mode, SaveVersion);
    if (SaveVersion >= QLatin1String("4.90.000")) {
        fn.WriteBool(CanDrawRainfallNumber);
        fn.WriteDouble(HighBorderRainfall);
        RainfallFont.FileSave(fn, Mode);
    }
    WriteMonthLinePitch(fn, SaveVersion);
    if (SaveVersion >= QLatin1String("6.90.002"))
        fn.WriteBool(PBLnDrawFrameRange);
}

void CFigRain::FileLoad(BinaryReader& fn, int16_t Mode, int16_t FVersion, const QString& LoadVersion)
{
    // Read aside into a new chart: fields the version lacks keep their
    // defaults, and a damaged record leaves this chart as it was.
    CFigRain read;
    read.ReadWeatherHead(fn, Mode, FVersion, LoadVersion);
    read.DrawJKRain = fn.ReadBool();
    read.Alpha = fn.ReadDouble();
    read.RDays = fn.ReadDouble();
    read.LStyleJK = fn.ReadInt16();
    read.LThickJK = fn.ReadInt16();
    read.LColorJK = fn.ReadInt16();
    ReadLineGroup(fn, read.DrawG1, read.LStyleG1, read.LThickG1, read.LColorG1);
    read.ReadMonthLines(fn, LoadVersion);
    // Only the month lines are read whatever the version under the QZ signature.
    if (TimeChartRecord::HoldsMarksOnSave(LoadVersion))
        read.PracticalFormulaType = fn.ReadInt16();
    if (LoadVersion >= QLatin1String("2.30.002")) {
        read.BarWidthUserCheck = fn.ReadBool();
        read.BarWidthUser = fn.ReadDouble();
    }
    read.ReadPlotDates(fn, Mode, LoadVersion);
    // The flag is on by default in a new chart, so the other branch has to turn it off, or old
    // sheets would gain labels on readings above 80.
    if (LoadVersion >= QLatin1String("4.90.000")) {
        read.CanDrawRainfallNumber = fn.ReadBool();
        read.HighBorderRainfall = fn.ReadDouble();
        read.RainfallFont.FileLoad(fn, Mode);
    } else {
        // Older sheets had no value labels.
        read.CanDrawRainfallNumber = false;
    }
    read.ReadMonthLinePitch(fn, LoadVersion);
    // The version is tested first, so an older record has no byte taken from it here and the
    // reader stays in step with what follows.
    read.PBLnDrawFrameRange = LoadVersion >= QLatin1String("6.90.002") && fn.ReadBool();

    // The settings come over in two parts, the shared weather ones here and the rain ones below;
    // both calls are needed for a complete load.
    TakeWeatherFrom(read);
    read.CopyRainInto(*this);
}

bool CFigRain::ShowProperty()
{
    try {
        RainCtlForm form(CExeStart::MainWindow ? CExeStart::MainWindow() : nullptr);
        return form.ShowInDirect(*this);
    } catch (const std::bad_alloc&) {
        CommonTXModule::ReportError(CommonTXModule::OutOfMemoryError, QString());
    } catch (const std::exception& error) {
        CommonTXModule::ReportError(0, QString::fromUtf8(error.what()));
    }
    // Reached only after an error has been reported; the caller then sees an unchanged chart.
    return false;
}
