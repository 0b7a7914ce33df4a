#include "platform/PainterSurface.h"

#include "platform/DrawingPasses.h"
#include "platform/SurfaceFontCache.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <cmath>

namespace {

// Lines batched into one polyline before it goes to the device.
constexpr std::size_t PainterSurfaceLineBatch = 16384;
// Stretched pictures kept for the fills of soil columns: a layer's box is
// small, a whole column's worth of them stays well below the total.
constexpr qint64 MostStretchedPixelsEach = 512 * 512;
constexpr qint64 MostStretchedPixels = 8 * 1024 * 1024;
// A layer is pasted in pieces of bands of rows and columns, leaving out the
// pieces it has not painted: small enough to skip the empty room between a
// figure's lines, large enough that the pieces' number stays low.
constexpr int LayerBandRows = 16;
constexpr int LayerPieceColumns = 64;

QColor PainterSurfaceColour(uint32_t colour)
{
    return QColor(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF));
}

// Device pixels per 0.1 mm. Images carry their resolution exactly in dots per
// metre; every other device reports whole dots per inch.
double PixelsPerTenthMm(const QPaintDevice& device, bool across)
{
    if (device.devType() == QInternal::Image) {
        const QImage& image = static_cast<const QImage&>(device);
        const int dpm = across ? image.dotsPerMeterX() : image.dotsPerMeterY();
        if (dpm > 0)
            return dpm / 10000.0;
    }
    const int dpi = across ? device.logicalDpiX() : device.logicalDpiY();
    return dpi > 0 ? dpi / 254.0 : 96.0 / 254.0;
}

// The picture with its white pixels left transparent, for devices that cannot
// AND pixels: on white paper it looks the same.
QImage WhiteLeftTransparent(const QImage& image)
{
    QImage out = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            if ((row[x] & 0xFFFFFF) == 0xFFFFFF)
                row[x] = 0;
        }
    }
    return out;
}

} // namespace

PainterSurface::PainterSurface(QPaintDevice& device) : device_(device)
{
    DrawingPasses::StartNew();
}

PainterSurface::PainterSurface(QPainter& painter) : device_(*painter.device()), painter_(&painter), borrowed_(true)
{
    DrawingPasses::StartNew();
    painter.save();
    baseTransform_ = painter.transform();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    ApplyTransform();
}

PainterSurface::~PainterSurface()
{
    FlushLines();
    if (borrowed_) {
        if (painter_ != nullptr && painter_->isActive())
            painter_->restore();
        DrawingPasses::StartNew();
    } else {
        End();
    }
}

void PainterSurface::End()
{
    FlushLines();
    if (borrowed_)
        return;
    if (ownPainter_ && ownPainter_->isActive())
        ownPainter_->end();
    // Even a pass that painted nothing may have looked at files.
    DrawingPasses::StartNew();
    painter_ = nullptr;
    penApplied_ = brushApplied_ = clipApplied_ = false;
}

bool PainterSurface::Begin()
{
    if (painter_ != nullptr)
        return painter_->isActive();
    if (!ownPainter_)
        ownPainter_ = std::make_unique<QPainter>();
    if (!ownPainter_->begin(&device_))
        return false;
    painter_ = ownPainter_.get();
    baseTransform_ = QTransform();
    // Lines as the graphics device draws them: hard-edged, one pixel for a thin pen.
    painter_->setRenderHint(QPainter::Antialiasing, false);
    painter_->setRenderHint(QPainter::TextAntialiasing, true);
    penApplied_ = brushApplied_ = false;
    ApplyTransform();
    return true;
}

void PainterSurface::ApplyTransform()
{
    if (painter_ == nullptr || !painter_->isActive())
        return;
    const QTransform shift = QTransform::fromTranslate(deviceOffset_.x(), deviceOffset_.y());
    // The clip is given in device pixels: it is set before the drawing transform.
    painter_->setTransform(baseTransform_);
    if (!deviceClip_.isEmpty()) {
        painter_->setClipRegion(deviceClip_);
        clipApplied_ = true;
    } else if (clipApplied_) {
        painter_->setClipping(false);
        clipApplied_ = false;
    }
    if (state_.mapMode == MapMode::LoMetric) {
        const QTransform scale =
            QTransform::fromScale(PixelsPerTenthMm(device_, true), PixelsPerTenthMm(device_, false));
        painter_->setTransform(scale * baseTransform_ * shift);
    } else {
        painter_->setTransform(baseTransform_ * shift);
    }
}

