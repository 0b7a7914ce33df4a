#include "mapviewer/app/CTervMapViewerApp.h"
#include "mapviewer/engine/CManageCore.h"
#include "mapviewer/engine/CManageStage.h"
#include "mapviewer/engine/EngineFrameHooks.h"
#include "platform/QtTranslations.h"

#include <QApplication>
#include <QDir>

// Tervix7 starts the viewer in its exchange folder, which holds the request
// and the plan file; the viewer takes no arguments.
int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Tervix"));
    QCoreApplication::setApplicationName(QStringLiteral("TervMapViewer"));
    QtTranslations::InstallJapanese();

    CTervMapViewerApp viewer(QDir::currentPath());
    // The plan document: its core reads Request.txt first, and the frame reaches it and its stage through the hooks.
    CManageCore core;
    CManageStage stage;
    viewer.initCore = [&core] { return StartPlanDocument(core, QDir::currentPath()); };
    ConnectPlanDocument(viewer.frameHooks, core, stage, [&viewer](FrameMessage message, int wParam) {
        if (CMainFrame* frame = viewer.MainFrame())
            frame->OnMessage(message, wParam);
    });
    if (!viewer.InitInstance())
        return 1;
    return QApplication::exec();
}
