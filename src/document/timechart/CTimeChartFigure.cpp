/*
 * Keeps a date chart and its optional partner in one box, decides whether a screen recording may
 * be replayed, and reads and writes the record rows the chart kinds have in common. Box and pen
 * setters change the base figure first and then hand the same value to the partner. A drawing pass
 * begins with StartPass, which sets useCache_ for the steps after it: the value range, PlotArea,
 * then a replay or a new recording. The record methods come in Write and Read pairs that must keep
 * the same fields in the same order.
 */
#include "document/timechart/CTimeChartFigure.h"

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "common/ProgramSettings.h"
#include "document/CGraphInfo.h"
#include "document/CacheModule.h"
#include "document/timechart/TimeChartPixelColumns.h"
#include "document/timechart/TimeChartRecord.h"
#include "drawing/CViewInfo.h"

#include <stdexcept>

CTimeChartFigure::CTimeChartFigure()
{
    TiFont.Size = 5.0;
}

CTimeChartFigure::~CTimeChartFigure() = default;

// The partner gets the absolute value, not a shift, so both boxes agree afterwards even where they
// differed before.
void CTimeChartFigure::SetBottom(double value)
{
    CFigure::SetBottom(value);
    if (partner_)
        partner_->SetBottom(value);
}

void CTimeChartFigure::SetLeft(double value)
{
    CFigure::SetLeft(value);
    if (partner_)
        partner_->SetLeft(value);
}

void CTimeChartFigure::SetWidth(double value)
{
    CFigure::SetWidth(value);
    if (partner_)
        partner_->SetWidth(value);
}

void CTimeChartFigure::SetHeight(double value)
{
    CFigure::SetHeight(value);
    if (partner_)
        partner_->SetHeight(value);
}

void CTimeChartFigure::SetColor(int16_t value)
{
    CFigure::SetColor(value);
    if (partner_)
        partner_->SetColor(value);
}

void CTimeChartFigure::SetThick(int16_t value)
{
    CFigure::SetThick(value);
    if (partner_)
        partner_->SetThick(value);
}

void CTimeChartFigure::SetStyle(int32_t value)
{
    CFigure::SetStyle(value);
    if (partner_)
        partner_->SetStyle(value);
}

// The chart owns its partner: a former one is destroyed here, and null just leaves the chart
// without one. ReadChartHead assigns partner_ directly instead, because PreparePartner would
// change a partner that has to stay as it was read.
void CTimeChartFigure::SetFigShare(std::unique_ptr<CFigure> partner)
{
    partner_ = std::move(partner);
    if (partner_)
        PreparePartner(*this, *partner_);
}

bool CTimeChartFigure::WriteWaku(int16_t index) const
{
    // std::array does not check its index, and -1 cast to size_t would become a huge one, so the
    // range is tested first.
    if (index < 0 || index > 3)
        throw std::out_of_range("frame side");
    return writeWaku_[size_t(index)];
}

void CTimeChartFigure::SetWriteWaku(int16_t index, bool value)
{
    if (index < 0 || index > 3)
        throw std::out_of_range("frame side");
    writeWaku_[size_t(index)] = value;
}

void CTimeChartFigure::Move(double dx, double dy)
{
    // Through the setters, which carry the partner along.
    SetLeft(Left() + dx);
    // The new position is worked out from this chart's own box. With this chart at left 10, its
    // partner at 12 and dx 5, both end at 15.
    SetBottom(Bottom() + dy);
}

void CTimeChartFigure::CacheClear()
{
    cache_.CacheClear();
    // The partner is known only as a CFigure, which need not be a chart of this class, so the
    // module does the clearing.
    if (partner_)
        CacheModule::ClearFigureCache(partner_.get());
}

void CTimeChartFigure::CopyChartInto(CTimeChartFigure& to) const
{
    // The partner goes first so that the setters below reach the copy as well. The copied partner
    // thus ends up with this chart's box and pen.
    if (partner_)
        to.SetFigShare(partner_->Copy());
    to.SetIsShared(isShared_);
    to.SetBottom(Bottom());
    to.SetLeft(Left());
    to.SetWidth(Width());
    to.SetHeight(Height());
    to.SetColor(Color());
    to.SetThick(Thick());
    to.SetStyle(Style());
    to.writeWaku_ = writeWaku_;
    CopyCommonInto(to);
}

