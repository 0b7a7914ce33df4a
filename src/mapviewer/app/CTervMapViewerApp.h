#pragma once

#include "mapviewer/app/CMainFrame.h"

#include <QString>

#include <functional>
#include <memory>

// The viewer's application object: the program folder, the start-up flags and
// the main frame, made in the order of the start-up steps.
class CTervMapViewerApp {
public:
    // The exchange folder, where Tervix7 leaves the request and the plan file.
    explicit CTervMapViewerApp(QString folder);
    ~CTervMapViewerApp();

    // The map engine's start; unset, it always starts.
    std::function<bool()> initCore;
    // The proxy settings are read here once they are built; unset, the
    // defaults stand and nothing is said.
    std::function<bool()> loadProxySettings;
    // The tile service check, answered through `answer` now or later; a failure
    // is told over `owner`. Unset, the service counts as unreachable.
    std::function<void(QWidget* owner, std::function<void(bool online)> answer)> tileServiceCheck;
    // Hands the frame its view and panes before it is created.
    std::function<void(CMainFrame&)> connectFrame;
    MainFrameHooks frameHooks;

    // The start-up steps. False when the program is to end; a missing request
    // has then been reported on standard error and no window was shown.
    bool InitInstance();
    // Asks the tile service again; its answer sets `online` and the view's
    // renderer and repaints. Until then the service counts as unreachable.
    void CheckTileService();
    CMainFrame* MainFrame() const { return frame_.get(); }

    bool requestMissing = false;
    bool online = false;
    QString programFolder;
    bool mapMode = true;

private:
    std::unique_ptr<CMainFrame> frame_;
};
