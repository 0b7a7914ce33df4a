/*
 * Draws the loads of anchor load meters against date, with chosen reference loads as horizontal
 * lines, and saves, loads and copies the chart. Slots refer to meters by name; AnchorStore turns a
 * name into a meter record for the shared slot loops. Draw first finds the data range and sets the
 * scale, then draws the frame and the series on it, and last the legend. DrawnFrom lists the
 * settings and loads that the picture depends on. FileSave and FileLoad must agree field by field,
 * and CopyOwnInto serves both copying and loading.
 */
#include "instruments/timeseries/charts/CFigAnchorLdm.h"

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "common/CExeStart.h"
#include "common/CommonTXModule.h"
#include "common/DataFileError.h"
#include "common/Values.h"
#include "document/CGraphInfo.h"
#include "document/timechart/TimeChartFrame.h"
#include "document/timechart/TimeChartPlot.h"
#include "document/timechart/TimeChartRecord.h"
#include "document/timechart/TimeChartScale.h"
#include "document/timechart/TimeChartSeries.h"
#include "drawing/CViewInfo.h"
#include "drawing/DrawDC.h"
#include "drawing/FontsModule.h"
#include "drawing/SaveDXFModule.h"
#include "files/FileModule.h"
#include "instruments/timeseries/AnchorLdmModule.h"
#include "instruments/timeseries/charts/AnchorLdmCtlForm.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace {

// An index, not a count: 99 stands for 100 slots, both for the slot list and ahead of the
// reference-load flags.
constexpr int16_t AnchorLastSlotWritten = 99;
constexpr double AnchorScaleLimit = 99999.999;
// The seeds of a range lie at the far ends of what a scale box holds, so every load counts.
constexpr double AnchorNoRangeMax = -AnchorScaleLimit;
constexpr double AnchorNoRangeMin = AnchorScaleLimit;

// The anchor load meters as the chart's slot loops reach them.
struct AnchorStore {
    using Record = AnchorLdmGaugeRecord;
    // Narrows the finder's result to a valid index of Gauges() or -1, so that At can index without
    // a check of its own.
    static int32_t Find(const QString& name)
    {
        const int32_t index = AnchorLdmModule::FindAnchorLdmGauge(name, true);
        return index >= 0 && size_t(index) < AnchorLdmModule::Gauges().size() ? index : -1;
    }
    static const Record& At(int32_t index) { return AnchorLdmModule::Gauges()[size_t(index)]; }
    static int64_t Revision(const Record& gauge) { return gauge.ChangeCount; }
    static int64_t ReadingCount(const Record& gauge) { return gauge.Count; }
    static int16_t InputInterval(const Record& gauge) { return int16_t(gauge.InpType); }
    static void DataTerm(int32_t index, double& first, double& last)
    {
        AnchorLdmModule::GetAnchorLdmDataTerm(index, first, last);
    }
    static QString Label(const TimeChartSlot& slot) { return FileModule::RefItemName(slot.data); }
};

// Count and the size of the list can differ, so the smaller one bounds the loop: a Count of 12
// with 10 points gives 10, and a negative Count gives 0.
size_t AnchorReadingCount(const AnchorLdmGaugeRecord& gauge)
{
    return std::min(size_t(std::max(gauge.Count, 0)), gauge.Points.size());
}

// Keeps the loads in kind order, so that loads[k] belongs to flag k of a slot.
std::array<double, CFigAnchorLdm::RefLoadKinds> AnchorRefLoadsOf(const AnchorLdmGaugeRecord& gauge)
{
    std::array<double, CFigAnchorLdm::RefLoadKinds> loads{};
    std::copy_n(gauge.RefLoads.Loads.begin(), loads.size(), loads.begin());
    return loads;
}

