#include "mapviewer/view/TileFetcher.h"

#include "mapviewer/view/MapRenderer.h"
#include "mapviewer/view/TileCache.h"

#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <curl/curl.h>

#include <algorithm>
#include <mutex>

namespace {

// One frame of a 60 Hz screen.
constexpr int TileRepaintIntervalMs = 16;

struct FetchSink {
    QByteArray* body;
    qint64 maxBytes;
};

size_t FetchWrite(char* data, size_t size, size_t count, void* user)
{
    auto* sink = static_cast<FetchSink*>(user);
    const size_t bytes = size * count;
    if (qint64(sink->body->size()) + qint64(bytes) > sink->maxBytes)
        return 0;  // too large for a tile: the transfer fails
    sink->body->append(data, qsizetype(bytes));
    return bytes;
}

int FetchProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    const auto* stop = static_cast<const std::atomic<bool>*>(user);
    return stop && stop->load() ? 1 : 0;
}

void FetchGlobalInit()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

} // namespace

FetchOutcome FetchUrl(const QString& url, const TileFetchSettings& settings, const std::atomic<bool>* stop,
                      qint64 maxBytes)
{
    FetchOutcome outcome;
    if (url.isEmpty()) {
        outcome.errorText = QStringLiteral("no address");
        return outcome;
    }
    FetchGlobalInit();
    CURL* curl = curl_easy_init();
    if (!curl) {
        outcome.errorText = QStringLiteral("no transfer handle");
        return outcome;
    }
    const QByteArray address = url.toUtf8();
    const QByteArray caFile = settings.caFile.toLocal8Bit();
    // An https tile is never fetched in the clear, not even after a redirect.
    const bool secure = url.startsWith(QLatin1String("https://"), Qt::CaseInsensitive);
    const char* protocols = secure ? "https" : "http,https";
    char error[CURL_ERROR_SIZE] = {};
    FetchSink sink{&outcome.body, maxBytes};

    curl_easy_setopt(curl, CURLOPT_URL, address.constData());
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, error);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, protocols);
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, protocols);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!caFile.isEmpty())
        curl_easy_setopt(curl, CURLOPT_CAINFO, caFile.constData());
    curl_easy_setopt(curl, CURLOPT_USERAGENT, settings.userAgent.c_str());
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, settings.connectTimeoutSeconds);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, settings.totalTimeoutSeconds);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, FetchWrite);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, FetchProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, const_cast<std::atomic<bool>*>(stop));
    const TileProxy& proxy = settings.proxy;
    if (proxy.enabled && !proxy.host.empty()) {
        curl_easy_setopt(curl, CURLOPT_PROXY, proxy.host.c_str());
        curl_easy_setopt(curl, CURLOPT_PROXYTYPE, long(CURLPROXY_HTTP));
        if (proxy.port >= 1 && proxy.port <= 65535)
            curl_easy_setopt(curl, CURLOPT_PROXYPORT, long(proxy.port));
        curl_easy_setopt(curl, CURLOPT_HTTPPROXYTUNNEL, 1L);
        // Every host goes through the proxy the user set, whatever no_proxy says.
        curl_easy_setopt(curl, CURLOPT_NOPROXY, "");
        if (proxy.useAuth) {
            curl_easy_setopt(curl, CURLOPT_PROXYAUTH, long(CURLAUTH_BASIC));
            curl_easy_setopt(curl, CURLOPT_PROXYUSERNAME, proxy.user.c_str());
            curl_easy_setopt(curl, CURLOPT_PROXYPASSWORD, proxy.password.c_str());
        }
    } else {
        // No proxy set: none from the environment either.
        curl_easy_setopt(curl, CURLOPT_PROXY, "");
    }

    const CURLcode code = curl_easy_perform(curl);
    outcome.curlCode = int(code);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &outcome.httpCode);
    if (code != CURLE_OK)
        outcome.errorText = QString::fromUtf8(error[0] ? error : curl_easy_strerror(code));
    curl_easy_cleanup(curl);
    return outcome;
}

