#pragma once

#include "mapviewer/view/TilePaths.h"

#include <QByteArray>
#include <QImage>
#include <QObject>
#include <QString>
#include <QThreadPool>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

class MapRenderer;
class QWidget;
class TileCache;

// The proxy the downloads go through: the user's settings as the proxy record
// gives them. The user name and the password travel as two options, never
// joined into one text.
struct TileProxy {
    bool enabled = false;
    std::string host;
    // 1..65535; anything else (-1: no port given) leaves the proxy's default.
    int port = 0;
    bool useAuth = false;
    std::string user;
    std::string password;
};

struct TileFetchSettings {
    TileHosts hosts;
    // The certificate authorities to trust in place of the system's; tests
    // give their own.
    QString caFile;
    std::string userAgent = "TervMapViewer/2.02";
    long connectTimeoutSeconds = 2;
    long totalTimeoutSeconds = 60;
    TileProxy proxy;
};

// What one transfer came to.
struct FetchOutcome {
    // libcurl's result (0 when the transfer completed).
    int curlCode = -1;
    long httpCode = 0;
    QByteArray body;
    QString errorText;

    bool Completed() const { return curlCode == 0; }
};

// One download into memory on the calling thread: certificates verified, an
// https address redirected only to https, the settings' time-outs, user agent
// and proxy. `stop`, when set, cuts the transfer short.
FetchOutcome FetchUrl(const QString& url, const TileFetchSettings& settings, const std::atomic<bool>* stop = nullptr,
                      qint64 maxBytes = 8 * 1024 * 1024);

// Whether the tile service answers: the standard-map test tile at zoom 15,
// column 28817, row 12802 downloaded into a private temporary file; true only
// for a complete transfer answered 200 or 201. It blocks for up to the
// settings' time-outs, so it is meant for a worker thread.
bool DownloadTestFile(const TileFetchSettings& settings, const std::atomic<bool>* stop = nullptr);

// Brings missing tiles to the plan view on a worker thread of its own: from
// the disk cache when the tile is there, else from its service. Cached tiles
// are loaded on a few threads beside the worker (mapped from the pixels kept
// beside their files, or decoded), so that a view whose tiles are all on disk
// fills in a fraction of the time one thread takes. Only a complete 200 reply
// that decodes as a picture is written to the cache, its pixels kept beside
// it. Each tile is answered by `tileArrived` on the thread that owns the
// fetcher, with a null image when it could not be had; `lastAsked` marks the
// answer after which no tile asked for is waiting or under way.
class TileFetcher : public QObject {
    Q_OBJECT
public:
    TileFetcher(TileCache& cache, TileFetchSettings settings, QObject* parent = nullptr);
    // Cuts a transfer that is under way short and waits for the worker.
    ~TileFetcher() override;

    void SetSettings(const TileFetchSettings& settings);
    TileFetchSettings Settings() const;

    // The tiles one paint misses, in the order they are to come: they replace
    // every tile still waiting from earlier paints (the view has moved on);
    // one already being fetched is not asked again.
    void Request(const std::vector<TileAddress>& tiles);
    // Downloads the tile again, cached or not, before the waiting ones.
    void Reload(const TileAddress& tile);
    // Drops every waiting tile (the kind changed or the cache was cleared).
    void CancelPending();
    // The service check on the worker, answered by `serviceChecked`.
    void CheckService();

    // Tiles waiting, being fetched or being decoded, and transfers made so far.
    int PendingCount() const;
    int TransferCount() const { return transfers_.load(); }

    // Tiles arriving go into the renderer's table and the view repaints; the
    // connection ends with the view.
    void Connect(MapRenderer& renderer, QWidget* view);

signals:
    void tileArrived(int kind, int zoom, int column, int row, const QImage& image, bool lastAsked);
    void serviceChecked(bool online);

private:
    struct Job {
        bool check = false;
        bool forced = false;
        TileAddress tile;
    };

    void Run();
    // Queues a cached tile for the loaders, starting one more where fewer
    // than maxLoaders_ run.
    void StartLoading(const TileAddress& tile);
    // One loader: takes cached tiles from the queue until it is empty.
    void LoadCached();
    void FetchTile(const Job& job, const TileFetchSettings& settings);
    void Answer(const TileAddress& tile, const QImage& image);

    TileCache& cache_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    TileFetchSettings settings_;
    std::deque<Job> jobs_;
    std::optional<TileAddress> inFlight_;
    // Cached tiles waiting for a loader, and those being loaded (mapped or
    // decoded) by the loaders, at most maxLoaders_ at once.
    std::deque<TileAddress> toLoad_;
    std::vector<TileAddress> loading_;
    int loaders_ = 0;
    int maxLoaders_ = 1;
    std::atomic<bool> stop_{false};
    std::atomic<int> transfers_{0};
    // Tiles asked for and not yet answered: waiting, fetched or decoded.
    std::atomic<int> unanswered_{0};
    // Held by an answer from its count to its post, so answers are delivered
    // in the order they counted themselves.
    std::mutex answerMutex_;
    std::thread worker_;
    QThreadPool loaderPool_;
};