// Every stored load of the anchor; undated readings count, as the range takes them.
std::vector<TimeChartLinePoint> AnchorLoadPoints(const AnchorLdmGaugeRecord& gauge)
{
    // GetDataRange and DrawSeries both take their points from here, so the scale is made from the
    // same loads that are drawn.
    std::vector<TimeChartReading> readings;
    const size_t n = AnchorReadingCount(gauge);
    readings.reserve(n);
    for (size_t i = 0; i < n; ++i)
        readings.push_back({gauge.Points[i].date, gauge.Points[i].value});
    return TimeChartSeries::DrawnPoints(readings, true, 0.0, -std::numeric_limits<double>::infinity());
}

// Takes the six flags of one slot in kind order, as FileSave writes them.
void ReadAnchorSlotFlags(BinaryReader& fn, std::array<bool, CFigAnchorLdm::RefLoadKinds>& flags)
{
    for (bool& flag : flags)
        flag = fn.ReadBool();
}

} // namespace

CFigAnchorLdm::CFigAnchorLdm()
{
    Title = QStringLiteral("アンカー荷重計");
    SetHeight(50.0);
    DataYMax = 50.0;
    DataYMin = 0.0;
    DrawG0 = false;
}

CFigAnchorLdm::~CFigAnchorLdm() = default;

// The arguments come as kind, then slot, while refLoads_ is stored slot first. Either one out of
// range throws instead of reading past the arrays.
bool CFigAnchorLdm::RefLoadFlag(int kind, int16_t index) const
{
    if (kind < 0 || kind >= RefLoadKinds || index < 0 || index >= SlotCount)
        throw std::out_of_range("anchor reference load");
    return refLoads_[size_t(index)][size_t(kind)];
}

void CFigAnchorLdm::SetRefLoadFlag(int kind, int16_t index, bool value)
{
    if (kind < 0 || kind >= RefLoadKinds || index < 0 || index >= SlotCount)
        throw std::out_of_range("anchor reference load");
    refLoads_[size_t(index)][size_t(kind)] = value;
}

// An unknown kind gives an empty name here, where RefLoadFlag would throw. The order must match
// RefLoadSymbol and the stored flags.
QString CFigAnchorLdm::RefLoadName(int kind)
{
    static const char16_t* const names[RefLoadKinds] = {u"設計アンカー力",       u"許容アンカー力",
                                                        u"テンドンの極限荷重",   u"テンドンの降伏荷重",
                                                        u"テンドンの極限引き抜き力", u"定着時緊張力"};
    return kind >= 0 && kind < RefLoadKinds ? QString::fromUtf16(names[kind]) : QString();
}

QString CFigAnchorLdm::RefLoadSymbol(int kind)
{
    static const char* const symbols[RefLoadKinds] = {"Td", "Ta", "Tus", "Tys", "Tug", "Pt"};
    return kind >= 0 && kind < RefLoadKinds ? QString::fromLatin1(symbols[kind]) : QString();
}

// Joins name, symbol and load in that order: flags 6 with Td and 123.4 give "Td 123.400kN". A load
// that is missing or not finite empties the whole label, but only when flag 4 asks for the load.
// Flags 0 give an empty text.
QString CFigAnchorLdm::GetRefLoadLabel(int flags, const QString& name, const QString& symbol, double value)
{
    QString label;
    if (flags & 1)
        label += name + QLatin1Char(' ');
    if (flags & 2)
        label += symbol + QLatin1Char(' ');
    if (flags & 4) {
        if (!std::isfinite(value) || value == MissingValue)
            return {};
        label += QString::number(value, 'f', 3) + QStringLiteral("kN");
    }
    return label;
}

// Widens the range by the stored loads of each plotted meter and then by its ticked reference
// loads: readings from 120 to 180 with Ta ticked at 300 give 120 to 300. Missing loads must stay
// out, as their -1E+308 would pull min down to the limit. With nothing to count, max stays below
// min, which tells a caller that there is no data.
void CFigAnchorLdm::GetDataRange(double& max, double& min) const
{
    max = AnchorNoRangeMax;
    min = AnchorNoRangeMin;
    for (int16_t i = 0; i < SlotCount; ++i) {
        const AnchorLdmGaugeRecord* gauge = Plotted<AnchorStore>(slots_.At(i).data);
        if (!gauge)
            continue;
        TimeChartSeries::WidenRange(AnchorLoadPoints(*gauge), 0, max, min);
        const auto loads = AnchorRefLoadsOf(*gauge);
        for (int k = 0; k < RefLoadKinds; ++k) {
            if (refLoads_[size_t(i)][size_t(k)] && loads[size_t(k)] != MissingValue && std::isfinite(loads[size_t(k)])) {
                max = std::max(max, loads[size_t(k)]);
                min = std::min(min, loads[size_t(k)]);
            }
        }
    }
    // Cuts off what lies beyond the scale limit; the no-data seeds lie on these limits and pass
    // unchanged.
    max = std::min(max, AnchorScaleLimit);
    min = std::max(min, -AnchorScaleLimit);
}

