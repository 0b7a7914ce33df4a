#include "drawing/DrawDC.h"

#include "drawing/CViewInfo.h"
#include "drawing/SaveDXFModule.h"
#include "drawing/TolvaOCXModule.h"
#include "drawing/ZColor_.h"
#include "drawing/detail/DrawDCDash.h"
#include "drawing/detail/DrawDCPoints.h"
#include "platform/DrawSurface.h"
#include "platform/VectorRegisters.h"

#include <QString>

#include <QPoint>

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <system_error>
#include <utility>

namespace {

constexpr double NoLineInRect = -1E+308;

bool IsHeldOrSelectedCadPen(int32_t index)
{
    return index == DrawDC::CadCurrentPen || DrawDC::CadPenHolds[std::size_t(index)] > 0;
}

DrawDC::Pen NewCadPen(int16_t thickness, int16_t colour)
{
    TolvaOCXModule::SetCadColor(colour);
    TolvaOCXModule::SetCadThickness(thickness);
    int32_t index = DrawDC::CadPenNext;
    if (index < 1 || index > 255)
        index = 1;
    // Entries run 1 to 255 and then round again; one still in use is passed over.
    for (int tries = 0; tries < 255 && IsHeldOrSelectedCadPen(index); ++tries)
        index = index % 255 + 1;
    DrawDC::CadPenTable[std::size_t(index)] = int32_t(thickness) * 1000 + colour;
    DrawDC::CadPenNext = index + 1;
    return index;
}

bool IsCadPenIndex(DrawDC::Pen pen)
{
    return pen >= 1 && pen <= 255;
}

// The parts of a dash pattern's cycle: running end boundaries and whether each
// part is drawn (dash, dot) or a pen-up gap.
struct DashCycle {
    std::array<double, 6> ends{};
    std::array<bool, 6> draws{};
    int count = 0;
};

DashCycle DashCycleOf(const DrawDCDash::DashLengths& lengths, int16_t pattern)
{
    DashCycle cycle;
    double end = 0.0;
    const auto add = [&](double length, bool draw) {
        end += length;
        cycle.ends[std::size_t(cycle.count)] = end;
        cycle.draws[std::size_t(cycle.count)] = draw;
        ++cycle.count;
    };
    add(pattern == 2 ? lengths.dot : lengths.dash, true);
    add(lengths.gap, false);
    if (pattern >= 3) {
        add(lengths.dot, true);
        add(lengths.gap, false);
    }
    if (pattern == 4) {
        add(lengths.dot, true);
        add(lengths.gap, false);
    }
    return cycle;
}

// Whether every part of the cycle is a whole number of picture units long.
bool IsWholeCycle(const DashCycle& cycle)
{
    for (int i = 0; i < cycle.count; ++i) {
        const double end = cycle.ends[std::size_t(i)];
        if (!(std::floor(end) == end))
            return false;
    }
    return true;
}

// Device units a dash window reaches past the view: more than the widest pen
// (9 units) with its caps.
constexpr double DashWindowReach = 16.0;

// The distances along a segment (from (px, py) by (dx, dy), `length` long)
// between which it lies inside the window. False when no part of it does.
bool ShownStretch(double px, double py, double dx, double dy, double length, const DrawDCDash::PictureWindow& w,
                  double& from, double& to)
{
    double t0 = 0.0;
    double t1 = 1.0;
    // One side of the window at a time: p + d * t stays on its inner side.
    const auto side = [&](double p, double d, double low, double high) {
        if (d == 0.0)
            return p >= low && p <= high;
        double a = (low - p) / d;
        double b = (high - p) / d;
        if (a > b)
            std::swap(a, b);
        t0 = std::max(t0, a);
        t1 = std::min(t1, b);
        return t0 <= t1;
    };
    if (!side(px, dx, w.left, w.right) || !side(py, dy, w.bottom, w.top))
        return false;
    from = t0 * length;
    to = t1 * length;
    return true;
}

// Clips the line to the rectangle in paper units. The ends come back sorted (by
// y, then by x); `reversed` tells that the caller's direction runs from end 2
// to end 1. False when nothing lies inside.
bool ClipLineToRect(double& x1, double& y1, double& x2, double& y2, bool& reversed, double left, double bottom,
                    double right, double top)
{
    if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2))
        return false;
    reversed = false;
    if (y1 > y2) {
        std::swap(x1, x2);
        std::swap(y1, y2);
        reversed = !reversed;
    }
    if (y1 > top || y2 < bottom)
        return false;
    if (y2 > top) {
        x2 = x1 + (top - y1) * (x2 - x1) / (y2 - y1);
        y2 = top;
    }
    if (y1 < bottom) {
        x1 = x1 + (bottom - y1) * (x2 - x1) / (y2 - y1);
        y1 = bottom;
    }
    if (x1 > x2) {
        std::swap(x1, x2);
        std::swap(y1, y2);
        reversed = !reversed;
    }
    if (x1 > right || x2 < left)
        return false;
    if (x2 > right) {
        y2 = y1 + (right - x1) * (y2 - y1) / (x2 - x1);
        x2 = right;
    }
    if (x1 < left) {
        y1 = y1 + (left - x1) * (y2 - y1) / (x2 - x1);
        x1 = left;
    }
    return std::isfinite(x1) && std::isfinite(y1) && std::isfinite(x2) && std::isfinite(y2);
}