void PainterSurface::SetDeviceOffset(QPoint offset, const QRegion& clip)
{
    FlushLines();
    deviceOffset_ = offset;
    deviceClip_ = clip;
    ApplyTransform();
}

bool PainterSurface::PaintsPlainRaster() const
{
    if (device_.devType() != QInternal::Image || layeredOver_ != nullptr || !baseTransform_.isIdentity())
        return false;
    const QImage::Format format = static_cast<const QImage&>(device_).format();
    if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32
        && format != QImage::Format_ARGB32_Premultiplied)
        return false;
    return painter_ == nullptr || !painter_->isActive()
           || (painter_->compositionMode() == QPainter::CompositionMode_SourceOver && painter_->opacity() == 1.0);
}

bool PainterSurface::DrawsThinPensOnePixelWide() const
{
    return PaintsPlainRaster() && state_.mapMode == MapMode::Text
           && static_cast<const QImage&>(device_).devicePixelRatio() == 1.0;
}

std::vector<double> PainterSurface::SelectedState() const
{
    const SurfaceState::Pen& pen = state_.CurrentPen();
    const SurfaceState::Brush& brush = state_.CurrentBrush();
    return {double(pen.style), double(pen.width), double(pen.colour), brush.solid ? 1.0 : 0.0,
            double(brush.colour), double(state_.bkMode), double(state_.bkColour), double(int(state_.mapMode))};
}

void PainterSurface::BeginLayer(QImage& layer)
{
    FlushLines();
    if (!Begin())
        return;
    layerPainter_ = std::make_unique<QPainter>(&layer);
    layerPainter_->setRenderHint(QPainter::Antialiasing, false);
    layerPainter_->setRenderHint(QPainter::TextAntialiasing, true);
    layeredOver_ = painter_;
    painter_ = layerPainter_.get();
    layeredClip_ = deviceClip_;
    deviceClip_ = QRegion();
    clipApplied_ = false;
    penApplied_ = brushApplied_ = false;
    ApplyTransform();
}

void PainterSurface::EndLayer()
{
    if (layeredOver_ == nullptr)
        return;
    FlushLines();
    layerPainter_->end();
    layerPainter_.reset();
    painter_ = layeredOver_;
    layeredOver_ = nullptr;
    deviceClip_ = layeredClip_;
    clipApplied_ = !deviceClip_.isEmpty();
    penApplied_ = brushApplied_ = false;
    ApplyTransform();
}

void PainterSurface::PasteLayer(const QImage& layer, const std::vector<QRect>& parts)
{
    FlushLines();
    // Unpremultiplied pixels are not blended piece by piece as they are in
    // one: there the whole layer goes, even a transparent one.
    const bool inParts = device_.devType() == QInternal::Image
                         && (static_cast<const QImage&>(device_).format() == QImage::Format_RGB32
                             || static_cast<const QImage&>(device_).format() == QImage::Format_ARGB32_Premultiplied);
    if ((inParts && parts.empty()) || !Begin())
        return;
    painter_->save();
    painter_->resetTransform();
    painter_->setCompositionMode(QPainter::CompositionMode_SourceOver);
    if (inParts) {
        for (const QRect& part : parts)
            painter_->drawImage(part.topLeft(), layer, part);
    } else {
        painter_->drawImage(QPoint(0, 0), layer);
    }
    painter_->restore();
}

