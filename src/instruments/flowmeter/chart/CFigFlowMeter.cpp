/*
 * Draws the flow-meter chart and keeps it in the sheet file. FlowMeterStore is the link between
 * the slot templates of the base chart and FlowMeterModule: a slot holds just a name, and each
 * lookup by that name may read the flow meter from disk first. Draw settles the scale from the
 * data before the frame and the lines, since both are laid out on it, and DrawnFrom lists the
 * values a drawing pass depends on. FileSave and FileLoad walk the same fields in the same order,
 * so a change to one needs its counterpart in the other.
 */
#include "instruments/flowmeter/chart/CFigFlowMeter.h"

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "common/CExeStart.h"
#include "common/CommonTXModule.h"
#include "common/Values.h"
#include "document/CGraphInfo.h"
#include "document/timechart/TimeChartFrame.h"
#include "document/timechart/TimeChartPixelColumns.h"
#include "document/timechart/TimeChartPlot.h"
#include "document/timechart/TimeChartRecord.h"
#include "document/timechart/TimeChartScale.h"
#include "document/timechart/TimeChartSeries.h"
#include "drawing/CViewInfo.h"
#include "drawing/SaveDXFModule.h"
#include "files/FileModule.h"
#include "instruments/flowmeter/FlowMeterModule.h"
#include "instruments/flowmeter/chart/FlowMeterCtlForm.h"

#include <algorithm>
#include <limits>
#include <span>

namespace {

// Slots are numbered from 0, so 99 is the hundredth and last one.
constexpr int16_t FlowMeterLastSlotWritten = 99;
// Older writers kept room for twice the slots; those past the hundredth are read past.
constexpr int16_t FlowMeterLastSlotReadable = 199;
// Versions are compared as text, character by character, so the order holds only while their parts
// keep the same number of digits: "6.90.009" sorts before "6.90.012".
constexpr const char* FlowMeterFirstRecordVersion = "6.90.012";

// The count that is sure to lie inside Points: a PointCount of 5 over 3 stored points gives 3, and
// a negative one gives 0. Loops and spans over the readings take their length from here, not from
// PointCount.
size_t FlowMeterReadingCount(const FlowMeterGaugeRecord& record)
{
    return std::min(size_t(std::max(record.PointCount, 0)), record.Points.size());
}

// The flow meters as the chart's slot loops reach them.
struct FlowMeterStore {
    using Record = FlowMeterGaugeRecord;
    // May read the readings from disk; -1 when the name is unknown or that read fails.
    static int32_t Find(const QString& name) { return FlowMeterModule::FindFlowMeterGauge(name, true); }
    // The index is not checked, so it must come from a successful Find. The reference points into
    // the table and does not outlast a removal or a resizing.
    static const Record& At(int32_t index) { return FlowMeterModule::FlowMeterTable[size_t(index)]; }
    static int64_t Revision(const Record& record) { return record.Revision; }
    static int64_t ReadingCount(const Record& record) { return record.PointCount; }
    static int16_t InputInterval(const Record& record) { return int16_t(record.InputInterval); }
    static void DataTerm(int32_t index, double& first, double& last)
    {
        FlowMeterModule::GetFlowMeterDataTerm(index, first, last);
    }
    static QString Label(const TimeChartSlot& slot) { return FileModule::RefItemName(slot.data); }
};

} // namespace

const FlowMeterGaugeRecord* CFigFlowMeter::PlottedFlowMeter(const QString& name)
{
    return Plotted<FlowMeterStore>(name);
}

// A new chart shows 0 to 50; GetLayoutFromGraph leaves that standing as long as no slot holds a
// reading.
CFigFlowMeter::CFigFlowMeter()
{
    Title = QStringLiteral("流量計");
    DataYMax = 50.0;
    DataYMin = 0.0;
    DrawG0 = false;
}

CFigFlowMeter::~CFigFlowMeter() = default;

