/*
 * Draws GPS readings against date as lines, after turning coordinates into differences from a
 * reference reading. Draw first describes the drawing as a list of numbers for the pass, then fits
 * the scale and draws the frame unless the box is shared, then the series and the legend. The
 * scale and the lines take their values from PlottedValue and ReferenceIndex, so a change in
 * either moves both together. Slots reach the global gauge list through GpsStore, which the base
 * class's slot templates take as a parameter. FileSave and FileLoad must keep the same field order
 * and version thresholds.
 */
#include "instruments/timeseries/charts/CFigGpsA.h"

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "common/CExeStart.h"
#include "common/CommonTXModule.h"
#include "common/DataFileError.h"
#include "common/Values.h"
#include "document/CGraphInfo.h"
#include "document/timechart/TimeChartFrame.h"
#include "document/timechart/TimeChartLegend.h"
#include "document/timechart/TimeChartMonthLines.h"
#include "document/timechart/TimeChartPlot.h"
#include "document/timechart/TimeChartRecord.h"
#include "document/timechart/TimeChartScale.h"
#include "document/timechart/TimeChartSeries.h"
#include "drawing/CViewInfo.h"
#include "drawing/DrawDC.h"
#include "drawing/SaveDXFModule.h"
#include "files/FileModule.h"
#include "instruments/timeseries/GpsModule.h"
#include "instruments/timeseries/charts/GpsCtlAForm.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

// Highest slot index written to a record, so slots 0 to 99 are stored.
constexpr int16_t GpsLastSlotWritten = 99;
// The starting bounds are crossed on purpose: max begins at the low end and min at the high end,
// so max >= min holds only once a value has been found.
constexpr double GpsNoRangeMax = -99999.999;
constexpr double GpsNoRangeMin = 99999.999;
constexpr double GpsScaleLimit = 99999.999;

// Number of readings that may be indexed: a negative count becomes 0, and a count above the stored
// points is cut to them. A PointCount of 5 with 3 points gives 3.
size_t GpsReadingCount(const GpsGaugeRecord& gauge)
{
    return std::min(size_t(std::max(gauge.PointCount, 0)), gauge.Points.size());
}

// The GPS points as the chart's slot loops reach them.
struct GpsStore {
    using Record = GpsGaugeRecord;
    // Turns any index outside GpsGauges into -1, because At indexes the list without a check of
    // its own.
    static int32_t Find(const QString& name)
    {
        const int32_t index = GpsModule::FindGpsGauge(name, true);
        return index >= 0 && size_t(index) < GpsGauges.size() ? index : -1;
    }
    static const Record& At(int32_t index) { return GpsGauges[size_t(index)]; }
    static int64_t Revision(const Record& gauge) { return gauge.Revision; }
    static int64_t ReadingCount(const Record& gauge) { return int64_t(GpsReadingCount(gauge)); }
    static int16_t InputInterval(const Record& gauge) { return gauge.InpType; }
    static void DataTerm(int32_t index, double& first, double& last) { GpsModule::GetGpsDataTerm(index, first, last); }
    static QString Label(const TimeChartSlot& slot) { return FileModule::RefItemName(slot.data); }
};

// The missing marker is an ordinary double, so it has to be tested before subtracting; otherwise
// the difference would look like a real movement. 12.345 against 12.300 gives 0.045, and a missing
// operand on either side gives MissingValue.
double GpsDifference(double value, double reference)
{
    return value == MissingValue || reference == MissingValue ? MissingValue : value - reference;
}

} // namespace

CFigGpsA::CFigGpsA()
{
    Title = QStringLiteral("ＧＰＳ");
    SetHeight(50.0);
    DataYMax = 50.0;
    DataYMin = 0.0;
    DrawG0 = false;
    // The order follows the component codes 0 to 6 of PlottedValue; the eighth text stays empty
    // and belongs to no component.
    legendTexts_ = {QStringLiteral("NS"),     QStringLiteral("EW"),     QStringLiteral("UD"),
                    QStringLiteral("水平合成"), QStringLiteral("合成YZ"), QStringLiteral("合成XZ"),
                    QStringLiteral("全合成"),   QString()};
}