// A part clipped to where the line only touches the rectangle: drawn, it would
// be a polyline of one point, which readers of the output take for a point.
bool IsOnePoint(double x1, double y1, double x2, double y2)
{
    return x1 == x2 && y1 == y2;
}

void DrawSortedPart(CViewInfo& view, int16_t pattern, double rate, double x1, double y1, double x2, double y2,
                    bool reversed)
{
    const double scale = rate / 10.0;
    if (reversed) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    DrawDC::MoveToPaper(view, scale, x1, y1);
    DrawDC::LineToPaper(view, pattern, scale, x2, y2);
}

// std::nearbyint of |x| < 2^51 without the call into the maths library that
// the target's baseline instruction set needs for it: adding and taking away
// 1.5 * 2^52 leaves the nearest whole number, halves to even, and the sign is
// put back for a -0.
double NearestWhole(double x)
{
    constexpr double Shift = 0x1.8p52;
    return std::copysign((x + Shift) - Shift, x);
}

// Six decimals, as the CAD join compares its points: the value written with
// six decimals and read back. A chart sends every one of its points through
// here, so the text is made only where arithmetic cannot be sure: away from a
// tie, the nearest whole number of millionths is that of the exact value, and
// dividing it by a million rounds as reading its decimal text does.
double CadJoinRounded(double v)
{
    if (std::fabs(v) < 1e9) {
        const double millionths = v * 1e6;
        const double whole = NearestWhole(millionths);
        if (std::fabs(std::fabs(millionths - whole) - 0.5) > std::fabs(millionths) * 4.5e-16)
            return whole / 1e6;
    }
    char text[400]; // the longest double in fixed notation with six decimals
    const std::to_chars_result written = std::to_chars(text, text + sizeof text, v, std::chars_format::fixed, 6);
    double rounded = v;
    if (written.ec == std::errc())
        std::from_chars(text, written.ptr, rounded);
    return rounded;
}

// A segment of a series starts where the one before ended: the join keeps the
// two ends it rounded last, found again by their exact bits, so that each point
// is rounded once. The rounding depends on the value alone.
class CadJoinEnds {
public:
    void Round(double& x, double& y)
    {
        const uint64_t bx = std::bit_cast<uint64_t>(x);
        const uint64_t by = std::bit_cast<uint64_t>(y);
        for (const End& end : ends_)
            if (end.held && end.x == bx && end.y == by) {
                x = end.roundedX;
                y = end.roundedY;
                return;
            }
        x = CadJoinRounded(x);
        y = CadJoinRounded(y);
        ends_[next_] = {true, bx, by, x, y};
        next_ ^= 1;
    }

private:
    struct End {
        bool held = false;
        uint64_t x = 0;
        uint64_t y = 0;
        double roundedX = 0;
        double roundedY = 0;
    };
    std::array<End, 2> ends_{};
    size_t next_ = 0;
};