// Readings of 12.5, missing and 3.0 give 12.5 and 3.0. When nothing is found the pair comes back
// crossed, top -9999.999 below bottom 9999.999, and the settings dialog recognises an empty range
// by that. Names that find no flow meter are passed over.
bool CFigFlowMeter::DataRangeOf(std::span<const QString> names, double& max, double& min)
{
    max = EmptyRangeTop;
    min = EmptyRangeBottom;
    bool any = false;
    for (const QString& name : names) {
        const FlowMeterGaugeRecord* record = PlottedFlowMeter(name);
        if (!record)
            continue;
        for (size_t i = 0; i < FlowMeterReadingCount(*record); ++i) {
            const double value = record->Points[i].value;
            if (value == MissingValue)
                continue;
            // From the first reading on, so that flows all beyond the starting
            // values still give their own range.
            max = any ? std::max(max, value) : value;
            min = any ? std::min(min, value) : value;
            any = true;
        }
    }
    // A top of 120000 comes back as 99999.999. The crossed pair lies within the limit and passes
    // unchanged.
    max = std::min(max, RangeLimit);
    min = std::max(min, -RangeLimit);
    return any;
}

// Unused slots go along as empty names, which find no flow meter. The work is in the static
// function so that the dialog can range over names not yet written into a chart.
bool CFigFlowMeter::GetDataRange(double& max, double& min) const
{
    std::array<QString, SlotCount> names;
    for (int16_t i = 0; i < SlotCount; ++i)
        names[size_t(i)] = slots_.At(i).data;
    return DataRangeOf(names, max, min);
}

void CFigFlowMeter::SetAutoScale(double max, double min)
{
    // One setting governs both ends, so all-positive and all-negative flows are treated alike.
    const bool fromZero = DrawStyle == 1;
    TimeChartScale::ApplyFineAutoScale(*this, max, min,
                                       TimeChartScale::FineEnds{.topAtZero = fromZero, .bottomAtZero = fromZero});
}

void CFigFlowMeter::GetLayoutFromGraph()
{
    double max = 0.0;
    double min = 0.0;
    // No reading computes no scale: the one the chart holds stays.
    if (GetDataRange(max, min))
        TimeChartScale::LayoutFromRange(*this, max, min);
}

int32_t CFigFlowMeter::GetCacheNo() const
{
    return SlotCacheNo<FlowMeterStore>();
}

int32_t CFigFlowMeter::GetCacheDataNum(int32_t k) const
{
    return SlotCacheDataNum<FlowMeterStore>(k);
}

// Flattens what the lines depend on into one list for StartPass and BeginSeriesPass. A new setting
// that changes how the lines look belongs in it. The input interval is there because DrawSeries
// shifts the points by it.
std::vector<double> CFigFlowMeter::DrawnFrom(const CGraphInfo& ginfo) const
{
    std::vector<double> from = ChartDrawnFrom(ginfo);
    from.insert(from.end(), {double(DrawStyle), double(PBLnDrawFrameRange), double(ginfo.WidthLegend())});
    for (const TimeChartSlot& slot : slots_) {
        if (slot.data.isEmpty())
            continue;
        // Added even when the name finds no flow meter; the counts below follow only for a record
        // that was found.
        AppendSlotLooks(from, slot);
        // Where the readings stand can change without a new change counter.
        if (const FlowMeterGaugeRecord* record = PlottedFlowMeter(slot.data))
            from.insert(from.end(), {double(record->PointCount), double(record->InputInterval)});
    }
    return from;
}

