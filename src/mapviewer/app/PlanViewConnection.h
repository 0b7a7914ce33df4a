#pragma once

class CChildView;
class CMainFrame;

// Puts the plan view into the frame's centre, the layer state pane at its
// bottom and the command panel and the chooser bar at its left and top, and
// ties them to the frame's commands: the pane's ticks reload the view's
// points, the zoom commands act on the view's renderer, the view's own zooms
// refresh the command states and the background kind sets the pane's notice.
// Runs before the frame's creation.
void ConnectPlanViewAndPanes(CMainFrame& frame);

#include "mapviewer/app/CTervMapViewerApp.h"
#include "mapviewer/engine/CManageCore.h"
#include "mapviewer/engine/CManageStage.h"
#include "mapviewer/engine/EnginePlanViewStage.h"
#include "mapviewer/panes/ProxySettings.h"
#include "mapviewer/panes/SecretStore.h"
#include "mapviewer/view/TileCache.h"
#include "mapviewer/view/TileFetcher.h"

#include <QString>

#include <memory>

// Where one run of the viewer keeps its files and which services it asks.
struct ViewerPlaces {
    // The exchange folder: the request, the request text and the plan file.
    QString exchangeFolder;
    // Holds the tile cache's "_cache".
    QString tileCacheFolder;
    // Holds the proxy settings file.
    QString proxyFolder;
    // Keeps the proxy password; null keeps it for the run only.
    std::unique_ptr<SecretStore> secrets;
    // The tile services and the downloads' settings; the proxy comes from the
    // proxy settings.
    TileFetchSettings tiles;

    // The per-user folders, the desktop's secret store and the tile services of
    // the user's settings (the public ones by default).
    static ViewerPlaces OfThisUser(const QString& exchangeFolder);
};

// The proxy record as the tile downloads take it: the code-page texts in UTF-8,
// user and password apart, and only when the record asks for them.
TileProxy TileProxyOf(const ProxyConfig& config);

// The viewer of one run: the plan document, the tiles with their cache, the
// proxy settings and the application object whose frame shows them, all
// connected. The application object is the last member, so its frame goes
// before anything it points at.
class ComposedViewer {
public:
    explicit ComposedViewer(ViewerPlaces places);
    ~ComposedViewer();
    ComposedViewer(const ComposedViewer&) = delete;
    ComposedViewer& operator=(const ComposedViewer&) = delete;

    // The start-up steps; false when the program is to end.
    bool Start() { return app.InitInstance(); }

    QString folder;
    // The user's settings: the proxy's and the toolbars'.
    QString settingsFolder;
    CManageCore core;
    CManageStage stage;
    EnginePlanViewStage viewStage{stage};
    TileCache tileCache;
    TileFetcher tileFetcher;
    ProxySettings proxy;
    CTervMapViewerApp app;

private:
    // The per-date displacements: placed at the request's points, the files
    // left out told once, the kinds' dialogs filled from and applied to the case.
    void ConnectPerDateData(CMainFrame& frame, CChildView& view);
};
