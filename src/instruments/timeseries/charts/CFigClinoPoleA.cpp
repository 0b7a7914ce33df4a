/*
 * Draws one quantity of the clinopole gauges against date: an angle (X, Y or composite), the
 * angular velocity or the temperature. DrawStyle selects it and runs through the class: it picks
 * the data for the range, the unit text, the drawing method and the type code. Draw finds the
 * range and sets the scale before the frame, then draws the lines and the legend. FileSave and
 * FileLoad must keep one field order, and CopyOwnInto serves both copying and loading.
 */
#include "instruments/timeseries/charts/CFigClinoPoleA.h"

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "common/CExeStart.h"
#include "common/CommonTXModule.h"
#include "common/Values.h"
#include "document/CGraphInfo.h"
#include "document/timechart/TimeChartFrame.h"
#include "document/timechart/TimeChartPlot.h"
#include "document/timechart/TimeChartRecord.h"
#include "document/timechart/TimeChartScale.h"
#include "document/timechart/TimeChartSeries.h"
#include "drawing/CViewInfo.h"
#include "instruments/timeseries/ClinoPoleModule.h"
#include "instruments/timeseries/charts/ClinoPoleCtlAForm.h"
#include "instruments/timeseries/charts/detail/ClinoPoleChartData.h"

#include <algorithm>
#include <stdexcept>

namespace {

// An index, not a count: slots 0 to 99 are written.
constexpr int16_t ClinoLastSlotWritten = 99;
// max starts below min, so a chart with nothing plotted is told by max < min.
constexpr double ClinoNoRangeMax = -9999.999;
constexpr double ClinoNoRangeMin = 9999.999;
constexpr double ClinoScaleLimit = 99999.999;

} // namespace

CFigClinoPoleA::CFigClinoPoleA()
{
    Title = QStringLiteral("クリノポール 折れ線");
    SetHeight(50.0);
    DataYMax = 50.0;
    DataYMin = 0.0;
    DrawG0 = false;
}

CFigClinoPoleA::~CFigClinoPoleA() = default;

// The type code only sets a style and a title to start with; FileLoad replaces both from the
// record. A code without a case gives a chart with the constructor's title and the default style.
std::unique_ptr<CFigClinoPoleA> CFigClinoPoleA::NewOfType(int16_t typeCode)
{
    auto chart = std::make_unique<CFigClinoPoleA>();
    switch (typeCode) {
    case TypeCodeX:
        chart->DrawStyle = StyleX;
        chart->Title = QStringLiteral("X");
        break;
    case TypeCodeY:
        chart->DrawStyle = StyleY;
        chart->Title = QStringLiteral("Y");
        break;
    case TypeCodeComposite:
        chart->DrawStyle = StyleComposite;
        chart->Title = QStringLiteral("合成");
        break;
    case TypeCodeTemperature:
        chart->DrawStyle = StyleTemperature;
        chart->Title = QStringLiteral("温度");
        break;
    default:
        break;
    }
    return chart;
}

// Neither setter keeps anything, so no partner reaches the chart through them. The partner is
// taken by value and is destroyed once the call is over.
void CFigClinoPoleA::SetFigShare(std::unique_ptr<CFigure> /*partner*/) {}

void CFigClinoPoleA::SetIsShared(bool /*value*/) {}

// The reverse of NewOfType, except that the velocity style shares the code of X.
int16_t CFigClinoPoleA::FigType() const
{
    switch (DrawStyle) {
    case StyleX:
        return TypeCodeX;
    case StyleY:
        return TypeCodeY;
    case StyleComposite:
        return TypeCodeComposite;
    case StyleAngularVelocity:
        // Code 33 makes the velocity bar figure, which could not read this
        // record; any code of this class reads it, and the record brings the style.
        return TypeCodeX;
    case StyleTemperature:
        return TypeCodeTemperature;
    default:
        return 18;
    }
}

QString CFigClinoPoleA::FSTrGetUnitTextFromDrawStyle(int32_t drawStyle)
{
    // The three angle styles share one unit. A style without a case gives empty brackets rather
    // than no text.
    switch (drawStyle) {
    case StyleX:
    case StyleY:
    case StyleComposite:
        return QStringLiteral("(°)");
    case StyleAngularVelocity:
        return QStringLiteral("(°/h)");
    case StyleTemperature:
        return QStringLiteral("(℃)");
    default:
        return QStringLiteral("( )");
    }
}