void CFigFlowMeter::Draw(CViewInfo& vinfo, CGraphInfo& ginfo, double rate)
{
    // The pass borrows the sheet's legend split and the CAD joining; both go
    // back as they were for the figures drawn after it.
    const bool legendSplit = ginfo.LegendSplit;
    StartPass(vinfo, ginfo, rate, DrawnFrom(ginfo));
    double max = 0.0;
    double min = 0.0;
    // Without a reading the callback hands over the crossed pair, as the answer of GetDataRange is
    // not looked at here.
    PassMaxMin(max, min, [this](double& foundMax, double& foundMin) { GetDataRange(foundMax, foundMin); });
    SetAutoScale(max, min);

    TimeChartFrame::Texts texts;
    texts.unit = QStringLiteral("(") + PSTrInstUnit + QStringLiteral(")");
    texts.zeroLineAlways = true;
    TimeChartFrame::Draw(*this, vinfo, ginfo, rate, texts);

    // A scale without height has nothing to map the values onto: the frame stands, but lines and
    // legend are left out.
    if (DataYMax - DataYMin > 0.0) {
        const TimeChartPlot plot = PlotArea(vinfo, ginfo, rate);
        {
            // The joining ends with this inner block, so the legend below is drawn outside it.
            const CadJoinScope join;
            DrawSeries(vinfo, ginfo, rate, plot);
        }
        if (ginfo.WidthLegend() > 0.0)
            DrawSlotLegend<FlowMeterStore>(vinfo, rate, LegendX(ginfo, plot.xr), false);
    }
    ginfo.LegendSplit = legendSplit;
}

void CFigFlowMeter::DrawSeries(CViewInfo& view, const CGraphInfo& graph, double rate, const TimeChartPlot& plot)
{
    CDrawCache* recording = nullptr;
    // The two values are passed as functions and are worked out only if BeginSeriesPass calls
    // them. On false there is nothing left to draw for this pass.
    if (!BeginSeriesPass(view, rate, plot, recording, [this] { return GetCacheDataNum(3); },
                         [&] { return DrawnFrom(graph); }))
        return;
    DrawSlotLines<FlowMeterStore>(view, graph, rate, plot, recording,
                                  [&](int16_t, const TimeChartSlot& slot, const FlowMeterGaugeRecord& record,
                                      TimeChartLine& line) {
        // A view of the record's own points, not a copy, cut to the count that is really stored.
        const TimeChartReadings readings(
            std::span<const ObservationPoint>(record.Points.data(), FlowMeterReadingCount(record)),
            &ObservationPoint::date, &ObservationPoint::value);
        // The offset is set before the points are made because the reduction to pixel columns
        // takes it as input. A daily reading dated 45000 is placed at 45000.5; with any other
        // input interval it stays at its own date.
        const TimeChartLineStyle style{slot.style, slot.thick, slot.colour, slot.mark, LSize};
        // Daily readings stand at noon of their day.
        line.offset = record.InputInterval == 0 ? 0.5 : 0.0;
        // Every present reading as it is: no reference date, no sum.
        line.points = TimeChartPixelColumns::DrawnPointsForPass(view, rate, plot, style, line.offset, readings, true,
                                                                0.0, -std::numeric_limits<double>::infinity(),
                                                                line.thinned);
        line.keepInFrame = PBLnDrawFrameRange;
        return true;
    });
}

void CFigFlowMeter::GetDataTerm(double& StartDate, double& EndDate) const
{
    SlotDataTerm<FlowMeterStore>(StartDate, EndDate);
}

// An exception from the dialog ends here as a reported error and counts as no change.
bool CFigFlowMeter::ShowProperty()
{
    try {
        FlowMeterCtlForm form(CExeStart::MainWindow ? CExeStart::MainWindow() : nullptr);
        return form.ShowInDirect(*this);
    } catch (const std::bad_alloc&) {
        // Caught ahead of std::exception, its base class, which would otherwise take it and report
        // it under the general code 0.
        CommonTXModule::ReportError(CommonTXModule::OutOfMemoryError, QString());
    } catch (const std::exception& error) {
        CommonTXModule::ReportError(0, QString::fromUtf8(error.what()));
    }
    return false;
}

// The fields this class adds to the common chart. Copy and FileLoad both rely on it, so a field
// missing here is lost on copying and on loading.
void CFigFlowMeter::CopyOwnInto(CFigFlowMeter& to) const
{
    to.IsSharedByT = IsSharedByT;
    to.DrawStyle = DrawStyle;
    to.PBLnDrawFrameRange = PBLnDrawFrameRange;
    to.PSTrInstUnit = PSTrInstUnit;
    to.slots_ = slots_;
}