bool DownloadTestFile(const TileFetchSettings& settings, const std::atomic<bool>* stop)
{
    const QTemporaryDir folder;
    if (!folder.isValid())
        return false;
    QFile file(folder.filePath(QStringLiteral("RecvTemp")));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const FetchOutcome outcome = FetchUrl(TilePaths::ServiceTestUrl(settings.hosts), settings, stop);
    if (!outcome.Completed() || (outcome.httpCode != 200 && outcome.httpCode != 201))
        return false;
    return file.write(outcome.body) == outcome.body.size();
}

TileFetcher::TileFetcher(TileCache& cache, TileFetchSettings settings, QObject* parent)
    : QObject(parent), cache_(cache), settings_(std::move(settings))
{
    FetchGlobalInit();
    // Mapping or decoding is what a cached tile costs; a few threads leave
    // the rest of the machine to the user.
    maxLoaders_ = std::clamp(QThread::idealThreadCount() - 1, 1, 4);
    loaderPool_.setMaxThreadCount(maxLoaders_);
    worker_ = std::thread([this] { Run(); });
}

TileFetcher::~TileFetcher()
{
    {
        const std::lock_guard lock(mutex_);
        stop_ = true;
        jobs_.clear();
    }
    wake_.notify_all();
    worker_.join();
    loaderPool_.waitForDone();
}

void TileFetcher::SetSettings(const TileFetchSettings& settings)
{
    const std::lock_guard lock(mutex_);
    settings_ = settings;
}

TileFetchSettings TileFetcher::Settings() const
{
    const std::lock_guard lock(mutex_);
    return settings_;
}

void TileFetcher::Request(const std::vector<TileAddress>& tiles)
{
    {
        const std::lock_guard lock(mutex_);
        // The count moves once, by the difference, so that an answer meanwhile
        // never counts itself last while the replaced tiles still wait.
        int change = -int(std::erase_if(jobs_, [](const Job& job) { return !job.check && !job.forced; }));
        change -= int(toLoad_.size());
        toLoad_.clear();
        for (const TileAddress& tile : tiles) {
            if ((inFlight_ && *inFlight_ == tile) ||
                std::find(loading_.begin(), loading_.end(), tile) != loading_.end())
                continue;
            const bool queued =
                std::any_of(jobs_.begin(), jobs_.end(), [&](const Job& job) { return !job.check && job.tile == tile; });
            if (!queued) {
                jobs_.push_back(Job{false, false, tile});
                ++change;
            }
        }
        unanswered_ += change;
    }
    wake_.notify_one();
}

void TileFetcher::Reload(const TileAddress& tile)
{
    {
        const std::lock_guard lock(mutex_);
        const int dropped = int(std::erase_if(jobs_, [&](const Job& job) { return !job.check && job.tile == tile; })) +
                            int(std::erase(toLoad_, tile));
        jobs_.push_front(Job{false, true, tile});
        unanswered_ += 1 - dropped;
    }
    wake_.notify_one();
}

void TileFetcher::CancelPending()
{
    const std::lock_guard lock(mutex_);
    unanswered_ -= int(std::erase_if(jobs_, [](const Job& job) { return !job.check; }));
    unanswered_ -= int(toLoad_.size());
    toLoad_.clear();
}

void TileFetcher::CheckService()
{
    {
        const std::lock_guard lock(mutex_);
        jobs_.push_front(Job{true, false, {}});
    }
    wake_.notify_one();
}

int TileFetcher::PendingCount() const
{
    const std::lock_guard lock(mutex_);
    const auto waiting = std::count_if(jobs_.begin(), jobs_.end(), [](const Job& job) { return !job.check; });
    return int(waiting) + (inFlight_ ? 1 : 0) + int(toLoad_.size()) + int(loading_.size());
}

