/*
 * Draws general instrument readings against date, as lines or bars, either as they stand or summed
 * up from a reference date. GetRefPoint supplies the start value and the first reading to use, and
 * the range search and both drawing routines build on it. Draw settles the scale before it draws
 * the frame, and then maps values through the resulting plot area. Readings are scaled by the
 * gauge's coefficient before anything else sees them, so reference values and sums are already in
 * drawn units. Saving and loading share one field order, with a shorter form for older versions.
 */
#include "instruments/timeseries/charts/CFigOther.h"

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "common/CExeStart.h"
#include "common/CommonTXModule.h"
#include "common/Values.h"
#include "document/CGraphInfo.h"
#include "document/timechart/TimeChartBars.h"
#include "document/timechart/TimeChartFrame.h"
#include "document/timechart/TimeChartPlot.h"
#include "document/timechart/TimeChartRecord.h"
#include "document/timechart/TimeChartScale.h"
#include "document/timechart/TimeChartSeries.h"
#include "drawing/CViewInfo.h"
#include "files/FileModule.h"
#include "instruments/timeseries/OtherModule.h"
#include "instruments/timeseries/charts/OtherCtlForm.h"

#include <algorithm>

namespace {

// Highest slot index per record form: the full form holds 100 slots and the older one 30, so slots
// from 30 up are not saved in the older form.
constexpr int16_t OtherLastSlotOfFullRecord = 99;
constexpr int16_t OtherLastSlotOfOldRecord = 29;
constexpr double OtherRangeLimit = 99999.999;

// The other-series instruments as the chart's slot loops reach them.
struct OtherStore {
    using Record = OtherGaugeRecord;
    static int32_t Find(const QString& name)
    {
        const int32_t index = OtherModule::FindOtherGauge(name, true);
        // Returns -1 for an index outside OtherGauges, since At does not check.
        return index >= 0 && size_t(index) < OtherGauges.size() ? index : -1;
    }
    static const Record& At(int32_t index) { return OtherGauges[size_t(index)]; }
    static int64_t Revision(const Record& gauge) { return gauge.Revision; }
    static int64_t ReadingCount(const Record& gauge) { return gauge.PointCount; }
    static int16_t InputInterval(const Record& gauge) { return gauge.InpType; }
    static void DataTerm(int32_t index, double& first, double& last) { OtherModule::GetOtherDataTerm(index, first, last); }
    static QString Label(const TimeChartSlot& slot) { return FileModule::RefItemName(slot.data); }
};

// The readings with their values multiplied by the coefficient.
std::vector<TimeChartReading> OtherReadingsOf(const OtherGaugeRecord& gauge)
{
    std::vector<TimeChartReading> readings;
    // A negative count becomes 0 and a count beyond the stored points is cut to them, so the loop
    // stays inside Points.
    const size_t n = std::min(size_t(std::max(gauge.PointCount, 0)), gauge.Points.size());
    readings.reserve(n);
    for (size_t i = 0; i < n; ++i) {
        const double value = gauge.Points[i].value;
        // The missing marker is passed on unscaled; multiplied by a coefficient it would no longer
        // be recognised by the tests on MissingValue.
        readings.push_back({gauge.Points[i].date, value == MissingValue ? MissingValue : value * gauge.Coef});
    }
    return readings;
}

double OtherBarWidthInDays(int16_t inputInterval)
{
    // Widths are in days: interval type 1 gives one hour, 2 one minute, 3 one second, and any
    // other value a full day.
    switch (inputInterval) {
    case 1:
        return 1.0 / 24.0;
    case 2:
        return 1.0 / 1440.0;
    case 3:
        return 1.0 / 86400.0;
    default:
        return 1.0;
    }
}

// Daily readings stand at noon of their day.
double OtherDayOffset(const OtherGaugeRecord& gauge)
{
    return gauge.InpType == 0 ? 0.5 : 0.0;
}

TimeChartLineStyle OtherSlotStyle(const TimeChartSlot& slot, double markSize)
{
    return {slot.style, slot.thick, slot.colour, slot.mark, markSize};
}

} // namespace

CFigOther::CFigOther()
{
    Title = QStringLiteral("その他");
    DrawG0 = false;
}

CFigOther::~CFigOther() = default;

void CFigOther::GetRefPoint(std::span<const TimeChartReading> readings, double& ref, int32_t& first) const
{
    // Without a sum the value on the reference date is interpolated; with one,
    // the part of the first amount that falls before the reference date.
    const TimeChartRefPoint point = TimeChartSeries::GetRefPoint(readings, !IsAccum, DateStd, IsDateStdSet(), false);
    // The first index is where the callers start using readings; those before it serve only to
    // find the reference value.
    first = point.first;
    if (!IsAccum) {
        ref = point.refValue;
        return;
    }
    // A valid reading exactly on the reference date has its amount wholly before the sum begins,
    // so nothing is left to take off the next one. Otherwise base is taken off: with base 1 and a
    // first amount of 3, the sum starts at -1 and reaches 2.
    const bool onReference = first > 0 && readings[size_t(first - 1)].date == DateStd
                             && readings[size_t(first - 1)].value != MissingValue;
    ref = onReference ? 0.0 : point.base;
}

