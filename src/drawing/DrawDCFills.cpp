// Marks, hatches and soil-pattern fills of the drawing primitives.
#include "drawing/DrawDC.h"
#include "drawing/PatternFolder.h"

#include "drawing/CViewInfo.h"
#include "drawing/SaveDXFModule.h"
#include "drawing/detail/DrawDCPoints.h"
#include "platform/DrawSurface.h"
#include "platform/PainterSurface.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPointF>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <span>
#include <unordered_map>

namespace {

constexpr double MarkPi = 3.14159265358979;
// The missing value, which leaves a CAD hatch angle to the hatch kind.
constexpr double DefaultCadHatchAngle = -1E+308;
// More hatch lines than this in one rectangle come only from nonsense values.
constexpr double MostHatchLines = 1e6;
// The tiled canvas of a soil fill is kept below this many pixels.
constexpr double MostCanvasPixels = 4096.0 * 4096.0;

// The opaque tile repeated from the top-left corner over m x n pixels, row by
// row without a painter: a column fills hundreds of small boxes in one pass.
QImage TiledCanvas(const QImage& tile, int m, int n)
{
    QImage canvas(m, n, QImage::Format_RGB32);
    if (canvas.isNull() || tile.format() != QImage::Format_RGB32 || tile.width() <= 0 || tile.height() <= 0)
        return {};
    const int tileWidth = tile.width();
    for (int y = 0; y < n; ++y) {
        const auto* source = reinterpret_cast<const QRgb*>(tile.constScanLine(y % tile.height()));
        auto* row = reinterpret_cast<QRgb*>(canvas.scanLine(y));
        for (int x = 0; x < m; x += tileWidth)
            std::copy_n(source, std::min(tileWidth, m - x), row + x);
    }
    return canvas;
}

// The tiled canvases of the pass's pictures, kept so that a box of a size met
// before costs no new canvas and the surface can keep its stretched copy. A
// picture read again is another image, so its canvases are made anew.
QImage KeptTiledCanvas(const QImage& tile, int m, int n)
{
    struct Key {
        qint64 tile;
        int m;
        int n;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const
        {
            return std::hash<qint64>()(k.tile) ^ (std::size_t(k.m) << 1) ^ (std::size_t(k.n) << 17);
        }
    };
    constexpr std::size_t MostKeptCanvases = 1024;
    constexpr qint64 MostKeptPixelsEach = 256 * 256;
    static std::unordered_map<Key, QImage, KeyHash> kept;
    if (qint64(m) * n > MostKeptPixelsEach)
        return TiledCanvas(tile, m, n);
    const Key key{tile.cacheKey(), m, n};
    const auto found = kept.find(key);
    if (found != kept.end())
        return found->second;
    QImage canvas = TiledCanvas(tile, m, n);
    if (canvas.isNull())
        return canvas;
    if (kept.size() >= MostKeptCanvases)
        kept.clear();
    kept.emplace(key, canvas);
    return canvas;
}

// Corners of the outline marks 2 to 4 (and their filled forms 6 to 8), in the
// order they are drawn; the count of corners, 0 for other kinds.
int MarkCorners(int16_t kind, double rate, double x, double y, double size, std::array<QPointF, 4>& corners)
{
    switch (kind) {
    case 2:
    case 6: {
        const double h = 0.8 * rate * size;
        corners = {QPointF(x - h, y + h), QPointF(x + h, y + h), QPointF(x + h, y - h), QPointF(x - h, y - h)};
        return 4;
    }
    case 3:
    case 7: {
        const double h = rate * size;
        corners = {QPointF(x, y + h), QPointF(x + h, y), QPointF(x, y - h), QPointF(x - h, y)};
        return 4;
    }
    case 4:
    case 8: {
        const double l = 1.5 * rate * size;
        corners = {QPointF(x, y + l), QPointF(x + 0.866 * l, y - l / 2.0), QPointF(x - 0.866 * l, y - l / 2.0),
                   QPointF()};
        return 3;
    }
    default:
        return 0;
    }
}

void DrawMarkCad(CViewInfo& view, int16_t kind, double rate, double x, double y, double size)
{
    std::array<QPointF, 4> corners;
    const int count = MarkCorners(kind, rate, x, y, size, corners);
    const std::span<const QPointF> outline(corners.data(), std::size_t(count));
    switch (kind) {
    case 1:
        DrawDC::DrawCircle(view, 0, rate, x, y, rate * size);
        break;
    case 2:
    case 3:
    case 4:
        SaveDXFModule::CadPolyline(0, rate, outline, true);
        break;
    case 5: {
        const double r = rate * size;
        DrawDC::DrawCircle(view, 0, rate, x, y, r);
        std::array<QPointF, 16> ring;
        for (int i = 0; i < 16; ++i) {
            const double a = i / 16.0 * 2.0 * MarkPi + MarkPi / 2.0;
            ring[std::size_t(i)] = QPointF(x + r * std::cos(a), y + r * std::sin(a));
        }
        SaveDXFModule::CadHatchPolygon(view, 0, rate, 6, r / 4.0, DefaultCadHatchAngle, ring, false);
        break;
    }
    case 6:
        SaveDXFModule::CadHatchPolygon(view, 0, rate, 6, 0.8 * rate * size / 4.0, DefaultCadHatchAngle, outline, true);
        break;
    case 7:
        SaveDXFModule::CadHatchPolygon(view, 0, rate, 6, rate * size / 4.0, DefaultCadHatchAngle, outline, true);
        break;
    case 8:
        SaveDXFModule::CadHatchPolygon(view, 0, rate, 6, 1.5 * rate * size / 6.0, 60.0, outline, true);
        break;
    case 9: {
        const double h = 0.8 * rate * size;
        DrawDC::DrawClippedLine(view, 0, rate, x - h, y + h, x + h, y - h);
        DrawDC::DrawClippedLine(view, 0, rate, x + h, y + h, x - h, y - h);
        break;
    }
    case 10: {
        const double h = rate * size;
        DrawDC::DrawClippedLine(view, 0, rate, x - h, y, x + h, y);
        DrawDC::DrawClippedLine(view, 0, rate, x, y + h, x, y - h);
        break;
    }
    default:
        break;
    }
}

// A cross's half size: at least 1 mm except on a printer, so it stays visible.
double CrossHalfSize(const CViewInfo& view, double h)
{
    return !view.IsPrinting() && std::abs(h) < 1.0 ? 1.0 : h;
}

// The k of a hatch loop from `first` by `step` while holds(k): each k in turn,
// or with lastOnly the last one alone, found in a few steps since holds is
// true up to some k and false after (it compares a multiple of the spacing).
template <bool lastOnly, typename Holds, typename Each>
void HatchLoop(int first, int step, Holds&& holds, Each&& each)
{
    if constexpr (!lastOnly) {
        for (int k = first; holds(k); k += step)
            each(k);
    } else {
        if (!holds(first))
            return;
        // holds(first + step * good) and, once found, !holds(first + step * bad).
        int good = 0;
        int bad = 1;
        while (holds(first + step * bad)) {
            good = bad;
            bad *= 2;
        }
        while (bad - good > 1) {
            const int middle = good + (bad - good) / 2;
            (holds(first + step * middle) ? good : bad) = middle;
        }
        each(first + step * good);
    }
}

// The hatch lines of the kind over the rectangle (x1 < x2, y1 < y2), p apart,
// each handed to `line(xa, ya, xb, yb)` upper or lower end first as the kind
// draws it.
template <bool lastOnly, typename Line>
void HatchFalling(double p, double x1, double x2, double y1, double y2, Line&& line)
{
    // Lines x + y = c, from their upper-left end down to their lower-right end.
    HatchLoop<lastOnly>(
        1, 1, [&](int k) { return x1 + y1 + k * p < x2 + y2; },
        [&](int k) {
            const double c = x1 + y1 + k * p;
            const bool fromLeft = c - x1 <= y2;
            const bool toBottom = c - y1 <= x2;
            line(fromLeft ? x1 : c - y2, fromLeft ? c - x1 : y2, toBottom ? c - y1 : x2, toBottom ? y1 : c - x2);
        });
}

template <bool lastOnly, typename Line>
void HatchRising(double p, double x1, double x2, double y1, double y2, Line&& line)
{
    // Lines y - x = d, from their lower-left end up to their upper-right end:
    // those starting on the bottom side first, then those on the left side.
    const auto one = [&](int k) {
        const double d = y1 - x1 + k * p;
        const bool fromLeft = x1 + d >= y1;
        const bool toRight = x2 + d <= y2;
        line(fromLeft ? x1 : y1 - d, fromLeft ? x1 + d : y1, toRight ? x2 : y2 - d, toRight ? x2 + d : y2);
    };
    HatchLoop<lastOnly>(-1, -1, [&](int k) { return k * p > -(x2 - x1); }, one);
    HatchLoop<lastOnly>(0, 1, [&](int k) { return k * p < y2 - y1; }, one);
}

// The lines of HatchRect in the order it draws them (with lastOnly each loop's
// last, so the last line handed on is the last one drawn); false when it
// draws none (no length, a non-finite side, no spacing or nonsense sizes).
template <bool lastOnly, typename Line>
bool HatchLines(int16_t kind, double rate, double x1, double x2, double y1, double y2, Line&& line)
{
    if (!(std::abs(x1 - x2) >= 0.00001) || y1 == y2 || !std::isfinite(y1) || !std::isfinite(y2))
        return false;
    if (x1 > x2)
        std::swap(x1, x2);
    if (y1 > y2)
        std::swap(y1, y2);
    const double p = rate * 1.0;
    if (!(p > 0.0) || !std::isfinite(x2 - x1) || !std::isfinite(y2 - y1) || (x2 - x1 + (y2 - y1)) / p > MostHatchLines)
        return false;

    const auto across = [&](double y) { line(x1, y, x2, y); };
    const auto upright = [&](double x) { line(x, y1, x, y2); };
    switch (kind) {
    case 1:
        HatchLoop<lastOnly>(1, 1, [&](int k) { return y1 + k * p < y2; }, [&](int k) { across(y1 + k * p); });
        break;
    case 2:
        HatchLoop<lastOnly>(1, 1, [&](int k) { return x1 + k * p < x2; }, [&](int k) { upright(x1 + k * p); });
        break;
    case 3:
        HatchFalling<lastOnly>(p, x1, x2, y1, y2, line);
        break;
    case 4:
        HatchRising<lastOnly>(p, x1, x2, y1, y2, line);
        break;
    case 5:
        HatchLoop<lastOnly>(0, 1, [&](int k) { return y1 + p / 2.0 + k * p < y2; },
                            [&](int k) { across(y1 + p / 2.0 + k * p); });
        HatchLoop<lastOnly>(0, 1, [&](int k) { return x1 + p / 2.0 + k * p < x2; },
                            [&](int k) { upright(x1 + p / 2.0 + k * p); });
        break;
    case 6:
        HatchFalling<lastOnly>(p, x1, x2, y1, y2, line);
        HatchRising<lastOnly>(p, x1, x2, y1, y2, line);
        break;
    default:
        return false;
    }
    return true;
}

} // namespace