void CFigAnchorLdm::SetAutoScale(double max, double min)
{
    TimeChartScale::ApplyFineAutoScale(*this, max, min, DrawStyle == 1);
}

bool CFigAnchorLdm::ShowProperty()
{
    // std::bad_alloc derives from std::exception, so it has to be caught first to get its own
    // message. After either error the result is false, as after Cancel.
    try {
        AnchorLdmCtlForm form(CExeStart::MainWindow ? CExeStart::MainWindow() : nullptr);
        return form.ShowInDirect(*this);
    } catch (const std::bad_alloc&) {
        CommonTXModule::ReportError(CommonTXModule::OutOfMemoryError, QString());
    } catch (const std::exception& error) {
        CommonTXModule::ReportError(0, QString::fromUtf8(error.what()));
    }
    return false;
}

// The range needs a height: a single load of 120 gives max = min = 120, and the stored scale stays
// then too.
void CFigAnchorLdm::GetLayoutFromGraph()
{
    double max = 0.0;
    double min = 0.0;
    GetDataRange(max, min);
    // Without a range the stored scale stays, rather than one made of the no-data bounds.
    if (max > min)
        TimeChartScale::LayoutFromRange(*this, max, min);
}

int32_t CFigAnchorLdm::GetCacheNo() const
{
    return SlotCacheNo<AnchorStore>();
}

int32_t CFigAnchorLdm::GetCacheDataNum(int32_t k) const
{
    return SlotCacheDataNum<AnchorStore>(k);
}

// Collects the numbers the picture depends on, for StartPass and BeginSeriesPass. A new setting
// that changes the drawing belongs here as well, or a picture kept from before could be taken as
// still right.
std::vector<double> CFigAnchorLdm::DrawnFrom(const CGraphInfo& ginfo) const
{
    std::vector<double> from = ChartDrawnFrom(ginfo);
    from.insert(from.end(), {double(drawFrameRange_), double(BLnAncLdm_IsShowRefLegend),
                             double(BLnAncLdm_IsShowName), double(BLnAncLdm_IsShowMark),
                             double(BLnAncLdm_IsShowLoadMtr)});
    for (int16_t i = 0; i < SlotCount; ++i) {
        const TimeChartSlot& slot = slots_.At(i);
        if (slot.data.isEmpty())
            continue;
        AppendSlotLooks(from, slot);
        // The reference loads are edited apart from the readings and raise no change count.
        const AnchorLdmGaugeRecord* gauge = Plotted<AnchorStore>(slot.data);
        // An unticked load goes in as 0, so editing a load that is not drawn leaves the list the
        // same. With only Td ticked, at 250, the slot adds 250, 0, 0, 0, 0, 0.
        const auto loads = gauge ? AnchorRefLoadsOf(*gauge) : std::array<double, RefLoadKinds>{};
        for (int k = 0; k < RefLoadKinds; ++k)
            from.push_back(refLoads_[size_t(i)][size_t(k)] ? loads[size_t(k)] : 0.0);
    }
    return from;
}

