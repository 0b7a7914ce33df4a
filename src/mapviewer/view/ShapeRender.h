#pragma once

#include <QString>

#include <cstdint>

class DrawSurface;
class MapRenderer;
struct GaugeVectorItem;
struct PlanExtent;

// The marker shapes of the overlay. Every shape places and labels its item the
// same way; each draws its own outline.
namespace ShapeRender {

class ShapeBase {
public:
    explicit ShapeBase(int32_t shapeNumber) : shapeNumber_(shapeNumber) {}
    virtual ~ShapeBase() = default;
    ShapeBase(const ShapeBase&) = delete;
    ShapeBase& operator=(const ShapeBase&) = delete;

    // The item at its longitude and latitude, labelled from zoom level 12;
    // nothing when either is not set.
    virtual void DrawOnMap(DrawSurface& dc, const MapRenderer& renderer, const GaugeVectorItem& item,
                           bool filled) const;
    // The item at its plane position in the view extent, always labelled;
    // nothing when either coordinate is not set.
    virtual void DrawOnPlan(DrawSurface& dc, const MapRenderer& renderer, const GaugeVectorItem& item,
                            const PlanExtent& extent, bool filled) const;
    virtual void DrawShape(DrawSurface& dc, uint32_t colour, int32_t x, int32_t y, bool filled) const = 0;
    // The text centred above the shape at (x, y), black with a white halo.
    virtual void DrawLabel(DrawSurface& dc, int32_t x, int32_t y, const QString& text) const;

    int32_t HalfSize() const { return halfSize_; }
    int32_t ShapeNumber() const { return shapeNumber_; }

protected:
    void DrawAt(DrawSurface& dc, const GaugeVectorItem& item, int32_t x, int32_t y, bool filled,
                bool label) const;

    int32_t halfSize_ = 7;
    int32_t labelGap_ = 3;
    bool showLabel_ = true;
    // 1: above the shape.
    int32_t labelPosition_ = 1;
    int32_t shapeNumber_ = 0;
};

class ShapeEllipse final : public ShapeBase {
public:
    using ShapeBase::ShapeBase;
    // White inside unless filled.
    void DrawShape(DrawSurface& dc, uint32_t colour, int32_t x, int32_t y, bool filled) const override;
};

class ShapeSquare final : public ShapeBase {
public:
    using ShapeBase::ShapeBase;
    void DrawShape(DrawSurface& dc, uint32_t colour, int32_t x, int32_t y, bool filled) const override;
};

class ShapeRhombus final : public ShapeBase {
public:
    using ShapeBase::ShapeBase;
    void DrawShape(DrawSurface& dc, uint32_t colour, int32_t x, int32_t y, bool filled) const override;
};

class ShapeTriangle final : public ShapeBase {
public:
    using ShapeBase::ShapeBase;
    void DrawShape(DrawSurface& dc, uint32_t colour, int32_t x, int32_t y, bool filled) const override;
};

class ShapeObliqueCross final : public ShapeBase {
public:
    using ShapeBase::ShapeBase;
    void DrawShape(DrawSurface& dc, uint32_t colour, int32_t x, int32_t y, bool filled) const override;
};

class ShapeCross final : public ShapeBase {
public:
    using ShapeBase::ShapeBase;
    void DrawShape(DrawSurface& dc, uint32_t colour, int32_t x, int32_t y, bool filled) const override;
};

// The shape of a marker shape number 0 to 9; null for any other number, which
// draws nothing.
const ShapeBase* ShapeFor(int32_t shapeNumber);
// Shapes 4 to 7 are the filled forms of 0 to 3.
bool IsFilledShape(int32_t shapeNumber);

} // namespace ShapeRender
