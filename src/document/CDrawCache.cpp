/*
 * Records drawing commands as a flat list of entries and replays them onto a view. A caller opens
 * a recording with CacheStart, appends to it and closes it with CacheEnd; CacheCheck and
 * CacheCheckGrid later drop it when the number, settings or grid it was made from have changed.
 * DrawCache and DrawCacheInBox both end in Replay, which pastes a kept picture of the lines or
 * runs ReplayLines, and then draws the texts. The replay puts the view's own pen and brush back
 * when it ends.
 */
#include "document/CDrawCache.h"

#include "drawing/CViewInfo.h"
#include "drawing/DrawDC.h"
#include "drawing/FontsModule.h"
#include "platform/PainterSurface.h"

#include <QImage>

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>

namespace {

// The command decides how an entry's fields are read. Pens hold thickness and colour in x and y,
// brushes hold colour and a paint flag of 0 or 1, and the slot number is in style. Drawing
// commands hold a point in x and y and the pattern, kind or mark in style. Lines, bars and hatches
// take two entries in a row.
enum CacheCommand : int16_t {
    CmdPen = 1,
    CmdCreatePen = 2,
    CmdSelectPen = 3,
    CmdDeletePens = 4,
    CmdBrush = 5,
    CmdCreateBrush = 6,
    CmdSelectBrush = 7,
    CmdDeleteBrushes = 8,
    CmdLineInBox = 9,
    CmdLineClipped = 10,
    CmdBarGraph = 11,
    CmdMarkInBox = 13,
    CmdHatch = 14,
    CmdHatchInRange = 15,
};

// Slots are numbered from 1 to 5 in the recording and from 0 to 4 in the array; 0 in the array
// marks a free slot.
constexpr int SlotCount = 5;
// Painting a picture aside and pasting it pays only once a replay costs more
// than blending the view's pixels: below this many entries replay.
constexpr size_t LeastEntriesToPaste = 4096;
// A size estimate reserves at most this many entries at once; a larger
// recording still grows as it needs.
constexpr int32_t MaxCacheReserve = 1 << 20;

// The bit test also tells 0.0 from -0.0, which costs at most a needless rebuild. The empty case
// comes first because data() may then be null, which memcmp must not be given.
bool SameDrawnFrom(const std::vector<double>& a, const std::vector<double>& b)
{
    // Compared bit for bit, so that a NaN setting does not drop every recording.
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(double)) == 0);
}

bool IsPaintedMark(int16_t mark)
{
    return mark > 4;
}

// The pens or the brushes a replay creates and selects: the view's own object
// put aside by the first selection, and the numbered slots. Whatever the replay
// created is deleted by the time it ends.
template <class Handle, class Select, class Delete>
class ReplayObjects {
public:
    ReplayObjects(Select select, Delete remove) : select_(select), delete_(remove) {}