CadJoinEnds TheCadJoinEnds;

void StartCadJoin(int16_t pattern, double rate, double fromX, double fromY, double toX, double toY)
{
    SaveDXFModule::BeginCadPolyline(pattern);
    CadJoinCount = 0;
    SaveDXFModule::AddCadPoint(rate, fromX, fromY);
    SaveDXFModule::AddCadPoint(rate, toX, toY);
    CadJoinLastPointX = toX;
    CadJoinLastPointY = toY;
}

// One segment of a series on the CAD target, sorted ends as clipped.
void CadLineInRect(CViewInfo& view, int16_t pattern, double rate, double& x1, double& y1, double& x2, double& y2,
                   bool reversed)
{
    if (!CadJoinSegments) {
        CadJoinCount = 0;
        CadJoinLastPointX = -1E+308;
        CadJoinLastPointY = -1E+308;
        SaveDXFModule::CadLine(pattern, rate, x1, y1, x2, y2);
        return;
    }
    TheCadJoinEnds.Round(x1, y1);
    TheCadJoinEnds.Round(x2, y2);
    if (IsOnePoint(x1, y1, x2, y2))
        return;
    const bool end2IsLast = x2 == CadJoinLastPointX && y2 == CadJoinLastPointY;
    const bool end1IsLast = x1 == CadJoinLastPointX && y1 == CadJoinLastPointY;
    if (CadJoinCount != 0 && end2IsLast) {
        SaveDXFModule::AddCadPoint(rate, x1, y1);
        CadJoinLastPointX = x1;
        CadJoinLastPointY = y1;
    } else if (CadJoinCount != 0 && end1IsLast) {
        SaveDXFModule::AddCadPoint(rate, x2, y2);
        CadJoinLastPointX = x2;
        CadJoinLastPointY = y2;
    } else {
        if (CadJoinCount != 0)
            SaveDXFModule::FlushCadShape(view);
        if (reversed)
            StartCadJoin(pattern, rate, x2, y2, x1, y1);
        else
            StartCadJoin(pattern, rate, x1, y1, x2, y2);
    }
    ++CadJoinCount;
}

// DrawDCPoints::ToPictureUnits and ToDeviceUnits before the conversion to
// int, in one expression: NaN gives 0, anything else the
// nearest whole number (halves to even) within the limit.
double RoundedWithin(double value, double limit)
{
    const double clamped = std::max(-limit, std::min(value, limit));
    return value != value ? 0.0 : DrawDCPoints::RoundHalfEven(clamped);
}

// Paper points (x and y side by side) to device points as PaperPointMemo
// converts each: the same operations in the same order, so every point lands
// where it did alone; in a loop of its own, so that the divisions of many
// points overlap.
void RunToDevice(const double* paper, std::size_t count, double left, double top, double scale, double factorX,
                 double factorY, QPoint* out)
{
    for (std::size_t i = 0; i < count; ++i) {
        const double u = RoundedWithin((paper[2 * i] - left) / scale, DrawDCPoints::PictureLimit);
        const double v = RoundedWithin((paper[2 * i + 1] - top) / scale, DrawDCPoints::PictureLimit);
        out[i] = QPoint(int32_t(RoundedWithin(u * factorX, DrawDCPoints::DeviceLimit)),
                        int32_t(RoundedWithin(v * factorY, DrawDCPoints::DeviceLimit)));
    }
}

// Points a waiting run holds at most: its buffers stay small and warm; the
// next run goes on from the last point, as the surface would have it.
constexpr std::size_t LinesInRectMaxRun = 4096;

} // namespace

