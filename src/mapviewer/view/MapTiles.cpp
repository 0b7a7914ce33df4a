// The plan view's background tiles: the grid a paint covers, the table of the
// run's decoded tiles and the requests for the missing ones.
#include "mapviewer/view/MapRenderer.h"

#include "mapviewer/view/TileFetcher.h"
#include "platform/DrawSurface.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr uint32_t TileWhite = 0x00FFFFFF;
constexpr uint32_t TileBlack = 0x00000000;

// The surface's background colour is put back afterwards, so later text or fills on the same
// surface keep the colour they had.
void TileFill(DrawSurface& dc, const QRect& client, uint32_t colour)
{
    const uint32_t old = dc.SetBkColor(colour);
    dc.FillWithBkColor(client.left(), client.top(), client.left() + client.width(), client.top() + client.height());
    dc.SetBkColor(old);
}

// A tile's screen edge; far columns of a far-off centre stay within int.
int TileEdge(double v)
{
    // The limit of 1e9 leaves room below the int maximum of about 2.1e9 for the callers to add the
    // window's middle and a tile side without overflow.
    return int(std::trunc(std::clamp(v, -1e9, 1e9)));
}

} // namespace

QString MapRenderer::TileKey(int zoom, int column, int row)
{
    return TilePaths::TileKey(zoom, column, row);
}

QString MapRenderer::TileCachePath(int kind, int zoom, int column, int row)
{
    return TilePaths::CachePath(TileAddress{kind, zoom, column, row});
}

const QImage* MapRenderer::GetTile(int zoom, int column, int row, std::vector<TileAddress>& missing)
{
    // The key holds zoom, column and row but no kind, so the table may hold tiles of only one kind
    // at a time. After a change of tileKind, entries left from the old kind would still be found
    // here until ClearTileTable empties the table.
    if (const QImage* image = tileTable.Find(TileKey(zoom, column, row)))
        return image;
    missing.push_back(TileAddress{TilePaths::NormalKind(tileKind), zoom, column, row});
    return nullptr;
}

bool MapRenderer::TakeTile(const TileAddress& tile, const QImage& image)
{
    // Both sides are normalised because tileKind may hold a raw number, while the addresses made
    // by GetTile already carry the normalised one.
    if (TilePaths::NormalKind(tile.kind) != TilePaths::NormalKind(tileKind))
        return false;
    tileTable.Insert(TileKey(tile.zoom, tile.column, tile.row), image);
    return true;
}

void MapRenderer::ClearTileTable()
{
    tileTable.Clear();
    if (tileFetcher)
        tileFetcher->CancelPending();
}

void MapRenderer::ReloadTile(int zoom, const QRect& client, int x, int y)
{
    if (!tileFetcher)
        return;
    const int z = std::clamp(zoom, 0, MaxZoomLevel);
    // Held as a double so that the divisions below keep their fraction. With p = 256 and c.x =
    // 10.8, a click 100 pixels right of the middle gives 0.39 + 10.8 = 11.19, hence column 11.
    const double p = TilePixelSize();
    const TilePoint c = LonLatToTile(centreLon, centreLat, z);
    const int left = client.left();
    const int top = client.top();
    const int right = left + client.width();
    const int bottom = top + client.height();
    const int column = TileEdge((x - (left + right) / 2) / p + c.x);
    const int row = TileEdge((y - (top + bottom) / 2) / p + c.y);
    tileFetcher->Reload(TileAddress{TilePaths::NormalKind(tileKind), z, column, row});
}

std::vector<TileAddress> MapRenderer::TileGrid(const QRect& client) const
{
    std::vector<TileAddress> grid;
    if (client.isEmpty())
        return grid;
    const int z = std::clamp(zoomLevel, 0, MaxZoomLevel);
    const int p = TilePixelSize();
    const TilePoint c = LonLatToTile(centreLon, centreLat, z);
    const int left = client.left();
    const int top = client.top();
    const int right = left + client.width();
    const int bottom = top + client.height();
    // However small the scale, one paint covers a bounded grid.
    const int nx = std::min((right - left) / p + 2, MaxTileGridSide - 1);
    // The two extra tiles cover the partly visible ones at the edges. A side of 1000 pixels at p =
    // 256 gives 3 + 2 = 5, and the inclusive loop then tries 6 tiles, from 2 before the centre
    // tile to 3 after it. The cap of 23 likewise ends at MaxTileGridSide tiles.
    const int ny = std::min((bottom - top) / p + 2, MaxTileGridSide - 1);
    const int baseColumn = TileEdge(c.x);
    const int baseRow = TileEdge(c.y);
    for (int i = 0; i <= nx; ++i) {
        for (int j = 0; j <= ny; ++j) {
            const int column = i - nx / 2 + baseColumn;
            const int row = j - ny / 2 + baseRow;
            const int x = (left + right) / 2 + TileEdge((column - c.x) * p);
            const int y = (top + bottom) / 2 + TileEdge((row - c.y) * p);
            // The comparisons are inclusive, so a tile that only touches the client's edge is kept
            // too.
            if (right >= x && x + p >= left && bottom >= y && y + p >= top)
                grid.push_back(TileAddress{TilePaths::NormalKind(tileKind), z, column, row});
        }
    }
    return grid;
}

void MapRenderer::DrawTileBackground(DrawSurface& dc, const QRect& client)
{
    // Stored before the early return, so the position transforms match this paint even when no
    // tile is drawn.
    clientRect = client;
    if (!serviceReachable) {
        TileFill(dc, client, TileWhite);
        return;
    }
    // Black remains wherever a tile is still missing.
    TileFill(dc, client, TileBlack);
    const int p = TilePixelSize();
    const TilePoint c = LonLatToTile(centreLon, centreLat, std::clamp(zoomLevel, 0, MaxZoomLevel));
    const int midX = (client.left() + client.left() + client.width()) / 2;
    const int midY = (client.top() + client.top() + client.height()) / 2;
    std::vector<TileAddress> missing;
    for (const TileAddress& tile : TileGrid(client)) {
        const QImage* image = GetTile(tile.zoom, tile.column, tile.row, missing);
        // A null picture in the table is skipped here without being requested again, since GetTile
        // reports only tiles that have no entry.
        if (!image || image->isNull())
            continue;
        // Rounding toward zero makes tiles on either side of the middle overlap by a pixel instead
        // of leaving a gap: at p = 256, an edge at -100.4 becomes -100 and its tile ends at 156,
        // while the next one, at 155.6, starts at 155.
        const int x = midX + TileEdge((tile.column - c.x) * p);
        const int y = midY + TileEdge((tile.row - c.y) * p);
        dc.StretchImage(x, y, x + p, y + p, *image, DrawSurface::RasterOp::Copy);
    }
    if (!tileFetcher)
        return;
    // The tiles nearest the middle of the window come first.
    std::stable_sort(missing.begin(), missing.end(), [&c](const TileAddress& a, const TileAddress& b) {
        // Measured in tile units from the tile's centre, hence the 0.5. With c.x = 10.8, column 10
        // is 0.3 away and column 11 is 0.7, so column 10 goes first in the same row.
        const auto distance = [&c](const TileAddress& t) {
            return std::hypot(t.column + 0.5 - c.x, t.row + 0.5 - c.y);
        };
        return distance(a) < distance(b);
    });
    tileFetcher->Request(missing);
}
