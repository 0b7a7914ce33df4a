#include "instruments/timeseries/charts/CFigExpand.h"

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "common/CExeStart.h"
#include "common/CommonTXModule.h"
#include "common/Values.h"
#include "document/CGraphInfo.h"
#include "document/CacheModule.h"
#include "document/timechart/TimeChartFrame.h"
#include "document/timechart/TimeChartPixelColumns.h"
#include "document/timechart/TimeChartPlot.h"
#include "document/timechart/TimeChartRecord.h"
#include "document/timechart/TimeChartScale.h"
#include "document/timechart/TimeChartTerm.h"
#include "drawing/CViewInfo.h"
#include "drawing/SaveDXFModule.h"
#include "files/FileModule.h"
#include "instruments/timeseries/ExpandModule.h"
#include "instruments/timeseries/charts/ExpandCtlForm.h"

#include <QHash>

#include <algorithm>
#include <stdexcept>

namespace {

constexpr int16_t LastSlotOfFullRecord = 99;
constexpr int16_t LastSlotOfOldRecord = 29;

// The extensometer a slot plots, read from disk first when kept there; none
// for an empty name or one that finds nothing.
const ExpandGaugeRecord* PlottedGauge(const QString& name)
{
    if (name.isEmpty())
        return nullptr;
    const int32_t index = ExpandModule::FindExpandGauge(name, true);
    if (index < 0 || size_t(index) >= ExpandGauges.size())
        return nullptr;
    return &ExpandGauges[size_t(index)];
}

// The readings in place: a chart of millions of readings copies none of them.
TimeChartReadings ReadingsOf(const ExpandGaugeRecord& gauge)
{
    const size_t n = std::min(size_t(std::max(gauge.PointCount, 0)), gauge.Points.size());
    return TimeChartReadings(std::span<const ObservationPoint>(gauge.Points.data(), n), &ObservationPoint::date,
                             &ObservationPoint::value);
}

bool IsCumulative(const ExpandGaugeRecord& gauge)
{
    return gauge.Header.ValueMode != 0;
}

} // namespace

CFigExpand::CFigExpand()
{
    Title = QStringLiteral("地盤伸縮量");
    SetHeight(200.0);
}

CFigExpand::~CFigExpand() = default;

QString CFigExpand::Data(int16_t index) const { return slots_.At(index).data; }
void CFigExpand::SetData(int16_t index, const QString& name) { slots_.At(index).data = name; }
int16_t CFigExpand::LStyle(int16_t index) const { return slots_.At(index).style; }
void CFigExpand::SetLStyle(int16_t index, int16_t value) { slots_.At(index).style = value; }
int16_t CFigExpand::LThick(int16_t index) const { return slots_.At(index).thick; }
void CFigExpand::SetLThick(int16_t index, int16_t value) { slots_.At(index).thick = value; }
int16_t CFigExpand::lColor(int16_t index) const { return slots_.At(index).colour; }
void CFigExpand::SetlColor(int16_t index, int16_t value) { slots_.At(index).colour = value; }
int16_t CFigExpand::LMark(int16_t index) const { return slots_.At(index).mark; }
void CFigExpand::SetLMark(int16_t index, int16_t value) { slots_.At(index).mark = value; }

void CFigExpand::GetDataRange(double& max, double& min) const
{
    max = 0.0;
    min = 0.0;
    for (const TimeChartSlot& slot : slots_) {
        const ExpandGaugeRecord* gauge = PlottedGauge(slot.data);
        if (!gauge)
            continue;
        const TimeChartReadings readings = ReadingsOf(*gauge);
        const TimeChartRefPoint ref = TimeChartSeries::GetRefPoint(readings, IsCumulative(*gauge), DateStd,
                                                                   IsDateStdSet(), KijunZeroGraph);
        TimeChartSeries::WidenDrawnRange(readings, IsCumulative(*gauge), ref.base, DateStd,
                                         std::max(ref.first - 1, 0), max, min);
    }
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
    int64_t sum = 0;
    for (const TimeChartSlot& slot : slots_) {
        if (const ExpandGaugeRecord* gauge = PlottedGauge(slot.data))
            sum += gauge->Revision;
    }
    return int32_t(sum);
}

int32_t CFigExpand::GetCacheDataNum(int32_t k) const
{
    int64_t size = 10;
    for (const TimeChartSlot& slot : slots_) {
        if (const ExpandGaugeRecord* gauge = PlottedGauge(slot.data))
            size += int64_t(k) * gauge->PointCount + 10;
    }
    return int32_t(std::clamp<int64_t>(size, 0, INT32_MAX));
}

