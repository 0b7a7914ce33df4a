#include "mapviewer/app/PlanViewConnection.h"
#include "mapviewer/panes/ProxyConfig.h"
#include "mapviewer/view/MapRenderer.h"
#include "mapviewer/view/TileCache.h"
#include "mapviewer/view/TileCompanionFile.h"
#include "mapviewer/view/TileFetcher.h"
#include "mapviewer/view/TilePaths.h"
#include "mapviewer/view/TileServiceCheck.h"
#include "mapviewer/view/TileTable.h"

#include "platform/Cp932.h"
#include "platform/MessageBoxes.h"
#include "ProxyEnvironment.h"
#include "RecordedMessageBoxes.h"

#include "platform/PainterSurface.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include "RequestFiles.h"

#include <gtest/gtest.h>

#include <curl/curl.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace {

constexpr int TileWaitMs = 15000;
const QRgb TileGreen = qRgb(10, 200, 30);

QByteArray TilePng(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

bool SafeFileLikeWrite(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write("keep") == 4;
}

// --- Paths, keys, the table and the cache, without a network ---------------

TEST(TilePathsTest, LandslidePathsCountTheRowFromTheSouth)
{
    struct Case {
        int zoom, column, row;
        const char* path;
    };
    const Case cases[] = {
        {14, 14500, 6373, "/tiles_korva/jisuberi/EPSG_900913_14/056_039/014500_0010010.png"},
        {15, 28817, 12802, "/tiles_korva/jisuberi/EPSG_900913_15/112_077/028817_019965.png"},
        {10, 906, 404, "/tiles_korva/jisuberi/EPSG_900913_10/14_09/0906_0619.png"},
        {5, 28, 12, "/tiles_korva/jisuberi/EPSG_900913_05/3_2/28_19.png"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TilePaths::LandslidePath(c.zoom, c.column, c.row), QString::fromLatin1(c.path)) << c.zoom;
        EXPECT_EQ(TilePaths::RequestPath({5, c.zoom, c.column, c.row}), QString::fromLatin1(c.path));
    }
}

TEST(TilePathsTest, KeysCachePathsAndRequestPathsOfEachKind)
{
    EXPECT_EQ(MapRenderer::TileKey(15, 28817, 12802), QStringLiteral("15012802028817"));
    EXPECT_EQ(MapRenderer::TileCachePath(3, 15, 28817, 12802), QStringLiteral("_cache/Pho/15/28817/12802.jpg"));
    const char* folders[] = {"Std", "Ltc", "Wht", "Pho", "Sml", "Glc"};
    for (int kind = 0; kind < 6; ++kind) {
        const QString ext = kind == 3 ? QStringLiteral("jpg") : QStringLiteral("png");
        EXPECT_EQ(MapRenderer::TileCachePath(kind, 7, 113, 50),
                  QStringLiteral("_cache/%1/7/113/50.%2").arg(QLatin1String(folders[kind]), ext));
    }
    // Any other kind behaves as the standard map.
    EXPECT_EQ(MapRenderer::TileCachePath(9, 7, 113, 50), QStringLiteral("_cache/Std/7/113/50.png"));
    EXPECT_EQ(TilePaths::RequestPath({0, 15, 28817, 12802}), QStringLiteral("/xyz/std/15/28817/12802.png"));
    EXPECT_EQ(TilePaths::RequestPath({1, 15, 28817, 12802}), QStringLiteral("/xyz/pale/15/28817/12802.png"));
    EXPECT_EQ(TilePaths::RequestPath({2, 15, 28817, 12802}), QStringLiteral("/xyz/blank/15/28817/12802.png"));
    EXPECT_EQ(TilePaths::RequestPath({3, 15, 28817, 12802}), QStringLiteral("/xyz/ort/15/28817/12802.jpg"));
    // The seamless-geology service takes the row before the column.
    EXPECT_EQ(TilePaths::RequestPath({4, 15, 28817, 12802}),
              QStringLiteral("/seamless/v2/api/1.2.1/tiles/15/12802/28817.png"));
    // A service without an address is never asked.
    EXPECT_TRUE(TilePaths::RequestUrl(TileHosts{}, {5, 15, 28817, 12802}).isEmpty());
}

TEST(TileTableTest, DropsTheTileUsedLongestAgo)
{
    TileTable table(3);
    table.Insert(QStringLiteral("a"), QImage(1, 1, QImage::Format_RGB32));
    table.Insert(QStringLiteral("b"), QImage());
    table.Insert(QStringLiteral("c"), QImage());
    ASSERT_NE(table.Find(QStringLiteral("a")), nullptr);
    table.Insert(QStringLiteral("d"), QImage());
    EXPECT_EQ(table.Size(), 3);
    EXPECT_FALSE(table.Contains(QStringLiteral("b")));
    EXPECT_TRUE(table.Contains(QStringLiteral("a")));
    // An entry without picture is still an entry: it is not asked for again.
    ASSERT_NE(table.Find(QStringLiteral("c")), nullptr);
    EXPECT_TRUE(table.Find(QStringLiteral("c"))->isNull());
    table.Insert(QStringLiteral("a"), QImage());
    EXPECT_EQ(table.Size(), 3);
    table.Clear();
    EXPECT_EQ(table.Size(), 0);
}

TEST(TileGridTest, OnePaintAsksForABoundedGridWhateverTheScale)
{
    MapRenderer renderer;
    renderer.zoomLevel = 15;
    renderer.scale = 1.0;
    const QRect client(0, 0, 512, 256);
    const std::vector<TileAddress> grid = renderer.TileGrid(client);
    // Every tile of the grid touches the window, and every window pixel is covered.
    EXPECT_GE(grid.size(), 6u);
    EXPECT_LE(grid.size(), 20u);
    for (const double scale : {0.004, 0.01, 0.05}) {
        renderer.scale = scale;
        const auto small = renderer.TileGrid(QRect(0, 0, 3840, 2160));
        EXPECT_LE(int(small.size()), MapRenderer::MaxTileGridSide * MapRenderer::MaxTileGridSide) << scale;
        EXPECT_LE(int(small.size()), TileTable::DefaultCapacity);
    }
    EXPECT_TRUE(renderer.TileGrid(QRect()).empty());
}

TEST(TileCacheTest, ClearingDeletesBelowTheCacheAndNeverFollowsLinks)
{
    QTemporaryDir base;
    const QString folder = base.filePath(QStringLiteral("user"));
    const QString outside = base.filePath(QStringLiteral("outside"));
    QDir().mkpath(outside);
    ASSERT_TRUE(SafeFileLikeWrite(outside + QStringLiteral("/keep.txt")));
    const TileCache cache(folder);
    ASSERT_TRUE(cache.Store({3, 15, 28817, 12802}, QByteArray("jpeg")));
    EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("/_cache/Pho/15/28817/12802.jpg")));
    ASSERT_TRUE(QFile::link(outside, cache.CacheRoot() + QStringLiteral("/Pho/15/linked")));
    ASSERT_TRUE(QFile::link(outside + QStringLiteral("/keep.txt"), cache.CacheRoot() + QStringLiteral("/file-link")));
    EXPECT_TRUE(cache.Clear());
    EXPECT_TRUE(QDir(cache.CacheRoot()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
    EXPECT_TRUE(QFileInfo::exists(outside + QStringLiteral("/keep.txt")));

    // The cache folder itself a link: the link goes, what it points at stays.
    QDir(cache.CacheRoot()).removeRecursively();
    ASSERT_TRUE(QFile::link(outside, cache.CacheRoot()));
    EXPECT_TRUE(cache.Clear());
    EXPECT_FALSE(QFileInfo(cache.CacheRoot()).isSymLink());
    EXPECT_TRUE(QFileInfo::exists(outside + QStringLiteral("/keep.txt")));
    // Nothing there is nothing to clear.
    EXPECT_TRUE(cache.Clear());
}

TEST(TileCacheTest, DecodingRefusesWhatIsNoTile)
{
    EXPECT_TRUE(DecodeTileImage(QByteArray()).isNull());
    EXPECT_TRUE(DecodeTileImage(QByteArray("<html><body>maintenance</body></html>")).isNull());
    QImage tile(256, 256, QImage::Format_RGB32);
    tile.fill(TileGreen);
    const QByteArray png = TilePng(tile);
    ASSERT_FALSE(png.isEmpty());
    EXPECT_EQ(DecodeTileImage(png).pixel(5, 5), TileGreen);
    EXPECT_TRUE(DecodeTileImage(png.left(png.size() / 2)).isNull());
    // A header that claims 60000 x 60000 pixels is refused.
    QByteArray huge = png;
    const char side[4] = {0, 0, char(0xEA), 0x60};
    huge.replace(16, 4, side, 4);
    huge.replace(20, 4, side, 4);
    EXPECT_TRUE(DecodeTileImage(huge).isNull());
}

TEST(TileCacheTest, OpaqueTilesDecodeOpaqueAndTransparentOnesKeepTheirAlpha)
{
    QImage opaque(256, 256, QImage::Format_RGB32);
    opaque.fill(TileGreen);
    const QImage decodedOpaque = DecodeTileImage(TilePng(opaque));
    EXPECT_FALSE(decodedOpaque.hasAlphaChannel());
    EXPECT_EQ(decodedOpaque.pixel(5, 5), TileGreen);

    // A geological tile leaves the sea transparent: it must still blend.
    QImage clear(256, 256, QImage::Format_ARGB32);
    clear.fill(Qt::transparent);
    clear.setPixel(5, 5, qRgba(255, 0, 0, 128));
    const QImage decodedClear = DecodeTileImage(TilePng(clear));
    ASSERT_TRUE(decodedClear.hasAlphaChannel());
    EXPECT_EQ(qAlpha(decodedClear.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(decodedClear.pixel(5, 5)), 128);
}

// --- The decoded pixels kept beside the tiles -------------------------------

QString CompanionOf(const TileCache& cache, const TileAddress& tile)
{
    return TileCompanionFile::PathOf(cache.FilePath(tile));
}

QImage TilePicture(int side, QRgb colour, QImage::Format format = QImage::Format_RGB32)
{
    QImage image(side, side, format);
    image.fill(colour);
    image.setPixel(1, 2, qRgba(200, 100, 50, format == QImage::Format_RGB32 ? 255 : 128));
    return image;
}

// The companion matches the tile file as it is now.
bool CompanionMatches(const TileCache& cache, const TileAddress& tile)
{
    const QString path = cache.FilePath(tile);
    return !TileCompanionFile::Map(CompanionOf(cache, tile), TileCompanionFile::StampOf(path)).image.isNull();
}

TEST(TileCompanionTest, DecodedPixelsComeBackFromTheirCompanionAsThePngHasThem)
{
    QTemporaryDir folder;
    TileCache cache(folder.path());
    const TileAddress opaque{0, 15, 28817, 12802};
    const TileAddress clear{4, 15, 28817, 12802};
    ASSERT_TRUE(cache.Store(opaque, TilePng(TilePicture(256, TileGreen))));
    ASSERT_TRUE(cache.Store(clear, TilePng(TilePicture(256, qRgba(0, 0, 255, 60), QImage::Format_ARGB32))));
    for (const TileAddress& tile : {opaque, clear}) {
        const QImage decoded = DecodeTileImage(*cache.Read(tile));
        // The first load decodes the file and keeps its pixels beside it.
        EXPECT_FALSE(QFileInfo::exists(CompanionOf(cache, tile)));
        EXPECT_EQ(cache.LoadPicture(tile), decoded);
        EXPECT_EQ(QFileInfo(CompanionOf(cache, tile)).size(), TileCompanionFile::HeaderBytes + 256 * 256 * 4);
        const QImage kept = cache.LoadPicture(tile);
        EXPECT_EQ(kept, decoded);
        EXPECT_EQ(kept.format(), decoded.format());
    }
    // A companion that matches its tile is what a load gives, not the file decoded.
    const QImage red = TilePicture(256, qRgb(255, 0, 0));
    ASSERT_TRUE(TileCompanionFile::Write(CompanionOf(cache, opaque),
                                         TileCompanionFile::StampOf(cache.FilePath(opaque)), red));
    EXPECT_EQ(cache.LoadPicture(opaque), red);
    // Only the formats a tile decodes to are kept.
    EXPECT_FALSE(TileCompanionFile::Write(CompanionOf(cache, opaque), TileCompanionFile::StampOf(cache.FilePath(opaque)),
                                          red.convertToFormat(QImage::Format_RGB888)));
}

TEST(TileCompanionTest, ACompanionThatDoesNotMatchItsTileIsIgnoredAndWrittenAgain)
{
    struct Case {
        const char* name;
        std::function<void(const QString& companion, TileCache& cache, const TileAddress& tile)> spoil;
    };
    const auto rewrite = [](const QString& path, const std::function<void(QByteArray&)>& change) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QByteArray bytes = file.readAll();
        file.close();
        change(bytes);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(bytes), bytes.size());
    };
    const auto putInt = [](QByteArray& bytes, int offset, quint32 value) {
        std::memcpy(bytes.data() + offset, &value, sizeof value);
    };
    const Case cases[] = {
        {"truncated", [&](const QString& c, TileCache&, const TileAddress&) {
             rewrite(c, [](QByteArray& b) { b.chop(1000); });
         }},
        {"header only", [&](const QString& c, TileCache&, const TileAddress&) {
             rewrite(c, [](QByteArray& b) { b.truncate(TileCompanionFile::HeaderBytes); });
         }},
        {"empty", [&](const QString& c, TileCache&, const TileAddress&) { rewrite(c, [](QByteArray& b) { b.clear(); }); }},
        {"wrong signature", [&](const QString& c, TileCache&, const TileAddress&) {
             rewrite(c, [](QByteArray& b) { b[0] = 'X'; });
         }},
        {"garbage", [&](const QString& c, TileCache&, const TileAddress&) {
             rewrite(c, [](QByteArray& b) {
                 for (qsizetype i = 0; i < b.size(); ++i)
                     b[i] = char((i * 7919) & 0xFF);
             });
         }},
        // Counts that the file cannot hold: a wider picture, a larger one
        // with as many bytes, a height of 0, a row longer than the width.
        {"width past the file", [&](const QString& c, TileCache&, const TileAddress&) {
             rewrite(c, [&](QByteArray& b) { putInt(b, 12, 257); });
         }},
        {"huge size", [&](const QString& c, TileCache&, const TileAddress&) {
             rewrite(c, [&](QByteArray& b) {
                 putInt(b, 12, 65536);
                 putInt(b, 16, 1);
             });
         }},
        {"no rows", [&](const QString& c, TileCache&, const TileAddress&) {
             rewrite(c, [&](QByteArray& b) { putInt(b, 16, 0); });
         }},
        {"unknown format", [&](const QString& c, TileCache&, const TileAddress&) {
             rewrite(c, [&](QByteArray& b) { putInt(b, 20, 9); });
         }},
        {"a folder in its place", [&](const QString& c, TileCache&, const TileAddress&) {
             QFile::remove(c);
             QDir().mkpath(c);
         }},
        // The tile downloaded again: the old pixels are never drawn for it.
        {"stale", [&](const QString&, TileCache& cache, const TileAddress& tile) {
             ASSERT_TRUE(cache.Store(tile, TilePng(TilePicture(256, qRgb(0, 0, 200)))));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folder;
        TileCache cache(folder.path());
        const TileAddress tile{0, 15, 28817, 12802};
        ASSERT_TRUE(cache.Store(tile, TilePng(TilePicture(256, TileGreen))));
        ASSERT_FALSE(cache.LoadPicture(tile).isNull());
        const QString companion = CompanionOf(cache, tile);
        c.spoil(companion, cache, tile);
        const QImage fromFile = DecodeTileImage(*cache.Read(tile));
        EXPECT_FALSE(CompanionMatches(cache, tile));
        EXPECT_EQ(cache.LoadPicture(tile), fromFile);
        if (QFileInfo(companion).isDir())
            continue;  // nothing can be written there; the tile still decodes
        EXPECT_TRUE(CompanionMatches(cache, tile));
        EXPECT_EQ(cache.LoadPicture(tile), fromFile);
    }
}

TEST(TileCompanionTest, PixelsKeptAfterTheirTileWasReplacedAreNotTakenForTheNewTile)
{
    QTemporaryDir folder;
    TileCache cache(folder.path());
    const TileAddress tile{0, 15, 28817, 12802};
    const QImage first = TilePicture(256, TileGreen);
    ASSERT_TRUE(cache.Store(tile, TilePng(first)));
    const TileFileStamp stamp = cache.StoredStamp(tile);
    // A reload stores the tile again before the first download's pixels are kept.
    const QImage second = TilePicture(256, qRgb(255, 0, 0));
    ASSERT_TRUE(cache.Store(tile, TilePng(second)));
    cache.KeepPicture(tile, stamp, DecodeTileImage(TilePng(first)));
    EXPECT_EQ(cache.LoadPicture(tile), DecodeTileImage(TilePng(second)));
}

TEST(TileCompanionTest, ClearingTheCacheRemovesTheCompanionsWithTheTiles)
{
    QTemporaryDir folder;
    TileCache cache(folder.path());
    const TileAddress tile{3, 15, 28817, 12802};
    QBuffer jpeg;
    jpeg.open(QIODevice::WriteOnly);
    TilePicture(256, TileGreen).save(&jpeg, "JPG");
    ASSERT_TRUE(cache.Store(tile, jpeg.data()));
    ASSERT_FALSE(cache.LoadPicture(tile).isNull());
    ASSERT_TRUE(QFileInfo::exists(folder.filePath(QStringLiteral("_cache/Pho/15/28817/12802.jpg.pixels"))));
    EXPECT_GT(cache.Companions().BytesOnDisk(), 0);
    EXPECT_TRUE(cache.Clear());
    EXPECT_FALSE(QFileInfo::exists(cache.FilePath(tile)));
    EXPECT_FALSE(QFileInfo::exists(CompanionOf(cache, tile)));
    EXPECT_EQ(cache.Companions().BytesOnDisk(), 0);
}

TEST(TileCompanionTest, TheirBoundDeletesTheCompanionsUsedLongestAgoAndNeverATile)
{
    QTemporaryDir folder;
    const QImage small = TilePicture(16, TileGreen);
    const qint64 each = TileCompanionFile::BytesFor(small);
    ASSERT_EQ(each, TileCompanionFile::HeaderBytes + 16 * 16 * 4);
    std::vector<TileAddress> tiles;
    {
        TileCache cache(folder.path(), 3 * each);
        for (int i = 0; i < 6; ++i) {
            tiles.push_back(TileAddress{0, 12, 3600 + i, 1600});
            ASSERT_TRUE(cache.Store(tiles.back(), TilePng(small)));
        }
        for (int i : {0, 1, 2, 0, 3, 4}) // 0 is used again before 3 and 4 come
            ASSERT_FALSE(cache.LoadPicture(tiles[i]).isNull()) << i;
        const auto kept = [&](int i) { return QFileInfo::exists(CompanionOf(cache, tiles[i])); };
        EXPECT_TRUE(kept(0));
        EXPECT_FALSE(kept(1));
        EXPECT_FALSE(kept(2));
        EXPECT_TRUE(kept(3));
        EXPECT_TRUE(kept(4));
        EXPECT_EQ(cache.Companions().BytesOnDisk(), 3 * each);
        for (const TileAddress& tile : tiles)
            EXPECT_TRUE(QFileInfo::exists(cache.FilePath(tile)));
    }
    // The next run orders what it finds by the companions' times on the disk.
    TileCache next(folder.path(), 2 * each);
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const auto age = [&](int i, int days) {
        QFile file(CompanionOf(next, tiles[i]));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(now.addDays(-days), QFileDevice::FileModificationTime));
    };
    age(0, 3);
    age(3, 2);
    age(4, 1);
    ASSERT_FALSE(next.LoadPicture(tiles[5]).isNull());
    EXPECT_FALSE(QFileInfo::exists(CompanionOf(next, tiles[0])));
    EXPECT_FALSE(QFileInfo::exists(CompanionOf(next, tiles[3])));
    EXPECT_TRUE(QFileInfo::exists(CompanionOf(next, tiles[4])));
    EXPECT_TRUE(QFileInfo::exists(CompanionOf(next, tiles[5])));
    for (const TileAddress& tile : tiles)
        EXPECT_TRUE(QFileInfo::exists(next.FilePath(tile)));
    // A room of 0 keeps none.
    next.Companions().SetLimit(0);
    EXPECT_EQ(next.Companions().BytesOnDisk(), 0);
    EXPECT_FALSE(QFileInfo::exists(CompanionOf(next, tiles[4])));
    EXPECT_FALSE(next.LoadPicture(tiles[1]).isNull());
    EXPECT_FALSE(QFileInfo::exists(CompanionOf(next, tiles[1])));
}


// Holds the fetcher's answers on their own threads until it is opened, so a
// test knows a tile to be under way; each wait is bounded.
class AnswerGate {
public:
    void Pass()
    {
        std::unique_lock lock(mutex_);
        ++entered_;
        changed_.notify_all();
        changed_.wait_for(lock, std::chrono::milliseconds(TileWaitMs), [this] { return open_; });
    }
    bool WaitForFirst()
    {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, std::chrono::milliseconds(TileWaitMs), [this] { return entered_ > 0; });
    }
    void Open()
    {
        const std::lock_guard lock(mutex_);
        open_ = true;
        changed_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    int entered_ = 0;
    bool open_ = false;
};

TEST(TileFetcherTest, CachedTilesAreDecodedBesideTheWorkerEachOnceAndNoneAfterTheEnd)
{
    QTemporaryDir folder;
    TileCache cache(folder.path());
    QImage picture(256, 256, QImage::Format_RGB32);
    picture.fill(TileGreen);
    const QByteArray png = TilePng(picture);
    ASSERT_FALSE(png.isEmpty());
    std::vector<TileAddress> tiles;
    for (int i = 0; i < 60; ++i) {
        tiles.push_back(TileAddress{0, 15, 28800 + i % 10, 12800 + i / 10});
        ASSERT_TRUE(cache.Store(tiles.back(), i == 7 ? QByteArray("not a picture") : png));
    }
    // No service: every tile must come from the cache.
    TileFetchSettings offline;
    offline.hosts = TileHosts{QString(), QString(), QString()};

    // Ended with decodes under way and tiles waiting: nothing arrives after the end.
    {
        TileFetcher ended(cache, offline);
        ended.Request(tiles);
    }

    AnswerGate gate;
    TileFetcher fetcher(cache, offline);
    // The first answer waits on its thread in a slot called there, which may
    // ask the fetcher meanwhile; its tile still counts as pending.
    std::atomic<int> pendingWhileHeld{-1};
    QObject::connect(
        &fetcher, &TileFetcher::tileArrived, &fetcher,
        [&] {
            int unset = -1;
            pendingWhileHeld.compare_exchange_strong(unset, fetcher.PendingCount());
            gate.Pass();
        },
        Qt::DirectConnection);
    std::map<std::pair<int, int>, int> arrivals;
    int pictures = 0;
    int lastAnswers = 0;
    bool lastCameLast = false;
    QObject::connect(&fetcher, &TileFetcher::tileArrived, &fetcher,
                     [&](int, int, int column, int row, const QImage& image, bool lastAsked) {
        ++arrivals[{column, row}];
        pictures += image.isNull() ? 0 : 1;
        lastAnswers += lastAsked ? 1 : 0;
        lastCameLast = lastAsked && arrivals.size() == 60;
    });
    fetcher.Request(tiles);
    // Asked again while one is being answered and others wait or are decoded:
    // none is decoded twice.
    const bool held = gate.WaitForFirst();
    fetcher.Request(tiles);
    gate.Open();
    ASSERT_TRUE(held);
    EXPECT_GE(pendingWhileHeld.load(), 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return int(arrivals.size()) == 60 && fetcher.PendingCount() == 0; },
                                TileWaitMs));
    // Every tile was answered before it stopped counting as pending.
    QCoreApplication::processEvents();
    for (const auto& [tile, count] : arrivals)
        EXPECT_EQ(count, 1) << tile.first << "," << tile.second;
    EXPECT_EQ(pictures, 59);  // the one that is no picture arrives without one
    EXPECT_EQ(fetcher.TransferCount(), 0);
    // One answer, the last, says that nothing is left to come.
    EXPECT_EQ(lastAnswers, 1);
    EXPECT_TRUE(lastCameLast);
}

