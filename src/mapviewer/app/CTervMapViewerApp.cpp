#include "mapviewer/app/CTervMapViewerApp.h"

#include "common/forms/DialogRoom.h"
#include "common/forms/RefusedInput.h"
#include "mapviewer/app/PlanViewConnection.h"
#include "mapviewer/request/RequestParser.h"

#include <QDir>
#include <QScreen>
#include <QFileInfo>

#include <cstdio>

CTervMapViewerApp::CTervMapViewerApp(QString folder) : programFolder(std::move(folder)) {}

CTervMapViewerApp::~CTervMapViewerApp() = default;

void CTervMapViewerApp::CheckTileService()
{
    // Without a check nothing is asked of the service, so there is no failure
    // to report: the map stays white and the scale bar is left out.
    if (!tileServiceCheck || !frame_)
        return;
    tileServiceCheck(frame_.get(), [this](bool answer) {
        online = answer;
        if (!frame_)
            return;
        frame_->Renderer().serviceReachable = answer;
        frame_->OnMessage(FrameMessage::Redraw);
    });
}

bool CTervMapViewerApp::InitInstance()
{
    // Every check on leaving a box, in any of the viewer's windows, refuses
    // through RefusedInput, which must have seen the input that moved the caret.
    RefusedInput::Watch();
    // Every dialog opens inside its screen's room, scrolling what the room cuts.
    DialogRoom::Watch();
    if (initCore && !initCore())
        return false;
    if (loadProxySettings)
        loadProxySettings();
    // Offline until the tile service answers, which it does after the frame is up.
    online = false;

    frame_ = std::make_unique<CMainFrame>(*this, frameHooks);
    ConnectPlanViewAndPanes(*frame_);
    if (connectFrame)
        connectFrame(*frame_);
    if (!frame_->Create()) {
        // Started by hand or twice: say why no window comes, for whoever looks.
        const QString path = QDir(programFolder).filePath(QStringLiteral("Request.xml"));
        const QByteArray line = (QStringLiteral("TervMapViewer: 要求ファイルがありません: ") +
                                 QDir::toNativeSeparators(path) + QLatin1Char('\n'))
                                    .toUtf8();
        std::fputs(line.constData(), stderr);
        std::fflush(stderr);
        frame_.reset();
        return false;
    }
    // Sized by its parts alone the window would open as a strip: it starts at
    // three quarters of the screen, as a new top-level window usually does.
    if (const QScreen* screen = frame_->screen()) {
        const QSize area = screen->availableGeometry().size();
        frame_->resize(area.width() * 3 / 4, area.height() * 3 / 4);
    }
    frame_->show();
    CheckTileService();

    const QString planFile = frame_->PlanFilePath();
    if (!planFile.isEmpty() && QFileInfo(planFile).isFile())
        frame_->OnMessage(FrameMessage::OpenPlan);
    else
        frame_->OnMessage(FrameMessage::NewPlan);

    mapMode = !RequestParser::StartsFigureMode(frame_->ModeText());
    if (!mapMode && frame_->Hooks().enableCommandPanelButton)
        frame_->Hooks().enableCommandPanelButton(1037, false);
    frame_->UpdateCommandStates();
    return true;
}