    // Selects `object`; hands back the object it replaced unless that is the
    // view's own (put aside) or a slot's.
    Handle SelectReplacing(Handle object)
    {
        // A result of 0 tells the caller that there is nothing to delete. The first pen of a
        // replay gives 0, as the view's pen is put aside; the second gives back the first, which
        // the caller then deletes; a pen that replaces a slot's gives 0, because the slot still
        // owns it.
        const Handle old = select_(object);
        if (!saved_) {
            saved_ = true;
            viewOwn_ = old;
            return 0;
        }
        return InSlot(old) ? 0 : old;
    }
    // Takes over the object in either case: it is kept in a free slot, or deleted at once when the
    // number is out of range or the slot is taken.
    void CreateIntoSlot(int slot, Handle object)
    {
        if (slot >= 1 && slot <= SlotCount && slots_[size_t(slot - 1)] == 0)
            slots_[size_t(slot - 1)] = object;
        else
            delete_(object);
    }
    bool SlotUsable(int slot) const
    {
        return slot >= 1 && slot <= SlotCount && slots_[size_t(slot - 1)] == 0;
    }
    void SelectSlot(int slot)
    {
        if (slot < 1 || slot > SlotCount || slots_[size_t(slot - 1)] == 0)
            return;
        const Handle old = select_(slots_[size_t(slot - 1)]);
        // A slot may be the first selection of the replay, so the view's own object has to be put
        // aside here as well.
        if (!saved_) {
            saved_ = true;
            viewOwn_ = old;
        }
    }
    void DeleteSlots()
    {
        for (Handle& h : slots_) {
            // A slot object still selected cannot go yet; it goes at the end.
            if (h != 0 && !delete_(h))
                leftOver_.push_back(h);
            // Freed even when the delete failed, so that the recording can create an object under
            // the same number again.
            h = 0;
        }
    }
    // Puts the view's own object back and deletes everything left.
    void Finish()
    {
        // The view's own object goes back first, because an object that is still selected cannot
        // be deleted. A replay that selected nothing has nothing to put back.
        if (saved_) {
            const Handle replaced = select_(viewOwn_);
            if (replaced != viewOwn_)
                delete_(replaced);
        }
        DeleteSlots();
        for (const Handle h : leftOver_)
            delete_(h);
        leftOver_.clear();
    }

private:
    bool InSlot(Handle h) const
    {
        return h != 0 && std::find(slots_.begin(), slots_.end(), h) != slots_.end();
    }

    Select select_;
    Delete delete_;
    bool saved_ = false;
    Handle viewOwn_ = 0;
    std::array<Handle, SlotCount> slots_{};
    std::vector<Handle> leftOver_;
};

// The caller names only the handle type; the types of the two lambdas, which cannot be written
// out, are deduced.
template <class Handle, class Select, class Delete>
ReplayObjects<Handle, Select, Delete> MakeReplayObjects(Select select, Delete remove)
{
    return ReplayObjects<Handle, Select, Delete>(select, remove);
}

} // namespace

// A new cache starts in the very state that CacheClear leaves.
CDrawCache::CDrawCache()
{
    CacheClear();
}

// Defined here, where QImage is a complete type, as deleting the kept picture requires.
CDrawCache::~CDrawCache() = default;

void CDrawCache::CacheMaxMinData(double dMaxData, double dMinData)
{
    maxData_ = dMaxData;
    minData_ = dMinData;
    isCacheMaxMin_ = true;
}

void CDrawCache::GetMaxMinData(double& dMaxData, double& dMinData) const
{
    // Both results stay as the caller set them while no range is cached.
    if (!isCacheMaxMin_)
        return;
    dMaxData = maxData_;
    dMinData = minData_;
}

void CDrawCache::CachePosData(double x, double y)
{
    posX_ = x;
    posY_ = y;
    isCachePos_ = true;
}

// Keeps a position with the number and settings it was worked out from, so that CacheCheck can
// drop it even when there is no finished recording.
void CDrawCache::CachePosData(double x, double y, int32_t CacheNo, std::vector<double> drawnFrom)
{
    CachePosData(x, y);
    // A finished recording keeps its own key. Replacing it here would let old entries pass for
    // ones made from the new settings.
    if (isCache_)
        return;
    cacheNo_ = CacheNo;
    drawnFrom_ = std::move(drawnFrom);
    posKeyed_ = true;
}

void CDrawCache::GetPosData(double& x, double& y) const
{
    if (!isCachePos_)
        return;
    x = posX_;
    y = posY_;
}

void CDrawCache::CacheLstInpDate(const ColDate* dates)
{
    // The cache holds a copy of its own; a null pointer drops the one held.
    lstInpDate_ = dates ? std::make_unique<ColDate>(dates->Copy()) : nullptr;
}