// --- Against a local HTTPS server and proxy ---------------------------------

// One process of the test server or proxy, ended with the test.
class TileServerProcess {
public:
    explicit TileServerProcess(const QStringList& arguments)
    {
        process_.setProgram(QStringLiteral("python3"));
        process_.setArguments(QStringList{QStringLiteral(TILE_TEST_SERVER)} + arguments +
                              QStringList{QStringLiteral("--lifetime"), QStringLiteral("60")});
        process_.setProcessChannelMode(QProcess::SeparateChannels);
        process_.start();
        if (WaitForLine(QStringLiteral("PORT ")))
            port_ = lines_.filter(QStringLiteral("PORT ")).first().mid(5).toInt();
    }
    ~TileServerProcess()
    {
        process_.kill();
        process_.waitForFinished(5000);
    }

    int Port() const { return port_; }
    QString Base(const QString& prefix) const
    {
        return QStringLiteral("https://127.0.0.1:%1/%2").arg(port_).arg(prefix);
    }
    // Waits, within a bound, for a line starting with `prefix`.
    bool WaitForLine(const QString& prefix)
    {
        QElapsedTimer timer;
        timer.start();
        for (;;) {
            Take();
            if (!lines_.filter(prefix).isEmpty())
                return true;
            const qint64 left = TileWaitMs - timer.elapsed();
            if (left <= 0 || process_.state() == QProcess::NotRunning)
                return false;
            process_.waitForReadyRead(int(left));
        }
    }
    QStringList Lines()
    {
        Take();
        return lines_;
    }

private:
    void Take()
    {
        while (process_.canReadLine())
            lines_ << QString::fromUtf8(process_.readLine()).trimmed();
    }