std::vector<QRect> PainterSurface::PaintedParts(const QImage& layer)
{
    std::vector<QRect> parts;
    if (layer.isNull())
        return parts;
    if (layer.depth() != 32) {
        parts.push_back(layer.rect());
        return parts;
    }
    const int width = layer.width();
    const int height = layer.height();
    const int pieces = (width + LayerPieceColumns - 1) / LayerPieceColumns;
    std::vector<char> painted(static_cast<size_t>(pieces));
    // The parts that reach down to the band being looked at, and those that
    // will reach below it.
    std::vector<size_t> reaching;
    std::vector<size_t> reachingNext;
    for (int top = 0; top < height; top += LayerBandRows) {
        const int rows = std::min(LayerBandRows, height - top);
        std::fill(painted.begin(), painted.end(), 0);
        for (int y = top; y < top + rows; ++y) {
            const auto* row = reinterpret_cast<const quint32*>(layer.constScanLine(y));
            for (int p = 0; p < pieces; ++p) {
                if (painted[size_t(p)])
                    continue;
                // Any bit set, not only the alpha: a pixel of no alpha with a
                // colour still adds to what lies below.
                quint32 any = 0;
                for (int x = p * LayerPieceColumns, end = std::min(width, x + LayerPieceColumns); x < end; ++x)
                    any |= row[x];
                painted[size_t(p)] = any != 0;
            }
        }
        reachingNext.clear();
        for (int p = 0; p < pieces;) {
            if (!painted[size_t(p)]) {
                ++p;
                continue;
            }
            int q = p;
            while (q < pieces && painted[size_t(q)])
                ++q;
            const int left = p * LayerPieceColumns;
            const int right = std::min(width, q * LayerPieceColumns);
            // The same columns as a part above: that part grows down.
            const auto above = std::find_if(reaching.begin(), reaching.end(), [&](size_t i) {
                return parts[i].left() == left && parts[i].right() + 1 == right;
            });
            if (above != reaching.end()) {
                parts[*above].setBottom(top + rows - 1);
                reachingNext.push_back(*above);
            } else {
                reachingNext.push_back(parts.size());
                parts.emplace_back(left, top, right - left, rows);
            }
            p = q;
        }
        std::swap(reaching, reachingNext);
    }
    return parts;
}

void PainterSurface::ApplyPen()
{
    const SurfaceState::Pen& p = state_.CurrentPen();
    if (p.style == PS_NULL) {
        painter_->setPen(Qt::NoPen);
    } else {
        QPen pen(PainterSurfaceColour(p.colour));
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
        pen.setWidth(std::max(p.width, 0));
        const bool styled = p.style >= PS_DASH && p.style <= PS_DASHDOTDOT;
        if (styled && p.width <= 1) {
            // Device-drawn dashes, measured in device pixels like the pen itself.
            pen.setWidth(0);
            pen.setCapStyle(Qt::FlatCap);
            switch (p.style) {
            case PS_DASH: pen.setDashPattern({18, 6}); break;
            case PS_DOT: pen.setDashPattern({3, 3}); break;
            case PS_DASHDOT: pen.setDashPattern({9, 6, 3, 6}); break;
            default: pen.setDashPattern({9, 3, 3, 3, 3, 3}); break;
            }
        }
        painter_->setPen(pen);
    }
    appliedPen_ = p;
    penApplied_ = true;
}

void PainterSurface::ApplyBrush()
{
    const SurfaceState::Brush& b = state_.CurrentBrush();
    painter_->setBrush(b.solid ? QBrush(PainterSurfaceColour(b.colour)) : QBrush(Qt::NoBrush));
    brushApplied_ = true;
}

QPoint PainterSurface::ToPainter(int32_t x, int32_t y) const
{
    return QPoint(x, state_.mapMode == MapMode::LoMetric ? -y : y);
}

QRectF PainterSurface::PainterRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2) const
{
    return QRectF(QPointF(ToPainter(x1, y1)), QPointF(ToPainter(x2, y2))).normalized();
}

int PainterSurface::HorzSizeMm() const
{
    return device_.widthMM();
}

int PainterSurface::VertSizeMm() const
{
    return device_.heightMM();
}

DrawSurface::MapMode PainterSurface::SetMapMode(MapMode mode)
{
    FlushLines();
    const MapMode previous = state_.mapMode;
    state_.mapMode = mode;
    ApplyTransform();
    return previous;
}