namespace DrawDC {

void DrawMark(CViewInfo& view, int16_t kind, double rate, double x, double y, double size, bool cadFlag)
{
    if (DrawDCPoints::IsCadTarget(view)) {
        if (cadFlag)
            DrawMarkCad(view, kind, rate, x, y, size);
        return;
    }
    DrawSurface* surface = view.hdc();
    if (surface == nullptr)
        return;
    std::array<QPointF, 4> corners;
    const int count = MarkCorners(kind, rate, x, y, size, corners);
    switch (kind) {
    case 1:
    case 5:
        DrawCircle(view, 0, rate, x, y, rate * size);
        break;
    case 2:
    case 3:
    case 4:
        for (int i = 0; i < count; ++i) {
            const QPointF& a = corners[std::size_t(i)];
            const QPointF& b = corners[std::size_t((i + 1) % count)];
            DrawClippedLine(view, 0, rate, a.x(), a.y(), b.x(), b.y());
        }
        break;
    case 6:
    case 7:
    case 8: {
        const double scale = rate / 10.0;
        std::array<QPoint, 4> points;
        for (int i = 0; i < count; ++i) {
            const QPointF& c = corners[std::size_t(i)];
            points[std::size_t(i)] =
                QPoint(DrawDCPoints::DeviceX(DrawDCPoints::PictureU(view, scale, c.x())), DrawDCPoints::DeviceY(DrawDCPoints::PictureV(view, scale, c.y())));
        }
        surface->Polygon(std::span<const QPoint>(points.data(), std::size_t(count)));
        break;
    }
    case 9: {
        const double h = CrossHalfSize(view, 0.8 * rate * size);
        DrawClippedLine(view, 0, rate, x - h, y + h, x + h, y - h);
        DrawClippedLine(view, 0, rate, x + h, y + h, x - h, y - h);
        break;
    }
    case 10: {
        const double h = CrossHalfSize(view, rate * size);
        DrawClippedLine(view, 0, rate, x - h, y, x + h, y);
        DrawClippedLine(view, 0, rate, x, y + h, x, y - h);
        break;
    }
    default:
        break;
    }
}

void DrawMarkInRange(CViewInfo& view, int16_t kind, double rate, double x, double y, double size, double xMin,
                     double yMin, double xMax, double yMax, bool cadFlag)
{
    if (xMin <= x && x <= xMax && yMin <= y && y <= yMax)
        DrawMark(view, kind, rate, x, y, size, cadFlag);
}

void HatchRect(CViewInfo& view, int16_t kind, double rate, double x1, double x2, double y1, double y2)
{
    HatchLines<false>(kind, rate, x1, x2, y1, y2,
                      [&](double xa, double ya, double xb, double yb) { DrawLine(view, 0, rate, xa, ya, xb, yb); });
}

HatchCover::HatchCover(const CViewInfo& view, double rate, int16_t sidePattern, int16_t sideThickness,
                       int16_t hatchThickness)
    : view_(view), rate_(rate)
{
    const int16_t mode = view.Mode();
    if (mode < 0 || mode > 2 || (sidePattern >= 1 && sidePattern <= 4) || !(rate > 0.0))
        return;
    const auto thin = [&](int16_t thickness) {
        const int32_t width = view.penWidth(thickness, mode);
        return width == 0 || width == 1;
    };
    if (!thin(sideThickness) || !thin(hatchThickness))
        return;
    const auto* surface = dynamic_cast<const PainterSurface*>(view.hdc());
    possible_ = surface != nullptr && surface->DrawsThinPensOnePixelWide();
}

HatchCover::Place HatchCover::PlaceOf(double value, double origin, double factor, double slack) const
{
    // The conversion every line makes (PaperPointMemo's): the picture unit
    // rounded from (value - origin) / scale, then the device unit.
    const double t = (value - origin) / (rate_ / 10.0);
    const int32_t unit = DrawDCPoints::ToPictureUnits(t);
    Place place{DrawDCPoints::ToDeviceUnits(double(unit) * factor), false};
    // One standing clearly further than the slack, and far further than the
    // arithmetic's error, from a half keeps its unit when moved by the slack,
    // and so its device unit. Anything nearer is converted again to tell.
    if (std::abs(t) < DrawDCPoints::PictureLimit / 2.0) {
        const double perUnit = std::abs(rate_ / 10.0);
        const double fromHalf = std::abs(std::abs(t - double(int64_t(t))) - 0.5);
        const double error =
            1e-9 * (1.0 + std::abs(value) + std::abs(origin)) / perUnit + 1e-9 * (1.0 + std::abs(t));
        place.surelyKept = fromHalf > slack / perUnit + error;
    }
    return place;
}

int32_t HatchCover::Column(double x) const
{
    return DrawDCPoints::ToDeviceUnits(double(DrawDCPoints::PictureU(view_, rate_ / 10.0, x)) *
                                       PaperModule::DeviceFactorX);
}

int32_t HatchCover::Row(double y) const
{
    return DrawDCPoints::ToDeviceUnits(double(DrawDCPoints::PictureV(view_, rate_ / 10.0, y)) *
                                       PaperModule::DeviceFactorY);
}

bool HatchCover::KeepsRow(RowEnd& end, double y, double slack, double towards) const
{
    if (!(y == end.y)) {
        end.y = y;
        end.place = PlaceOf(y, view_.OriginTop(), PaperModule::DeviceFactorY, slack);
        end.kept = end.place.surelyKept ? slack : -1.0;
        end.lost = std::numeric_limits<double>::infinity();
    }
    // The conversion keeps the order of y: a row kept over a larger slack is
    // kept over a smaller one, and one lost stays lost over a larger one.
    if (slack <= end.kept)
        return true;
    if (slack >= end.lost)
        return false;
    const bool kept = Row(y + towards * slack) == end.place.unit;
    (kept ? end.kept : end.lost) = slack;
    return kept;
}

bool HatchCover::Hidden(double x1, double x2, double y1, double y2, bool leftSide, bool rightSide)
{
    if (!possible_ || !(leftSide || rightSide))
        return false;
    // The outline drew its sides only for a rectangle of some width and height.
    if (!(std::abs(x1 - x2) > 0.00001) || y1 == y2)
        return false;
    if (!std::isfinite(x1) || !std::isfinite(x2) || !std::isfinite(y1) || !std::isfinite(y2))
        return false;
    // The hatch's ends are sums of the corners and of multiples of its spacing,
    // each a few roundings of the largest magnitude away from the rectangle.
    const double slack = 1e-9 * (1.0 + std::max({std::abs(x1), std::abs(x2), std::abs(y1), std::abs(y2)}));
    const double lowX = std::min(x1, x2);
    const double highX = std::max(x1, x2);
    // The conversion keeps the order of x and of y, so the rectangle lands
    // between the pixels of its corners.
    const Place left = PlaceOf(lowX, view_.OriginLeft(), PaperModule::DeviceFactorX, slack);
    const Place right = PlaceOf(highX, view_.OriginLeft(), PaperModule::DeviceFactorX, slack);
    const int64_t columns = std::abs(int64_t(right.unit) - left.unit);
    if (columns > 1 || (columns == 1 && !(leftSide && rightSide)))
        return false;
    if (!(left.surelyKept || Column(lowX - slack) == left.unit)
        || !(right.surelyKept || Column(highX + slack) == right.unit))
        return false;
    // A run of bars shares its base: its row is converted once.
    if (!KeepsRow(low_, std::min(y1, y2), slack, -1.0) || !KeepsRow(high_, std::max(y1, y2), slack, 1.0))
        return false;
    // Two columns side by side are filled only by both sides, each from end
    // row to end row; the thin lines of a shorter pair leave pixels open.
    return columns == 0 || std::abs(int64_t(high_.place.unit) - low_.place.unit) >= 2;
}

bool HatchHiddenByBarSide(const CViewInfo& view, double rate, int16_t sidePattern, int16_t sideThickness,
                          int16_t hatchThickness, double x1, double x2, double y1, double y2, bool leftSide,
                          bool rightSide)
{
    return HatchCover(view, rate, sidePattern, sideThickness, hatchThickness)
        .Hidden(x1, x2, y1, y2, leftSide, rightSide);
}

void PassOverHatchRect(CViewInfo& view, int16_t kind, double rate, double x1, double x2, double y1, double y2)
{
    double endX = 0.0;
    double endY = 0.0;
    bool drawn = false;
    HatchLines<true>(kind, rate, x1, x2, y1, y2, [&](double, double, double xb, double yb) {
        endX = xb;
        endY = yb;
        drawn = true;
    });
    if (drawn)
        MoveToPaper(view, rate / 10.0, endX, endY);
}

void HatchRectInRange(CViewInfo& view, int16_t kind, double rate, double x1, double x2, double y1, double y2,
                      double xMin, double xMax)
{
    HatchRect(view, kind, rate, ClampValue(x1, xMin, xMax), ClampValue(x2, xMin, xMax), y1, y2);
}

bool FillSoilPattern(CViewInfo& view, int16_t /*style*/, double rate, double x1, double y1, double x2, double y2)
{
    if (!(std::abs(x1 - x2) >= 0.001) || !(std::abs(y1 - y2) >= 0.001))
        return true;
    if (!std::isfinite(x1) || !std::isfinite(x2) || !std::isfinite(y1) || !std::isfinite(y2))
        return true;
    // The name comes from a stored figure: it may only name a file of the pattern folder.
    if (!PatternFolder::IsSafePatternName(SoilPatternPath))
        return false;
    if (DrawDCPoints::IsCadTarget(view)) {
        SaveDXFModule::CadPatternHatch(rate, x1, y1, x2, y2);
        return true;
    }
    DrawSurface* surface = view.hdc();
    if (surface == nullptr)
        return true;

    const DrawDCPoints::VisibleRect v = DrawDCPoints::Visible(view, rate);
    if (y1 > y2)
        std::swap(y1, y2);
    if (y1 > v.top || y2 < v.bottom)
        return true;
    y2 = std::min(y2, v.top);
    y1 = std::max(y1, v.bottom);
    if (x1 > x2)
        std::swap(x1, x2);
    if (x1 > v.right || x2 < v.left)
        return true;
    x2 = std::min(x2, v.right);
    x1 = std::max(x1, v.left);

    const double scale = rate / 10.0;
    int32_t dx1 = DrawDCPoints::DeviceX(DrawDCPoints::PictureU(view, scale, x1));
    int32_t dx2 = DrawDCPoints::DeviceX(DrawDCPoints::PictureU(view, scale, x2));
    int32_t dy1 = DrawDCPoints::DeviceY(DrawDCPoints::PictureV(view, scale, y1));
    int32_t dy2 = DrawDCPoints::DeviceY(DrawDCPoints::PictureV(view, scale, y2));
    if (dx1 > dx2)
        std::swap(dx1, dx2);
    if (dy1 > dy2)
        std::swap(dy1, dy2);

    const PatternFolder::PassPicture picture = PatternFolder::PictureInPass(SoilPatternPath);
    const QImage& tile = picture.image;
    if (tile.isNull())
        return false;

    const double deviceWidth = double(dx2) - dx1;
    const double ratio = deviceWidth == 0.0 ? 0.0 : (double(dy2) - dy1) / deviceWidth;
    double j = std::nearbyint((x2 - x1) * (view.IsPrinting() ? 4.5 : 3.0));
    double l = std::nearbyint(ratio * j);
    const auto canvasSide = [](double n) { return 4.0 * std::floor(n / 4.0) + 4.0; };
    if (canvasSide(j) * canvasSide(l) > MostCanvasPixels) {
        // Only a rectangle far larger than any paper gets here: coarser tiles.
        const double shrink = std::sqrt(MostCanvasPixels / (canvasSide(j) * canvasSide(l)));
        j = std::floor(j * shrink);
        l = std::floor(l * shrink);
    }
    const int m = int(canvasSide(j));
    const int n = int(canvasSide(l));

    const QImage canvas = KeptTiledCanvas(tile, m, n);
    if (canvas.isNull())
        return false;
    surface->StretchImage(dx1, dy1, dx2, dy2, canvas,
                          picture.blackAndWhite ? DrawSurface::RasterOp::AndBlackWhite : DrawSurface::RasterOp::And);
    return true;
}

} // namespace DrawDC