    QProcess process_;
    QStringList lines_;
    int port_ = 0;
};

bool TileRun(const QString& program, const QStringList& arguments, const QString& folder)
{
    QProcess process;
    process.setWorkingDirectory(folder);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    return process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// A certificate authority and a server certificate for 127.0.0.1 signed by it.
bool MakeTestCa(const QString& folder, const QString& name)
{
    const QString openssl = QStringLiteral("openssl");
    const QString ext = folder + QLatin1Char('/') + name + QStringLiteral(".ext");
    QFile extFile(ext);
    if (!extFile.open(QIODevice::WriteOnly) || extFile.write("subjectAltName=IP:127.0.0.1\n") <= 0)
        return false;
    extFile.close();
    const auto f = [&](const char* suffix) { return name + QLatin1String(suffix); };
    return TileRun(openssl,
                   {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes", "-keyout",
                    f("-ca.key"), "-out", f("-ca.pem"), "-days", "2", "-subj", "/CN=Tile test " + name},
                   folder) &&
           TileRun(openssl,
                   {"req", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes", "-keyout",
                    f("-server.key"), "-out", f("-server.csr"), "-subj", "/CN=127.0.0.1"},
                   folder) &&
           TileRun(openssl,
                   {"x509", "-req", "-in", f("-server.csr"), "-CA", f("-ca.pem"), "-CAkey", f("-ca.key"),
                    "-CAcreateserial", "-out", f("-server.pem"), "-days", "2", "-extfile", ext},
                   folder);
}

// A renderer centred in tile (28817, 12802) of level 15 at scale 1.
MapRenderer TileRenderer()
{
    MapRenderer renderer;
    renderer.zoomLevel = 15;
    renderer.scale = 1.0;
    const LonLat middle = MapRenderer::TileToLonLat(28817.5, 12802.5, 15);
    renderer.centreLon = middle.lon;
    renderer.centreLat = middle.lat;
    return renderer;
}

// That renderer with a fetcher that fills its table.
struct TileRig {
    TileRig(const QString& folder, const TileFetchSettings& settings)
        : cache(folder), fetcher(cache, settings), renderer(TileRenderer())
    {
        renderer.tileFetcher = &fetcher;
        fetcher.Connect(renderer, &view);
    }

    TileCache cache;
    TileFetcher fetcher;
    QWidget view;
    MapRenderer renderer;
};

class TileServerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        folder_ = new QTemporaryDir;
        const QString dir = folder_->path();
        QImage tile(256, 256, QImage::Format_RGB32);
        tile.fill(TileGreen);
        ready_ = tile.save(dir + QStringLiteral("/tile.png"), "PNG") && MakeTestCa(dir, QStringLiteral("one")) &&
                 MakeTestCa(dir, QStringLiteral("other"));
        if (ready_)
            server_ = new TileServerProcess(ServerArguments(QStringLiteral("one")));
    }
    static void TearDownTestSuite()
    {
        delete server_;
        server_ = nullptr;
        delete folder_;
        folder_ = nullptr;
    }
    static QStringList ServerArguments(const QString& ca)
    {
        const QString dir = folder_->path() + QLatin1Char('/') + ca;
        return {QStringLiteral("--cert"), dir + QStringLiteral("-server.pem"), QStringLiteral("--key"),
                dir + QStringLiteral("-server.key"), QStringLiteral("--tile"), folder_->path() + QStringLiteral("/tile.png")};
    }

    void SetUp() override
    {
        ASSERT_TRUE(ready_) << "the test CA or tile could not be made";
        ASSERT_GT(server_->Port(), 0) << "the test server did not start";
    }

    // Settings against the test server under `prefix`, trusting the test CA.
    static TileFetchSettings Settings(const QString& prefix, int port = 0)
    {
        TileFetchSettings settings;
        const QString base =
            QStringLiteral("https://127.0.0.1:%1/%2").arg(port ? port : server_->Port()).arg(prefix);
        settings.hosts = TileHosts{base, base, base};
        settings.caFile = folder_->path() + QStringLiteral("/one-ca.pem");
        return settings;
    }

    // The composed viewer's places: the request in `exchange`, the tiles of the
    // test server under "ok" into this test's cache, the settings beside it.
    ViewerPlaces ServedPlaces(const QString& exchange) const
    {
        ViewerPlaces places;
        places.exchangeFolder = exchange;
        places.tileCacheFolder = cacheFolder_.path();
        places.proxyFolder = cacheFolder_.filePath(QStringLiteral("settings"));
        places.tiles = Settings(QStringLiteral("ok"));
        return places;
    }

    static QImage Paint(MapRenderer& renderer)
    {
        QImage image(512, 256, QImage::Format_RGB32);
        image.fill(Qt::red);
        PainterSurface surface(image);
        renderer.DrawTileBackground(surface, QRect(0, 0, 512, 256));
        return image;
    }

    // One tile through a fetcher of its own; what arrived.
    static QImage FetchOne(const TileFetchSettings& settings, TileCache& cache, const TileAddress& tile)
    {
        TileFetcher fetcher(cache, settings);
        QSignalSpy arrived(&fetcher, &TileFetcher::tileArrived);
        fetcher.Request({tile});
        if (!arrived.wait(TileWaitMs))
            return QImage(1, 1, QImage::Format_Mono);  // never an answer: not a null image
        return arrived.first().at(4).value<QImage>();
    }

    QTemporaryDir cacheFolder_;
    static inline QTemporaryDir* folder_ = nullptr;
    static inline TileServerProcess* server_ = nullptr;
    static inline bool ready_ = false;
};

