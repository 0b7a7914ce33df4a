#pragma once

#include <QString>

// One background tile: the kind of map, the zoom level, the column from the
// west and the row from the north.
struct TileAddress {
    int kind = 0;
    int zoom = 0;
    int column = 0;
    int row = 0;

    bool operator==(const TileAddress&) const = default;
};

// The base addresses of the tile services, scheme and host (and a port where
// one is needed), without a trailing slash. An empty one fetches nothing.
struct TileHosts {
    // 標準地図, 淡色地図, 白地図 and 航空写真.
    QString standard = QStringLiteral("https://cyberjapandata.gsi.go.jp");
    // シームレス地質図.
    QString seamless = QStringLiteral("https://gbank.gsj.jp");
    // 地すべり地形分布図: its service has no public address of its own to
    // default to, so it is set where the service is known.
    QString landslide;
};

// The six background kinds and where their tiles live on the services and in
// the disk cache.
namespace TilePaths {

inline constexpr int KindCount = 6;
inline constexpr int LandslideKind = 5;

// Any value outside 0..5 is taken as 0 (標準地図).
int NormalKind(int kind);
// "Std", "Ltc", "Wht", "Pho", "Sml", "Glc".
QString KindFolder(int kind);
// "jpg" for 航空写真, "png" for the others.
QString KindExtension(int kind);

// The table key: "%02d%06d%06d" of zoom, row and column.
QString TileKey(int zoom, int column, int row);
// The cache file below the cache's parent folder:
// "_cache/<kind folder>/<zoom>/<column>/<row>.<extension>".
QString CachePath(const TileAddress& tile);

// The request path on the kind's service; the seamless-geology service takes
// the row before the column.
QString RequestPath(const TileAddress& tile);
// The whole address: the kind's base address and its request path; empty when
// the kind's service has no address.
QString RequestUrl(const TileHosts& hosts, const TileAddress& tile);

// The landslide service's own numbering: its column and row of the tile whose
// north-west corner lies at the tile's corner, the folder parts and file parts
// of its path, and the path itself.
struct LandslideIndex {
    long long column = 0;
    long long row = 0;
};
LandslideIndex LandslideTileIndex(int zoom, int column, int row);
QString LandslideFolderPart(long long v, int zoom);
QString LandslideFilePart(long long v, int zoom);
QString LandslidePath(int zoom, int column, int row);

// The standard-map tile the service check fetches.
QString ServiceTestUrl(const TileHosts& hosts);

} // namespace TilePaths