void CTimeChartFigure::CopyCommonInto(CTimeChartFigure& to) const
{
    to.Title = Title;
    to.TiFont = TiFont.Copy();
    to.DeFont = DeFont.Copy();
    to.DateStd = DateStd;
    to.AutoDataYMax = AutoDataYMax;
    to.AutoDataYMin = AutoDataYMin;
    to.AutoMePitch = AutoMePitch;
    to.AutoMeSubPitch = AutoMeSubPitch;
    to.DataYMax = DataYMax;
    to.DataYMin = DataYMin;
    to.MeStyle = MeStyle;
    to.MePitch = MePitch;
    to.MeSubStyle = MeSubStyle;
    to.MeSubPitch = MeSubPitch;
    to.MeFontPos = MeFontPos;
    to.MeFont = MeFont.Copy();
    to.DrawG0 = DrawG0;
    to.LStyleG0 = LStyleG0;
    to.LThickG0 = LThickG0;
    to.LColorG0 = LColorG0;
    to.DrawG1 = DrawG1;
    to.LStyleG1 = LStyleG1;
    to.LThickG1 = LThickG1;
    to.LColorG1 = LColorG1;
    to.DrawG2 = DrawG2;
    to.LStyleG2 = LStyleG2;
    to.LThickG2 = LThickG2;
    to.LColorG2 = LColorG2;
    to.LPitchG2 = LPitchG2;
    to.LStartG2 = LStartG2;
    to.LineKessokuType = LineKessokuType;
    to.LSize = LSize;
}

void CTimeChartFigure::TakeChartFrom(CTimeChartFigure& from)
{
    // The qualified calls bypass the overriding setters, which would write the box into the
    // partner. That keeps a box read from a record apart from the partner's own.
    CFigure::SetBottom(from.CFigure::Bottom());
    CFigure::SetLeft(from.CFigure::Left());
    CFigure::SetWidth(from.CFigure::Width());
    CFigure::SetHeight(from.CFigure::Height());
    CFigure::SetColor(from.CFigure::Color());
    CFigure::SetThick(from.CFigure::Thick());
    CFigure::SetStyle(from.CFigure::Style());
    partner_ = std::move(from.partner_);
    isShared_ = from.isShared_;
    writeWaku_ = from.writeWaku_;
    from.CopyCommonInto(*this);
    // The old recording shows what the chart held before the takeover, so it must not be replayed.
    cache_.CacheClear();
}

std::vector<double> CTimeChartFigure::ChartDrawnFrom(const CGraphInfo& ginfo) const
{
    std::vector<double> from = CacheModule::DrawnFrom(*this, ginfo);
    // A setting that changes the drawn series but is absent from this list would let an outdated
    // recording be replayed.
    from.insert(from.end(), {DataYMax, DataYMin, DateStd, LSize, double(LineKessokuType), DeFont.Size,
                             double(isShared_)});
    return from;
}

void CTimeChartFigure::CheckCacheBeforeDraw(const std::vector<double>& drawnFrom, const CViewInfo& vinfo, double rate)
{
    if (!useCache_)
        return;
    if (!cache_.IsCache()) {
        cache_.CacheClear(); // a range kept without a recording may be stale
        return;
    }
    // GetCacheNo is reached only past the IsCache test, so a kind sums its revisions just when
    // there is a recording to compare.
    cache_.CacheCheck(GetCacheNo(), drawnFrom);
    cache_.CacheCheckGrid(TimeChartPixelColumns::Grid(vinfo, rate));
}

void CTimeChartFigure::StartPass(CViewInfo& vinfo, CGraphInfo& ginfo, double rate, const std::vector<double>& drawnFrom)
{
    // This comes before everything else because the cache check, PassMaxMin and the replay all
    // read useCache_, which otherwise still holds the previous pass's answer.
    useCache_ = CacheModule::IsUseCache(vinfo);
    CheckCacheBeforeDraw(drawnFrom, vinfo, rate);
    if (partner_) {
        // Set before the partner draws, since LegendX and the frame's box sides read it to put a
        // shared chart into the right half of the legend column.
        ginfo.LegendSplit = true;
        partner_->Draw(vinfo, ginfo, rate);
    }
    SetWidth(ginfo.WidthTotal());
}

TimeChartPlot CTimeChartFigure::PlotArea(const CViewInfo& vinfo, const CGraphInfo& ginfo, double rate) const
{
    TimeChartPlot plot;
    // With left 20, right 220, a title column of 30 and a legend column of 40, the plot runs from
    // 50 to 180. The scale is copied as it stands, so DataYMin and DataYMax must be final before
    // this call.
    plot.xl = Left() + ginfo.WidthTitle();
    plot.xr = Right() - ginfo.WidthLegend();
    plot.bottom = Bottom();
    plot.top = Top();
    plot.dateStart = ginfo.DateStart;
    plot.dateEnd = ginfo.DateEnd;
    plot.yMin = DataYMin;
    plot.yMax = DataYMax;
    plot.viewHigh = vinfo.Top;
    // Y grows upwards, so the lower edge is found by subtraction: top 300, height 500 and rate 0.5
    // give 50.
    plot.viewLow = vinfo.Top - vinfo.Height * rate;
    return plot;
}