TEST_F(TileServerTest, TilesArriveAreCachedAndASecondPaintAsksNothing)
{
    TileRig rig(cacheFolder_.path(), Settings(QStringLiteral("ok")));
    TileCache& cache = rig.cache;
    TileFetcher& fetcher = rig.fetcher;
    QWidget& view = rig.view;
    MapRenderer& renderer = rig.renderer;

    const std::vector<TileAddress> grid = renderer.TileGrid(QRect(0, 0, 512, 256));
    const QImage first = Paint(renderer);
    // Nothing was in the table: the paint drew black and queued the grid.
    EXPECT_EQ(first.pixel(256, 128), qRgb(0, 0, 0));
    ASSERT_TRUE(QTest::qWaitFor([&] { return renderer.tileTable.Size() == int(grid.size()); }, TileWaitMs));
    EXPECT_EQ(fetcher.TransferCount(), int(grid.size()));
    for (const TileAddress& tile : grid) {
        EXPECT_TRUE(cache.Has(tile)) << tile.column << "," << tile.row;
        const QImage* image = renderer.tileTable.Find(MapRenderer::TileKey(tile.zoom, tile.column, tile.row));
        ASSERT_NE(image, nullptr);
        EXPECT_FALSE(image->isNull());
    }
    EXPECT_TRUE(QFileInfo::exists(cacheFolder_.path() + QStringLiteral("/_cache/Std/15/28817/12802.png")));

    // The last tile stops counting as pending on the worker after its answer.
    ASSERT_TRUE(QTest::qWaitFor([&] { return fetcher.PendingCount() == 0; }, TileWaitMs));
    const QImage second = Paint(renderer);
    EXPECT_EQ(second.pixel(256, 128), TileGreen);
    EXPECT_EQ(second.pixel(0, 0), TileGreen);
    EXPECT_EQ(second.pixel(511, 255), TileGreen);
    EXPECT_EQ(fetcher.PendingCount(), 0);
    EXPECT_EQ(fetcher.TransferCount(), int(grid.size()));

    // A new run reads the cache: the tiles come without a transfer.
    TileFetcher again(cache, Settings(QStringLiteral("404")));
    MapRenderer fresh = TileRenderer();
    fresh.tileFetcher = &again;
    again.Connect(fresh, &view);
    Paint(fresh);
    ASSERT_TRUE(QTest::qWaitFor([&] { return fresh.tileTable.Size() == int(grid.size()); }, TileWaitMs));
    EXPECT_EQ(again.TransferCount(), 0);
    EXPECT_EQ(Paint(fresh).pixel(256, 128), TileGreen);

    // While the service is unreachable nothing is drawn, cached or not.
    fresh.serviceReachable = false;
    EXPECT_EQ(Paint(fresh).pixel(256, 128), qRgb(255, 255, 255));
}