void CFigAnchorLdm::Draw(CViewInfo& vinfo, CGraphInfo& ginfo, double rate)
{
    StartPass(vinfo, ginfo, rate, DrawnFrom(ginfo));
    double max = 0.0;
    double min = 0.0;
    // The range search is handed over as a callback, so PassMaxMin decides whether it has to run.
    PassMaxMin(max, min, [this](double& foundMax, double& foundMin) { GetDataRange(foundMax, foundMin); });
    // Has to come before the frame and the plot area, which work with the scale as it stands after
    // this call.
    SetAutoScale(max, min);

    TimeChartFrame::Texts texts;
    texts.unit = QStringLiteral("(kN)");
    texts.unitBesideAxis = true;
    texts.zeroLineAlways = true;
    TimeChartFrame::Draw(*this, vinfo, ginfo, rate, texts);
    // Written as a negated comparison, so that NaN stops here too. Without a height above 0 a load
    // has no place on the plot, and series and legend are left out.
    if (!(DataYMax - DataYMin > 0.0))
        return;

    const TimeChartPlot plot = PlotArea(vinfo, ginfo, rate);
    // Holds for the series only and is cleared again before the legend.
    CadJoinSegments = true;
    DrawSeries(vinfo, ginfo, rate, plot);
    CadJoinSegments = false;
    if (ginfo.WidthLegend() > 0.0)
        DrawLegend(vinfo, rate, LegendX(ginfo, plot.xr));
}

// Each line and label goes to the view and, while a recording is made, into the cache. Both must
// get the same values, or the recorded picture would differ from the drawn one.
void CFigAnchorLdm::DrawRefLoads(CViewInfo& view, double rate, const TimeChartPlot& plot, const TimeChartSlot& slot,
                                 const RefLoadFlags& flags, const std::array<double, RefLoadKinds>& loads,
                                 CDrawCache* recording) const
{
    const int labelFlags = (BLnAncLdm_IsShowName ? 1 : 0) | (BLnAncLdm_IsShowMark ? 2 : 0) |
                           (BLnAncLdm_IsShowLoadMtr ? 4 : 0);
    const DrawDC::Pen oldPen = DrawDC::SelectPen(view, DrawDC::CreateSolidPen(view, slot.thick, slot.colour));
    if (recording)
        recording->CachePenDC(slot.thick, slot.colour);
    for (int k = 0; k < RefLoadKinds; ++k) {
        const double v = loads[size_t(k)];
        // The scale test also drops a load that was not entered, since -1E+308 lies below
        // DataYMin, and NaN, which fails the comparisons.
        if (!flags[size_t(k)] || !(DataYMin <= v && v <= DataYMax))
            continue;
        const double y = plot.YOf(v);
        DrawDC::DrawClippedLine(view, slot.style, rate, plot.xl, y, plot.xr, y);
        if (recording)
            recording->CacheLineDCCare(slot.style, plot.xl, y, plot.xr, y);
        if (!BLnAncLdm_IsShowRefLegend)
            continue;
        const QString label = GetRefLoadLabel(labelFlags, RefLoadName(k), RefLoadSymbol(k), v);
        // The label is placed by its centre and counted as h wide per character: with h = 3 and
        // four characters, cx lies 6 to the left of the right edge.
        const double h = DeFont.Size;
        // Right end on the plot's right edge, standing on the line.
        const double cx = plot.xr - h * label.size() / 2.0;
        const double cy = y + h / 2.0;
        FontsModule::SelectTextFont(view, DeFont.name, h, slot.colour, rate);
        FontsModule::DrawFullWidthText(view, rate, cx, cy, 0.0, h, 1, label);
        if (recording)
            recording->CacheTextDC(1, cx, cy, label, slot.colour, DeFont, h);
    }
    // The inner SelectPen hands back the pen made above, which may be deleted only once the old
    // pen is selected again.
    DrawDC::DeletePen(view, DrawDC::SelectPen(view, oldPen));
}

