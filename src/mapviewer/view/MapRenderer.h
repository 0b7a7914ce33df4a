#pragma once

#include "mapviewer/view/GaugeVectorItem.h"
#include "mapviewer/view/TilePaths.h"
#include "mapviewer/view/TileTable.h"

#include <QRect>
#include <QString>

#include <vector>

class DrawSurface;
class TileFetcher;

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

// Map mode's transform from longitude and latitude to client pixels as one
// paint has it, worked out once for drawing many points.
struct MapScreenTransform {
    int zoom = 0;
    int tilePixels = 0;
    TilePoint centre;
    QPoint middle;

    QPoint Screen(double lon, double lat) const;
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

    // The plan view window: map position, panning and zooming.
    static constexpr int MaxZoomLevel = 18;
    bool dragging = false;
    // The longitude and latitude under the press that began a drag.
    LonLat dragAnchor;

    // Takes over a zoom level and scale kept elsewhere; the level is held to 0..18.
    void TakeZoom(int level, double newScale);
    // Map mode: the client pixel of a position and the position under a pixel,
    // about the centre of the client rectangle of the last paint.
    QPoint ScreenOfLonLat(double lon, double lat) const;
    MapScreenTransform ScreenTransform() const;
    LonLat LonLatAtScreen(int sx, int sy) const;
    // One zoom step (+1 in, -1 out) about a client point, which keeps its place.
    void WheelZoom(int step, int x, int y);
    void BeginDrag(int x, int y);
    void DragTo(int x, int y);
    void EndDrag(int x, int y);
    // The zoom level that shows a span of `km` kilometres.
    static int ZoomForSpan(double km);
    // Centre, level and scale that show all the positions; false (and nothing
    // changed) when no position has a longitude or none has a latitude.
    bool FitToPoints(const std::vector<LonLat>& positions);
    // Figure mode: a plan point on the client area and back, over the view
    // extent drawn in the drawing area of the client rectangle.
    QPoint ScreenOfPlanPoint(double x, double y, const PlanExtent& extent) const;
    QPointF PlanPointAtScreen(int sx, int sy, const PlanExtent& extent) const;
    // The map-mode background: the tiles (DrawTileBackground).
    void DrawMapBackground(DrawSurface& dc, const QRect& client);

    // The overlay: marker items and legend entries, the 凡例 (legend) and
    // 単位長さ (displacement scale legend) switches and the markers' opacity.
    std::vector<GaugeVectorItem> markerItems;
    std::vector<GaugeVectorItem> legendEntries;
    bool showLegend = true;
    bool showUnitLength = false;
    int32_t markerOpacity = 255;

    void AddMarkerItem(const GaugeVectorItem& item);
    // Appended unless an entry of that name exists.
    void AddLegendEntry(const GaugeVectorItem& item);
    // All marker items in map mode, or in figure mode over the view extent
    // (storing `client` as the rectangle of the last paint), in one layer put
    // on the surface with the marker opacity once.
    void DrawMapMarkers(DrawSurface& dc) const;
    void DrawPlanMarkers(DrawSurface& dc, const QRect& client, const PlanExtent& extent);
    void DrawMarkerLegend(DrawSurface& dc) const;
    // One line of the displacement scale legend at height y: the text and an
    // arrow as long as the scale length on the screen.
    void DrawVectorLegendLine(DrawSurface& dc, bool figureMode, const PlanExtent& extent, int y,
                              const QString& text, int32_t colour, double scaleAmount, double scaleLength) const;

    // Background tiles: the kind shown, the decoded tiles of the run and the
    // fetcher (not owned) that brings the missing ones on its worker.
    static constexpr int MaxTileGridSide = 24;
    int tileKind = 0;
    TileTable tileTable;
    TileFetcher* tileFetcher = nullptr;
    static QString TileKey(int zoom, int column, int row);
    // "_cache/<kind folder>/<zoom>/<column>/<row>.<extension>" below the cache's folder.
    static QString TileCachePath(int kind, int zoom, int column, int row);
    // The table's entry, or null with the tile added to `missing`.
    const QImage* GetTile(int zoom, int column, int row, std::vector<TileAddress>& missing);
    // A tile the fetcher brought; false (and nothing kept) when it is of
    // another kind than the one shown now.
    bool TakeTile(const TileAddress& tile, const QImage& image);
    void ClearTileTable();
    // The tile under a client point downloaded again (a double click).
    void ReloadTile(int zoom, const QRect& client, int x, int y);
    // The tiles that touch the client rectangle, at most MaxTileGridSide a side.
    std::vector<TileAddress> TileGrid(const QRect& client) const;
    // The map-mode background: the tiles the table holds, the rest asked of
    // the fetcher; white while the service is unreachable.
    void DrawTileBackground(DrawSurface& dc, const QRect& client);

private:
    void DrawScaleBar(DrawSurface& dc, int length, const QString& middle, const QString& end) const;
};
