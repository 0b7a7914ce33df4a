/*
 * Draws the readings of several extensometers as lines on a shared time chart, one gauge named by
 * each filled slot of slots_. ExpandStore is the adapter through which the chart's slot templates
 * find gauges, count readings and fetch dates. A pass starts with the list from DrawnFrom, finds
 * the range, applies the automatic scale, and then draws frame, lines and legend, in that order
 * because the lines need the final scale. GetDataRange and DrawSeries derive the reference point
 * from the same inputs, which keeps the scale in step with the lines. FileSave and FileLoad must
 * keep their fields in the same order.
 */
#include "instruments/timeseries/charts/CFigExpand.h"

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
#include "drawing/CViewInfo.h"
#include "files/FileModule.h"
#include "instruments/timeseries/ExpandModule.h"
#include "instruments/timeseries/charts/ExpandCtlForm.h"

#include <algorithm>
#include <stdexcept>

namespace {

// Last slot indexes, not counts: a record with marks covers slots 0 to 99, one without marks 0 to
// 29.
constexpr int16_t LastSlotOfFullRecord = 99;
constexpr int16_t LastSlotOfOldRecord = 29;

// The extensometers as the chart's slot loops reach them.
struct ExpandStore {
    using Record = ExpandGaugeRecord;
    // The bounds test here is what lets At index the store without one; pass At nothing but a
    // non-negative result of this method.
    static int32_t Find(const QString& name)
    {
        const int32_t index = ExpandModule::FindExpandGauge(name, true);
        return index >= 0 && size_t(index) < ExpandGauges.size() ? index : -1;
    }
    static const Record& At(int32_t index) { return ExpandGauges[size_t(index)]; }
    static int64_t Revision(const Record& gauge) { return gauge.Revision; }
    static int64_t ReadingCount(const Record& gauge) { return gauge.PointCount; }
    static int16_t InputInterval(const Record& gauge) { return gauge.InpType; }
    static void DataTerm(int32_t index, double& first, double& last)
    {
        ExpandModule::GetExpandDataTerm(index, first, last);
    }
    static QString Label(const TimeChartSlot& slot) { return FileModule::RefItemName(slot.data); }
};

// The readings in place: a chart of millions of readings copies none of them.
TimeChartReadings ReadingsOf(const ExpandGaugeRecord& gauge)
{
    // A negative count is raised to 0 before the cast, which would otherwise turn it into a huge
    // number. A count of 120 over 100 stored points gives 100.
    const size_t n = std::min(size_t(std::max(gauge.PointCount, 0)), gauge.Points.size());
    // The span points into gauge.Points, so the result must not outlive the gauge or a change to
    // the size of that array.
    return TimeChartReadings(std::span<const ObservationPoint>(gauge.Points.data(), n), &ObservationPoint::date,
                             &ObservationPoint::value);
}

bool IsCumulative(const ExpandGaugeRecord& gauge)
{
    // Any non-zero mode counts as cumulative.
    return gauge.Header.ValueMode != 0;
}

} // namespace

CFigExpand::CFigExpand()
{
    Title = QStringLiteral("地盤伸縮量");
    SetHeight(200.0);
}

CFigExpand::~CFigExpand() = default;

void CFigExpand::GetDataRange(double& max, double& min) const
{
    // Starting from 0 keeps the zero level in the range: drawn values from 3 to 12 give 0 to 12.
    // With no gauge found both ends stay 0.
    max = 0.0;
    min = 0.0;
    for (const TimeChartSlot& slot : slots_) {
        const ExpandGaugeRecord* gauge = Plotted<ExpandStore>(slot.data);
        if (!gauge)
            continue;
        const TimeChartReadings readings = ReadingsOf(*gauge);
        // DrawSeries asks for the reference point with these same arguments. Change one call
        // without the other and the scale no longer fits the lines.
        const TimeChartRefPoint ref = TimeChartSeries::GetRefPoint(readings, IsCumulative(*gauge), DateStd,
                                                                   IsDateStdSet(), KijunZeroGraph);
        // The scan begins one reading before ref.first, and at 0 when ref.first is 0: a first of 5
        // starts at 4.
        TimeChartSeries::WidenDrawnRange(readings, IsCumulative(*gauge), ref.base, DateStd,
                                         std::max(ref.first - 1, 0), max, min);
    }
    // Limits the ends to plus and minus 99999.9, so one wild reading cannot stretch the scale
    // beyond that.
    max = std::min(max, 99999.9);
    min = std::max(min, -99999.9);
}

