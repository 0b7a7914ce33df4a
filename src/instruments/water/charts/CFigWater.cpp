/*
 * Draws borehole water levels as a time chart, either as depths below the ground or as elevations,
 * and saves and loads the chart's settings. Each slot names an instrument, which WaterStore finds
 * and the base class templates loop over; PlottedValue turns its stored readings into chart values
 * for both the range and the lines. Draw settles the scale first, then the frame, the lines and
 * the legend. In a shared depth figure the host sets the scale through DrawOnDepthScale, and the
 * chart uses only part of its height.
 */
#include "instruments/water/charts/CFigWater.h"

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "common/CExeStart.h"
#include "common/CommonTXModule.h"
#include "common/Values.h"
#include "document/CGraphInfo.h"
#include "document/timechart/TimeChartFrame.h"
#include "document/timechart/TimeChartMonthLines.h"
#include "document/timechart/TimeChartPlot.h"
#include "document/timechart/TimeChartRecord.h"
#include "document/timechart/TimeChartScale.h"
#include "document/timechart/TimeChartSeries.h"
#include "drawing/CViewInfo.h"
#include "files/FileModule.h"
#include "instruments/water/WaterModule.h"
#include "instruments/water/charts/WaterCtlForm.h"

#include <algorithm>
#include <stdexcept>

namespace {

// The last slot handed to the slot writer: the larger for layouts that hold marks, the smaller for
// the others.
constexpr int16_t LastSlotOfFullRecord = 99;
constexpr int16_t LastSlotOfOldRecord = 29;
constexpr double WaterScaleLimit = 99999.999;

// The count alone is not enough to index Points: a record whose readings are still on disk can
// have PointCount 120 and an empty vector, which gives 0 here. A negative count gives 0 as well.
size_t ReadingCount(const WaterGaugeRecord& gauge)
{
    return std::min(size_t(std::max(gauge.PointCount, 0)), gauge.Points.size());
}

// The boreholes as the chart's slot loops reach them.
struct WaterStore {
    using Record = WaterGaugeRecord;
    // Loads the readings if they are still on disk and gives -1 when that fails. At does not check
    // its index, so it must be given one that came from here.
    static int32_t Find(const QString& name)
    {
        const int32_t index = WaterModule::FindWaterGauge(name, true);
        return index >= 0 && size_t(index) < WaterModule::WaterRecords.size() ? index : -1;
    }
    static const Record& At(int32_t index) { return WaterModule::WaterRecords[size_t(index)]; }
    static int64_t Revision(const Record& gauge) { return gauge.Revision; }
    // The stored count as it stands, unlike the function of the same name above, which is limited
    // to the readings in memory.
    static int64_t ReadingCount(const Record& gauge) { return gauge.PointCount; }
    static int16_t InputInterval(const Record& gauge) { return gauge.InputInterval; }
    static void DataTerm(int32_t index, double& first, double& last)
    {
        WaterModule::GetWaterDataTerm(index, first, last);
    }
    static QString Label(const TimeChartSlot& slot) { return FileModule::RefItemName(slot.data); }
};

} // namespace

const WaterGaugeRecord* CFigWater::PlottedGauge(const QString& name)
{
    return Plotted<WaterStore>(name);
}

CFigWater::CFigWater()
{
    Title = QStringLiteral("孔内水位");
    DataYMax = 50.0;
    DataYMin = 0.0;
    DrawG0 = false;
}

CFigWater::~CFigWater() = default;

// Gives false, with plotted untouched, for a reading that has no place on the chart. With PipeType
// 0 a value of 5.0 becomes -5.0 in the depth style; in the other style, at an elevation of 32.0,
// it becomes 27.0.
bool CFigWater::PlottedValue(const WaterGaugeRecord& gauge, double date, double value, double& plotted) const
{
    // Written as a negation so that a date that is not a number is refused too.
    if (value == MissingValue || !(date > 0.0))
        return false;
    const double level = WaterModule::AdjustWaterLevel(gauge.PipeType, value, gauge.Header.PipeHeight);
    if (DrawStyle == 0) {
        plotted = -level;
        return true;
    }
    // An instrument without an elevation has no height for its readings.
    const double elevation = gauge.Header.Position.Elevation;
    if (elevation == MissingValue)
        return false;
    plotted = elevation - level;
    return true;
}