DrawSurface::Handle PainterSurface::CreatePen(int32_t style, int32_t width, uint32_t colour)
{
    return state_.AddPen({style, width, colour});
}

DrawSurface::Handle PainterSurface::CreateBrush(int32_t style, uint32_t colour)
{
    return state_.AddBrush({style == BS_SOLID, colour});
}

DrawSurface::Handle PainterSurface::CreateFont(const SurfaceFont& font)
{
    return state_.AddFont(font);
}

DrawSurface::Handle PainterSurface::SelectPen(Handle pen)
{
    FlushLines();
    const Handle previous = state_.SelectPen(pen);
    // Figures make a pen of the same kind for each bar or mark: the painter
    // keeps the one it has, which is the same pen.
    if (previous != 0 && !(penApplied_ && state_.CurrentPen() == appliedPen_))
        penApplied_ = false;
    return previous;
}

DrawSurface::Handle PainterSurface::SelectBrush(Handle brush)
{
    const Handle previous = state_.SelectBrush(brush);
    if (previous != 0)
        brushApplied_ = false;
    return previous;
}

DrawSurface::Handle PainterSurface::SelectFont(Handle font)
{
    return state_.SelectFont(font);
}

bool PainterSurface::DeleteObject(Handle object)
{
    return state_.Delete(object);
}

uint32_t PainterSurface::SetTextColor(uint32_t colour)
{
    return std::exchange(state_.textColour, colour);
}

uint32_t PainterSurface::SetBkColor(uint32_t colour)
{
    return std::exchange(state_.bkColour, colour);
}

int32_t PainterSurface::SetBkMode(int32_t mode)
{
    return std::exchange(state_.bkMode, mode);
}

uint32_t PainterSurface::SetTextAlign(uint32_t align)
{
    return std::exchange(state_.textAlign, align);
}

int32_t PainterSurface::SetTextCharacterExtra(int32_t extra)
{
    return std::exchange(state_.charExtra, extra);
}

void PainterSurface::MoveTo(int32_t x, int32_t y)
{
    // A move to where the last line ended keeps the polyline going.
    if (!lines_.empty() && QPoint(x, y) != state_.position)
        FlushLines();
    state_.position = QPoint(x, y);
}

void PainterSurface::LineTo(int32_t x, int32_t y)
{
    if (lines_.empty()) {
        lines_.reserve(PainterSurfaceLineBatch);
        lines_.push_back(ToPainter(state_.position.x(), state_.position.y()));
    }
    const QPoint to = ToPainter(x, y);
    lines_.push_back(to);
    state_.position = QPoint(x, y);
    if (lines_.size() >= PainterSurfaceLineBatch) {
        FlushLines();
        lines_.push_back(to);
    }
}

void PainterSurface::Polyline(std::span<const QPoint> points)
{
    // Each segment starts where the last ended: one move, then the lines,
    // gathered as single lines are.
    if (points.size() < 2)
        return;
    MoveTo(points[0].x(), points[0].y());
    for (std::size_t i = 1; i < points.size(); ++i)
        LineTo(points[i].x(), points[i].y());
}

void PainterSurface::FlushLines()
{
    if (lines_.size() >= 2 && Begin()) {
        if (!penApplied_)
            ApplyPen();
        painter_->drawPolyline(lines_.data(), int(lines_.size()));
    }
    lines_.clear();
}

void PainterSurface::Flush()
{
    FlushLines();
}

void PainterSurface::ApplyPenAndBrush()
{
    if (!penApplied_)
        ApplyPen();
    if (!brushApplied_)
        ApplyBrush();
}

void PainterSurface::Ellipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    FlushLines();
    if (!Begin())
        return;
    ApplyPenAndBrush();
    painter_->drawEllipse(PainterRect(x1, y1, x2, y2));
}

void PainterSurface::Rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    FlushLines();
    if (!Begin())
        return;
    ApplyPenAndBrush();
    painter_->drawRect(PainterRect(x1, y1, x2, y2));
}