void CFigExpand::GetLayoutFromGraph()
{
    double max = 0.0;
    double min = 0.0;
    GetDataRange(max, min);
    TimeChartScale::LayoutFromRange(*this, max, min);
}

int32_t CFigExpand::GetCacheNo() const
{
    return SlotCacheNo<ExpandStore>();
}

int32_t CFigExpand::GetCacheDataNum(int32_t k) const
{
    return SlotCacheDataNum<ExpandStore>(k);
}

// The values a recorded pass is compared by. A new setting that alters the lines belongs here, or
// an old recording could be replayed after it changes. Empty slots add nothing, as they draw
// nothing.
std::vector<double> CFigExpand::DrawnFrom(const CGraphInfo& ginfo) const
{
    std::vector<double> from = ChartDrawnFrom(ginfo);
    from.push_back(double(KijunZeroGraph));
    for (const TimeChartSlot& slot : slots_) {
        if (!slot.data.isEmpty())
            AppendSlotLooks(from, slot);
    }
    return from;
}

void CFigExpand::Draw(CViewInfo& vinfo, CGraphInfo& ginfo, double rate)
{
    StartPass(vinfo, ginfo, rate, DrawnFrom(ginfo));
    double max = 0.0;
    double min = 0.0;
    PassMaxMin(max, min, [this](double& foundMax, double& foundMin) { GetDataRange(foundMax, foundMin); });
    TimeChartScale::ApplyAutoScale(*this, max, min);

    // The style swaps the two direction words on the axis; within this method it has no other
    // effect, and DrawSeries does not read it.
    const bool rising = DrawStyle == 1;
    TimeChartFrame::Draw(*this, vinfo, ginfo, rate,
                         {QStringLiteral("(mm)"), rising ? QStringLiteral("引張") : QStringLiteral("圧縮"),
                          rising ? QStringLiteral("圧縮") : QStringLiteral("引張")});
    // The frame is already drawn by now. A scale without height, or with NaN ends, stops here
    // because a value could not be placed on it.
    if (!(DataYMax - DataYMin > 0.0))
        return;

    const TimeChartPlot plot = PlotArea(vinfo, ginfo, rate);
    // Raised for the data lines alone and lowered before the legend is drawn.
    CadJoinSegments = true;
    DrawSeries(vinfo, ginfo, rate, plot);
    CadJoinSegments = false;
    if (ginfo.WidthLegend() > 0.0)
        DrawLegend(vinfo, rate, LegendX(ginfo, plot.xr));
}

void CFigExpand::DrawSeries(CViewInfo& view, const CGraphInfo& graph, double rate, const TimeChartPlot& plot)
{
    CDrawCache* recording = nullptr;
    // The two lambdas let the pass work out the cache size and the settings list when it wants
    // them. On false this method has nothing left to draw.
    if (!BeginSeriesPass(view, rate, plot, recording, [this] { return GetCacheDataNum(3); },
                         [&] { return DrawnFrom(graph); }))
        return;
    // The lambda runs for a slot with its gauge and fills in the line to draw; pen, points and
    // reference date all come from here.
    DrawSlotLines<ExpandStore>(view, graph, rate, plot, recording,
                               [&](int16_t, const TimeChartSlot& slot, const ExpandGaugeRecord& gauge,
                                   TimeChartLine& line) {
        const bool cumulative = IsCumulative(gauge);
        const TimeChartReadings readings = ReadingsOf(gauge);
        const TimeChartRefPoint ref =
            TimeChartSeries::GetRefPoint(readings, cumulative, DateStd, IsDateStdSet(), KijunZeroGraph);
        const TimeChartLineStyle style{slot.style, slot.thick, slot.colour, slot.mark, LSize};
        // Daily readings (interval 0) are shifted by 0.5, finer ones not at all. Set before the
        // next call, which takes the same offset to place the points.
        line.offset = gauge.InpType == 0 ? 0.5 : 0.0;
        line.points = TimeChartPixelColumns::DrawnPointsForPass(view, rate, plot, style, line.offset, readings,
                                                                cumulative, ref.base, DateStd, line.thinned);
        line.startsAtReference = IsDateStdSet();
        line.referenceDate = DateStd;
        // False in one case: a cumulative gauge with a non-zero reference value while
        // KijunZeroGraph is off. A reference value of 5 gives false then, and true once the flag
        // is on.
        line.joinsStart = !(cumulative && ref.refValue != 0.0 && !KijunZeroGraph);
        return true;
    });
}

void CFigExpand::DrawLegend(CViewInfo& view, double rate, double x) const
{
    DrawSlotLegend<ExpandStore>(view, rate, x, false);
}