void CDrawCache::CacheStart(int32_t DataNum, int32_t CacheNo, std::vector<double> drawnFrom)
{
    // Only a finished recording is cleared, so a position or value range cached ahead of a first
    // recording is kept.
    if (isCache_)
        CacheClear();
    initialSize_ = DataNum;
    if (DataNum < 1000)
        growthStep_ = 100;
    else if (DataNum < 5000)
        growthStep_ = 1000;
    else if (DataNum < 10000)
        growthStep_ = 2000;
    else
        growthStep_ = 10000;
    // An estimate of zero or less starts with one growth step, 100 entries. The capacity may be
    // larger than what is reserved: an estimate of 2000000 is kept as it is, but only 1048576
    // entries are reserved.
    if (capacity_ < 1) {
        capacity_ = initialSize_ > 0 ? initialSize_ : growthStep_;
        entries_.reserve(size_t(std::min(capacity_, MaxCacheReserve)));
    }
    cacheNo_ = CacheNo;
    drawnFrom_ = std::move(drawnFrom);
    // The picture belongs to the old entries. Its key may stay, because PasteLines takes a missing
    // picture as stale whatever the key says.
    lines_.reset();
    linesParts_.clear();
    repaintedLastPass_ = false;
    thinnedGrid_.clear();
}

void CDrawCache::CacheEnd(const QString& /*CsvName*/)
{
    // From here on the checks can drop the recording, and the next CacheStart clears it.
    isCache_ = true;
}

void CDrawCache::CacheClear()
{
    cacheNo_ = 0;
    drawnFrom_.clear();
    thinnedGrid_.clear();
    isCacheMaxMin_ = false;
    isCachePos_ = false;
    posKeyed_ = false;
    isCache_ = false;
    initialSize_ = 0;
    growthStep_ = 100;
    CacheDouble = 0.0;
    entries_.clear();
    // clear() alone keeps the memory of a large recording; this asks for it to be given back.
    entries_.shrink_to_fit();
    lines_.reset();
    linesParts_.clear();
    linesKey_.clear();
    repaintedLastPass_ = false;
    // The scan for dashed patterns counts entries, so it restarts with the list. Otherwise the
    // first entries of the next recording would be taken as already scanned.
    dashedScanned_ = 0;
    dashedDrawn_ = {};
    capacity_ = 0;
    texts_.reset();
    lstInpDate_.reset();
    // Start values that keep the first pen and brush after a clear from being taken for repeats
    // and left out.
    lastPenThickness_ = -32768;
    lastPenColour_ = -32768;
    lastBrushPainted_ = false;
    lastBrushColour_ = -32768;
}

// Compares the key of a finished recording or of a keyed position and drops everything held when
// it differs. A position cached without a key does not cause a clear by itself.
void CDrawCache::CacheCheck(int32_t CacheNo, const std::vector<double>& drawnFrom)
{
    if ((isCache_ || (isCachePos_ && posKeyed_)) && (CacheNo != cacheNo_ || !SameDrawnFrom(drawnFrom, drawnFrom_)))
        CacheClear();
}

void CDrawCache::CacheThinnedTo(std::vector<double> grid)
{
    thinnedGrid_ = std::move(grid);
}

void CDrawCache::CacheCheckGrid(const std::vector<double>& grid)
{
    // An empty grid means that no thinning was noted, and such a recording holds for any grid.
    if (isCache_ && !thinnedGrid_.empty() && thinnedGrid_ != grid)
        CacheClear();
}

void CDrawCache::Record(int16_t cmd, double x, double y, int16_t style)
{
    if (AryNum() >= capacity_) {
        // Counted in 64 bits, so that adding the step near the top of int32_t cannot overflow. A
        // capacity of 3000 with a step of 1000 grows to 4000; after a clear without CacheStart, 0
        // grows to 100.
        const int64_t grown = capacity_ == 0 && initialSize_ > 0 ? initialSize_ : int64_t(capacity_) + growthStep_;
        capacity_ = int32_t(std::min<int64_t>(grown, INT32_MAX));
        entries_.reserve(size_t(std::min(capacity_, std::max(MaxCacheReserve, AryNum() + 1))));
    }
    entries_.push_back(Entry{cmd, x, y, style});
}

// A repeat of the last thickness and colour adds no entry, so a run of lines in one pen stores
// that pen once.
void CDrawCache::CachePenDC(int16_t thickness, int16_t colour)
{
    if (thickness == lastPenThickness_ && colour == lastPenColour_)
        return;
    Record(CmdPen, thickness, colour, 0);
    lastPenThickness_ = thickness;
    lastPenColour_ = colour;
}