bool CFigWater::GetDataRange(double& max, double& min) const
{
    // The depth style starts from 0, so the ground surface is always in the range: levels of 3.2
    // and 7.5 give 0 and -7.5. The elevation style starts with the ends crossed, so that the first
    // ordinary reading sets both.
    max = DrawStyle == 0 ? 0.0 : -999.999;
    min = DrawStyle == 0 ? 0.0 : 9999.999;
    bool any = false;
    for (const TimeChartSlot& slot : slots_) {
        const WaterGaugeRecord* gauge = PlottedGauge(slot.data);
        if (!gauge)
            continue;
        for (size_t i = 0; i < ReadingCount(*gauge); ++i) {
            double v = 0.0;
            if (!PlottedValue(*gauge, gauge->Points[i].date, gauge->Points[i].value, v))
                continue;
            max = std::max(max, v);
            min = std::min(min, v);
            any = true;
        }
    }
    max = std::min(max, WaterScaleLimit);
    min = std::max(min, -WaterScaleLimit);
    // Without a reading max and min hold only their starting values, so the result tells whether
    // they mean anything.
    return any;
}

void CFigWater::GetLayoutFromGraph()
{
    double max = 0.0;
    double min = 0.0;
    // No reading computes no scale: the one the chart holds stays.
    if (GetDataRange(max, min))
        TimeChartScale::LayoutFromRange(*this, max, min);
}

// A level above the ground is negative and plots above 0, for example -0.4 at 0.4.
void CFigWater::ApplyAutoScale(double max, double min)
{
    // With no level above the ground the depth scale starts at the ground surface.
    TimeChartScale::ApplyFineAutoScale(*this, max, min, TimeChartScale::FineEnds{.topAtZero = DrawStyle == 0});
}

int32_t CFigWater::GetCacheNo() const
{
    return SlotCacheNo<WaterStore>();
}

int32_t CFigWater::GetCacheDataNum(int32_t k) const
{
    return SlotCacheDataNum<WaterStore>(k);
}

// Lists as numbers what the drawing depends on; Draw hands the list on with each pass. A new
// setting that changes the lines belongs in it too, or a recorded drawing could pass for current
// after that setting changes.
std::vector<double> CFigWater::DrawnFrom(const CGraphInfo& ginfo) const
{
    std::vector<double> from = ChartDrawnFrom(ginfo);
    from.insert(from.end(), {double(DrawStyle), double(PBLnDrawFrameRange), double(IsSharedByT), SiHeight});
    for (const TimeChartSlot& slot : slots_) {
        if (slot.data.isEmpty())
            continue;
        AppendSlotLooks(from, slot);
        // What turns a stored value into a plotted one can change without an edit of the readings.
        if (const WaterGaugeRecord* gauge = PlottedGauge(slot.data)) {
            from.insert(from.end(), {double(gauge->PointCount), double(gauge->InputInterval), double(gauge->PipeType),
                                     gauge->Header.PipeHeight, gauge->Header.Position.Elevation});
        }
    }
    return from;
}

// Puts the ground at 0 and the given depth at the bottom: a depth of 30 gives a scale from 0 to
// -30, on which a level of 4.5 lies at -4.5. The changed settings stay in the chart afterwards.
// Draw leaves this scale alone when IsSharedByT is set, which is not done here.
void CFigWater::DrawOnDepthScale(CViewInfo& vinfo, CGraphInfo& ginfo, double rate, double depth, double band)
{
    ginfo.LegendSplit = false;
    DrawStyle = 0;
    AutoDataYMax = false;
    AutoDataYMin = false;
    DataYMax = 0;
    DataYMin = -depth;
    SiHeight = band;
    Draw(vinfo, ginfo, rate);
}

