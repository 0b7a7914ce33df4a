#include "mapviewer/app/CommandPaneConnection.h"

#include "mapviewer/app/CMainFrame.h"
#include "mapviewer/panes/CPaneInfo.h"
#include "mapviewer/panes/CPaneInfoDlg.h"
#include "mapviewer/panes/FrmFlowChartBody.h"
#include "mapviewer/panes/FrmFlowChartPanel.h"
#include "platform/MessageBoxes.h"

#include <QDesktopServices>
#include <QUrl>

void ConnectCommandPanes(CMainFrame& frame)
{
    auto* panel = new FrmFlowChartPanel(&frame);
    // The chooser is shown until the frame, having read the request, says the
    // plan is not on the map.
    auto* bar = new CPaneInfo(true, &frame);
    frame.SetCommandPanelPanel(panel);
    frame.SetChooserBarPanel(bar);

    FrmFlowChartBody* buttons = &panel->Body();
    CPaneInfoDlg* chooser = &bar->Body();
    // The panes do no work themselves: each click or choice is the frame's message.
    const PaneSendMessage send = [&frame](FrameMessage message, int wParam) { frame.OnMessage(message, wParam); };
    buttons->SetSendMessage(send);
    chooser->SetSendMessage(send);

    // The panes are the frame's children: they outlive every call of its hooks.
    MainFrameHooks& hooks = frame.Hooks();
    hooks.enableCommandPanelButton = [buttons](int control, bool enabled) { buttons->EnableButton(control, enabled); };
    hooks.setCommandPanelMapMode = [buttons, chooser](bool mapMode) {
        buttons->SetMapMode(mapMode);
        chooser->SetShowChooser(mapMode);
    };
    hooks.selectChooserKind = [chooser](int kind) { chooser->SelectKind(kind); };
    hooks.setSiteLabel = [chooser](const QString& text) { chooser->SetSiteLabel(text); };
    hooks.openListPage = [&frame](const QString& address) { OpenListPageInBrowser(&frame, address); };
}

void OpenListPageInBrowser(QWidget* owner, const QString& address)
{
    // A click that opens nothing must not stay silent.
    if (QDesktopServices::openUrl(QUrl(address)))
        return;
    MessageBoxes::Show(owner, QStringLiteral("「") + address + QStringLiteral("」 を開くプログラムが見つかりません。"),
                       MessageBoxes::Icon::Warning);
}