// The style is an argument, so the caller says which quantity is measured. A slot whose gauge is
// not found is passed over. Both ends are then cut to the scale limit: a max of 120000 becomes
// 99999.999.
void CFigClinoPoleA::GetDataRange(int16_t style, double& max, double& min) const
{
    max = ClinoNoRangeMax;
    min = ClinoNoRangeMin;
    for (const TimeChartSlot& slot : slots_) {
        const int32_t index = ClinoPoleChartData::PlottedIndex(slot.data);
        if (index >= 0)
            ClinoPoleChartData::WidenRange(index, style, max, min);
    }
    max = std::min(max, ClinoScaleLimit);
    min = std::max(min, -ClinoScaleLimit);
}

// DrawStyle has no part here: in this chart it names the plotted quantity, not a way of scaling.
void CFigClinoPoleA::SetAutoScale(double max, double min)
{
    TimeChartScale::ApplyFineAutoScale(*this, max, min, TimeChartScale::FineEnds{.wholeStep = true});
}

// The range needs a height: values that are all 2.5 give max = min = 2.5, and the stored scale
// stays then too.
void CFigClinoPoleA::FSUbGetLayoutFromGraph()
{
    double max = 0.0;
    double min = 0.0;
    GetDataRange(DrawStyle, max, min);
    // Without a range the stored scale stays, rather than one made of the no-data bounds.
    if (max > min)
        TimeChartScale::LayoutFromRange(*this, max, min);
}

int32_t CFigClinoPoleA::GetCacheNo() const
{
    return SlotCacheNo<ClinoPoleChartData::Store>();
}

int32_t CFigClinoPoleA::GetCacheDataNum(int32_t k) const
{
    return SlotCacheDataNum<ClinoPoleChartData::Store>(k);
}

// Lists what the picture depends on, for StartPass. A new setting that changes the drawing belongs
// here as well, or a picture kept from before could be taken as still right.
std::vector<double> CFigClinoPoleA::DrawnFrom(const CGraphInfo& ginfo) const
{
    std::vector<double> from = ChartDrawnFrom(ginfo);
    from.insert(from.end(),
                {double(DrawStyle), double(drawFrameRange_), double(BLnCpFaDrawTh1), double(INtCpFaLColorTh1),
                 double(INtCpFaLStyleTh1), double(INtCpFaLThickTh1), double(BLnCpFaDrawTh2), double(INtCpFaLColorTh2),
                 double(INtCpFaLStyleTh2), double(INtCpFaLThickTh2), MeFont.Size, double(MeFont.Color)});
    for (const TimeChartSlot& slot : slots_) {
        if (slot.data.isEmpty())
            continue;
        AppendSlotLooks(from, slot);
        // The thresholds are edited apart from the readings and raise no change count.
        const int32_t index = ClinoPoleChartData::PlottedIndex(slot.data);
        // PlottedIndex can be negative, so it must be tested before it is used as an index; such a
        // slot adds no thresholds.
        if (index >= 0) {
            const InstHeader& header = ClinoPoleModule::Gauges()[size_t(index)].Header;
            from.insert(from.end(), {header.ClinoPoleTh1, header.ClinoPoleTh2});
        }
    }
    return from;
}

void CFigClinoPoleA::Draw(CViewInfo& vinfo, CGraphInfo& ginfo, double rate)
{
    StartPass(vinfo, ginfo, rate, DrawnFrom(ginfo));
    double max = 0.0;
    double min = 0.0;
    // The range is searched for the drawn style only, through a callback that PassMaxMin runs when
    // it needs to.
    PassMaxMin(max, min,
               [this](double& foundMax, double& foundMin) { GetDataRange(DrawStyle, foundMax, foundMin); });
    // Has to come before the frame and the plot area, which work with the scale as it stands after
    // this call.
    SetAutoScale(max, min);

    TimeChartFrame::Texts texts;
    texts.unit = FSTrGetUnitTextFromDrawStyle(DrawStyle);
    texts.unitBesideAxis = true;
    texts.zeroLineAlways = true;
    TimeChartFrame::Draw(*this, vinfo, ginfo, rate, texts);
    // Written as a negated comparison, so that NaN stops here too, before anything is placed on a
    // plot without height.
    if (!(DataYMax - DataYMin > 0.0))
        return;

    const TimeChartPlot plot = PlotArea(vinfo, ginfo, rate);
    // A style without a case still gets its frame and legend, but no lines.
    switch (DrawStyle) {
    case StyleX:
    case StyleY:
    case StyleComposite:
        DrawSeries(DrawStyle, vinfo, ginfo, rate, plot);
        break;
    case StyleAngularVelocity:
        DrawAngularVelocity(vinfo, ginfo, rate, plot);
        break;
    case StyleTemperature:
        DrawTemperature(vinfo, ginfo, rate, plot);
        break;
    default:
        break;
    }
    if (ginfo.WidthLegend() > 0.0)
        DrawLegend(vinfo, rate, LegendX(ginfo, plot.xr));
}