std::vector<double> CFigExpand::DrawnFrom(const CGraphInfo& ginfo) const
{
    std::vector<double> from = ChartDrawnFrom(ginfo);
    from.push_back(double(KijunZeroGraph));
    for (const TimeChartSlot& slot : slots_) {
        if (slot.data.isEmpty())
            continue;
        from.insert(from.end(), {double(qHash(slot.data)), double(slot.style), double(slot.thick),
                                 double(slot.colour), double(slot.mark)});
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

    const bool rising = DrawStyle == 1;
    TimeChartFrame::Draw(*this, vinfo, ginfo, rate,
                         {QStringLiteral("(mm)"), rising ? QStringLiteral("引張") : QStringLiteral("圧縮"),
                          rising ? QStringLiteral("圧縮") : QStringLiteral("引張")});
    if (!(DataYMax - DataYMin > 0.0))
        return;

    const TimeChartPlot plot = PlotArea(vinfo, ginfo, rate);
    CadJoinSegments = true;
    DrawSeries(vinfo, ginfo, rate, plot);
    CadJoinSegments = false;
    if (ginfo.WidthLegend() > 0.0)
        DrawLegend(vinfo, rate, LegendX(ginfo, plot.xr));
}

void CFigExpand::DrawSeries(CViewInfo& view, const CGraphInfo& graph, double rate, const TimeChartPlot& plot)
{
    CDrawCache* recording = nullptr;
    if (!BeginSeriesPass(view, rate, plot, recording, [this] { return GetCacheDataNum(3); },
                         [&] { return DrawnFrom(graph); }))
        return;
    for (const TimeChartSlot& slot : slots_) {
        const ExpandGaugeRecord* gauge = PlottedGauge(slot.data);
        if (!gauge)
            continue;
        const bool cumulative = IsCumulative(*gauge);
        const TimeChartReadings readings = ReadingsOf(*gauge);
        const TimeChartRefPoint ref =
            TimeChartSeries::GetRefPoint(readings, cumulative, DateStd, IsDateStdSet(), KijunZeroGraph);
        const TimeChartLineStyle style{slot.style, slot.thick, slot.colour, slot.mark, LSize};
        TimeChartLine line;
        line.offset = gauge->InpType == 0 ? 0.5 : 0.0;
        line.points = TimeChartPixelColumns::DrawnPointsForPass(view, rate, plot, style, line.offset, readings,
                                                                cumulative, ref.base, DateStd, line.thinned);
        line.startsAtReference = IsDateStdSet();
        line.referenceDate = DateStd;
        line.joinsStart = !(cumulative && ref.refValue != 0.0 && !KijunZeroGraph);
        line.label = FileModule::RefItemName(slot.data);
        line.drawLabel = graph.WidthLegend() == 0.0;
        TimeChartSeries::DrawLine(view, rate, plot, style, line, LineKessokuType, DeFont, recording);
    }
    SaveDXFModule::FlushCadShape(view);
    if (recording)
        cache_.CacheEnd();
}

void CFigExpand::DrawLegend(CViewInfo& view, double rate, double x) const
{
    double y = Top() - 2.0 * DeFont.Size;
    for (const TimeChartSlot& slot : slots_) {
        if (!PlottedGauge(slot.data))
            continue;
        TimeChartSeries::DrawLegendRow(view, rate, x, y, {slot.style, slot.thick, slot.colour, slot.mark, LSize},
                                       FileModule::RefItemName(slot.data), DeFont);
        y -= 1.2 * DeFont.Size;
    }
}

void CFigExpand::GetDataTerm(double& StartDate, double& EndDate) const
{
    StartDate = NoDate;
    EndDate = NoDate;
    for (const TimeChartSlot& slot : slots_) {
        if (slot.data.isEmpty())
            continue;
        const int32_t index = ExpandModule::FindExpandGauge(slot.data, true);
        if (index < 0)
            continue;
        double first = NoDate;
        double last = NoDate;
        ExpandModule::GetExpandDataTerm(index, first, last);
        TimeChartTerm::Widen(StartDate, EndDate, first, last, ExpandGauges[size_t(index)].InpType);
    }
}

std::unique_ptr<CFigure> CFigExpand::Copy() const
{
    auto copy = std::make_unique<CFigExpand>();
    CopyChartInto(*copy);
    copy->DrawStyle = DrawStyle;
    copy->KijunZeroGraph = KijunZeroGraph;
    copy->slots_ = slots_;
    return copy;
}

void CFigExpand::FileSave(BinaryWriter& fn, int16_t Mode, const QString& SaveVersion) const
{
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
    CopyChartInto(read);
    read.DrawStyle = DrawStyle;
    read.KijunZeroGraph = KijunZeroGraph;
    read.slots_ = slots_;
    read.SetFigShare(nullptr);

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

    TakeChartFrom(read);
    DrawStyle = read.DrawStyle;
    KijunZeroGraph = read.KijunZeroGraph;
    slots_ = read.slots_;
}

bool CFigExpand::ShowProperty()
{
    try {
        ExpandCtlForm form(CExeStart::MainWindow ? CExeStart::MainWindow() : nullptr);
        return form.ShowInDirect(*this);
    } catch (const std::bad_alloc&) {
        CommonTXModule::ReportError(CommonTXModule::OutOfMemoryError, QString());
    } catch (const std::exception& error) {
        CommonTXModule::ReportError(0, QString::fromUtf8(error.what()));
    }
    return false;
}