bool CTimeChartFigure::ReplayRecording(CViewInfo& vinfo, double rate, const TimeChartPlot& plot, double markSize)
{
    if (!useCache_ || !cache_.IsCache())
        return false;
    cache_.DrawCache(vinfo, rate, plot.xl, plot.xr, markSize);
    return true;
}

CDrawCache* CTimeChartFigure::StartRecording(int32_t size, std::vector<double> drawnFrom)
{
    cache_.CacheStart(size, GetCacheNo(), std::move(drawnFrom));
    // The pointer leads to this chart's own member: the caller must not delete it or keep it
    // beyond the chart's life.
    return &cache_;
}

double CTimeChartFigure::LegendX(const CGraphInfo& ginfo, double xr) const
{
    // With right 220 and a legend column of 40, a shared chart starts its legend at 200, while its
    // owner starts at xr, 180.
    return isShared_ && ginfo.LegendSplit ? Right() - ginfo.WidthLegend() / 2.0 : xr;
}

void CTimeChartFigure::WriteChartHead(BinaryWriter& fn, int16_t Mode, const QString& SaveVersion) const
{
    CFigure::FileSave(fn, Mode, SaveVersion);
    for (const bool side : writeWaku_)
        fn.WriteBool(side);
    // The partner pointer may be null here; the partner block is written in either case, so the
    // shared flag always follows it.
    TimeChartRecord::WritePartner(fn, partner_.get(), Mode, SaveVersion);
    fn.WriteBool(isShared_);
}

void CTimeChartFigure::ReadChartHead(BinaryReader& fn, int16_t Mode, int16_t FVersion, const QString& LoadVersion)
{
    CFigure::FileLoad(fn, Mode, FVersion, LoadVersion);
    for (bool& side : writeWaku_)
        side = fn.ReadBool();
    partner_ = TimeChartRecord::ReadPartner(fn, Mode, FVersion, LoadVersion);
    isShared_ = fn.ReadBool();
}

void CTimeChartFigure::WriteLineGroup(BinaryWriter& fn, bool draw, int16_t style, int16_t thick, int16_t colour)
{
    fn.WriteBool(draw);
    fn.WriteInt16(style);
    fn.WriteInt16(thick);
    fn.WriteInt16(colour);
}

void CTimeChartFigure::ReadLineGroup(BinaryReader& fn, bool& draw, int16_t& style, int16_t& thick, int16_t& colour)
{
    draw = fn.ReadBool();
    style = fn.ReadInt16();
    thick = fn.ReadInt16();
    colour = fn.ReadInt16();
}

void CTimeChartFigure::WriteLineGroups(BinaryWriter& fn, bool monthLines) const
{
    // The record does not tell whether a month-line group follows, so the reader must pass the
    // same monthLines as the writer did.
    WriteLineGroup(fn, DrawG0, LStyleG0, LThickG0, LColorG0);
    WriteLineGroup(fn, DrawG1, LStyleG1, LThickG1, LColorG1);
    if (monthLines)
        WriteLineGroup(fn, DrawG2, LStyleG2, LThickG2, LColorG2);
}

void CTimeChartFigure::ReadLineGroups(BinaryReader& fn, bool monthLines)
{
    ReadLineGroup(fn, DrawG0, LStyleG0, LThickG0, LColorG0);
    ReadLineGroup(fn, DrawG1, LStyleG1, LThickG1, LColorG1);
    if (monthLines)
        ReadLineGroup(fn, DrawG2, LStyleG2, LThickG2, LColorG2);
}

void CTimeChartFigure::WriteMonthLinePitch(BinaryWriter& fn, const QString& SaveVersion) const
{
    // Versions are compared as text, character by character: "7.00.003" passes because 7 sorts
    // after 6.
    if (SaveVersion >= QLatin1String("6.90.000")) {
        fn.WriteInt16(LPitchG2);
        fn.WriteInt16(LStartG2);
    }
}

bool CTimeChartFigure::ReadMonthLinePitch(BinaryReader& fn, const QString& LoadVersion)
{
    // Nothing is read and both members keep their values, so the caller can tell from false that
    // it has to settle them itself.
    if (LoadVersion < QLatin1String("6.90.000"))
        return false;
    LPitchG2 = fn.ReadInt16();
    LStartG2 = fn.ReadInt16();
    return true;
}

void CTimeChartFigure::WriteLineJoinRule(BinaryWriter& fn, const QString& SaveVersion, const char* since) const
{
    if (SaveVersion >= QLatin1String(since))
        fn.WriteInt16(LineKessokuType);
}

void CTimeChartFigure::ReadLineJoinRule(BinaryReader& fn, const QString& LoadVersion, const char* since)
{
    // An older record holds no field here, so nothing is consumed and the setting comes from the
    // program. The same `since` must be used for writing, or the following rows shift by two
    // bytes.
    LineKessokuType = LoadVersion >= QLatin1String(since) ? fn.ReadInt16() : ProgramSettings.DefaultLineKessokuType;
}