CFigGpsA::~CFigGpsA() = default;

QString CFigGpsA::LegendText(int32_t index) const
{
    // Accepts 0 to 7, one more than the component codes, because the array holds eight texts.
    if (index < 0 || index >= int32_t(legendTexts_.size()))
        throw std::out_of_range("GPS legend text");
    return legendTexts_[size_t(index)];
}

void CFigGpsA::SetLegendText(int32_t index, const QString& text)
{
    if (index < 0 || index >= int32_t(legendTexts_.size()))
        throw std::out_of_range("GPS legend text");
    legendTexts_[size_t(index)] = text;
}

double CFigGpsA::PlottedValue(int32_t component, const GpsObservationPoint& reading,
                              const GpsObservationPoint& reference, bool elevation, double coef)
{
    // Each difference needs only its own coordinate, so one missing coordinate
    // of the reference drops the components built on it and no others.
    const double dx = GpsDifference(reading.X, reference.X);
    const double dy = GpsDifference(reading.Y, reference.Y);
    const double dz = GpsDifference(reading.Z, reference.Z);
    double value = MissingValue;
    // The codes are stored in records as slot.component, so renumbering them would change what
    // saved charts plot.
    switch (component) {
    case 0:
        value = dx;
        break;
    case 1:
        value = dy;
        break;
    case 2:
        // The elevation does not use the reference's Z, so a reference without Z still lets it
        // plot. With reading 120.5, reference 120.3 and coefficient 1 this gives 120.5 as
        // elevation and 0.2 as change.
        value = elevation ? reading.Z : dz;
        break;
    case 3:
        value = GpsModule::CalcGpsComposite2(dx, dy);
        break;
    case 4:
        value = GpsModule::CalcGpsComposite2(dy, dz);
        break;
    case 5:
        value = GpsModule::CalcGpsComposite2(dx, dz);
        break;
    case 6:
        value = GpsModule::CalcGpsComposite3(dx, dy, dz);
        break;
    default:
        return MissingValue;
    }
    // Tested before the coefficient is applied, since a scaled marker would no longer compare
    // equal to MissingValue.
    if (value == MissingValue)
        return MissingValue;
    // The coefficient also applies to the elevation. A product that overflows or is not a number
    // counts as missing, which keeps it out of both the scale and the line.
    const double plotted = value * coef;
    return std::isfinite(plotted) ? plotted : MissingValue;
}

int32_t CFigGpsA::ReferenceIndex(const GpsGaugeRecord& gauge, double dateStd)
{
    // A linear search that takes the first match in stored order. With dates 10, 20 and 30, a
    // dateStd of 15 gives index 1 and a dateStd of 40 gives -1. Callers skip the slot on -1, so a
    // reference date after the last reading leaves that series undrawn.
    const size_t n = GpsReadingCount(gauge);
    if (dateStd <= NoDateStd)
        return n > 0 ? 0 : -1;
    for (size_t i = 0; i < n; ++i)
        if (gauge.Points[i].Date >= dateStd)
            return int32_t(i);
    return -1;
}

void CFigGpsA::GetDataRange(double& max, double& min) const
{
    max = GpsNoRangeMax;
    min = GpsNoRangeMin;
    for (const TimeChartSlot& slot : slots_) {
        const GpsGaugeRecord* gauge = Plotted<GpsStore>(slot.data);
        if (!gauge)
            continue;
        // Without a reference reading the slot is left out here just as in DrawSeries, so it
        // cannot stretch the scale for a line that is not drawn.
        const int32_t ref = ReferenceIndex(*gauge, DateStd);
        if (ref < 0)
            continue;
        const GpsObservationPoint& reference = gauge->Points[size_t(ref)];
        // Readings before the reference date widen the scale too.
        const size_t n = GpsReadingCount(*gauge);
        for (size_t i = 0; i < n; ++i) {
            const double v = PlottedValue(slot.component, gauge->Points[i], reference, drawZAsAltitude_, gauge->Coef);
            if (v == MissingValue)
                continue;
            max = std::max(max, v);
            min = std::min(min, v);
        }
    }
    // Clamping leaves the crossed start values as they are, so callers can still recognise an
    // empty range by max < min.
    max = std::min(max, GpsScaleLimit);
    min = std::max(min, -GpsScaleLimit);
}