std::unique_ptr<CFigure> CFigFlowMeter::Copy() const
{
    auto copy = std::make_unique<CFigFlowMeter>();
    CopyChartInto(*copy);
    CopyOwnInto(*copy);
    return copy;
}

// The order of the writes is the record's layout. The version goes to the parts whose layout
// depends on it.
void CFigFlowMeter::FileSave(BinaryWriter& fn, int16_t Mode, const QString& SaveVersion) const
{
    if (SaveVersion < QLatin1String(FlowMeterFirstRecordVersion))
        return;
    WriteChartHead(fn, Mode, SaveVersion);
    fn.WriteBool(IsSharedByT);
    fn.WriteLengthString(Title);
    TiFont.FileSave(fn, Mode);
    fn.WriteInt16(DrawStyle);
    DeFont.FileSave(fn, Mode);
    // Every version from the first of this chart holds marks and month lines.
    slots_.Write(fn, FlowMeterLastSlotWritten, Mode,
                 [](BinaryWriter& out, const TimeChartSlot& slot) { TimeChartSlots::WritePen(out, slot, true); });
    fn.WriteDouble(LSize);
    TimeChartRecord::WriteScale(fn, *this, Mode);
    WriteLineGroups(fn, true);
    WriteMonthLinePitch(fn, SaveVersion);
    fn.WriteBool(PBLnDrawFrameRange);
    fn.WriteLengthString(PSTrInstUnit);
    WriteLineJoinRule(fn, SaveVersion);
}

void CFigFlowMeter::FileLoad(BinaryReader& fn, int16_t Mode, int16_t FVersion, const QString& LoadVersion)
{
    // Read aside, so that a damaged record leaves the chart as it was.
    CFigFlowMeter read;
    CopyChartInto(read);
    CopyOwnInto(read);
    read.SetFigShare(nullptr);

    // One answer settles three places: the pen of each slot, the mark size and the line groups.
    const bool marks = TimeChartRecord::HoldsMarksOnLoad(LoadVersion);
    read.ReadChartHead(fn, Mode, FVersion, LoadVersion);
    read.IsSharedByT = fn.ReadBool();
    read.Title = fn.ReadLengthString();
    read.TiFont.FileLoad(fn, Mode);
    read.DrawStyle = fn.ReadInt16();
    read.DeFont.FileLoad(fn, Mode);
    read.slots_.Read(
        fn, [marks](BinaryReader& in, TimeChartSlot& slot) { TimeChartSlots::ReadPen(in, slot, marks); },
        QStringLiteral("流量計グラフ"), FlowMeterLastSlotReadable, 0);
    // A record without marks has no size at this place; reading one anyway would shift all the
    // fields after it.
    if (marks)
        read.LSize = fn.ReadDouble();
    TimeChartRecord::ReadScale(fn, read, Mode);
    read.ReadLineGroups(fn, marks);
    // The month rule divides by the pitch: a pitch of no months takes the default.
    if (read.ReadMonthLinePitch(fn, LoadVersion) && read.LPitchG2 < 1)
        read.LPitchG2 = 1;
    // The version is tested first, so that for an older record nothing is consumed and the flag is
    // false.
    read.PBLnDrawFrameRange = LoadVersion >= QLatin1String("6.90.002") && fn.ReadBool();
    // Likewise nothing is read before "6.90.009"; such charts get L/min.
    read.PSTrInstUnit = LoadVersion >= QLatin1String("6.90.009") ? fn.ReadLengthString() : QStringLiteral("L/min");
    read.ReadLineJoinRule(fn, LoadVersion);

    // Reached only when no read has thrown. The common part and the own fields are taken over
    // together, so the chart never mixes old and new settings.
    TakeChartFrom(read);
    read.CopyOwnInto(*this);
}