void CFigClinoPoleA::DrawLegend(CViewInfo& view, double rate, double x) const
{
    DrawSlotLegend<ClinoPoleChartData::Store>(view, rate, x, false);
}

void CFigClinoPoleA::GetDataTerm(double& StartDate, double& EndDate) const
{
    SlotDataTerm<ClinoPoleChartData::Store>(StartDate, EndDate);
}

// Copy and FileLoad both rely on this list: a setting of this class left out here would be lost in
// a copy and after loading.
void CFigClinoPoleA::CopyOwnInto(CFigClinoPoleA& to) const
{
    to.IsSharedByT = IsSharedByT;
    to.DrawStyle = DrawStyle;
    to.BLnCpFaDrawTh1 = BLnCpFaDrawTh1;
    to.INtCpFaLColorTh1 = INtCpFaLColorTh1;
    to.INtCpFaLStyleTh1 = INtCpFaLStyleTh1;
    to.INtCpFaLThickTh1 = INtCpFaLThickTh1;
    to.BLnCpFaDrawTh2 = BLnCpFaDrawTh2;
    to.INtCpFaLColorTh2 = INtCpFaLColorTh2;
    to.INtCpFaLStyleTh2 = INtCpFaLStyleTh2;
    to.INtCpFaLThickTh2 = INtCpFaLThickTh2;
    to.slots_ = slots_;
    to.drawFrameRange_ = drawFrameRange_;
}

std::unique_ptr<CFigure> CFigClinoPoleA::Copy() const
{
    // The copy's partner and shared setters ignore what they are given, so
    // neither travels with it.
    auto copy = std::make_unique<CFigClinoPoleA>();
    CopyChartInto(*copy);
    CopyOwnInto(*copy);
    return copy;
}

// Versions are compared as text, which orders them rightly because their parts are padded with
// zeros: 6.90.002 comes before 6.90.012.
void CFigClinoPoleA::FileSave(BinaryWriter& fn, int16_t Mode, const QString& SaveVersion) const
{
    // Older formats hold no clinopole chart; the sheet writes a blank row in its place.
    if (SaveVersion < QLatin1String("6.90.012"))
        return;
    WriteChartHead(fn, Mode, SaveVersion);
    fn.WriteBool(IsSharedByT);
    fn.WriteLengthString(Title);
    TiFont.FileSave(fn, Mode);
    // The style itself has to be stored, because the type code does not tell velocity from X.
    fn.WriteInt16(DrawStyle);
    DeFont.FileSave(fn, Mode);
    slots_.Write(fn, ClinoLastSlotWritten, Mode,
                 [](BinaryWriter& out, const TimeChartSlot& slot) { TimeChartSlots::WritePen(out, slot, true); });
    fn.WriteDouble(LSize);
    TimeChartRecord::WriteScale(fn, *this, Mode);
    WriteLineGroups(fn, true);
    fn.WriteInt16(LPitchG2);
    fn.WriteInt16(LStartG2);
    fn.WriteBool(drawFrameRange_);
    // A threshold's colour comes before its pattern and thickness.
    WriteLineGroup(fn, BLnCpFaDrawTh1, INtCpFaLColorTh1, INtCpFaLStyleTh1, INtCpFaLThickTh1);
    // The thresholds need no version test: the return at the top lets through only 6.90.012 and
    // later, the versions from which FileLoad reads them.
    WriteLineGroup(fn, BLnCpFaDrawTh2, INtCpFaLColorTh2, INtCpFaLStyleTh2, INtCpFaLThickTh2);
    // Written from the version its reader takes it from, so that the two stay in step.
    WriteLineJoinRule(fn, SaveVersion);
}