bool CFigGpsA::ShowProperty()
{
    // bad_alloc derives from std::exception, so its handler has to come first to report the
    // out-of-memory code. After a reported error the result is false, as for a dialog that changed
    // nothing.
    try {
        GpsCtlAForm form(CExeStart::MainWindow ? CExeStart::MainWindow() : nullptr);
        return form.ShowInDirect(*this);
    } catch (const std::bad_alloc&) {
        CommonTXModule::ReportError(CommonTXModule::OutOfMemoryError, QString());
    } catch (const std::exception& error) {
        CommonTXModule::ReportError(0, QString::fromUtf8(error.what()));
    }
    return false;
}

void CFigGpsA::GetLayoutFromGraph()
{
    double max = 0.0;
    double min = 0.0;
    GetDataRange(max, min);
    // Crossed bounds mean no value: a scale made of them would be nonsense.
    if (max >= min)
        TimeChartScale::LayoutFromRange(*this, max, min);
}

int32_t CFigGpsA::GetCacheNo() const
{
    return SlotCacheNo<GpsStore>();
}

int32_t CFigGpsA::GetCacheDataNum(int32_t k) const
{
    return SlotCacheDataNum<GpsStore>(k);
}

std::vector<double> CFigGpsA::DrawnFrom(const CGraphInfo& ginfo) const
{
    // The base chart's values come first, then this chart's own settings, then a group for each
    // slot that names a point. Anything that changes the look of the lines without raising a
    // change count belongs in this list.
    std::vector<double> from = ChartDrawnFrom(ginfo);
    from.insert(from.end(), {double(drawZAsAltitude_), double(IsSharedByT), SiHeight});
    for (const TimeChartSlot& slot : slots_) {
        if (slot.data.isEmpty())
            continue;
        AppendSlotLooks(from, slot);
        from.push_back(double(slot.component));
        // The coefficient and interval are set in the point's properties, which raise no change count.
        const GpsGaugeRecord* gauge = Plotted<GpsStore>(slot.data);
        // An interval of -1 marks a slot whose point is not plotted and keeps it distinct from a
        // point with InpType 0.
        from.insert(from.end(), {gauge ? gauge->Coef : 0.0, gauge ? double(gauge->InpType) : -1.0});
    }
    return from;
}

void CFigGpsA::Draw(CViewInfo& vinfo, CGraphInfo& ginfo, double rate)
{
    // Taken before the box is lowered, and reused for the series so that both steps of the pass
    // work from the same list.
    const std::vector<double> drawnFrom = DrawnFrom(ginfo);
    StartPass(vinfo, ginfo, rate, drawnFrom);
    const double xl = Left() + ginfo.WidthTitle();
    const double xr = Right() - ginfo.WidthLegend();

    // Kept because a shared box is lowered during the pass and must get exactly this height back.
    const double height = Height();
    // A shared chart skips the range search and the frame, and draws with the DataYMax and
    // DataYMin it already holds.
    if (!IsSharedByT) {
        double max = 0.0;
        double min = 0.0;
        PassMaxMin(max, min, [this](double& foundMax, double& foundMin) { GetDataRange(foundMax, foundMin); });
        TimeChartScale::ApplyFineAutoScale(*this, max, min, false);
        TimeChartFrame::Texts texts;
        texts.unit = QStringLiteral("(m)");
        TimeChartFrame::Draw(*this, vinfo, ginfo, rate, texts);
    } else {
        // Only this box is lowered, for this pass; the partner keeps its own.
        CFigure::SetHeight(height - SiHeight);
        if (DrawG2) {
            TimeChartMonthLines::Draw(vinfo, rate, ginfo.DateStart, ginfo.DateEnd, xl, xr, Top(), Bottom(), LPitchG2,
                                      LStartG2, LStyleG2, LThickG2, LColorG2);
        }
    }

    // An empty or reversed range cannot map values to the axis, so neither the series nor the
    // legend is drawn then.
    const bool scaled = DataYMax - DataYMin > 0.0;
    if (scaled) {
        const TimeChartPlot plot = PlotArea(vinfo, ginfo, rate);
        // The flag is raised for the series alone and has to be down again before the legend is
        // drawn.
        CadJoinSegments = true;
        DrawSeries(vinfo, ginfo, rate, plot, drawnFrom);
        CadJoinSegments = false;
    }
    // Restored before the legend is placed, so the legend is positioned against the full box.
    if (IsSharedByT)
        CFigure::SetHeight(height);

    // In a depth figure the legend keeps the column's left half.
    if (scaled && ginfo.WidthLegend() > 0.0)
        DrawLegend(vinfo, rate, IsSharedByT ? xr : LegendX(ginfo, xr));
}