void CDrawCache::CacheCreatePenDC(int16_t PenNo, int16_t thickness, int16_t colour)
{
    Record(CmdCreatePen, thickness, colour, PenNo);
}

void CDrawCache::CacheSelectPenDC(int16_t PenNo)
{
    Record(CmdSelectPen, 0, 0, PenNo);
}

void CDrawCache::CacheDeletePenDC()
{
    Record(CmdDeletePens, 0, 0, 0);
}

void CDrawCache::CacheBrushDCMark(int16_t colour, int16_t Mark)
{
    CacheBrushDC(colour, IsPaintedMark(Mark));
}

void CDrawCache::CacheBrushDC(int16_t colour, bool isPaint)
{
    if (colour == lastBrushColour_ && isPaint == lastBrushPainted_)
        return;
    Record(CmdBrush, colour, isPaint ? 1 : 0, 0);
    lastBrushColour_ = colour;
    lastBrushPainted_ = isPaint;
}

void CDrawCache::CacheCreateBrushDCMark(int16_t BrushNo, int16_t colour, int16_t Mark)
{
    CacheCreateBrushDC(BrushNo, colour, IsPaintedMark(Mark));
}

void CDrawCache::CacheCreateBrushDC(int16_t BrushNo, int16_t colour, bool isPaint)
{
    Record(CmdCreateBrush, colour, isPaint ? 1 : 0, BrushNo);
}

void CDrawCache::CacheSelectBrushDC(int16_t BrushNo)
{
    Record(CmdSelectBrush, 0, 0, BrushNo);
}

void CDrawCache::CacheDeleteBrushDC()
{
    Record(CmdDeleteBrushes, 0, 0, 0);
}

void CDrawCache::CacheLineDCInBox(int16_t pattern, double x1, double y1, double x2, double y2)
{
    // The two entries must stay neighbours: the replay takes the second point from the entry right
    // after the first and then steps over both.
    Record(CmdLineInBox, x1, y1, pattern);
    Record(CmdLineInBox, x2, y2, pattern);
}

void CDrawCache::CacheLineDCCare(int16_t pattern, double x1, double y1, double x2, double y2)
{
    Record(CmdLineClipped, x1, y1, pattern);
    Record(CmdLineClipped, x2, y2, pattern);
}

// The arguments come as a pair of x and a pair of y but are stored as two corners, (x1, y1) and
// (x2, y2). The last bar is also kept outside the entries for RestoreBarGraph.
void CDrawCache::CacheDrawBarGraph(int16_t pattern, double x1, double x2, double y1, double y2)
{
    Record(CmdBarGraph, x1, y1, pattern);
    Record(CmdBarGraph, x2, y2, pattern);
    barX1_ = x1;
    barX2_ = x2;
    barY1_ = y1;
    barY2_ = y2;
}

void CDrawCache::RestoreBarGraph(double& x1, double& x2, double& y1, double& y2) const
{
    x1 = barX1_;
    x2 = barX2_;
    y1 = barY1_;
    y2 = barY2_;
}

void CDrawCache::CacheDrawMarkInBox(int16_t MarkStyle, double x, double y)
{
    // Style 0 draws nothing, so it takes no entry; the hatches treat kind 0 the same way.
    if (MarkStyle == 0)
        return;
    Record(CmdMarkInBox, x, y, MarkStyle);
}

void CDrawCache::CacheDrawHatch(int16_t kind, double x1, double x2, double y1, double y2)
{
    if (kind == 0)
        return;
    Record(CmdHatch, x1, y1, kind);
    Record(CmdHatch, x2, y2, kind);
}

void CDrawCache::CacheDrawHatchWithRange(int16_t kind, double x1, double x2, double y1, double y2)
{
    if (kind == 0)
        return;
    Record(CmdHatchInRange, x1, y1, kind);
    Record(CmdHatchInRange, x2, y2, kind);
}