void CFigAnchorLdm::DrawSeries(CViewInfo& view, const CGraphInfo& graph, double rate, const TimeChartPlot& plot)
{
    CDrawCache* recording = nullptr;
    if (!BeginSeriesPass(view, rate, plot, recording, [this] { return GetCacheDataNum(3); },
                         [&] { return DrawnFrom(graph); }))
        return;
    SaveDXFModule::FlushCadShape(view);
    // For each slot it is called with, the lambda draws the reference lines first, so that the
    // series line lies over them, and then fills in the line that DrawSlotLines draws.
    DrawSlotLines<AnchorStore>(view, graph, rate, plot, recording,
                               [&](int16_t i, const TimeChartSlot& slot, const AnchorLdmGaugeRecord& gauge,
                                   TimeChartLine& line) {
        DrawRefLoads(view, rate, plot, slot, refLoads_[size_t(i)], AnchorRefLoadsOf(gauge), recording);
        line.points = AnchorLoadPoints(gauge);
        // Points of InpType 0 are moved by 0.5, those of any other type not at all.
        line.offset = gauge.InpType == 0 ? 0.5 : 0.0;
        line.keepInFrame = drawFrameRange_;
        return true;
    });
}

void CFigAnchorLdm::DrawLegend(CViewInfo& view, double rate, double x) const
{
    DrawSlotLegend<AnchorStore>(view, rate, x, false);
}

void CFigAnchorLdm::GetDataTerm(double& StartDate, double& EndDate) const
{
    SlotDataTerm<AnchorStore>(StartDate, EndDate);
}

// Copy and FileLoad both rely on this list: a setting of this class left out here would be lost in
// a copy and after loading. The base settings go through CopyChartInto instead.
void CFigAnchorLdm::CopyOwnInto(CFigAnchorLdm& to) const
{
    to.IsSharedByT = IsSharedByT;
    to.DrawStyle = DrawStyle;
    to.BLnAncLdm_IsShowRefLegend = BLnAncLdm_IsShowRefLegend;
    to.BLnAncLdm_IsShowName = BLnAncLdm_IsShowName;
    to.BLnAncLdm_IsShowMark = BLnAncLdm_IsShowMark;
    to.BLnAncLdm_IsShowLoadMtr = BLnAncLdm_IsShowLoadMtr;
    to.slots_ = slots_;
    to.refLoads_ = refLoads_;
    to.drawFrameRange_ = drawFrameRange_;
}

std::unique_ptr<CFigure> CFigAnchorLdm::Copy() const
{
    auto copy = std::make_unique<CFigAnchorLdm>();
    CopyChartInto(*copy);
    CopyOwnInto(*copy);
    return copy;
}

// Versions are compared as text, which orders them rightly because their parts are padded with
// zeros: 6.90.009 comes before 6.90.012. FileLoad reads in the order of the writes below.
void CFigAnchorLdm::FileSave(BinaryWriter& fn, int16_t Mode, const QString& SaveVersion) const
{
    // Older formats hold no anchor chart; the sheet writes a blank row in its place.
    if (SaveVersion < QLatin1String("6.90.012"))
        return;
    WriteChartHead(fn, Mode, SaveVersion);
    fn.WriteBool(IsSharedByT);
    fn.WriteLengthString(Title);
    TiFont.FileSave(fn, Mode);
    fn.WriteInt16(DrawStyle);
    DeFont.FileSave(fn, Mode);
    slots_.Write(fn, AnchorLastSlotWritten, Mode,
                 [](BinaryWriter& out, const TimeChartSlot& slot) { TimeChartSlots::WritePen(out, slot, true); });
    fn.WriteDouble(LSize);
    TimeChartRecord::WriteScale(fn, *this, Mode);
    WriteLineGroups(fn, true);
    fn.WriteInt16(LPitchG2);
    fn.WriteInt16(LStartG2);
    fn.WriteBool(drawFrameRange_);
    // A record of 6.90.012 up to this version leaves the flag out, and it then loads as false.
    if (SaveVersion >= QLatin1String("6.90.015"))
        fn.WriteBool(BLnAncLdm_IsShowRefLegend);
    fn.WriteBool(BLnAncLdm_IsShowName);
    fn.WriteBool(BLnAncLdm_IsShowMark);
    fn.WriteBool(BLnAncLdm_IsShowLoadMtr);
    // The last slot index goes first, then six flags for each slot, 600 in all.
    fn.WriteInt16(AnchorLastSlotWritten);
    for (const RefLoadFlags& flags : refLoads_) {
        for (bool flag : flags)
            fn.WriteBool(flag);
    }
    WriteLineJoinRule(fn, SaveVersion, "7.03.000");
}