namespace DrawDCDash {

DashLengths DashLengthsOf(const CViewInfo& view)
{
    const int16_t kind = view.Mode();
    return {10.0 * view.penWidth(4, kind), double(view.penWidth(2, kind)), double(view.penWidth(9, kind))};
}

PictureWindow DashWindowOf(const CViewInfo& view, double scale)
{
    const double factor = std::fabs(PaperModule::DeviceFactorX);
    if (view.Width <= 0 || view.Height <= 0 || !(scale > 0.0) || !(factor > 0.0) || !std::isfinite(factor))
        return {};
    const DrawDCPoints::VisibleRect v = DrawDCPoints::Visible(view, scale * 10.0);
    const double reach = DashWindowReach / factor;
    return {(v.left - view.OriginLeft()) / scale - reach, (v.right - view.OriginLeft()) / scale + reach,
            (v.bottom - view.OriginTop()) / scale - reach, (v.top - view.OriginTop()) / scale + reach};
}

void DashTo(DrawSurface& surface, const DashLengths& lengths, int16_t pattern, int32_t tu, int32_t tv,
            const PictureWindow& shown)
{
    if (pattern < 1 || pattern > 4)
        return;
    const double px = DrawDC::CurrentPointX;
    const double py = DrawDC::CurrentPointY;
    const double dx = tu - px;
    const double dy = tv - py;
    const double length = std::nearbyint(std::sqrt(dx * dx + dy * dy));
    if (length == 0.0)
        return;

    const DashCycle cycle = DashCycleOf(lengths, pattern);
    const int last = cycle.count - 1;
    const double total = cycle.ends[std::size_t(last)];
    // A cycle of no length would never get along the segment: draw it solid.
    if (!(total >= 1.0)) {
        surface.LineTo(DrawDCPoints::DeviceX(tu), DrawDCPoints::DeviceY(tv));
        return;
    }
    double& phase = DrawDC::DashPhase[std::size_t(pattern - 1)];
    if (!std::isfinite(phase) || phase < 0.0)
        phase = 0.0;
    else if (phase > total)
        phase = std::fmod(phase, total);

    const double ux = dx / length;
    const double uy = dy / length;
    const auto deviceAt = [&](double s) {
        return QPoint(DrawDCPoints::DeviceX(px + ux * s), DrawDCPoints::DeviceY(py + uy * s));
    };
    double shownFrom = 0.0;
    double shownTo = 0.0;
    const bool seen = ShownStretch(px, py, dx, dy, length, shown, shownFrom, shownTo);
    // With whole part lengths every cycle from a cycle start moves on by exactly
    // its length, so cycles that lie wholly off the shown stretch can be passed
    // over at once and the parts after them fall where the walk would put them.
    const bool wholeParts = IsWholeCycle(cycle);
    bool atPoint = true; // the surface stands where the walk is
    double s = 0.0;
    while (s < length) {
        if (wholeParts && phase == 0.0) {
            double cycles = 0.0;
            if (!seen || s > shownTo)
                cycles = std::floor((length - s) / total);
            else if (s < shownFrom)
                cycles = std::floor((shownFrom - s) / total) - 1.0;
            if (cycles >= 1.0) {
                s += cycles * total;
                atPoint = false;
                continue;
            }
        }
        // The part holding the phase: the first that ends above it, else the last gap.
        int k = 0;
        while (k < last && !(cycle.ends[std::size_t(k)] > phase))
            ++k;
        const double end = cycle.ends[std::size_t(k)];
        const double next = std::nearbyint(s + end - phase);
        const double from = s;
        if (next > length) {
            phase = end - (next - length);
            s = length;
        } else {
            s = next;
            phase = k == last ? 0.0 : end;
        }
        if (!seen || s < shownFrom || from > shownTo) {
            atPoint = false;
            continue;
        }
        if (!atPoint) {
            const QPoint start = deviceAt(from);
            surface.MoveTo(start.x(), start.y());
            atPoint = true;
        }
        const QPoint to = deviceAt(s);
        if (cycle.draws[std::size_t(k)])
            surface.LineTo(to.x(), to.y());
        else
            surface.MoveTo(to.x(), to.y());
    }
    if (!atPoint) {
        const QPoint to = deviceAt(length);
        surface.MoveTo(to.x(), to.y());
    }
}

} // namespace DrawDCDash