TEST_F(TileServerTest, FailedRepliesCacheNothing)
{
    struct Case {
        const char* what;
        TileFetchSettings settings;
    };
    TileServerProcess otherCa(ServerArguments(QStringLiteral("other")));
    ASSERT_GT(otherCa.Port(), 0);
    const Case cases[] = {
        {"404", Settings(QStringLiteral("404"))},
        {"500 with a picture", Settings(QStringLiteral("500"))},
        {"an HTML page answered 200", Settings(QStringLiteral("html"))},
        {"https redirected to http", Settings(QStringLiteral("redir-http"))},
        {"a certificate of another CA", Settings(QStringLiteral("ok"), otherCa.Port())},
    };
    const TileAddress tile{0, 15, 28817, 12802};
    for (const Case& c : cases) {
        TileCache cache(cacheFolder_.path());
        const QImage image = FetchOne(c.settings, cache, tile);
        EXPECT_TRUE(image.isNull()) << c.what;
        EXPECT_FALSE(cache.Has(tile)) << c.what;
        EXPECT_FALSE(QDir(cache.CacheRoot()).exists(QStringLiteral("Std/15/28817/12802.png"))) << c.what;
    }
    // The redirect to http is refused before anything is asked in the clear.
    const FetchOutcome refused =
        FetchUrl(Settings(QStringLiteral("redir-http")).hosts.standard + QStringLiteral("/x.png"),
                 Settings(QStringLiteral("redir-http")));
    EXPECT_EQ(refused.curlCode, int(CURLE_UNSUPPORTED_PROTOCOL)) << refused.errorText.toStdString();
    EXPECT_TRUE(server_->Lines().filter(QStringLiteral("GET /ok/x.png")).isEmpty());
    // A redirect that stays on https is followed.
    TileCache cache(cacheFolder_.path());
    EXPECT_EQ(FetchOne(Settings(QStringLiteral("redir-https")), cache, tile).pixel(3, 3), TileGreen);
    EXPECT_TRUE(cache.Has(tile));
}

