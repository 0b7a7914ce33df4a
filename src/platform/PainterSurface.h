#pragma once

#include "platform/DrawSurface.h"
#include "platform/SurfaceState.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QTransform>

#include <memory>
#include <unordered_map>
#include <vector>

class QPainter;
class QPaintDevice;

// A drawing surface over a Qt paint device: an image, a pixmap, a widget, a
// printer, a PDF writer or a picture. Consecutive lines of one pen go to the
// device as one polyline, so a long data series costs one device call per run of
// connected segments rather than one per segment.
class PainterSurface final : public DrawSurface {
public:
    // Paints with its own painter, begun on the first drawing call and ended by
    // End() or the destructor (which finishes a PDF file or a print job).
    explicit PainterSurface(QPaintDevice& device);
    // Paints with a painter the caller has begun (a widget's paint event, a print
    // job of several pages); the painter's state is put back on destruction.
    explicit PainterSurface(QPainter& painter);
    ~PainterSurface() override;

    // Finishes drawing: flushes and ends the surface's own painter. A later
    // drawing call begins painting on the device again, with the same objects
    // selected, as a new drawing pass.
    void End();

    QPaintDevice& Device() const { return device_; }

    // Moves everything drawn from now on by whole device pixels and keeps it
    // inside the clip (device pixels; an empty region clips nothing). The same
    // picture drawn at another offset is the same pixels moved.
    void SetDeviceOffset(QPoint offset, const QRegion& clip = {});

    // Whether the target is a plain raster image drawn on whole device pixels,
    // where a picture painted aside and pasted gives the very pixels painted.
    bool PaintsPlainRaster() const;
    // Whether pens 0 and 1 unit wide both draw lines one device pixel wide:
    // a plain raster image at one pixel a unit, with no scaling mapping.
    bool DrawsThinPensOnePixelWide() const;
    // Sends the drawing to `layer` (the device's size, transparent) until
    // EndLayer, unclipped, with the selected objects kept.
    void BeginLayer(QImage& layer);
    void EndLayer();
    // Pastes the `parts` of a layer (its pixels) over the device, within the
    // clip; the rest of it must be transparent (the whole layer goes on a
    // device of unpremultiplied pixels).
    void PasteLayer(const QImage& layer, const std::vector<QRect>& parts);
    // Rectangles that together hold every pixel of `layer` that is not fully
    // transparent, in few pieces: pasting them alone gives the pixels of
    // pasting all of it.
    static std::vector<QRect> PaintedParts(const QImage& layer);
    QPoint DeviceOffset() const { return deviceOffset_; }
    // The selected pen, brush and background, which a painting starts from.
    std::vector<double> SelectedState() const;

    int HorzSizeMm() const override;
    int VertSizeMm() const override;
    MapMode SetMapMode(MapMode mode) override;
    MapMode GetMapMode() const override { return state_.mapMode; }

    Handle CreatePen(int32_t style, int32_t width, uint32_t colour) override;
    Handle CreateBrush(int32_t style, uint32_t colour) override;
    Handle CreateFont(const SurfaceFont& font) override;
    Handle SelectPen(Handle pen) override;
    Handle SelectBrush(Handle brush) override;
    Handle SelectFont(Handle font) override;
    bool DeleteObject(Handle object) override;

    uint32_t SetTextColor(uint32_t colour) override;
    uint32_t SetBkColor(uint32_t colour) override;
    int32_t SetBkMode(int32_t mode) override;
    uint32_t SetTextAlign(uint32_t align) override;
    uint32_t GetTextAlign() const override { return state_.textAlign; }
    int32_t SetTextCharacterExtra(int32_t extra) override;

    void MoveTo(int32_t x, int32_t y) override;
    void LineTo(int32_t x, int32_t y) override;
    void Polyline(std::span<const QPoint> points) override;
    QPoint CurrentPosition() const override { return state_.position; }

    void Ellipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override;
    void Rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override;
    void Polygon(std::span<const QPoint> points) override;
    void TextOut(int32_t x, int32_t y, const QString& text) override;
    void DrawTextInCell(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const QString& text) override;
    void FillWithBkColor(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override;
    QSize GetTextExtent(const QString& text) const override;

    void StretchImage(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const QImage& image, RasterOp op) override;
    QImage ReadPixels(int32_t x, int32_t y, int32_t w, int32_t h) override;
    void Flush() override;

private:
    bool Begin();
    void ApplyTransform();
    void ApplyPen();
    void ApplyBrush();
    // The selected pen and brush for a filled shape, each only when it changed.
    void ApplyPenAndBrush();
    // Logical point to the painter's coordinates (y flipped in LoMetric).
    QPoint ToPainter(int32_t x, int32_t y) const;
    QRectF PainterRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2) const;
    // Draws a text whose alignment point is `at` (painter coordinates).
    void DrawAlignedText(QPointF at, uint32_t align, const QString& text);
    void FlushLines();
    // The picture stretched to the target's size, for a target on whole pixels
    // under a transform that moves by whole pixels; kept, since a soil column
    // fills its boxes with the same few pictures pass after pass. Null where
    // drawing it unstretched would not give the very same pixels. With
    // `blackOver` the stretch of a black and white picture has its white pixels
    // made transparent, to be drawn over what lies below.
    const QImage* StretchedOnWhole(const QImage& image, const QRectF& target, bool blackOver);
    // Whether every pixel drawn on is opaque and drawn at full strength, where
    // drawing black over equals an AND.
    bool DrawsOnOpaquePixels() const;

    QPaintDevice& device_;
    QPainter* painter_ = nullptr;
    QPainter* layeredOver_ = nullptr;
    std::unique_ptr<QPainter> layerPainter_;
    QRegion layeredClip_;
    std::unique_ptr<QPainter> ownPainter_;
    bool borrowed_ = false;
    QTransform baseTransform_;
    QPoint deviceOffset_;
    QRegion deviceClip_;
    bool clipApplied_ = false;
    SurfaceState state_;
    bool penApplied_ = false;
    // What the painter's pen was made from, while penApplied_.
    SurfaceState::Pen appliedPen_;
    bool brushApplied_ = false;
    // The pending polyline in painter coordinates.
    std::vector<QPoint> lines_;
    struct StretchKey {
        qint64 image;
        int width;
        int height;
        bool blackOver;
        bool operator==(const StretchKey&) const = default;
    };
    struct StretchKeyHash {
        std::size_t operator()(const StretchKey& k) const
        {
            return std::hash<qint64>()(k.image) ^ (std::size_t(k.width) << 1) ^ (std::size_t(k.height) << 17)
                   ^ std::size_t(k.blackOver);
        }
    };
    std::unordered_map<StretchKey, QImage, StretchKeyHash> stretched_;
    qint64 stretchedPixels_ = 0;
};