// Texts have a list of their own, made with the first text, and are drawn after all the lines
// whatever the order of recording. A size of 0 stands for the font's own size.
void CDrawCache::CacheTextDC(int32_t Cmd, double x, double y, const QString& text, int16_t colour,
                             const CFontParam& FontParam, double size)
{
    if (!texts_)
        texts_ = std::make_unique<std::vector<CDrawCacheText>>();
    CDrawCacheText t;
    t.Cmd = Cmd;
    t.X = x;
    t.Y = y;
    t.Text = text;
    t.Color = colour;
    t.Size = size == 0.0 ? FontParam.Size : size;
    t.FontParam = FontParam.Copy();
    texts_->push_back(std::move(t));
}

// World y grows upwards and rate is world units per view unit: with Top 100, Height 50 and rate 2
// the bottom edge lies at 100 - 50 * 2 = 0.
void CDrawCache::DrawCache(CViewInfo& vinfo, double rate, double gStart, double gEnd, double MarkSize)
{
    // Across the view's height.
    Replay(vinfo, rate, {gStart, vinfo.Top - vinfo.Height * rate, gEnd, vinfo.Top}, MarkSize);
}

void CDrawCache::DrawCacheInBox(CViewInfo& vinfo, double rate, double left, double bottom, double right, double top,
                                double MarkSize)
{
    Replay(vinfo, rate, {left, bottom, right, top}, MarkSize);
}

void CDrawCache::Replay(CViewInfo& vinfo, double rate, const ReplayBox& box, double MarkSize)
{
    // PasteLines draws nothing when it gives false, so the lines are drawn once on either path.
    if (!PasteLines(vinfo, rate, box, MarkSize))
        ReplayLines(vinfo, rate, box, MarkSize);
    // Texts are blended once, on the view itself.
    if (!texts_)
        return;
    for (const CDrawCacheText& t : *texts_) {
        if (t.Cmd != 1 && t.Cmd != 2)
            continue;
        FontsModule::SelectTextFont(vinfo, t.FontParam.name, t.Size, t.Color, rate);
        if (t.Cmd == 1)
            FontsModule::DrawFullWidthText(vinfo, rate, t.X, t.Y, 0.0, t.Size, t.FontParam.Direction, t.Text);
        else
            FontsModule::DrawHalfWidthText(vinfo, rate, t.X, t.Y, 0.0, t.Size, t.FontParam.Direction, t.Text);
    }
}