TEST_F(TileServerTest, AServerThatDoesNotAnswerLeavesTheCallerFree)
{
    TileCache cache(cacheFolder_.path());
    QElapsedTimer timer;
    timer.start();
    {
        TileFetcher fetcher(cache, Settings(QStringLiteral("hang")));
        MapRenderer renderer = TileRenderer();
        renderer.tileFetcher = &fetcher;
        Paint(renderer);
        Paint(renderer);
        EXPECT_LT(timer.elapsed(), 2000);
        EXPECT_GT(fetcher.PendingCount(), 0);
        ASSERT_TRUE(server_->WaitForLine(QStringLiteral("GET /hang/")));
        // Closing the view cuts the hanging transfer short.
    }
    EXPECT_LT(timer.elapsed(), 10000);
    EXPECT_FALSE(cache.Has({0, 15, 28817, 12802}));
}

TEST_F(TileServerTest, ServiceCheckFetchesTheTestTile)
{
    // A proxy in the environment is not used while the proxy is off.
    const bool hadProxy = qEnvironmentVariableIsSet("https_proxy");
    const QByteArray oldProxy = qgetenv("https_proxy");
    qputenv("https_proxy", "http://127.0.0.1:1");
    EXPECT_TRUE(DownloadTestFile(Settings(QStringLiteral("ok"))));
    if (hadProxy)
        qputenv("https_proxy", oldProxy);
    else
        qunsetenv("https_proxy");
    EXPECT_TRUE(server_->WaitForLine(QStringLiteral("GET /ok/xyz/std/15/28817/12802.png UA=TervMapViewer/2.02")));
    EXPECT_FALSE(DownloadTestFile(Settings(QStringLiteral("404"))));
    EXPECT_FALSE(DownloadTestFile(Settings(QStringLiteral("500"))));
    // No service address: offline, nothing asked.
    TileFetchSettings nowhere;
    nowhere.hosts = TileHosts{QString(), QString(), QString()};
    EXPECT_FALSE(DownloadTestFile(nowhere));
    TileCache cache(cacheFolder_.path());
    TileFetcher fetcher(cache, Settings(QStringLiteral("ok")));
    QSignalSpy checked(&fetcher, &TileFetcher::serviceChecked);
    fetcher.CheckService();
    ASSERT_TRUE(checked.wait(TileWaitMs));
    EXPECT_TRUE(checked.first().at(0).toBool());
}