void CFigWater::Draw(CViewInfo& vinfo, CGraphInfo& ginfo, double rate)
{
    StartPass(vinfo, ginfo, rate, DrawnFrom(ginfo));
    // Kept because the shared case shortens the figure while it draws and has to put the height
    // back.
    const double fullHeight = Height();
    std::vector<double> drawnFrom;
    if (IsSharedByT) {
        // The host has set the scale; only the band below its top strip is ours.
        drawnFrom = DrawnFrom(ginfo);
        // A height of 200 with SiHeight 30 leaves 170. A strip taller than the figure leaves 0,
        // and then no lines are drawn.
        CFigure::SetHeight(std::max(fullHeight - SiHeight, 0.0));
        if (DrawG2) {
            const TimeChartPlot band = PlotArea(vinfo, ginfo, rate);
            TimeChartMonthLines::Draw(vinfo, rate, ginfo.DateStart, ginfo.DateEnd, band.xl, band.xr, Top(), Bottom(),
                                      LPitchG2, LStartG2, LStyleG2, LThickG2, LColorG2);
        }
    } else {
        double max = 0.0;
        double min = 0.0;
        PassMaxMin(max, min, [this](double& foundMax, double& foundMin) { GetDataRange(foundMax, foundMin); });
        // Has to come before the frame, which is drawn on the resulting scale.
        ApplyAutoScale(max, min);
        TimeChartFrame::Texts texts;
        texts.unit = QStringLiteral("(m)");
        texts.plainNumbers = DrawStyle != 0;
        TimeChartFrame::Draw(*this, vinfo, ginfo, rate, texts);
        // Taken only now, so that it describes the chart after the scale has been settled.
        drawnFrom = DrawnFrom(ginfo);
    }

    // Equal or crossed ends give no scale, and then both the lines and the legend are left out.
    const bool hasScale = DataYMax - DataYMin > 0.0;
    // Worked out after the height change above, so in a shared figure the plot area fits the
    // shortened band.
    const TimeChartPlot plot = PlotArea(vinfo, ginfo, rate);
    if (hasScale && Height() > 0.0) {
        // Switched on for the lines only; frame and legend are drawn with it off.
        CadJoinSegments = true;
        DrawSeries(vinfo, ginfo, rate, plot, drawnFrom);
        CadJoinSegments = false;
    }
    if (IsSharedByT)
        CFigure::SetHeight(fullHeight);

    // In a depth figure the legend keeps the column's left half.
    if (hasScale && ginfo.WidthLegend() > 0.0)
        DrawLegend(vinfo, rate, IsSharedByT ? plot.xr : LegendX(ginfo, plot.xr));
}

// Hands each instrument's readings to the base class as one line. When BeginSeriesPass answers
// false there is nothing left to draw in this pass.
void CFigWater::DrawSeries(CViewInfo& view, const CGraphInfo& graph, double rate, const TimeChartPlot& plot,
                           const std::vector<double>& drawnFrom)
{
    CDrawCache* recording = nullptr;
    if (!BeginSeriesPass(view, rate, plot, recording, [this] { return GetCacheDataNum(3); },
                         [&] { return drawnFrom; }))
        return;
    DrawSlotLines<WaterStore>(view, graph, rate, plot, recording,
                              [&](int16_t, const TimeChartSlot&, const WaterGaugeRecord& gauge, TimeChartLine& line) {
        const size_t n = ReadingCount(gauge);
        line.points.reserve(n);
        for (size_t i = 0; i < n; ++i) {
            TimeChartLinePoint p;
            p.date = gauge.Points[i].date;
            // A reading that cannot be plotted stays in the list with counts false, so its place
            // between its neighbours is not lost.
            p.counts = PlottedValue(gauge, p.date, gauge.Points[i].value, p.value);
            line.points.push_back(p);
        }
        // Daily readings stand at midday.
        line.offset = gauge.InputInterval == 0 ? 0.5 : 0.0;
        // The offset set just above is in days: with InputInterval 0 a reading dated 45000 is
        // drawn at 45000.5, with other intervals at its own date.
        line.keepInFrame = PBLnDrawFrameRange;
        return true;
    });
}

void CFigWater::DrawLegend(CViewInfo& view, double rate, double x) const
{
    DrawSlotLegend<WaterStore>(view, rate, x, false);
}

bool CFigWater::ShowProperty()
{
    try {
        WaterCtlForm form(CExeStart::MainWindow ? CExeStart::MainWindow() : nullptr);
        return form.ShowInDirect(*this);
    } catch (const std::bad_alloc&) {
        CommonTXModule::ReportError(CommonTXModule::OutOfMemoryError, QString());
    } catch (const std::exception& error) {
        CommonTXModule::ReportError(0, QString::fromUtf8(error.what()));
    }
    return false;
}