// Draws the lines from a picture kept from an earlier pass, painting that picture first when it is
// missing or its key differs. False hands the work to ReplayLines.
bool CDrawCache::PasteLines(CViewInfo& vinfo, double rate, const ReplayBox& box, double MarkSize)
{
    auto* surface = dynamic_cast<PainterSurface*>(vinfo.hdc());
    if (vinfo.Mode() != 0 || surface == nullptr || entries_.size() < LeastEntriesToPaste
        || !surface->PaintsPlainRaster())
        return false;
    // The cast relies on the PaintsPlainRaster test above and must stay behind it.
    const QImage& device = static_cast<const QImage&>(surface->Device());
    // Everything the painting depends on besides the recording; any change
    // paints afresh, never pastes a stale picture.
    std::vector<double> key{vinfo.Zoom, vinfo.Left, vinfo.Top, vinfo.RasterShiftX, vinfo.RasterShiftY,
                            double(vinfo.Width), double(vinfo.Height), rate, box.left, box.bottom, box.right,
                            box.top, MarkSize, double(device.width()), double(device.height()), device.devicePixelRatio(),
                            double(device.dotsPerMeterX()), double(device.dotsPerMeterY())};
    const QPoint offset = surface->DeviceOffset();
    // The entry count is enough to stand for the recording, because entries are only appended
    // until CacheClear, which drops the picture as well.
    key.insert(key.end(), {double(offset.x()), double(offset.y()), double(entries_.size())});
    // Dashed lines continue the phase the drawing before left; only the
    // patterns the recording draws take part.
    const std::array<bool, 4> dashed = DashedPatternsDrawn();
    // An unused pattern adds a constant 0.0, so that its phase cannot make the picture stale. A
    // recording that draws pattern 2 alone ignores a change of DashPhase[0].
    for (size_t p = 0; p < dashed.size(); ++p)
        key.push_back(dashed[p] ? DrawDC::DashPhase[p] : 0.0);
    const std::vector<double> state = surface->SelectedState();
    key.insert(key.end(), state.begin(), state.end());
    const bool stale = !lines_ || !SameDrawnFrom(key, linesKey_);
    // A view that changes on every pass (a dash phase that never comes back)
    // would paint aside and paste each time: replay instead, every other time.
    if (stale && repaintedLastPass_) {
        // With a key that changes on each pass, the first pass paints aside, the second replays
        // directly and the third paints aside again. The old picture and key stay meanwhile, and a
        // pass that finds them current also resets the flag.
        repaintedLastPass_ = false;
        return false;
    }
    repaintedLastPass_ = stale;
    if (stale) {
        auto layer = std::make_unique<QImage>(device.size(), QImage::Format_ARGB32_Premultiplied);
        layer->setDevicePixelRatio(device.devicePixelRatio());
        layer->setDotsPerMeterX(device.dotsPerMeterX());
        layer->setDotsPerMeterY(device.dotsPerMeterY());
        // A new QImage holds undefined pixels; whatever the replay does not cover must be
        // transparent, or the paste would bring it onto the view.
        layer->fill(Qt::transparent);
        surface->BeginLayer(*layer);
        ReplayLines(vinfo, rate, box, MarkSize);
        surface->EndLayer();
        const QPoint at = surface->CurrentPosition();
        // A paste does not run the line commands, so the position and dash phases they ended with
        // are noted here for later passes.
        linesLeave_ = {at.x(), at.y(), DrawDC::DashPhase};
        linesParts_ = PainterSurface::PaintedParts(*layer);
        lines_ = std::move(layer);
        // The key was built before the replay moved the dash phases, so it holds the phases the
        // picture starts from and not those it ends with.
        linesKey_ = std::move(key);
    }
    surface->PasteLayer(*lines_, linesParts_);
    // As the replay would leave them.
    surface->MoveTo(linesLeave_.x, linesLeave_.y);
    for (size_t p = 0; p < dashed.size(); ++p) {
        if (dashed[p])
            DrawDC::DashPhase[p] = linesLeave_.dashPhase[p];
    }
    return true;
}

std::array<bool, 4> CDrawCache::DashedPatternsDrawn()
{
    // Entries are only appended until CacheClear, so the scan goes on from
    // where it stopped.
    for (; dashedScanned_ < entries_.size(); ++dashedScanned_) {
        const Entry& e = entries_[dashedScanned_];
        const bool line = e.cmd == CmdLineInBox || e.cmd == CmdLineClipped || e.cmd == CmdBarGraph;
        // Patterns 1 to 4 belong to DashPhase[0] to DashPhase[3]. Both entries of a line carry the
        // pattern, so each entry can be judged by itself.
        if (line && e.style >= 1 && e.style <= 4)
            dashedDrawn_[size_t(e.style - 1)] = true;
    }
    return dashedDrawn_;
}