TEST_F(TileServerTest, ThroughALocalConnectProxy)
{
    const TileAddress tile{0, 15, 28817, 12802};
    {
        TileServerProcess proxy({QStringLiteral("--proxy")});
        ASSERT_GT(proxy.Port(), 0);
        TileFetchSettings settings = Settings(QStringLiteral("ok"));
        settings.proxy = TileProxy{true, "127.0.0.1", proxy.Port(), false, {}, {}};
        TileCache cache(cacheFolder_.path());
        EXPECT_EQ(FetchOne(settings, cache, tile).pixel(3, 3), TileGreen);
        const QString target = QStringLiteral("TUNNEL CONNECT 127.0.0.1:%1 auth=none").arg(server_->Port());
        EXPECT_TRUE(proxy.WaitForLine(target)) << proxy.Lines().join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(DownloadTestFile(settings));
        ASSERT_TRUE(QTest::qWaitFor([&] { return proxy.Lines().filter(target).size() == 2; }, TileWaitMs));
    }
    {
        TileServerProcess proxy({QStringLiteral("--proxy"), QStringLiteral("--auth"), QStringLiteral("ユーザ:p@ss:word")});
        ASSERT_GT(proxy.Port(), 0);
        TileFetchSettings settings = Settings(QStringLiteral("ok"));
        // A colon in the password stays the password's: user and password go apart.
        settings.proxy = TileProxy{true, "127.0.0.1", proxy.Port(), true, "ユーザ", "p@ss:word"};
        EXPECT_TRUE(DownloadTestFile(settings));
        EXPECT_TRUE(proxy.WaitForLine(QStringLiteral("auth=yes")));
        // Without credentials, or with wrong ones, the proxy answers 407: offline.
        settings.proxy.useAuth = false;
        EXPECT_FALSE(DownloadTestFile(settings));
        EXPECT_TRUE(proxy.WaitForLine(QStringLiteral("auth=none")));
        settings.proxy.useAuth = true;
        settings.proxy.password = "wrong";
        EXPECT_FALSE(DownloadTestFile(settings));
        EXPECT_TRUE(proxy.WaitForLine(QStringLiteral("auth=bad")));
        QTemporaryDir empty;
        TileCache cache(empty.path());
        EXPECT_TRUE(FetchOne(settings, cache, tile).isNull());
        EXPECT_FALSE(cache.Has(tile));
    }
}

// The system proxy's address of the local proxy, with the user "ユーザ" and
// the password "p@ss:word" percent-encoded in it.
namespace {

QByteArray SystemProxyWithCredentials(int port)
{
    return QStringLiteral("http://%E3%83%A6%E3%83%BC%E3%82%B6:p%40ss%3Aword@127.0.0.1:%1").arg(port).toLatin1();
}

} // namespace

// The system's proxy address carries the credentials the proxy asks for.
TEST_F(TileServerTest, TheSystemProxysCredentialsReachTheProxy)
{
    TileServerProcess proxy({QStringLiteral("--proxy"), QStringLiteral("--auth"), QStringLiteral("ユーザ:p@ss:word")});
    ASSERT_GT(proxy.Port(), 0);
    QTemporaryDir settingsFolder;
    const QString path = ProxyConfig::GetProxyFileName(settingsFolder.path());
    WriteProxyFile(path, R"({"UseProxyServer": "true", "UseIeProxy": "true"})");
    ProxyConfig config;
    {
        const ProxyEnvironment environment(SystemProxyWithCredentials(proxy.Port()).constData());
        ASSERT_TRUE(config.Load(path).ok);
    }

    TileFetchSettings settings = Settings(QStringLiteral("ok"));
    settings.proxy = TileProxyOf(config);
    EXPECT_TRUE(DownloadTestFile(settings));
    EXPECT_TRUE(proxy.WaitForLine(QStringLiteral("auth=yes"))) << proxy.Lines().join(QLatin1Char('\n')).toStdString();
}