void CFigOther::GetDataRange(double& max, double& min) const
{
    // Sums start from 0 and bars stand on a base line, so 0 belongs in the range for both. Plain
    // lines begin with crossed bounds instead, and an empty chart leaves max below min.
    if (IsAccum || DrawStyle == 1) {
        max = 0.0;
        min = 0.0;
    } else {
        max = -OtherRangeLimit;
        min = OtherRangeLimit;
    }
    for (const TimeChartSlot& slot : slots_) {
        const OtherGaugeRecord* gauge = Plotted<OtherStore>(slot.data);
        if (!gauge)
            continue;
        const std::vector<TimeChartReading> readings = OtherReadingsOf(*gauge);
        double ref = 0.0;
        int32_t first = 0;
        GetRefPoint(readings, ref, first);
        // Matters only for sums, because without one the first valid reading replaces it. With ref
        // 1 and amounts 3, missing and 2, the sum runs 2, then 4; the missing reading is stepped
        // over and the sum carries on.
        double sum = -ref;
        for (size_t j = size_t(first); j < readings.size(); ++j) {
            if (readings[j].value == MissingValue || readings[j].date < DateStd)
                continue;
            sum = IsAccum ? sum + readings[j].value : readings[j].value;
            max = std::max(max, sum);
            min = std::min(min, sum);
        }
    }
    // Limits the range for the scale only; the readings themselves are not cut. Crossed start
    // values pass through unchanged.
    max = std::min(max, OtherRangeLimit);
    min = std::max(min, -OtherRangeLimit);
}

int32_t CFigOther::GetCacheNo() const
{
    return SlotCacheNo<OtherStore>();
}

int32_t CFigOther::GetCacheDataNum(int32_t k) const
{
    return SlotCacheDataNum<OtherStore>(k);
}

std::vector<double> CFigOther::DrawnFrom(const CGraphInfo& ginfo) const
{
    std::vector<double> from = ChartDrawnFrom(ginfo);
    // Style and summing change the drawn values and the legend width changes the room for them, so
    // all three belong beside the base chart's list. Hatches are added per slot below, since the
    // bars use them.
    from.insert(from.end(), {double(DrawStyle), double(IsAccum), double(ginfo.WidthLegend())});
    for (const TimeChartSlot& slot : slots_) {
        if (slot.data.isEmpty())
            continue;
        AppendSlotLooks(from, slot);
        from.push_back(double(slot.hatch));
    }
    return from;
}

void CFigOther::Draw(CViewInfo& vinfo, CGraphInfo& ginfo, double rate)
{
    StartPass(vinfo, ginfo, rate, DrawnFrom(ginfo));
    double max = 0.0;
    double min = 0.0;
    // The range has to be known before the automatic scale is applied, and the scale before the
    // frame and the plot area, which both depend on it.
    PassMaxMin(max, min, [this](double& foundMax, double& foundMin) { GetDataRange(foundMax, foundMin); });
    TimeChartScale::ApplyFineAutoScale(*this, max, min, DrawStyle == 1);

    const bool horizontalTitle = TiFont.Direction != 0;
    TimeChartFrame::Texts texts;
    // The unit gets full-width brackets when the title font has a direction set, and half-width
    // ones otherwise.
    texts.unit = horizontalTitle ? QStringLiteral("（") + Unit + QStringLiteral("）")
                                 : QStringLiteral("(") + Unit + QStringLiteral(")");
    TimeChartFrame::Draw(*this, vinfo, ginfo, rate, texts);
    // The frame is already drawn at this point; an empty or reversed range only drops the series
    // and the legend. The negated test also stops on a range that is not a number.
    if (!(DataYMax - DataYMin > 0.0))
        return;

    const TimeChartPlot plot = PlotArea(vinfo, ginfo, rate);
    if (DrawsBars()) {
        DrawBars(vinfo, ginfo, rate, plot);
    } else {
        // Raised for lines alone and lowered before the legend; the bars never run under it.
        CadJoinSegments = true;
        DrawSeries(vinfo, ginfo, rate, plot);
        CadJoinSegments = false;
    }
    if (ginfo.WidthLegend() > 0.0)
        DrawLegend(vinfo, rate, LegendX(ginfo, plot.xr));
}

