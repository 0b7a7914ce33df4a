#include "mapviewer/app/PlanViewConnection.h"

#include "mapviewer/app/CMainFrame.h"
#include "mapviewer/app/CommandPaneConnection.h"
#include "mapviewer/app/ExportConnection.h"
#include "mapviewer/app/TileServiceSettings.h"
#include "mapviewer/app/ToolbarSettings.h"
#include "mapviewer/engine/EngineFrameHooks.h"
#include "mapviewer/engine/PerDateDialogData.h"
#include "mapviewer/panes/SecretStore.h"
#include "mapviewer/panes/FrmLayerState.h"
#include "mapviewer/panes/FrmLayerStatePanel.h"
#include "mapviewer/view/CChildView.h"
#include "mapviewer/view/MapOverlay.h"
#include "mapviewer/view/TileServiceCheck.h"
#include "platform/Cp932.h"
#include "platform/MessageBoxes.h"

#include <QTimer>

#include <vector>

void ConnectPlanViewAndPanes(CMainFrame& frame)
{
    auto* view = new CChildView(frame.State(), &frame);
    view->setObjectName(QStringLiteral("planView"));
    frame.SetPlanView(view, &view->renderer);
    view->zoomed = [&frame] { frame.UpdateCommandStates(); };
    // The request's points as markers with their names, and the legends.
    view->overlay = MapOverlay::PlanViewSteps();

    auto* pane = new FrmLayerStatePanel(&frame);
    frame.SetLayerPanePanel(pane);
    FrmLayerState* body = &pane->Body();
    QObject::connect(body, &FrmLayerState::PartVisibilityChanged, &frame,
                     [&frame] { frame.OnMessage(FrameMessage::PartVisibility); });
    QObject::connect(body, &FrmLayerState::NoticeClicked, &frame,
                     [&frame] { frame.OnMessage(FrameMessage::NoticeClicked); });

    MainFrameHooks& hooks = frame.Hooks();
    hooks.setViewParts = [view](PartsTable* parts, bool mapMode) {
        view->partsTable = parts;
        view->mapMode = mapMode;
    };
    hooks.reloadPoints = [view] { view->ReloadPoints(); };
    hooks.fitToPoints = [view](MapRenderer& renderer) {
        std::vector<LonLat> positions;
        positions.reserve(renderer.markerItems.size());
        for (const GaugeVectorItem& item : renderer.markerItems)
            positions.push_back({item.longitude, item.latitude});
        renderer.FitToPoints(positions);
        view->panOffsetX = 0.0;
        view->panOffsetY = 0.0;
        view->SetFigureZoom(1.0);
    };
    hooks.wheelZoom = [view](MapRenderer& renderer, int step, QPoint about) {
        // About the window's centre as it is now, not as it was last painted.
        renderer.clientRect = view->rect();
        renderer.TakeZoom(renderer.zoomLevel, renderer.scale);
        renderer.WheelZoom(step, about.x(), about.y());
    };
    hooks.fillLayerPane = [body](PartsTable* parts) {
        body->SetPartsTable(parts);
        body->SetupColumns();
        body->FillGrid();
    };
    hooks.setNotice = [body](const QString& text) { body->SetNoticeText(text); };
    ConnectCommandPanes(frame);
}

ViewerPlaces ViewerPlaces::OfThisUser(const QString& exchangeFolder)
{
    ViewerPlaces places;
    places.exchangeFolder = exchangeFolder;
    places.tileCacheFolder = TileCache::DefaultFolder();
    places.proxyFolder = ProxySettings::DefaultFolder();
    places.secrets = MakeDesktopSecretStore();
    // The services' addresses are this user's settings, beside the proxy's.
    TileServiceSettings::ApplyTo(places.tiles, places.proxyFolder);
    return places;
}

namespace {

std::string Utf8OfCodePage(const std::string& text)
{
    return Cp932::Decode(QByteArrayView(text.data(), qsizetype(text.size()))).toStdString();
}

// The plan view's tiles: fetched on the fetcher's worker into the view's own
// renderer, the table emptied on a kind change, the cache on "キャッシュをクリア".
void ConnectTiles(CMainFrame& frame, CChildView& view, TileFetcher& fetcher, TileCache& cache)
{
    view.renderer.tileFetcher = &fetcher;
    fetcher.Connect(view.renderer, &view);
    view.overlay.reloadTile = [](MapRenderer& renderer, QPoint at) {
        renderer.ReloadTile(renderer.zoomLevel, renderer.clientRect, at.x(), at.y());
    };
    MainFrameHooks& hooks = frame.Hooks();
    hooks.clearTileTable = [&view] { view.renderer.ClearTileTable(); };
    hooks.clearTileCache = [&frame, &cache] {
        if (!cache.Clear())
            MessageBoxes::Show(&frame, QStringLiteral("背景地図のキャッシュの一部を削除できませんでした。"),
                               MessageBoxes::Icon::Warning);
    };
}

} // namespace