void TileFetcher::Connect(MapRenderer& renderer, QWidget* view)
{
    // Tiles arrive faster than a whole view paints: while they stream in, the
    // view repaints once a frame with all that came, instead of once a tile,
    // which kept it painting half-filled views rather than taking the tiles.
    auto* repaint = new QTimer(view);
    repaint->setSingleShot(true);
    repaint->setInterval(TileRepaintIntervalMs);
    connect(repaint, &QTimer::timeout, view, [view] { view->update(); });
    // The last of them is drawn at once: a view whose tiles were all on the
    // disk then fills in one repaint, with no frame to wait for.
    connect(this, &TileFetcher::tileArrived, view,
            [&renderer, view, repaint](int kind, int zoom, int column, int row, const QImage& image, bool lastAsked) {
                if (!renderer.TakeTile(TileAddress{kind, zoom, column, row}, image))
                    return;
                if (lastAsked) {
                    repaint->stop();
                    view->update();
                } else if (!repaint->isActive()) {
                    repaint->start();
                }
            });
}

void TileFetcher::Run()
{
    for (;;) {
        Job job;
        TileFetchSettings settings;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stop_ || !jobs_.empty(); });
            if (stop_)
                return;
            job = jobs_.front();
            jobs_.pop_front();
            if (!job.check)
                inFlight_ = job.tile;
            settings = settings_;
        }
        if (job.check) {
            const bool online = DownloadTestFile(settings, &stop_);
            if (stop_)
                return;
            emit serviceChecked(online);
        } else if (!job.forced && cache_.Has(job.tile)) {
            StartLoading(job.tile);
        } else {
            FetchTile(job, settings);
            const std::lock_guard lock(mutex_);
            inFlight_.reset();
        }
    }
}

void TileFetcher::StartLoading(const TileAddress& tile)
{
    bool startLoader = false;
    {
        const std::lock_guard lock(mutex_);
        inFlight_.reset();
        if (stop_)
            return;
        toLoad_.push_back(tile);
        if (loaders_ < maxLoaders_) {
            ++loaders_;
            startLoader = true;
        }
    }
    // A loader goes on with the next tile itself, so the worker never waits
    // for one and no thread is woken per tile.
    if (startLoader)
        loaderPool_.start([this] { LoadCached(); });
}

void TileFetcher::LoadCached()
{
    for (;;) {
        TileAddress tile;
        {
            const std::lock_guard lock(mutex_);
            if (stop_ || toLoad_.empty()) {
                --loaders_;
                return;
            }
            tile = toLoad_.front();
            toLoad_.pop_front();
            loading_.push_back(tile);
        }
        const QImage image = cache_.LoadPicture(tile);
        if (!stop_)
            Answer(tile, image);
        const std::lock_guard lock(mutex_);
        std::erase(loading_, tile);
    }
}

void TileFetcher::FetchTile(const Job& job, const TileFetchSettings& settings)
{
    const TileAddress& tile = job.tile;
    const QString url = TilePaths::RequestUrl(settings.hosts, tile);
    QImage image;
    if (!url.isEmpty()) {
        ++transfers_;
        const FetchOutcome outcome = FetchUrl(url, settings, &stop_, TileCache::MaxTileBytes);
        if (stop_)
            return;
        if (outcome.Completed() && outcome.httpCode == 200) {
            image = DecodeTileImage(outcome.body);
            // Its pixels are written beside it off this thread, which goes on
            // to the next download.
            if (!image.isNull() && cache_.Store(tile, outcome.body)) {
                // The stamp is taken here, before a reload could replace the file.
                const TileFileStamp stamp = cache_.StoredStamp(tile);
                loaderPool_.start([this, tile, stamp, image] {
                    if (!stop_)
                        cache_.KeepPicture(tile, stamp, image);
                });
            }
        }
    }
    Answer(tile, image);
}

void TileFetcher::Answer(const TileAddress& tile, const QImage& image)
{
    // The tile stays pending until after its answer, so it is never asked
    // for twice meanwhile; the count says which answer is the last. Loaders
    // answer at once: counting and posting in one step keeps another answer
    // from being posted after the one that counted itself last. The lock is
    // never taken under mutex_, so a slot connected directly may call back.
    const std::lock_guard lock(answerMutex_);
    const bool lastAsked = --unanswered_ == 0;
    emit tileArrived(tile.kind, tile.zoom, tile.column, tile.row, image, lastAsked);
}
