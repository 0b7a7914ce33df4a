#include "mapviewer/app/PlanViewConnection.h"

#include "mapviewer/app/CMainFrame.h"
#include "mapviewer/panes/FrmLayerState.h"
#include "mapviewer/panes/FrmLayerStatePanel.h"
#include "mapviewer/view/CChildView.h"

#include <vector>

void ConnectPlanViewAndPanes(CMainFrame& frame)
{
    auto* view = new CChildView(frame.State(), &frame);
    view->setObjectName(QStringLiteral("planView"));
    frame.SetPlanView(view, &view->renderer);
    view->zoomed = [&frame] { frame.UpdateCommandStates(); };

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
}