void CFigClinoPoleA::FileLoad(BinaryReader& fn, int16_t Mode, int16_t FVersion, const QString& LoadVersion)
{
    // Read aside, so that a damaged record leaves the chart as it was.
    CFigClinoPoleA read;
    // Starts from the present chart, so a value that is neither read nor reset below is kept.
    CopyChartInto(read);
    CopyOwnInto(read);

    // True means that the record holds LSize and the slot marks, which is the layout FileSave
    // writes. Otherwise LSize becomes 0.5 and each mark read becomes 0.
    const bool oldLayout = TimeChartRecord::HoldsMarksOnLoad(LoadVersion);
    const auto atLeast = [&](const char* version) { return LoadVersion >= QLatin1String(version); };
    read.ReadChartHead(fn, Mode, FVersion, LoadVersion);
    read.IsSharedByT = fn.ReadBool();
    read.Title = fn.ReadLengthString();
    read.TiFont.FileLoad(fn, Mode);
    // Replaces the style that NewOfType set from the type code, so a velocity chart stored under
    // the X code comes back as one.
    read.DrawStyle = fn.ReadInt16();
    read.DeFont.FileLoad(fn, Mode);
    read.slots_.Read(
        fn,
        [oldLayout](BinaryReader& in, TimeChartSlot& slot) {
            if (!oldLayout)
                slot.mark = 0;
            TimeChartSlots::ReadPen(in, slot, oldLayout);
        },
        QStringLiteral("クリノポールグラフ"));
    read.LSize = oldLayout ? fn.ReadDouble() : 0.5;
    TimeChartRecord::ReadScale(fn, read, Mode);
    if (!oldLayout) {
        // Reset before the line groups are read, so that the present chart's G2 line does not last
        // where the record brings none.
        read.DrawG2 = false;
        read.LStyleG2 = read.LThickG2 = read.LColorG2 = 0;
    }
    read.ReadLineGroups(fn, oldLayout);
    // When no pitch is read, both values become 1 instead of keeping the present chart's.
    if (!read.ReadMonthLinePitch(fn, LoadVersion))
        read.LPitchG2 = read.LStartG2 = 1;
    read.drawFrameRange_ = atLeast("6.90.002") ? fn.ReadBool() : false;
    if (atLeast("6.90.012")) {
        ReadLineGroup(fn, read.BLnCpFaDrawTh1, read.INtCpFaLColorTh1, read.INtCpFaLStyleTh1, read.INtCpFaLThickTh1);
        ReadLineGroup(fn, read.BLnCpFaDrawTh2, read.INtCpFaLColorTh2, read.INtCpFaLStyleTh2, read.INtCpFaLThickTh2);
    } else {
        // Records before 6.90.012 get both thresholds drawn, with colour, style and thickness 0,
        // whatever the present chart shows.
        read.BLnCpFaDrawTh1 = read.BLnCpFaDrawTh2 = true;
        read.INtCpFaLColorTh1 = read.INtCpFaLStyleTh1 = read.INtCpFaLThickTh1 = 0;
        read.INtCpFaLColorTh2 = read.INtCpFaLStyleTh2 = read.INtCpFaLThickTh2 = 0;
    }
    read.ReadLineJoinRule(fn, LoadVersion);

    // The first change to this chart. An exception from any read above leaves before this point.
    TakeChartFrom(read);
    read.CopyOwnInto(*this);
}

bool CFigClinoPoleA::ShowProperty()
{
    // std::bad_alloc derives from std::exception, so it has to be caught first to get its own
    // message. Either error ends in false.
    try {
        ClinoPoleCtlAForm form(CExeStart::MainWindow ? CExeStart::MainWindow() : nullptr);
        return form.ShowInDirect(*this);
    } catch (const std::bad_alloc&) {
        CommonTXModule::ReportError(CommonTXModule::OutOfMemoryError, QString());
    } catch (const std::exception& error) {
        CommonTXModule::ReportError(0, QString::fromUtf8(error.what()));
    }
    return false;
}