// Runs the entries in order on whatever the view draws to, either the device or the layer that
// PasteLines has begun. Pens and brushes made on the way are handled by the two ReplayObjects.
void CDrawCache::ReplayLines(CViewInfo& vinfo, double rate, const ReplayBox& box, double MarkSize)
{
    const double gStart = box.left;
    const double gEnd = box.right;
    auto pens = MakeReplayObjects<DrawDC::Pen>([&](DrawDC::Pen p) { return DrawDC::SelectPen(vinfo, p); },
                                               [&](DrawDC::Pen p) { return DrawDC::DeletePen(vinfo, p) != 0; });
    auto brushes =
        MakeReplayObjects<DrawDC::Brush>([&](DrawDC::Brush b) { return DrawDC::SelectBrush(vinfo, b); },
                                         [&](DrawDC::Brush b) { return DrawDC::DeleteBrush(vinfo, b) != 0; });

    std::optional<DrawDC::LinesInRect> lines;
    int16_t linesPattern = 0;
    const size_t n = entries_.size();
    for (size_t i = 0; i < n;) {
        const Entry& e = entries_[i];
        const bool twoPoint = e.cmd == CmdLineInBox || e.cmd == CmdLineClipped || e.cmd == CmdBarGraph
            || e.cmd == CmdHatch || e.cmd == CmdHatchInRange;
        // A two-point command without its second entry ends the loop, and the clean-up below still
        // runs.
        if (twoPoint && i + 1 >= n)
            break;
        const Entry& f = twoPoint ? entries_[i + 1] : e;
        // Consecutive lines of one pattern go to the surface as runs; anything
        // else waits until they are drawn.
        if (e.cmd != CmdLineInBox || (lines && linesPattern != e.style))
            lines.reset();
        switch (e.cmd) {
        case CmdPen:
            // The new pen is selected before the old one is deleted, as a selected pen cannot be
            // deleted. Thickness and colour were int16_t when recorded and come back from double
            // unchanged.
            if (const DrawDC::Pen old =
                    pens.SelectReplacing(DrawDC::CreateSolidPen(vinfo, int16_t(e.x), int16_t(e.y))))
                DrawDC::DeletePen(vinfo, old);
            break;
        case CmdCreatePen:
            // Asked before creating, so that a slot that is taken or out of range costs no pen.
            if (pens.SlotUsable(e.style))
                pens.CreateIntoSlot(e.style, DrawDC::CreateSolidPen(vinfo, int16_t(e.x), int16_t(e.y)));
            break;
        case CmdSelectPen: pens.SelectSlot(e.style); break;
        case CmdDeletePens: pens.DeleteSlots(); break;
        case CmdBrush:
            if (const DrawDC::Brush old =
                    brushes.SelectReplacing(DrawDC::CreateBrush(vinfo, int16_t(e.x), e.y != 0.0)))
                DrawDC::DeleteBrush(vinfo, old);
            break;
        case CmdCreateBrush:
            if (brushes.SlotUsable(e.style))
                brushes.CreateIntoSlot(e.style, DrawDC::CreateBrush(vinfo, int16_t(e.x), e.y != 0.0));
            break;
        case CmdSelectBrush: brushes.SelectSlot(e.style); break;
        case CmdDeleteBrushes: brushes.DeleteSlots(); break;
        case CmdLineInBox:
            if (!lines) {
                // Pattern, rate and box are fixed when a run begins, which is why a change of
                // pattern has to end the run above.
                lines.emplace(vinfo, e.style, rate, gStart, box.bottom, gEnd, box.top);
                linesPattern = e.style;
            }
            lines->Add(e.x, e.y, f.x, f.y);
            break;
        case CmdLineClipped: DrawDC::DrawClippedLine(vinfo, e.style, rate, e.x, e.y, f.x, f.y); break;
        case CmdBarGraph: {
            // Turns the two stored corners back into a pair of x and a pair of y.
            double x1 = e.x;
            double x2 = f.x;
            double y1 = e.y;
            double y2 = f.y;
            DrawDC::DrawBarOutline(vinfo, e.style, rate, x1, x2, y1, y2, gStart, gEnd, false);
            break;
        }
        case CmdMarkInBox:
            DrawDC::DrawMarkInRange(vinfo, e.style, rate, e.x, e.y, MarkSize, gStart, box.bottom, gEnd, box.top,
                                    false);
            break;
        case CmdHatch: DrawDC::HatchRect(vinfo, e.style, rate, e.x, f.x, e.y, f.y); break;
        case CmdHatchInRange:
            DrawDC::HatchRectInRange(vinfo, e.style, rate, e.x, f.x, e.y, f.y, gStart, gEnd);
            break;
        default: break;
        }
        i += twoPoint ? 2 : 1;
    }
    // A run still open must be drawn while its pen is selected, so it ends before Finish puts the
    // view's own objects back.
    lines.reset();
    brushes.Finish();
    pens.Finish();
}