void CFigOther::DrawSeries(CViewInfo& view, const CGraphInfo& graph, double rate, const TimeChartPlot& plot)
{
    CDrawCache* recording = nullptr;
    if (!BeginSeriesPass(view, rate, plot, recording, [this] { return GetCacheDataNum(3); },
                         [&] { return DrawnFrom(graph); }))
        return;
    DrawSlotLines<OtherStore>(view, graph, rate, plot, recording,
                              [&](int16_t, const TimeChartSlot&, const OtherGaugeRecord& gauge, TimeChartLine& line) {
        // A scaled copy is built for each slot, so the gauge's stored readings are never altered.
        const std::vector<TimeChartReading> readings = OtherReadingsOf(gauge);
        double ref = 0.0;
        int32_t first = 0;
        GetRefPoint(readings, ref, first);
        line.offset = OtherDayOffset(gauge);
        // With a sum the line rises from 0 on the reference date; without, it
        // starts at the value there when a reading before it gave one.
        line.startsAtReference = IsDateStdSet() && (IsAccum || first > 0);
        line.referenceDate = DateStd;
        line.startValue = IsAccum ? 0.0 : ref;
        double sum = -ref;
        for (size_t j = size_t(first); j < readings.size(); ++j) {
            TimeChartLinePoint p;
            p.date = readings[j].date;
            // Strictly after the reference date, because the start point already stands for that
            // day. A point that does not count is still added, without a value, and the sum
            // continues unchanged past it.
            p.counts = readings[j].value != MissingValue && readings[j].date > DateStd;
            if (p.counts) {
                sum = IsAccum ? sum + readings[j].value : readings[j].value;
                p.value = sum;
            }
            line.points.push_back(p);
        }
        return true;
    });
}

void CFigOther::DrawBars(CViewInfo& view, const CGraphInfo& graph, double rate, const TimeChartPlot& plot)
{
    CDrawCache* recording = nullptr;
    // Asks for the cache size with 8 where the lines use 3.
    if (!BeginSeriesPass(view, rate, plot, recording, [this] { return GetCacheDataNum(8); },
                         [&] { return DrawnFrom(graph); }))
        return;
    const double xs = plot.XScale();
    const double y0 = plot.Y0();
    for (const TimeChartSlot& slot : slots_) {
        const OtherGaugeRecord* gauge = Plotted<OtherStore>(slot.data);
        if (!gauge)
            continue;
        const TimeChartLineStyle style = OtherSlotStyle(slot, LSize);
        // The width follows the time scale: at 2 units per day, a daily bar is 2 units wide and an
        // hourly one 2/24.
        const double width = xs * OtherBarWidthInDays(gauge->InpType);
        const std::vector<TimeChartReading> readings = OtherReadingsOf(*gauge);
        double ref = 0.0;
        int32_t first = 0;
        GetRefPoint(readings, ref, first);
        auto bar = [&](double x1, double y) {
            const double x2 = x1 + width;
            // A bar that only partly overlaps the plot area is still passed on; one wholly to the
            // left or right is dropped.
            if (x2 >= plot.xl && x1 <= plot.xr)
                TimeChartBars::DrawBar(view, rate, plot, style, slot.hatch, x1, x2, y0, y, recording);
        };
        // Without a sum, the value found for the reference date gets a bar of its own, since the
        // loop below starts after that date.
        if (!IsAccum && first > 0)
            bar(plot.XOf(DateStd, 0.0), plot.YOf(ref));
        // A bar outside the period is not drawn, but its amount stays in the sum.
        double sum = -ref;
        for (const TimeChartReading& r : readings) {
            // The loop runs from the first reading and relies on this test alone to pass over
            // everything up to the reference date.
            if (r.value == MissingValue || !(r.date > DateStd))
                continue;
            sum = IsAccum ? sum + r.value : r.value;
            // The offset is 0, not noon as for the lines, so a daily bar covers its day from start
            // to end.
            bar(plot.XOf(r.date, 0.0), plot.YOf(sum));
        }
    }
    // Closed here because the bars are recorded one by one; the line routine hands the recording
    // to DrawSlotLines instead.
    if (recording)
        cache_.CacheEnd();
}

void CFigOther::DrawLegend(CViewInfo& view, double rate, double x) const
{
    // The flag tells the legend whether bars or lines are being shown, so its samples follow the
    // same choice as Draw.
    DrawSlotLegend<OtherStore>(view, rate, x, DrawsBars());
}

void CFigOther::GetDataTerm(double& StartDate, double& EndDate) const
{
    SlotDataTerm<OtherStore>(StartDate, EndDate);
}

