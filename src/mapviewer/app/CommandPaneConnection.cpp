#include "mapviewer/app/CommandPaneConnection.h"

#include "mapviewer/app/CMainFrame.h"
#include "mapviewer/panes/CPaneInfo.h"
#include "mapviewer/panes/CPaneInfoDlg.h"
#include "mapviewer/panes/FrmFlowChartBody.h"
#include "mapviewer/panes/FrmFlowChartPanel.h"
#include "platform/MessageBoxes.h"

#include <QDesktopServices>
#include <QPointer>
#include <QUrl>

void ConnectCommandPanes(CMainFrame& frame)
{
    auto* panel = new FrmFlowChartPanel(&frame);
    // The chooser is shown until the frame, having read the request, says the
    // plan is not on the map.
    auto* bar = new CPaneInfo(true, &frame);
    frame.SetCommandPanelPanel(panel);
    frame.SetChooserBarPanel(bar);

    // The frame may be given other bodies later: a hook whose body went does nothing.
    const QPointer<FrmFlowChartBody> buttons = &panel->Body();
    const QPointer<CPaneInfoDlg> chooser = &bar->Body();
    // The panes do no work themselves: each click or choice is the frame's message.
    const PaneSendMessage send = [&frame](FrameMessage message, int wParam) { frame.OnMessage(message, wParam); };
    buttons->SetSendMessage(send);
    chooser->SetSendMessage(send);

    MainFrameHooks& hooks = frame.Hooks();
    hooks.enableCommandPanelButton = [buttons](int control, bool enabled) {
        if (buttons)
            buttons->EnableButton(control, enabled);
    };
    hooks.setCommandPanelMapMode = [buttons, chooser](bool mapMode) {
        if (buttons)
            buttons->SetMapMode(mapMode);
        if (chooser)
            chooser->SetShowChooser(mapMode);
    };
    hooks.selectChooserKind = [chooser](int kind) {
        if (chooser)
            chooser->SelectKind(kind);
    };
    hooks.setSiteLabel = [chooser](const QString& text) {
        if (chooser)
            chooser->SetSiteLabel(text);
    };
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