void CFigGpsA::DrawSeries(CViewInfo& view, const CGraphInfo& graph, double rate, const TimeChartPlot& plot,
                          const std::vector<double>& drawnFrom)
{
    // Stays null unless BeginSeriesPass sets it. When that call returns false there is nothing
    // left to draw here.
    CDrawCache* recording = nullptr;
    if (!BeginSeriesPass(view, rate, plot, recording, [this] { return GetCacheDataNum(3); },
                         [&] { return drawnFrom; }))
        return;
    // Readings from the reference date on; with none set every dated reading.
    const double from = std::max(DateStd, NoDateStd);
    SaveDXFModule::FlushCadShape(view);
    DrawSlotLines<GpsStore>(view, graph, rate, plot, recording,
                            [&](int16_t, const TimeChartSlot& slot, const GpsGaugeRecord& gauge, TimeChartLine& line) {
        // Found once per slot; returning false leaves the slot without a line.
        const int32_t ref = ReferenceIndex(gauge, DateStd);
        if (ref < 0)
            return false;
        const GpsObservationPoint& reference = gauge.Points[size_t(ref)];
        const size_t n = GpsReadingCount(gauge);
        line.points.reserve(n);
        for (size_t i = 0; i < n; ++i) {
            const GpsObservationPoint& reading = gauge.Points[i];
            TimeChartLinePoint p;
            p.date = reading.Date;
            p.value = PlottedValue(slot.component, reading, reference, drawZAsAltitude_, gauge.Coef);
            // A reading that does not count is still added to the line, marked as such. The
            // reading on the reference date does count, so a difference component starts there at
            // 0.
            p.counts = p.value != MissingValue && reading.Date >= from;
            line.points.push_back(p);
        }
        // Interval type 0 is drawn in the middle of its day, so date 100 stands at 100.5; other
        // types keep their own time.
        line.offset = gauge.InpType == 0 ? 0.5 : 0.0;
        return true;
    });
}

QString CFigGpsA::LegendRowText(const TimeChartSlot& slot) const
{
    const QString name = FileModule::RefItemName(slot.data);
    if (slot.component < 0 || slot.component >= ComponentCount)
        return name; // a code without a legend text shows the point alone
    return name + QLatin1Char(' ') + legendTexts_[size_t(slot.component)];
}

void CFigGpsA::DrawLegend(CViewInfo& view, double rate, double x) const
{
    // The texts are built for the plotted slots only, so a slot whose point is not found takes no
    // row.
    const auto rows = PlottedLegendRows<GpsStore>([this](const TimeChartSlot& slot) { return LegendRowText(slot); });
    TimeChartLegend::Draw(view, rate, x, Top(), DeFont, rows, false);
}

void CFigGpsA::GetDataTerm(double& StartDate, double& EndDate) const
{
    SlotDataTerm<GpsStore>(StartDate, EndDate);
}

void CFigGpsA::CopyOwnInto(CFigGpsA& to) const
{
    to.IsSharedByT = IsSharedByT;
    to.slots_ = slots_;
    // Copies texts 0 to 6 only. The eighth keeps whatever the target already had, both in a copy
    // and after loading.
    for (size_t i = 0; i < size_t(ComponentCount); ++i)
        to.legendTexts_[i] = legendTexts_[i];
    to.drawZAsAltitude_ = drawZAsAltitude_;
}