std::unique_ptr<CFigure> CFigOther::Copy() const
{
    auto copy = std::make_unique<CFigOther>();
    // Copies the base chart's part; the fields of this class follow by hand, so a new field must
    // be added here and in both halves of FileLoad.
    CopyChartInto(*copy);
    copy->DrawStyle = DrawStyle;
    copy->IsAccum = IsAccum;
    copy->Unit = Unit;
    copy->slots_ = slots_;
    return copy;
}

void CFigOther::FileSave(BinaryWriter& fn, int16_t Mode, const QString& SaveVersion) const
{
    // Decides the slot count, the marks, the mark size and the form of the line groups together.
    // FileLoad derives the same switch from the version it reads.
    const bool full = TimeChartRecord::HoldsMarksOnSave(SaveVersion);
    WriteChartHead(fn, Mode, SaveVersion);
    fn.WriteLengthString(Title);
    TiFont.FileSave(fn, Mode);
    fn.WriteInt16(DrawStyle);
    fn.WriteBool(IsAccum);
    DeFont.FileSave(fn, Mode);
    fn.WriteDate(DateStd);
    fn.WriteLengthString(Unit);
    // The mark comes last in the slot's fields, so the older form is the same row without its
    // final number.
    slots_.Write(fn, full ? OtherLastSlotOfFullRecord : OtherLastSlotOfOldRecord, Mode,
                 [full](BinaryWriter& out, const TimeChartSlot& slot) {
                     out.WriteInt16(slot.style);
                     out.WriteInt16(slot.thick);
                     out.WriteInt16(slot.colour);
                     out.WriteInt16(slot.hatch);
                     if (full)
                         out.WriteInt16(slot.mark);
                 });
    if (full)
        fn.WriteDouble(LSize);
    TimeChartRecord::WriteScale(fn, *this, Mode);
    WriteLineGroups(fn, full);
    WriteMonthLinePitch(fn, SaveVersion);
    WriteLineJoinRule(fn, SaveVersion);
}

void CFigOther::FileLoad(BinaryReader& fn, int16_t Mode, int16_t FVersion, const QString& LoadVersion)
{
    // Read aside, so that a damaged record leaves the chart as it was.
    CFigOther read;
    // The temporary starts from the current chart, not from defaults, so fields that an older
    // record lacks keep their present values. A record of version 0, for example, leaves the
    // reference date and the unit as they were.
    CopyChartInto(read);
    read.DrawStyle = DrawStyle;
    read.IsAccum = IsAccum;
    read.Unit = Unit;
    read.slots_ = slots_;
    read.SetFigShare(nullptr);

    // Must be settled before the slots are read, because it decides whether each row ends with a
    // mark; a wrong choice would shift every later field.
    const bool full = TimeChartRecord::HoldsMarksOnLoad(LoadVersion);
    read.ReadChartHead(fn, Mode, FVersion, LoadVersion);
    read.Title = fn.ReadLengthString();
    read.TiFont.FileLoad(fn, Mode);
    read.DrawStyle = fn.ReadInt16();
    read.IsAccum = fn.ReadBool();
    read.DeFont.FileLoad(fn, Mode);
    // Sheets of record version 0 were written before the reference date and
    // the unit existed.
    if (FVersion > 0) {
        read.DateStd = fn.ReadDate();
        read.Unit = fn.ReadLengthString();
    }
    read.slots_.Read(
        fn,
        [full](BinaryReader& in, TimeChartSlot& slot) {
            slot.style = in.ReadInt16();
            slot.thick = in.ReadInt16();
            slot.colour = in.ReadInt16();
            slot.hatch = in.ReadInt16();
            if (full)
                slot.mark = in.ReadInt16();
        },
        QStringLiteral("その他グラフ"));
    if (full)
        read.LSize = fn.ReadDouble();
    TimeChartRecord::ReadScale(fn, read, Mode);
    read.ReadLineGroups(fn, full);
    read.ReadMonthLinePitch(fn, LoadVersion);
    read.ReadLineJoinRule(fn, LoadVersion);

    // Nothing in this chart has changed up to here, so an exception from any read above leaves it
    // whole.
    TakeChartFrom(read);
    DrawStyle = read.DrawStyle;
    IsAccum = read.IsAccum;
    Unit = read.Unit;
    slots_ = read.slots_;
}

bool CFigOther::ShowProperty()
{
    // The out-of-memory case is caught ahead of the general one, which would otherwise take it, as
    // bad_alloc derives from std::exception. Either error is reported and ends in false.
    try {
        OtherCtlForm form(CExeStart::MainWindow ? CExeStart::MainWindow() : nullptr);
        return form.ShowInDirect(*this);
    } catch (const std::bad_alloc&) {
        CommonTXModule::ReportError(CommonTXModule::OutOfMemoryError, QString());
    } catch (const std::exception& error) {
        CommonTXModule::ReportError(0, QString::fromUtf8(error.what()));
    }
    return false;
}
