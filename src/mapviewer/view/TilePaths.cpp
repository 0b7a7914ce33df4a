/*
 * Turns a tile's kind, zoom, column and row into its table key, cache path and request address. A
 * kind goes through NormalKind before it picks a table entry, so an out-of-range one cannot index
 * past the name tables. Kinds 0 to 4 put the tile's numbers straight into the request path, while
 * kind 5 first recomputes them from the tile's corner and then counts rows from the south.
 */
#include "mapviewer/view/TilePaths.h"

#include "mapviewer/view/MapRenderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr const char* TileKindFolders[TilePaths::KindCount] = {"Std", "Ltc", "Wht", "Pho", "Sml", "Glc"};
constexpr const char* TileKindPaths[4] = {"std", "pale", "blank", "ort"};
// The landslide service's northern edge in radians, as its numbering has it.
constexpr double TileLandslideNorth = 1.484422229748708;

QString TileLastChars(const QString& text, int k)
{
    return text.size() <= k ? text : text.right(k);
}

} // namespace

namespace TilePaths {

int NormalKind(int kind)
{
    return kind >= 0 && kind < KindCount ? kind : 0;
}

QString KindFolder(int kind)
{
    return QString::fromLatin1(TileKindFolders[NormalKind(kind)]);
}

QString KindExtension(int kind)
{
    return NormalKind(kind) == 3 ? QStringLiteral("jpg") : QStringLiteral("png");
}

// The kind is not in the key, so tiles of two kinds at one place share it. Zoom 15, column 28817,
// row 12802 gives "15012802028817".
QString TileKey(int zoom, int column, int row)
{
    return QString::asprintf("%02d%06d%06d", zoom, row, column);
}

QString CachePath(const TileAddress& tile)
{
    return QStringLiteral("_cache/%1/%2/%3/%4.%5")
        .arg(KindFolder(tile.kind))
        .arg(tile.zoom)
        .arg(tile.column)
        .arg(tile.row)
        .arg(KindExtension(tile.kind));
}

LandslideIndex LandslideTileIndex(int zoom, int column, int row)
{
    const LonLat corner = MapRenderer::TileToLonLat(column, row, zoom);
    // Half the world's width in pixels, at 256 to a tile: 256 at zoom 1, so longitude 0 gives px
    // 256 and column 1.
    const double pixels = std::ldexp(1.0, zoom + 7);
    const double px = (corner.lon / 180.0 + 1.0) * pixels;
    const double latitude = corner.lat * std::numbers::pi / 180.0;
    const double py = (std::atanh(std::sin(TileLandslideNorth)) - std::atanh(std::sin(latitude))) * pixels /
                      std::numbers::pi;
    // Nearest, not floor: a corner that floating-point error puts just short of a tile edge would
    // otherwise land one tile too low.
    return {std::llrint(std::rint(px) / 256.0), std::llrint(std::rint(py) / 256.0)};
}

QString LandslideFolderPart(long long v, int zoom)
{
    // At zoom 15 a folder spans 256 tiles, so 28817 goes to folder "112".
    const double step = std::ldexp(1.0, zoom / 2 + 1);
    const long long q = (long long)std::floor(double(v) / step);
    const int k = zoom <= 5 ? 1 : zoom <= 11 ? 2 : 3;
    return TileLastChars(QStringLiteral("00") + QString::number(q), k);
}

QString LandslideFilePart(long long v, int zoom)
{
    int k = zoom <= 5 ? 2 : zoom <= 11 ? 4 : 6;
    // These values get one more leading zero: 10023 becomes "0010023", but 10024 "010024".
    if (zoom >= 12 && v >= 10000 && v <= 10023)
        k = 7;
    return TileLastChars(QStringLiteral("000000") + QString::number(v), k);
}

QString LandslidePath(int zoom, int column, int row)
{
    const LandslideIndex index = LandslideTileIndex(zoom, column, row);
    // index.row counts from the north: of the 2 rows at zoom 1, row 0 becomes 1. The clamp keeps
    // the shift within the type's width.
    const long long fromSouth = (1LL << std::clamp(zoom, 0, 30)) - index.row - 1;
    return QStringLiteral("/tiles_korva/jisuberi/EPSG_900913_") +
           TileLastChars(QStringLiteral("0") + QString::number(zoom), 2) + QLatin1Char('/') +
           LandslideFolderPart(index.column, zoom) + QLatin1Char('_') + LandslideFolderPart(fromSouth, zoom) +
           QLatin1Char('/') + LandslideFilePart(index.column, zoom) + QLatin1Char('_') +
           LandslideFilePart(fromSouth, zoom) + QStringLiteral(".png");
}

QString RequestPath(const TileAddress& tile)
{
    const int kind = NormalKind(tile.kind);
    if (kind < 4)
        return QStringLiteral("/xyz/%1/%2/%3/%4.%5")
            .arg(QLatin1String(TileKindPaths[kind]))
            .arg(tile.zoom)
            .arg(tile.column)
            .arg(tile.row)
            .arg(KindExtension(kind));
    if (kind == 4)
        return QStringLiteral("/seamless/v2/api/1.2.1/tiles/%1/%2/%3.png").arg(tile.zoom).arg(tile.row).arg(tile.column);
    return LandslidePath(tile.zoom, tile.column, tile.row);
}

QString RequestUrl(const TileHosts& hosts, const TileAddress& tile)
{
    const int kind = NormalKind(tile.kind);
    const QString& base = kind < 4 ? hosts.standard : kind == 4 ? hosts.seamless : hosts.landslide;
    return base.isEmpty() ? QString() : base + RequestPath(tile);
}

QString ServiceTestUrl(const TileHosts& hosts)
{
    return RequestUrl(hosts, TileAddress{0, 15, 28817, 12802});
}

} // namespace TilePaths