TEST_F(TileServerTest, ADoubleClickDownloadsACachedTileAgain)
{
    TileRig rig(cacheFolder_.path(), Settings(QStringLiteral("ok")));
    TileCache& cache = rig.cache;
    TileFetcher& fetcher = rig.fetcher;
    MapRenderer& renderer = rig.renderer;
    const QString key = MapRenderer::TileKey(15, 28817, 12802);
    renderer.tileTable.Insert(key, QImage());
    ASSERT_TRUE(cache.Store({0, 15, 28817, 12802}, QByteArray("stale")));
    // The middle of the window lies on tile (28817, 12802).
    renderer.ReloadTile(15, QRect(0, 0, 512, 256), 256, 128);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !renderer.tileTable.Find(key)->isNull(); }, TileWaitMs));
    EXPECT_EQ(fetcher.TransferCount(), 1);
    EXPECT_EQ(DecodeTileImage(*cache.Read({0, 15, 28817, 12802})).pixel(1, 1), TileGreen);
    // A tile of the kind shown before the change is not taken.
    EXPECT_FALSE(renderer.TakeTile({3, 15, 1, 1}, QImage(1, 1, QImage::Format_RGB32)));
    EXPECT_FALSE(renderer.tileTable.Contains(MapRenderer::TileKey(15, 1, 1)));
}

TEST_F(TileServerTest, TheBackgroundCheckWarnsWhenOffline)
{
    QStringList shown;
    MessageBoxes::SetHandler([&shown](QWidget*, const MessageBoxes::Box& box) {
        shown << box.text;
        return QMessageBox::Ok;
    });
    TileCache cache(cacheFolder_.path());
    QWidget owner;
    for (const bool reachable : {true, false}) {
        shown.clear();
        TileFetcher fetcher(cache, Settings(reachable ? QStringLiteral("ok") : QStringLiteral("404")));
        std::optional<bool> answer;
        CheckTileServiceInBackground(fetcher, &owner, [&answer](bool online) { answer = online; });
        EXPECT_FALSE(answer.has_value());  // the caller does not wait
        ASSERT_TRUE(QTest::qWaitFor([&] { return answer.has_value(); }, TileWaitMs));
        EXPECT_EQ(*answer, reachable);
        EXPECT_EQ(shown, reachable ? QStringList() : QStringList{QStringLiteral("国土地理院 OffLine")});
    }
    MessageBoxes::SetHandler({});
}

} // namespace

namespace {

// A map-mode request at level 12 with one point.
void WriteTileRequest(const QString& folder)
{
    const QString body = QStringLiteral("<param><hostApp name=\"Tervix\" mode=\"Map\"/>"
                                        "<centerPos latY=\"35.5\" lonX=\"139.75\" scaleRate=\"1.0\" level=\"12\" "
                                        "gsiClass=\"0\" jpRectNo=\"0\" baseJpProjNo=\"9\"/>"
                                        "<parts name=\"GPS\" id=\"GPS1\" shape=\"4\" color=\"0000FF\"><points>"
                                        "<point name=\"G1\" latY=\"35.5\" lonX=\"139.75\" jpRectNo=\"0\" "
                                        "referType=\"1\" visible=\"1\"/></points></parts></param>");
    WriteRequestXml(folder, body);
}

} // namespace

TEST_F(TileServerTest, TheViewerFindsTheServiceOnlineAndItsPaintAsksForTiles)
{
    QTemporaryDir exchange;
    WriteTileRequest(exchange.path());
    RecordedMessageBoxes boxes;
    ComposedViewer viewer(ServedPlaces(exchange.path()));
    ASSERT_TRUE(viewer.Start());
    CMainFrame& frame = *viewer.app.MainFrame();
    frame.resize(800, 600);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    MapRenderer& renderer = frame.Renderer();
    // Until the check answers the map is white and nothing is asked.
    ASSERT_TRUE(QTest::qWaitFor([&] { return viewer.app.online; }, TileWaitMs));
    EXPECT_TRUE(renderer.serviceReachable);
    EXPECT_EQ(renderer.tileKind, 0);
    // The repaint after the answer asks for the level's tiles, which arrive in the view's table.
    ASSERT_TRUE(QTest::qWaitFor([&] { return renderer.tileTable.Size() > 0; }, TileWaitMs));
    EXPECT_GT(viewer.tileFetcher.TransferCount(), 0);
    EXPECT_FALSE(server_->Lines().filter(QStringLiteral("GET /ok/xyz/std/12/")).isEmpty());
    EXPECT_FALSE(boxes.Texts().contains(QStringLiteral("国土地理院 OffLine")));

    // Another kind empties the table and the next paint asks for its tiles.
    frame.OnCommand(FrameCommand::PaleMap);
    EXPECT_EQ(renderer.tileKind, 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !server_->Lines().filter(QStringLiteral("GET /ok/xyz/pale/12/")).isEmpty(); },
                                TileWaitMs));
}

// A user whose settings take the system's proxy starts the viewer: the
// credentials in the system's address reach the proxy, and the map is online.
TEST_F(TileServerTest, TheViewerStartsOnlineThroughTheSystemProxysCredentials)
{
    TileServerProcess proxy({QStringLiteral("--proxy"), QStringLiteral("--auth"), QStringLiteral("ユーザ:p@ss:word")});
    ASSERT_GT(proxy.Port(), 0);
    QTemporaryDir exchange;
    WriteTileRequest(exchange.path());
    RecordedMessageBoxes boxes;
    ViewerPlaces places = ServedPlaces(exchange.path());
    ASSERT_TRUE(QDir().mkpath(places.proxyFolder));
    WriteProxyFile(ProxyConfig::GetProxyFileName(places.proxyFolder),
                   R"({"UseProxyServer": "true", "UseIeProxy": "true"})");
    ComposedViewer viewer(std::move(places));
    {
        const ProxyEnvironment environment(SystemProxyWithCredentials(proxy.Port()).constData());
        ASSERT_TRUE(viewer.Start());
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return viewer.app.online; }, TileWaitMs))
        << proxy.Lines().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(proxy.WaitForLine(QStringLiteral("auth=yes"))) << proxy.Lines().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(proxy.Lines().filter(QStringLiteral("auth=none")).isEmpty());
    EXPECT_FALSE(boxes.Texts().contains(QStringLiteral("国土地理院 OffLine")));
}