void CFigAnchorLdm::FileLoad(BinaryReader& fn, int16_t Mode, int16_t FVersion, const QString& LoadVersion)
{
    // Read aside, so that a damaged record leaves the chart as it was.
    CFigAnchorLdm read;
    // Starts from the present chart, so a value the record does not hold is kept, apart from the
    // settings reset below.
    CopyChartInto(read);
    CopyOwnInto(read);
    read.SetFigShare(nullptr);
    // Not every version holds these. They are cleared first, so that a record without them does
    // not take over the settings of the chart it is loaded into.
    read.drawFrameRange_ = false;
    read.BLnAncLdm_IsShowRefLegend = false;
    read.BLnAncLdm_IsShowName = false;
    read.BLnAncLdm_IsShowMark = false;
    read.BLnAncLdm_IsShowLoadMtr = false;

    // True means that the record holds LSize and the slot marks, which is the layout FileSave
    // writes. Otherwise LSize becomes 0.5 and each mark read becomes 0.
    const bool oldLayout = TimeChartRecord::HoldsMarksOnLoad(LoadVersion);
    const auto atLeast = [&](const char* version) { return LoadVersion >= QLatin1String(version); };
    read.ReadChartHead(fn, Mode, FVersion, LoadVersion);
    read.IsSharedByT = fn.ReadBool();
    read.Title = fn.ReadLengthString();
    read.TiFont.FileLoad(fn, Mode);
    read.DrawStyle = fn.ReadInt16();
    read.DeFont.FileLoad(fn, Mode);
    read.slots_.Read(
        fn,
        [oldLayout](BinaryReader& in, TimeChartSlot& slot) {
            if (!oldLayout)
                slot.mark = 0;
            TimeChartSlots::ReadPen(in, slot, oldLayout);
        },
        QStringLiteral("アンカー荷重計グラフ"), SlotCount - 1);
    read.LSize = oldLayout ? fn.ReadDouble() : 0.5;
    TimeChartRecord::ReadScale(fn, read, Mode);
    if (!oldLayout) {
        // Reset before the line groups are read, so that the present chart's G2 line does not last
        // where the record brings none.
        read.DrawG2 = false;
        read.LStyleG2 = read.LThickG2 = read.LColorG2 = 0;
    }
    read.ReadLineGroups(fn, oldLayout);
    if (!read.ReadMonthLinePitch(fn, LoadVersion))
        read.LPitchG2 = read.LStartG2 = 1;
    if (atLeast("6.90.002"))
        read.drawFrameRange_ = fn.ReadBool();
    if (atLeast("6.90.015"))
        read.BLnAncLdm_IsShowRefLegend = fn.ReadBool();
    // Clears every slot, since the record may name fewer: the slots after lastRef stay unticked.
    read.refLoads_ = {};
    if (atLeast("6.90.009")) {
        read.BLnAncLdm_IsShowName = fn.ReadBool();
        read.BLnAncLdm_IsShowMark = fn.ReadBool();
        read.BLnAncLdm_IsShowLoadMtr = fn.ReadBool();
        const int16_t lastRef = fn.ReadInt16();
        // -1 is valid and means no slots; 4 means slots 0 to 4, so 30 flags follow. The check
        // comes before the loop because the loop indexes refLoads_ up to lastRef.
        if (lastRef < -1 || lastRef >= SlotCount)
            throw DataFileError(
                QStringLiteral("アンカー荷重計グラフの基準荷重の系列数が正しくありません。(%1)").arg(int(lastRef) + 1));
        for (int16_t i = 0; i <= lastRef; ++i)
            ReadAnchorSlotFlags(fn, read.refLoads_[size_t(i)]);
    }
    read.ReadLineJoinRule(fn, LoadVersion, "7.03.000");

    // The first change to this chart. An exception from any read above leaves before this point.
    TakeChartFrom(read);
    read.CopyOwnInto(*this);
}