TileProxy TileProxyOf(const ProxyConfig& config)
{
    TileProxy proxy;
    proxy.enabled = config.useProxyServer;
    if (!proxy.enabled)
        return proxy;
    proxy.host = Utf8OfCodePage(config.GetProxyServer());
    proxy.port = config.proxyPort;
    proxy.useAuth = config.useAuth;
    if (proxy.useAuth) {
        proxy.user = Utf8OfCodePage(config.GetUserName());
        proxy.password = Utf8OfCodePage(config.GetPassWord());
    }
    return proxy;
}

ComposedViewer::ComposedViewer(ViewerPlaces places)
    : folder(places.exchangeFolder),
      settingsFolder(places.proxyFolder),
      tileCache(places.tileCacheFolder),
      tileFetcher(tileCache, places.tiles),
      proxy(places.proxyFolder, std::move(places.secrets)),
      app(places.exchangeFolder)
{
    // The plan document: its core reads Request.txt first, and the frame
    // reaches it and its stage through the hooks.
    app.initCore = [this] { return StartPlanDocument(core, folder); };
    ConnectPlanDocument(app.frameHooks, core, stage, [this](FrameMessage message, int wParam) {
        if (CMainFrame* frame = app.MainFrame())
            frame->OnMessage(message, wParam);
    });

    // The proxy settings: read at start, edited from 設定, and each record the
    // downloads are to use handed to the fetcher.
    proxy.handToDownloader = [this](const ProxyConfig& config) {
        TileFetchSettings settings = tileFetcher.Settings();
        settings.proxy = TileProxyOf(config);
        tileFetcher.SetSettings(settings);
    };
    app.loadProxySettings = [this] { return proxy.LoadAtStart(nullptr); };
    app.frameHooks.proxySettings = [this](QWidget* owner) { proxy.RunDialog(owner); };

    // The toolbars as the user arranged them, kept beside the proxy settings.
    app.frameHooks.loadToolbars = [this](const std::function<bool(int)>& isCommand) {
        return ToolbarSettings::Load(settingsFolder, isCommand);
    };
    app.frameHooks.saveToolbars = [this](const ToolbarLayout& layout, QWidget* owner) {
        const ToolbarSettings::SaveResult saved = ToolbarSettings::Save(settingsFolder, layout);
        // The toolbars stay as the user chose them for this run.
        if (!saved.ok)
            MessageBoxes::Show(owner, QStringLiteral("ツール バーの設定を保存できませんでした。\n") + saved.reason,
                               MessageBoxes::Icon::Critical);
    };

    // The service check runs on the fetcher's worker, so neither the start nor
    // the proxy dialog waits for it.
    app.tileServiceCheck = [this](QWidget* owner, std::function<void(bool)> answer) {
        CheckTileServiceInBackground(tileFetcher, owner, std::move(answer));
    };

    app.connectFrame = [this](CMainFrame& frame) {
        auto* view = dynamic_cast<CChildView*>(frame.PlanView());
        if (!view)
            return;
        view->stage = &viewStage;
        // The markers, and the active case's displacements with its settings
        // as they are at each paint.
        view->overlay = MapOverlay::PlanViewSteps([this] { return core.Layers(); });
        ConnectTiles(frame, *view, tileFetcher, tileCache);
        ConnectPerDateData(frame, *view);
        ConnectExports(frame, {[this] { return core.Layers(); }, [this] {
                                   const CCase* active = core.GetActiveCase();
                                   return active ? active->planRotation : 0.0;
                               }});
    };
}

ComposedViewer::~ComposedViewer() = default;

void ComposedViewer::ConnectPerDateData(CMainFrame& frame, CChildView& view)
{
    // Arrows start at the markers: the instruments stand where the request's points do.
    core.requestPoints = [&frame] { return CManageCore::RequestPoints{&frame.Parts(), frame.IsViewMapMode()}; };
    // Told after the frame is up and outside any paint: queued to the frame.
    core.tellLeftOutFiles = [&frame](const QStringList& refusals) {
        const QString text = QStringLiteral("次のデータファイルは読み込めないため、変位を表示しません。\n") +
                             refusals.join(QLatin1Char('\n'));
        QTimer::singleShot(0, &frame, [&frame, text] { MessageBoxes::Show(&frame, text, MessageBoxes::Icon::Warning); });
    };
    stage.kindStateOf = [this, &frame](EngineKind kind) {
        KindDialogState state = PerDateDialogData::StateOf(*core.GetActiveCase(), kind);
        state.figureMode = !frame.IsViewMapMode();
        return state;
    };
    stage.applyKindState = [this, &view](EngineKind kind, const KindDialogState& state) {
        if (!PerDateDialogData::Apply(*core.GetActiveCase(), kind, state))
            return;
        core.ReloadPerDate(kind);
        view.update();
    };
}