void PainterSurface::Polygon(std::span<const QPoint> points)
{
    FlushLines();
    if (points.size() < 2 || !Begin())
        return;
    ApplyPenAndBrush();
    // Marks are a handful of corners; the batch buffer is idle here.
    for (const QPoint& p : points)
        lines_.push_back(ToPainter(p.x(), p.y()));
    painter_->drawPolygon(lines_.data(), int(lines_.size()), Qt::OddEvenFill);
    lines_.clear();
}

void PainterSurface::DrawAlignedText(QPointF at, uint32_t align, const QString& text)
{
    if (text.isEmpty() || !Begin())
        return;
    const SurfaceFont& font = state_.CurrentFont();
    const SurfaceFontCache::Font kept = SurfaceFontCache::FontOf(font, state_.charExtra);
    const double width = SurfaceFontCache::Advance(font, state_.charExtra, text);
    const double ascent = kept.ascent;
    const double descent = kept.descent;

    double dx = 0.0;
    switch (align & TA_CENTER) {
    case TA_CENTER: dx = -width / 2.0; break;
    case TA_RIGHT: dx = -width; break;
    default: break;
    }
    double baseline = ascent; // TA_TOP: the reference point is the top of the cell
    switch (align & TA_BASELINE) {
    case TA_BASELINE: baseline = 0.0; break;
    case TA_BOTTOM: baseline = -descent; break;
    default: break;
    }

    painter_->save();
    painter_->translate(at);
    if (font.escapement != 0)
        painter_->rotate(-font.escapement / 10.0);
    if (state_.bkMode == OPAQUE)
        painter_->fillRect(QRectF(dx, baseline - ascent, width, ascent + descent),
                           PainterSurfaceColour(state_.bkColour));
    painter_->setFont(kept.font);
    painter_->setPen(PainterSurfaceColour(state_.textColour));
    // On raster targets the text is drawn as it was shaped the first time; a
    // PDF, a printer or a recorded picture gets the text itself, and so does
    // spaced text (a laid-out line spaces its glyphs otherwise than drawText).
    const std::optional<SurfaceFontCache::Shaped> runs =
        state_.charExtra == 0 && painter_->paintEngine()->type() == QPaintEngine::Raster
            ? SurfaceFontCache::ShapedText(font, state_.charExtra, text)
            : std::nullopt;
    if (runs) {
        // drawText starts a text at its point cut to 64ths of a unit toward zero
        // and lays the glyphs from there; a run's glyphs are each placed at
        // their own point. A centred text starts at half a width, which may lie
        // between two 64ths: the runs start where drawText starts, or a glyph
        // could fall on the next subpixel position and be drawn otherwise.
        const double start = std::trunc(dx * 64.0) / 64.0;
        for (const QGlyphRun& run : runs->runs)
            painter_->drawGlyphRun(QPointF(start, baseline - runs->ascent), run);
    } else {
        painter_->drawText(QPointF(dx, baseline), text);
    }
    painter_->restore();
}

void PainterSurface::TextOut(int32_t x, int32_t y, const QString& text)
{
    FlushLines();
    DrawAlignedText(QPointF(ToPainter(x, y)), state_.textAlign, text);
}

void PainterSurface::DrawTextInCell(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const QString& text)
{
    FlushLines();
    DrawAlignedText(PainterRect(x1, y1, x2, y2).topLeft(), TA_LEFT | TA_TOP, text);
}

void PainterSurface::FillWithBkColor(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    FlushLines();
    if (!Begin())
        return;
    painter_->fillRect(PainterRect(x1, y1, x2, y2), PainterSurfaceColour(state_.bkColour));
}

QSize PainterSurface::GetTextExtent(const QString& text) const
{
    return SurfaceFonts::TextExtent(state_.CurrentFont(), state_.charExtra, text);
}

