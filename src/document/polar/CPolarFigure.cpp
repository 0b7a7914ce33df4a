/*
 * Holds the settings of a direction figure and runs its drawing pass. Draw settles the recording
 * use, the end date and the width, draws the frame, and then hands the plot to the kind's
 * DrawPlot. The recording helpers that a kind calls from there rely on useCache_ and pathKey_,
 * which Draw sets anew before DrawPlot runs. Copying and loading share one member-by-member
 * transfer, which leaves the recording behind.
 */
#include "document/polar/CPolarFigure.h"

#include "document/CGraphInfo.h"
#include "document/CacheModule.h"
#include "document/polar/PolarFrame.h"
#include "document/timechart/TimeChartTerm.h"

#include <algorithm>
#include <climits>
#include <stdexcept>

namespace {

// Guards the side flags as well as the axis texts, so a bad side index throws the same exception.
size_t AxisSlot(int16_t index)
{
    if (index < 0 || index > 3)
        throw std::out_of_range("axis text");
    return size_t(index);
}

} // namespace

// The traits are kept by reference and must outlive the figure.
CPolarFigure::CPolarFigure(const PolarFigureTraits& traits)
    : traits_(traits)
{
    Title = QString::fromUtf16(traits.Title);
    TiFont.Size = 5.0;
    for (size_t i = 0; i < 4; ++i) {
        axisLarge_[i] = QString::fromUtf16(traits.AxisTexts[i]);
        if (traits.AxisSubscripts[i])
            axisSmall_[i] = QString::fromUtf16(traits.AxisSubscripts[i]);
    }
    SetHeight(200.0);
}

CPolarFigure::~CPolarFigure() = default;

QString CPolarFigure::AxisLargeText(int16_t index) const { return axisLarge_[AxisSlot(index)]; }
void CPolarFigure::SetAxisLargeText(int16_t index, const QString& text) { axisLarge_[AxisSlot(index)] = text; }
QString CPolarFigure::AxisSmallText(int16_t index) const { return axisSmall_[AxisSlot(index)]; }
void CPolarFigure::SetAxisSmallText(int16_t index, const QString& text) { axisSmall_[AxisSlot(index)] = text; }

bool CPolarFigure::WriteWaku(int16_t index) const { return waku_[AxisSlot(index)]; }
void CPolarFigure::SetWriteWaku(int16_t index, bool value) { waku_[AxisSlot(index)] = value; }

int32_t CPolarFigure::InstrumentIndex() const
{
    return fileName.isEmpty() ? -1 : traits_.Find(fileName, true);
}

void CPolarFigure::GetDataTerm(double& StartDate, double& EndDate) const
{
    // Reset first, so that a figure without an instrument reports NoDate for both ends instead of
    // the caller's old values.
    StartDate = NoDate;
    EndDate = NoDate;
    const int32_t index = InstrumentIndex();
    if (index < 0)
        return;
    double first = NoDate;
    double last = NoDate;
    traits_.DataTerm(index, first, last);
    TimeChartTerm::Widen(StartDate, EndDate, first, last, traits_.InputInterval(index));
}

void CPolarFigure::CopyOwnInto(CPolarFigure& /*to*/) const {}

void CPolarFigure::AppendDrawnFrom(std::vector<double>& /*from*/, int32_t /*index*/) const {}

// Serves both Copy and TakeFrom, so a setting left out here is lost on copying and on loading
// alike. The recording, its key and drawEndDate_ belong to a drawing pass and are not carried
// over.
void CPolarFigure::CopyPolarInto(CPolarFigure& to) const
{
    to.CopyBaseRecordFrom(*this);
    to.waku_ = waku_;
    to.fileName = fileName;
    to.KoName = KoName;
    to.KoFont = KoFont.Copy();
    to.Title = Title;
    to.TiFont = TiFont.Copy();
    to.DateStart = DateStart;
    to.DateEnd = DateEnd;
    to.DrawArrow = DrawArrow;
    to.DataMax = DataMax;
    to.MePitch = MePitch;
    to.MeFont = MeFont.Copy();
    to.LStyle = LStyle;
    to.LThick = LThick;
    to.lColor = lColor;
    to.LMark = LMark;
    to.LSize = LSize;
    to.LStyleW = LStyleW;
    to.LThickW = LThickW;
    to.LColorW = LColorW;
    to.IsFigureDateLatest = IsFigureDateLatest;
    to.LstDateUndraw = LstDateUndraw.Copy();
    to.DrawFigFromDateStd = DrawFigFromDateStd;
    to.axisLarge_ = axisLarge_;
    to.axisSmall_ = axisSmall_;
    CopyOwnInto(to);
}

void CPolarFigure::TakeFrom(const CPolarFigure& read)
{
    read.CopyPolarInto(*this);
    // The recording was drawn from the settings just replaced.
    cache_.CacheClear();
}

std::unique_ptr<CFigure> CPolarFigure::Copy() const
{
    // The copy starts without a recording.
    auto copy = NewBlank();
    CopyPolarInto(*copy);
    return copy;
}

PolarGeometry CPolarFigure::Geometry() const
{
    return PolarGeometry::Of(Left(), Bottom(), Width(), Height(), TiFont.Size, KoFont.Size, DataMax,
                             traits_.EvenAxes);
}