namespace DrawDC {

namespace {
DrawDCPoints::PaperPointMemo LastLineEnd;
} // namespace

Pen CreateSolidPen(CViewInfo& view, int16_t thickness, int16_t colour)
{
    return CreateStyledPen(view, DrawSurface::PS_SOLID, thickness, colour);
}

Pen CreateStyledPen(CViewInfo& view, int32_t style, int16_t thickness, int16_t colour)
{
    if (DrawDCPoints::IsCadTarget(view))
        return NewCadPen(thickness, colour);
    DrawSurface* surface = view.hdc();
    if (surface == nullptr)
        return 0;
    return surface->CreatePen(style, view.penWidth(thickness, view.Mode()),
                              uint32_t(ZColor_::Instance().ToRGB(colour)));
}

Pen SelectPen(CViewInfo& view, Pen pen)
{
    if (DrawDCPoints::IsCadTarget(view)) {
        const int32_t entry = pen >= 0 && pen <= 255 ? CadPenTable[std::size_t(pen)] : 0;
        view.curPenColor = int16_t(entry % 1000);
        TolvaOCXModule::SetCadColor(int16_t(entry % 1000));
        TolvaOCXModule::SetCadThickness(int16_t(entry / 1000));
        const Pen previous = CadCurrentPen == 0 ? 1 : CadCurrentPen;
        if (IsCadPenIndex(pen) && CadPenHolds[std::size_t(pen)] > 0)
            --CadPenHolds[std::size_t(pen)];
        CadCurrentPen = pen;
        if (IsCadPenIndex(previous))
            ++CadPenHolds[std::size_t(previous)];
        return previous;
    }
    DrawSurface* surface = view.hdc();
    return surface != nullptr ? surface->SelectPen(pen) : 0;
}

int32_t DeletePen(CViewInfo& view, Pen pen)
{
    if (DrawDCPoints::IsCadTarget(view)) {
        // The caller lets go of a pen it held as the one to select back.
        if (IsCadPenIndex(pen) && CadPenHolds[std::size_t(pen)] > 0)
            --CadPenHolds[std::size_t(pen)];
        return 0;
    }
    DrawSurface* surface = view.hdc();
    return surface != nullptr && surface->DeleteObject(pen) ? 1 : 0;
}

Brush CreateBrush(CViewInfo& view, int16_t colour, bool solid)
{
    DrawSurface* surface = view.hdc();
    if (DrawDCPoints::IsCadTarget(view) || surface == nullptr)
        return 0;
    return surface->CreateBrush(solid ? DrawSurface::BS_SOLID : DrawSurface::BS_NULL,
                                uint32_t(ZColor_::Instance().ToRGB(colour)));
}

Brush CreateBrush(CViewInfo& view, int16_t colour, int32_t storedFlag)
{
    return CreateBrush(view, colour, storedFlag == -1);
}

Brush SelectBrush(CViewInfo& view, Brush brush)
{
    DrawSurface* surface = view.hdc();
    if (DrawDCPoints::IsCadTarget(view) || surface == nullptr)
        return 0;
    return surface->SelectBrush(brush);
}

int32_t DeleteBrush(CViewInfo& view, Brush brush)
{
    DrawSurface* surface = view.hdc();
    if (DrawDCPoints::IsCadTarget(view) || surface == nullptr)
        return 0;
    return surface->DeleteObject(brush) ? 1 : 0;
}

void MoveToPaper(CViewInfo& view, double scale, double x, double y)
{
    const DrawDCPoints::PaperPointMemo::Converted at = LastLineEnd.Convert(view, scale, x, y);
    CurrentPointX = at.u;
    CurrentPointY = at.v;
    if (DrawSurface* surface = view.hdc())
        surface->MoveTo(at.deviceX, at.deviceY);
}

void LineToPaper(CViewInfo& view, int16_t pattern, double scale, double x, double y)
{
    const DrawDCPoints::PaperPointMemo::Converted to = LastLineEnd.Convert(view, scale, x, y);
    if (DrawSurface* surface = view.hdc()) {
        if (pattern >= 1 && pattern <= 4)
            DrawDCDash::DashTo(*surface, DrawDCDash::DashLengthsOf(view), pattern, to.u, to.v,
                               DrawDCDash::DashWindowOf(view, scale));
        else
            surface->LineTo(to.deviceX, to.deviceY);
    }
    CurrentPointX = to.u;
    CurrentPointY = to.v;
}

void SetDashPhase(int16_t pattern, double value)
{
    if (pattern >= 1 && pattern <= 4)
        DashPhase[std::size_t(pattern - 1)] = value;
}

int32_t DeviceColumn(const CViewInfo& view, double rate, double x)
{
    return DrawDCPoints::DeviceX(DrawDCPoints::PictureU(view, rate / 10.0, x));
}

double DeviceUnitLength(const CViewInfo& view, double rate)
{
    const bool pixels = view.Mode() >= 0 && view.Mode() <= 2;
    const double perTenth = pixels ? std::fabs(PaperModule::DeviceFactorX) : 1.0;
    return perTenth > 0.0 && std::isfinite(perTenth) ? rate / (10.0 * perTenth) : rate / 10.0;
}

void DrawLine(CViewInfo& view, int16_t pattern, double rate, double x1, double y1, double x2, double y2)
{
    if (DrawDCPoints::IsCadTarget(view)) {
        SaveDXFModule::CadLine(pattern, rate, x1, y1, x2, y2);
        return;
    }
    MoveToPaper(view, rate / 10.0, x1, y1);
    LineToPaper(view, pattern, rate / 10.0, x2, y2);
}

void DrawClippedLine(CViewInfo& view, int16_t pattern, double rate, double x1, double y1, double x2, double y2)
{
    if (DrawDCPoints::IsCadTarget(view)) {
        SaveDXFModule::CadLine(pattern, rate, x1, y1, x2, y2);
        return;
    }
    const DrawDCPoints::VisibleRect v = DrawDCPoints::Visible(view, rate);
    bool reversed = false;
    if (ClipLineToRect(x1, y1, x2, y2, reversed, v.left, v.bottom, v.right, v.top) && !IsOnePoint(x1, y1, x2, y2))
        DrawSortedPart(view, pattern, rate, x1, y1, x2, y2, reversed);
}

double DrawLineInRect(CViewInfo& view, int16_t pattern, double rate, double x1, double y1, double x2, double y2,
                      double rectLeft, double rectBottom, double rectRight, double rectTop)
{
    const bool cad = DrawDCPoints::IsCadTarget(view);
    if (!cad) {
        const DrawDCPoints::VisibleRect v = DrawDCPoints::Visible(view, rate);
        rectLeft = std::max(rectLeft, v.left);
        rectRight = std::min(rectRight, v.right);
        rectTop = std::min(rectTop, v.top);
        rectBottom = std::max(rectBottom, v.bottom);
    }
    bool reversed = false;
    if (!ClipLineToRect(x1, y1, x2, y2, reversed, rectLeft, rectBottom, rectRight, rectTop))
        return NoLineInRect;
    if (IsOnePoint(x1, y1, x2, y2))
        return y2;
    if (cad)
        CadLineInRect(view, pattern, rate, x1, y1, x2, y2, reversed);
    else
        DrawSortedPart(view, pattern, rate, x1, y1, x2, y2, reversed);
    return y2;
}

LinesInRect::LinesInRect(CViewInfo& view, int16_t pattern, double rate, double rectLeft, double rectBottom,
                         double rectRight, double rectTop)
    : view_(view), pattern_(pattern), rate_(rate), left_(rectLeft), bottom_(rectBottom), right_(rectRight),
      top_(rectTop),
      batched_(!DrawDCPoints::IsCadTarget(view) && view.hdc() != nullptr && !(pattern >= 1 && pattern <= 4))
{
    if (!batched_)
        return;
    // The rectangle DrawLineInRect clips each segment to.
    const DrawDCPoints::VisibleRect v = DrawDCPoints::Visible(view, rate);
    left_ = std::max(rectLeft, v.left);
    right_ = std::min(rectRight, v.right);
    top_ = std::min(rectTop, v.top);
    bottom_ = std::max(rectBottom, v.bottom);
    // Within finite sides, a point between them is finite as ClipLineToRect asks.
    finiteRect_ = std::isfinite(left_) && std::isfinite(right_) && std::isfinite(top_) && std::isfinite(bottom_);
    run_.reserve(2 * LinesInRectMaxRun);
    VectorRegisters::ClearUpperHalves();
}

LinesInRect::~LinesInRect()
{
    Flush();
}

double LinesInRect::Add(double x1, double y1, double x2, double y2)
{
    if (!batched_)
        return DrawLineInRect(view_, pattern_, rate_, x1, y1, x2, y2, left_, bottom_, right_, top_);
    // A segment wholly inside needs no clipping: what ClipLineToRect would give
    // back, ends in the caller's order and the y of the end with the larger x
    // (of a vertical one the upper end, of equal ends the second).
    if (finiteRect_ && left_ <= x1 && x1 <= right_ && left_ <= x2 && x2 <= right_ && bottom_ <= y1 &&
        y1 <= top_ && bottom_ <= y2 && y2 <= top_) {
        Append(x1, y1, x2, y2);
        if (x1 < x2)
            return y2;
        if (x2 < x1)
            return y1;
        return y1 > y2 ? y1 : y2;
    }
    bool reversed = false;
    if (!ClipLineToRect(x1, y1, x2, y2, reversed, left_, bottom_, right_, top_))
        return NoLineInRect;
    const double rightEndY = y2;
    if (reversed)
        Append(x2, y2, x1, y1);
    else
        Append(x1, y1, x2, y2);
    return rightEndY;
}

void LinesInRect::Append(double x1, double y1, double x2, double y2)
{
    if (IsOnePoint(x1, y1, x2, y2))
        return;
    // A part that starts elsewhere than the run's end starts a run of its own,
    // as its move would on the surface.
    if (!RunEndsAt(x1, y1)) {
        Flush();
        run_.push_back(x1);
        run_.push_back(y1);
    }
    run_.push_back(x2);
    run_.push_back(y2);
    if (run_.size() >= 2 * LinesInRectMaxRun) {
        Flush();
        run_.push_back(x2);
        run_.push_back(y2);
    }
}

void LinesInRect::Flush()
{
    DrawSurface* surface = view_.hdc();
    if (run_.size() >= 4 && surface != nullptr) {
        const double scale = rate_ / 10.0;
        const double left = view_.OriginLeft();
        const double top = view_.OriginTop();
        const std::size_t count = run_.size() / 2;
        thread_local std::vector<QPoint> device;
        device.resize(count);
        VectorRegisters::ClearUpperHalves();
        RunToDevice(run_.data(), count, left, top, scale, PaperModule::DeviceFactorX, PaperModule::DeviceFactorY,
                    device.data());
        surface->Polyline(device);
        VectorRegisters::ClearUpperHalves(); // for the segments of the next run
        // The current point as LineToPaper leaves it after the last segment.
        CurrentPointX = DrawDCPoints::ToPictureUnits((run_[run_.size() - 2] - left) / scale);
        CurrentPointY = DrawDCPoints::ToPictureUnits((run_.back() - top) / scale);
    }
    run_.clear();
}

void DrawClippedRect(CViewInfo& view, int16_t pattern, double rate, double x1, double y1, double x2, double y2)
{
    if (DrawDCPoints::IsCadTarget(view)) {
        SaveDXFModule::CadRect(pattern, rate, x1, y1, x2, y2);
        return;
    }
    const DrawDCPoints::VisibleRect v = DrawDCPoints::Visible(view, rate);
    const double cx1 = ClampValue(x1, v.left, v.right);
    const double cx2 = ClampValue(x2, v.left, v.right);
    const double cy1 = ClampValue(y1, v.bottom, v.top);
    const double cy2 = ClampValue(y2, v.bottom, v.top);
    if (cx1 == cx2 || cy1 == cy2)
        return;
    const double scale = rate / 10.0;
    const auto side = [&](double x, double y, bool onBorder) {
        if (onBorder)
            MoveToPaper(view, scale, x, y);
        else
            LineToPaper(view, pattern, scale, x, y);
    };
    MoveToPaper(view, scale, cx1, cy1);
    side(cx1, cy2, cx1 != x1);
    side(cx2, cy2, cy2 != y2);
    side(cx2, cy1, cx2 != x2);
    side(cx1, cy1, cy1 != y1);
}

bool DrawBarOutline(CViewInfo& view, int16_t pattern, double rate, double& x1, double& x2, double& y1, double& y2,
                    double leftLimit, double rightLimit, bool drawBase)
{
    if (DrawDCPoints::IsCadTarget(view)) {
        SaveDXFModule::CadBarOutline(view, pattern, rate, x1, x2, y1, y2, leftLimit, rightLimit, drawBase);
        return false;
    }
    const DrawDCPoints::VisibleRect v = DrawDCPoints::Visible(view, rate);
    const double low = std::max(v.left, leftLimit);
    const double high = std::min(v.right, rightLimit);
    const double cx1 = ClampValue(x1, low, high);
    const double cx2 = ClampValue(x2, low, high);
    const double cy1 = ClampValue(y1, v.bottom, v.top);
    const double cy2 = ClampValue(y2, v.bottom, v.top);
    const double scale = rate / 10.0;
    bool moved = false;
    if (std::abs(cx1 - cx2) > 0.00001 && cy1 != cy2) {
        moved = true;
        const bool left = cx1 == x1;
        const bool top = cy2 == y2;
        const bool right = cx2 == x2;
        const auto side = [&](double x, double y, bool drawn) {
            if (drawn)
                LineToPaper(view, pattern, scale, x, y);
            else
                MoveToPaper(view, scale, x, y);
        };
        MoveToPaper(view, scale, cx1, cy1);
        side(cx1, cy2, left);
        side(cx2, cy2, top);
        side(cx2, cy1, right);
        if (left && top && right && drawBase && cy1 == y1)
            LineToPaper(view, pattern, scale, cx1, cy1);
    } else if (std::abs(cx1 - cx2) > 0.0000001 && cy1 != cy2) {
        moved = true;
        MoveToPaper(view, scale, cx1, cy1);
        LineToPaper(view, pattern, scale, cx1, cy2);
    }
    x1 = cx1;
    x2 = cx2;
    y1 = cy1;
    y2 = cy2;
    return moved;
}

void DrawCircle(CViewInfo& view, int16_t pattern, double rate, double x, double y, double radius)
{
    if (DrawDCPoints::IsCadTarget(view)) {
        SaveDXFModule::CadCircle(pattern, rate, x, y, radius);
        return;
    }
    DrawSurface* surface = view.hdc();
    if (surface == nullptr)
        return;
    const double scale = rate / 10.0;
    const double cu = DrawDCPoints::PictureU(view, scale, x);
    const double cv = DrawDCPoints::PictureV(view, scale, y);
    const double r = DrawDCPoints::ToPictureUnits(radius / scale);
    surface->Ellipse(DrawDCPoints::DeviceX(cu - r), DrawDCPoints::DeviceY(cv + r), DrawDCPoints::DeviceX(cu + r), DrawDCPoints::DeviceY(cv - r));
}

void DrawDoubleArrow(CViewInfo& view, double rate, double x1, double x2, double y)
{
    DrawClippedLine(view, 0, rate, x1, y, x2, y);
    DrawClippedLine(view, 0, rate, x1, y, x1 + 3.0, y + 1.0);
    DrawClippedLine(view, 0, rate, x1, y, x1 + 3.0, y - 1.0);
    DrawClippedLine(view, 0, rate, x1, y + 1.0, x1, y - 1.0);
    DrawClippedLine(view, 0, rate, x2, y, x2 - 3.0, y + 1.0);
    DrawClippedLine(view, 0, rate, x2, y, x2 - 3.0, y - 1.0);
    DrawClippedLine(view, 0, rate, x2, y + 1.0, x2, y - 1.0);
}

double ClampValue(double value, double low, double high)
{
    if (value < low)
        return low;
    if (value > high)
        return high;
    return value;
}

} // namespace DrawDC