const QImage* PainterSurface::StretchedOnWhole(const QImage& image, const QRectF& target, bool blackOver)
{
    // Only where the stretch lands on whole pixels the same way at any place:
    // a device transform that only moves by whole pixels, a target of whole
    // pixels, and a picture that is not drawn at its own size anyway (a black
    // and white one is made over even then).
    const QTransform device = painter_->deviceTransform();
    if (device.type() > QTransform::TxTranslate || device.dx() != std::floor(device.dx())
        || device.dy() != std::floor(device.dy()))
        return nullptr;
    const QSize size(int(target.width()), int(target.height()));
    if (QRectF(target.topLeft().toPoint(), size) != target || (size == image.size() && !blackOver))
        return nullptr;
    if (qint64(size.width()) * size.height() > MostStretchedPixelsEach)
        return nullptr;
    const StretchKey key{image.cacheKey(), size.width(), size.height(), blackOver};
    const auto found = stretched_.find(key);
    if (found != stretched_.end())
        return &found->second;
    // Drawn with the same stretch and raster operation onto white, which the
    // AND keeps as the picture itself: the device gets the very same pixels.
    QImage onWhite(size, QImage::Format_RGB32);
    if (onWhite.isNull())
        return nullptr;
    onWhite.fill(Qt::white);
    {
        QPainter painter(&onWhite);
        painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
        painter.drawImage(QRectF(QPointF(0, 0), QSizeF(size)), image);
    }
    if (blackOver)
        onWhite = WhiteLeftTransparent(onWhite).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (stretchedPixels_ + qint64(size.width()) * size.height() > MostStretchedPixels) {
        stretched_.clear();
        stretchedPixels_ = 0;
    }
    stretchedPixels_ += qint64(size.width()) * size.height();
    return &stretched_.emplace(key, std::move(onWhite)).first->second;
}

bool PainterSurface::DrawsOnOpaquePixels() const
{
    // AND with white makes a pixel opaque and drawing over leaves it as it is:
    // the two agree only where every pixel below is opaque already.
    const QPaintDevice* pixels = painter_->paintEngine()->paintDevice();
    if (pixels == nullptr || pixels->devType() != QInternal::Image)
        return false;
    return !static_cast<const QImage*>(pixels)->hasAlphaChannel() && painter_->opacity() == 1.0;
}

void PainterSurface::StretchImage(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const QImage& image, RasterOp op)
{
    FlushLines();
    const QRectF target = PainterRect(x1, y1, x2, y2);
    if (image.isNull() || target.isEmpty() || !Begin())
        return;
    if (op == RasterOp::Copy) {
        painter_->drawImage(target, image);
        return;
    }
    if (!painter_->paintEngine()->hasFeature(QPaintEngine::RasterOpModes)) {
        painter_->drawImage(target, WhiteLeftTransparent(image));
        return;
    }
    // A black and white picture: its black pixels drawn over what lies below
    // give the very pixels the AND gives, without combining each one.
    if (op == RasterOp::AndBlackWhite && DrawsOnOpaquePixels()) {
        const QImage* blackPixels = StretchedOnWhole(image, target, true);
        if (blackPixels != nullptr) {
            painter_->drawImage(target.topLeft(), *blackPixels);
            return;
        }
    }
    painter_->setCompositionMode(QPainter::RasterOp_SourceAndDestination);
    const QImage* stretched = StretchedOnWhole(image, target, false);
    if (stretched != nullptr)
        painter_->drawImage(target.topLeft(), *stretched);
    else
        painter_->drawImage(target, image);
    painter_->setCompositionMode(QPainter::CompositionMode_SourceOver);
}

QImage PainterSurface::ReadPixels(int32_t x, int32_t y, int32_t w, int32_t h)
{
    FlushLines();
    QRectF area = PainterRect(x, y, x + w, y + h);
    if (area.isEmpty())
        return QImage();
    if (state_.mapMode == MapMode::LoMetric)
        area = QTransform::fromScale(PixelsPerTenthMm(device_, true), PixelsPerTenthMm(device_, false)).mapRect(area);
    const QRect pixels = area.toRect();
    if (device_.devType() == QInternal::Image)
        return static_cast<const QImage&>(device_).copy(pixels);
    if (device_.devType() == QInternal::Pixmap)
        return static_cast<const QPixmap&>(device_).copy(pixels).toImage();
    return QImage();
}