std::unique_ptr<CFigure> CFigGpsA::Copy() const
{
    auto copy = std::make_unique<CFigGpsA>();
    CopyChartInto(*copy);
    CopyOwnInto(*copy);
    return copy;
}

void CFigGpsA::FileSave(BinaryWriter& fn, int16_t Mode, const QString& SaveVersion) const
{
    // Older formats hold no GPS chart; the sheet writes a blank row in its place.
    if (SaveVersion < QLatin1String("5.92.000"))
        return;
    // From here on the order of the writes is the file format, and FileLoad reads in the same
    // order. Versions are compared as text, so their parts must keep the digit widths of
    // "5.92.000".
    WriteChartHead(fn, Mode, SaveVersion);
    fn.WriteBool(IsSharedByT);
    fn.WriteLengthString(Title);
    TiFont.FileSave(fn, Mode);
    DeFont.FileSave(fn, Mode);
    slots_.Write(fn, GpsLastSlotWritten, Mode, [](BinaryWriter& out, const TimeChartSlot& slot) {
        out.WriteInt32(slot.component);
        out.WriteInt16(slot.style);
        out.WriteInt16(slot.thick);
        out.WriteInt16(slot.colour);
        out.WriteInt16(slot.mark);
    });
    fn.WriteDouble(LSize);
    TimeChartRecord::WriteScale(fn, *this, Mode);
    WriteLineGroups(fn, true);
    // The reference date and the legend texts sit between the line groups and the month line
    // pitch, so a reader that misses this threshold would misread all that follows.
    if (SaveVersion >= QLatin1String("6.00.001")) {
        fn.WriteDouble(DateStd);
        for (int32_t i = 0; i < ComponentCount; ++i)
            fn.WriteLengthString(legendTexts_[size_t(i)]);
    }
    WriteMonthLinePitch(fn, SaveVersion);
    if (SaveVersion >= QLatin1String("6.90.001"))
        fn.WriteBool(drawZAsAltitude_);
    WriteLineJoinRule(fn, SaveVersion);
}

void CFigGpsA::FileLoad(BinaryReader& fn, int16_t Mode, int16_t FVersion, const QString& LoadVersion)
{
    // Read aside, so that a damaged record leaves the chart as it was; what the
    // version does not hold keeps the creation defaults.
    CFigGpsA read;

    // Uses the same text comparison as FileSave, so both sides agree on which fields a version
    // holds.
    const auto atLeast = [&](const char* version) { return LoadVersion >= QLatin1String(version); };
    read.ReadChartHead(fn, Mode, FVersion, LoadVersion);
    read.IsSharedByT = fn.ReadBool();
    read.Title = fn.ReadLengthString();
    read.TiFont.FileLoad(fn, Mode);
    read.DeFont.FileLoad(fn, Mode);
    read.slots_.Read(
        fn,
        [](BinaryReader& in, TimeChartSlot& slot) {
            slot.component = in.ReadInt32();
            slot.style = in.ReadInt16();
            slot.thick = in.ReadInt16();
            slot.colour = in.ReadInt16();
            slot.mark = in.ReadInt16();
        },
        QStringLiteral("ＧＰＳグラフ"));
    read.LSize = fn.ReadDouble();
    TimeChartRecord::ReadScale(fn, read, Mode);
    read.ReadLineGroups(fn, true);
    if (atLeast("6.00.001")) {
        read.DateStd = fn.ReadDouble();
        // Reads exactly as many texts as FileSave writes; the loop bound is part of the format.
        for (int32_t i = 0; i < ComponentCount; ++i)
            read.legendTexts_[size_t(i)] = fn.ReadLengthString();
    }
    read.ReadMonthLinePitch(fn, LoadVersion);
    read.drawZAsAltitude_ = atLeast("6.90.001") ? fn.ReadBool() : false;
    read.ReadLineJoinRule(fn, LoadVersion);

    // Reached only when every read has succeeded. The base part is taken over first, then this
    // class's own fields; SiHeight is not among them and stays as it was.
    TakeChartFrom(read);
    read.CopyOwnInto(*this);
}