void CFigWater::GetDataTerm(double& StartDate, double& EndDate) const
{
    SlotDataTerm<WaterStore>(StartDate, EndDate);
}

// CopyChartInto takes over the common chart part; what this class adds is copied one by one. A new
// setting needs a line here and in both copying steps of FileLoad.
std::unique_ptr<CFigure> CFigWater::Copy() const
{
    auto copy = std::make_unique<CFigWater>();
    CopyChartInto(*copy);
    copy->IsSharedByT = IsSharedByT;
    copy->DrawStyle = DrawStyle;
    copy->PBLnDrawFrameRange = PBLnDrawFrameRange;
    copy->slots_ = slots_;
    return copy;
}

// FileLoad reads these fields in the same order, so the two must change together. The marks flag
// decides the slot count, the pen layout, LSize and the form of the line groups, and has to be the
// same for all of them.
void CFigWater::FileSave(BinaryWriter& fn, int16_t Mode, const QString& SaveVersion) const
{
    const bool marks = TimeChartRecord::HoldsMarksOnSave(SaveVersion);
    WriteChartHead(fn, Mode, SaveVersion);
    fn.WriteBool(IsSharedByT);
    fn.WriteLengthString(Title);
    TiFont.FileSave(fn, Mode);
    fn.WriteInt16(DrawStyle);
    DeFont.FileSave(fn, Mode);
    slots_.Write(fn, marks ? LastSlotOfFullRecord : LastSlotOfOldRecord, Mode,
                 [marks](BinaryWriter& out, const TimeChartSlot& slot) { TimeChartSlots::WritePen(out, slot, marks); });
    if (marks)
        fn.WriteDouble(LSize);
    TimeChartRecord::WriteScale(fn, *this, Mode);
    WriteLineGroups(fn, marks);
    WriteMonthLinePitch(fn, SaveVersion);
    if (SaveVersion >= QLatin1String("6.90.002"))
        fn.WriteBool(PBLnDrawFrameRange);
    WriteLineJoinRule(fn, SaveVersion);
}

void CFigWater::FileLoad(BinaryReader& fn, int16_t Mode, int16_t FVersion, const QString& LoadVersion)
{
    // Read aside, so that a damaged record leaves the chart as it was.
    CFigWater read;
    // Starting from the present settings means that what an old layout does not hold keeps its
    // current value instead of falling back to the constructor's.
    CopyChartInto(read);
    read.IsSharedByT = IsSharedByT;
    read.DrawStyle = DrawStyle;
    read.PBLnDrawFrameRange = PBLnDrawFrameRange;
    read.slots_ = slots_;
    read.SetFigShare(nullptr);

    const bool marks = TimeChartRecord::HoldsMarksOnLoad(LoadVersion);
    read.ReadChartHead(fn, Mode, FVersion, LoadVersion);
    read.IsSharedByT = fn.ReadBool();
    read.Title = fn.ReadLengthString();
    read.TiFont.FileLoad(fn, Mode);
    read.DrawStyle = fn.ReadInt16();
    read.DeFont.FileLoad(fn, Mode);
    // Older writers kept room for more slots than are drawn; those are read past.
    read.slots_.Read(
        fn, [marks](BinaryReader& in, TimeChartSlot& slot) { TimeChartSlots::ReadPen(in, slot, marks); },
        QStringLiteral("孔内水位グラフ"));
    if (marks)
        read.LSize = fn.ReadDouble();
    TimeChartRecord::ReadScale(fn, read, Mode);
    read.ReadLineGroups(fn, marks);
    read.ReadMonthLinePitch(fn, LoadVersion);
    // The version test stands first, so for older files no byte is taken and the flag becomes
    // false; reading it anyway would shift the fields after it.
    read.PBLnDrawFrameRange = LoadVersion >= QLatin1String("6.90.002") && fn.ReadBool();
    read.ReadLineJoinRule(fn, LoadVersion);

    // Reached only when the whole record has been read; an exception before this point leaves the
    // chart unchanged.
    TakeChartFrom(read);
    IsSharedByT = read.IsSharedByT;
    DrawStyle = read.DrawStyle;
    PBLnDrawFrameRange = read.PBLnDrawFrameRange;
    slots_ = read.slots_;
}