int32_t CPolarFigure::PathCacheSize(int32_t i0, int32_t i1)
{
    if (i0 < 0 || i1 < 0 || i1 < i0)
        return 10;
    // Readings 5 to 20 give 3 * 15 + 10 = 55. The sum is done in 64 bits because a range such as 0
    // to 1000000000 would overflow 32 bits; it is capped instead.
    return int32_t(std::min<int64_t>(3 * (int64_t(i1) - i0) + 10, INT32_MAX));
}

void CPolarFigure::Draw(CViewInfo& vinfo, CGraphInfo& ginfo, double rate)
{
    useCache_ = CacheModule::IsUseCache(vinfo);
    const int32_t index = InstrumentIndex();
    drawEndDate_ = DateEnd;
    if (IsFigureDateLatest) {
        double first = NoDate;
        // Without an instrument the end stays NoDate; DateEnd is not used as a fallback.
        drawEndDate_ = NoDate;
        if (index >= 0)
            traits_.DataTerm(index, first, drawEndDate_);
    }
    // A box this low draws nothing, but drawEndDate_ is already up to date for DrawEndDate.
    if (Height() < 1.0)
        return;
    // The width follows the graph and must be set before Geometry and DrawFrame read the box.
    SetWidth(ginfo.WidthTotal());
    const PolarGeometry g = Geometry();
    DrawFrame(vinfo, rate, g, index);
    if (!g.Scaled() || index < 0)
        return;
    // Built before DrawPlot, since StartPathRecording and KeepArrowValue store this key with what
    // they keep.
    pathKey_ = PathDrawnFrom(ginfo, g, index);
    if (useCache_)
        cache_.CacheCheck(traits_.Revision(index), pathKey_);
    DrawPlot(vinfo, rate, g, index);
}

// Lists the values a recorded path depends on. A new setting that changes the path has to be added
// here, or a recording made under its old value could still pass as current. drawEndDate_ stands
// in for DateEnd, so a new latest reading changes the key too.
std::vector<double> CPolarFigure::PathDrawnFrom(const CGraphInfo& ginfo, const PolarGeometry& g, int32_t index) const
{
    std::vector<double> from = CacheModule::DrawnFrom(*this, ginfo);
    from.insert(from.end(), {g.cx, g.cy, g.scale, DateStart, drawEndDate_, double(DrawArrow), double(LStyle),
                             double(LThick), double(lColor), double(LMark), LSize,
                             double(traits_.InputInterval(index))});
    // The count keeps the dates apart from the kind's values that follow: one date a with a kind
    // value b gives 1, a, b, while two dates a and b give 2, a, b.
    from.push_back(double(LstDateUndraw.count()));
    for (int32_t i = 1; i <= LstDateUndraw.count(); ++i)
        from.push_back(LstDateUndraw.Item(i));
    AppendDrawnFrom(from, index);
    return from;
}

bool CPolarFigure::ReplayPath(CViewInfo& view, double rate)
{
    if (!useCache_ || !cache_.IsCache())
        return false;
    // The path was clipped to the whole box as it was drawn; so is its replay.
    cache_.DrawCacheInBox(view, rate, Left(), Bottom(), Right(), Top(), LSize);
    return true;
}

CDrawCache* CPolarFigure::StartPathRecording(int32_t size)
{
    if (!useCache_)
        return nullptr;
    // Stored under the same revision and key that Draw checks on the next pass.
    cache_.CacheStart(size, traits_.Revision(InstrumentIndex()), pathKey_);
    // The recording stays a member of the figure; the caller only draws into it.
    return &cache_;
}

bool CPolarFigure::KeptArrowValue(double& x, double& y) const
{
    if (!useCache_ || !cache_.IsCachePos())
        return false;
    cache_.GetPosData(x, y);
    return true;
}

void CPolarFigure::KeepArrowValue(double x, double y)
{
    if (useCache_)
        cache_.CachePosData(x, y, traits_.Revision(InstrumentIndex()), pathKey_);
}

void CPolarFigure::DrawFrame(CViewInfo& view, double rate, const PolarGeometry& g, int32_t index) const
{
    PolarFrame::Input in;
    in.left = Left();
    in.bottom = Bottom();
    in.right = Right();
    in.top = Top();
    in.thick = Thick();
    in.colour = Color();
    in.style = Style();
    in.sides = waku_;
    in.title = Title;
    in.titleFont = TiFont;
    in.name = NameLabel();
    in.nameFont = KoFont;
    for (size_t end = 0; end < 4; ++end) {
        // The traits choose which text stands at each axis end, so text number and position can
        // differ: a TextAtEnd[0] of 2 puts text 2 at end 0.
        const auto i = size_t(traits_.TextAtEnd[end]);
        in.symbols[end] = axisLarge_[i];
        in.subscripts[end] = axisSmall_[i];
    }
    in.northMark = traits_.NorthMark;
    in.axisStyle = LStyleW;
    in.axisThick = LThickW;
    in.axisColour = LColorW;
    in.dataMax = DataMax;
    in.pitch = MePitch;
    in.valueFont = MeFont;
    in.unit = QString::fromUtf16(traits_.Unit);
    if (traits_.UnitOverlay)
        in.unitOverlay = QString::fromUtf16(traits_.UnitOverlay);
    // Without an instrument, or with an input interval of 0, the period is written without times.
    in.periodWithTimes = index >= 0 && traits_.InputInterval(index) != 0;
    // Uses the end date Draw has just settled, so the written period matches the plotted one.
    in.period = PolarFrame::PeriodText(DateStart, drawEndDate_, in.periodWithTimes);
    in.geometry = g;
    PolarFrame::Draw(view, rate, in);
}
