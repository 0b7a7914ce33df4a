#pragma once

#include <QRect>
#include <QString>

class DrawSurface;

// A rectangle of plan coordinates: x grows to the right, y upwards, so y2 is the
// top edge and y1 the bottom one.
struct PlanExtent {
    double x1 = 0.0;
    double y1 = 0.0;
    double x2 = 0.0;
    double y2 = 0.0;

    double Width() const { return x2 - x1; }
    double Height() const { return y2 - y1; }
};

struct TilePoint {
    double x = 0.0;
    double y = 0.0;
};

struct LonLat {
    double lon = 0.0;
    double lat = 0.0;
};

// The plan view's renderer: the map position, the coordinate transforms of both
// modes and the map furniture (north arrow, scale bar) drawn over the overlay.
class MapRenderer {
public:
    static constexpr int DefaultTileSize = 256;

    int tileSize = DefaultTileSize;
    int zoomLevel = 6;
    double centreLon = 137.0;
    double centreLat = 36.0;
    double scale = 1.0;
    // The client rectangle of the last paint.
    QRect clientRect;
    bool serviceReachable = true;
    // Display switches: 方位 (north arrow) and 縮尺 (scale bar).
    bool showNorthArrow = true;
    bool showScaleBar = true;

    // Map mode coordinates at the zoom level, in tile units.
    static TilePoint LonLatToTile(double lon, double lat, int zoom);
    static LonLat TileToLonLat(double x, double y, int zoom);
    // Pixels of one tile side at the current scale. A scale so small that a
    // tile would shrink below one pixel gives the size at scale 1 instead, so
    // the size is never a zero divisor.
    int TilePixelSize() const;
    int ScreenXOfLongitude(double lon) const;

    // Figure mode: where the view extent is drawn in a client area of W x H.
    static QRect PlanDrawingArea(int width, int height, const PlanExtent& extent);
    double PlanXAtScreenX(int sx, const PlanExtent& extent) const;
    int ScreenXOfPlanX(double x, const PlanExtent& extent) const;

    // Steps 5 and 6 of painting: the north arrow when it is switched on, turned
    // by `rotation` degrees, then the scale bar when it is switched on and the
    // tile service is reachable, the figure-mode bar over `extent` when
    // `figureMode` is set.
    void DrawFurniture(DrawSurface& dc, bool figureMode, double rotation, const PlanExtent& extent) const;

    void DrawNorthArrow(double angle, DrawSurface& dc) const;
    void DrawMapScaleBar(DrawSurface& dc) const;
    void DrawPlanScaleBar(DrawSurface& dc, const PlanExtent& extent) const;
    void DrawScaleBarFrame(DrawSurface& dc, int bottom, int length) const;
    void DrawScaleBarLabels(DrawSurface& dc, int dx, int baseLine, int length, const QString& middle,
                            const QString& end) const;

    // The bar length for a span: a power of ten, times 5 or 2 where it fits;
    // 0 for a span that is not a positive finite length.
    static double ScaleBarLength(double span);

private:
    void DrawScaleBar(DrawSurface& dc, int length, const QString& middle, const QString& end) const;
};