void CFigExpand::GetDataTerm(double& StartDate, double& EndDate) const
{
    SlotDataTerm<ExpandStore>(StartDate, EndDate);
}

std::unique_ptr<CFigure> CFigExpand::Copy() const
{
    auto copy = std::make_unique<CFigExpand>();
    CopyChartInto(*copy);
    // The three fields this class adds to the chart. FileLoad lists them twice more, going into
    // the scratch chart and coming back, so a new field needs adding in all three places.
    copy->DrawStyle = DrawStyle;
    copy->KijunZeroGraph = KijunZeroGraph;
    copy->slots_ = slots_;
    return copy;
}

void CFigExpand::FileSave(BinaryWriter& fn, int16_t Mode, const QString& SaveVersion) const
{
    // This one answer settles the number of slots, the pen layout, whether LSize is written and
    // the form of the line groups. FileLoad must reach the same answer for the same version.
    const bool marks = TimeChartRecord::HoldsMarksOnSave(SaveVersion);
    WriteChartHead(fn, Mode, SaveVersion);
    fn.WriteLengthString(Title);
    TiFont.FileSave(fn, Mode);
    fn.WriteInt16(DrawStyle);
    DeFont.FileSave(fn, Mode);
    fn.WriteDate(DateStd);
    slots_.Write(fn, marks ? LastSlotOfFullRecord : LastSlotOfOldRecord, Mode,
                 [marks](BinaryWriter& out, const TimeChartSlot& slot) { TimeChartSlots::WritePen(out, slot, marks); });
    if (marks)
        fn.WriteDouble(LSize);
    TimeChartRecord::WriteScale(fn, *this, Mode);
    WriteLineGroups(fn, marks);
    if (SaveVersion >= QLatin1String("3.02.903"))
        fn.WriteBool(KijunZeroGraph);
    WriteMonthLinePitch(fn, SaveVersion);
    WriteLineJoinRule(fn, SaveVersion);
}

void CFigExpand::FileLoad(BinaryReader& fn, int16_t Mode, int16_t FVersion, const QString& LoadVersion)
{
    // Read aside, so that a damaged record leaves the chart as it was.
    CFigExpand read;
    // Gives the scratch chart the present settings, so a field missing from an older record keeps
    // its current value, as KijunZeroGraph does before 3.02.903.
    CopyChartInto(read);
    read.DrawStyle = DrawStyle;
    read.KijunZeroGraph = KijunZeroGraph;
    read.slots_ = slots_;
    read.SetFigShare(nullptr);

    // Decided before the slots are read, since it tells whether each slot's pen includes a mark.
    const bool marks = TimeChartRecord::HoldsMarksOnLoad(LoadVersion);
    read.ReadChartHead(fn, Mode, FVersion, LoadVersion);
    read.Title = fn.ReadLengthString();
    read.TiFont.FileLoad(fn, Mode);
    read.DrawStyle = fn.ReadInt16();
    read.DeFont.FileLoad(fn, Mode);
    // Sheets of record version 0 were written before the reference date existed.
    if (FVersion > 0)
        read.DateStd = fn.ReadDate();
    read.slots_.Read(
        fn, [marks](BinaryReader& in, TimeChartSlot& slot) { TimeChartSlots::ReadPen(in, slot, marks); },
        QStringLiteral("地盤伸縮量グラフ"), SlotCount - 1);
    if (marks)
        read.LSize = fn.ReadDouble();
    TimeChartRecord::ReadScale(fn, read, Mode);
    read.ReadLineGroups(fn, marks);
    if (LoadVersion >= QLatin1String("3.02.903"))
        read.KijunZeroGraph = fn.ReadBool();
    read.ReadMonthLinePitch(fn, LoadVersion);
    read.ReadLineJoinRule(fn, LoadVersion);

    // Nothing in this chart has changed up to here; a read that throws never gets this far.
    TakeChartFrom(read);
    DrawStyle = read.DrawStyle;
    KijunZeroGraph = read.KijunZeroGraph;
    slots_ = read.slots_;
}

bool CFigExpand::ShowProperty()
{
    try {
        // MainWindow is itself tested before it is called; when unset, the dialog opens without a
        // parent.
        ExpandCtlForm form(CExeStart::MainWindow ? CExeStart::MainWindow() : nullptr);
        return form.ShowInDirect(*this);
    } catch (const std::bad_alloc&) {
        CommonTXModule::ReportError(CommonTXModule::OutOfMemoryError, QString());
    } catch (const std::exception& error) {
        CommonTXModule::ReportError(0, QString::fromUtf8(error.what()));
    }
    return false;
}
